// The double-click on a word of the passage box: the selected word, cleaned for the version,
// goes to the tool that serves that version.
#include "app/word_double_click.h"

#include "app/frm_bible.h"
#include "common/file_error.h"
#include "common/vbstring.h"
#include "common/word_cleaning.h"
#include "concordance/frm_tamo_graphe.h"
#include "dictionaries/dictionary_openers.h"
#include "lexicons/frm_dico_lat_fr.h"
#include "lexicons/strong_dictionary.h"
#include "morphology_greek/greek_morphology.h"

namespace kestrin {
namespace {

using namespace Qt::StringLiterals;

// The concordance window filled with the word and a corpus; its own timer runs the search.
DoubleClickRow::Action concordance(const QString& corpus, bool hideResultBox = false) {
    return [corpus, hideResultBox](FrmBible&, QString& mot, QString&) {
        frmTamoGraphe->fillAndWait(mot, corpus, hideResultBox);
    };
}

template <void (*F)(QString&)>
DoubleClickRow::Action wordTo() {
    return [](FrmBible&, QString& mot, QString&) { F(mot); };
}

// The Strong-tagged texts: the uncleaned trimmed selection, looked up after the passage is reloaded
// so that the token list channel holds the verse shown. The French look-up cleans the word itself;
// the Hebrew one is given the word without the punctuation its font draws around it.
template <void (*F)(QString&), bool trimPunctuation>
DoubleClickRow::Action strongLookUp() {
    return [](FrmBible& w, QString& mot, QString&) {
        mot = vb::Trim(w.txtPassage->SelText());
        if (trimPunctuation) trimDrawnPunctuation(mot, w.txtPassage->FontName());
        w.btnGo_Click();
        F(mot);
    };
}

std::vector<DoubleClickRow> buildChain() {
    return {
        {{u"LSG"_s, u"Darby"_s, u"Crampon"_s, u"Martin"_s, u"Ostervald"_s, u"Tresmontant"_s},
         [](FrmBible&, QString& mot, QString&) { westphalLookUp(mot); }},
        {{u"BHS"_s}, concordance(u"BHS"_s, true)},
        {{u"APF-G"_s}, wordTo<fctRechercheMorphAPFG>()},
        {{u"TOB"_s}, concordance(u"TOB"_s)},
        {{u"BFC"_s}, concordance(u"BFC"_s)},
        {{u"LSG & Strong"_s}, strongLookUp<fctLireStrongLSG2, false>()},
        {{u"JER"_s}, concordance(u"JER"_s)},
        {{u"Flavius Josèphe"_s}, concordance(u"Flavius Josèphe"_s)},
        {{u"WH+"_s}, concordance(u"WH+"_s)},
        {{u"Tischendorf+"_s}, concordance(u"Tischendorf+"_s)},
        {{u"NA27"_s}, wordTo<fctMorphNA27Plus>()},
        {{u"LXX"_s}, wordTo<fctMorphLXX>()},
        {{u"BHS+"_s}, strongLookUp<fctStrongBHSPlus, true>()},
        // These texts have no word tool: a double-click does nothing.
        {{u"Scrivener"_s, u"Stephanus"_s, u"SG"_s, u"NBS"_s}, {}},
        {{u"Vulgate"_s},
         [](FrmBible&, QString& mot, QString&) {
             FrmDicoLatFr& w = *frmDicoLatFr;
             w.Show();
             w.Text1->setText(mot);
             w.btnGo_Click();
         }},
        {{}, [](FrmBible&, QString& mot, QString& livre) { fctDoubleCliqueMP(mot, livre); }},
    };
}

bool serves(const DoubleClickRow& row, const QString& version) {
    return row.versions.isEmpty() || row.versions.contains(version);
}

}  // namespace

const std::vector<DoubleClickRow>& doubleClickChain() {
    static const std::vector<DoubleClickRow> chain = buildChain();
    return chain;
}

const DoubleClickRow& doubleClickRowFor(const QString& version) {
    for (const DoubleClickRow& row : doubleClickChain())
        if (serves(row, version)) return row;
    return doubleClickChain().back();
}

void cleanDoubleClickedWord(QString& mot) {
    const QString version = frmBible->cboversion->Text();
    static const QStringList keepPunctuation = {u"NA27"_s, u"Tischendorf+"_s, u"LXX"_s, u"WH+"_s};
    if (!keepPunctuation.contains(version)) fctEnleverPonctuation(mot, version);
    // A word taken as typed keeps its signs but not the comma or full stop the selection holds.
    if (keepPunctuation.contains(version) || keepsItsPunctuation(version))
        trimDrawnPunctuation(mot, frmBible->txtPassage->FontName());
    if (version != u"NA26+"_s && version != u"NA27"_s)
        for (QChar c : {u'<', u'>', u'(', u')'}) mot.remove(c);
}

void FrmBible::txtPassage_DblClick() {
    // A failing look-up (a missing file) ends the handler quietly; nothing leaves it.
    runStep([this] {
        QString livre = cbolivre->Text();
        QString mot = vb::Trim(txtPassage->SelText());
        cleanDoubleClickedWord(mot);
        const DoubleClickRow& row = doubleClickRowFor(cboversion->Text());
        if (row.action) row.action(*this, mot, livre);
    });
}

}  // namespace kestrin
