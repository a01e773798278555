#include "common/file_error.h"
#include "common/install_folder.h"
#include "readers/readers_keyed.h"
#include "readers/reader_core.h"

namespace kestrin {

void fctLireNET(QString& livre, QString& chapitre, QString& verset) {
    const QString version = versionName();
    QString module;
    if (version == u"NET")
        module = QStringLiteral("\\modules\\NET\\net.txt");
    else if (version == u"JPS")
        module = QStringLiteral("\\modules\\JPS\\jps.txt");
    // Under any other version name there is no module: the opening fails.
    if (module.isEmpty()) throw FileError(version, QStringLiteral("no module for this version"));
    readReferenceVerseLine(installPath(module), livre, chapitre, verset, QStringLiteral("Times"), 12);
}

}  // namespace kestrin
