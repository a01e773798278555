/*
 * Runs the shared spaced-record reader on neg.txt and then fctEpurerNEG, whose argument is
 * discarded afterwards.
 */
#include "common/install_folder.h"
#include "readers/readers_keyed.h"

namespace kestrin {

void fctLireNEG(QString& livre, QString& chapitre, QString& verset) {
    readSpacedVerseRecord(installPath(QStringLiteral("\\modules\\NEG\\neg.txt")), livre, chapitre, verset);
    QString inutilise;
    fctEpurerNEG(inutilise);
}

}  // namespace kestrin
