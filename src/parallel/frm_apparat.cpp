/*
 * Shows the apparatus entry of the passage in the window's boxes and leads on to related sources:
 * the manuscripts window, the main window's apparatus menu and a web address. The verse box drives
 * the look-up: its change handler reads all three boxes, asks apparatusPageText for the page and
 * hands it to the web view. Book and chapter must therefore be in place before the verse is set.
 */
#include "parallel/frm_apparat.h"

#include "app/frm_bible.h"
#include "common/file_error.h"
#include "common/install_folder.h"
#include "common/vbstring.h"
#include "concordance/shown_page.h"
#include "library/frm_browser.h"
#include "library/library_viewers.h"
#include "library/web_hosts.h"
#include "parallel/fct_apparat.h"
#include "parallel/frm_nt_papyri.h"
#include "parallel/parallel_books.h"

using namespace Qt::StringLiterals;

namespace kestrin {

FrmApparat::FrmApparat() {
    setCaption(u"   Apparat critique"_s);
    setClientSizeTwips(7800, 6600);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QWidget* c = client();

    cbolivre = new ComboBox(c);
    cbolivre->setEditable(true);
    cbolivre->setText(u"Matthieu"_s);
    setGeometryTwips(cbolivre, 120, 120, 2175, 315);
    txtChapitre = new TextBox(c);
    txtChapitre->setText(u"chapitre"_s);
    setGeometryTwips(txtChapitre, 2400, 120, 855, 315);
    txtVerset = new TextBox(c);
    txtVerset->setText(u"verset"_s);
    setGeometryTwips(txtVerset, 3360, 120, 855, 315);
    Label1 = new Label(c, u"+"_s);
    setControlFont(Label1, u"MS Sans Serif"_s, 12, true);
    Label1->setToolTip(u"+ d'infos en ligne"_s);
    setGeometryTwips(Label1, 4440, 120, 255, 315);
    Label2 = new Label(c, u"mss"_s);
    setControlFont(Label2, u"MS Sans Serif"_s, 8.25, true);
    Label2->setToolTip(u"Liste complète des manuscrits cités*"_s);
    setGeometryTwips(Label2, 4800, 180, 375, 255);
    Command1 = new CommandButton(c, u"X"_s);
    setGeometryTwips(Command1, 7320, 120, 375, 315);
    setDefaultButton(Command1);
    setCancelButton(Command1);
    resultat = createWebView(c);
    // The shown page is named by a path that starts with a backslash; resolvePath turns it into
    // the location the view opens.
    resultat->resolveLocalPath = [](const QString& p) { return resolvePath(p); };
    setGeometryTwips(resultat, 120, 555, 7575, 5415);
    txtPapyrus = new ClickableTextBox(c);
    txtPapyrus->setText(u"Saisissez l'abbréviation d'un manuscrit pour + d'infos"_s);
    setGeometryTwips(txtPapyrus, 120, 6120, 6615, 315);
    Command2 = new CommandButton(c, u"ok"_s);
    setGeometryTwips(Command2, 6840, 6120, 495, 315);

    // The handlers are attached after the boxes have received their placeholder texts, so the word
    // "verset" does not start a look-up. The book and chapter boxes have no handler: changing one
    // of them alone leaves the shown entry as it is.
    txtVerset->Change = [this] { txtVerset_Change(); };
    Command1->Click = [this] { Command1_Click(); };
    Command2->Click = [this] { Command2_Click(); };
    Label1->Click = [this] { Label1_Click(); };
    Label2->Click = [this] { Label2_Click(); };
    txtPapyrus->Click = [this] { txtPapyrus_Click(); };
}

void FrmApparat::Form_Load() {
    for (const QString& livre : apparatusBooks()) cbolivre->AddItem(livre);
    cbolivre->setText(frmBible->cbolivre->Text());
    txtChapitre->setText(frmBible->txtChapitre->Text());
    // The verse comes last because setting it runs the look-up, which reads the book and chapter
    // set just above.
    txtVerset->setText(frmBible->txtVerset->Text());
}

void FrmApparat::txtVerset_Change() {
    // A failure to write the page leaves the view as it was; nothing leaves the handler.
    runStep([this] {
        const std::optional<QString> page =
            apparatusPageText(cbolivre->Text(), txtChapitre->Text(), txtVerset->Text());
        // A book outside the apparatus table gives no page, and the view keeps what it showed. A
        // verse without an entry does give one, with the no-entry text.
        if (!page) return;
        resultat->GoToPage(QString::fromUtf16(kShownPage), *page);
    });
}

void FrmApparat::Command2_Click() {
    const QString abbreviation = vb::Trim(txtPapyrus->Text());
    // The other window is driven as a user would do it: its box is filled, it is shown, then its
    // button's handler is called directly.
    frmNTPapyri.get();
    frmNTPapyri->cboChoix->setText(abbreviation);
    frmNTPapyri->Show();
    frmNTPapyri->btnGo_Click();
}

void FrmApparat::Command1_Click() { frmApparat.Unload(); }

void FrmApparat::Label1_Click() { frmBible->mnuApparatCritique_Click(); }

void FrmApparat::Label2_Click() {
    frmBrowser->cboAddress->setText(webAddress(web_hosts::kItalianBibleText, u"/greco/manoscritti.php"_s));
}

// A click empties the box so that the prompt need not be erased by hand; an abbreviation already
// typed goes too.
void FrmApparat::txtPapyrus_Click() { txtPapyrus->setText(QString()); }

}  // namespace kestrin
