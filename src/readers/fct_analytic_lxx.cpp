#include "common/install_folder.h"
#include "common/vbstring.h"
#include "morphology_greek/frm_parse2.h"
#include "common/book_tables.h"
#include "readers/module_scan.h"
#include "readers/readers_tagged.h"

namespace kestrin {
namespace {

// A chapter header of the analytic Septuagint: a name and a chapter number, and no entry (every
// entry of a verse line holds its code in braces). The Septuagint's own books have headers too,
// under names no book list offers.
bool isChapterHeaderLine(const QString& line) {
    if (line.contains(u'{')) return false;
    const qsizetype blank = line.lastIndexOf(u' ');
    if (blank <= 0 || blank == line.size() - 1) return false;
    for (qsizetype i = blank + 1; i < line.size(); ++i)
        if (line[i] < u'0' || line[i] > u'9') return false;
    return true;
}

}  // namespace

void fctAnalyticLXX(QString& livre, QString& chapitre, QString& verset, QString& resultat) {
    const QString english = bookCode(QString::fromUtf16(kStyleENLXXM), livre);
    frmParse2->Text1->setText(QString());
    const QString chapterKey = english + u' ' + chapitre;
    verset += u' ';

    // The verse is the line of the chapter that begins with its number and a blank; the search
    // ends at the next chapter header.
    const QStringList lines = moduleLines(installPath(QStringLiteral("\\modules\\LXX\\lxxm.dat")));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i] != chapterKey) continue;
        for (qsizetype j = i + 1; j < lines.size() && !isChapterHeaderLine(lines[j]); ++j) {
            if (lines[j].startsWith(verset)) {
                frmParse2->Text1->setText(vb::Trim(lines[j].mid(verset.size())));
                i = j;
                break;
            }
        }
    }
    resultat = vb::Replace(frmParse2->Text1->Text(), QStringLiteral("} "), QStringLiteral("}\r\n"));
}

}  // namespace kestrin
