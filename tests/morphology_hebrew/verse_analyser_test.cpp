// The hidden verse analyser: its creation by the first Strong look-up, its handlers and its three
// analysis steps.
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTextCursor>

#include "app/frm_bible.h"
#include "common/file_error.h"
#include "lexicons/frm_resultat_strong.h"
#include "lexicons/strong_dictionary.h"
#include "morphology_greek/frm_parse2.h"
#include "morphology_hebrew/automatos_steps.h"
#include "morphology_hebrew/frm_automatos.h"
#include "readers/reference_lines.h"
#include "support/test_env.h"

namespace kestrin::test {
namespace {

using namespace Qt::StringLiterals;

TEST(AutomatosGloss, TakesTheFirstSenseAfterTheMarkWithoutDigits) {
    const struct {
        const char16_t* line;
        const char16_t* gloss;
    } cases[] = {
        {u"nom masculin; LSG - Dieu, dieux, divin; 1) un dieu", u"Dieu, dieux, divin"},
        {u"article défini; LSG - non traduit; 1) le, la, les", u"non traduit"},
        // No ";": the rest of the line, its digits removed.
        {u"LSG - 12 tribus de 3 fils", u" tribus de  fils"},
        // The one character after the mark is skipped whatever it is.
        {u"LSG -xabc", u"abc"},
        {u"LSG -", u""},
        {u"LSG - ;après", u""},
        // Only the first mark counts.
        {u"LSG - un; LSG - deux", u"un"},
        {u"pas de marque; 1) sens", u""},
        {u"", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(automatosGloss(QString::fromUtf16(c.line)), QString::fromUtf16(c.gloss))
            << QString::fromUtf16(c.line).toStdString();
}

TEST(AutomatosGloss, TheGlossLineIsTheFirstChannelLineHoldingTheMark) {
    InstallTree tree;
    EXPECT_EQ(automatosGlossLine(), QString());  // no channel file
    tree.write(u"\\tools\\temp2.txt"_s, "<0430> Myhla\r\n");
    EXPECT_EQ(automatosGlossLine(), QString());
    tree.write(u"\\tools\\temp2.txt"_s, "verbe; \r\nLSG - un; \r\nLSG - deux\r\n");
    EXPECT_EQ(automatosGlossLine(), u"LSG - un; "_s);
}

// A sample install folder with the modules of the versions the analyser serves.
class VerseAnalyser : public WindowTest {
protected:
    InstallTree tree;
    int loads = 0;
    void SetUp() override {
        WindowTest::SetUp();
        for (const QString& folder :
             {u"modules/Strong"_s, u"modules/lsg"_s, u"modules/WHpars"_s, u"modules/LXX"_s, u"modules/bhs"_s,
              u"modules/BHSv"_s, u"modules/WHM"_s, u"lex"_s})
            tree.copySample(folder);
        tree.write(u"\\tools\\temp.txt"_s, "");
        tree.write(u"\\modules\\LXX\\temp.txt"_s, kLxxWords);
        // Each load empties the passage box before its reader fills it.
        frmBible->txtPassage->Change = [this] {
            if (frmBible->txtPassage->Text().isEmpty()) ++loads;
        };
    }
    // Shows a passage in the main window, as the user would before a look-up.
    void open(const QString& version, const QString& livre, const QString& chapitre, const QString& verset) {
        FrmBible& w = *frmBible;
        w.cboversion->setText(version);
        w.cbolivre->setText(livre);
        w.txtChapitre->setText(chapitre);
        w.txtVerset->setText(verset);
        w.btnGo_Click();
        ASSERT_FALSE(w.txtPassage->Text().isEmpty());
        loads = 0;
    }
    QByteArray channel() { return tree.read(u"\\tools\\temp2.txt"_s); }
    // Captions the steps would change, so that a step that changes nothing shows.
    void markLabels() {
        FrmAutomatos& a = *frmAutomatos;
        a.lblStrong->setCaption(u"s?"_s);
        a.lblResultat->setCaption(u"r?"_s);
        a.lblMorpho->setCaption(u"m?"_s);
        a.RichTextBox1->setToolTipText(u"t?"_s);
    }
    void expectLabelsUnchanged() {
        FrmAutomatos& a = *frmAutomatos;
        EXPECT_EQ(a.lblStrong->Caption(), u"s?"_s);
        EXPECT_EQ(a.lblResultat->Caption(), u"r?"_s);
        EXPECT_EQ(a.lblMorpho->Caption(), u"m?"_s);
        EXPECT_EQ(a.RichTextBox1->ToolTipText(), u"t?"_s);
    }
    // Twips of a point inside the character at `index` of the verse box.
    QPointF over(int index) {
        RichTextBox& box = *frmAutomatos->RichTextBox1;
        box.CharFromPos(QPoint());  // a hidden box lays its text out on the first question
        QTextCursor c(box.document());
        c.setPosition(index);
        const QRect r = box.cursorRect(c);
        return QPointF((r.left() + 2) * 15.0, r.center().y() * 15.0);
    }
    void moveOver(int index) {
        const QPointF p = over(index);
        frmAutomatos->RichTextBox1_MouseMove(0, 0, float(p.x()), float(p.y()));
    }

    static constexpr const char* kLxxWords =
        "logon <3056> {N-ASM}\r\n"
        "o <3588>\r\n"
        "yeov <2316 {N-NSM}\r\n"
        "kai {CONJ}\r\n"
        "faux <99\r\n";
};

TEST_F(VerseAnalyser, TheFirstLookUpCreatesItHiddenAndReloadsThePassageByVersion) {
    const struct {
        const char16_t* version;
        const char16_t* livre;
        bool greek;      // the Greek look-up, else the Hebrew one
        int firstLoads;  // passage loads of the first look-up
    } cases[] = {
        {u"LSG", u"Genèse", false, 1},  {u"LSG & Strong", u"Genèse", false, 1},
        {u"BHS+", u"Genèse", false, 1}, {u"W/H & Strong", u"Jean", true, 1},
        {u"LXX", u"Genèse", true, 2},   {u"WHM", u"Genèse", false, 2},
    };
    for (const auto& c : cases) {
        const QString version = QString::fromUtf16(c.version);
        SCOPED_TRACE(version.toStdString());
        FormHandleBase::resetAll();
        SetUp();
        open(version, QString::fromUtf16(c.livre), u"1"_s, u"1"_s);
        for (int lookUp = 1; lookUp <= 2; ++lookUp) {
            QString numero = c.greek ? u"2316"_s : u"430"_s;
            if (c.greek)
                fctLireStrongFrN(numero);
            else
                fctLireATFrN(numero);
            EXPECT_EQ(loads, lookUp == 1 ? c.firstLoads : 0) << "look-up " << lookUp;
            loads = 0;
            ASSERT_TRUE(frmAutomatos.exists());
            EXPECT_FALSE(frmAutomatos->Visible());
            // The analyser never hides the result window; the channel holds the entry.
            EXPECT_EQ(frmResultatStrong->Visible(), c.greek || !isHebrewMorphologyWindowVisible());
            EXPECT_TRUE(channel().contains("LSG - Dieu, dieux"));
        }
    }
}

TEST_F(VerseAnalyser, ItsCreationCopiesTheVerseOrShowsTheSeptuagintWordList) {
    open(u"LSG"_s, u"Genèse"_s, u"1"_s, u"1"_s);
    frmBible->txtPassage->setFontSize(20);
    QString numero = u"430"_s;
    fctLireATFrN(numero);
    FrmAutomatos& a = *frmAutomatos;
    const FrmBible& w = *frmBible;
    EXPECT_EQ(a.RichTextBox1->Text(), w.txtPassage->Text());
    EXPECT_EQ(a.RichTextBox1->FontName(), w.txtPassage->FontName());
    EXPECT_EQ(a.RichTextBox1->FontSize(), w.txtPassage->FontSize());
    EXPECT_EQ(a.Label1->font().family(), w.txtPassage->FontName());
    EXPECT_EQ(a.RichTextBox1->alignment(), w.txtPassage->alignment());
    EXPECT_EQ(a.Caption(), u"Verse Kestrin : "_s + w.lblchapitre->Caption());
    EXPECT_EQ(a.Height(), 2190);

    FormHandleBase::resetAll();
    SetUp();
    open(u"LXX"_s, u"Genèse"_s, u"1"_s, u"1"_s);
    numero = u"2316"_s;
    fctLireStrongFrN(numero);
    // Each word list line up to its code; the number-only lines whole.
    const QString words = u"logon <3056> o <3588>yeov <2316 kai faux <99"_s;
    EXPECT_EQ(frmParse2->Text1->Text(), words);
    EXPECT_EQ(frmAutomatos->RichTextBox1->Text(), words);
    EXPECT_EQ(frmAutomatos->Caption(), u" Verse Kestrin"_s);
    EXPECT_EQ(frmAutomatos->FontName(), u"OLBGRK"_s);
}

TEST_F(VerseAnalyser, ClosingShowsTheMainWindowAndTheNextLookUpCreatesItAgain) {
    open(u"LSG"_s, u"Genèse"_s, u"1"_s, u"1"_s);
    QString numero = u"430"_s;
    fctLireATFrN(numero);
    ASSERT_EQ(loads, 1);
    frmBible->Hide();
    frmAutomatos->Command1_Click();
    EXPECT_TRUE(frmBible->Visible());
    EXPECT_FALSE(frmAutomatos.exists());
    loads = 0;
    numero = u"430"_s;
    fctLireATFrN(numero);
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(frmAutomatos->Visible());
}

TEST_F(VerseAnalyser, EnlargeShowsTheAnalysisAndShrinkHidesIt) {
    open(u"LSG"_s, u"Genèse"_s, u"1"_s, u"1"_s);
    FrmAutomatos& a = *frmAutomatos;
    const QRect client = a.client()->rect();
    EXPECT_EQ(a.Height(), 2190);
    EXPECT_FALSE(client.contains(a.Command1->geometry()));
    a.Label6_Click();
    EXPECT_EQ(a.Width(), 7170);
    EXPECT_EQ(a.Height(), 5865);
    for (QWidget* w : std::initializer_list<QWidget*>{a.Command1, a.lblMorpho, a.lblStrong, a.lblResultat})
        EXPECT_TRUE(a.client()->rect().contains(w->geometry())) << w->objectName().toStdString();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(a.Left(), screen.width() * 15 - 9000);
    EXPECT_EQ(a.Top(), screen.height() * 15 - 9000);
    a.Label7_Click();
    EXPECT_EQ(a.Height(), 2190);
    EXPECT_FALSE(a.client()->rect().contains(a.Command1->geometry()));
    EXPECT_TRUE(a.client()->rect().contains(a.RichTextBox1->geometry()));
    EXPECT_FALSE(a.Visible());
}

TEST_F(VerseAnalyser, VerseMovesFollowTheMainWindow) {
    open(u"LSG"_s, u"Genèse"_s, u"1"_s, u"1"_s);
    FrmAutomatos& a = *frmAutomatos;
    const FrmBible& w = *frmBible;
    a.Label5_Click();
    EXPECT_EQ(w.txtVerset->Text(), u"2"_s);
    EXPECT_TRUE(w.txtPassage->Text().startsWith(u"La terre"_s)) << w.txtPassage->Text().toStdString();
    EXPECT_EQ(a.RichTextBox1->Text(), w.txtPassage->Text());
    EXPECT_EQ(a.Caption(), u"Verse Kestrin : "_s + w.lblchapitre->Caption());
    EXPECT_TRUE(a.Caption().endsWith(u"1:2"_s)) << a.Caption().toStdString();
    a.Label4_Click();
    EXPECT_EQ(w.txtVerset->Text(), u"1"_s);
    EXPECT_TRUE(a.RichTextBox1->Text().startsWith(u"Au commencement"_s));
    EXPECT_TRUE(a.Caption().endsWith(u"1:1"_s));

    // "LXX": the verse box shows the word list again, read afresh.
    FormHandleBase::resetAll();
    SetUp();
    open(u"LXX"_s, u"Genèse"_s, u"1"_s, u"1"_s);
    FrmAutomatos& b = *frmAutomatos;
    tree.write(u"\\modules\\LXX\\temp.txt"_s, "kai {CONJ}\r\ngh <1093> {N-NSF}\r\n");
    b.Label5_Click();
    EXPECT_EQ(frmBible->txtVerset->Text(), u"2"_s);
    EXPECT_EQ(b.RichTextBox1->Text(), u"kai gh <1093> "_s);
    EXPECT_EQ(b.Caption(), u"Verse Kestrin : "_s + frmBible->lblchapitre->Caption());
    // A word list that cannot be read leaves the verse box as it was.
    QFile::remove(tree.root() + u"/modules/LXX/temp.txt"_s);
    b.Label4_Click();
    EXPECT_EQ(frmBible->txtVerset->Text(), u"1"_s);
    EXPECT_EQ(b.RichTextBox1->Text(), u"kai gh <1093> "_s);
}

// "W/H & Strong": the word's record in \tools\corrwh.txt.
TEST_F(VerseAnalyser, WestcottHortStepReadsTheWordsRecord) {
    open(u"W/H & Strong"_s, u"Jean"_s, u"1"_s, u"1"_s);
    FrmAutomatos& a = *frmAutomatos;  // its creation rewrites \tools\corrwh.txt: write it after
    const QByteArray records = ansi(
        u"en 1722 {PREP}\r\n"
        u"hn 2258 5713 {V-IXI-3S}\r\n"
        u"hn 3588 {T-NSM}\r\n"
        u"logov 3056 {N-NSM}\r\n"
        u"logov 2532 {N-ASM}\r\n"
        u"arch 07465713 {N-DSF}\r\n"
        u"yeon 2316 {N-ASM}\r\n"
        u"§uch 2532 {CONJ}\r\n"
        u"logon 3056 {N-ASM}\r\n"
        u"kai 2532 {X-ZZ9}\r\n"
        u"sans 1234 code\r\n"_s);
    const QByteArray before = "nom; LSG - reste de la recherche d'avant; \r\n";
    const struct {
        const char16_t* word;
        const char16_t* wordAfter;
        const char16_t* strong;  // nullptr: the step changes nothing
        const char16_t* gloss;
        const char16_t* morpho;
    } cases[] = {
        {u"en", u"1722", u"01722", u"dans, en, par, parmi", u"préposition"},
        // A record with a tense stops the scan there.
        // The code loses its digits too, so a code with a person is not found.
        {u"hn", u"2258", u"02258, temps : 5713", u"était, etc.", u"{V-IXI-S}- ?"},
        // Without a tense the last matching record wins.
        {u"logov", u"2532", u"02532", u"et, aussi, même", u"nom accusatif singulier masculin"},
        // A field of eight characters keeps its first four.
        {u"arch", u"0746", u"00746", u"commencement, principe, magistrat", u"nom datif singulier feminin"},
        // Theta and psi as the Symbol font shows them.
        {u"qeon", u"2316", u"02316", u"Dieu, dieux, divin", u"nom accusatif singulier masculin"},
        {u"yuch", u"2532", u"02532", u"et, aussi, même", u"conjonction "},
        {u"logoV ", u"3056", u"03056", u"parole, discours, compte", u"nom accusatif singulier masculin"},
        // A code the list lacks: the record's code without digits.
        {u"kai", u"2532", u"02532", u"et, aussi, même", u"{X-ZZ}- ?"},
        // No record: no look-up and no gloss, whatever the channel held.
        {u"absent", u"absent", u"", u"", u"- ?"},
        // A record without a code after the word: nothing changes.
        {u"sans", u"sans", nullptr, nullptr, nullptr},
        {u"", u"", nullptr, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.word).toStdString());
        tree.write(u"\\tools\\corrwh.txt"_s, records);
        tree.write(u"\\tools\\temp2.txt"_s, before);
        markLabels();
        a.lblAnalyse->setVisible(true);
        a.lblMorpho->setVisible(false);
        QString mot = QString::fromUtf16(c.word);
        fctAutomatosWH(mot);
        EXPECT_EQ(mot, QString::fromUtf16(c.wordAfter));
        if (!c.strong) {
            expectLabelsUnchanged();
            EXPECT_EQ(channel(), before);
            continue;
        }
        const QString gloss = QString::fromUtf16(c.gloss), morpho = QString::fromUtf16(c.morpho);
        EXPECT_EQ(a.lblStrong->Caption(), QString::fromUtf16(c.strong));
        EXPECT_EQ(a.lblResultat->Caption(), gloss);
        EXPECT_EQ(a.lblMorpho->Caption(), morpho);
        EXPECT_EQ(a.RichTextBox1->ToolTipText(), gloss.left(35) + u" - "_s + morpho);
        EXPECT_TRUE(a.lblAnalyse->isHidden());
        EXPECT_FALSE(a.lblMorpho->isHidden());
        EXPECT_FALSE(a.Label3->isHidden());
        EXPECT_FALSE(a.Line5->isHidden());
        if (!*c.gloss) EXPECT_EQ(channel(), before);
    }
    // A missing record file: nothing changes.
    QFile::remove(tree.root() + u"/tools/corrwh.txt"_s);
    markLabels();
    QString mot = u"en"_s;
    EXPECT_THROW(fctAutomatosWH(mot), FileError);
    expectLabelsUnchanged();
}

// "BHS+": the word's token in the verse token list.
TEST_F(VerseAnalyser, BhsPlusStepReadsTheWordsToken) {
    open(u"BHS+"_s, u"Genèse"_s, u"1"_s, u"1"_s);
    FrmAutomatos& a = *frmAutomatos;
    const QByteArray tokens =
        "(1:1)\r\n<0430> Myhla\r\n<01254> (8804) arb\r\n<07225> tysarb\r\n<0776 Urah\r\n>x< bad\r\n";
    const struct {
        const char16_t* word;
        const char16_t* wordAfter;
        const char16_t* strong;  // nullptr: the step changes nothing
        const char16_t* gloss;
        const char16_t* tip;
    } cases[] = {
        {u"Myhla", u"00430", u"0430", u"Dieu, dieux, juges", u"Dieu"},
        {u"arb", u"01254", u"01254", u"créer, former", u"créer"},
        {u"tysarb", u"07225", u"07225", u"commencement, prémices", u"commencement"},
        // No token: no look-up, and the token list holds no gloss.
        {u"absent", u"absent", u"", u"", u""},
        // A token without ">" after its number, or with ">" first: nothing changes.
        {u"Urah", u"Urah", nullptr, nullptr, nullptr},
        {u"bad", u"bad", nullptr, nullptr, nullptr},
        {u"", u"", nullptr, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.word).toStdString());
        tree.write(u"\\tools\\temp2.txt"_s, tokens);
        markLabels();
        for (QWidget* w : std::initializer_list<QWidget*>{a.lblAnalyse, a.Line5, a.Label3, a.lblMorpho})
            w->setVisible(true);
        QString mot = QString::fromUtf16(c.word);
        fctAutomatosBHS(mot);
        EXPECT_EQ(mot, QString::fromUtf16(c.wordAfter));
        if (!c.strong) {
            expectLabelsUnchanged();
            EXPECT_FALSE(a.lblMorpho->isHidden());
            continue;
        }
        EXPECT_EQ(a.lblStrong->Caption(), QString::fromUtf16(c.strong));
        EXPECT_EQ(a.lblResultat->Caption(), QString::fromUtf16(c.gloss));
        EXPECT_EQ(a.RichTextBox1->ToolTipText(), QString::fromUtf16(c.tip));
        for (QWidget* w : std::initializer_list<QWidget*>{a.lblAnalyse, a.Line5, a.Label3, a.lblMorpho})
            EXPECT_TRUE(w->isHidden());
    }
}

// "LXX": the word's line in the Septuagint word list.
TEST_F(VerseAnalyser, SeptuagintStepReadsTheWordsLine) {
    open(u"LXX"_s, u"Genèse"_s, u"1"_s, u"1"_s);
    FrmAutomatos& a = *frmAutomatos;
    const struct {
        const char16_t* word;
        const char16_t* wordAfter;
        const char16_t* entry;   // frmParse2.Text afterwards
        const char16_t* strong;  // nullptr: the step changes no label
        const char16_t* gloss;
        const char16_t* morpho;
        const char16_t* tip;
    } cases[] = {
        // A number and a code: the Strong label stays, the look-up gets the text after "<".
        {u"logon", u"logon", u"logon <3056> {N-ASM}", u"s?", u"parole, discours, compte",
         u"nom accusatif singulier masculin", u"parole  - nom accusatif singulier masculin"},
        // A number and no code; "non traduit" shows no gloss in the tool tip.
        {u"o", u"o", u"o <3588>", u"3588", u"non traduit", u"", u""},
        // The number left open before the code.
        {u"qeoV", u"yeov", u"yeov <2316 {N-NSM}", u"s?", u"Dieu, dieux, divin",
         u"nom nominatif singulier masculin", u"Dieu  - nom nominatif singulier masculin"},
        // Neither a closed number nor a code: nothing changes.
        {u"faux", u"faux", u"faux <99", nullptr, nullptr, nullptr, nullptr},
        // No line: the word to analyse is emptied and nothing else changes.
        {u"absent", u"absent", u"", nullptr, nullptr, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.word).toStdString());
        markLabels();
        a.lblMorpho->setVisible(false);
        QString mot = QString::fromUtf16(c.word);
        fctAutomatosLXX(mot);
        EXPECT_EQ(mot, QString::fromUtf16(c.wordAfter));
        if (!c.strong) {
            expectLabelsUnchanged();
            EXPECT_TRUE(a.lblMorpho->isHidden());
            if (!*c.entry) EXPECT_EQ(a.lblAnalyse->Caption(), QString());
            continue;
        }
        EXPECT_EQ(a.lblStrong->Caption(), QString::fromUtf16(c.strong));
        EXPECT_EQ(a.lblResultat->Caption(), QString::fromUtf16(c.gloss));
        EXPECT_EQ(a.lblMorpho->Caption(), QString::fromUtf16(c.morpho));
        EXPECT_EQ(a.RichTextBox1->ToolTipText(), QString::fromUtf16(c.tip));
        EXPECT_FALSE(a.lblMorpho->isHidden());
    }
}

TEST_F(VerseAnalyser, TheWordUnderThePointerIsAnalysedOnce) {
    open(u"W/H & Strong"_s, u"Jean"_s, u"1"_s, u"1"_s);
    QString numero = u"2316"_s;
    fctLireStrongFrN(numero);
    FrmAutomatos& a = *frmAutomatos;
    const int arch = int(a.RichTextBox1->Text().indexOf(u"arch"_s));
    ASSERT_GE(arch, 0) << a.RichTextBox1->Text().toStdString();
    loads = 0;
    moveOver(arch + 1);
    EXPECT_EQ(a.Label1->Caption(), u"arch"_s);
    EXPECT_EQ(a.lblAnalyse->Caption(), u"arch"_s);
    EXPECT_EQ(a.lblStrong->Caption(), u"00746"_s);
    EXPECT_EQ(a.lblResultat->Caption(), u"commencement, principe, magistrat"_s);
    EXPECT_EQ(a.lblMorpho->Caption(), u"nom datif singulier feminin"_s);
    EXPECT_EQ(a.RichTextBox1->ToolTipText(),
              u"commencement, principe, magistrat - nom datif singulier feminin"_s);
    EXPECT_EQ(loads, 0);
    // Within the same word nothing runs again.
    a.lblStrong->setCaption(u"s?"_s);
    moveOver(arch + 3);
    EXPECT_EQ(a.lblStrong->Caption(), u"s?"_s);
    // Over a blank the word is empty: the labels are emptied and no step runs.
    moveOver(arch + 4);
    EXPECT_EQ(a.Label1->Caption(), QString());
    EXPECT_EQ(a.lblStrong->Caption(), QString());
    EXPECT_EQ(a.lblResultat->Caption(), QString());
    EXPECT_EQ(a.lblAnalyse->Caption(), QString());
    EXPECT_FALSE(a.Visible());
}

TEST_F(VerseAnalyser, BhsPlusReloadsThePassageBeforeItsStep) {
    open(u"BHS+"_s, u"Genèse"_s, u"1"_s, u"1"_s);
    QString numero = u"776"_s;
    fctLireATFrN(numero);  // the channel now holds the entry of 776, not the token list
    FrmAutomatos& a = *frmAutomatos;
    const int word = int(a.RichTextBox1->Text().indexOf(u"Myhla"_s));
    ASSERT_GE(word, 0) << a.RichTextBox1->Text().toStdString();
    loads = 0;
    moveOver(word);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(a.lblStrong->Caption(), u"0430"_s);
    EXPECT_EQ(a.lblResultat->Caption(), u"Dieu, dieux, juges"_s);
    EXPECT_EQ(a.RichTextBox1->ToolTipText(), u"Dieu"_s);
}

TEST_F(VerseAnalyser, SeptuagintWordsWithVOrYAreAnalysedTwiceOnEveryMove) {
    open(u"LXX"_s, u"Genèse"_s, u"1"_s, u"1"_s);
    QString numero = u"2316"_s;
    fctLireStrongFrN(numero);
    FrmAutomatos& a = *frmAutomatos;
    const QString text = a.RichTextBox1->Text();
    const struct {
        const char16_t* word;
        const char16_t* label;
        int loads;  // each analysis reloads, and again for the entry it writes back
    } cases[] = {{u"logon", u"logon", 2}, {u"yeov", u"qeoV", 4}};
    for (const auto& c : cases) {
        const QString word = QString::fromUtf16(c.word);
        SCOPED_TRACE(word.toStdString());
        const int at = int(text.indexOf(word));
        ASSERT_GE(at, 0);
        loads = 0;
        moveOver(at + 1);
        EXPECT_EQ(a.Label1->Caption(), QString::fromUtf16(c.label));
        EXPECT_EQ(loads, c.loads);
        loads = 0;
        moveOver(at + 2);
        EXPECT_EQ(loads, word == u"logon"_s ? 0 : c.loads);
    }
    EXPECT_EQ(a.lblResultat->Caption(), u"Dieu, dieux, divin"_s);
}

TEST_F(VerseAnalyser, WhmShowsTheWordsCodeAsTheToolTip) {
    open(u"WHM"_s, u"Genèse"_s, u"1"_s, u"1"_s);
    QString numero = u"430"_s;
    fctLireATFrN(numero);
    FrmAutomatos& a = *frmAutomatos;
    tree.write(u"\\modules\\WHM\\temp2.txt"_s, "\r\ntyvarb@ncfsa\r\narb@vqp3ms\r\nxyz\r\n");
    a.RichTextBox1->setText(u"tyvarb arb xyz"_s);
    loads = 0;
    const struct {
        int index;
        const char16_t* tip;
    } cases[] = {
        {8, u"ncfsa"},  // "arb": the first line that holds it is that of "tyvarb"
        {12, u"xyz"},   // a line without "@" gives itself
        {6, u"ncfsa"},  // no word: the first line that is not empty
    };
    for (const auto& c : cases) {
        moveOver(c.index);
        EXPECT_EQ(a.RichTextBox1->ToolTipText(), QString::fromUtf16(c.tip)) << c.index;
    }
    EXPECT_EQ(a.Label1->Caption(), QString());
    EXPECT_EQ(loads, 0);
    // A word list that cannot be read leaves the tool tip as it was.
    QFile::remove(tree.root() + u"/modules/WHM/temp2.txt"_s);
    moveOver(0);
    EXPECT_EQ(a.RichTextBox1->ToolTipText(), u"ncfsa"_s);
}

}  // namespace
}  // namespace kestrin::test
