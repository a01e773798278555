/*
 * Reads a verse of the lsg.txt module, then runs the Strong tag purge.
 */
#include "common/install_folder.h"
#include "readers/readers_keyed.h"

namespace kestrin {

void fctLireLSGStrong(QString& livre, QString& chapitre, QString& verset) {
    readSpacedVerseRecord(installPath(QStringLiteral("\\modules\\LSG\\lsg.txt")), livre, chapitre, verset);
    // Only fills the parameter, which fctEpurerLSG ignores.
    QString inutilise;
    fctEpurerLSG(inutilise);
}

}  // namespace kestrin
