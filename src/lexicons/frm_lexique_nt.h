#pragma once
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/menu.h"
#include "platform/multiline_text_box.h"

namespace kestrin {

// The NT lexicon window: a word of the "NA26+" text with its lemma, the description of its code and
// the lemma's French gloss. In edit mode it looks a typed Greek word up as the user types and its
// "+" button adds the boxes as an entry of \tools\lexiquegr.dic.
class FrmLexiqueNT : public Form {
public:
    FrmLexiqueNT();

    TextBox* txtGrec = nullptr;
    MultiLineTextBox* txtFrancais = nullptr;
    TextBox* txtVientde = nullptr;
    MultiLineTextBox* txtAnalyse = nullptr;
    CommandButton* btnAjouter = nullptr;
    CommandButton* btnFermer = nullptr;
    TextBox* txtCode = nullptr;
    MultiLineTextBox* txtNotes = nullptr;
    CommandButton* btnEffacer = nullptr;
    CommandButton* btnRechercher = nullptr;
    CommandButton* btnGo = nullptr;
    Timer* Timer1 = nullptr;
    Timer* Timer2 = nullptr;
    Label* lblGrec = nullptr;
    Label* lblFrancais = nullptr;
    Label* lblVientde = nullptr;
    Label* lblAnalyse = nullptr;
    Label* lblCode = nullptr;

    MenuItem* mnuQuit = nullptr;
    MenuItem* mnuConsultation = nullptr;
    MenuItem* mnuEdition = nullptr;

    void Form_Load() override;
    void mnuConsultation_Click();
    void mnuEdition_Click();
    void btnGo_Click();
    void btnRechercher_Click() { btnGo_Click(); }
    void btnEffacer_Click();
    void btnAjouter_Click();
    void btnFermer_Click();
    void mnuQuit_Click() { btnFermer_Click(); }
    void Timer1_Timer();
    void Timer2_Timer();
};

inline FormHandle<FrmLexiqueNT> frmLexiqueNT;

}  // namespace kestrin
