#include "common/install_folder.h"
#include "common/vbstring.h"
#include "common/book_tables.h"
#include "readers/module_scan.h"
#include "readers/reader_core.h"
#include "readers/readers_chapters.h"

namespace kestrin {

void fctLireFillion(QString& livre, QString& chapitre, QString& verset) {
    // "Gn 1,1. ": a name without a Fillion code gives a key that begins with the blank.
    const QString key = bookCode(QString::fromUtf16(kStyleBJ), livre) + u' ' + chapitre + u',' + verset +
                        QStringLiteral(". ");
    // The last matching line wins; without one the passage box keeps what it held.
    for (const QString& line : moduleLines(installPath(QStringLiteral("\\modules\\Fillion\\Fillion.txt"))))
        if (line.startsWith(key)) showVerse(vb::Trim(line.mid(key.size())));
    setPassageFont(QStringLiteral("Times"), 12);
    showReference(livre, chapitre, verset);
}

}  // namespace kestrin
