#pragma once
#include "platform/controls.h"
#include "platform/form.h"

namespace kestrin {

// The older morphological search window: the analysed lemma and code, French words typed into its
// boxes that change single attributes of the code, and "Go" that searches the lemma with the new
// code. Its hits go to the assistant (which stays hidden). Nothing in the program opens it.
class FrmRechercheMorphologique : public Form {
public:
    FrmRechercheMorphologique();
    void Form_Load() override;

    TextBox* txtMot;
    TextBox* txtCode;         // never visible
    TextBox* txtNouveauCode;  // never visible
    ComboBox* cboType;
    ComboBox* cboTempsCas;
    ComboBox* cboGenre;
    ComboBox* cboNombre;
    ComboBox* cboPersonne;
    ComboBox* cboPersonne2;  // never visible
    ComboBox* cboPersonne3;  // never visible
    ListBox* lstPassages;
    Label* lblOcc;
    CommandButton* Command2;  // "Go"
    CommandButton* Command1;  // "X"

    void cboGenre_LostFocus();
    void cboNombre_LostFocus();
    void cboTempsCas_LostFocus();
    void Command2_Click();
    void lstPassages_Click();
    void Command1_Click();

private:
    // Noun and adjective codes: gender, case, number; verb codes: tense, mood, voice.
    QString genre_, cas_, nombre_, temps_, mode_, voix_;
};

inline FormHandle<FrmRechercheMorphologique> frmRechercheMorphologique;

}  // namespace kestrin
