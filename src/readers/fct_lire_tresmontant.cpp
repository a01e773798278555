#include "common/book_tables.h"
#include "common/install_folder.h"
#include "common/vbstring.h"
#include "platform/services.h"
#include "readers/module_scan.h"
#include "readers/reader_core.h"
#include "readers/readers_chapters.h"

namespace kestrin {
namespace {

// A line that holds a digit followed by "-" holds a verse key and ends the verse before it.
bool holdsVerseKey(const QString& line) {
    for (qsizetype i = 0; i + 1 < line.size(); ++i)
        if (line[i] >= u'0' && line[i] <= u'9' && line[i + 1] == u'-') return true;
    return false;
}

}  // namespace

void fctLireTresmontant(QString& livre, QString& chapitre, QString& verset) {
    showVerse(QString());
    QString book = livre;
    if (bookCode(QString::fromUtf16(kStyleTMN), book).isEmpty()) {
        // Another book: the first gospel of the module's order is read instead.
        MsgBox(QStringLiteral("Cette version ne contient que les Evangiles !"), vbOKOnly + vbInformation);
        book = QStringLiteral("Jean");
        setBookBoxText(book);
    }
    livre = bookCode(QString::fromUtf16(kStyleTMN), book);
    const QString key = livre + u' ' + chapitre + u'-' + verset + u'-';

    // Each line that holds the key adds its text, then its continuation lines after a line break
    // each (empty lines carry nothing) up to the next line that holds a verse key.
    const QStringList lines = moduleLines(installPath(QStringLiteral("\\modules\\TRES\\Tresmontant.txt")));
    QString passage;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].contains(key)) continue;
        passage += vb::Trim(lines[i].mid(key.size()));
        for (++i; i < lines.size() && !holdsVerseKey(lines[i]); ++i)
            if (!lines[i].isEmpty()) passage += QStringLiteral("\r\n") + lines[i];
    }
    showVerse(vb::Replace(passage, QStringLiteral("~"), QStringLiteral(",")));
    setPassageFontName(QStringLiteral("Times New Roman"));
    setPassageFontSize(12);
    setPassageAlignment(Alignment::Left);
    livre = bookCode(QString::fromUtf16(kStyleTMNEvangelist), book);
    showReference(livre, chapitre, verset);
}

}  // namespace kestrin
