#include "parallel/frm_interlineaire.h"

#include "app/frm_bible.h"
#include "common/file_error.h"
#include "common/install_folder.h"
#include "common/word_cleaning.h"
#include "concordance/ancient_lemmatisers.h"
#include "concordance/parallel_version_pages.h"
#include "concordance/shown_page.h"
#include "readers/tagged_greek.h"

using namespace Qt::StringLiterals;

namespace kestrin {

FrmInterlineaire::FrmInterlineaire() {
    setCaption(QString());
    setClientSizeTwips(9000, 6000);
    QWidget* c = client();
    ctlResultat = createWebView(c);
    ctlResultat->resolveLocalPath = [](const QString& p) { return resolvePath(p); };
    setGeometryTwips(ctlResultat, 0, 0, 9000, 6000);
    // Below the web view, outside the client area: never seen, it only gives Enter and Escape.
    Command1 = new CommandButton(c, u"Command1"_s);
    setGeometryTwips(Command1, 0, 6120, 1215, 375);
    setDefaultButton(Command1);
    setCancelButton(Command1);
    Command1->Click = [this] { Command1_Click(); };
}

namespace {

// The page followed by one line end, as the whole shown page, and the view on it.
void writeShown(WebView* view, const QString& page) {
    runStep([&] { view->GoToPage(QString::fromUtf16(kShownPage), page + u"\r\n"_s); });
}

void loadVersion(const QString& version) {
    frmBible->cboversion->setText(version);
    frmBible->btnGo_Click();
}

}  // namespace

// Each step runs under its own guard: a step that fails is skipped and the load carries on.
void FrmInterlineaire::Form_Load() {
    FrmBible& bible = *frmBible;
    QString version, livre, chapitre, verset;
    runStep([&] {
        version = bible.cboversion->Text();
        livre = bible.cbolivre->Text();
        chapitre = bible.txtChapitre->Text();
        verset = bible.txtVerset->Text();
    });
    const QString style = parallel_page::linkStyleBlock();

    if (version == u"Vulgate"_s) {
        // The Latin verse the main window shows; the main window is not touched.
        QString hover;
        runStep([&] {
            QString texte = bible.txtPassage->Text();
            fctLemmatiserVulgate(texte);
            hover = texte;
        });
        writeShown(ctlResultat, style + hover);
        return;
    }

    QString page;
    if (version == u"BHS/LXX"_s) {
        QString html;
        runStep([&] { fctLemmatiserBHSLXX(livre, chapitre, verset, html); });
        page = style + html;
    } else if (version == u"LXX"_s) {
        QString hover;
        runStep([&] {
            // The reader appends a blank to the verse it is given: it gets copies.
            QString l = livre, c = chapitre, v = verset, analytic;
            fctAnalyticLXX(l, c, v, analytic);
            fctLemmatiserLXX2(analytic);
            hover = analytic;
        });
        page = hover + style;
    } else {
        QString testament = livre;
        runStep([&] { fctVerseKestrinFr(testament); });
        const bool nt = testament == u"nt"_s;
        QString items;
        runStep([&] { loadVersion(nt ? u"W/H & Strong"_s : u"BHS+"_s); });
        runStep([&] {
            if (nt)
                fctLemmatiserWHP(livre, chapitre, verset, items);
            else
                fctLemmatiserBHSP(livre, chapitre, verset, items);
        });
        page = style + (nt ? u"<p align='left'>"_s : u"<p align='right'>"_s) + items + u"</p>"_s;
    }
    writeShown(ctlResultat, page);

    runStep([&] {
        setCaption(bible.cbolivre->Text() + u' ' + bible.txtChapitre->Text() + u':' +
                   bible.txtVerset->Text());
    });
    runStep([&] {
        bible.cboversion->setText(version);
        bible.cbolivre->setText(livre);
        bible.txtChapitre->setText(chapitre);
        bible.txtVerset->setText(verset);
    });
    // For "BHS/LXX" this load asks for this window again: it is shown, and not built a second time.
    runStep([&] { bible.btnGo_Click(); });
}

void FrmInterlineaire::Command1_Click() { frmInterlineaire.Unload(); }

}  // namespace kestrin
