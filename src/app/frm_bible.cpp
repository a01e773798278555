/*
 * Builds the main window in code, places its controls in twips and ties their events to the
 * handlers. The constructor makes the controls before it wires them, then builds the menus and
 * gives the version box the focus. Form_Load fills the version list, writes a first reference and
 * loads it. The Rechercher button, a change of the verse text and the two arrows all lead through
 * btnGo_Click to loadPassage, which is handed the window itself, so the version, book, chapter and
 * verse boxes are the state these paths share.
 */
#include "app/frm_bible.h"

#include <QCloseEvent>
#include <QMenuBar>

#include "app/load_passage.h"
#include "app/main_menu.h"
#include "app/program_version.h"
#include "app/version_list.h"
#include "common/decimal_text.h"
#include "common/file_error.h"
#include "platform/pictures.h"
#include "platform/services.h"
#include "platform/twips.h"

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

Label* makeLabel(QWidget* parent, const QString& caption, int l, int t, int w, int h) {
    auto* lbl = new Label(parent, caption);
    setGeometryTwips(lbl, l, t, w, h);
    return lbl;
}

// Keys the chapter and verse boxes accept: Backspace, "/" and the digits.
void filterPassageKey(int& keyAscii) {
    if (keyAscii == 8 || keyAscii == 47 || (keyAscii >= 48 && keyAscii <= 57)) return;
    // Enter and Escape pass without a beep: they belong to the default and cancel buttons set in
    // the constructor.
    if (keyAscii == 13 || keyAscii == 27) return;
    keyAscii = 0;
    Beep();
}

}  // namespace

FrmBible::FrmBible() {
    setCaption(u"Bible Kestrin 2006"_s);
    setWindowIcon(QIcon(loadPicture(kPictureIcon)));
    setBackgroundPicture(loadPicture(kPictureBackground));
    setClientSizeTwips(7140, 5145);
    QWidget* c = client();
    // A plain Qt child widget paints the Window colour of its palette only with auto-fill on;
    // without it the white set below would not show.
    c->setAutoFillBackground(true);
    QPalette pal = c->palette();
    pal.setColor(QPalette::Window, Qt::white);
    c->setPalette(pal);

    Label1 = makeLabel(c, u"Bible Kestrin 2006"_s, 1320, 120, 3615, 495);
    setControlFont(Label1, u"Georgia"_s, 20.25);
    setFontItalic(Label1, true);
    Label1->setAlignment(Alignment::Center);
    Label4 = makeLabel(c, {}, 2640, 600, 1335, 375);

    Picture1 = new PictureBox(c);
    setGeometryTwips(Picture1, 5160, 120, 1695, 1335);
    Picture1->LoadPicture(picturePath(kPictureLogo));

    cboversion = new ComboBox(c);
    setGeometryTwips(cboversion, 240, 1080, 2295, 315);
    cboversion->setText(u"Version"_s);
    cbolivre = new ComboBox(c);
    setGeometryTwips(cbolivre, 240, 1560, 2295, 315);
    cbolivre->setText(u"Livre"_s);

    txtChapitre = new TextBox(c);
    setGeometryTwips(txtChapitre, 2880, 1560, 975, 285);
    txtChapitre->setAlignment(Alignment::Center);
    txtVerset = new TextBox(c);
    setGeometryTwips(txtVerset, 3960, 1560, 975, 285);
    txtVerset->setAlignment(Alignment::Center);
    Label2 = makeLabel(c, u"chapitre"_s, 2880, 1920, 975, 255);
    Label3 = makeLabel(c, u"verset"_s, 3960, 1920, 975, 255);

    btnGo = new CommandButton(c, u"&Rechercher"_s);
    setGeometryTwips(btnGo, 5160, 1680, 1215, 375);
    btnQuitter = new CommandButton(c, u"&Fermer"_s);
    setGeometryTwips(btnQuitter, 6240, 4680, 855, 375);

    lblprecedent = makeLabel(c, u"<"_s, 360, 2280, 375, 375);
    lblsuivant = makeLabel(c, u">"_s, 6240, 2280, 375, 375);
    for (Label* arrow : {lblprecedent, lblsuivant}) {
        setControlFont(arrow, u"MS Sans Serif"_s, 18, true);
        arrow->setCursor(Qt::PointingHandCursor);
    }
    lblprecedent->setToolTip(u"Verset précedent"_s);
    lblsuivant->setToolTip(u"Verset suivant"_s);

    lblchapitre = makeLabel(c, {}, 240, 2400, 6135, 375);
    setControlFont(lblchapitre, u"Palatino Linotype"_s, 9.75);
    lblchapitre->setAlignment(Alignment::Center);
    // The reference label overlaps the lower part of the arrows: the arrows stay on top, clickable,
    // and a reference too long for the room between them is cut short rather than drawn over them.
    lblprecedent->raise();
    lblsuivant->raise();
    // The left arrow ends at 360 + 375 = 735 and the label starts at 240, so the inset is the 495
    // twips of the label that lie under that arrow.
    lblchapitre->setElideInset(tw(735 - 240));

    txtPassage = new RichTextBox(c);
    setGeometryTwips(txtPassage, 360, 2760, 6135, 1815);

    Label5 = makeLabel(c, u"+"_s, 6480, 2760, 255, 255);
    Label6 = makeLabel(c, u"-"_s, 6480, 3000, 255, 255);
    for (Label* l : {Label5, Label6}) {
        setControlFont(l, u"MS Sans Serif"_s, 12, true);
        l->setAlignment(Alignment::Center);
        l->setCursor(Qt::PointingHandCursor);
    }
    Label5->setToolTip(u"Agrandir le texte d'une taille"_s);
    Label6->setToolTip(u"Réduire  le texte d'une taille"_s);

    Label10 = makeLabel(c, {}, 6360, 4560, 735, 615);
    Label10->setToolTip(u"Quitter Bible Kestrin"_s);
    // Made after btnQuitter, the label would otherwise lie over most of it. Behind the button it
    // still shows its tooltip on the strips left uncovered, 120 twips above and below.
    Label10->lower();

    chkstrong = new OptionButton(c, QString());
    chkstrong->setValue(true);
    chkstrong->hide();
    sortievocale = new PictureBox(c);
    sortievocale->LoadPicture(picturePath(kPictureVoice));
    sortievocale->setToolTip(u"Lire le passage"_s);
    sortievocale->hide();

    setDefaultButton(btnGo);
    setCancelButton(btnQuitter);

    // Keyboard order.
    setTabOrder(cboversion, cbolivre);
    setTabOrder(cbolivre, txtChapitre);
    setTabOrder(txtChapitre, txtVerset);
    setTabOrder(txtVerset, btnGo);
    setTabOrder(btnGo, btnQuitter);
    setTabOrder(btnQuitter, txtPassage);
    txtPassage->setTabChangesFocus(true);

    btnGo->Click = [this] { btnGo_Click(); };
    btnQuitter->Click = [this] { btnQuitter_Click(); };
    cboversion->LostFocus = [this] { cboversion_LostFocus(); };
    cbolivre->GotFocus = [this] { cboLivre_GotFocus(); };
    txtChapitre->GotFocus = [this] { txtChapitre_GotFocus(); };
    txtVerset->GotFocus = [this] { txtVerset_GotFocus(); };
    txtChapitre->KeyPress = [this](int& k) { txtChapitre_KeyPress(k); };
    txtVerset->KeyPress = [this](int& k) { txtVerset_KeyPress(k); };
    // Text pasted or dropped into the chapter and verse boxes is filtered as typed keys are, so
    // that no word reaches the verse and loads it.
    txtChapitre->setPasteFiltered(true);
    txtVerset->setPasteFiltered(true);
    txtVerset->Change = [this] { txtVerset_Change(); };
    lblprecedent->Click = [this] { lblprecedent_Click(); };
    lblsuivant->Click = [this] { lblsuivant_Click(); };
    Label5->Click = [this] { Label5_Click(); };
    Label6->Click = [this] { Label6_Click(); };
    txtPassage->MouseDown = [this](int b, int s, int x, int y) { txtPassage_MouseDown(b, s, x, y); };
    txtPassage->DblClick = [this] { txtPassage_DblClick(); };
    sortievocale->Click = [this] { sortievocale_Click(); };

    buildMenus();
    cboversion->setFocus();
}

void FrmBible::buildMenus() { buildMainMenu(*this); }

void FrmBible::Form_Load() {
    // Each step may fail; the start-up carries on with the next one.
    runStep([this] { Label4->setCaption(u"version "_s + programVersionNumber()); });
    runStep([this] {
        for (const QString& v : versionList()) cboversion->AddItem(v);
    });
    // The boxes are written as text, not picked from their lists, so this works even if the
    // version list failed to fill, and although the book list stays empty until its box gets the
    // focus. The verse comes last, so that a load started by its Change handler finds the version,
    // book and chapter in place.
    runStep([this] {
        cboversion->setText(u"BHS"_s);
        cbolivre->setText(u"Genèse"_s);
        txtChapitre->setText(u"1"_s);
        txtVerset->setText(u"1"_s);
    });
    runStep([this] { btnGo_Click(); });
    runStep([this] { mnuTamoG->setChecked(false); });
}

// The controls have fixed places and no layout, so a larger window would only add empty space
// around them.
void FrmBible::Form_Resize() {
    // The window keeps its size: a maximise is undone and a drag snaps back.
    if (isMaximized() || isFullScreen()) {
        showNormal();
        return;
    }
    if (isMinimized()) return;
}

void FrmBible::btnGo_Click() { loadPassage(*this); }

void FrmBible::btnQuitter_Click() { EndProgram(); }

void FrmBible::mnuQuit_Click() { EndProgram(); }

// Closing this window ends the program, other windows included. mnuTG_Click hides the window
// instead of closing it, so the program goes on behind the parallel-page window.
void FrmBible::closeEvent(QCloseEvent* e) {
    e->accept();
    EndProgram();
}

void FrmBible::cboversion_LostFocus() { setCaption(u"Menu Général - "_s + cboversion->Text()); }

// The chapter box has no Change handler: emptying it or typing a new chapter loads nothing until
// the verse changes or a load is asked for.
void FrmBible::txtChapitre_GotFocus() { txtChapitre->setText(QString()); }

void FrmBible::txtVerset_GotFocus() { txtVerset->setText(QString()); }

void FrmBible::txtChapitre_KeyPress(int& keyAscii) { filterPassageKey(keyAscii); }

void FrmBible::txtVerset_KeyPress(int& keyAscii) { filterPassageKey(keyAscii); }

// Loads at every change, without waiting for Enter: typing "16" loads for "1" and then for "16".
void FrmBible::txtVerset_Change() { btnGo_Click(); }

// Only the sign of delta counts: any positive value adds one, anything else subtracts one. The
// verse stays a string of digits, so a long number cannot overflow; "9" becomes "10". The book and
// chapter boxes are left alone.
void FrmBible::stepVerse(int delta) {
    // In decimal on the digits, whatever their number.
    const QString v = decimal::leadingInteger(txtVerset->Text());
    txtVerset->setText(delta > 0 ? decimal::addOne(v) : decimal::subtractOne(v));
    btnGo_Click();
}

void FrmBible::lblprecedent_Click() { stepVerse(-1); }

void FrmBible::lblsuivant_Click() { stepVerse(+1); }

// The new size is tested before it is set, so a step that would pass the limit does nothing
// instead of stopping at the limit: one point below it, the size stays where it is. Label6_Click
// does the same downwards.
void FrmBible::Label5_Click() {
    const double size = txtPassage->FontSize() + 2;
    if (size <= kLargestTextSize) txtPassage->setFontSize(size);
}

void FrmBible::Label6_Click() {
    const double size = txtPassage->FontSize() - 2;
    if (size >= kSmallestTextSize) txtPassage->setFontSize(size);
}

}  // namespace kestrin
