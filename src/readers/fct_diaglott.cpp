#include "app/frm_bible.h"
#include "common/install_folder.h"
#include "readers/book_tables.h"
#include "readers/module_scan.h"
#include "readers/reader_core.h"
#include "readers/readers_chapters.h"

namespace kestrin {
namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The digits at `at` and where they end; `at` itself when there are none.
qsizetype skipDigits(const QString& s, qsizetype at) {
    while (at < s.size() && isDigit(s[at])) ++at;
    return at;
}

// Whether `line` starts a verse: an English book name, a blank, chapter ":" verse and a blank, or
// "Jude", a blank, the verse and a blank.
bool beginsVerse(const QString& line) {
    for (const QString& name : frenchMasterList().mid(kOldTestamentBooks)) {
        const QString english = bookCode(QString::fromUtf16(kStyleENNT), name);
        if (!line.startsWith(english + u' ')) continue;
        qsizetype p = english.size() + 1;
        qsizetype e = skipDigits(line, p);
        if (e == p) continue;
        if (english == u"Jude" && e < line.size() && line[e] == u' ') return true;
        if (e >= line.size() || line[e] != u':') continue;
        p = e + 1;
        e = skipDigits(line, p);
        if (e > p && e < line.size() && line[e] == u' ') return true;
    }
    return false;
}

}  // namespace

void fctDiaglott(QString& livre, QString& chapitre, QString& verset) {
    const QString english = bookCode(QString::fromUtf16(kStyleENNT), livre);
    const QString key = livre == u"Jude" ? QStringLiteral("Jude ") + verset + u' '
                                        : english + u' ' + chapitre + u':' + verset + u' ';
    frmBible->txtPassage->setText(QString());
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
    frmBible->setCaption(QStringLiteral("The Emphatic Diaglott, Harvelin [1942]"));
}

}  // namespace kestrin
