/*
 * Shows a Greek word with its lemma, gloss and analysis, and looks a word up in either direction
 * between the Greek and French boxes. The buttons and Timer1 share btnGo_Click, which picks the
 * direction from the boxes that are empty. The checked state of mnuEdition is the mode flag: it
 * lets Timer1 run look-ups and goes with a visible "+" button. Timer2 watches the Greek box and
 * stops Timer1 when it is empty. Adding an entry clears the boxes only once it has been stored.
 */
#include "lexicons/frm_lexique_nt.h"

#include "common/file_error.h"
#include "lexicons/greek_lexicon.h"
#include "lexicons/user_lexicons.h"
#include "lexicons/window_menus.h"
#include "platform/pictures.h"
#include "platform/services.h"

namespace kestrin {

using namespace Qt::StringLiterals;

namespace {

// The fixed height of 255 twips matches the layout: a caption at 120 has its box at 375, one at
// 960 has it at 1215, one at 2520 at 2775.
Label* caption(QWidget* parent, const QString& text, int left, int top) {
    auto* l = new Label(parent, text);
    setFontBold(l, true);
    setGeometryTwips(l, left, top, 1500, 255);
    return l;
}

MultiLineTextBox* wrappingBox(QWidget* parent) {
    auto* b = new MultiLineTextBox(parent);
    // Long lines are folded at the box's width, which is what makes the horizontal bar
    // unnecessary.
    b->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    b->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return b;
}

}  // namespace

FrmLexiqueNT::FrmLexiqueNT() {
    setCaption(u"Lexique NT"_s);
    setClientSizeTwips(6840, 4680);
    setBackgroundPicture(loadPicture(kPictureBackground));
    QWidget* c = client();

    lblGrec = caption(c, u"Grec"_s, 120, 120);
    txtGrec = new TextBox(c);
    setControlFont(txtGrec, u"Grenet"_s, 14.25);
    setGeometryTwips(txtGrec, 120, 375, 3210, 495);
    lblVientde = caption(c, u"Vient de"_s, 3510, 120);
    txtVientde = new TextBox(c);
    setControlFont(txtVientde, u"Grenet"_s, 14.25);
    setGeometryTwips(txtVientde, 3510, 375, 3210, 495);
    lblFrancais = caption(c, u"Français"_s, 120, 960);
    txtFrancais = wrappingBox(c);
    txtFrancais->setToolTip(u"Vous pouvez lancer une recherche à partir d'ici"_s);
    setGeometryTwips(txtFrancais, 120, 1215, 6600, 1215);
    lblAnalyse = caption(c, u"Analyse"_s, 120, 2520);
    txtAnalyse = wrappingBox(c);
    setGeometryTwips(txtAnalyse, 120, 2775, 6600, 1215);

    btnAjouter = new CommandButton(c, u"+"_s);
    btnAjouter->setToolTip(u"Ajouter"_s);
    setGeometryTwips(btnAjouter, 5640, 4140, 495, 420);
    btnFermer = new CommandButton(c, u"X"_s);
    btnFermer->setToolTip(u"Fermer"_s);
    setGeometryTwips(btnFermer, 6225, 4140, 495, 420);

    // Hidden work controls.
    lblCode = caption(c, u"Code"_s, 120, 4140);
    lblCode->setVisible(false);
    txtCode = new TextBox(c);
    txtCode->setVisible(false);
    // Has to exist although it is hidden: btnAjouter_Click puts its text into the record and
    // btnEffacer_Click empties it, neither testing for null.
    txtNotes = new MultiLineTextBox(c);
    txtNotes->setVisible(false);
    btnEffacer = new CommandButton(c, u"Effaçer"_s);
    btnEffacer->setVisible(false);
    btnRechercher = new CommandButton(c, u"&Rechercher"_s);
    btnRechercher->setVisible(false);
    btnGo = new CommandButton(c, u"btnGo"_s);
    btnGo->setVisible(false);
    setDefaultButton(btnRechercher);
    setCancelButton(btnFermer);

    // The callback reads mnuEdition, which is created further down, so no tick may arrive before
    // the constructor has finished.
    Timer1 = new Timer(this, 250, true, [this] { Timer1_Timer(); });
    Timer2 = new Timer(this, 20, true, [this] { Timer2_Timer(); });

    MenuItem* fichier = addWindowMenu(*this, u"mnuFichier"_s, u"&Fichier"_s);
    mnuQuit = addMenuCommand(*this, fichier, u"mnuQuit"_s, u"&Quitter"_s, QKeySequence(Qt::CTRL | Qt::Key_Q),
                             [this] { mnuQuit_Click(); });
    MenuItem* mode = addWindowMenu(*this, u"mnuMode"_s, u"&Mode"_s);
    mnuConsultation = addMenuCommand(*this, mode, u"mnuConsultation"_s, u"&Consultation"_s,
                                     QKeySequence(Qt::CTRL | Qt::Key_C), [this] { mnuConsultation_Click(); });
    mode->addSeparator();
    mnuEdition = addMenuCommand(*this, mode, u"mnuEdition"_s, u"&Edition"_s,
                                QKeySequence(Qt::CTRL | Qt::Key_E), [this] { mnuEdition_Click(); });
    // Form_Load sets only the "+" button and the other menu mark, so the start in consultation
    // mode relies on this line.
    mnuEdition->setChecked(false);

    btnAjouter->Click = [this] { btnAjouter_Click(); };
    btnFermer->Click = [this] { btnFermer_Click(); };
    btnEffacer->Click = [this] { btnEffacer_Click(); };
    btnRechercher->Click = [this] { btnRechercher_Click(); };
    btnGo->Click = [this] { btnGo_Click(); };
}

void FrmLexiqueNT::Form_Load() {
    btnAjouter->setVisible(false);
    mnuConsultation->setChecked(true);
}

// The two modes exclude each other, so this handler and mnuEdition_Click each set both marks and
// the button; a change to one needs its mirror in the other.
void FrmLexiqueNT::mnuConsultation_Click() {
    btnAjouter->setVisible(false);
    mnuConsultation->setChecked(true);
    mnuEdition->setChecked(false);
}

void FrmLexiqueNT::mnuEdition_Click() {
    btnAjouter->setVisible(true);
    mnuEdition->setChecked(true);
    mnuConsultation->setChecked(false);
}

// A direction is chosen only when its target box and txtVientde are both empty. With a Greek word
// alone, the first call fills txtFrancais; on the next one both boxes hold text, no branch applies
// and nothing is overwritten. That is what keeps repeated timer ticks harmless to the boxes. The
// not-found text fills the target as well, so it also ends the repetition.
void FrmLexiqueNT::btnGo_Click() {
    runStep([this] {
        const QString grec = txtGrec->Text(), francais = txtFrancais->Text(), vientde = txtVientde->Text();
        if (grec.isEmpty() && francais.isEmpty()) {
            MsgBox(u"Vous n'avez pas saisi votre recherche !"_s, vbOKOnly + vbExclamation,
                   u"Rechercher un mot"_s);
        } else if (francais.isEmpty() && vientde.isEmpty()) {
            QString mot = grec, definition;
            // If the lexicon file is missing this throws, the line after it is skipped and
            // txtFrancais stays empty, so a later tick tries again.
            fctDefinirGrec(mot, definition);
            txtFrancais->setText(definition);
        } else if (grec.isEmpty() && vientde.isEmpty()) {
            // French to Greek: the headword of the gloss in the Greek-French lexicon.
            QString mot = francais, definition;
            // The whole text of the box has to equal a stored gloss, apart from case; a single
            // word out of a longer gloss finds nothing.
            fctDefinirFrancais(mot, definition);
            txtGrec->setText(definition);
        }
    });
}

// The hidden boxes are emptied too, otherwise old notes would end up in the next added entry.
// Timer1 is stopped along with them, since a tick on empty boxes in edit mode would bring up the
// message of btnGo_Click.
void FrmLexiqueNT::btnEffacer_Click() {
    txtGrec->setText(QString());
    txtFrancais->setText(QString());
    txtNotes->setText(QString());
    txtCode->setText(QString());
    txtVientde->setText(QString());
    txtAnalyse->setText(QString());
    Timer1->setEnabled(false);
}

// The record is an optional and is passed on even when it holds no value; the boxes are cleared on
// the result of the append alone.
void FrmLexiqueNT::btnAjouter_Click() {
    const std::optional<QString> record =
        greekLexiconRecord(txtGrec->Text(), txtFrancais->Text(), txtNotes->Text());
    // A refused or failed entry keeps the boxes, so that nothing typed is lost.
    if (appendUserLexiconEntry(kLexiqueGrecUtilisateur, record)) btnEffacer_Click();
}

void FrmLexiqueNT::btnFermer_Click() { frmLexiqueNT.Unload(); }

// Ticks do nothing in consultation mode, where a look-up has to come from a button.
void FrmLexiqueNT::Timer1_Timer() {
    if (mnuEdition->Checked()) btnGo_Click();
}

void FrmLexiqueNT::Timer2_Timer() {
    // Timer2's interval is 20 against 250 for Timer1, so an emptied Greek box is noticed about
    // twelve times over before the next look-up is due, ahead of the message for an empty search.
    if (txtGrec->Text().isEmpty()) Timer1->setEnabled(false);
}

}  // namespace kestrin
