#pragma once
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/menu.h"
#include "platform/multiline_text_box.h"

namespace kestrin {

// The Hebrew-French lexicon window: a Hebrew or a French word and its entry of
// \tools\lexiqueheb.dic; in edit mode (behind the password) the four boxes are added as an entry.
class FrmDicoHebreu : public Form {
public:
    FrmDicoHebreu();

    TextBox* txtHebreu = nullptr;
    TextBox* txtPrononciation = nullptr;
    TextBox* txtFrancais = nullptr;
    MultiLineTextBox* txtNotes = nullptr;
    CheckBox* chkCase = nullptr;
    CommandButton* btnRechercher = nullptr;
    CommandButton* btnGo = nullptr;
    CommandButton* btnEffacer = nullptr;
    CommandButton* btnFermer = nullptr;
    CommandButton* btnAjouter = nullptr;
    CommandButton* Command1 = nullptr;
    Timer* Timer1 = nullptr;
    Timer* Timer2 = nullptr;
    Label* Label1 = nullptr;
    Label* Label2 = nullptr;
    Label* Label3 = nullptr;
    Label* Label4 = nullptr;
    Label* Label5 = nullptr;
    Label* Label6 = nullptr;
    PictureBox* Image2 = nullptr;

    MenuItem* mnuQuit = nullptr;
    MenuItem* mnuConsultation = nullptr;
    MenuItem* mnuEdition = nullptr;
    MenuItem* mnuStrRev = nullptr;
    MenuItem* mnuVisible = nullptr;
    MenuItem* mnuInvisible = nullptr;
    MenuItem* mnuAide2 = nullptr;

    void Form_Load() override;
    void btnGo_Click();
    void btnRechercher_Click() { btnGo_Click(); }
    void btnAjouter_Click();
    void btnEffacer_Click();
    void btnFermer_Click();
    void Command1_Click();
    void mnuQuit_Click() { btnFermer_Click(); }
    void mnuConsultation_Click();
    void mnuEdition_Click();
    void mnuStrRev_Click();
    void mnuVisible_Click();
    void mnuInvisible_Click();
    void mnuAide2_Click();
    void Timer1_Timer();
    void Timer2_Timer();
    void txtHebreu_KeyUp(int keyCode);
    void txtFrancais_KeyUp(int keyCode);
    void txtNotes_Change();
};

inline FormHandle<FrmDicoHebreu> frmDicoHebreu;

// The Hebrew word read the other way round, its new first letter in its final form (m, k, n, p, u
// become M, K, N, P, U).
QString reversedHebrew(const QString& word);

}  // namespace kestrin
