/*
 * Passes the bfc.txt module and the passage request to the shared readSpacedVerseRecord.
 */
#include "common/install_folder.h"
#include "readers/readers_keyed.h"

namespace kestrin {

void fctLireBFC(QString& livre, QString& chapitre, QString& verset) {
    readSpacedVerseRecord(installPath(QStringLiteral("\\modules\\BFC\\bfc.txt")), livre, chapitre, verset);
}

}  // namespace kestrin
