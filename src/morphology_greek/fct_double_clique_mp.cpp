#include <QStringList>
#include <functional>
#include <vector>

#include "app/frm_bible.h"
#include "common/file_error.h"
#include "common/vbstring.h"
#include "dictionaries/dictionary_openers.h"
#include "lexicons/frm_dico_hebreu.h"
#include "lexicons/frm_lexique_nt.h"
#include "lexicons/greek_lexicon.h"
#include "morphology_greek/greek_morphology.h"
#include "morphology_greek/nt_lexicon_morph.h"

namespace kestrin {
namespace {

using namespace Qt::StringLiterals;

// One branch: the version names it serves, and what it does with the word.
struct AnalysisBranch {
    QStringList versions;
    std::function<void(QString& mot)> action;
};

// "TM": the Hebrew lexicon window gets the word before its first "-", less a final "w"; its own
// timer looks it up about 250 ms later.
void toHebrewLexicon(QString& mot) {
    frmDicoHebreu.get();
    const qsizetype dash = mot.indexOf(u'-');
    if (dash >= 0) mot = mot.left(dash);
    if (mot.endsWith(u'w')) mot.chop(1);
    frmDicoHebreu->Show();
    frmDicoHebreu->txtHebreu->setText(mot);
}

// "NA26+": the NT lexicon window with the word's analysis and the gloss of its lemma.
void toNTLexicon(QString& mot) {
    FrmLexiqueNT& w = *frmLexiqueNT;
    w.txtGrec->setText(mot);
    w.Show();
    w.setCursor(Qt::WaitCursor);
    if (mot.endsWith(u'j')) mot = mot.left(mot.size() - 1) + u's';
    mot = vb::UCase(mot);
    runStep([&] { fctLexiqueNTMorph(mot); });
    w.unsetCursor();
    QString lemme = w.txtVientde->Text();
    QString definition;
    if (lemme.isEmpty())
        definition = u"Pas de définition"_s;
    else  // a lexicon that cannot be read leaves the gloss empty
        runStep([&] { fctDefinirGrec(lemme, definition); });
    w.txtFrancais->setText(definition);
}

// Tested in this order on the version name; the first match wins, and any other name does nothing.
const std::vector<AnalysisBranch>& branches() {
    static const std::vector<AnalysisBranch> rows = {
        {{u"LSG+"_s, u"NEG+"_s}, fctLireStrongNEG},
        {{u"TM"_s}, toHebrewLexicon},
        {{u"NA26+"_s}, toNTLexicon},
        {{u"ASV"_s, u"KJV"_s, u"YLT"_s, u"WEB"_s, u"BBE"_s, u"JPS"_s, u"DR"_s, u"NET"_s, u"DIAGLOTT"_s,
          u"APF-E"_s, u"Lightfoot"_s, u"ANF"_s, u"WBST"_s},
         [](QString& mot) { englishDictionariesLookUp(mot); }},
        {{u"W/H & Strong"_s}, fctAnalyseWHStrong},
    };
    return rows;
}

}  // namespace

void fctDoubleCliqueMP(QString& mot, QString& /*inutilise*/) {
    const QString version = frmBible->cboversion->Text();
    for (const AnalysisBranch& b : branches()) {
        if (!b.versions.contains(version)) continue;
        b.action(mot);
        return;
    }
}

}  // namespace kestrin
