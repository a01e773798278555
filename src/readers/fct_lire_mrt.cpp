/*
 * Hands the path of mrt.txt and the caller's reference to the shared chapter-module reader.
 */
#include "common/install_folder.h"
#include "readers/readers_chapters.h"

namespace kestrin {

void fctLireMRT(QString& livre, QString& chapitre, QString& verset) {
    readChapterModule(installPath(QStringLiteral("\\modules\\MRT\\mrt.txt")), livre, chapitre, verset);
}

}  // namespace kestrin
