/*
 * Builds and runs the window that shows parallel versions of a passage or the concordance of a
 * word. Two tables of function pointers link the text of a combo box to the procedure that makes
 * the page, so the buttons hold no case of their own. The passage goes to the builders through the
 * main window's boxes, while the word is handed over as an argument. The handlers of the input
 * boxes also decide which button Enter presses, according to the box last used.
 */
#include "concordance/frm_concord.h"

#include <QEvent>
#include <QMouseEvent>
#include <QStyle>

#include "app/frm_bible.h"
#include "common/book_tables.h"
#include "common/file_error.h"
#include "common/install_folder.h"
#include "common/vbstring.h"
#include "concordance/fct_concordance.h"
#include "concordance/parallel_version_pages.h"
#include "concordance/word_concordance_pages.h"

using namespace Qt::StringLiterals;

namespace kestrin {

// These texts fill the corpus box and are compared with kCorpusPages when a search starts. A
// corpus added here needs a row there with the same spelling, or its search does nothing.
const QStringList& concordCorpusList() {
    static const QStringList list = {u"LSG"_s, u"BHS"_s, u"TM"_s, u"NA27"_s, u"LXX"_s, u"Vulgate"_s};
    return list;
}

// Each text has its row in kPageKinds; the two must be kept in step in the same way.
const QStringList& concordPageKindList() {
    static const QStringList list = {u"Français"_s, u"Anglais"_s, u"Etude"_s, u"Langues anciennes"_s};
    return list;
}

namespace {

// The word-concordance procedure of each corpus.
struct CorpusPage {
    const char16_t* corpus;
    void (*procedure)(QString& mot);
};
const CorpusPage kCorpusPages[] = {
    {u"LSG", fctConcordanceLSG},
    {u"BHS", fctConcordanceBHSConcord},
    {u"NA27", fctConcordanceNA27Concord},
    {u"LXX", fctConcordanceLXXConcord},
    {u"TM", fctConcordTM},
    {u"Vulgate", fctConcordanceVulgate},
};

// The parallel-page builder of each page kind, in the order the kinds are compared.
struct PageKind {
    const char16_t* kind;
    void (*builder)();
};
const PageKind kPageKinds[] = {
    {u"Français", fctConcordFr},
    {u"Anglais", fctConcordEn},
    {u"Etude", fctConcordEtude},
    {u"Langues anciennes", fctConcordLanguesAnciennes},
};

// The font of the word box for a corpus.
struct WordFont {
    const char16_t* corpus;
    const char16_t* font;
    double size;
};
// A corpus without a row, such as "LSG", gets the Arial 10 that setWordFont starts from.
const WordFont kWordFonts[] = {
    {u"TM", u"Bwhebb", 16}, {u"BHS", u"Bwhebb", 16}, {u"LXX", u"Bwgrkn", 14}, {u"NA27", u"Bwgrkn", 14}};

bool truncatingCorpus(const QString& corpus) { return corpus == u"LXX"_s || corpus == u"NA27"_s; }

}  // namespace

FrmConcord::FrmConcord() {
    setCaption(QString());
    setClientSizeTwips(10005, 5085);
    QWidget* c = client();
    QPalette pal = c->palette();
    pal.setColor(QPalette::Window, QColor(255, 224, 192));
    c->setPalette(pal);
    c->setAutoFillBackground(true);

    ctlResultat = createWebView(c);
    ctlResultat->resolveLocalPath = [](const QString& p) { return resolvePath(p); };
    setGeometryTwips(ctlResultat, 0, 0, 10005, 4545);

    btnPrevious = new CommandButton(c, QString());
    btnPrevious->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    btnPrevious->setToolTip(u"Page précédente"_s);
    setGeometryTwips(btnPrevious, 0, 4560, 375, 375);
    cboChoix = new ComboBox(c);
    cboChoix->setEditable(true);
    setGeometryTwips(cboChoix, 480, 4680, 975, 315);
    txtMots = new TextBox(c);
    txtMots->setToolTip(u"Saisissez un ou plusieurs mots à rechercher. Attention à la casse."_s);
    setGeometryTwips(txtMots, 1560, 4680, 1695, 375);
    btnChercher = new CommandButton(c, QString());
    btnChercher->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    btnChercher->setToolTip(u"chercher !"_s);
    setGeometryTwips(btnChercher, 3360, 4680, 375, 375);
    cboversion = new ComboBox(c);
    cboversion->setEditable(true);
    setGeometryTwips(cboversion, 3840, 4680, 1815, 315);
    cbolivre = new ComboBox(c);
    cbolivre->setEditable(true);
    setGeometryTwips(cbolivre, 5760, 4680, 1695, 315);
    txtChapitre = new TextBox(c);
    txtChapitre->setToolTip(u"chapitre"_s);
    setGeometryTwips(txtChapitre, 7560, 4680, 735, 285);
    txtVerset = new TextBox(c);
    txtVerset->setToolTip(u"verset"_s);
    setGeometryTwips(txtVerset, 8400, 4680, 735, 285);
    btnGo = new CommandButton(c, u"ok"_s);
    setGeometryTwips(btnGo, 9240, 4680, 375, 375);
    Label1 = new Label(c, u"X"_s);
    setControlFont(Label1, u"MS Sans Serif"_s, 12, true);
    Label1->setToolTip(u"Fermer cette fenêtre"_s);
    setGeometryTwips(Label1, 9720, 4800, 855, 375);

    // The work lists lie below the client area: they are never seen.
    int top = 5400;
    // The loop runs over the addresses of the member pointers, so each new list is stored straight
    // in its member. The tops are 5400, 5700, 6000 and 6300, all past the client height of 5085.
    for (ListBox** l : {&lstBHS, &lstMorpho, &lstStrong, &lstTxt}) {
        *l = new ListBox(c);
        setGeometryTwips(*l, 0, top, 1215, 255);
        (*l)->setVisible(false);
        top += 300;
    }

    // The chain follows the passage boxes to "ok" and then the word box to its search button,
    // which is not the order in which the controls were created.
    setTabOrder(cboversion, cbolivre);
    setTabOrder(cbolivre, txtChapitre);
    setTabOrder(txtChapitre, txtVerset);
    setTabOrder(txtVerset, btnGo);
    setTabOrder(btnGo, txtMots);
    setTabOrder(txtMots, btnChercher);

    btnChercher->Click = [this] { btnChercher_Click(); };
    btnGo->Click = [this] { btnGo_Click(); };
    btnPrevious->Click = [this] { btnPrevious_Click(); };
    Label1->Click = [this] { Label1_Click(); };
    cbolivre->Change = [this] { cbolivre_Change(); };
    cbolivre->Click = [this] { cbolivre_Click(); };
    txtChapitre->Change = [this] { txtChapitre_Change(); };
    txtVerset->Change = [this] { txtVerset_Change(); };
    txtMots->Change = [this] { txtMots_Change(); };
    txtMots->GotFocus = [this] { txtMots_GotFocus(); };
    txtMots->KeyPress = [this](int& k) { txtMots_KeyPress(k); };
    // The word box's click is taken from its mouse events, in eventFilter.
    txtMots->installEventFilter(this);
}

void FrmConcord::Form_Load() {
    for (const QString& corpus : concordCorpusList()) cboChoix->AddItem(corpus);
    cboChoix->setText(u"LSG"_s);
    for (const QString& kind : concordPageKindList()) cboversion->AddItem(kind);
    cboversion->setText(u"Langues anciennes"_s);
    for (const QString& livre : frenchMasterList()) cbolivre->AddItem(livre);
    cbolivre->setText(QString());
    txtChapitre->setText(QString());
    txtVerset->setText(QString());
    // Enter presses "ok" until the word box is edited or gets the focus.
    makeDefault(btnGo);
}

// Closing the window, by its close box or "X", gives the main window back.
void FrmConcord::Form_Unload() { frmBible->Show(); }

// Empties the word box on a left click. The event still goes on to the base class, so the box
// handles the click as usual, and the step keeps a failure from leaving a Qt event handler. The
// event type is tested before the cast, which is valid only for mouse events.
bool FrmConcord::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtMots && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        runStep([this] { txtMots_Click(); });
    return Form::eventFilter(watched, event);
}

// Keeps the button in default_ as well, since defaultButton() answers from there.
void FrmConcord::makeDefault(QPushButton* b) {
    default_ = b;
    setDefaultButton(b);
}

void FrmConcord::setWordFont() {
    const QString corpus = cboChoix->Text();
    QString font = u"Arial"_s;
    double size = 10;
    for (const WordFont& f : kWordFonts)
        if (corpus == QStringView(f.corpus)) {
            font = QString::fromUtf16(f.font);
            size = f.size;
        }
    setFontName(txtMots, font);
    setFontSize(txtMots, size);
}

// Searches the trimmed word in the chosen corpus. An empty word, or a corpus typed by hand that
// has no row, leaves the page as it is.
void FrmConcord::btnChercher_Click() {
    const QString word = vb::Trim(txtMots->Text());
    if (word.isEmpty()) return;
    // A blank on both sides marks off a whole word: "foi" is passed as " foi ". The variable is
    // local because the procedures take it by modifiable reference; the box keeps what was typed.
    QString mot = u' ' + word + u' ';
    const QString corpus = cboChoix->Text();
    for (const CorpusPage& p : kCorpusPages)
        if (corpus == QStringView(p.corpus)) {
            runStep([&] { p.procedure(mot); });
            return;
        }
}

void FrmConcord::btnGo_Click() {
    FrmBible& bible = *frmBible;
    // The builders take no argument, so the passage is put in the main window first. The verse
    // comes last because writing that box loads the passage, which needs the new book and chapter.
    // The copy is made even when the page kind matches no row.
    bible.cbolivre->setText(cbolivre->Text());
    bible.txtChapitre->setText(txtChapitre->Text());
    bible.txtVerset->setText(txtVerset->Text());
    const QString kind = cboversion->Text();
    for (const PageKind& k : kPageKinds)
        if (kind == QStringView(k.kind)) {
            setCursor(Qt::WaitCursor);
            // A failing builder ends inside the step, so the wait cursor is taken off in that case
            // too.
            runStep(k.builder);
            unsetCursor();
            return;
        }
}

// No earlier page: nothing happens.
void FrmConcord::btnPrevious_Click() {
    runStep([this] { ctlResultat->GoBack(); });
}

// Unloading runs Form_Unload, which brings the main window back. It comes last, so nothing here
// uses the form afterwards.
void FrmConcord::Label1_Click() {
    Hide();
    frmConcord.Unload();
}

void FrmConcord::cbolivre_Change() { makeDefault(btnGo); }
void FrmConcord::cbolivre_Click() { makeDefault(btnGo); }
void FrmConcord::txtChapitre_Change() { makeDefault(btnGo); }
void FrmConcord::txtVerset_Change() { makeDefault(btnGo); }

void FrmConcord::txtMots_Change() {
    // The corpus box has no handler of its own: a newly chosen corpus changes the font at the next
    // edit or focus of the word box.
    setWordFont();
    makeDefault(btnChercher);
}

void FrmConcord::txtMots_GotFocus() { txtMots_Change(); }

void FrmConcord::txtMots_Click() { txtMots->setText(QString()); }

// For the Greek corpora a typed "*" is the truncation mark "^"; pasted text is left as it is.
void FrmConcord::txtMots_KeyPress(int& keyAscii) {
    // The key code is a reference, so the box receives the changed character.
    if (keyAscii == '*' && truncatingCorpus(cboChoix->Text())) keyAscii = '^';
}

}  // namespace kestrin
