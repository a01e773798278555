#pragma once
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/web_view.h"

namespace kestrin {

// The WLC window: the Hebrew verse of its boxes, cut from the WLC page and shown as
// `\modules\WLC\temp.htm`. The main window's load for the version "WLC" fills and shows it; "X"
// puts the main window on the BHS text of the passage and closes it.
class FrmWLC : public Form {
public:
    FrmWLC();

    ComboBox* cbolivre = nullptr;
    TextBox* txtChapitre = nullptr;
    Label* Label1 = nullptr;
    TextBox* txtVerset = nullptr;
    CommandButton* btnGo = nullptr;
    CommandButton* Command1 = nullptr;
    CommandButton* Command2 = nullptr;
    WebView* ctlResultat = nullptr;
    Label* btnFermer = nullptr;

    void Form_Load() override;
    void btnGo_Click();
    void txtVerset_Change();
    void Command1_Click();
    void Command2_Click();
    void btnFermer_Click();

private:
    void stepVerse(int delta);
};

inline FormHandle<FrmWLC> frmWLC;

// The main window's load for the version "WLC": the window gets the passage, looks it up and shows.
void showWLCPassage(const QString& livre, const QString& chapitre, const QString& verset);

}  // namespace kestrin
