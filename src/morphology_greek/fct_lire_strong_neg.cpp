// The Strong entry of a double-clicked word of "NEG+" or "LSG+", through the tagged groups that the
// Strong-tag purge leaves in \tools\corrigerneg.txt.
#include "common/cp1252.h"
#include "common/text_file.h"
#include "lexicons/strong_dictionary.h"
#include "morphology_greek/greek_morphology.h"
#include "platform/services.h"

namespace kestrin {

using namespace Qt::StringLiterals;

void fctLireStrongNEG(QString& mot) {
    const QString needle = mot + u" <"_s;
    QString number;
    TextFile(u"\\tools\\corrigerneg.txt"_s).forEachLine([&](QByteArrayView raw) {
        const QString line = cp1252::decode(raw);
        if (!line.contains(needle)) return true;
        // A hit line whose first "<" has no ">" after it carries no number.
        const qsizetype lt = line.indexOf(u'<');
        const qsizetype gt = line.indexOf(u'>', lt);
        number = gt > lt ? line.mid(lt + 1, gt - lt - 1) : QString();
        return true;
    });
    mot = number;
    if (mot.startsWith(u'0'))
        fctLireATFrN(mot);
    else if (mot.isEmpty())
        MsgBox(u"Ce mot n'est pas apparenté à un numéro Strong"_s, vbOKOnly + vbInformation);
    else
        fctLireStrongFrN(mot);
}

}  // namespace kestrin
