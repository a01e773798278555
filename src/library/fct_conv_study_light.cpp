/*
 * Rewrites a passage in place for the commentary site's addresses; a book without a code keeps its
 * name.
 */
#include "common/book_tables.h"
#include "library/library_procedures.h"
#include "library/library_viewers.h"

namespace kestrin {
void fctConvStudyLight(QString& livre, QString& chapitre, QString& verset) {
    chapitre = threeDigits(chapitre);
    verset = threeDigits(verset);
    const QString code = bookCode(QString::fromUtf16(kStyleStudyLight), livre);
    if (!code.isEmpty()) livre = code;
}

}  // namespace kestrin
