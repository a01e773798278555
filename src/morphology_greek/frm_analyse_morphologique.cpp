/*
 * Builds the window that shows a Greek word, its lemma, its analysis and its definition, and
 * connects its labels and pictures to further searches. The captions are the window's working
 * state: other code fills them, and the handlers read their word or code from them at the moment
 * of the click. From there a click leads to a concordance, the search assistant, grammar help, an
 * online lexicon page or a dictionary chosen by first letter.
 */
#include "morphology_greek/frm_analyse_morphologique.h"

#include <QStyle>

#include "app/frm_bible.h"
#include "common/vbstring.h"
#include "concordance/fct_concordance.h"
#include "concordance/frm_tamo_graphe.h"
#include "dictionaries/grammar_help.h"
#include "library/frm_browser.h"
#include "library/library_viewers.h"
#include "library/web_hosts.h"
#include "morphology_greek/frm_assistant.h"
#include "morphology_greek/greek_notations.h"

namespace kestrin {
namespace {

using namespace Qt::StringLiterals;

const QString kNa27Tip = u"Cliquez ici pour chercher ce terme dans NA27"_s;

Label* label(QWidget* parent, const QString& caption, int l, int t, int w, int h) {
    auto* lbl = new Label(parent, caption);
    setGeometryTwips(lbl, l, t, w, h);
    return lbl;
}

Label* heading(QWidget* parent, const QString& caption, int l, int t) {
    Label* lbl = label(parent, caption, l, t, 1095, 255);
    setControlFont(lbl, u"MS Sans Serif"_s, 9.75, true);
    return lbl;
}

// The frame is 480 twips, a third of an inch or 32 pixels at 96 dots per inch, which leaves a
// margin around the 24-pixel icon.
PictureBox* picture(QWidget* parent, QStyle::StandardPixmap icon, const QString& tip, int l, int t) {
    auto* p = new PictureBox(parent);
    setGeometryTwips(p, l, t, 480, 480);
    p->setPixmap(parent->style()->standardIcon(icon).pixmap(24, 24));
    p->setToolTip(tip);
    return p;
}

// The address of a page of the classical texts library with a word in the web notation.
QString libraryAddress(const QString& pathAndQuery, const QString& word, const QString& rest = {}) {
    // Works on a copy because the conversion to the web notation rewrites its argument.
    QString w = word;
    fctGrenetTOBw(w);
    // The order matters: the capital rule expects the web notation, and addressValue encodes the
    // word alone. The rest is added afterwards, so that the "&" and "=" in a text like "&la=greek"
    // still separate parameters.
    return webAddress(web_hosts::kClassicalTextsLibrary,
                      pathAndQuery + addressValue(webCapitalRule(w)) + rest);
}

}  // namespace

FrmAnalyseMorphologique::FrmAnalyseMorphologique() {
    setCaption(u"  Analyse morphologique..."_s);
    setClientSizeTwips(6240, 4320);
    QWidget* c = client();

    lbltxtmot = heading(c, u"Mot :"_s, 120, 180);
    lbltxtvientde = heading(c, u"Vient de :"_s, 120, 660);
    lbltxtanalyse = heading(c, u"Analyse :"_s, 120, 1140);
    Label1 = heading(c, u"Définition :"_s, 120, 1860);

    lblmot = label(c, {}, 1320, 120, 3255, 375);
    lblvientde = label(c, {}, 1320, 600, 3255, 375);
    // These two captions hold Greek written with Latin letters and need this font to be read as
    // Greek.
    for (Label* l : {lblmot, lblvientde}) {
        setControlFont(l, u"Bwgrkn"_s, 14.25);
        l->setToolTip(kNa27Tip);
    }
    lblAnalyse = label(c, {}, 1320, 1140, 4800, 615);
    setControlFont(lblAnalyse, u"Arial"_s, 8.25);
    // An analysis may be longer than one line, and the label is high enough for several.
    lblAnalyse->setWordWrap(true);
    lblAnalyse->QLabel::setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblAnalyse->setToolTip(u"Cliquez ici pour accéder à l'Aide Grammaticale"_s);

    lblDefinition = new RichTextBox(c);
    setGeometryTwips(lblDefinition, 120, 2160, 6000, 1455);
    lblDefinition->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // Never visible: it carries the code that Image1_Click hands to the assistant, so whoever
    // fills the window must fill it too.
    lblanalyse2 = label(c, {}, 4680, 600, 1095, 255);
    lblanalyse2->hide();

    Command1 = new CommandButton(c, u"X"_s);
    setGeometryTwips(Command1, 5760, 120, 375, 375);

    Image3 =
        picture(c, QStyle::SP_FileDialogContentsView, u"Recherche les occurrences de ce mot"_s, 120, 3720);
    Image1 = picture(c, QStyle::SP_FileDialogDetailedView, u"Faire une recherche morphologique sur ce mot"_s,
                     720, 3720);
    pctAideGrammaticale =
        picture(c, QStyle::SP_DialogHelpButton, u"Accéder à l'Aide Grammaticale"_s, 1320, 3720);
    Picture2 = picture(c, QStyle::SP_DriveNetIcon, u"Consulter le LSJ"_s, 4320, 3720);
    Picture3 =
        picture(c, QStyle::SP_ComputerIcon, u"Analyse morphologique + Liddell-Scott-Jones"_s, 4920, 3720);
    Picture4 = picture(c, QStyle::SP_FileIcon, u"Consulter le Bailly [abrégé]"_s, 5520, 3720);
    for (PictureBox* p : {Picture2, Picture3, Picture4}) p->setCursor(Qt::PointingHandCursor);

    // The handlers are attached last, when the controls they use exist.
    Command1->Click = [this] { Command1_Click(); };
    Image3->Click = [this] { Image3_Click(); };
    Image1->Click = [this] { Image1_Click(); };
    lblmot->Click = [this] { lblmot_Click(); };
    lblvientde->Click = [this] { lblvientde_Click(); };
    Picture2->Click = [this] { Picture2_Click(); };
    Picture3->Click = [this] { Picture3_Click(); };
    Picture4->Click = [this] { Picture4_Click(); };
    // The label and the help picture do the same thing. Both read the caption when clicked, so
    // they follow the analysis then on display.
    lblAnalyse->Click = [this] { showGrammarHelpForGreekAnalysis(lblAnalyse->Caption(), *this); };
    pctAideGrammaticale->Click = [this] { showGrammarHelpForGreekAnalysis(lblAnalyse->Caption(), *this); };
}

// Unloads the window through its holder, whereas the handlers that open another window only hide
// this one.
void FrmAnalyseMorphologique::Command1_Click() { frmAnalyseMorphologique.Unload(); }

namespace {

// The concordance window's boxes after a corpus concordance run from this window.
void showInConcordanceBoxes(const QString& mot, const QString& corpus) {
    frmTamoGraphe->txtRecherche->setText(mot);
    // The box must have the Greek font for the word to be readable there.
    setControlFont(frmTamoGraphe->txtRecherche, u"Bwgrkn"_s, 14);
    frmTamoGraphe->cboversion->setText(corpus);
}

}  // namespace

// Passes code, form and lemma to the assistant. The boxes are filled before Command2_Click runs,
// so that its handler finds this word in them and not the previous one.
void FrmAnalyseMorphologique::Image1_Click() {
    FrmAssistant& a = *frmAssistant;
    a.txtCode->setText(lblanalyse2->Caption());
    a.txtMot->setText(lblmot->Caption());
    a.txtRecherche->setText(lblvientde->Caption());
    a.Command2_Click();
    a.Show();
    Hide();
}

// Searches the version open in the main window, but only NA27 and LXX have a concordance here;
// with another version the click does nothing. This window stays open, unlike after a click on the
// word itself.
void FrmAnalyseMorphologique::Image3_Click() {
    QString mot = vb::Trim(lblmot->Caption());
    const QString version = frmBible->cboversion->Text();
    if (version == u"NA27"_s) {
        fctConcordanceNA27(mot);
    } else if (version == u"LXX"_s) {
        fctConcordanceLXX(mot);
    } else {
        return;
    }
    showInConcordanceBoxes(mot, version);
}

// Searches NA27 whatever version is open, as the label's tooltip says, and then hides the window.
void FrmAnalyseMorphologique::lblmot_Click() {
    QString mot = lblmot->Caption();
    fctConcordanceNA27(mot);
    showInConcordanceBoxes(mot, u"NA27"_s);
    Hide();
}

// Does the same with the lemma in place of the form found in the text.
void FrmAnalyseMorphologique::lblvientde_Click() {
    QString mot = lblvientde->Caption();
    fctConcordanceNA27(mot);
    showInConcordanceBoxes(mot, u"NA27"_s);
    Hide();
}

// Sends the lemma, since the page is asked for by dictionary entry.
void FrmAnalyseMorphologique::Picture2_Click() {
    const QString address =
        libraryAddress(u"/hopper/text.jsp?doc=Perseus:text:1999.04.0057:entry="_s, lblvientde->Caption());
    frmBrowser->cboAddress->setText(address);
}

// Sends the form as it stands in the text, since this page does the analysis itself; the language
// is given as a further parameter.
void FrmAnalyseMorphologique::Picture3_Click() {
    const QString address = libraryAddress(u"/hopper/morph.jsp?l="_s, lblmot->Caption(), u"&la=greek"_s);
    frmBrowser->cboAddress->setText(address);
}

void FrmAnalyseMorphologique::Picture4_Click() {
    QString word = vb::LCase(lblmot->Caption());
    fctGrenetTOBw(word);
    // Parentheses are removed so that the first character left is a letter: "(o" gives "o", which
    // chooses the dictionary.
    word.remove(u')');
    word.remove(u'(');
    // A caption that was empty or held only parentheses has no first character to read.
    if (word.isEmpty()) return;
    // A character without a dictionary gives a null procedure and the click has no effect;
    // otherwise the procedure runs as a member of the main window.
    if (const LetterProcedure open = dictionaryLetter(word[0])) (frmBible.get()->*open)();
}

}  // namespace kestrin
