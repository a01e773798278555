/*
 * Reads stephanos.txt through the same Greek record reader as Scrivener, including its Matthieu
 * fallback.
 */
#include "common/install_folder.h"
#include "readers/readers.h"

namespace kestrin {

void fctLireStephanos(QString& livre, QString& chapitre, QString& verset) {
    readGreekCodedVerseRecord(installPath(QStringLiteral("\\modules\\TR1550\\stephanos.txt")), livre,
                              chapitre, verset);
}

}  // namespace kestrin
