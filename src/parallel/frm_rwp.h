#pragma once
#include "platform/controls.h"
#include "platform/form.h"

namespace kestrin {

// The word-pictures window: the commentary on the New Testament verse of its boxes. Every change
// of the verse box runs the look-up; the book and chapter boxes run nothing.
class FrmRWP : public Form {
public:
    FrmRWP();

    ComboBox* cbolivre = nullptr;
    TextBox* txtChapitre = nullptr;
    TextBox* txtVerset = nullptr;
    RichTextBox* txtResultat = nullptr;
    Label* btnFermer = nullptr;

    void Form_Load() override;
    void txtVerset_Change();
    void btnFermer_Click();
};

inline FormHandle<FrmRWP> frmRWP;

}  // namespace kestrin
