#include "common/install_folder.h"
#include "readers/readers_keyed.h"

namespace kestrin {

void fctLireHNT(QString& livre, QString& chapitre, QString& verset) {
    // Bwhebb letters in display order, shown as stored; the caller sets the reading order.
    readReferenceVerseLine(installPath(QStringLiteral("\\modules\\HNT\\hnt.txt")), livre, chapitre, verset,
                           QStringLiteral("Bwhebb"), 18);
}

}  // namespace kestrin
