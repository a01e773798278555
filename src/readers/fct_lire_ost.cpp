/*
 * Hands the path of ost.txt and the caller's reference to the shared chapter-module reader.
 */
#include "common/install_folder.h"
#include "readers/readers_chapters.h"

namespace kestrin {

void fctLireOST(QString& livre, QString& chapitre, QString& verset) {
    readChapterModule(installPath(QStringLiteral("\\modules\\OST\\ost.txt")), livre, chapitre, verset);
}

}  // namespace kestrin
