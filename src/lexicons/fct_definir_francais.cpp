#include "common/install_folder.h"
#include "common/vbstring.h"
#include "lexicons/greek_lexicon.h"
#include "readers/module_scan.h"

namespace kestrin {

using namespace Qt::StringLiterals;

void fctDefinirFrancais(QString& mot, QString& definition) {
    const QStringList fields =
        moduleFields(installPath(u"\\tools\\lexiquegr.txt"_s), EmptyModule::HasNoLines);
    QString found;
    // Headword and gloss in turn; the last entry whose gloss matches wins.
    for (qsizetype i = 0; i + 1 < fields.size(); i += 2)
        if (vb::equalsNoCase(fields[i + 1], mot)) found = fields[i];
    definition = found.isEmpty() ? kPasDeDefinition : found;
}

}  // namespace kestrin
