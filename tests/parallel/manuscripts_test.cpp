// The manuscripts window and its three list look-ups: each record of a small list file against
// the boxes it fills, the modes of the window and the text-type descriptions.
#include <QTest>

#include "common/vbstring.h"
#include "parallel/frm_nt_papyri.h"
#include "parallel/manuscript_lists.h"
#include "parallel_test_support.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

// The four boxes of the details.
struct Details {
    // The braced rows of the tests give date, category, contents and name by position, so this
    // order is fixed. Empty braces give four null strings, which compare equal to empty boxes.
    QString date, category, contents, name;
};

// Using frmNTPapyri creates the window when none exists, and a new window reads its id list at
// once. A test that needs list files therefore writes them before it first touches the window or
// calls these helpers.
class ManuscriptsTest : public ParallelTest {
protected:
    Details details() {
        FrmNTPapyri& w = *frmNTPapyri;
        return {w.txtDate->Text(), w.txtCategorie->Text(), w.txtcontenu->Text(), w.txtNom->Text()};
    }
    void expectDetails(const Details& want) {
        const Details got = details();
        EXPECT_EQ(got.date, want.date);
        EXPECT_EQ(got.category, want.category);
        EXPECT_EQ(got.contents, want.contents);
        EXPECT_EQ(got.name, want.name);
    }
    // An empty number label is not the same as "0": a papyrus that is found but has no contents
    // lines shows "0", while cleared details show no number.
    void expectEmptyDetails() {
        expectDetails({});
        EXPECT_EQ(frmNTPapyri->lstContenu->ListCount(), 0);
        EXPECT_EQ(frmNTPapyri->lblNombre->Caption(), u"");
    }
    // Applies a mode as the user does: picks it, then the focus leaves the mode box.
    void applyMode(const QString& mode) {
        // The click only clears the details; leaving the focus refills the id box and switches the
        // controls. With one of the two calls left out, a test would run on a half-changed window.
        frmNTPapyri->cboversion->setText(mode);
        frmNTPapyri->cboversion_Click();
        frmNTPapyri->cboversion_LostFocus();
    }
};

struct RecordCase {
    const char* what;
    const char16_t* id;
    Details want;
};

// ---- GNT look-up

TEST_F(ManuscriptsTest, GntRecordsFillTheBoxes) {
    writeScratchLines(u"\\tools\\ntmss.csv"_s, {
                                                   u"Papyrus"_s,
                                                   u"P10;IV;B;Rm 1;P10 name;P10 place"_s,
                                                   u"P1;III;A;\"Mt 1:1; 2\";Name;Place"_s,
                                                   u"ab;IV;A and B;\"e\";N"_s,
                                                   u"mab;IV;M: A and B;\"e\";N"_s,
                                                   u"mt;IV;Matthew;\"e\";N"_s,
                                                   u"q;IV;\"A; B\";x;y"_s,
                                                   u"e;V;;Jn 1;Name;Place"_s,
                                                   u"e2;V;;Jn 1"_s,
                                                   u"c;V;c;\"e\";N"_s,
                                                   u"w;V;W;\"e\";N"_s,
                                                   u"dash;V;-;\"e\";N"_s,
                                                   u"gospels;V;B in gospels, A in rest;\"e a p\";Codex"_s,
                                                   u"lone;II;\"A;B"_s,
                                                   u"bare;"_s,
                                                   u"P52;II;A;Jn 18;Rylands"_s,
                                               });
    // "Matthew" loses its inner "the" and becomes "Matw". The quoted third field "A; B" fills both
    // category and contents, and the x and y after it make the name " x y". With an empty category
    // the rest is joined into the contents without its ";": "Jn 1;Name;Place" gives "Jn
    // 1NamePlace" and no name. A quote that opens and never closes turns "A;B" into the contents
    // "AB".
    const RecordCase cases[] = {
        // P1 is not taken for the P10 line above it; the quoted contents lose quotes and ";".
        {"quoted contents", u"P1", {u"III"_s, u"alexandrin"_s, u"Mt 1:1; 2"_s, u" Name Place"_s}},
        {"A and B", u"ab", {u"IV"_s, u"alexandrin et B"_s, u"e"_s, u" N"_s}},
        {"M: A and B", u"mab", {u"IV"_s, u"Mixte: alexandrin et B"_s, u"e"_s, u" N"_s}},
        {"the deleted inside words", u"mt", {u"IV"_s, u"Matw"_s, u"e"_s, u" N"_s}},
        {"quoted third field in both boxes", u"q", {u"IV"_s, u"A; B"_s, u"A; B"_s, u" x y"_s}},
        {"empty category", u"e", {u"V"_s, u""_s, u"Jn 1NamePlace"_s, u""_s}},
        {"empty category, contents last", u"e2", {u"V"_s, u""_s, u"Jn 1"_s, u""_s}},
        {"bare c", u"c", {u"V"_s, u"césaréen"_s, u"e"_s, u" N"_s}},
        {"bare W", u"w", {u"V"_s, u"occidental"_s, u"e"_s, u" N"_s}},
        {"- category", u"dash", {u"V"_s, u"-"_s, u"e"_s, u" N"_s}},
        {"phrase",
         u"gospels",
         {u"V"_s, u"byzantin dans évangiles, alexandrin dans reste"_s, u"e a p"_s, u" Codex"_s}},
        {"lone quote mark", u"lone", {u"II"_s, u""_s, u"AB"_s, u""_s}},
        {"id alone", u"bare", {u""_s, u""_s, u""_s, u""_s}},
        {"no record", u"P5", {}},
        {"case counts", u"p52", {}},
    };
    frmNTPapyri.get();
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Nothing is cleared by hand between cases: "bare" follows "lone", so its empty boxes show
        // that "II" and "AB" are overwritten.
        frmNTPapyri->cboChoix->setText(QString::fromUtf16(c.id));
        frmNTPapyri->btnGo_Click();
        expectDetails(c.want);
    }
}

// The expected texts keep the marks of replacements made one after another. In "Giuda other" the
// "a " becomes "alexandrin ", giving "Giudalexandrin other"; "Giuda" is then found in it and
// becomes "Jude", and "other" becomes "autre". Another order would change such results. Blanks
// count too: "x W" loses the blank before W and gains one at the end.
TEST(GntCategory, TranslationRowsApplyInOrder) {
    const std::pair<const char16_t*, const char16_t*> rows[] = {
        {u"A", u"alexandrin"},
        {u"b", u"byzantin"},
        {u"M", u"mixte"},
        {u"A and B", u"alexandrin et B"},
        {u"x W", u"xoccidental "},
        {u"Mixed like B", u"Mixte comme  B"},
        {u"mostly catholics", u"essentiellement épîtres 'catholiques'"},
        {u"Giuda", u"Jude"},
        {u"other", u"autre"},
        {u"Giuda other", u"Judelexandrin autre"},
        {u"C A", u"C A"},
        {u"", u""},
    };
    for (const auto& [in, out] : rows)
        EXPECT_EQ(gntCategory(QString::fromUtf16(in)), QString::fromUtf16(out));
}

// ---- Complete-list look-up

TEST_F(ManuscriptsTest, CompleteListRecordsFillTheBoxes) {
    writeScratchLines(u"\\tools\\nttout.csv"_s, {
                                                    u"Papyrus;;;;;;"_s,
                                                    u";"_s,
                                                    u"P52;Ryl;II;I;A;\"Jn 18; 31\";Manchester;JRL"_s,
                                                    u"P2;N;III;-;B;Lc;Paris"_s,
                                                    u"P3;N<p>x;IV;I;A;Mt;a<p>b"_s,
                                                    u"P4;"_s,
                                                    u"P5;Name only"_s,
                                                });
    frmNTPapyri.get();
    applyMode(u"Liste complète"_s);
    EXPECT_EQ(frmNTPapyri->cboChoix->Text(), u"P52");
    QStringList ids;
    for (int i = 0; i < frmNTPapyri->cboChoix->ListCount(); ++i) ids << frmNTPapyri->cboChoix->List(i);
    EXPECT_EQ(ids, (QStringList{u"P52"_s, u"P2"_s, u"P3"_s, u"P4"_s, u"P5"_s}));

    // Quoted contents keep their inner ";" but start with a line break; unquoted ones such as "Lc"
    // do not. "Nom : " stands before the name in the records that go on after it, while P5, with
    // the name alone, shows just "Name only". P4 has neither category part, so only the joining ",
    // " is left.
    const RecordCase cases[] = {
        {"quoted contents",
         u"P52",
         {u"II"_s, u"A, I"_s, kCrLf + u"Jn 18; 31"_s,
          u"Nom : Ryl"_s + kCrLf + u"Manchester"_s + kCrLf + u"JRL"_s}},
        {"- category", u"P2", {u"III"_s, u"-, B"_s, u"Lc"_s, u"Nom : N"_s + kCrLf + u"Paris"_s}},
        {"<p> marks", u"P3", {u"IV"_s, u"A, I"_s, u"Mt"_s, u"Nom : N x"_s + kCrLf + u"a b"_s}},
        {"id alone", u"P4", {u""_s, u", "_s, u""_s, u""_s}},
        {"name alone", u"P5", {u""_s, u", "_s, u""_s, u"Name only"_s}},
        {"no record", u"P1", {}},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.what);
        frmNTPapyri->cboChoix->setText(QString::fromUtf16(c.id));
        frmNTPapyri->btnGo_Click();
        expectDetails(c.want);
    }
}

// ---- Papyrus look-up

TEST_F(ManuscriptsTest, PapyrusRecordsFillTheBoxesAndTheContentsList) {
    writeScratchLines(u"\\tools\\NT_Papyri.csv"_s, {
                                                       u"p10;2-n;IV;Rm 1; *;x"_s,
                                                       u"p1;1-fe;III;Mt 1:1; *;a;b"_s,
                                                       u"p3;3-n;IV;Lc 2 ; ;x;y"_s,
                                                       u"p7;2;V;abcdef"_s,
                                                       u"p9;5;\"VI\";\"a;b\" *;z\"q"_s,
                                                       u"p8;4-fr;V;x*;y"_s,
                                                   });
    // A block runs from the papyrus's own line to the line beginning "Number", so "after the
    // block" is not listed. P1 has two blocks and both are read. " Mt 1:1; " loses its blanks and
    // its ";", and the lines ";;" and "   " add one empty row between them, which makes four rows
    // in all.
    writeScratchLines(u"\\tools\\NT_Papyri2.csv"_s, {
                                                        u"P10;ten;;"_s,
                                                        u"Rm 1:1;"_s,
                                                        u"Number of verses: 1"_s,
                                                        u"P1;one;;"_s,
                                                        u" Mt 1:1; "_s,
                                                        u";;"_s,
                                                        u"   "_s,
                                                        u"Mt 1:2"_s,
                                                        u"Number of verses: 2"_s,
                                                        u"after the block"_s,
                                                        u"P1;again;;"_s,
                                                        u"Mt 1:3"_s,
                                                    });
    struct Case {
        const char* what;
        const char16_t* number;
        Details want;
        QStringList list;
    };
    // In the star form the two characters before "*" are dropped: "Mt 1:1; *" gives "Mt 1:1",
    // while the single "x" of p8 is too short and gives empty contents. The names after a star
    // start with a line break, those after "; ;" do not. With neither mark, "abcdef" leaves the
    // contents empty and puts "cdef" in the name box.
    const Case cases[] = {
        {"star form",
         u"1",
         {u"III"_s, u"Texte de très bonne qualité, fixé"_s, u"Mt 1:1"_s, kCrLf + u"a"_s + kCrLf + u"b"_s},
         {u"Mt 1:1"_s, u""_s, u"Mt 1:2"_s, u"Mt 1:3"_s}},
        {"'; ;' form",
         u"3",
         {u"IV"_s, u"Texte mixte, de moyenne qualité, normal"_s, u"Lc 2"_s, u"x"_s + kCrLf + u"y"_s},
         {}},
        {"neither form", u"7", {u"V"_s, u"Texte de bonne qualité"_s, u""_s, u"cdef"_s}, {}},
        {"quotes and ';' removed", u"9", {u"VI"_s, u"Texte byzantin"_s, u"ab"_s, kCrLf + u"zq"_s}, {}},
        {"short text before the star",
         u"8",
         {u"V"_s, u"Texte occidental, libre"_s, u""_s, kCrLf + u"y"_s},
         {}},
    };
    frmNTPapyri.get();
    applyMode(u"papyri uniquement"_s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmNTPapyri->txtPapyrus->setText(QString::fromUtf16(c.number));
        FrmNTPapyri& w = *frmNTPapyri;
        EXPECT_EQ(w.txtDate->Text(), c.want.date);
        EXPECT_EQ(w.txtCategorie->Text(), c.want.category);
        EXPECT_EQ(w.txtcontenu->Text(), c.want.contents);
        EXPECT_EQ(w.txtNom->Text(), c.want.name);
        QStringList list;
        for (int i = 0; i < w.lstContenu->ListCount(); ++i) list << w.lstContenu->List(i);
        EXPECT_EQ(list, c.list);
        EXPECT_EQ(w.lblNombre->Caption(), QString::number(c.list.size()));
        // Emptying the box between cases must not count as asking for a papyrus: no answer is
        // scripted, and the check after the loop finds no message.
        frmNTPapyri->txtPapyrus->setText(QString());
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

// The digit picks the sentence and the ending after "-" adds a word: "1-fe" is the sentence for 1
// followed by ", fixé". A text that matches no row comes back as it is, so "x" stays "x".
TEST(PapyrusCategory, TableRowsApplyInOrder) {
    EXPECT_EQ(papyrusCategory(u"1-fe"_s), u"Texte de très bonne qualité, fixé");
    EXPECT_EQ(papyrusCategory(u"3-n"_s), u"Texte mixte, de moyenne qualité, normal");
    EXPECT_EQ(papyrusCategory(u"5-fr"_s), u"Texte byzantin, libre");
    EXPECT_EQ(papyrusCategory(u"x"_s), u"x");
}

// ---- The window

TEST_F(ManuscriptsTest, OpensOnP1InTheGntMode) {
    // The line ";x" still gives an id, an empty one, while the heading gives none. The file has to
    // exist before the menu click, because that opens the window and looks up p1 with no press of
    // ok.
    writeScratchLines(u"\\tools\\ntmss.csv"_s,
                      {u"Papyrus"_s, u"p1;III;A;\"Mt 1\";P. Oxy. 2"_s, u";x"_s, u"p4;III;A;Lc;Paris"_s});
    frmBible->menuItem(u"mnuManuscrits"_s)->click();
    FrmNTPapyri& w = *frmNTPapyri;
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Caption(), u"  Manuscrits du Nouveau Testament");
    EXPECT_EQ(w.cboversion->Text(), u"GNT mss");
    ASSERT_EQ(w.cboversion->ListCount(), 3);
    EXPECT_EQ(w.cboversion->List(1), u"papyri uniquement");
    EXPECT_EQ(w.cboversion->List(2), u"Liste complète");
    QStringList ids;
    for (int i = 0; i < w.cboChoix->ListCount(); ++i) ids << w.cboChoix->List(i);
    EXPECT_EQ(ids, (QStringList{u"p1"_s, u""_s, u"p4"_s}));
    EXPECT_EQ(w.cboChoix->Text(), u"p1");
    expectDetails({u"III"_s, u"alexandrin"_s, u"Mt 1"_s, u" P. Oxy. 2"_s});
    EXPECT_TRUE(w.txtPapyrus->isHidden());
    EXPECT_TRUE(w.lstContenu->isHidden());
}

TEST_F(ManuscriptsTest, AModeClickClearsAndTheFocusLeavingAppliesIt) {
    // Both files hold p1 under different names, Oxy here and All in the complete list, so the name
    // box tells which file a look-up read.
    writeScratchLines(u"\\tools\\ntmss.csv"_s, {u"p1;III;A;Mt 1;Oxy"_s});
    writeScratchLines(u"\\tools\\nttout.csv"_s,
                      {u"P52;Ryl;II;I;A;Jn 18;Manchester"_s, u"p1;All;III;I;A;Mt;x"_s});
    FrmNTPapyri& w = *frmNTPapyri;
    ASSERT_EQ(w.txtDate->Text(), u"III");

    w.cboversion->setListIndex(2);  // picks "Liste complète": runs the click
    expectEmptyDetails();
    EXPECT_EQ(w.cboChoix->Text(), u"p1");  // the id list follows only when the focus leaves
    // Leaving the focus loads the ids of the new mode and puts the first one in the box, but looks
    // nothing up: the details stay empty until ok.
    w.cboversion_LostFocus();
    EXPECT_EQ(w.cboChoix->Text(), u"P52");
    expectEmptyDetails();
    w.btnGo_Click();
    expectDetails({u"II"_s, u"A, I"_s, u"Jn 18"_s, u"Nom : Ryl"_s + kCrLf + u"Manchester"_s});

    // A mode text none of the three: the GNT ids, but "ok" reads the complete list.
    applyMode(u"autre"_s);
    EXPECT_EQ(w.cboChoix->Text(), u"p1");
    EXPECT_EQ(w.cboChoix->ListCount(), 1);
    w.btnGo_Click();
    EXPECT_EQ(w.txtNom->Text(), u"Nom : All"_s + kCrLf + u"x"_s);

    // Papyri: the id box, "ok" and the contents box make way for the papyrus box and the list.
    applyMode(u"papyri uniquement"_s);
    // isHidden reports the control's own state. This test never shows the window, so isVisible
    // would be false for every control and prove nothing.
    EXPECT_TRUE(w.cboChoix->isHidden());
    EXPECT_TRUE(w.btnGo->isHidden());
    EXPECT_TRUE(w.txtcontenu->isHidden());
    EXPECT_FALSE(w.txtPapyrus->isHidden());
    EXPECT_FALSE(w.lstContenu->isHidden());
    EXPECT_EQ(w.cboChoix->ListCount(), 0);
    EXPECT_EQ(w.cboChoix->Text(), u"");
    // An empty id: the details are cleared, nothing else.
    w.btnGo_Click();
    expectEmptyDetails();
}

// Typing 100 passes through 1, 10 and 100. Here 1 and 100 exist and 10 does not, so the half-typed
// number brings up the message and clears the record that 1 had filled.
TEST_F(ManuscriptsTest, ThePapyrusBoxLooksUpAtEachKeystroke) {
    writeScratchLines(u"\\tools\\NT_Papyri.csv"_s,
                      {u"p1;1-n;III;Mt 1; *;Oxy"_s, u"p100;2-n;IV;Jc 3; *;Oxy 4449"_s});
    writeScratchLines(u"\\tools\\NT_Papyri2.csv"_s, {u"P100;x;;"_s, u"Jc 3:13;"_s, u"Number"_s});
    FrmNTPapyri& w = *frmNTPapyri;
    applyMode(u"papyri uniquement"_s);

    w.txtPapyrus->setText(u"1"_s);
    EXPECT_EQ(w.txtcontenu->Text(), u"Mt 1");
    EXPECT_EQ(w.lblNombre->Caption(), u"0");
    dialogs.answer(vbOK);
    w.txtPapyrus->setText(u"10"_s);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].prompt, u"Le papyrus 10 n'existe pas !");
    EXPECT_EQ(dialogs.shown()[0].style, vbInformation);
    expectEmptyDetails();
    w.txtPapyrus->setText(u"100"_s);
    EXPECT_EQ(w.txtDate->Text(), u"IV");
    EXPECT_EQ(w.lstContenu->ListCount(), 1);
    EXPECT_EQ(w.lblNombre->Caption(), u"1");

    // A number as typed: a blank before it finds nothing.
    dialogs.answer(vbOK);
    w.txtPapyrus->setText(u" 1"_s);
    EXPECT_EQ(dialogs.shown().back().prompt, u"Le papyrus  1 n'existe pas !");

    // A click empties the box and the details.
    w.txtPapyrus->setText(u"100"_s);
    w.txtPapyrus_Click();
    EXPECT_EQ(w.txtPapyrus->Text(), u"");
    expectEmptyDetails();
    EXPECT_EQ(dialogs.shown().size(), 2u);
}

// In the papyri mode the "ok" and "X" buttons are hidden: Enter and Escape in the papyrus box
// leave the record shown and the window open.
TEST_F(ManuscriptsTest, EnterAndEscapeInThePapyrusBoxKeepTheRecord) {
    writeScratchLines(u"\\tools\\NT_Papyri.csv"_s, {u"p52;2-n;II;Jn 18; *;Rylands"_s});
    writeScratchLines(u"\\tools\\NT_Papyri2.csv"_s, {u"P52;x;;"_s, u"Jn 18:31;"_s, u"Number"_s});
    FrmNTPapyri& w = *frmNTPapyri;
    applyMode(u"papyri uniquement"_s);
    w.txtPapyrus->setText(u"52"_s);
    ASSERT_EQ(w.txtcontenu->Text(), u"Jn 18");
    const Details shown = details();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        QTest::keyClick(w.txtPapyrus, key);
        // A failure must stop the test here: w would refer to a window that is gone, and the
        // helper below would create a new one.
        ASSERT_TRUE(frmNTPapyri.exists());
        expectDetails(shown);
        EXPECT_EQ(w.lstContenu->ListCount(), 1);
        EXPECT_EQ(w.txtPapyrus->Text(), u"52"_s);
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

// No list file is written here. A missing papyrus list differs from a missing record: 52 brings no
// "n'existe pas" message, only empty details.
TEST_F(ManuscriptsTest, MissingListsShowNothingAndSayNothing) {
    FrmNTPapyri& w = *frmNTPapyri;
    EXPECT_EQ(w.cboChoix->ListCount(), 0);
    expectEmptyDetails();
    applyMode(u"Liste complète"_s);
    EXPECT_EQ(w.cboChoix->ListCount(), 0);
    w.btnGo_Click();
    expectEmptyDetails();
    applyMode(u"papyri uniquement"_s);
    w.txtPapyrus->setText(u"52"_s);
    expectEmptyDetails();
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ManuscriptsTest, AwkwardFilesAreReadWithoutFailing) {
    const QByteArray megabyte(1 << 20, 'x');
    // Seven lines, two of them with no ";", give the five ids checked below. They mix lone quotes,
    // empty fields and fields of 1 << 20 = 1,048,576 characters.
    tree.write(u"\\tools\\ntmss.csv"_s,
               megabyte + "\n\"\n;\n\"p1;\nP;;\"\nx1;I;\"A\n" + megabyte + ";" + megabyte);
    // p1 has only a quote, p2 stops after its category, and p3 has a megabyte before its star. In
    // the second file the P3 block holds one megabyte line, which must come back uncut as a single
    // row.
    tree.write(u"\\tools\\NT_Papyri.csv"_s, "p1;\"\np2;1;\n" + megabyte + "\np3;" + megabyte + "*");
    tree.write(u"\\tools\\NT_Papyri2.csv"_s, "P3;\n" + megabyte + "\nNumber");
    FrmNTPapyri& w = *frmNTPapyri;
    EXPECT_EQ(w.cboChoix->ListCount(), 5);
    w.cboChoix->setText(u"x1"_s);
    w.btnGo_Click();
    EXPECT_EQ(w.txtDate->Text(), u"I");
    applyMode(u"papyri uniquement"_s);
    for (const char16_t* n : {u"1", u"2", u"3"}) w.txtPapyrus->setText(QString::fromUtf16(n));
    EXPECT_EQ(w.lstContenu->ListCount(), 1);
    EXPECT_EQ(w.lstContenu->List(0).size(), 1 << 20);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ManuscriptsTest, ADoubleClickedTextTypeShowsItsDescription) {
    FrmNTPapyri& w = *frmNTPapyri;
    struct Case {
        const char16_t* category;
        const char* starts;  // empty: no message
    };
    // The English names match whatever their case and bring up a message; the French words that
    // the look-ups write, such as "alexandrin", bring up none.
    const Case cases[] = {
        {u"Western", "The Western branch is characterized as: Marked by paraphrase"},
        {u"western", "The Western branch"},
        {u"ALEXANDRIAN", "The Alexandrian branch is characterized as: Conservative."},
        {u"byzantine", "The Byzantine branch"},
        {u"Caesarean", "The Caesarean branch"},
        {u"alexandrin", ""},
        {u"occidental", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.category).toStdString());
        dialogs.clear();
        w.txtCategorie->setText(QString::fromUtf16(c.category));
        w.txtCategorie->selectRunAt(1);
        if (*c.starts) dialogs.answer(vbOK);
        w.txtCategorie_DblClick();
        if (!*c.starts) {
            EXPECT_TRUE(dialogs.shown().empty());
            continue;
        }
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_TRUE(dialogs.shown()[0].prompt.startsWith(QString::fromUtf8(c.starts)));
        EXPECT_EQ(dialogs.shown()[0].style, vbOKOnly);
    }
}

TEST_F(ManuscriptsTest, BothCloseControlsUnloadTheWindow) {
    frmNTPapyri->btnFermer_Click();
    EXPECT_FALSE(frmNTPapyri.exists());
    // The first call unloaded the window, so this use creates a new one for the other control to
    // close.
    frmNTPapyri->Command1_Click();
    EXPECT_FALSE(frmNTPapyri.exists());
}

}  // namespace
}  // namespace kestrin::test
