#include "common/cp1252.h"
#include "common/install_folder.h"
#include "common/text_file.h"
#include "common/vbstring.h"
#include "lexicons/greek_lexicon.h"

namespace kestrin {

using namespace Qt::StringLiterals;

void fctDefinirGrec(QString& mot, QString& definition) {
    mot.replace(u'c', u'x');
    const TextFile file(installPath(u"\\tools\\lexiquegr.txt"_s));
    // The headword must be the whole text before the comma: a key that only begins a longer
    // headword would give that headword's gloss.
    const QString headword = mot + u',';
    QString found;
    file.forEachLine([&](QByteArrayView bytes) {
        const QString line = vb::LCase(cp1252::decode(bytes));
        if (!line.startsWith(headword)) return true;
        found = vb::Trim(line.mid(mot.size()));
        return false;
    });
    QString gloss = vb::Trim(found);
    gloss.remove(u'"');
    gloss = vb::Replace(gloss, u"    "_s, QString());
    gloss = gloss.mid(1);
    if (gloss.isEmpty()) gloss = kPasDeDefinition;
    gloss.replace(u'*', u';');
    gloss.replace(u'~', u',');
    definition = gloss;
}

}  // namespace kestrin
