#pragma once
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/multiline_text_box.h"

namespace kestrin {

// The Greek-French lexicon window: a Greek headword gives its French gloss, or a French gloss its
// Greek headword, from \tools\lexiquegr.txt.
class FrmGF : public Form {
public:
    FrmGF();

    OptionButton* optGrec;
    OptionButton* optfra;
    TextBox* Text1;
    CommandButton* Command1;
    CommandButton* Command2;
    Label* Label2;
    MultiLineTextBox* txtResult;
    Label* Label1;  // hidden: receives the answer

    void Form_Load() override;
    void optGrec_Click();
    void optfra_Click();
    void Command1_Click();
    void Command2_Click();
    void Label1_Change();
    void Label2_Click();
    void Text1_GotFocus();

private:
    void setAnswer(const QString& answer);
    void setWordFont();
};

inline FormHandle<FrmGF> frmGF;

inline const QString kMotADefinir = QStringLiteral(
    "Vous devez saisir un mot à définir ! | Vous n'avez pas saisi de mot à définir... | Que voulez-vous "
    "définir ? | Il vous faut indiquer un mot à définir.");

}  // namespace kestrin
