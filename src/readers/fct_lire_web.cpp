/*
 * Reads a verse of web.txt through the same coded-record reader as the Vulgate, also in Times 12.
 */
#include "common/install_folder.h"
#include "readers/readers.h"
#include "readers/readers_keyed.h"

namespace kestrin {

void fctLireWEB(QString& livre, QString& chapitre, QString& verset) {
    readCodedVerseRecord(installPath(QStringLiteral("\\modules\\WEB\\web.txt")), livre, chapitre, verset,
                         QStringLiteral("Times"), 12);
}

}  // namespace kestrin
