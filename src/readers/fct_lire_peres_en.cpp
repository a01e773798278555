/*
 * Picks Lightfoot.txt when the version name is exactly "Lightfoot" and ape.txt for any other name,
 * then reads either one in Times 12.
 */
#include "common/install_folder.h"
#include "readers/readers_ancient.h"
#include "readers/reader_core.h"

namespace kestrin {

void fctLirePeresEn(QString& livre, QString& chapitre, QString& verset) {
    const QString module = versionName() == u"Lightfoot" ? u"\\modules\\APF\\Lightfoot.txt"_qs
                                                                         : u"\\modules\\APF\\ape.txt"_qs;
    readApostolicFathers(installPath(module), livre, chapitre, verset, u"Times"_qs, 12);
}

}  // namespace kestrin
