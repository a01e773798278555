/*
 * Binds the asv.txt module and its Times 12 font to the shared coded verse record reader.
 */
#include "common/install_folder.h"
#include "readers/readers.h"

namespace kestrin {

void fctLireASV(QString& livre, QString& chapitre, QString& verset) {
    readCodedVerseRecord(installPath(QStringLiteral("\\modules\\ASV\\asv.txt")), livre, chapitre, verset,
                         QStringLiteral("Times"), 12);
}

}  // namespace kestrin
