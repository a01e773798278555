/*
 * Passes the jer.txt module and the passage request on to the shared readSpacedVerseRecord.
 */
#include "common/install_folder.h"
#include "readers/readers_keyed.h"

namespace kestrin {

void fctLireJerusalem(QString& livre, QString& chapitre, QString& verset) {
    readSpacedVerseRecord(installPath(QStringLiteral("\\modules\\JER\\jer.txt")), livre, chapitre, verset);
}

}  // namespace kestrin
