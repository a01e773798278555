// The context menus of the passage box: at every mouse press the passage-dependent captions and
// states of their items are brought up to date; a right press shows the menu of the version's group.
#include <QStringList>

#include "app/frm_bible.h"
#include "app/main_menu.h"
#include "common/vbstring.h"
#include "common/word_cleaning.h"

namespace kestrin {

using namespace Qt::StringLiterals;

namespace {

const QChar kQuote = u'"';

// The items of the context menus as one press sees them.
class ContextItems {
public:
    explicit ContextItems(FrmBible& w) : w(w) {}
    FrmBible& w;

    MenuItem& item(const QString& name) const { return *w.menuItem(name); }
    void caption(const QString& name, const QString& text) const { item(name).setCaption(text); }
    void show(const QString& name, bool on) const { item(name).setVisible(on); }
    void enable(const QString& name, bool on) const { item(name).setEnabled(on); }

    QString version() const { return w.cboversion->Text(); }
    // Book, chapter and verse as the boxes hold them now ("Matthieu 5:3").
    QString reference() const {
        return w.cbolivre->Text() + u' ' + w.txtChapitre->Text() + u':' + w.txtVerset->Text();
    }
    QString selection() const { return w.txtPassage->SelText(); }
    bool newTestamentBook() const {
        QString livre = w.cbolivre->Text();
        fctVerseKestrinFr(livre);
        return livre == u"nt";
    }

    // Every item back to its defined state (visible; enabled unless its command waits), so that
    // what a group hid for one press does not stay hidden for the next menus.
    void resetStates() const {
        for (const QString& menu : contextMenuNames()) {
            for (MenuItem* child : item(menu).children()) {
                child->setVisible(true);
                enable(child->name(), true);
            }
        }
    }
};

QString quoted(const QString& word) { return kQuote + word + kQuote; }

void greekNa27Steps(const ContextItems& c) {
    c.caption(u"mnuNewApparatCritique"_s, u"Apparat critique : variantes pour "_s + c.reference());
    c.caption(u"mnuCatenaRC"_s, u"Allusion à "_s + c.reference() + u" chez les Pères*"_s);
    c.enable(u"mnuLemme"_s, !c.selection().contains(u' '));
}

void greekTaggedSteps(const ContextItems& c) {
    c.caption(u"mnuNewApparatCritique"_s, u"Apparat critique : variantes pour "_s + c.reference());
    c.show(u"mnuRechercheMorphoC"_s, false);
    c.show(u"mnuLemme"_s, false);
    c.show(u"mnuFormeExacte"_s, true);
    if (c.version() == u"NA26+") c.show(u"mnuFormeExacte"_s, false);
    c.show(u"mnuSepRWP2b"_s, false);
    c.caption(u"mnuCatenaRC"_s, u"Allusion à "_s + c.reference() + u" chez les Pères*"_s);
}

void septuagintSteps(const ContextItems& c) {
    for (const QString& name : {u"mnuRWPCont"_s, u"mnuCatenaRC"_s, u"mnuSepRWP2b"_s, u"mnuSepRWP2"_s,
                                u"mnuApparatus"_s, u"mnuApparatCritique"_s, u"mnuNA28"_s})
        c.show(name, false);
    c.enable(u"mnuLemme"_s, !c.selection().contains(u' '));
}

void englishSteps(const ContextItems& c) {
    QString mot = c.selection();
    fctEnleverPonctuation(mot, c.version());
    mot = vb::Trim(mot);
    fctEnleverPonctuation(mot, c.version());
    if (mot.isEmpty()) return;
    c.caption(u"mnuTGC"_s,
              u"Rechercher toutes les occurrences de "_s + quoted(mot) + u" dans ["_s + c.version() + u']');
    c.caption(u"mnuDictionnairesC"_s, u"Rechercher "_s + quoted(mot) + u" dans les Références"_s);
    c.caption(u"mnuLexiConc"_s, u"Equivalents Hébreu et Grec pour "_s + quoted(mot));
}

void latinSteps(const ContextItems& c) {
    const QString selection = c.selection();
    if (selection.isEmpty()) return;
    c.caption(u"mnuVulTG"_s, u"Chercher toutes les occurrences de "_s + quoted(selection));
    c.caption(u"mnuDicoLatC"_s, u"Analyser et définir "_s + quoted(selection));
}

void strongFrenchSteps(const ContextItems&) {}

void hebrewSteps(const ContextItems& c) {
    const bool concordance = c.version() == u"BHS" && !c.selection().isEmpty();
    c.enable(u"mnuConcordBHS"_s, concordance);
    c.enable(u"mnuConcordBHS2"_s, concordance);
    if (!c.w.lectureEnCours) {
        c.caption(u"mnuAudioHebrew"_s, u"Lire ce chapitre en hébreu"_s);
    } else {
        c.caption(u"mnuAudioHebrew"_s, u"Arrêter la lecture"_s);
        c.enable(u"mnuAudioHebrew"_s, true);
    }
}

void frenchSteps(const ContextItems& c, bool concordance) {
    QString mot = c.selection();
    fctEnleverPonctuation(mot, c.version());
    if (!mot.isEmpty()) {
        c.caption(u"mnuFrWestphal"_s, u"Rechercher "_s + quoted(mot) + u" dans le Westphal"_s);
        // The texts without a concordance hide its item where the others caption it with the word.
        if (concordance)
            c.caption(u"mnuFrTamoGraphê"_s, u"Rechercher toutes les occurrences de "_s + quoted(mot) +
                                                u" dans ["_s + c.version() + u']');
        else
            c.show(u"mnuFrTamoGraphê"_s, false);
        c.caption(u"mnuTFLI"_s, u"Rechercher la définition de "_s + quoted(mot) +
                                    u" dans le Trésor de la Langue Française"_s);
        c.caption(u"mnuAnalyseMorphoFr"_s, u"Analyse morphologique de "_s + quoted(mot));
        c.caption(u"mnuFreCatena"_s, u"Allusion à "_s + c.reference() + u" chez les Pères*"_s);
    }
    if (c.newTestamentBook()) {
        c.show(u"mnuFrRWP"_s, true);
        c.caption(u"mnuFrRWP"_s, u"Robertson's Word Pictures : "_s + c.reference());
    } else {
        c.show(u"mnuFrRWP"_s, false);
    }
}

// The version groups, tested in this order; the first whose list holds the version name shows its
// menu after its steps.
struct ContextGroup {
    QStringList versions;
    QString menu;
    void (*steps)(const ContextItems&);
};

const std::vector<ContextGroup>& contextGroups() {
    static const std::vector<ContextGroup> groups = {
        {{u"NA27"_s}, u"mnuRecherche"_s, greekNa27Steps},
        {{u"Tischendorf+"_s, u"WH+"_s, u"NA26+"_s}, u"mnuRecherche"_s, greekTaggedSteps},
        {{u"LXX"_s}, u"mnuRecherche"_s, septuagintSteps},
        {{u"WBST"_s, u"Flavius Josèphe - En"_s, u"ANF"_s, u"DIAGLOTT"_s, u"DR"_s, u"JPS"_s, u"BBE"_s,
          u"WEB"_s, u"YLT"_s, u"Lightfoot"_s, u"APF-E"_s, u"APF-G"_s, u"NET"_s, u"KJV"_s, u"ASV"_s},
         u"mnuDicoC"_s,
         englishSteps},
        {{u"Vulgate"_s}, u"mnuVulgate"_s, latinSteps},
        {{u"LSG & Strong"_s}, u"mnuLexiquesC"_s, strongFrenchSteps},
        {{u"TM"_s, u"WHM"_s, u"BHS"_s, u"BHS+"_s}, u"mnuAudioH"_s, hebrewSteps},
        {{u"Darby"_s, u"LSG"_s}, u"mnuContextuelFr"_s, [](const ContextItems& c) { frenchSteps(c, true); }},
        {{u"Fillion"_s, u"Chouraqui"_s, u"Crampon"_s, u"Martin"_s, u"Ostervald"_s, u"Tresmontant"_s},
         u"mnuContextuelFr"_s,
         [](const ContextItems& c) { frenchSteps(c, false); }},
    };
    return groups;
}

}  // namespace

void FrmBible::txtPassage_MouseDown(int Button, int /*Shift*/, float /*X*/, float /*Y*/) {
    const ContextItems c(*this);
    c.resetStates();

    // Interlinear items, e-Catena and the Strong lexicons follow the testament of the book.
    if (c.newTestamentBook()) {
        const QString interlinear = c.reference() + u" interlinéaire grec/français"_s;
        c.caption(u"mnuVerseKestrinFr"_s, interlinear);
        c.caption(u"mnuVerseKestrin"_s, interlinear);
        c.caption(u"mnuVerseKestrinNA27"_s, interlinear);
        c.show(u"mnuVerseKestrinNA27"_s, true);
        c.show(u"mnuFreCatena"_s, true);
        c.enable(u"mnuThayerC"_s, true);
        c.enable(u"mnuGesHC"_s, false);
    } else {
        const QString interlinear = c.reference() + u" interlinéaire hébreu/français"_s;
        c.caption(u"mnuVerseKestrinFr"_s, interlinear);
        c.caption(u"mnuVerseKestrin"_s, interlinear);
        c.show(u"mnuFreCatena"_s, false);
        c.show(u"mnuVerseKestrinNA27"_s, false);
        c.enable(u"mnuThayerC"_s, false);
        c.enable(u"mnuGesHC"_s, true);
    }
    static const QStringList withoutEnglishReferences = {u"Flavius Josèphe - En"_s, u"Lightfoot"_s,
                                                         u"APF-F"_s, u"APF-E"_s, u"APF-G"_s};
    if (withoutEnglishReferences.contains(c.version())) {
        c.show(u"mnuLexiConc"_s, false);
        c.show(u"mnuDictionnairesC"_s, false);
    }
    if (const QString selection = c.selection(); !selection.isEmpty())
        c.caption(u"mnuRM_LSG"_s,
                  u"Effectuer une recherche multicritères sur "_s + quoted(selection) + u"..."_s);
    if (c.version() == u"LXX") {
        c.show(u"mnuRM_NA27"_s, false);
        c.show(u"mnuNewApparatCritique"_s, false);
        c.show(u"mnuMerk"_s, false);
    }
    c.caption(u"mnuRWPCont"_s, u"Robertson's Word Pictures [RWP] : "_s + c.reference());

    if (Button != 2) return;
    for (const ContextGroup& group : contextGroups()) {
        if (!group.versions.contains(c.version())) continue;
        group.steps(c);
        // The passage box's own edit menu never opens (the control ignores its context-menu event),
        // so the box need not be disabled around the showing.
        if (showContextMenu) showContextMenu(*menuItem(group.menu));
        return;
    }
}

}  // namespace kestrin
