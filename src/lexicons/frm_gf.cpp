/*
 * Gives the French gloss of a Greek word or the Greek word of a French gloss, the direction being
 * read from optGrec. Each answer takes one path: setAnswer stores it in the hidden Label1 and, if
 * it differs from the last one, Label1_Change copies it to txtResult. Choosing a direction clears
 * the word and the answer and resets the word box's font.
 */
#include "lexicons/frm_gf.h"

#include "common/file_error.h"
#include "lexicons/greek_lexicon.h"
#include "platform/pictures.h"
#include "platform/services.h"

namespace kestrin {

using namespace Qt::StringLiterals;

FrmGF::FrmGF() {
    setCaption(u" Dictionnaire grec/français"_s);
    setClientSizeTwips(5400, 3720);
    setBackgroundPicture(loadPicture(kPictureBackground));
    QWidget* c = client();

    optGrec = new OptionButton(c, u"Grec"_s);
    optGrec->setValue(true);
    setGeometryTwips(optGrec, 120, 120, 1200, 255);
    optfra = new OptionButton(c, u"&Français"_s);
    setGeometryTwips(optfra, 1440, 120, 1400, 255);
    Text1 = new TextBox(c);
    setFontSize(Text1, 14.25);
    setGeometryTwips(Text1, 120, 480, 3720, 495);
    Command1 = new CommandButton(c, u"&Définir"_s);
    setControlFont(Command1, u"Times New Roman"_s, 8.25);
    setGeometryTwips(Command1, 3960, 540, 1215, 375);
    Command2 = new CommandButton(c, u"X"_s);
    setGeometryTwips(Command2, 4800, 3180, 375, 375);
    Label2 = new Label(c, u"Effacer"_s);
    Label2->setCursor(Qt::PointingHandCursor);
    setGeometryTwips(Label2, 120, 3240, 1000, 255);
    txtResult = new MultiLineTextBox(c);
    txtResult->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtResult->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setGeometryTwips(txtResult, 120, 1080, 5055, 1995);
    Label1 = new Label(c);
    Label1->setVisible(false);

    setDefaultButton(Command1);
    setCancelButton(Command2);

    // Attached once all the controls exist, since the handlers use them without a null check.
    optGrec->Click = [this] { optGrec_Click(); };
    optfra->Click = [this] { optfra_Click(); };
    Command1->Click = [this] { Command1_Click(); };
    Command2->Click = [this] { Command2_Click(); };
    Label2->Click = [this] { Label2_Click(); };
    Text1->GotFocus = [this] { Text1_GotFocus(); };
}

void FrmGF::setWordFont() { setFontName(Text1, optGrec->Value() ? u"Grenet"_s : u"Papyrus"_s); }

void FrmGF::setAnswer(const QString& answer) {
    if (Label1->Caption() == answer) return;
    // The caption has to be set first, because Label1_Change reads the answer back from it.
    Label1->setCaption(answer);
    Label1_Change();
}

// The constructor gives Text1 a size but no font name, so the first one is chosen here.
void FrmGF::Form_Load() { setWordFont(); }

void FrmGF::optGrec_Click() {
    Text1->setText(QString());
    setAnswer(QString());
    setWordFont();
}

// One handler can serve both buttons because setWordFont asks optGrec for its value, which must be
// up to date when Click fires.
void FrmGF::optfra_Click() { optGrec_Click(); }

void FrmGF::Command1_Click() {
    setWordFont();
    if (Text1->Text().isEmpty()) {
        MsgBox(kMotADefinir, vbOKOnly);
        return;
    }
    // The look-up works on a copy: fctDefinirGrec turns every "c" of it into "x", while Text1
    // keeps the typed letters.
    QString mot = Text1->Text(), definition;
    const bool grec = optGrec->Value();
    // A lexicon that cannot be read gives the empty answer.
    runStep([&] { grec ? fctDefinirGrec(mot, definition) : fctDefinirFrancais(mot, definition); });
    // Only a word that was not found gets these marks; after a failed read the definition is still
    // empty, so the two cases look different.
    if (definition == kPasDeDefinition) definition = grec ? u"???"_s : u"***"_s;
    setAnswer(definition);
}

void FrmGF::Command2_Click() { frmGF.Unload(); }

void FrmGF::Label1_Change() { txtResult->setText(Label1->Caption()); }

void FrmGF::Label2_Click() {
    Text1->setText(QString());
    setAnswer(QString());
}

void FrmGF::Text1_GotFocus() { Text1->setText(QString()); }

}  // namespace kestrin
