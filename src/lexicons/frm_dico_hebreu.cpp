/*
 * Builds the Hebrew-French lexicon window and turns its clicks, keys and timer ticks into
 * searches, mode changes and new entries. The search buttons, Enter and Timer1 all lead to
 * btnGo_Click, which picks the direction from the box left empty; the look-ups then write their
 * results straight into the form's boxes. The menu check marks hold the current mode, and Timer1
 * reads them before it searches. Closing goes through the global form handle.
 */
#include "lexicons/frm_dico_hebreu.h"

#include <algorithm>

#include "common/file_error.h"
#include "lexicons/hebrew_lexicon.h"
#include "lexicons/user_lexicons.h"
#include "lexicons/window_menus.h"
#include "platform/pictures.h"
#include "platform/services.h"

namespace kestrin {

using namespace Qt::StringLiterals;

namespace {

const QString kEcouter = u"Cliquez ici pour écouter la prononciation de ce mot"_s;

}  // namespace

// `plain` and `finals` are parallel, so an index in one serves the other: "abk" is reversed to
// "kba" and becomes "Kba". Final forms are not turned back, so a second reversal gives "abK", not
// the starting word.
QString reversedHebrew(const QString& word) {
    QString r = word;
    std::reverse(r.begin(), r.end());
    static const QString plain = u"mknpu"_s, finals = u"MKNPU"_s;
    // An empty box gives an empty word, which has no first letter to test.
    if (!r.isEmpty()) {
        const qsizetype i = plain.indexOf(r[0]);
        if (i >= 0) r[0] = finals[i];
    }
    return r;
}

FrmDicoHebreu::FrmDicoHebreu() {
    setCaption(u" Dictionnaire hébreu / français"_s);
    setClientSizeTwips(6960, 5280);
    setBackgroundPicture(loadPicture(kPictureBackground));
    QWidget* c = client();

    Label1 = new Label(c, u"Nwlym"_s);  // millôn, "dictionary", in display order
    setControlFont(Label1, u"OLBHEB"_s, 24, true);
    Label1->setToolTip(u"millôn : dictionnaire"_s);
    setGeometryTwips(Label1, 4920, 60, 1900, 600);
    Image2 = new PictureBox(c);
    Image2->setToolTip(u"Prononcer le mot hébreu"_s);
    setGeometryTwips(Image2, 120, 120, 480, 480);

    Label3 = new Label(c, u"Hébreu"_s);
    setControlFont(Label3, u"MS Sans Serif"_s, 8.25, true);
    Label3->setToolTip(kEcouter);
    setGeometryTwips(Label3, 120, 720, 1400, 255);
    txtHebreu = new TextBox(c);
    setControlFont(txtHebreu, u"OLBHEB"_s, 14.25);
    setGeometryTwips(txtHebreu, 120, 975, 3300, 495);
    Command1 = new CommandButton(c, u"<>"_s);
    Command1->setToolTip(u"Cliquez ici pour inverser votre mot hébreu"_s);
    setGeometryTwips(Command1, 3480, 1035, 495, 375);

    Label5 = new Label(c, u"Prononciation"_s);
    setControlFont(Label5, u"Times New Roman"_s, 9.75);
    Label5->setToolTip(kEcouter);
    setGeometryTwips(Label5, 4080, 720, 1800, 255);
    txtPrononciation = new TextBox(c);
    txtPrononciation->setToolTip(kEcouter);
    setGeometryTwips(txtPrononciation, 4080, 975, 2760, 495);

    Label4 = new Label(c, u"Français"_s);
    setControlFont(Label4, u"MS Sans Serif"_s, 8.25, true);
    setGeometryTwips(Label4, 120, 1560, 1400, 255);
    txtFrancais = new TextBox(c);
    setGeometryTwips(txtFrancais, 120, 1815, 6720, 375);

    Label2 = new Label(c, u"Notes"_s);
    setControlFont(Label2, u"MS Sans Serif"_s, 12, true);
    setGeometryTwips(Label2, 120, 2280, 1400, 330);
    txtNotes = new MultiLineTextBox(c);
    txtNotes->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtNotes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setGeometryTwips(txtNotes, 120, 2610, 6720, 1560);

    chkCase = new CheckBox(c, QString());
    // Searches start in exact mode; the French look-up clears this box when the user accepts the
    // wider search.
    chkCase->setValue(true);
    setGeometryTwips(chkCase, 120, 4260, 255, 255);
    Label6 = new Label(c, u"Repecter la casse"_s);
    setControlFont(Label6, u"Times New Roman"_s, 8.25, true);
    setGeometryTwips(Label6, 420, 4260, 1800, 255);

    btnRechercher = new CommandButton(c, u"Rechercher"_s);
    setGeometryTwips(btnRechercher, 120, 4680, 1335, 420);
    btnEffacer = new CommandButton(c, u"&Effacer"_s);
    setGeometryTwips(btnEffacer, 1560, 4680, 1335, 420);
    btnAjouter = new CommandButton(c, u"&Ajouter"_s);
    setGeometryTwips(btnAjouter, 3000, 4680, 1335, 420);
    btnFermer = new CommandButton(c, u"&Fermer"_s);
    setGeometryTwips(btnFermer, 5505, 4680, 1335, 420);
    btnGo = new CommandButton(c, u"btnGo"_s);
    // Kept hidden: btnRechercher is the visible button and runs the same search.
    btnGo->setVisible(false);

    // The timers work as a pair: Timer1 runs the search, and Timer2 switches it off while the
    // Hebrew box is empty.
    Timer1 = new Timer(this, 250, true, [this] { Timer1_Timer(); });
    Timer2 = new Timer(this, 20, true, [this] { Timer2_Timer(); });

    MenuItem* fichier = addWindowMenu(*this, u"mnuFichier"_s, u"Fichier"_s);
    mnuQuit = addMenuCommand(*this, fichier, u"mnuQuit"_s, u"Quitter"_s, QKeySequence(Qt::CTRL | Qt::Key_F4),
                             [this] { mnuQuit_Click(); });
    MenuItem* mode = addWindowMenu(*this, u"mnuMode"_s, u"Mode"_s);
    mnuConsultation = addMenuCommand(*this, mode, u"mnuConsultation"_s, u"Consultation"_s,
                                     QKeySequence(Qt::CTRL | Qt::Key_C), [this] { mnuConsultation_Click(); });
    mode->addSeparator();
    mnuEdition = addMenuCommand(*this, mode, u"mnuEdition"_s, u"Edition"_s,
                                QKeySequence(Qt::CTRL | Qt::Key_E), [this] { mnuEdition_Click(); });
    MenuItem* options = addWindowMenu(*this, u"mnuOptions"_s, u"Options"_s);
    mnuStrRev = addMenuCommand(*this, options, u"mnuStrRev"_s, u"Inverse hébreu"_s,
                               QKeySequence(Qt::Key_Delete), [this] { mnuStrRev_Click(); });
    options->addSeparator();
    MenuItem* translit = addSubmenu(*this, options, u"mnuTranslit"_s, u"Translitération"_s);
    mnuVisible =
        addMenuCommand(*this, translit, u"mnuVisible"_s, u"Visible"_s, {}, [this] { mnuVisible_Click(); });
    mnuInvisible = addMenuCommand(*this, translit, u"mnuInvisible"_s, u"Invisible"_s, {},
                                  [this] { mnuInvisible_Click(); });
    MenuItem* aide = addWindowMenu(*this, u"mnuAide"_s, u"?"_s);
    mnuAide2 = addMenuCommand(*this, aide, u"mnuAide2"_s, u"Aide"_s, QKeySequence(Qt::Key_F1),
                              [this] { mnuAide2_Click(); });

    // The state at opening.
    mnuConsultation->setChecked(true);
    mnuEdition->setChecked(false);
    // The check marks and the visibility of the controls are set separately and must agree:
    // Invisible goes with a hidden txtPrononciation and Label5, Consultation with a hidden
    // btnAjouter.
    mnuInvisible->setChecked(true);
    mnuVisible->setChecked(false);
    btnAjouter->setVisible(false);
    Command1->setVisible(false);
    txtPrononciation->setVisible(false);
    Label5->setVisible(false);

    // These handlers are attached after the controls exist and have their opening state, so none
    // of the set-up calls above can run them.
    btnRechercher->Click = [this] { btnRechercher_Click(); };
    btnGo->Click = [this] { btnGo_Click(); };
    btnEffacer->Click = [this] { btnEffacer_Click(); };
    btnFermer->Click = [this] { btnFermer_Click(); };
    btnAjouter->Click = [this] { btnAjouter_Click(); };
    Command1->Click = [this] { Command1_Click(); };
    txtNotes->Change = [this] { txtNotes_Change(); };
    txtHebreu->KeyPress = [this](int& k) {
        // The key is copied first, because clearing `k` to swallow it would otherwise pass 0 to
        // the handler. Clearing comes before the call since Escape unloads the form inside it.
        const int key = k;
        if (key == 13 || key == 27) k = 0;
        txtHebreu_KeyUp(key);
    };
    txtFrancais->KeyPress = [this](int& k) {
        const int key = k;
        // Only Enter is swallowed here; Escape closes the window from the Hebrew box alone.
        if (key == 13) k = 0;
        txtFrancais_KeyUp(key);
    };
}

// Nothing is left to do at load time, as the constructor sets the whole opening state.
void FrmDicoHebreu::Form_Load() {}

// One filled box is the query and the empty one gives the direction. With both filled nothing
// happens, so after a hit has filled the two boxes a further click or tick does not search again
// until one of them is emptied.
void FrmDicoHebreu::btnGo_Click() {
    runStep([this] {
        // The look-ups take a modifiable reference and rewrite the boxes while they run, so they
        // are given copies of the text.
        QString hebreu = txtHebreu->Text();
        QString francais = txtFrancais->Text();
        if (hebreu.isEmpty() && francais.isEmpty()) {
            MsgBox(u"Vous n'avez pas saisi votre recherche !"_s, vbOKOnly + vbExclamation,
                   u"Rechercher un mot"_s);
        } else if (francais.isEmpty()) {
            fctHebreuFrancais(hebreu);
        } else if (hebreu.isEmpty()) {
            fctFrancaisHebreu(francais);
        }
    });
}

void FrmDicoHebreu::btnAjouter_Click() {
    const std::optional<QString> record = hebrewLexiconRecord(txtHebreu->Text(), txtPrononciation->Text(),
                                                              txtFrancais->Text(), txtNotes->Text());
    // A refused or failed entry keeps the boxes, so that nothing typed is lost.
    if (appendUserLexiconEntry(kLexiqueHebreu, record)) btnEffacer_Click();
}

void FrmDicoHebreu::btnEffacer_Click() {
    txtHebreu->setText(QString());
    txtPrononciation->setText(QString());
    txtFrancais->setText(QString());
    txtNotes->setText(QString());
    // With both boxes now empty, a further tick in consultation mode would bring up the message
    // that nothing was entered.
    Timer1->setEnabled(false);
}

// The form may be gone once Unload returns, so no code here touches a member after it.
void FrmDicoHebreu::btnFermer_Click() { frmDicoHebreu.Unload(); }

void FrmDicoHebreu::Command1_Click() { txtHebreu->setText(reversedHebrew(txtHebreu->Text())); }

// Changes the mode only: the texts, and whether the pronunciation is shown, stay as edition mode
// left them.
void FrmDicoHebreu::mnuConsultation_Click() {
    btnAjouter->setVisible(false);
    Command1->setVisible(true);
    mnuConsultation->setChecked(true);
    mnuEdition->setChecked(false);
    Timer1->setEnabled(false);
}

void FrmDicoHebreu::mnuEdition_Click() {
    const QString typed = PasswordBox(
        u"Vous allez modifier le lexique de Bible Kestrin.\n\nVeuillez sasisir le mot de passe !"_s,
        u"Mode Edition"_s);
    // The window can be closed while the password is being asked, so its existence is tested
    // before any member is used. A wrong password leaves the current mode as it was.
    if (!frmDicoHebreu.exists() || !isLexiconEditPassword(typed)) return;
    btnAjouter->setVisible(true);
    btnAjouter->setEnabled(true);
    Command1->setVisible(true);
    mnuConsultation->setChecked(false);
    mnuEdition->setChecked(true);
    // The pronunciation is one of the four fields of a new entry, so its box has to be visible in
    // this mode.
    mnuVisible_Click();
    // This also reverses whatever the Hebrew box holds, so entering edition mode changes the text
    // as well as the controls.
    mnuStrRev_Click();
    Timer1->setEnabled(false);
}

// Besides reversing the word, this makes the "<>" button visible, which it is not when the window
// opens.
void FrmDicoHebreu::mnuStrRev_Click() {
    Command1->setVisible(true);
    Command1_Click();
}

// Counterpart of mnuInvisible_Click: each sets both check marks, so that exactly one of the two is
// ticked.
void FrmDicoHebreu::mnuVisible_Click() {
    mnuVisible->setChecked(true);
    mnuInvisible->setChecked(false);
    txtPrononciation->setVisible(true);
    Label5->setVisible(true);
}

void FrmDicoHebreu::mnuInvisible_Click() {
    mnuVisible->setChecked(false);
    mnuInvisible->setChecked(true);
    txtPrononciation->setVisible(false);
    Label5->setVisible(false);
}

void FrmDicoHebreu::mnuAide2_Click() {
    MsgBox(
        u"Abbréviations :\n"
        u"- S + numéro = Numéro strong\n"
        u"- EP : Etude Perspicaces des Ecritures (2 vol.)\n"
        u"- BDB : Brown-Driver-Briggs Hebrew and Chaldee Lexicon, Hendrikson Publishers, 7e éd.\n"
        u"- DHAB: Dictionnaire d'Hébreu et d'Araméen Bibliques, Doussaint, éd. CERF/SBF, 2002"_s,
        vbOKOnly + vbInformation);
}

void FrmDicoHebreu::Timer1_Timer() {
    // An entry being typed in edition mode must not be searched for, since a search writes to the
    // notes box and could overwrite it.
    if (!mnuEdition->Checked()) btnGo_Click();
}

void FrmDicoHebreu::Timer2_Timer() {
    // Without Hebrew text there is nothing to search automatically; a French word is searched from
    // the button or with Enter.
    if (txtHebreu->Text().isEmpty()) Timer1->setEnabled(false);
}

void FrmDicoHebreu::txtHebreu_KeyUp(int keyCode) {
    if (keyCode == 13) btnGo_Click();
    // Unloading comes last, because the form must not be used after it.
    if (keyCode == 27) frmDicoHebreu.Unload();
}

void FrmDicoHebreu::txtFrancais_KeyUp(int keyCode) {
    if (keyCode == 13) btnGo_Click();
}

// A search reports its outcome in the notes, so a change there ends the automatic search instead
// of letting it repeat at each tick.
void FrmDicoHebreu::txtNotes_Change() { Timer1->setEnabled(false); }

}  // namespace kestrin
