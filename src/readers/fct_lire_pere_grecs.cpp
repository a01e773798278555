/*
 * Passes apfg.txt to the reader shared with fctLirePeresEn, but with the Bwgrkn font at 14.
 */
#include "common/install_folder.h"
#include "readers/readers_ancient.h"

namespace kestrin {

void fctLirePereGrecs(QString& livre, QString& chapitre, QString& verset) {
    readApostolicFathers(installPath(u"\\modules\\APF\\apfg.txt"_qs), livre, chapitre, verset, u"Bwgrkn"_qs,
                         14);
}

}  // namespace kestrin
