/*
 * Hands the path of tob.txt and the caller's reference to the shared spaced-record reader.
 */
#include "common/install_folder.h"
#include "readers/readers_keyed.h"

namespace kestrin {

void fctLireTOB(QString& livre, QString& chapitre, QString& verset) {
    readSpacedVerseRecord(installPath(QStringLiteral("\\modules\\TOB\\tob.txt")), livre, chapitre, verset);
}

}  // namespace kestrin
