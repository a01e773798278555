#include <QRegularExpression>

#include "common/install_folder.h"
#include "common/book_tables.h"
#include "readers/module_scan.h"
#include "readers/reader_core.h"
#include "readers/readers_chapters.h"

namespace kestrin {
namespace {

// Whether `line` starts a verse: a book name (with its number, "1 John"), a blank, chapter ":"
// verse, or "Jude", a blank and the verse; then a blank and the text, or nothing at all (an empty
// verse still ends the verse before it).
bool beginsVerse(const QString& line) {
    static const QRegularExpression key(
        QStringLiteral("^(?:[1-3] )?[A-Za-z]+ [0-9]+:[0-9]+(?: |$)|^Jude [0-9]+(?: |$)"));
    return key.match(line).hasMatch();
}

}  // namespace

void fctDiaglott(QString& livre, QString& chapitre, QString& verset) {
    const QString english = bookCode(QString::fromUtf16(kStyleENNT), livre);
    const QString key = livre == u"Jude" ? QStringLiteral("Jude ") + verset + u' '
                                         : english + u' ' + chapitre + u':' + verset + u' ';
    showVerse(QString());
    const QStringList lines = moduleLines(installPath(QStringLiteral("\\modules\\Diaglott\\Diaglott.txt")),
                                          EmptyModule::HasNoLines);

    // A verse goes on over the following lines up to the line that starts the next verse; the last
    // line that begins with the key is the verse shown.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].startsWith(key)) continue;
        QString verse = lines[i].mid(key.size());
        while (i + 1 < lines.size() && !beginsVerse(lines[i + 1])) verse += u' ' + lines[++i];
        showVerse(verse);
    }
    setPassageFont(QStringLiteral("Times"), 12);
    showReference(livre, chapitre, verset);
    setMainCaption(QStringLiteral("The Emphatic Diaglott, Harvelin [1942]"));
}

}  // namespace kestrin
