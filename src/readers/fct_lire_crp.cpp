/*
 * Passes the Crp.txt module and the passage request to the shared readChapterModule.
 */
#include "common/install_folder.h"
#include "readers/readers_chapters.h"

namespace kestrin {

void fctLireCRP(QString& livre, QString& chapitre, QString& verset) {
    readChapterModule(installPath(QStringLiteral("\\modules\\CRP\\Crp.txt")), livre, chapitre, verset);
}

}  // namespace kestrin
