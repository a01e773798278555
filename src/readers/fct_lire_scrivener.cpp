/*
 * Reads scrivener.txt through the shared Greek record reader, which turns to Matthieu for unknown
 * books.
 */
#include "common/install_folder.h"
#include "readers/readers.h"

namespace kestrin {

void fctLireScrivener(QString& livre, QString& chapitre, QString& verset) {
    readGreekCodedVerseRecord(installPath(QStringLiteral("\\modules\\Scrivener\\scrivener.txt")), livre,
                              chapitre, verset);
}

}  // namespace kestrin
