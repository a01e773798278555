#pragma once
#include <QString>
#include <array>

#include "platform/controls.h"
#include "platform/form.h"

namespace kestrin {

// The morphological search assistant: the analysed word, seven boxes from which the morphology code
// is assembled letter by letter, "Ok" that searches the tagged text on screen for the lemma with
// that code, and the hits; choosing a hit moves the main window to its verse. It is created hidden
// by its first user (a decoding, the morphology window, the context menu, the search) and shown by
// the openers only.
class FrmAssistant : public Form {
public:
    FrmAssistant();
    void Form_Load() override;

    TextBox* txtMot = nullptr;
    TextBox* txtCode = nullptr;       // never visible
    TextBox* txtRecherche = nullptr;  // never visible: the lemma searched
    ComboBox* cbo1 = nullptr;
    ComboBox* cbo2 = nullptr;
    ComboBox* cbo3 = nullptr;
    ComboBox* cbo4 = nullptr;
    ComboBox* cbo5 = nullptr;
    ComboBox* cbo6 = nullptr;
    ComboBox* cbo7 = nullptr;  // shown for a participle only
    ListBox* lstPassages = nullptr;
    CommandButton* Command2 = nullptr;  // "Ok"
    CommandButton* Command1 = nullptr;  // "X"
    Label* Label1 = nullptr;            // the lemma's form in the chosen verse
    Label* lblOcc = nullptr;

    // The seven boxes in code order.
    std::array<ComboBox*, 7> boxes() const { return {cbo1, cbo2, cbo3, cbo4, cbo5, cbo6, cbo7}; }

    // "Ok": assembles the code, searches, and opens the first hit.
    void Command2_Click();
    // Opens the selected hit's verse in the main window and shows the lemma's form there.
    void lstPassages_Click();
    void Command1_Click();
    // Entering the second box rebuilds the lists for the part of speech of the first.
    void cbo2_GotFocus();
    // Entering the third box with a participle shows cbo7 and gives cbo5 to cbo7 the noun lists.
    void cbo3_GotFocus();

    // The code "Ok" assembles from the boxes, updating the letter fields as it does.
    QString assembleCode();

private:
    // The letter each box gave at the last "Ok" (kept for a box left empty since).
    std::array<QString, 7> letters_;
};

inline FormHandle<FrmAssistant> frmAssistant;

}  // namespace kestrin
