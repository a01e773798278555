/*
 * Runs a two-way Latin/French look-up window: the typed word goes to one of two free functions,
 * which write their answers into this form's public boxes. The answer boxes are revealed after
 * each look-up and hidden again by a click in the word box. Enter and Escape in the word box run
 * the same handlers as the two buttons.
 */
#include "lexicons/frm_dico_lat_fr.h"

#include "common/file_error.h"
#include "platform/control_events.h"
#include "platform/pictures.h"

namespace kestrin {

using namespace Qt::StringLiterals;

namespace {

MultiLineTextBox* resultBox(QWidget* parent) {
    auto* b = new MultiLineTextBox(parent);
    b->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    b->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    b->setVisible(false);
    return b;
}

}  // namespace

FrmDicoLatFr::FrmDicoLatFr() {
    setCaption(u" Latin / Français & Anglais + analyse morphologique"_s);
    setClientSizeTwips(7200, 5400);
    setBackgroundPicture(loadPicture(kPictureBackground));
    QWidget* c = client();

    Text1 = new TextBox(c);
    setFontSize(Text1, 12);
    setGeometryTwips(Text1, 120, 120, 3600, 420);
    btnGo = new CommandButton(c, u"Go"_s);
    setGeometryTwips(btnGo, 3840, 120, 735, 420);
    Option1 = new CheckBox(c, u"ou français/latin"_s);
    setGeometryTwips(Option1, 4680, 180, 1800, 300);
    Command1 = new CommandButton(c, u"X"_s);
    setGeometryTwips(Command1, 6720, 120, 375, 375);
    Text2 = resultBox(c);
    setGeometryTwips(Text2, 120, 660, 6975, 1215);
    txtWords = resultBox(c);
    setGeometryTwips(txtWords, 120, 1980, 6975, 1575);
    List1 = new ListBox(c);
    setGeometryTwips(List1, 120, 3660, 6975, 1620);
    setCancelButton(Command1);

    btnGo->Click = [this] { btnGo_Click(); };
    Command1->Click = [this] { Command1_Click(); };
    onClick(Text1, [this] { Text1_Click(); });
    Text1->KeyPress = [this](int& k) { Text1_KeyPress(k); };
}

// Also called by the context menu command, with Text1 already filled and the window not yet shown,
// so it must not depend on focus or visibility.
void FrmDicoLatFr::btnGo_Click() {
    // A copy, since the look-ups take the word by reference and may rewrite it; Text1 keeps what
    // was typed.
    QString mot = Text1->Text();
    Text2->setText(QString());
    if (Option1->Value())
        runStep([&] { fctFrancaisLatin(mot); });
    else
        runStep([&] { fctLatinFrancais(mot); });
    Text2->setVisible(true);
    txtWords->setVisible(true);
    List1->setVisible(true);
}

void FrmDicoLatFr::Command1_Click() { frmDicoLatFr.Unload(); }

void FrmDicoLatFr::Text1_Click() {
    Text1->setText(QString());
    txtWords->setText(QString());
    Text2->setVisible(false);
    txtWords->setVisible(false);
    List1->setVisible(false);
}

// Enter (13) and Escape (27) are handed back as 0; other keys pass unchanged.
void FrmDicoLatFr::Text1_KeyPress(int& keyAscii) {
    if (keyAscii == 13) {
        keyAscii = 0;
        btnGo_Click();
    } else if (keyAscii == 27) {
        // Written before the call, because Command1_Click unloads the window.
        keyAscii = 0;
        Command1_Click();
    }
}

}  // namespace kestrin
