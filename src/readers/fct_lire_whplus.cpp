/*
 * Reads whm.txt with the tagged Greek reader and kStyleE3 codes, as fctLireNA27 does, but drops
 * the returned key.
 */
#include "common/install_folder.h"
#include "common/book_tables.h"
#include "readers/readers_tagged.h"

namespace kestrin {

void fctLireWHPlus(QString& livre, QString& chapitre, QString& verset) {
    const QString path = installPath(QStringLiteral("\\modules\\WHpars\\whm.txt"));
    readTaggedGreekVerse(path, QString::fromUtf16(kStyleE3), livre, chapitre, verset);
}

}  // namespace kestrin
