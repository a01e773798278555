/*
 * Builds the verse analyser window and turns pointer moves over the verse into word analyses.
 * Control passes through captions: a new word in Label1 clears the result labels and is copied to
 * lblAnalyse, whose change handler runs the step for the current version. That version and the
 * passage belong to the main window, and the handlers ask for them anew at each event. Reloading
 * the passage through btnGo_Click also renews the word lists the steps read, so it has to come
 * before them. The Septuagint text takes another path, from its word list through a buffer of
 * frmParse2.
 */
#include "morphology_hebrew/frm_automatos.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/frm_bible.h"
#include "common/cp1252.h"
#include "common/file_error.h"
#include "common/text_file.h"
#include "common/vbstring.h"
#include "morphology_greek/frm_parse2.h"
#include "morphology_hebrew/automatos_steps.h"
#include "morphology_hebrew/rich_word_over.h"
#include "platform/twips.h"

namespace kestrin {

using namespace Qt::StringLiterals;

namespace {

// The frame around the client area (borders and title bar), in twips.
constexpr int kFrameWidth = 165;
constexpr int kFrameHeight = 360;

const QString kVerseKestrin = u"Verse Kestrin : "_s;

QString version() { return frmBible->cboversion->Text(); }

Label* label(QWidget* parent, const QString& caption, int left, int top, int width, int height) {
    auto* l = new Label(parent, caption);
    setGeometryTwips(l, left, top, width, height);
    return l;
}

QFrame* line(QWidget* parent, int x1, int x2, int y) {
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Plain);
    f->setGeometry(tw(x1), tw(y), tw(x2 - x1), 1);
    return f;
}

// In twips like the form's own measures, so the two can be subtracted directly. Without a primary
// screen the result is Qt's invalid size, -1 by -1.
QSize screenTwips() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? QSize(toTwips(s->geometry().width()), toTwips(s->geometry().height())) : QSize();
}

}  // namespace

FrmAutomatos::FrmAutomatos() {
    setCaption(u" Verse Kestrin"_s);
    // The client area starts 1830 twips high, while the result controls begin at 1920: they exist
    // from the start but lie below the visible part until "+" enlarges the window.
    setOuterSize(7005 + kFrameWidth, 1830 + kFrameHeight);
    QWidget* c = client();

    RichTextBox1 = new RichTextBox(c);
    RichTextBox1->setFontName(u"Arial"_s);
    RichTextBox1->setFontSize(14.25);
    setGeometryTwips(RichTextBox1, 0, 0, 6615, 1815);

    Label4 = label(c, u"<"_s, 6720, 0, 375, 375);
    Label4->setToolTip(u"Verset précédent"_s);
    setFontBold(Label4, true);
    setFontSize(Label4, 18);
    Label5 = label(c, u">"_s, 6720, 480, 375, 375);
    Label5->setToolTip(u"Verset suivant"_s);
    setFontBold(Label5, true);
    setFontSize(Label5, 18);
    Label6 = label(c, u"+"_s, 6720, 1200, 255, 375);
    Label6->setToolTip(u"+ d'info : agrandir cette fenêtre"_s);
    setFontSize(Label6, 13.5);
    Label7 = label(c, u"-"_s, 6840, 1440, 120, 360);
    Label7->setToolTip(u"- d'info : rétrécir cette fenêtre"_s);
    setFontBold(Label7, true);
    setFontSize(Label7, 13.5);

    lbl1 = label(c, u"Mot"_s, 360, 1920, 495, 255);
    Label1 = label(c, QString(), 360, 2280, 2295, 615);
    setControlFont(Label1, u"Symbol"_s, 14.25);
    lbl2 = label(c, u"Définitions possibles"_s, 3360, 1920, 1935, 255);
    lblResultat = label(c, QString(), 3360, 2280, 3015, 1815);
    setFontBold(lblResultat, true);
    lblResultat->setWordWrap(true);
    lblAnalyse = label(c, u"lblAnalyse"_s, 2280, 3480, 975, 255);
    setFontSize(lblAnalyse, 9.75);
    Label2 = label(c, u"Strong"_s, 240, 4200, 1455, 255);
    lblStrong = label(c, QString(), 240, 4560, 1935, 495);
    Label3 = label(c, u"Morphologie"_s, 3480, 4200, 1455, 255);
    lblMorpho = label(c, QString(), 3480, 4560, 2415, 855);
    lblMorpho->setWordWrap(true);
    Command1 = new CommandButton(c, u"X"_s);
    setGeometryTwips(Command1, 6480, 5040, 495, 375);

    Line1 = line(c, 360, 855, 2175);
    Line2 = line(c, 3360, 5295, 2175);
    Line3 = line(c, 240, 1695, 4440);
    Line4 = line(c, 0, 7005, 0);
    Line5 = line(c, 3480, 5520, 4440);

    // The handlers are attached after all the captions are set, so building the window starts no
    // analysis; lblAnalyse in particular is created with a non-empty caption.
    RichTextBox1->MouseMove = [this](int b, int s, int x, int y) {
        RichTextBox1_MouseMove(b, s, float(x), float(y));
    };
    Label1->Change = [this] { Label1_Change(); };
    lblAnalyse->Change = [this] { lblAnalyse_Change(); };
    Label4->Click = [this] { Label4_Click(); };
    Label5->Click = [this] { Label5_Click(); };
    Label6->Click = [this] { Label6_Click(); };
    Label7->Click = [this] { Label7_Click(); };
    Command1->Click = [this] { Command1_Click(); };
}

// The size is rebuilt from the client area plus the fixed frame allowance, the reverse of
// setOuterSize. Both must use the same two constants, or reading a size and setting it again would
// change the window.
int FrmAutomatos::Width() const { return toTwips(client()->width()) + kFrameWidth; }
int FrmAutomatos::Height() const { return toTwips(client()->height()) + kFrameHeight; }
int FrmAutomatos::Left() const { return toTwips(x()); }
int FrmAutomatos::Top() const { return toTwips(y()); }

void FrmAutomatos::setOuterSize(int width, int height) {
    setClientSizeTwips(width - kFrameWidth, height - kFrameHeight);
}

void FrmAutomatos::setWindowFont(const QString& name, double points) {
    fontName_ = name;
    fontSize_ = points;
}

QString FrmAutomatos::RichWordOver(RichTextBox& box, float x, float y) {
    // The namespace is required: without it the name would resolve to this member, which would
    // call itself without end.
    return kestrin::RichWordOver(box, x, y);
}

void FrmAutomatos::showLxxWordList() {
    // Each line gives its text before its first "{" (the whole line when it has no code). A list
    // that cannot be read leaves the buffer and the verse box as they were.
    QString words;
    for (const QString& entry : readLines(u"\\modules\\LXX\\temp.txt"_s)) {
        const qsizetype brace = entry.indexOf(u'{');
        // The pieces are joined without a separator, so the blanks between words are those
        // standing before each brace: "abc {N}" and "de {V}" give "abc de ".
        words += brace < 0 ? entry : entry.left(brace);
    }
    frmParse2->Text1->setText(words);
    RichTextBox1->setText(frmParse2->Text1->Text());
}

void FrmAutomatos::Form_Load() {
    FrmBible& bible = *frmBible;
    // The passage is loaded before anything is copied, since the text, fonts, alignment and
    // chapter caption below come from the main window's controls.
    bible.btnGo_Click();
    if (version() == u"LXX"_s) {
        setWindowFont(u"OLBGRK"_s, 14);
        bible.btnGo_Click();
    }
    if (version() != u"WHM"_s && version() != u"LXX"_s) {
        RichTextBox1->setFontSize(bible.txtPassage->FontSize());
        RichTextBox1->setFontName(bible.txtPassage->FontName());
        setFontName(Label1, bible.txtPassage->FontName());
        RichTextBox1->setText(bible.txtPassage->Text());
        RichTextBox1->setAlignment(bible.txtPassage->alignment());
        setCaption(kVerseKestrin + bible.lblchapitre->Caption());
    }
    if (version() == u"WHM"_s) {
        setWindowFont(u"Bwhebb"_s, 22);
        bible.btnGo_Click();
    }
    // Comes after the reloads, so that the list read is the one of the current passage. Here a
    // read failure goes on to the caller, whereas moveVerse absorbs it.
    if (version() == u"LXX"_s) showLxxWordList();
}

void FrmAutomatos::RichTextBox1_MouseMove(int, int, float X, float Y) {
    if (version() != u"WHM"_s) {
        const QString word = RichWordOver(*RichTextBox1, X, Y);
        // Writing the caption starts the whole analysis, so an unchanged word is not written
        // again.
        if (Label1->Caption() != word) Label1->setCaption(word);
        if (version() == u"LXX"_s)
            Label1->setCaption(vb::Replace(vb::Replace(word, u"v"_s, u"V"_s), u"y"_s, u"q"_s));
        return;
    }
    // "WHM": the code of the first word of the verse's word list that holds the word.
    // A word list that cannot be read leaves the tool tip as it was.
    const QString word = RichWordOver(*RichTextBox1, X, Y);
    runStep([&] {
        QString code;
        TextFile(u"\\modules\\WHM\\temp2.txt"_s).forEachLine([&](QByteArrayView raw) {
            const QString entry = cp1252::decode(raw);
            if (entry.isEmpty() || !entry.contains(word)) return true;
            const qsizetype at = entry.indexOf(u'@');
            // The code is what follows the first "@": "abc@Pc" gives "Pc", and an entry without
            // the sign is shown whole. When no entry holds the word, the code is empty and the
            // tool tip is cleared.
            code = at < 0 ? entry : entry.mid(at + 1);
            return false;
        });
        RichTextBox1->setToolTipText(code);
    });
}

void FrmAutomatos::Label1_Change() {
    // The labels are cleared before lblAnalyse is written, because that write runs the step which
    // fills them; in the other order the fresh results would be wiped. For the other versions they
    // simply stay empty.
    lblResultat->setCaption(QString());
    lblStrong->setCaption(QString());
    lblMorpho->setCaption(QString());
    const QString v = version();
    if (v == u"LXX"_s || v == u"BHS+"_s || v == u"W/H & Strong"_s) lblAnalyse->setCaption(Label1->Caption());
}

void FrmAutomatos::lblAnalyse_Change() {
    // This also ends the nested run of the "LXX" step, which writes an empty caption when it finds
    // no entry.
    if (lblAnalyse->Caption().isEmpty()) return;
    // The step works on a copy: what it writes back does not reach the label.
    QString mot = lblAnalyse->Caption();
    const QString v = version();
    // A step that fails stops there; the window carries on.
    if (v == u"W/H & Strong"_s) {
        runStep([&] { fctAutomatosWH(mot); });
    } else if (v == u"BHS+"_s) {
        // The reload writes the verse's token list again. The Strong look-up of the previous word
        // left a dictionary entry in the same file, and without the reload the next word would be
        // searched in that entry.
        frmBible->btnGo_Click();
        runStep([&] { fctAutomatosBHS(mot); });
    } else if (v == u"WHM"_s) {
        frmBible->btnGo_Click();
    } else if (v == u"LXX"_s) {
        // Renews the passage before the step searches the Septuagint list. "W/H & Strong" needs no
        // such reload, as its records come from a fixed file and not from the verse.
        frmBible->btnGo_Click();
        runStep([&] { fctAutomatosLXX(mot); });
    }
}

// Both arrows share this method and differ only in the main window's method passed as `step`. The
// verse changes there first; this window then copies the result.
void FrmAutomatos::moveVerse(void (FrmBible::*step)()) {
    FrmBible& bible = *frmBible;
    if (version() == u"LXX"_s) {
        (bible.*step)();
        bible.mnuAutomatos_Click();
        // If the list cannot be read, the verse box keeps its former words, but the alignment and
        // title below are still updated.
        runStep([this] { showLxxWordList(); });
    } else {
        (bible.*step)();
    }
    // For "LXX" the box has just been filled from the word list, and the passage text must not
    // overwrite it.
    if (version() != u"LXX"_s) RichTextBox1->setText(bible.txtPassage->Text());
    RichTextBox1->setAlignment(bible.txtPassage->alignment());
    setCaption(kVerseKestrin + bible.lblchapitre->Caption());
}

void FrmAutomatos::Label4_Click() { moveVerse(&FrmBible::lblprecedent_Click); }

void FrmAutomatos::Label5_Click() { moveVerse(&FrmBible::lblsuivant_Click); }

void FrmAutomatos::Label6_Click() {
    // An outer height of 5865 leaves 5505 for the client area, enough for the close button, which
    // ends at 5040 + 375 = 5415.
    setOuterSize(7170, 5865);
    const QSize screen = screenTwips();
    // The corner is placed 9000 twips from the right and bottom edges: on a screen of 28800 by
    // 16200 twips it lands at 19800, 7200, and the window of 7170 by 5865 fits inside.
    move(tw(screen.width() - 9000), tw(screen.height() - 9000));
}

// Back to the starting height, 1830 + 360 = 2190, with the current width kept; the result controls
// drop out of view but keep their contents.
void FrmAutomatos::Label7_Click() { setOuterSize(Width(), 2190); }

void FrmAutomatos::Command1_Click() {
    // The main window is shown before this one is unloaded, so the user is not left without a
    // window in between.
    frmBible->Show();
    Unload();
}

}  // namespace kestrin
