/*
 * Builds the multi-criteria search window and keeps its controls in step with the version, the
 * kind of search and the range chosen. The constructor creates and places the controls, then
 * attaches the handlers; Form_Load takes the starting version and words from the main window. The
 * version text is looked up in a mode table, whose row decides the fonts, the ranges offered and
 * the book list. The request is held in the controls themselves, down to the word count, which is
 * the caption of a hidden label.
 */
#include "search/frm_recherche.h"

#include <QEvent>
#include <QMouseEvent>
#include <QStyle>

#include "app/frm_bible.h"
#include "common/book_tables.h"
#include "common/file_error.h"
#include "concordance/frm_tamo_graphe.h"
#include "platform/pictures.h"

using namespace Qt::StringLiterals;

namespace kestrin {

namespace {

const QColor kFrameColour(255, 224, 192);

// The row without a version matches every text, so it must stay last: a row placed after it would
// never be found. In each row `selected` has to name a range that the same row enables, since the
// version switch checks that option without looking at the flags.
const std::vector<SearchMode>& searchModes() {
    static const std::vector<SearchMode> modes = {
        {u"NA27", u"NA27", u"Bwgrkn", 14, 14, false, false, true, 2, u"Matthieu", kOldTestamentBooks,
         kNewTestamentBooks},
        {u"TM", u"BHS", u"Bwhebb", 16, 14, false, true, false, 1, u"Genèse", 0, kOldTestamentBooks},
        {nullptr, u"LSG", u"MS Sans Serif", 10, 10, true, true, true, 0, u"Genèse", 0,
         kOldTestamentBooks + kNewTestamentBooks},
    };
    return modes;
}

// Clears an option button by program, also one alone in its container.
void clearOption(OptionButton* o) {
    // Qt does not uncheck the checked button of an auto-exclusive group, so the exclusion is
    // lifted while the value is cleared. It is put back afterwards, or a later click would no
    // longer uncheck the button's neighbours.
    o->setAutoExclusive(false);
    o->setValue(false);
    o->setAutoExclusive(true);
}

// A child widget leaves its background to its parent unless it fills it itself, so the palette
// colour alone would not show. Only the Window role is changed in the copied palette; the other
// colours stay those of the widget.
void colourFrame(QWidget* w) {
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, kFrameColour);
    w->setPalette(pal);
}

}  // namespace

// The comparison is exact and respects case: "TM" gives the Hebrew row, while "tm", an empty text
// or "LSG" all run on to the row without a version. The reference points into a static table, so
// callers may keep it.
const SearchMode& searchModeOf(const QString& version) {
    for (const SearchMode& m : searchModes())
        if (!m.version || QStringView(m.version) == version) return m;
    return searchModes().back();
}

FrmRecherche::FrmRecherche() {
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setCaption(u"  Effectuer une recherche multicritères"_s);
    setClientSizeTwips(5265, 6435);
    setStartPositionTwips(6510, 3255);
    setBackgroundPicture(loadPicture(kPictureBackground));
    QWidget* c = client();
    // Set before the controls are created: those that set no font of their own inherit this one
    // from the client widget.
    setControlFont(c, u"MS Sans Serif"_s, 8.25);

    auto boldLabel = [&](const QString& caption, int l, int t, int w, int h) {
        auto* label = new Label(c, caption);
        setGeometryTwips(label, l, t, w, h);
        setFontBold(label, true);
        return label;
    };
    Label1 = boldLabel(u"Version"_s, 120, 120, 1695, 375);
    cboversion = new ComboBox(c);
    cboversion->setEditable(true);
    setGeometryTwips(cboversion, 120, 360, 1575, 315);
    cboversion->setText(u"LSG"_s);
    lblNombreMot = new Label(c, u"1"_s);
    setGeometryTwips(lblNombreMot, 1800, 480, 615, 375);
    lblNombreMot->setVisible(false);
    Label2 = boldLabel(u"Mot(s)"_s, 120, 720, 855, 375);
    txtMots = new TextBox(c);
    setGeometryTwips(txtMots, 120, 960, 2295, 375);
    txtMots->setToolTip(u"Saisissez un ou plusieurs mots à rechercher"_s);
    btnGo = new CommandButton(c, QString());
    setGeometryTwips(btnGo, 2520, 960, 375, 375);
    btnGo->setToolTip(u"chercher !"_s);
    btnGo->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    setDefaultButton(btnGo);
    Command2 = new CommandButton(c, QString());
    setGeometryTwips(Command2, 3000, 960, 375, 375);
    Command2->setToolTip(u"Claviers grec/hébreu"_s);
    Command2->setIcon(style()->standardIcon(QStyle::SP_ComputerIcon));

    frmType = new QGroupBox(u"Type de recherche "_s, c);
    setGeometryTwips(frmType, 120, 1440, 2535, 1215);
    setFontBold(frmType, true);
    colourFrame(frmType);
    optTous = new OptionButton(frmType, u"&tous les mots"_s);
    setGeometryTwips(optTous, 120, 240, 1695, 195);
    optTous->setToolTip(u"Tous les mots sont trouvés, pas nécessairement dans le même ordre"_s);
    optTous->setValue(true);
    optExact = new OptionButton(frmType, u"&phrase exacte"_s);
    setGeometryTwips(optExact, 120, 480, 1695, 195);
    optExact->setToolTip(u"Tous les mots sont trouvés, et dans le même ordre"_s);
    chkPartiel = new CheckBox(frmType, u"accepter expression partielle"_s);
    setGeometryTwips(chkPartiel, 120, 840, 2295, 255);
    setFontName(chkPartiel, u"Times New Roman"_s);
    setFontItalic(chkPartiel, true);
    // Children inherit the bold font of the group box, so it is taken off again for the options
    // and leaves only the frame's title bold.
    for (QWidget* w : std::initializer_list<QWidget*>{optTous, optExact, chkPartiel}) setFontBold(w, false);
    // Its parent is the client area and not frmType, so Qt's exclusion among siblings does not
    // link it with optTous and optExact. The click handlers of the three options therefore clear
    // the other two themselves.
    optUn = new OptionButton(c, u"l'&un des mots"_s);
    setGeometryTwips(optUn, 1200, 1920, 1695, 195);
    optUn->setToolTip(u"Un ou plusieurs des mots sont trouvés, pas nécessairement tous"_s);
    optUn->setVisible(false);

    Frame1 = new QGroupBox(u"Limites"_s, c);
    setGeometryTwips(Frame1, 2880, 1440, 1935, 1815);
    setFontBold(Frame1, true);
    colourFrame(Frame1);
    optBible = new OptionButton(Frame1, u"Bible entière"_s);
    setGeometryTwips(optBible, 120, 240, 1575, 375);
    optBible->setValue(true);
    optAT = new OptionButton(Frame1, u"AT"_s);
    setGeometryTwips(optAT, 120, 600, 855, 255);
    optNT = new OptionButton(Frame1, u"NT"_s);
    setGeometryTwips(optNT, 720, 600, 735, 255);
    optLivre = new OptionButton(Frame1, u"Ce livre uniquement"_s);
    setGeometryTwips(optLivre, 120, 960, 1695, 255);
    cboRange = new ComboBox(Frame1);
    cboRange->setEditable(true);
    setGeometryTwips(cboRange, 360, 1200, 1455, 315);
    cboRange->setText(u"Genèse"_s);
    // The options are transparent: the frame's colour shows through them.
    for (QWidget* w : std::initializer_list<QWidget*>{optBible, optAT, optNT, optLivre, cboRange})
        setFontBold(w, false);

    Label3 = boldLabel(u"Exclure"_s, 120, 2880, 1095, 375);
    txtExclure = new TextBox(c);
    setGeometryTwips(txtExclure, 120, 3120, 2415, 375);
    txtExclure->setToolTip(u"Saisissez un mot ou une expression exacte à exclure de la recherche"_s);
    Label5 = boldLabel(u"Résultats"_s, 120, 3720, 1095, 255);
    lstResultats = new ListBox(c);
    setGeometryTwips(lstResultats, 120, 3960, 4695, 1815);
    Command1 = new CommandButton(c, QString());
    setGeometryTwips(Command1, 4800, 3960, 375, 375);
    Command1->setToolTip(u"Copier les résultats dans le Presse-Papiers"_s);
    Command1->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    btnStats = new CommandButton(c, QString());
    setGeometryTwips(btnStats, 4800, 4440, 375, 375);
    btnStats->setToolTip(u"Voir le tableau des statistiques"_s);
    btnStats->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    lblResultat = boldLabel(QString(), 120, 5880, 4455, 375);
    btnFermer = new Label(c, u"X"_s);
    setGeometryTwips(btnFermer, 4920, 6120, 735, 495);
    setFontSize(btnFermer, 13.5);
    btnFermer->setToolTip(u"Fermer cette fenêtre"_s);
    List1 = new ListBox(c);
    setGeometryTwips(List1, 1800, 6480, 3615, 1035);
    // Below the client area: never seen; a search may list thousands of references in it.
    List1->setRowsDeferred(true);
    txtStats = new RichTextBox(c);
    setGeometryTwips(txtStats, 120, 7080, 3735, 735);
    // Below the client area: never seen, and a search may write thousands of lines into it.
    txtStats->setDocumentDeferred(true);

    // Each call puts its second widget directly after its first, so the pairs form one chain and
    // must stay in this order. A control added to the chain needs both the pair before it and the
    // pair after it changed.
    setTabOrder(txtMots, optTous);
    setTabOrder(optTous, optExact);
    setTabOrder(optExact, txtExclure);
    setTabOrder(txtExclure, btnGo);
    setTabOrder(btnGo, cboversion);
    setTabOrder(cboversion, lstResultats);
    setTabOrder(lstResultats, optBible);
    setTabOrder(optBible, optAT);
    setTabOrder(optAT, optNT);
    setTabOrder(optNT, optLivre);
    setTabOrder(optLivre, cboRange);
    setTabOrder(cboRange, chkPartiel);
    setTabOrder(chkPartiel, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, btnStats);

    // The handlers are attached last, when every control exists and has its first value. Setting
    // those values above therefore cannot run a handler, such as cboversion_LostFocus, which needs
    // the main window.
    cboversion->LostFocus = [this] { cboversion_LostFocus(); };
    txtMots->Change = [this] { txtMots_Change(); };
    txtMots->KeyPress = [this](int& k) { txtMots_KeyPress(k); };
    txtExclure->Change = [this] { txtExclure_Change(); };
    optExact->Click = [this] { optExact_Click(); };
    optTous->Click = [this] { optTous_Click(); };
    optUn->Click = [this] { optUn_Click(); };
    cboRange->Click = [this] { cboRange_Click(); };
    cboRange->GotFocus = [this] { cboRange_GotFocus(); };
    btnGo->Click = [this] { btnGo_Click(); };
    btnStats->Click = [this] { btnStats_Click(); };
    lstResultats->Click = [this] { lstResultats_Click(); };
    Command1->Click = [this] { Command1_Click(); };
    Command2->Click = [this] { Command2_Click(); };
    btnFermer->Click = [this] { btnFermer_Click(); };
    // The text boxes' mouse clicks.
    txtMots->installEventFilter(this);
    txtExclure->installEventFilter(this);
}

// The clearing and font steps run on the release of the left button, before the text box itself
// receives the event. The event is then passed on to the base class, so the box still handles the
// click as usual.
bool FrmRecherche::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == txtMots) runStep([this] { txtMots_Click(); });
        if (watched == txtExclure) runStep([this] { txtExclure_Click(); });
    }
    return Form::eventFilter(watched, event);
}

void FrmRecherche::Form_Load() {
    const QString main = frmBible->cboversion->Text();
    // The main window says "BHS" where this window says "TM"; a version other than "NA27" and
    // "BHS" becomes "LSG".
    cboversion->setText(main == u"NA27" ? u"NA27"_s : main == u"BHS" ? u"TM"_s : u"LSG"_s);
    // Called directly because setting the text moves no focus. It also writes back to the main
    // window's version box: "BHS" gives "TM" here and "BHS" again there, whereas a version that
    // became "LSG" here is replaced by "LSG" there too.
    cboversion_LostFocus();
    txtMots->setText(frmBible->txtPassage->SelText());
    for (const QString& v : {u"LSG"_s, u"TM"_s, u"NA27"_s}) cboversion->AddItem(v);
    // Replaces the constructor's choice of optTous; the handler call that follows disables
    // chkPartiel and clears the two other kinds.
    optExact->setValue(true);
    optExact_Click();
    txtMots->setFocus();
}

// Runs whenever the version box loses the focus, even with its text unchanged, so a one-book
// choice made before goes back to the mode's default range and book.
void FrmRecherche::cboversion_LostFocus() {
    const SearchMode& mode = searchModeOf(cboversion->Text());
    frmBible->cboversion->setText(QString::fromUtf16(mode.mainVersion));
    setFontName(txtMots, QString::fromUtf16(mode.fontName));
    setFontSize(txtMots, mode.switchFontSize);
    optBible->setEnabled(mode.bible);
    optAT->setEnabled(mode.at);
    optNT->setEnabled(mode.nt);
    optLivre->setEnabled(true);
    OptionButton* const ranges[] = {optBible, optAT, optNT};
    // Checking an option of Frame1 unchecks its siblings, optLivre included. This keeps a range
    // that was just disabled from staying checked: after a switch to "NA27" only optNT and
    // optLivre are enabled, and optNT is checked.
    ranges[mode.selected]->setValue(true);
    cboRange->Clear();
    cboRange->setText(QString::fromUtf16(mode.rangeText));
    const QStringList& names = frenchMasterList();
    // The master list holds the Old Testament books first, so "NA27" starts at index
    // kOldTestamentBooks and "TM" at 0. The index is not checked here: firstBook + bookCount must
    // not pass the end of the list.
    for (int i = mode.firstBook; i < mode.firstBook + mode.bookCount; ++i) cboRange->AddItem(names[i]);
}

// Uses typedFontSize where the version switch uses switchFontSize. With "TM" the word box is thus
// set to 16 by the switch and to 14 at the next change or click; the other modes have equal sizes.
// The switch does not touch the excluded text's font, which follows at that box's own next change
// or click.
void FrmRecherche::applyFontRule(QWidget* box) {
    const SearchMode& mode = searchModeOf(cboversion->Text());
    setFontName(box, QString::fromUtf16(mode.fontName));
    setFontSize(box, mode.typedFontSize);
}

void FrmRecherche::txtMots_Change() { applyFontRule(txtMots); }
void FrmRecherche::txtExclure_Change() { applyFontRule(txtExclure); }
void FrmRecherche::txtExclure_Click() { applyFontRule(txtExclure); }

// Partial words are not offered for an exact phrase, so the check box is disabled; its value is
// left as it was, and the two other kinds enable it again.
void FrmRecherche::optExact_Click() {
    chkPartiel->setEnabled(false);
    clearOption(optTous);
    clearOption(optUn);
}

void FrmRecherche::optTous_Click() {
    chkPartiel->setEnabled(true);
    clearOption(optUn);
    clearOption(optExact);
}

void FrmRecherche::optUn_Click() {
    chkPartiel->setEnabled(true);
    clearOption(optTous);
    clearOption(optExact);
}

// Picking a book or merely entering the list selects the one-book range, and the exclusion within
// Frame1 unchecks the three others.
void FrmRecherche::cboRange_Click() { optLivre->setValue(true); }
void FrmRecherche::cboRange_GotFocus() { optLivre->setValue(true); }

// A left click anywhere in the box drops the whole request, even one meant to place the cursor.
// The word list in frmTamoGraphe is emptied with the hit list, so no words of the former query
// remain there, and the count returns to its starting value.
void FrmRecherche::txtMots_Click() {
    txtMots->setText(QString());
    lblNombreMot->setCaption(u"1"_s);
    lstResultats->Clear();
    frmTamoGraphe->lstResultat->Clear();
    lblResultat->setCaption(QString());
    txtExclure->setText(QString());
    applyFontRule(txtMots);
}

// The count follows the keys and is not worked out from the text: it starts at 1 and each blank
// adds one, so typing "foi et loi" takes it from 1 to 2 to 3. keyAscii is left unchanged.
void FrmRecherche::txtMots_KeyPress(int& keyAscii) {
    if (keyAscii == 32) {
        lblNombreMot->setCaption(QString::number(qint64(lblNombreMot->Caption().toLongLong()) + 1));
    } else if (keyAscii == 8) {
        // Backspace empties the whole box instead of removing one character. The count can then
        // restart at 1 without finding out whether a blank was among the characters removed.
        txtMots->setText(QString());
        lblNombreMot->setCaption(u"1"_s);
    }
}

}  // namespace kestrin
