/*
 * Binds the darby.txt module and its Times 12 font to the shared coded verse record reader.
 */
#include "common/install_folder.h"
#include "readers/readers.h"

namespace kestrin {

void fctLireDarby(QString& livre, QString& chapitre, QString& verset) {
    readCodedVerseRecord(installPath(QStringLiteral("\\modules\\Darby\\darby.txt")), livre, chapitre, verset,
                         QStringLiteral("Times"), 12);
}

}  // namespace kestrin
