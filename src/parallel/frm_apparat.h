#pragma once
#include "parallel/parallel_controls.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/web_view.h"

namespace kestrin {

// The critical apparatus window: the apparatus entry of the New Testament verse of its boxes,
// cut from its book's page and shown as the page `\modules\TC\temp.htm`. Every change of the verse
// box looks the verse up again. Enter and Escape close it.
class FrmApparat : public Form {
public:
    FrmApparat();

    ComboBox* cbolivre = nullptr;
    TextBox* txtChapitre = nullptr;
    TextBox* txtVerset = nullptr;
    WebView* resultat = nullptr;
    ClickableTextBox* txtPapyrus = nullptr;
    CommandButton* Command2 = nullptr;
    CommandButton* Command1 = nullptr;
    Label* Label1 = nullptr;
    Label* Label2 = nullptr;

    // Fills the book list and takes over the main window's passage, which looks it up.
    void Form_Load() override;
    void txtVerset_Change();
    void Command2_Click();
    void Command1_Click();
    void Label1_Click();
    void Label2_Click();
    void txtPapyrus_Click();
};

inline FormHandle<FrmApparat> frmApparat;

}  // namespace kestrin
