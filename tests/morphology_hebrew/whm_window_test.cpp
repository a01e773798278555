// The Hebrew morphology window: the main window's load for "WHM" (the reader fills and shows the
// window, the main window hides), "ok", "X" and the close box, the word analysis end to end, the
// reference works, the attribute boxes and the French verse as tooltip.
#include <QCoreApplication>
#include <QTest>

#include "../../tools/whm_cipher.h"
#include "app/frm_bible.h"
#include "common/install_folder.h"
#include "dictionaries/frm_grammaire.h"
#include "lexicons/frm_resultat_strong.h"
#include "lexicons/strong_dictionary.h"
#include "library/frm_browser.h"
#include "library/frm_djvu.h"
#include "library/frm_pdf.h"
#include "morphology_greek/frm_parse2.h"
#include "morphology_hebrew/frm_whm.h"
#include "readers/hebrew.h"
#include "readers/reference_lines.h"
#include "support/recorders.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

const QString kTemp = u"modules/WHM/temp.txt"_s;
const QString kTemp2 = u"modules/WHM/temp2.txt"_s;
const QString kTemp3 = u"modules/WHM/temp3.txt"_s;

// A module as the enciphering tool writes it with the default key.
QByteArray module(const QList<QByteArray>& plain) {
    // Lines are enciphered one by one and ended with CR LF. A line that cannot be enciphered
    // reports its text and leaves an empty line in the module, so the line count stays that of the
    // input.
    QByteArray out;
    for (const QByteArray& line : plain) {
        const auto enciphered = whm_tool::encipherLine(line, kWhmDefaultKey.toLatin1());
        EXPECT_TRUE(enciphered.has_value()) << line.toStdString();
        out += enciphered.value_or(QByteArray()) + "\r\n";
    }
    return out;
}

// Copies the items in list order, so that a test compares content, order and length at once.
QStringList items(const ListBox* l) {
    QStringList out;
    for (int i = 0; i < l->ListCount(); ++i) out << l->List(i);
    return out;
}

// The "BHS+" text of Genèse 1:1 as its reader shows it from the token list below.
const QString kBhsPlusText = u" Myhla (8804) arb tysarb"_s;

// A three-word verse (Genèse 1:1) and a one-word one (1:2) with the texts every step reads: the
// BHS verse, the "BHS+" token list, the Hebrew Strong entries and the French verse.
class WhmWindowTest : public RecorderTest {
protected:
    // In a module the line ">gn1:1" opens a verse, and a word line holds its number, the form,
    // then the lemma with its code after "@". The same words return in the other texts, so that
    // one word can be followed through all of them: "Myhla" in the token list carries <0430>, and
    // the Strong entry 00430 holds its French meaning.
    void SetUp() override {
        RecorderTest::SetUp();
        tree.write(u"modules/WHM/gn.whm"_s,
                   module({">gn1:1", "1 B.:R\")$IYT R\")$IYT@ncfsa", "2 BFRF) BFRF)@vqp3ms",
                           "3 )E:LOHIYM )E:LOHIYM@ncmpa", ">gn1:2", "1 )OWR )OWR@ncbsa"}));
        tree.write(u"modules/WHM/1s.whm"_s, module({">1s3:4", "1 WAY.IQ:RF) QFRF)@vqw3ms"}));
        tree.write(u"modules/BHSv/wtt.txt"_s, "Gen 1:1 ~yhila/ ar'B' tyviareB.\r\nGen 1:2 rwOa\r\n");
        // Here a number stands before the word it belongs to, and the words run from last to
        // first. The "(8804)" between <01254> and "arb" has to be stepped over to give that word
        // its number.
        tree.write(u"modules/bhs/olb.txt"_s,
                   "Genesis 1\r\n(1:1) <0430> Myhla <01254> (8804) arb <07225> tysarb\r\n"
                   "(1:2) <0216> rwa\r\n");
        // The entries are keyed with five digits while the token list writes <0430> and <0216>, so
        // the analysis must reach 00430 from "0430". Within an entry the "LSG - " part supplies
        // the short gloss, and the text after "1) " begins the definition.
        tree.write(u"modules/Strong/shf.dat"_s,
                   ansi(u"00216\r\n216 \\*)or\\n {ore}\r\nnom; LSG - lumière; 1) lumière\r\n"
                        u"00430\r\n430 \\*)EloHiym\\n {el}\r\nnom; LSG - Dieu, dieux; 1) les juges\r\n"
                        u"01254\r\n1254 \\*bara)\\n {baw}\r\nverbe; LSG - créer, former; 1) créer\r\n"
                        u"07225\r\n7225 \\*re)$iyt\\n {ray}\r\nnom; LSG - commencement 12, prémices; "
                        u"1) le commencement\r\n"_s));
        tree.write(u"modules/lsg/lsgfr.txt"_s,
                   ansi(u"Gen 1:1 Au commencement~ Dieu créa.\r\nGen 1:2 La lumière.\r\n"_s));
        tree.write(u"tools/temp2.txt"_s, "\r\n");
    }

    // The main window on a passage of "WHM", loaded as the user does it.
    FrmBible& loadWhm(const QString& livre, const QString& chapitre, const QString& verset) {
        // This is the shared main window, so its state carries over when a test loads a second
        // passage. It is shown first, which makes its hiding on a successful load a change the
        // tests can see.
        FrmBible& b = *frmBible;
        b.Show();
        b.cboversion->setText(u"WHM"_s);
        b.cbolivre->setText(livre);
        b.txtChapitre->setText(chapitre);
        b.txtVerset->setText(verset);
        b.btnGo_Click();
        return b;
    }

    InstallTree tree;
};

TEST_F(WhmWindowTest, LoadingAVerseInWhmShowsTheWindowInPlaceOfTheMainWindow) {
    FrmBible& b = loadWhm(u"Genèse"_s, u"1"_s, u"1"_s);
    FrmWHM& w = *frmWHM;
    EXPECT_TRUE(w.Visible());
    EXPECT_FALSE(b.Visible());
    EXPECT_EQ(w.Caption(), u"WHM - Analyse morphologique : Genèse 1:1"_s);
    // The two lists run item for item: the forms here, the lemmas with their codes in lstWHM2. An
    // index chosen in the first therefore picks the matching lemma in the second.
    EXPECT_EQ(items(w.lstWHM), QStringList({u"tyvarb"_s, u"arb"_s, u"~yhla"_s}));
    EXPECT_EQ(items(w.lstWHM2),
              QStringList({u" R\")$IYT@ncfsa"_s, u" BFRF)@vqp3ms"_s, u" )E:LOHIYM@ncmpa"_s}));
    // The verse box ends with the BHS verse of the passage, right-aligned in Bwhebb.
    EXPECT_EQ(w.RichTextBox1->Text(), u"~yhila/ ar'B' tyviareB."_s);
    EXPECT_EQ(w.RichTextBox1->alignment(), Alignment::Right);
    EXPECT_TRUE(w.RichTextBox1->RightToLeft());
    EXPECT_EQ(w.RichTextBox1->FontName(), u"Bwhebb"_s);
    EXPECT_EQ(b.txtPassage->alignment(), Alignment::Right);
    EXPECT_EQ(w.cbolivre->Text(), u"Genèse"_s);
    EXPECT_EQ(w.txtChapitre->Text(), u"1"_s);
    EXPECT_EQ(w.txtVerset->Text(), u"1"_s);
    EXPECT_EQ(b.cboversion->Text(), u"WHM"_s);
    EXPECT_EQ(w.cbolivre->ListCount(), 39);
    // The list counts from 0, so index 33 is the 34th book.
    EXPECT_EQ(w.cbolivre->List(33), u"Nahoum"_s);
    EXPECT_EQ(items(w.lstWHM).size(), w.lstWHM2->ListCount());

    // The channel files and the parse buffers.
    EXPECT_EQ(tree.read(kTemp), QByteArray("\r\n R\")$IYT@ncfsa\r\n BFRF)@vqp3ms\r\n )E:LOHIYM@ncmpa\r\n"));
    // The word files begin with an empty line, so the word at list index 0 stands on the second
    // line. The parse buffers checked below hold the same text without the last CR LF.
    EXPECT_EQ(tree.read(kTemp2), QByteArray("\r\ntyvarb@ncfsa\r\narb@vqp3ms\r\n~yhla@ncmpa\r\n"));
    EXPECT_EQ(tree.read(kTemp3), tree.read(kTemp2));
    EXPECT_EQ(frmParse2->Text1->Text(), u"\r\n R\")$IYT@ncfsa\r\n BFRF)@vqp3ms\r\n )E:LOHIYM@ncmpa"_s);
    EXPECT_EQ(frmParse2->Text->Text(), u"\r\ntyvarb@ncfsa\r\narb@vqp3ms\r\n~yhla@ncmpa"_s);
}

// Calls the reader without the main window's load, after which the box would hold the BHS verse
// instead. Each word goes in front of the text already there, so the first word ends up next to
// "old" and the last one at the far left.
TEST_F(WhmWindowTest, TheReaderPutsTheWordsInFrontOfTheVerseBoxLastWordFirst) {
    frmWHM->RichTextBox1->setText(u"old"_s);
    QString livre = u"Genèse"_s, chapitre = u"1"_s, verset = u"1"_s;
    // The book has to be passed as a variable, because the reader replaces the name in it with the
    // code of the module: "Genèse" becomes "gn", as in gn.whm.
    fctLireWHM(livre, chapitre, verset);
    EXPECT_EQ(livre, u"gn"_s);
    EXPECT_EQ(frmWHM->RichTextBox1->Text(), u"~yhla arb tyvarb old"_s);
    EXPECT_TRUE(frmWHM->Visible());

    // "1 Samuel" 3:4 reads 1s.whm and hands back its code.
    livre = u"1 Samuel"_s;
    chapitre = u"3"_s;
    verset = u"4"_s;
    fctLireWHM(livre, chapitre, verset);
    EXPECT_EQ(livre, u"1s"_s);
    EXPECT_EQ(items(frmWHM->lstWHM), QStringList({u"arqyw"_s}));
    // From the word line "1 WAY.IQ:RF) QFRF)@vqw3ms" the form is turned round for display as
    // "arqyw", while the lemma keeps its coding, its code and the blank before it.
    EXPECT_EQ(items(frmWHM->lstWHM2), QStringList({u" QFRF)@vqw3ms"_s}));
}

TEST_F(WhmWindowTest, MatthewIsReadAsGenesisWhileTheBoxesKeepIt) {
    FrmBible& b = loadWhm(u"Matthieu"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(items(frmWHM->lstWHM), QStringList({u"tyvarb"_s, u"arb"_s, u"~yhla"_s}));
    EXPECT_EQ(b.cbolivre->Text(), u"Matthieu"_s);
    EXPECT_EQ(frmWHM->cbolivre->Text(), u"Matthieu"_s);
    EXPECT_TRUE(frmWHM->Visible());
    EXPECT_FALSE(b.Visible());
}

// A module that exists but lacks the verse still counts as a load: the windows change places and
// the word files are cut down to their empty first line, so no words of an earlier verse remain.
// Without a module the files are left alone, as WithoutAModuleTheMainWindowStaysShown checks.
TEST_F(WhmWindowTest, AVerseNotInTheModuleShowsTheWindowEmpty) {
    FrmBible& b = loadWhm(u"Genèse"_s, u"1"_s, u"9"_s);
    EXPECT_TRUE(frmWHM->Visible());
    EXPECT_FALSE(b.Visible());
    EXPECT_EQ(frmWHM->lstWHM->ListCount(), 0);
    EXPECT_EQ(frmWHM->lstWHM2->ListCount(), 0);
    for (const QString& f : {kTemp, kTemp2, kTemp3}) EXPECT_EQ(tree.read(f), QByteArray("\r\n"));
    // Nothing chosen, nothing in the lists: the analysis runs on empty texts.
    frmWHM->lstWHM_Click();
    EXPECT_EQ(frmWHM->lblMotOriginal->Caption(), QString());
    EXPECT_EQ(frmWHM->txtstrong->Text(), QString());
    EXPECT_EQ(frmWHM->lblAnalyse->Caption(), QString());
}

// The module folder kept on another disk, reached through a link, with the word files an earlier
// load left there: the verse is read there, and the word files, which cannot be written there, are
// kept in memory for the words' analysis, never read from the old ones.
TEST_F(WhmWindowTest, AModuleFolderOnAnotherDiskShowsTheVerseAndAnalysesItsWords) {
    // The ending "-old" marks the leftovers. If the analysis read them, the second word's code
    // would come out as "vqp3ms-old".
    const QByteArray old = "\r\n R\")$IYT@ncfsa-old\r\n BFRF)@vqp3ms-old\r\n";
    for (const QString& f : {kTemp, kTemp2, kTemp3}) tree.write(f, old);
    // The folder is moved after the old files are written, so they go with it and lie behind the
    // link.
    const QString outside = tree.moveOutside(u"modules/WHM"_s);
    loadWhm(u"Genèse"_s, u"1"_s, u"1"_s);
    FrmWHM& w = *frmWHM;
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(items(w.lstWHM), QStringList({u"tyvarb"_s, u"arb"_s, u"~yhla"_s}));
    EXPECT_EQ(items(w.lstWHM2),
              QStringList({u" R\")$IYT@ncfsa"_s, u" BFRF)@vqp3ms"_s, u" )E:LOHIYM@ncmpa"_s}));
    // The buffer gets the same text as in an ordinary load, although the word files could not be
    // written.
    EXPECT_EQ(frmParse2->Text->Text(), u"\r\ntyvarb@ncfsa\r\narb@vqp3ms\r\n~yhla@ncmpa"_s);
    // The code of each word comes from the kept word file.
    w.lstWHM->setListIndex(1);
    EXPECT_EQ(w.txtCode->Text(), u"vqp3ms"_s);
    w.lstWHM->setListIndex(0);
    EXPECT_EQ(w.lblAnalyse->Caption(), u"nom commun, féminin singulier absolu"_s);
    // Nothing was written in the folder outside.
    EXPECT_EQ(QDir(outside).entryList(QDir::Files | QDir::Hidden),
              QStringList({u"1s.whm"_s, u"gn.whm"_s, u"temp.txt"_s, u"temp2.txt"_s, u"temp3.txt"_s}));
    // These paths lead through the link into the folder outside, so unchanged content means that
    // the load wrote nothing there.
    for (const QString& f : {kTemp, kTemp2, kTemp3}) EXPECT_EQ(tree.read(f), old);

    // The next verse replaces the kept word files.
    w.txtVerset->setText(u"2"_s);
    w.Command3->click();
    EXPECT_EQ(items(w.lstWHM), QStringList({u"rwa"_s}));
    w.lstWHM->setListIndex(0);
    // This is the code of the only word in 1:2. Had the kept files of 1:1 survived, index 0 would
    // give "ncfsa".
    EXPECT_EQ(w.txtCode->Text(), u"ncbsa"_s);
}

TEST_F(WhmWindowTest, WithoutAModuleTheMainWindowStaysShown) {
    struct Case {
        const char16_t* book;
    } cases[] = {{u"Exode"}, {u"Jean"}, {u"..\\gn"}};  // no ex.whm; outside the table; a path
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.book).toStdString());
        // Known content in the word files shows whether a failed load touches them. It must leave
        // them as they were.
        for (const QString& f : {kTemp, kTemp2, kTemp3}) tree.write(f, "previous\r\n");
        FrmBible& b = loadWhm(QString::fromUtf16(c.book), u"1"_s, u"1"_s);
        EXPECT_TRUE(b.Visible());
        EXPECT_FALSE(frmWHM->Visible());
        EXPECT_EQ(frmWHM->lstWHM->ListCount(), 0);
        for (const QString& f : {kTemp, kTemp2, kTemp3}) EXPECT_EQ(tree.read(f), QByteArray("previous\r\n"));
        // Drops the window, so that the next book does not start with this one's state.
        frmWHM.reset();
    }
}

TEST_F(WhmWindowTest, OkAndEnterLoadTheWindowsPassageAndEmptyTheLabels) {
    FrmBible& b = loadWhm(u"Genèse"_s, u"1"_s, u"1"_s);
    FrmWHM& w = *frmWHM;
    w.lstWHM->setListIndex(0);
    // The labels must hold something at this point, or finding them empty after the next load
    // would prove nothing.
    ASSERT_FALSE(w.lblAnalyse->Caption().isEmpty());
    ASSERT_FALSE(w.lblDefinitionFr->Caption().isEmpty());
    // Analysing a word has left the hidden main window on "BHS+". The "ok" button therefore has to
    // set "WHM" again for its load, which the check after the click confirms.
    EXPECT_EQ(b.cboversion->Text(), u"BHS+"_s);

    w.txtVerset->setText(u"2"_s);
    w.Command3->click();
    EXPECT_EQ(b.cboversion->Text(), u"WHM"_s);
    EXPECT_EQ(b.txtVerset->Text(), u"2"_s);
    EXPECT_EQ(items(w.lstWHM), QStringList({u"rwa"_s}));
    EXPECT_EQ(w.RichTextBox1->Text(), u"rwOa"_s);
    EXPECT_EQ(w.Caption(), u"WHM - Analyse morphologique : Genèse 1:2"_s);
    for (const Label* l : {w.lblMotOriginal, w.lblAnalyse, w.lblDefinitionFr})
        EXPECT_EQ(l->Caption(), QString());
    EXPECT_EQ(w.txtDefinition->Text(), QString());
    EXPECT_TRUE(w.Visible());
    EXPECT_FALSE(b.Visible());

    // Enter in the verse box presses "ok".
    w.txtVerset->setText(u"1"_s);
    // The window still shows the single word of 1:2, so the three words expected next can only
    // come from a new load.
    QTest::keyClick(w.txtVerset, Qt::Key_Return);
    EXPECT_EQ(items(w.lstWHM), QStringList({u"tyvarb"_s, u"arb"_s, u"~yhla"_s}));
}

// The path for index 2: the form "~yhla" matches "Myhla" in the token list, which gives 0430. The
// Strong entry for that number has "LSG - Dieu, dieux; ", cut at the comma to the gloss "Dieu".
// The code "ncmpa", which follows "@" in the lemma's item, is decoded into the sentence.
TEST_F(WhmWindowTest, AWordAnalysedEndToEnd) {
    FrmBible& b = loadWhm(u"Genèse"_s, u"1"_s, u"1"_s);
    FrmWHM& w = *frmWHM;
    struct Case {
        int index;
        const char16_t* lemma;
        const char16_t* strong;
        const char16_t* gloss;
        const char16_t* definition;
        const char16_t* code;
        const char16_t* analysis;
    } cases[] = {
        // The blank before the removed number stays: the gloss is trimmed before it is cut.
        {0, u"tyvar", u"07225", u"commencement ", u"le commencement\r\n-LSG - commencement 12, prémices; ",
         u"ncfsa", u"nom commun, féminin singulier absolu"},
        {1, u"arb", u"01254", u"créer", u"créer\r\n-LSG - créer, former; ", u"vqp3ms",
         u"verbe qal parfait [accompli] 3e pers. masc. sing."},
        // The last letter in its final form at the left.
        {2, u"~yhla", u"0430", u"Dieu", u"les juges\r\n-LSG - Dieu, dieux; ", u"ncmpa",
         u"nom commun, masculin pluriel absolu"},
    };
    for (int round = 0; round < 2; ++round) {  // the same word twice gives the same outputs
        for (const Case& c : cases) {
            SCOPED_TRACE(c.index);
            w.lstWHM->setListIndex(c.index);
            // The index chosen among the forms fetches the item from lstWHM2, and txtMot receives
            // it whole, with its leading blank and its code.
            EXPECT_EQ(w.txtMot->Text(), w.lstWHM2->List(c.index));
            EXPECT_EQ(w.lblMotOriginal->Caption(), QString::fromUtf16(c.lemma));
            EXPECT_EQ(w.txtstrong->Text(), QString::fromUtf16(c.strong));
            EXPECT_EQ(w.lblDefinitionFr->Caption(), QString::fromUtf16(c.gloss));
            EXPECT_EQ(w.lblMotOriginal->toolTip(), QString::fromUtf16(c.gloss));
            EXPECT_EQ(w.txtDefinition->Text(), QString::fromUtf16(c.definition));
            EXPECT_EQ(w.txtCode->Text(), QString::fromUtf16(c.code));
            // The code is held twice, in the text box and in the field codeWHM, and the two must
            // agree.
            EXPECT_EQ(w.codeWHM, QString::fromUtf16(c.code));
            EXPECT_EQ(w.lblAnalyse->Caption(), QString::fromUtf16(c.analysis));
            // The hidden main window holds the "BHS+" text of the passage.
            EXPECT_EQ(b.cboversion->Text(), u"BHS+"_s);
            EXPECT_EQ(b.txtPassage->Text(), kBhsPlusText);
            EXPECT_FALSE(b.Visible());
            // The Strong window is filled but stays hidden behind this window.
            EXPECT_FALSE(frmResultatStrong->Visible());
        }
    }
    // The last word chosen has the code "ncmpa". For a noun the fourth box is the number, so the p
    // shows there as "pluriel (p)".
    EXPECT_EQ(w.cbo1->Text(), u"nom (n)"_s);
    EXPECT_EQ(w.cbo4->Text(), u"pluriel (p)"_s);
}

// With index -1 the lemma, the number and the gloss have no text to work on and come out empty.
// The code has a fallback: an empty text takes the first word of the word file, " R\")$IYT@ncfsa",
// and that code is decoded as usual.
TEST_F(WhmWindowTest, WithNothingChosenTheFirstWordsCodeIsAnalysed) {
    loadWhm(u"Genèse"_s, u"1"_s, u"1"_s);
    FrmWHM& w = *frmWHM;
    ASSERT_EQ(w.lstWHM->ListIndex(), -1);
    w.lstWHM_Click();
    EXPECT_EQ(w.lblMotOriginal->Caption(), QString());
    EXPECT_EQ(w.txtstrong->Text(), QString());
    EXPECT_EQ(w.lblDefinitionFr->Caption(), QString());
    EXPECT_EQ(w.txtCode->Text(), u"ncfsa"_s);
    EXPECT_EQ(w.lblAnalyse->Caption(), u"nom commun, féminin singulier absolu"_s);
}

// Both ways out must end alike: the main window is visible and its version box is back on "WHM",
// yet its passage box holds the "BHS+" text.
TEST_F(WhmWindowTest, XAndTheCloseBoxGiveTheMainWindowBackOnTheBhsPlusText) {
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox);
        FrmBible& b = loadWhm(u"Genèse"_s, u"1"_s, u"1"_s);
        b.txtPassage->setText(QString());
        frmWHM->lstWHM->setListIndex(1);
        // Overwrites what the analysis has just put there, so the text found after closing must
        // have been set by the close itself.
        b.txtPassage->setText(u"stale"_s);
        if (closeBox) {
            frmWHM->close();
        } else {
            EXPECT_EQ(frmWHM->Command1->Caption(), u"X"_s);
            QTest::mouseClick(frmWHM->Command1, Qt::LeftButton);
        }
        // Lets queued events run before the checks, so that anything the close left to the event
        // loop is done.
        QCoreApplication::processEvents();
        EXPECT_TRUE(b.Visible());
        EXPECT_FALSE(frmWHM.exists());
        EXPECT_EQ(b.cboversion->Text(), u"WHM"_s);
        EXPECT_EQ(b.txtPassage->Text(), kBhsPlusText);
        // Reloading the version list's "WHM" brings the window back, fresh.
        b.btnGo_Click();
        EXPECT_TRUE(frmWHM->Visible());
        EXPECT_EQ(frmWHM->lblAnalyse->Caption(), QString());
        EXPECT_FALSE(b.Visible());
        // The second way of closing must not start with the window of the first.
        frmWHM.reset();
    }
}

// Unlike "X" and the close box, an unload from code does not bring the main window back. Code that
// unloads this window and wants the main one visible has to show it itself.
TEST_F(WhmWindowTest, UnloadingFromCodeLeavesTheMainWindowHidden) {
    FrmBible& b = loadWhm(u"Genèse"_s, u"1"_s, u"1"_s);
    frmWHM.Unload();
    QCoreApplication::processEvents();
    EXPECT_FALSE(b.Visible());
    EXPECT_EQ(b.cboversion->Text(), u"WHM"_s);
}

TEST_F(WhmWindowTest, TheReferenceWorks) {
    // Both reference files hold little more than the opening signature of their format, because
    // the checks are on the calls sent to the viewers and not on a drawn page.
    tree.write(u"ref/bdb.pdf"_s, "%PDF-1.4\n");
    tree.write(u"ref/djvu/SanderTrenel.djvu"_s, "AT&TFORM");
    loadWhm(u"Genèse"_s, u"1"_s, u"1"_s);
    FrmWHM& w = *frmWHM;
    // The fixed start of the address. The text of the number box follows directly as the value of
    // "strongs".
    const QString gesenius = u"Navigate http://www.blueletterbible.org/cgi-bin/words.pl?strongs="_s;

    // The record of calls keeps growing, so it is emptied before a click whose calls are compared
    // as a whole list.
    viewerCalls().clear();
    QTest::mouseClick(w.imgBDB, Qt::LeftButton);
    EXPECT_EQ(viewerCalls(),
              QStringList({u"LoadFile "_s + installPath(u"\\ref\\bdb.pdf"_s) + u" [hidden]"_s}));
    EXPECT_EQ(frmPDF->Caption(), u"The Abridged Brown-Driver-Briggs"_s);
    EXPECT_TRUE(frmPDF->Visible());

    viewerCalls().clear();
    QTest::mouseClick(w.imgST, Qt::LeftButton);
    EXPECT_EQ(
        viewerCalls(),
        QStringList({u"address file://"_s + installPath(u"\\ref\\djvu\\SanderTrenel.djvu"_s) + u" [hidden]"_s,
                     u"mode Page [hidden]"_s, u"page 1 [hidden]"_s}));
    EXPECT_TRUE(frmDJVU->Visible());

    // Before any analysis the number box holds its design text.
    viewerCalls().clear();
    QTest::mouseClick(w.Picture1, Qt::LeftButton);
    EXPECT_TRUE(frmBrowser->Visible());
    EXPECT_TRUE(viewerCalls().contains(gesenius + u"(strong)&page=1&flag_full=1"_s))
        << viewerCalls().join(u'|').toStdString();
    // After one, the word's number; a number box holding address characters cannot change the address.
    w.lstWHM->setListIndex(0);
    // A null number leaves the box as the analysis filled it. In the second row "&" must become
    // %26 and "#" must become %23: unescaped, the first would start another parameter and the
    // second would cut off the rest of the query. The "=" can stay as it is inside a value.
    const struct {
        const char16_t* number;
        const char16_t* sent;
    } numbers[] = {{nullptr, u"07225"}, {u"1&page=9#x", u"1%26page=9%23x"}};
    for (const auto& n : numbers) {
        if (n.number) w.txtstrong->setText(QString::fromUtf16(n.number));
        viewerCalls().clear();
        QTest::mouseClick(w.Picture1, Qt::LeftButton);
        EXPECT_EQ(viewerCalls(),
                  QStringList({gesenius + QString::fromUtf16(n.sent) + u"&page=1&flag_full=1"_s}));
    }

    QTest::mouseClick(w.pctJastrow, Qt::LeftButton);
    // This address is looked for in services.opened and not in viewerCalls(), as it is handed to
    // the services and not to a viewer window.
    EXPECT_EQ(services.opened, QStringList({u"http://www.tyndalearchive.com/jastrow/"_s}));
}

TEST_F(WhmWindowTest, TheAnalysisLabelOpensTheHebrewGrammars) {
    loadWhm(u"Genèse"_s, u"1"_s, u"1"_s);
    FrmWHM& w = *frmWHM;
    // A word must be analysed first: the click passes the label's sentence on to the grammar
    // window, together with the language "hébreu".
    w.lstWHM->setListIndex(1);
    QTest::mouseClick(w.lblAnalyse, Qt::LeftButton);
    EXPECT_TRUE(frmGrammaire->Visible());
    EXPECT_EQ(frmGrammaire->txtAnalyse->Text(), u"verbe qal parfait [accompli] 3e pers. masc. sing."_s);
    EXPECT_EQ(frmGrammaire->Text1->Text(), u"hébreu"_s);
}

TEST_F(WhmWindowTest, LeavingAnAttributeBoxRefillsTheNextOnlyForANoun) {
    FrmWHM& w = *frmWHM;
    EXPECT_EQ(w.cbo1->ListCount(), 5);
    EXPECT_EQ(w.cbo1->List(3), u"adjetif (a)"_s);
    const auto boxes = w.attributeBoxes();
    // The field box counts from 1 while the array counts from 0, so boxes[box - 1] is the box
    // being left and boxes[box] the one refilled. In the first row, leaving cbo1 fills the second
    // box.
    struct Case {
        int box;
        QStringList next;
    } cases[] = {
        {1, {u"propre (p)"_s, u"commun (c)"_s, u"gentilique (g)"_s}},
        {2, {u"masculin (m)"_s, u"féminin (f)"_s, u"(deux genres) (b)"_s}},
        {3, {u"singulier (s)"_s, u"pluriel (p)"_s, u"duel (d)"_s}},
        {4, {u"absolu (a)"_s, u"construit (c)"_s, u"déterminé (d)"_s}},
    };
    for (const Case& c : cases) {
        ComboBox* next = boxes[std::size_t(c.box)];
        next->Clear();
        // One known item makes the two outcomes visible: after a verb it is still the only item,
        // after a noun it is gone and the new list stands in its place.
        next->AddItem(u"before"_s);
        // The kind of word is read from cbo1 whichever box is left, so it is set here for every
        // row.
        w.cbo1->setText(u"verbe (v)"_s);
        boxes[std::size_t(c.box - 1)]->LostFocus();
        EXPECT_EQ(next->ListCount(), 1) << c.box;
        w.cbo1->setText(u"nom (n)"_s);
        boxes[std::size_t(c.box - 1)]->LostFocus();
        // The list is replaced, not added to, when it happens twice.
        boxes[std::size_t(c.box - 1)]->LostFocus();
        QStringList got;
        for (int i = 0; i < next->ListCount(); ++i) got << next->List(i);
        EXPECT_EQ(got, c.next) << c.box;
    }
}

// The steps share one window and must stay in this order, because each starts from the visibility
// the one before it left. Box 5, hidden by "amsa", stays so through "ncmsa", "Pp" and "ub", until
// "vqp3ms" shows it again.
TEST_F(WhmWindowTest, TheDecoderWritesTheBoxesAndCarriesTheirVisibility) {
    FrmWHM& w = *frmWHM;
    const auto boxes = w.attributeBoxes();
    auto shown = [&] {
        std::array<bool, 6> v;
        // isHidden() tells whether the box itself was hidden. isVisible() would be false for all
        // six here, because the window they belong to is not shown.
        for (std::size_t i = 0; i < 6; ++i) v[i] = !boxes[i]->isHidden();
        return v;
    };
    struct Step {
        const char16_t* code;
        const char16_t* analysis;
        std::array<const char16_t*, 6> texts;
        std::array<bool, 6> visible;
    } steps[] = {
        {u"amsa",
         u"adjectif masculin singulier absolu",
         {u"adjectif (a)", u"masculin (m)", u"singulier (s)", u"absolu (a)", u"", u""},
         {true, true, true, true, false, false}},
        // The noun writes its state into a box the adjective hid; it stays hidden.
        {u"ncmsa",
         u"nom commun, masculin singulier absolu",
         {u"nom (n)", u"commun, (c)", u"masculin (m)", u"singulier (s)", u"absolu (a)", u""},
         {true, true, true, true, false, false}},
        {u"Pp",
         u"particule, préposition",
         {u"particule", u"préposition", u"", u"", u"", u""},
         {true, true, true, true, false, false}},
        {u"ub", u"ub", {u"", u"", u"", u"", u"", u""}, {true, true, true, true, false, false}},
        // The verb shows all six, then hides the last.
        {u"vqp3ms",
         u"verbe qal parfait [accompli] 3e pers. masc. sing.",
         {u"verbe (v)", u"qal (q)", u"parfait [accompli] (p)", u"3e pers. masc. sing. (3ms)", u"", u""},
         {true, true, true, true, true, false}},
    };
    // The decoder hands the sentence back through its second argument and empties this label. The
    // starting texts "before" and "old" make both changes visible.
    w.lblAnalyse->setCaption(u"before"_s);
    for (const Step& s : steps) {
        SCOPED_TRACE(QString::fromUtf16(s.code).toStdString());
        QString code = QString::fromUtf16(s.code), analyse = u"old"_s;
        fctDecoderWHM(code, analyse);
        EXPECT_EQ(analyse, QString::fromUtf16(s.analysis));
        EXPECT_EQ(w.lblAnalyse->Caption(), QString());
        for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(boxes[i]->Text(), QString::fromUtf16(s.texts[i])) << i;
        EXPECT_EQ(shown(), s.visible);
    }
}

TEST_F(WhmWindowTest, TheVerseBoxShowsTheFrenchVerseAsItsTooltip) {
    FrmBible& b = loadWhm(u"Genèse"_s, u"1"_s, u"1"_s);
    FrmWHM& w = *frmWHM;
    const QString passage = b.txtPassage->Text();
    w.lblAnalyse->setCaption(u"analyse"_s);
    // A move of the pointer over the box reads the verse.
    QTest::mouseMove(w.RichTextBox1->viewport(), QPoint(5, 5));
    // The event goes to the viewport, the inner widget in which a scrolling text box receives the
    // mouse.
    QTest::mouseMove(w.RichTextBox1->viewport(), QPoint(9, 7));
    // The text file has "commencement~ Dieu", and the "~" is shown as a comma.
    EXPECT_EQ(w.RichTextBox1->ToolTipText(), u"Au commencement, Dieu créa."_s);
    // Reading the French verse must leave the main window's passage as it was.
    EXPECT_EQ(b.txtPassage->Text(), passage);
    // A verse the French text lacks gives an empty tooltip, not the previous one.
    w.txtVerset->setText(u"7"_s);
    // The handler takes the verse number from this window's own box, which has changed to 7, and
    // the French file holds only 1:1 and 1:2.
    w.RichTextBox1_MouseMove();
    EXPECT_EQ(w.RichTextBox1->ToolTipText(), QString());
    // Changing the verse box empties the analysis.
    EXPECT_EQ(w.lblAnalyse->Caption(), u"analyse"_s);
    // Setting the box's text is enough to empty the label. The tooltip updates before it left the
    // label alone.
    w.RichTextBox1->setText(u"autre"_s);
    EXPECT_EQ(w.lblAnalyse->Caption(), QString());
}

TEST_F(WhmWindowTest, TheVisibilityHookCreatesTheWindowHiddenAndKeepsTheStrongWindowBack) {
    EXPECT_FALSE(frmWHM.exists());
    // Asking whether the window is visible creates it, which is why its absence has to be checked
    // first. The window made this way stays hidden, so the question does not put anything on the
    // screen.
    EXPECT_FALSE(isHebrewMorphologyWindowVisible());
    EXPECT_TRUE(frmWHM.exists());
    EXPECT_FALSE(frmWHM->Visible());
    EXPECT_EQ(frmWHM->cbolivre->ListCount(), 39);  // created with its load step

    struct Case {
        bool whmShown;
        bool strongShown;
    } cases[] = {{false, true}, {true, false}};
    // The case with the window hidden has to come first, as nothing in this loop hides it again
    // once it is shown.
    for (const Case& c : cases) {
        // Each case needs a new Strong window, otherwise the one shown in the first case could
        // still be visible in the second.
        frmResultatStrong.reset();
        if (c.whmShown) frmWHM->Show();
        QString numero = u"430"_s;
        fctLireATFrN(numero);
        EXPECT_EQ(frmResultatStrong->Visible(), c.strongShown) << c.whmShown;
    }
}

// The sample folder: every word of Genèse 1:2-3 finds its Strong number in the "BHS+" verse and
// its gloss in the Strong entries.
class WhmSample : public WindowTest {};

TEST_F(WhmSample, WordsOfGenesisOneTwoAndThree) {
    // WhmSample adds nothing to its base class, so the install tree is made here and lasts until
    // the end of the test.
    InstallTree sample;
    for (const QString& folder :
         {u"modules/WHM"_s, u"modules/bhs"_s, u"modules/BHSv"_s, u"modules/Strong"_s, u"modules/lsg"_s})
        sample.copySample(folder);
    sample.write(u"tools/temp2.txt"_s, "");
    struct Case {
        const char16_t* verse;
        QStringList forms;
        QStringList numbers;
        QStringList glosses;
    } cases[] = {
        {u"2",
         {u"#rahw"_s, u"htyh"_s, u"Wht"_s, u"Whbw"_s, u"$vxw"_s, u"l["_s, u"ynp"_s, u"~wht"_s, u"xwrw"_s,
          u"~yhla"_s, u"tpxrm"_s, u"l["_s, u"ynp"_s, u"~ymh"_s},
         {u"0776"_s, u"01961"_s, u"08414"_s, u"0922"_s, u"02822"_s, u"05921"_s, u"06440"_s, u"08415"_s,
          u"07307"_s, u"0430"_s, u"07363"_s, u"05921"_s, u"06440"_s, u"04325"_s},
         {u"terre"_s, u"être"_s, u"informe"_s, u"vide"_s, u"ténèbres"_s, u"sur"_s, u"face"_s, u"abîme"_s,
          u"esprit"_s, u"Dieu"_s, u"se mouvoir"_s, u"sur"_s, u"face"_s, u"eaux"_s}},
        {u"3",
         {u"rmayw"_s, u"~yhla"_s, u"yhy"_s, u"rwa"_s, u"yhyw"_s, u"rwa"_s},
         {u"0559"_s, u"0430"_s, u"01961"_s, u"0216"_s, u"01961"_s, u"0216"_s},
         {u"dire"_s, u"Dieu"_s, u"être"_s, u"lumière"_s, u"être"_s, u"lumière"_s}},
    };
    FrmBible& b = *frmBible;
    b.Show();
    b.cboversion->setText(u"WHM"_s);
    b.cbolivre->setText(u"Genèse"_s);
    b.txtChapitre->setText(u"1"_s);
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.verse).toStdString());
        // Set again on each pass, because analysing the words of the verse before leaves the box
        // on "BHS+".
        b.cboversion->setText(u"WHM"_s);
        b.txtVerset->setText(QString::fromUtf16(c.verse));
        b.btnGo_Click();
        FrmWHM& w = *frmWHM;
        // Stops the test when the words differ, since the numbers and glosses below are matched to
        // them by position.
        ASSERT_EQ(items(w.lstWHM), c.forms);
        QStringList numbers, glosses;
        for (int i = 0; i < w.lstWHM->ListCount(); ++i) {
            // Choosing an item runs the whole analysis at once, so the results can be read
            // straight after. A form that occurs twice, like "l[" at index 5 and 11 of verse 2,
            // must give the same number and gloss both times.
            w.lstWHM->setListIndex(i);
            numbers << w.txtstrong->Text();
            glosses << w.lblDefinitionFr->Caption();
        }
        EXPECT_EQ(numbers, c.numbers);
        EXPECT_EQ(glosses, c.glosses);
    }
}

}  // namespace
}  // namespace kestrin::test
