#include <QStringList>
#include <functional>
#include <vector>

#include "app/awaiting_targets.h"
#include "app/frm_bible.h"
#include "dictionaries/dictionary_openers.h"
#include "morphology_greek/greek_morphology.h"

namespace kestrin {
namespace {

using namespace Qt::StringLiterals;

// One branch: the version names it serves, and what it does with the word; a branch whose
// target is not built yet names that target instead and does nothing.
struct AnalysisBranch {
    QStringList versions;
    std::function<void(QString& mot)> action;
    QString awaiting;
};

// Tested in this order on the version name; the first match wins, and any other name does nothing.
const std::vector<AnalysisBranch>& branches() {
    static const std::vector<AnalysisBranch> rows = {
        {{u"LSG+"_s, u"NEG+"_s}, {}, u"fctLireStrongNEG(mot)"_s},
        {{u"TM"_s}, {}, u"frmDicoHebreu: txtHebreu (the word before its first \"-\", less a final \"w\")"_s},
        {{u"NA26+"_s},
         {},
         u"frmLexiqueNT: txtGrec, fctLexiqueNTMorph, txtVientde, txtFrancais (fctDefinirGrec)"_s},
        {{u"ASV"_s, u"KJV"_s, u"YLT"_s, u"WEB"_s, u"BBE"_s, u"JPS"_s, u"DR"_s, u"NET"_s, u"DIAGLOTT"_s,
          u"APF-E"_s, u"Lightfoot"_s, u"ANF"_s, u"WBST"_s},
         [](QString& mot) { englishDictionariesLookUp(mot); },
         {}},
        {{u"W/H & Strong"_s}, {}, u"fctAnalyseWHStrong(mot)"_s},
    };
    return rows;
}

}  // namespace

const QStringList& analysisBranchesAwaitingTheirTarget() {
    static const QStringList names = [] {
        QStringList out;
        int n = 0;
        for (const AnalysisBranch& b : branches()) {
            ++n;
            if (!b.action) out << u"branch %1 (%2): %3"_s.arg(n).arg(b.versions.join(u", "_s), b.awaiting);
        }
        return out;
    }();
    return names;
}

void fctDoubleCliqueMP(QString& mot, QString& /*inutilise*/) {
    const QString version = frmBible->cboversion->Text();
    for (const AnalysisBranch& b : branches()) {
        if (!b.versions.contains(version)) continue;
        if (b.action) b.action(mot);
        return;
    }
}

}  // namespace kestrin
