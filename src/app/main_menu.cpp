/*
 * Describes the whole menu bar as a static tree of entries and turns it into live menu items for
 * the main window. buildMainMenu creates the items recursively and records them by name, then
 * fills the window's member pointers from that index, attaches the registered commands and sets up
 * the context menu display. The entry name is the key that links tree, members, commands and
 * context menus, so a renamed entry must be changed in all of them. The same tree also serves
 * menuItemsWithoutCommand, which lists the items that have no registered command.
 */
#include "app/main_menu.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMenuBar>
#include <QSet>

#include "app/frm_bible.h"
#include "app/menu_commands.h"
#include "app/program_version.h"
#include "platform/services.h"

namespace kestrin {

using namespace Qt::StringLiterals;

namespace {

// Builds a leaf entry. An omitted key stays an empty QKeySequence, which makeItem takes as no
// shortcut. An entry that needs flags but no key has to pass {} in the third place, as
// mnuAntiquites does.
MenuEntry cmd(const QString& name, const QString& caption, const QKeySequence& key = {}, unsigned flags = 0) {
    return {name, caption, key, flags, {}};
}
// Separators carry a name like other entries, so they too end up in the name index and their names
// must not collide with those of commands.
MenuEntry sep(const QString& name) { return {name, u"-"_s, {}, 0, {}}; }
// Takes the children by value and moves them into the entry, so nested lists are not copied again
// at this point. A submenu entry gets no shortcut; only flags can be added, as the context menus
// do with kMenuHidden.
MenuEntry sub(const QString& name, const QString& caption, std::vector<MenuEntry> children,
              unsigned flags = 0) {
    return {name, caption, {}, flags, std::move(children)};
}
// Combines the key with the Ctrl modifier: ctrl(Qt::Key_F4) gives Ctrl+F4. Other modifiers are
// written out in the tree, as for Shift+F2 on mnuWebster.
QKeySequence ctrl(Qt::Key k) { return QKeySequence(Qt::CTRL | k); }
// A key without modifier, used for function keys such as F7. A letter given here would be claimed
// by the menu while the user types in the window.
QKeySequence key(Qt::Key k) { return QKeySequence(k); }

// The order of entries is the order on screen. Names are matched exactly, accents and case
// included, so "mnuPé" or "lnuJob" must be spelt the same way wherever a command refers to them.
// Two entries with one name would both be displayed, but only the one created last could be found
// by name and receive a command.
std::vector<MenuEntry> buildTree() {
    // The context menus sit as hidden submenus inside visible menus, mnuRecherche under Grammaires
    // and the others under "?". That way they are created, indexed and given commands by the same
    // pass as the rest of the bar, and need no builder of their own. Dropping kMenuHidden from one
    // would make it appear in its parent menu.
    return {
        sub(u"mnuFichier"_s, u"Fichier"_s,
            {
                cmd(u"mnuQuit"_s, u"Quitter"_s, ctrl(Qt::Key_F4)),
            }),
        sub(u"mnuTools"_s, u"Outils"_s,
            {
                cmd(u"mnuRechercheDetaillees"_s, u"Rechercher..."_s, key(Qt::Key_F6)),
                cmd(u"mnuBHSLXX"_s, u"BHS - LXX"_s, key(Qt::Key_F9), kMenuHidden),
                cmd(u"mnuAutomatos"_s, u"Verse Kestrin"_s, key(Qt::Key_F7)),
                cmd(u"mnuTG"_s, u"Parallel Kestrin"_s, key(Qt::Key_F8)),
                cmd(u"mnuTamoG"_s, u"Concordance"_s, ctrl(Qt::Key_Z), kMenuChecked),
            }),
        sub(u"mnuLexique"_s, u"Dictionnaires"_s,
            {
                sub(u"mnuBailly"_s, u"Abrégé du Dictionnaire Grec - Français A. Bailly"_s,
                    {
                        cmd(u"mnuBaillyEnligne"_s, u"[en ligne]"_s),
                        cmd(u"mnuBaillyTout"_s, u"Bailly [tout]"_s),
                        cmd(u"mnuAlpha"_s, u"Alpha"_s),
                        cmd(u"mnuBeta"_s, u"Bêta"_s),
                        cmd(u"mnuGamma"_s, u"Gamma"_s),
                        cmd(u"mnuDelta"_s, u"Delta"_s),
                        cmd(u"mnuEpsilonn"_s, u"Epsilonn"_s),
                        cmd(u"mnuDzeta"_s, u"Dzêta"_s),
                        cmd(u"mnuEta"_s, u"Eta"_s),
                        cmd(u"mnuTheta"_s, u"Thêta"_s),
                        cmd(u"mnuIota"_s, u"Iota"_s),
                        cmd(u"mnuKappa"_s, u"Kappa"_s),
                        cmd(u"mnuLambda"_s, u"Lambda"_s),
                        cmd(u"mnuMu"_s, u"Mu"_s),
                        cmd(u"mnuNu"_s, u"Nu"_s),
                        cmd(u"mnuXi"_s, u"Xi"_s),
                        cmd(u"mnuOmicronn"_s, u"Omicronn"_s),
                        cmd(u"mnuPi"_s, u"Pi"_s),
                        cmd(u"mnuRho"_s, u"Rhô"_s),
                        cmd(u"mnuSigma"_s, u"Sigma"_s),
                        cmd(u"mnuTau"_s, u"Tau"_s),
                        cmd(u"mnuUpsilonn"_s, u"Upsilonn"_s),
                        cmd(u"mnuPhi"_s, u"Phi"_s),
                        cmd(u"mnuKhi"_s, u"Khi"_s),
                        cmd(u"mnuPsi"_s, u"Psi"_s),
                        cmd(u"mnuOmega"_s, u"Omêga"_s),
                    }),
                cmd(u"mnuCAF"_s, u"Crouzet/Andraud/Font - Dictionnaire grec-français"_s),
                cmd(u"mnuAntiquites"_s, u"Paris/Roques - Lexique des Antiquités grecques et latines"_s, {},
                    kMenuHidden | kMenuDisabled),
                sep(u"mnuSepGKk"_s),
                cmd(u"mnuAbbottS"_s, u"Abbott-Smith - A Manual Greek Lexicon of the New Testament"_s),
                cmd(u"mnuRobinson"_s, u"Robinson - A Greek and English Lexicon of the New Testament"_s),
                cmd(u"mnuBullingerCL"_s, u"Bullinger's Critical Lexicon && Concordance English/Greek NT"_s),
                cmd(u"mnuSouter"_s, u"Souter - A Pocket Lexicon to the Greek New Testament"_s),
                cmd(u"mnuSchrevelius"_s, u"Schrevelius - Greek Lexicon"_s),
                cmd(u"mnuLouwNida"_s,
                    u"Louw-Nida Greek-English Lexicon of the NT Based on Semantic Domains*"_s),
                sep(u"mnuTiretDico"_s),
                cmd(u"mnuDicoST"_s, u"Dictionnaire hébreu-français Sander-Trenel"_s),
                cmd(u"mnuJastrow"_s, u"Jastrow - Dictionary of the Targumim"_s, {},
                    kMenuHidden | kMenuDisabled),
                cmd(u"mnuHebrewChaldee"_s, u"Gesenius' Hebrew-Chaldee Lexicon to the Old Testament*"_s),
                cmd(u"mnuGeseniusLexicon"_s, u"Gesenius - Lexicon Manuale Hebraicum [heb/lat]"_s, {},
                    kMenuHidden | kMenuDisabled),
                sub(u"mnuABDB"_s, u"Abridged Brown-Driver-Briggs"_s,
                    {
                        cmd(u"mnuBDBT"_s, u"BDB [tout]"_s), cmd(u"mnuA"_s, u"Aleph"_s),
                        cmd(u"mnuBeth"_s, u"Beth"_s),       cmd(u"mnuGim"_s, u"Gimel"_s),
                        cmd(u"mnuDalet"_s, u"Daleth"_s),    cmd(u"mnuHe"_s, u"Hé"_s),
                        cmd(u"mnuWaw"_s, u"Wav"_s),         cmd(u"mnuZa"_s, u"Zayin"_s),
                        cmd(u"mnuHeth"_s, u"Heth"_s),       cmd(u"mnuThet"_s, u"Thet"_s),
                        cmd(u"mnuYod"_s, u"Yod"_s),         cmd(u"mnuKaf"_s, u"Kaf"_s),
                        cmd(u"mnuLamed"_s, u"Lamed"_s),     cmd(u"mnuMem"_s, u"Mem"_s),
                        cmd(u"mnuNun"_s, u"Nun"_s),         cmd(u"mnuSamek"_s, u"Samek"_s),
                        cmd(u"mnuAyin"_s, u"Ayin"_s),       cmd(u"mnuPé"_s, u"Pé"_s),
                        cmd(u"mnuTsadé"_s, u"Tsadé"_s),     cmd(u"mnuQof"_s, u"Qof"_s),
                        cmd(u"mnuRech"_s, u"Rech"_s),       cmd(u"mnuSin"_s, u"Sin/Schin"_s),
                        cmd(u"mnuTaw"_s, u"Taw"_s),
                    }),
                cmd(u"mnuVocMacchi"_s, u"Macchi - Vocabulaire d'hébreu biblique"_s),
                cmd(u"mnuRosetta"_s, u"The Rosetta Stone Hebrew Lexicon"_s, {}, kMenuHidden),
                sep(u"mnuTiretDicoKT"_s),
                cmd(u"mnuLexiqueHebFr"_s, u"Bible Kestrin - Dictionnaire hébreu / français"_s,
                    ctrl(Qt::Key_H)),
                cmd(u"mnuLexiqueNT"_s, u"Bible Kestrin - Dictionnaire grec / français"_s, ctrl(Qt::Key_G)),
                cmd(u"mnuDicoLat"_s, u"Bible Kestrin - Dictionnaire latin / français"_s, ctrl(Qt::Key_L)),
                sep(u"mnuB4"_s),
                cmd(u"mnugrechebreu"_s, u"Lexique grec/hébreu"_s),
                cmd(u"mnuLexHG"_s, u"Lexique hébreu/grec"_s),
            }),
        sub(u"mnuDictionnaires"_s, u"Références"_s,
            {
                cmd(u"mnuWestphal"_s, u"A. Westphal - Dictionnaire de la Bible"_s, ctrl(Qt::Key_W)),
                sub(u"mnuMigne"_s, u"Migne - Encyclopédie théologique"_s,
                    {
                        cmd(u"mnuvol1"_s, u"vol I.    A - C"_s),
                        cmd(u"mnuvol2"_s, u"vol II.   D - K"_s),
                        cmd(u"mnuvol3"_s, u"vol III.  L - Q"_s),
                        cmd(u"mnuvol4"_s, u"vol. IV. R - Z"_s),
                    }),
                sub(u"mnuCahen"_s, u"La Bible hébreu/français, S. Cahen"_s,
                    {
                        cmd(u"mnuCExode"_s, u"Exode"_s),
                        cmd(u"mnuLevitiqueC"_s, u"Lévitique"_s),
                        cmd(u"mnuNombresC"_s, u"Nombres"_s),
                        cmd(u"mnuDeuteronome"_s, u"Deutéronome"_s),
                        cmd(u"mnuRois"_s, u"Rois"_s),
                        cmd(u"lnuJob"_s, u"Job"_s),
                        cmd(u"mnuJeremie"_s, u"Jérémie"_s),
                        cmd(u"mnuEzechielC"_s, u"Ezéchiel"_s),
                        cmd(u"mnuDaniel"_s, u"Daniel, Ezra, Nehémia"_s),
                    }),
                cmd(u"mnuFRMApparat"_s, u"Apparat critique (NT)"_s, key(Qt::Key_F11)),
                cmd(u"mnuManuscrits"_s, u"Manuscrits du NT"_s),
                sep(u"mnuSepWest"_s),
                cmd(u"mnuFausset"_s, u"Fausset"_s, ctrl(Qt::Key_F)),
                cmd(u"mnuIBE"_s, u"ISBE"_s, ctrl(Qt::Key_I)),
                cmd(u"mnuVine"_s, u"Vine"_s, ctrl(Qt::Key_V)),
                cmd(u"mnuDicEaston"_s, u"Easton"_s, ctrl(Qt::Key_E)),
                cmd(u"mnuDictSmith"_s, u"Smith"_s, ctrl(Qt::Key_K)),
                cmd(u"mnuATSBD"_s, u"ATSBD"_s, ctrl(Qt::Key_A)),
                cmd(u"mnuNuttall"_s, u"Nuttall"_s, ctrl(Qt::Key_N)),
                cmd(u"mnuWebster"_s, u"Webster"_s, QKeySequence(Qt::SHIFT | Qt::Key_F2)),
                cmd(u"mnuHitch"_s, u"Hitchkcok"_s, ctrl(Qt::Key_J)),
                cmd(u"mnuWace"_s, u"Wace"_s, ctrl(Qt::Key_F1)),
                sep(u"mnuSepVine"_s),
                cmd(u"mnuRWP"_s, u"Robertson's Word Pictures"_s),
                cmd(u"mnuVincentNT"_s, u"Vincent NT Word Studies vol. I & II"_s),
                cmd(u"mnuVincentNT2"_s, u"Vincent NT Word Studies vol. III & IV "_s),
                cmd(u"mnuCompanion"_s, u"The Companion Bible*"_s),
                cmd(u"mnuHolman"_s, u"Holman Bible Dictionary*"_s),
                cmd(u"mnuBaker"_s, u"Baker's Evangelical Dictionary*"_s),
                sub(u"mnuRefEncy"_s, u"Références encyclopédiques"_s,
                    {
                        cmd(u"mnuEB1911"_s, u"Encyclopedia Britannica 1911*"_s),
                        cmd(u"mnuCE"_s, u"The Catholic Encyclopedia*"_s),
                        cmd(u"mnuJe"_s, u"The Jewish Encyclopedia*"_s),
                        cmd(u"mnuse"_s, u"New Schaff-Herzog Encyclopedia of Religious Knowledge*"_s),
                        cmd(u"mnuEBCB"_s, u"Encyclopedia Biblica [Cheyne/Black]*"_s),
                        cmd(u"mnuVoltaire"_s, u"Dictionnaire philosophique portatif [Voltaire]*"_s),
                    }),
            }),
        sub(u"mnuGrammaires"_s, u"Grammaires"_s,
            {
                cmd(u"mnuAG"_s, u"Aide grammaticale"_s),
                sep(u"mnuHebreu"_s),
                cmd(u"mnuAuvray"_s, u"Auvray - Initiation à l'hébreu biblique"_s),
                cmd(u"mnuCellerier"_s, u"Cellerier - Elemens de grammaire hébraïque"_s),
                cmd(u"mnuGesenius"_s, u"Gesenius - Hebrew Grammar"_s),
                cmd(u"mnuWilson"_s, u"Wilson - Analytical Heb. & Ch. Lexicon Paradigms"_s),
                sep(u"mnuGrec"_s),
                cmd(u"mnuAbel"_s, u"Abel - Grammaire du grec biblique"_s),
                cmd(u"mnuBoxus"_s, u"Boxus - Précis de grammaire grecque"_s),
                cmd(u"mnuBurnouf"_s, u"Burnouf - Grammaire grecque"_s),
                cmd(u"mnuViteau"_s, u"Viteau - Etude sur le grec du NT comparé à la LXX"_s),
                cmd(u"mnuEulalie"_s, u"Reinach - Eulalie, le grec sans larmes"_s),
                sep(u"mnuSepGramGrb"_s),
                cmd(u"mnuWiner"_s, u"G.B.Winer - A Grammar of the New Testament Diction"_s),
                cmd(u"mnuDanaMantey"_s, u"Dana/Mantey - A Manual Grammar of Greew New Testament"_s),
                cmd(u"mnuHewet"_s, u"Hewett - New Testament Greek, Beginner/Intermediate Grammar"_s),
                cmd(u"mnuGG"_s, u"Wallace / Mounce Compilation"_s),
                cmd(u"mnuSmithGG"_s, u"Smith - Greek Grammar"_s),
                cmd(u"mnuGoodwinG"_s, u"Goodwin - Greek Grammar"_s),
                cmd(u"mnuGoodwinS"_s, u"Goodwin - Syntax Moods/Tenses Greek Verb"_s),
                cmd(u"mnuBurton2"_s, u"Burton - Moods/Tenses of New Testament Greek"_s),
                cmd(u"mnuConybeare"_s, u"Conybeare - A Grammar of Septuagint Greek"_s),
                cmd(u"mnuGildersleeve"_s, u"B.L.Gildersleeve - Syntax of Classical Greek*"_s),
                cmd(u"mnuJRCox"_s, u"J. R-Cox- Overview of Greek Syntax*"_s),
                cmd(u"mnuDavis"_s, u"W.H.Davis - Beginner's Grammar of the Greek New Testament *"_s),
                // The Greek context menu of the passage box.
                sub(u"mnuRecherche"_s, u"Recherche"_s,
                    {
                        cmd(u"mnuRM_NA27"_s, u"Recherche multicritères..."_s),
                        cmd(u"mnuFormeExacte"_s, u"Recherche forme exacte"_s),
                        cmd(u"mnuLemme"_s, u"Recherche toutes les formes"_s),
                        cmd(u"mnuRechercheMorphoC"_s, u"Recherche morphologique"_s),
                        cmd(u"mnuVerseKestrinNA27"_s, u"Interlinéaire grec/français"_s),
                        sep(u"mnuSepRWP2b"_s),
                        cmd(u"mnuNewApparatCritique"_s, u"Apparat critique"_s),
                        cmd(u"mnuApparatus"_s, u"Apparat critique : Terry/Marlowe/Willker"_s),
                        cmd(u"mnuMerk"_s, u"Merk - Novum Testamentum Graece et Latine"_s),
                        cmd(u"mnuRWPCont"_s, u"Robertson Word Pictures"_s),
                        sep(u"mnuSepRWP2"_s),
                        cmd(u"mnuApparatCritique"_s, u"Greek New Testament Critical Apparatus*"_s),
                        cmd(u"mnuNA28"_s, u"Prototype du Nestle-Aland 28 (Münster)*"_s),
                        cmd(u"mnuCatenaRC"_s, u"e-Catena : allusions à ce verset chez les Pères*"_s),
                    },
                    kMenuHidden),
            }),
        sub(u"mnuCommentaires"_s, u"Commentaires"_s,
            {
                cmd(u"mnuMV"_s, u"Marvin Vincent Word Studies in the New Testament"_s),
                cmd(u"mnuAbbott"_s, u"Abbott Illustrated New Testament"_s),
                cmd(u"mnuAdamClarke"_s, u"Adam Clarke Commentary"_s),
                cmd(u"mnuCoffman"_s, u"Coffman's Commentaries"_s),
                cmd(u"mnuBarnes"_s, u"Barne's Notes on the New Testament"_s),
                cmd(u"mnuDarby2"_s, u"Darby's Synopsis of the New Testament"_s),
                cmd(u"mnuJohnGill"_s, u"John Gill Exposition of the Entire Bible"_s),
                cmd(u"mnuGenevaSB"_s, u"Geneva Study Bible"_s),
                cmd(u"mnuDavidGuzik"_s, u"David Guzik Commentaries on the Bible"_s),
                cmd(u"mnuLightfoot"_s, u"Lightfoot's Commentary on the Gospels"_s),
                cmd(u"mnuJFB2"_s, u"Jamieson-Fausset-Brown Commentary"_s),
                cmd(u"mnuMH2"_s, u"Matthew Henry Commentary on the Whole Bible"_s),
                cmd(u"mnuPeopleNT"_s, u"People's New Testament"_s),
                cmd(u"mnuScofield"_s, u"Scofield Reference Notes"_s),
                cmd(u"mnuTSKCont"_s, u"Treasury of Scripture Knowledge"_s),
                cmd(u"mnuWesley"_s, u"Wesley's Explanatory Notes"_s),
            }),
        sub(u"mnuAbout"_s, u"?"_s,
            {
                cmd(u"mnuwb"_s, u"Mise à jour Bible Kestrin..."_s),
                sep(u"mnuSeptt"_s),
                cmd(u"mnuKT"_s, u"A propos de Bible Kestrin"_s, key(Qt::Key_F1)),
                // The Strong lexicon context menu.
                sub(u"mnuLexiquesC"_s, u"LexiquesContextuels"_s,
                    {
                        cmd(u"mnuThayerC"_s, u"Thayer - Greek/English Lexicon of the NT*"_s),
                        cmd(u"mnuGesHC"_s, u"Gesenius - Hebrew and Chaldee Lexicon...*"_s),
                    },
                    kMenuHidden),
                // The English context menu.
                sub(u"mnuDicoC"_s, u"DictionnairesC"_s,
                    {
                        cmd(u"mnuTGC"_s, u"TamoGraphê"_s),
                        cmd(u"mnuDictionnairesC"_s, u"Dictionnaires"_s),
                        cmd(u"mnuLexiConc"_s, u"English to Hebrew/Greek (LexiConc)*"_s),
                    },
                    kMenuHidden),
                // The Latin context menu.
                sub(u"mnuVulgate"_s, u"Vulgate"_s,
                    {
                        cmd(u"mnuVulTG"_s, u"TamoGraphê"_s),
                        cmd(u"mnuDicoLatC"_s, u"Analyser et définir..."_s),
                        sep(u"mnuseplatv"_s),
                        cmd(u"mnuJo"_s, u"Jeanneau/Ouvrard : morphologie + dictionnaire*"_s),
                        cmd(u"mnuPerseusVulgate"_s, u"Perseus : analyse morphologique*"_s),
                        cmd(u"mnuLS"_s, u"Lewis/Short : Latin/English Dictionary*"_s),
                        cmd(u"mnuLG"_s, u"R. Estienne - Dictionarium Latinogallicum*"_s),
                    },
                    kMenuHidden),
                // The Hebrew context menu.
                sub(u"mnuAudioH"_s, u"AudioH"_s,
                    {
                        cmd(u"mnuRM_BHS"_s, u"Effectuer une recherche multicritères..."_s),
                        cmd(u"mnuConcordBHS"_s, u"Chercher la forme exacte"_s),
                        cmd(u"mnuConcordBHS2"_s, u"Chercher sans accents ni cantillation"_s),
                        cmd(u"mnuVerseKestrin"_s, u"Interlinéaire hébreu/français"_s),
                        cmd(u"mnuAudioHebrew"_s, u"Lire ce chapitre en hébreu*"_s, ctrl(Qt::Key_F8)),
                    },
                    kMenuHidden),
                // The French context menu.
                sub(u"mnuContextuelFr"_s, u"ContextuelFr"_s,
                    {
                        cmd(u"mnuFrWestphal"_s, u"Dictionnaire Westphal"_s),
                        cmd(u"mnuRM_LSG"_s, u"Effectuer une recherche multicritères..."_s),
                        cmd(u"mnuFrTamoGraphê"_s, u"Concordance..."_s),
                        cmd(u"mnuVerseKestrinFr"_s, u"Verse Kestrin"_s),
                        sep(u"mnuSepFrCont"_s),
                        cmd(u"mnuTFLI"_s, u"Trésor de la Langue Française*"_s),
                        cmd(u"mnuAnalyseMorphoFr"_s, u"Analyse morphologique*"_s),
                        cmd(u"mnuFrRWP"_s, u"Robertson Word Pictures in the New Testament"_s),
                        cmd(u"mnuFreCatena"_s, u"e-Catena : allusion à ce verset chez les Pères*"_s),
                    },
                    kMenuHidden),
            }),
    };
}

// Members of the main window that name an item.
struct MemberRow {
    // Must equal the name of an entry in the tree; the lookup in buildMainMenu yields nullptr for
    // a name it cannot find.
    QString name;
    // A pointer to member, not to an item: it says which field of a window to fill and can be used
    // before that window exists.
    MenuItem* FrmBible::*member;
};

// Pairs item names with the fields of FrmBible that expose them. Adding such a field to the window
// takes a row here as well; without one the field keeps its initial nullptr, even though the item
// can still be reached through menuItem().
const std::vector<MemberRow>& memberTable() {
    static const std::vector<MemberRow> rows = {
        {u"mnuFichier"_s, &FrmBible::mnuFichier},
        {u"mnuQuit"_s, &FrmBible::mnuQuit},
        {u"mnuTamoG"_s, &FrmBible::mnuTamoG},
        {u"mnuBHSLXX"_s, &FrmBible::mnuBHSLXX},
        {u"mnuKT"_s, &FrmBible::mnuKT},
        {u"mnuRecherche"_s, &FrmBible::mnuRecherche},
        {u"mnuLexiquesC"_s, &FrmBible::mnuLexiquesC},
        {u"mnuDicoC"_s, &FrmBible::mnuDicoC},
        {u"mnuVulgate"_s, &FrmBible::mnuVulgate},
        {u"mnuAudioH"_s, &FrmBible::mnuAudioH},
        {u"mnuContextuelFr"_s, &FrmBible::mnuContextuelFr},
        {u"mnuAudioHebrew"_s, &FrmBible::mnuAudioHebrew},
    };
    return rows;
}

// Creates the item for one entry and, by recursion, everything below it, adding each to byName on
// the way. For mnuLexique this makes the mnuLexique item, then mnuBailly, then the Greek letters
// inside it, before going on to mnuCAF. The caller attaches the returned item to its parent menu
// or to the bar.
MenuItem* makeItem(FrmBible& w, const MenuEntry& e, QHash<QString, MenuItem*>& byName) {
    auto* item = new MenuItem(e.name, e.caption, e.isSubmenu(), &w);
    // QHash::insert replaces an existing value, so with a repeated name the later item wins and
    // the earlier one can no longer be looked up.
    byName.insert(e.name, item);
    // Makes Qt draw a dividing line instead of an entry with the caption "-".
    if (e.isSeparator()) item->action()->setSeparator(true);
    // Entries without a key, such as the Greek letters, are left untouched rather than given an
    // empty shortcut.
    if (!e.shortcut.isEmpty()) item->setShortcut(e.shortcut);
    // The flags are bits tested independently, so they can be combined: mnuJastrow carries hidden
    // and disabled and goes through both branches below, while mnuTamoG only gets its check mark.
    // They set the starting state; code that holds the item can change it later.
    if (e.flags & kMenuChecked) item->setChecked(true);
    if (e.flags & kMenuHidden) item->setVisible(false);
    if (e.flags & kMenuDisabled) item->setEnabled(false);
    // Children are added in table order, each one complete with its own submenu before it is
    // attached.
    for (const MenuEntry& child : e.children) item->add(makeItem(w, child, byName));
    // Registered with the window too, so that its shortcut acts wherever the focus is in it.
    if (!e.isSubmenu() && !e.isSeparator()) w.addAction(item->action());
    // Submenus and separators come back the same way as commands; they are merely not registered
    // with the window, since they have no shortcut to act on.
    return item;
}

}  // namespace

// Built on the first call and kept until the program ends, so references to its entries stay
// valid. buildMainMenu and menuItemsWithoutCommand read this one tree and cannot disagree about
// its content.
const std::vector<MenuEntry>& mainMenuTree() {
    static const std::vector<MenuEntry> tree = buildTree();
    return tree;
}

namespace {

// Walks the tree depth first and appends to out, so the names come out in menu order. The set is
// passed down unchanged through the recursion.
void collectWithoutCommand(const std::vector<MenuEntry>& entries, const QSet<QString>& commanded,
                           QStringList& out) {
    // An entry is reported only if it is a leaf, not a separator, not disabled in the table and
    // absent from the set. Being hidden does not exempt it: mnuRosetta would be listed if it had
    // no command, whereas mnuAntiquites, which is also disabled, would not.
    for (const MenuEntry& e : entries) {
        if (e.isSubmenu()) {
            // The submenu's own flags are not looked at, so the items of the hidden context menus
            // are checked like those of the visible menus.
            collectWithoutCommand(e.children, commanded, out);
        } else if (!e.isSeparator() && !(e.flags & kMenuDisabled) && !commanded.contains(e.name)) {
            out << e.name;
        }
    }
}

}  // namespace

// Works from the table and the command registry alone; no window has to exist. An empty list means
// that each enabled leaf of the tree has a command registered under its name.
QStringList menuItemsWithoutCommand() {
    QSet<QString> commanded;
    // Collected into a set first, so each leaf costs one lookup and a name registered twice counts
    // once.
    for (const MenuCommand& c : registeredMenuCommands()) commanded.insert(c.item);
    QStringList out;
    collectWithoutCommand(mainMenuTree(), commanded, out);
    return out;
}

// The submenus marked kMenuHidden in the tree, by name. A new context menu has to be added here
// too, and to memberTable if the window is to have a field for it.
const QStringList& contextMenuNames() {
    static const QStringList names = {u"mnuRecherche"_s, u"mnuLexiquesC"_s, u"mnuDicoC"_s,
                                      u"mnuVulgate"_s,   u"mnuAudioH"_s,    u"mnuContextuelFr"_s};
    return names;
}

// The order of the steps matters: the items must exist before members and commands can look them
// up by name. It writes the private index of the window, which is why FrmBible declares it a
// friend.
void buildMainMenu(FrmBible& w) {
    // Each top entry must be a submenu, because it is its menu() that goes into the bar.
    for (const MenuEntry& top : mainMenuTree()) w.menuBar()->addMenu(makeItem(w, top, w.menuItems_)->menu());
    // For the row mnuKT this amounts to w.mnuKT = w.menuItem("mnuKT"). It overwrites the field
    // even when the lookup fails, so a misspelt name shows up as a null pointer.
    for (const MemberRow& m : memberTable()) w.*(m.member) = w.menuItem(m.name);
    for (const MenuCommand& c : registeredMenuCommands()) {
        // A command registered for an item no menu holds is a fault of its commands file; the
        // menu tests name it, and the program starts without it.
        MenuItem* item = w.menuItem(c.item);
        if (!item) continue;
        // Copied so that the handler does not depend on the registry entry after the loop.
        auto run = c.run;
        // The window is captured by reference and must therefore outlive its items' handlers.
        // Click holds a single handler: if two commands are registered for one item, the later one
        // replaces the earlier.
        item->Click = [&w, run] { run(w); };
    }
    // The pointer position is read at each call, not when the menus are built, so the menu opens
    // where the user has just clicked.
    w.showContextMenu = [](MenuItem& menu) { menu.popup(QCursor::pos()); };
    // Comes last, when the items and their shortcuts are in place. Several of them, such as
    // Ctrl+Z, Ctrl+V and Ctrl+A, are also editing keys of Qt text fields, so a focused field and
    // the menu both lay claim to them.
    giveMenuShortcutsPriority(w);
}

// ---- Window commands of the menu bar

void FrmBible::mnuKT_Click() {
    // The number comes from programVersionNumber, as on the splash window, so both show the same
    // version. The box has only an OK button, hence the ignored result.
    MsgBox(u"Bible Kestrin v."_s + programVersionNumber() +
               u" - atelier d'étude biblique en hébreu, grec, latin, français et anglais.\n\n"_s
               u"Textes, lexiques, dictionnaires, grammaires et ouvrages de référence sont lus dans le "_s
               u"dossier d'installation du programme."_s,
           vbOKOnly + vbInformation, u"A propos..."_s);
}

// Calling this changes nothing; the searches are commands of the items inside the mnuRecherche
// submenu.
void FrmBible::mnuRecherche_Click() {}

void FrmBible::MnuSortieVocale_Click() {}

// Forwards to the menu command, so a click on the hidden picture control and the command share one
// body.
void FrmBible::sortievocale_Click() { MnuSortieVocale_Click(); }

}  // namespace kestrin
