#pragma once
#include "parallel/parallel_controls.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace kestrin {

// The New Testament manuscripts window: the date, category, contents and other information of one
// manuscript, read from one of three lists chosen by the mode box ("GNT mss", "papyri uniquement",
// "Liste complète"). A picked mode clears the details; its layout and id list follow when the focus
// leaves the mode box.
class FrmNTPapyri : public Form {
public:
    FrmNTPapyri();

    ComboBox* cboversion = nullptr;
    ComboBox* cboChoix = nullptr;
    ClickableTextBox* txtPapyrus = nullptr;
    CommandButton* btnGo = nullptr;
    TextBox* txtDate = nullptr;
    RichTextBox* txtCategorie = nullptr;
    RichTextBox* txtcontenu = nullptr;
    ListBox* lstContenu = nullptr;
    Label* lblNombre = nullptr;
    RichTextBox* txtNom = nullptr;
    Label* btnFermer = nullptr;
    CommandButton* Command1 = nullptr;
    Label* Label3 = nullptr;
    Label* Label2 = nullptr;
    Label* Label6 = nullptr;
    Label* Label4 = nullptr;

    void Form_Load() override;
    void cboversion_Click();
    void cboversion_LostFocus();
    void btnGo_Click();
    void txtPapyrus_Change();
    void txtPapyrus_Click();
    void txtCategorie_DblClick();
    void btnFermer_Click();
    void Command1_Click();

    // Empties the four boxes, the contents list and the count.
    void clearDetails();
};

inline FormHandle<FrmNTPapyri> frmNTPapyri;

}  // namespace kestrin
