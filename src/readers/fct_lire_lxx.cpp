/*
 * Passes lxx.txt, the kStyleE3LXX book codes and the reference to the shared tagged Greek reader,
 * dropping its returned key.
 */
#include "common/install_folder.h"
#include "common/book_tables.h"
#include "readers/readers_tagged.h"

namespace kestrin {

void fctLireLXX(QString& livre, QString& chapitre, QString& verset) {
    const QString path = installPath(QStringLiteral("\\modules\\LXX\\lxx.txt"));
    readTaggedGreekVerse(path, QString::fromUtf16(kStyleE3LXX), livre, chapitre, verset);
}

}  // namespace kestrin
