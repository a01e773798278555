#pragma once
#include <QHash>
#include <QSet>
#include <QString>
#include <functional>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/menu.h"

namespace kestrin {

// The main window: the current passage (version, book, chapter, verse), the passage shown, and
// the menu bar through which every other window is reached. Other windows use its members directly.
class FrmBible : public Form {
public:
    FrmBible();

    // Current passage
    ComboBox* cboversion = nullptr;
    ComboBox* cbolivre = nullptr;
    TextBox* txtChapitre = nullptr;
    TextBox* txtVerset = nullptr;
    // Passage shown
    RichTextBox* txtPassage = nullptr;
    Label* lblchapitre = nullptr;

    CommandButton* btnGo = nullptr;
    CommandButton* btnQuitter = nullptr;
    Label* Label1 = nullptr;
    Label* Label2 = nullptr;
    Label* Label3 = nullptr;
    Label* Label4 = nullptr;
    Label* Label5 = nullptr;
    Label* Label6 = nullptr;
    Label* Label10 = nullptr;
    Label* lblprecedent = nullptr;
    Label* lblsuivant = nullptr;
    PictureBox* Picture1 = nullptr;
    // Hidden controls other windows use
    OptionButton* chkstrong = nullptr;
    PictureBox* sortievocale = nullptr;

    // Set by the audio item of the context menus, read by the context menus.
    bool lectureEnCours = false;

    // Menu bar (main_menu.cpp builds it from its table; every item is reachable by name).
    MenuItem* mnuFichier = nullptr;
    MenuItem* mnuQuit = nullptr;
    MenuItem* mnuTamoG = nullptr;
    MenuItem* mnuBHSLXX = nullptr;
    MenuItem* mnuKT = nullptr;
    // The hidden submenus shown as the passage box's context menus, and the chapter-audio item.
    MenuItem* mnuRecherche = nullptr;
    MenuItem* mnuLexiquesC = nullptr;
    MenuItem* mnuDicoC = nullptr;
    MenuItem* mnuVulgate = nullptr;
    MenuItem* mnuAudioH = nullptr;
    MenuItem* mnuContextuelFr = nullptr;
    MenuItem* mnuAudioHebrew = nullptr;
    // The item of that name, or nullptr.
    MenuItem* menuItem(const QString& name) const { return menuItems_.value(name); }
    // Items whose command is not built yet: they stay disabled whatever the context menus set.
    QSet<QString> itemsAwaitingCommand;
    // Shows a context menu at the pointer and returns once the chosen item's command has run
    // (tests replace it).
    std::function<void(MenuItem&)> showContextMenu;

    // Window commands of the menu bar (main_menu.cpp) and the context menus (context_menus.cpp).
    void mnuKT_Click();
    void mnuRecherche_Click();
    // The word-pictures commentary at the current passage.
    void mnuRWP_Click();
    void mnuRWPCont_Click();
    void mnuFrRWP_Click();
    // The concordance window (src/app/concordance_menu.cpp): opened empty from the menu bar, and
    // filled with the selected word and the version from the context menu.
    void mnuTamoG_Click();
    void mnuTGC_Click();
    // The parallel-page window ("Parallel Kestrin") in place of the main window, and the word
    // actions that search the selected word in its word-concordance pages or as a lemma
    // (concordance_menu.cpp).
    void mnuTG_Click();
    void mnuFrTamoGraphê_Click();
    void mnuFormeExacte_Click();
    void mnuLemme_Click();
    void mnuConcordBHS_Click();
    void mnuConcordBHS2_Click();
    void mnuVulTG_Click();
    // The critical apparatus and manuscript list windows (parallel_menu.cpp).
    void mnuFRMApparat_Click();
    void mnuNewApparatCritique_Click();
    void mnuManuscrits_Click();
    // The word search (src/app/search_menu.cpp): opened from the menu bar, and handed the French,
    // Greek or Hebrew selection by the context menus.
    void mnuRechercheDetaillees_Click();
    void mnuRM_LSG_Click();
    void mnuRM_NA27_Click();
    void mnuRM_BHS_Click();
    void MnuSortieVocale_Click();
    void sortievocale_Click();

    // Reference library (src/library/). The Greek letters open the abridged Greek-French lexicon
    // at their first page; other windows call them too.
    void mnuAlpha_Click();
    void mnuBeta_Click();
    void mnuGamma_Click();
    void mnuDelta_Click();
    void mnuEpsilonn_Click();
    void mnuDzeta_Click();
    void mnuEta_Click();
    void mnuTheta_Click();
    void mnuIota_Click();
    void mnuKappa_Click();
    void mnuLambda_Click();
    void mnuMu_Click();
    void mnuNu_Click();
    void mnuXi_Click();
    void mnuOmicronn_Click();
    void mnuPi_Click();
    void mnuRho_Click();
    void mnuSigma_Click();
    void mnuTau_Click();
    void mnuUpsilonn_Click();
    void mnuPhi_Click();
    void mnuKhi_Click();
    void mnuPsi_Click();
    void mnuOmega_Click();
    // The critical apparatus on the web for the current passage (the apparatus window calls it).
    void mnuApparatCritique_Click();
    // The interlinear window on the current verse, and the BHS/LXX window behind it
    // (interlinear_menu.cpp).
    void mnuAutomatos_Click();
    void mnuBHSLXX_Click();
    // The three interlinear items of the context menus run mnuAutomatos_Click.
    void mnuVerseKestrinNA27_Click();
    void mnuVerseKestrin_Click();
    void mnuVerseKestrinFr_Click();
    // Plays the current chapter in Hebrew through the hidden web viewer, or stops it.
    void mnuAudioHebrew_Click();
    void txtPassage_MouseDown(int Button, int Shift, float X, float Y);
    // The word double-click (word_double_click.cpp).
    void txtPassage_DblClick();

    void Form_Load() override;
    void Form_Resize() override;

    // The load-passage operation.
    void btnGo_Click();
    void btnQuitter_Click();
    void mnuQuit_Click();
    void cboversion_LostFocus();
    // Rebuilds the book list for the version name (book_lists.cpp).
    void cboLivre_GotFocus();
    void txtChapitre_GotFocus();
    void txtVerset_GotFocus();
    void txtChapitre_KeyPress(int& keyAscii);
    void txtVerset_KeyPress(int& keyAscii);
    void txtVerset_Change();
    void lblprecedent_Click();
    void lblsuivant_Click();
    void Label5_Click();
    void Label6_Click();

    // Bounds of the text-size labels, in points.
    static constexpr double kSmallestTextSize = 4;
    static constexpr double kLargestTextSize = 72;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void stepVerse(int delta);
    void buildMenus();
    friend void buildMainMenu(FrmBible& w);
    QHash<QString, MenuItem*> menuItems_;
};

inline FormHandle<FrmBible> frmBible;

// The outer size the window keeps, in twips.
constexpr int kBibleOuterWidth = 7260;
constexpr int kBibleOuterHeight = 5955;

}  // namespace kestrin
