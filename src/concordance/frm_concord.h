#pragma once
#include <QString>
#include <QStringList>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/web_view.h"

namespace kestrin {

// The parallel-page window: one verse side by side in many versions ("ok"), or every verse of a
// text that holds a word form ("chercher !"), in one web view. The main window's "Parallel Kestrin"
// opens it instead of itself; its word actions fill the word box and the corpus and search. Closing
// it shows the main window again. Its four work lists are string arrays for the lemmatisers.
class FrmConcord : public Form {
public:
    FrmConcord();

    WebView* ctlResultat = nullptr;
    CommandButton* btnPrevious = nullptr;
    ComboBox* cboChoix = nullptr;
    TextBox* txtMots = nullptr;
    CommandButton* btnChercher = nullptr;
    ComboBox* cboversion = nullptr;
    ComboBox* cbolivre = nullptr;
    TextBox* txtChapitre = nullptr;
    TextBox* txtVerset = nullptr;
    CommandButton* btnGo = nullptr;
    Label* Label1 = nullptr;
    ListBox* lstBHS = nullptr;
    ListBox* lstMorpho = nullptr;
    ListBox* lstStrong = nullptr;
    ListBox* lstTxt = nullptr;

    void Form_Load() override;
    void Form_Unload() override;
    // The word concordance of the word box in the corpus of cboChoix.
    void btnChercher_Click();
    // The parallel page of the passage boxes, of the kind of cboversion.
    void btnGo_Click();
    void btnPrevious_Click();
    void Label1_Click();
    void cbolivre_Change();
    void cbolivre_Click();
    void txtChapitre_Change();
    void txtVerset_Change();
    void txtMots_Change();
    void txtMots_GotFocus();
    void txtMots_Click();
    void txtMots_KeyPress(int& keyAscii);

    // The button Enter presses now.
    QPushButton* defaultButton() const { return default_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeDefault(QPushButton* b);
    void setWordFont();
    QPushButton* default_ = nullptr;
};

inline FormHandle<FrmConcord> frmConcord;

// The concordance corpora and the page kinds, in list order.
const QStringList& concordCorpusList();
const QStringList& concordPageKindList();

}  // namespace kestrin
