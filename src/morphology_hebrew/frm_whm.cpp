#include "morphology_hebrew/frm_whm.h"

#include <QCloseEvent>
#include <QEvent>
#include <QStyle>

#include "app/frm_bible.h"
#include "common/file_error.h"
#include "common/install_folder.h"
#include "common/text_file.h"
#include "dictionaries/grammar_help.h"
#include "lexicons/strong_dictionary.h"
#include "library/frm_browser.h"
#include "library/library_commands.h"
#include "library/library_viewers.h"
#include "library/web_hosts.h"
#include "morphology_greek/frm_parse2.h"
#include "morphology_hebrew/whm_analysis.h"
#include "morphology_hebrew/whm_code.h"
#include "platform/pictures.h"
#include "readers/reference_lines.h"

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

Label* label(QWidget* parent, const QString& caption, int l, int t, int w, int h) {
    auto* lbl = new Label(parent, caption);
    setGeometryTwips(lbl, l, t, w, h);
    return lbl;
}

TextBox* textBox(QWidget* parent, int l, int t, int w, int h) {
    auto* box = new TextBox(parent);
    setGeometryTwips(box, l, t, w, h);
    return box;
}

PictureBox* icon(QWidget* parent, QStyle::StandardPixmap pixmap, const QString& tip, int l, int t) {
    auto* p = new PictureBox(parent);
    setGeometryTwips(p, l, t, 480, 480);
    p->setPixmap(parent->style()->standardIcon(pixmap).pixmap(24, 24));
    p->setToolTip(tip);
    p->setCursor(Qt::PointingHandCursor);
    return p;
}

// The lines of a file below the install folder; a file that cannot be read has none.
QStringList linesOf(const QString& relative) {
    QStringList lines;
    runStep([&] { lines = readLines(installPath(relative)); });
    return lines;
}

// Work fields lie to the right of the client area, out of sight.
constexpr int kWorkLeft = 6300;

// The lists of the noun fields: the box left, and what the next box receives.
const char16_t* const kNounFieldLists[4][3] = {
    {u"propre (p)", u"commun (c)", u"gentilique (g)"},
    {u"masculin (m)", u"féminin (f)", u"(deux genres) (b)"},
    {u"singulier (s)", u"pluriel (p)", u"duel (d)"},
    {u"absolu (a)", u"construit (c)", u"déterminé (d)"},
};

}  // namespace

FrmWHM::FrmWHM() {
    setCaption(u"  WHM : Analyse morphologique"_s);
    setClientSizeTwips(6120, 4200);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setBackgroundPicture(loadPicture(kPictureBackground));
    QWidget* c = client();

    RichTextBox1 = new RichTextBox(c);
    setGeometryTwips(RichTextBox1, 120, 120, 5880, 1095);
    RichTextBox1->setFontName(u"Bwhebb"_s);
    RichTextBox1->setFontSize(20.25);
    // The verse is held in display order: a verse longer than the box breaks its lines from the
    // right, so that its first words stand on the first line.
    RichTextBox1->setRightToLeft(true);
    // The window's filter sees every event of the program; it picks the moves over this box.
    RichTextBox1->viewport()->setMouseTracking(true);

    cbolivre = new ComboBox(c);
    setGeometryTwips(cbolivre, 120, 1290, 2055, 315);
    txtChapitre = textBox(c, 2280, 1290, 495, 315);
    txtChapitre->setAlignment(Alignment::Center);
    txtChapitre->setToolTip(u"Chapitre"_s);
    txtVerset = textBox(c, 2880, 1290, 495, 315);
    txtVerset->setAlignment(Alignment::Center);
    txtVerset->setToolTip(u"Verset"_s);
    Command3 = new CommandButton(c, u"ok"_s);
    setGeometryTwips(Command3, 3480, 1290, 495, 315);
    setDefaultButton(Command3);

    lstWHM = new ListBox(c);
    setGeometryTwips(lstWHM, 120, 1725, 1815, 2355);
    setControlFont(lstWHM, u"Bwhebb"_s, 18);

    lblMotOriginal = label(c, {}, 2040, 1725, 3375, 495);
    setControlFont(lblMotOriginal, u"Bwhebb"_s, 20.25);
    lblMotOriginal->setToolTip(u"lemme"_s);
    lblDefinitionFr = label(c, {}, 2040, 2310, 3375, 495);
    setControlFont(lblDefinitionFr, u"Arial"_s, 9.75, true);
    lblDefinitionFr->setWordWrap(true);
    lblDefinitionFr->setToolTip(u"définition"_s);
    lblAnalyse = label(c, {}, 2040, 2910, 3375, 1110);
    setControlFont(lblAnalyse, u"MS Sans Serif"_s, 8.25, true);
    lblAnalyse->setWordWrap(true);
    lblAnalyse->setCursor(Qt::WhatsThisCursor);
    lblAnalyse->setToolTip(u"Cliquer ici pour l'Aide Grammaticale"_s);

    imgST = icon(c, QStyle::SP_FileDialogContentsView, u"Consulter le Sander et Trenel"_s, 5520, 1725);
    imgBDB = icon(c, QStyle::SP_FileIcon, u"Consulter le Brown-Driver-Briggs"_s, 5520, 2265);
    Picture1 = icon(c, QStyle::SP_DriveNetIcon,
                    u"Consulter le Gesenius Hebrew and Chaldee Lexicon to the Old Testament*"_s, 5520, 2805);
    pctJastrow = icon(c, QStyle::SP_ComputerIcon, u"Consulter M. Jastrow - Dictionary of the Targumim..."_s,
                      5520, 3345);

    Command1 = label(c, u"X"_s, 5760, 3840, 255, 315);
    setControlFont(Command1, u"MS Sans Serif"_s, 9.75, true);
    Command1->setCursor(Qt::PointingHandCursor);
    Command1->setToolTip(u"Fermer l'Analyse Morphologique WHM"_s);

    lstWHM2 = new ListBox(c);
    setGeometryTwips(lstWHM2, kWorkLeft, 120, 1815, 1215);
    txtMot = textBox(c, kWorkLeft, 1395, 1815, 315);
    txtCode = textBox(c, kWorkLeft, 1755, 1815, 315);
    txtstrong = textBox(c, kWorkLeft, 2115, 1815, 315);
    txtstrong->setText(u"(strong)"_s);
    txtDefinition = textBox(c, kWorkLeft, 2475, 1815, 315);
    txtDefinition->hide();
    txtMotOriginal = textBox(c, kWorkLeft, 2835, 1815, 495);
    setControlFont(txtMotOriginal, u"Bwhebb"_s, 20.25);
    txtnvocode = textBox(c, kWorkLeft, 3375, 1815, 315);
    txtnvocode->setText(u"nvocode"_s);
    txtnvocode->hide();
    int top = 120;
    for (ComboBox** box : {&cbo1, &cbo2, &cbo3, &cbo4, &cbo5, &cbo6}) {
        *box = new ComboBox(c);
        setGeometryTwips(*box, kWorkLeft + 1935, top, 2415, 315);
        top += 360;
    }
    Command2 = new CommandButton(c, u"chercher"_s);
    Command2->hide();
    Label1 = new Label(c, u"Label1"_s);
    Label1->hide();
    Label4 = label(c, u"<"_s, 4080, 1290, 255, 375);
    Label4->setToolTip(u"Verset précédent"_s);
    Label5 = label(c, u">"_s, 4440, 1290, 255, 375);
    Label5->setToolTip(u"Verset suivant"_s);
    for (Label* l : {Label4, Label5}) {
        setControlFont(l, u"MS Sans Serif"_s, 18, true);
        l->hide();
    }

    Command3->Click = [this] { Command3_Click(); };
    Command1->Click = [this] { Command1_Click(); };
    lstWHM->Click = [this] { lstWHM_Click(); };
    const auto boxes = attributeBoxes();
    for (int n = 1; n <= 4; ++n) boxes[n - 1]->LostFocus = [this, n] { cbo_LostFocus(n); };
    imgBDB->Click = [this] { imgBDB_Click(); };
    imgST->Click = [this] { imgST_Click(); };
    Picture1->Click = [this] { Picture1_Click(); };
    pctJastrow->Click = [this] { pctJastrow_Click(); };
    lblAnalyse->Click = [this] { lblAnalyse_Click(); };
    RichTextBox1->Change = [this] { RichTextBox1_Change(); };
}

void FrmWHM::Form_Load() {
    // The Bwhebb letters read better in bold at this size.
    setFontBold(lstWHM, true);
    RichTextBox1->setAlignment(Alignment::Right);
    for (const char16_t* part : {u"particule (P)", u"nom (n)", u"pronom (p)", u"adjetif (a)", u"verbe (v)"})
        cbo1->AddItem(QString::fromUtf16(part));
    for (const char16_t* livre : {u"Genèse",       u"Exode",
                                  u"Lévitique",    u"Nombres",
                                  u"Deutéronome",  u"Josué",
                                  u"Juges",        u"Ruth",
                                  u"1 Samuel",     u"2 Samuel",
                                  u"1 Rois",       u"2 Rois",
                                  u"1 Chroniques", u"2 Chroniques",
                                  u"Esdras",       u"Néhémie",
                                  u"Esther",       u"Job",
                                  u"Psaumes",      u"Proverbes",
                                  u"Ecclésiaste",  u"Cantique des cantiques",
                                  u"Esaïe",        u"Jérémie",
                                  u"Lamentations", u"Ezéchiel",
                                  u"Daniel",       u"Osée",
                                  u"Joël",         u"Amos",
                                  u"Abdias",       u"Jonas",
                                  u"Michée",       u"Nahoum",
                                  u"Habaquq",      u"Sophonie",
                                  u"Aggée",        u"Zacharie",
                                  u"Malachie"})
        cbolivre->AddItem(QString::fromUtf16(livre));
}

void FrmWHM::Command3_Click() {
    lblMotOriginal->setCaption(QString());
    lblAnalyse->setCaption(QString());
    txtDefinition->setText(QString());
    lblDefinitionFr->setCaption(QString());
    FrmBible& bible = *frmBible;
    bible.cboversion->setText(u"WHM"_s);
    bible.cbolivre->setText(cbolivre->Text());
    bible.txtChapitre->setText(txtChapitre->Text());
    // Writing the verse box may already load the passage; the explicit load gives the same result.
    bible.txtVerset->setText(txtVerset->Text());
    bible.btnGo_Click();
    RichTextBox1->setText(bible.txtPassage->Text());
}

void FrmWHM::Command1_Click() {
    FrmBible& bible = *frmBible;
    bible.cboversion->setText(u"BHS+"_s);
    runStep([&] { bible.btnGo_Click(); });
    bible.cboversion->setText(u"WHM"_s);
    frmWHM.Unload();
    bible.Show();
}

void FrmWHM::lstWHM_Click() {
    // 1. The analysis text of the word: the item of lstWHM2 at the same index.
    lstWHM2->setListIndex(lstWHM->ListIndex());
    const QString item = lstWHM2->Text();

    // 2, 3. The outputs start empty; the lemma in Bwhebb, display order.
    lblMotOriginal->setCaption(QString());
    txtstrong->setText(QString());
    txtDefinition->setText(QString());
    lblDefinitionFr->setCaption(QString());
    txtMot->setText(item);
    lblMotOriginal->setCaption(whmLemmaForDisplay(item));

    // 4. The hidden main window reloads the passage in "BHS+", which writes its verse token list.
    FrmBible& bible = *frmBible;
    bible.cboversion->setText(u"BHS+"_s);
    bible.cbolivre->setText(cbolivre->Text());
    bible.txtChapitre->setText(txtChapitre->Text());
    bible.txtVerset->setText(txtVerset->Text());
    runStep([&] { bible.btnGo_Click(); });

    // 5, 6. The Strong number of the word form in the token list, and its entry.
    const QString numero = whmStrongNumber(lstWHM->Text(), linesOf(u"\\tools\\temp2.txt"_s));
    txtstrong->setText(numero);
    runStep([&] {
        QString n = numero;
        fctLireATFrN(n);
    });

    // 7, 8. The first sense and the first French gloss of the entry.
    lblMotOriginal->setToolTip(QString());
    const StrongSense sense = whmFirstSense(linesOf(u"\\tools\\temp2.txt"_s));
    txtDefinition->setText(sense.definition);
    const QString gloss = whmFirstGloss(sense.glossLine);
    lblMotOriginal->setToolTip(gloss);
    lblDefinitionFr->setCaption(gloss);

    // 9, 10. The code from the word file, and its analysis.
    QStringList analyses;  // the word file as the verse's load left it
    runStep([&] { analyses = readLines(installPath(u"\\modules\\WHM\\temp.txt"_s)); });
    codeWHM = whmCodeOf(item, analyses);
    txtCode->setText(codeWHM);
    QString analyse;
    fctDecoderWHM(codeWHM, analyse);
    lblAnalyse->setCaption(analyse);
}

void FrmWHM::cbo_LostFocus(int n) {
    if (n < 1 || n > 4 || cbo1->Text() != u"nom (n)") return;
    ComboBox* next = attributeBoxes()[std::size_t(n)];
    next->Clear();
    for (const char16_t* item : kNounFieldLists[n - 1]) next->AddItem(QString::fromUtf16(item));
}

void FrmWHM::imgBDB_Click() {
    openPdfDocument(u"\\ref\\bdb.pdf"_s, std::nullopt, u"The Abridged Brown-Driver-Briggs"_s);
}

void FrmWHM::imgST_Click() { openDjVuDocument(u"\\ref\\djvu\\SanderTrenel.djvu"_s, 1); }

void FrmWHM::Picture1_Click() {
    frmBrowser.get();
    // Only the number is encoded: the fixed parts go out as written.
    frmBrowser->cboAddress->setText(webAddress(
        web_hosts::kBibleLexiconSite,
        u"/cgi-bin/words.pl?strongs="_s + addressValue(txtstrong->Text()) + u"&page=1&flag_full=1"_s));
    frmBrowser->Show();
}

void FrmWHM::pctJastrow_Click() { openTargumDictionary(); }

void FrmWHM::lblAnalyse_Click() { showGrammarHelpForHebrewAnalysis(lblAnalyse->Caption()); }

void FrmWHM::RichTextBox1_Change() { lblAnalyse->setCaption(QString()); }

void FrmWHM::RichTextBox1_MouseMove() {
    QString livre = cbolivre->Text();
    QString chapitre = txtChapitre->Text();
    QString verset = txtVerset->Text();
    // While this window is shown the LSG reader leaves the verse in the plain parse buffer; a verse
    // it does not find leaves the buffer empty rather than holding an earlier text.
    frmParse2->Text->setText(QString());
    if (runStep([&] { fctLireLSG(livre, chapitre, verset); }))
        RichTextBox1->setToolTipText(frmParse2->Text->Text());
}

bool FrmWHM::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove && RichTextBox1 && watched == RichTextBox1->viewport())
        runStep([this] { RichTextBox1_MouseMove(); });
    return Form::eventFilter(watched, event);
}

void FrmWHM::closeEvent(QCloseEvent* e) {
    // The close box returns to the main window as "X" does.
    e->ignore();
    runStep([this] { Command1_Click(); });
}

// ---- fctDecoderWHM

void fctDecoderWHM(QString& code, QString& analyse) {
    FrmWHM& w = *frmWHM;
    const WhmDecoding d = decodeWhmCode(code);
    const auto boxes = w.attributeBoxes();
    for (ComboBox* box : boxes) box->setText(QString());
    w.lblAnalyse->setCaption(QString());
    std::array<bool, 6> shown;
    for (std::size_t i = 0; i < boxes.size(); ++i) shown[i] = !boxes[i]->isHidden();
    d.applyVisibility(shown);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i]->setText(d.boxes[i]);
        boxes[i]->setVisible(shown[i]);
    }
    analyse = d.analyse;
}

}  // namespace kestrin
