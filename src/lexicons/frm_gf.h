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

    OptionButton* optGrec = nullptr;
    OptionButton* optfra = nullptr;
    TextBox* Text1 = nullptr;
    CommandButton* Command1 = nullptr;
    CommandButton* Command2 = nullptr;
    Label* Label2 = nullptr;
    MultiLineTextBox* txtResult = nullptr;
    Label* Label1 = nullptr;  // hidden: receives the answer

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
