#include "common/install_folder.h"
#include "common/vbstring.h"
#include "common/book_tables.h"
#include "readers/module_scan.h"
#include "readers/reader_core.h"
#include "readers/readers_chapters.h"

namespace kestrin {
namespace {

// The book names of the module's chapter headers.
const QStringList& moduleBookNames() {
    static const QStringList names = [] {
        QStringList out;
        for (const QString& name : frenchMasterList()) out << bookCode(QString::fromUtf16(kStyleRWP), name);
        return out;
    }();
    return names;
}

}  // namespace

void fctLireChouraqui(QString& livre, QString& chapitre, QString& verset) {
    const QString renamed = bookCode(QString::fromUtf16(kStyleRWP), livre);
    if (!renamed.isEmpty()) livre = renamed;
    const QString header = livre + u' ' + chapitre;

    // The verse is the line of the chapter that begins with its number; the search ends at the
    // next chapter header. Only that leading number is taken off the text.
    const QStringList lines = moduleLines(installPath(QStringLiteral("\\modules\\CHOU\\chou.txt")));
    const qsizetype at = lines.indexOf(header);
    if (at >= 0) {
        for (qsizetype i = at + 1; i < lines.size() && !isChapterHeader(lines[i], moduleBookNames()); ++i) {
            const QString line = vb::LTrim(lines[i]);
            if (!verset.isEmpty() && beginsWithNumber(line, verset)) {
                showVerse(vb::Trim(line.mid(verset.size())));
                break;
            }
        }
    }
    setPassageFont(QStringLiteral("Times"), 12);
    showReference(livre, chapitre, verset);
}

}  // namespace kestrin
