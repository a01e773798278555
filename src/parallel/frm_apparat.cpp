#include "parallel/frm_apparat.h"

#include "app/frm_bible.h"
#include "common/file_error.h"
#include "common/html_page.h"
#include "common/install_folder.h"
#include "common/vbstring.h"
#include "library/frm_browser.h"
#include "library/library_viewers.h"
#include "library/web_hosts.h"
#include "parallel/fct_apparat.h"
#include "parallel/frm_nt_papyri.h"
#include "parallel/parallel_books.h"

namespace kestrin {

FrmApparat::FrmApparat() {
    setCaption(QStringLiteral("   Apparat critique"));
    setClientSizeTwips(7800, 6600);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QWidget* c = client();

    cbolivre = new ComboBox(c);
    cbolivre->setEditable(true);
    cbolivre->setText(QStringLiteral("Matthieu"));
    setGeometryTwips(cbolivre, 120, 120, 2175, 315);
    txtChapitre = new TextBox(c);
    txtChapitre->setText(QStringLiteral("chapitre"));
    setGeometryTwips(txtChapitre, 2400, 120, 855, 315);
    txtVerset = new TextBox(c);
    txtVerset->setText(QStringLiteral("verset"));
    setGeometryTwips(txtVerset, 3360, 120, 855, 315);
    Label1 = new Label(c, QStringLiteral("+"));
    setFontName(Label1, QStringLiteral("MS Sans Serif"));
    setFontSize(Label1, 12);
    setFontBold(Label1, true);
    Label1->setToolTip(QStringLiteral("+ d'infos en ligne"));
    setGeometryTwips(Label1, 4440, 120, 255, 315);
    Label2 = new Label(c, QStringLiteral("mss"));
    setFontName(Label2, QStringLiteral("MS Sans Serif"));
    setFontSize(Label2, 8.25);
    setFontBold(Label2, true);
    Label2->setToolTip(QStringLiteral("Liste complète des manuscrits cités*"));
    setGeometryTwips(Label2, 4800, 180, 375, 255);
    Command1 = new CommandButton(c, QStringLiteral("X"));
    setGeometryTwips(Command1, 7320, 120, 375, 315);
    setDefaultButton(Command1);
    setCancelButton(Command1);
    resultat = createWebView(c);
    resultat->resolveLocalPath = [](const QString& p) { return resolvePath(p); };
    setGeometryTwips(resultat, 120, 555, 7575, 5415);
    txtPapyrus = new ClickableTextBox(c);
    txtPapyrus->setText(QStringLiteral("Saisissez l'abbréviation d'un manuscrit pour + d'infos"));
    setGeometryTwips(txtPapyrus, 120, 6120, 6615, 315);
    Command2 = new CommandButton(c, QStringLiteral("ok"));
    setGeometryTwips(Command2, 6840, 6120, 495, 315);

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
    txtVerset->setText(frmBible->txtVerset->Text());
}

void FrmApparat::txtVerset_Change() {
    // A failure to write the page leaves the view as it was; nothing leaves the handler.
    runStep([this] {
        const std::optional<QString> page =
            apparatusPageText(cbolivre->Text(), txtChapitre->Text(), txtVerset->Text());
        if (!page) return;
        html::writePage(kShownPage, *page);
        resultat->Navigate(installPath(kShownPage));
    });
}

void FrmApparat::Command2_Click() {
    const QString abbreviation = vb::Trim(txtPapyrus->Text());
    frmNTPapyri.get();
    frmNTPapyri->cboChoix->setText(abbreviation);
    frmNTPapyri->Show();
    frmNTPapyri->btnGo_Click();
}

void FrmApparat::Command1_Click() { frmApparat.Unload(); }

void FrmApparat::Label1_Click() { frmBible->mnuApparatCritique_Click(); }

void FrmApparat::Label2_Click() {
    frmBrowser->cboAddress->setText(
        webAddress(web_hosts::kItalianBibleText, QStringLiteral("/greco/manoscritti.php")));
}

void FrmApparat::txtPapyrus_Click() { txtPapyrus->setText(QString()); }

}  // namespace kestrin
