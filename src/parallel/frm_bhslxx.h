#pragma once
#include "platform/controls.h"
#include "platform/form.h"

namespace kestrin {

// The BHS/LXX parallel window: one Old Testament verse as its aligned Hebrew/Greek pairs, the
// Hebrew unit of pair i in row i of lstHebreu (Bwhebb), the Greek unit in row i of lstGrec
// (Grenet). Selecting a row of either list selects the same row of the other and shows the
// counterpart unit in lblmot. A work window: its callers fill its boxes, load and read its lists
// without showing it.
class FrmBHSLXX : public Form {
public:
    FrmBHSLXX();

    ComboBox* cbolivre = nullptr;
    TextBox* txtChapitre = nullptr;
    TextBox* txtVerset = nullptr;
    Label* Label2 = nullptr;
    Label* Label3 = nullptr;
    CommandButton* btnGo = nullptr;
    Label* lblprecedent = nullptr;
    Label* lblsuivant = nullptr;
    ListBox* lstHebreu = nullptr;
    ListBox* lstGrec = nullptr;
    Label* lblmot = nullptr;
    Label* lblMotNumero = nullptr;
    Label* Label1 = nullptr;

    void Form_Load() override;
    void btnGo_Click();
    void txtVerset_Change();
    void lstHebreu_Click();
    void lstGrec_Click();
    void lblprecedent_Click();
    void lblsuivant_Click();
    void Label1_Click();

private:
    // Row i of `clicked` selected: the same row of `other`, its unit shown in `other`'s face.
    void synchronise(ListBox* clicked, ListBox* other);
    void stepVerse(int delta);
};

inline FormHandle<FrmBHSLXX> frmBHSLXX;

}  // namespace kestrin
