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

    TextBox* txtMot = nullptr;
    TextBox* txtCode = nullptr;         // never visible
    TextBox* txtNouveauCode = nullptr;  // never visible
    ComboBox* cboType = nullptr;
    ComboBox* cboTempsCas = nullptr;
    ComboBox* cboGenre = nullptr;
    ComboBox* cboNombre = nullptr;
    ComboBox* cboPersonne = nullptr;
    ComboBox* cboPersonne2 = nullptr;  // never visible
    ComboBox* cboPersonne3 = nullptr;  // never visible
    ListBox* lstPassages = nullptr;
    Label* lblOcc = nullptr;
    CommandButton* Command2 = nullptr;  // "Go"
    CommandButton* Command1 = nullptr;  // "X"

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
