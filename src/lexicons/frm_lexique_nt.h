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

    TextBox* txtGrec;
    MultiLineTextBox* txtFrancais;
    TextBox* txtVientde;
    MultiLineTextBox* txtAnalyse;
    CommandButton* btnAjouter;
    CommandButton* btnFermer;
    TextBox* txtCode;
    MultiLineTextBox* txtNotes;
    CommandButton* btnEffacer;
    CommandButton* btnRechercher;
    CommandButton* btnGo;
    Timer* Timer1;
    Timer* Timer2;
    Label* lblGrec;
    Label* lblFrancais;
    Label* lblVientde;
    Label* lblAnalyse;
    Label* lblCode;

    MenuItem* mnuQuit;
    MenuItem* mnuConsultation;
    MenuItem* mnuEdition;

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
