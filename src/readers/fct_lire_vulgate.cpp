/*
 * Reads a verse of vulgate.txt through the shared coded-record reader, asking for Times at size
 * 12.
 */
#include "common/install_folder.h"
#include "readers/readers.h"

namespace kestrin {

void fctLireVulgate(QString& livre, QString& chapitre, QString& verset) {
    readCodedVerseRecord(installPath(QStringLiteral("\\modules\\Vg\\vulgate.txt")), livre, chapitre, verset,
                         QStringLiteral("Times"), 12);
}

}  // namespace kestrin
