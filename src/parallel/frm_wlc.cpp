/*
 * Shows one verse of the WLC in a web view and moves through a chapter verse by verse. The ok
 * button and a change of the verse box both end in btnGo_Click, which passes the three boxes to
 * fctLireWLC; changing the book or chapter alone starts nothing. The main window enters through
 * showWLCPassage and gets the passage back when the window is closed with "X".
 */
#include "parallel/frm_wlc.h"

#include "app/frm_bible.h"
#include "common/file_error.h"
#include "common/install_folder.h"
#include "common/vbstring.h"
#include "parallel/fct_lire_wlc.h"
#include "parallel/parallel_books.h"

using namespace Qt::StringLiterals;

namespace kestrin {

FrmWLC::FrmWLC() {
    setCaption(u" Westminster Leningrad Codex"_s);
    setClientSizeTwips(7800, 4800);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QWidget* c = client();

    cbolivre = new ComboBox(c);
    cbolivre->setEditable(true);
    cbolivre->setText(u"Genèse"_s);
    setGeometryTwips(cbolivre, 120, 120, 2175, 315);
    txtChapitre = new TextBox(c);
    setGeometryTwips(txtChapitre, 2400, 120, 615, 315);
    Label1 = new Label(c, u":"_s);
    setGeometryTwips(Label1, 3060, 150, 120, 255);
    txtVerset = new TextBox(c);
    setGeometryTwips(txtVerset, 3240, 120, 615, 315);
    btnGo = new CommandButton(c, u"ok"_s);
    setGeometryTwips(btnGo, 3960, 120, 495, 315);
    setDefaultButton(btnGo);
    Command1 = new CommandButton(c, u"<"_s);
    setGeometryTwips(Command1, 4560, 120, 375, 315);
    Command2 = new CommandButton(c, u">"_s);
    setGeometryTwips(Command2, 5040, 120, 375, 315);
    btnFermer = new Label(c, u"X"_s);
    setFontBold(btnFermer, true);
    btnFermer->setToolTip(u"Fermer cette fenêtre"_s);
    setGeometryTwips(btnFermer, 7440, 120, 255, 315);
    ctlResultat = createWebView(c);
    ctlResultat->resolveLocalPath = [](const QString& p) { return resolvePath(p); };
    setGeometryTwips(ctlResultat, 120, 555, 7575, 4125);

    txtVerset->Change = [this] { txtVerset_Change(); };
    btnGo->Click = [this] { btnGo_Click(); };
    Command1->Click = [this] { Command1_Click(); };
    Command2->Click = [this] { Command2_Click(); };
    btnFermer->Click = [this] { btnFermer_Click(); };
}

void FrmWLC::Form_Load() {
    cbolivre->Clear();
    // The names come from the table that wlcBookNumber searches, so a name picked here has a book
    // number.
    for (const QString& livre : wlcBooks()) cbolivre->AddItem(livre);
}

void FrmWLC::btnGo_Click() {
    // A step that fails leaves the view as it was; nothing leaves the handler.
    runStep([this] { fctLireWLC(cbolivre->Text(), txtChapitre->Text(), txtVerset->Text()); });
}

void FrmWLC::txtVerset_Change() { btnGo_Click(); }

// The verse's leading number (0 without one) moved by one, written back as a number.
void FrmWLC::stepVerse(int delta) {
    // "5" becomes "4" or "6", "12b" steps up to "13" and an empty box steps up to "1". No look-up
    // is called here: the new text reaches the view through txtVerset_Change.
    txtVerset->setText(QString::number(vb::Val(txtVerset->Text()) + delta, 'g', 15));
}

void FrmWLC::Command1_Click() { stepVerse(-1); }

void FrmWLC::Command2_Click() { stepVerse(+1); }

void FrmWLC::btnFermer_Click() {
    FrmBible& w = *frmBible;
    // The version is set before btnGo_Click so that the main window loads the passage as BHS.
    // "WLC" is put back only after that load, and the boxes of this window are read before it is
    // unloaded.
    w.cboversion->setText(u"BHS"_s);
    w.cbolivre->setText(cbolivre->Text());
    w.txtChapitre->setText(txtChapitre->Text());
    w.txtVerset->setText(txtVerset->Text());
    w.btnGo_Click();
    w.cboversion->setText(u"WLC"_s);
    frmWLC.Unload();
}

void showWLCPassage(const QString& livre, const QString& chapitre, const QString& verset) {
    frmWLC.get();
    frmWLC->cbolivre->setText(livre);
    frmWLC->txtChapitre->setText(chapitre);
    // The verse goes in last because its Change handler looks up with whatever book and chapter
    // the boxes hold at that moment. The window is shown after the look-up.
    frmWLC->txtVerset->setText(verset);
    frmWLC->btnGo_Click();
    frmWLC->Show();
}

}  // namespace kestrin
