// The manuscripts window and its three list look-ups: each record of a small list file against
// the boxes it fills, the modes of the window and the text-type descriptions.
#include "parallel/frm_nt_papyri.h"
#include "parallel/manuscript_lists.h"
#include "parallel_test_support.h"

namespace kestrin::test {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The four boxes of the details.
struct Details {
    QString date, category, contents, name;
};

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
    void expectEmptyDetails() {
        expectDetails({});
        EXPECT_EQ(frmNTPapyri->lstContenu->ListCount(), 0);
        EXPECT_EQ(frmNTPapyri->lblNombre->Caption(), u"");
    }
    // Applies a mode as the user does: picks it, then the focus leaves the mode box.
    void applyMode(const QString& mode) {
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
    writeLines(u"\\tools\\ntmss.csv"_qs, {
                                             u"Papyrus"_qs,
                                             u"P10;IV;B;Rm 1;P10 name;P10 place"_qs,
                                             u"P1;III;A;\"Mt 1:1; 2\";Name;Place"_qs,
                                             u"ab;IV;A and B;\"e\";N"_qs,
                                             u"mab;IV;M: A and B;\"e\";N"_qs,
                                             u"mt;IV;Matthew;\"e\";N"_qs,
                                             u"q;IV;\"A; B\";x;y"_qs,
                                             u"e;V;;Jn 1;Name;Place"_qs,
                                             u"e2;V;;Jn 1"_qs,
                                             u"c;V;c;\"e\";N"_qs,
                                             u"w;V;W;\"e\";N"_qs,
                                             u"dash;V;-;\"e\";N"_qs,
                                             u"gospels;V;B in gospels, A in rest;\"e a p\";Codex"_qs,
                                             u"lone;II;\"A;B"_qs,
                                             u"bare;"_qs,
                                             u"P52;II;A;Jn 18;Rylands"_qs,
                                         });
    const RecordCase cases[] = {
        // P1 is not taken for the P10 line above it; the quoted contents lose quotes and ";".
        {"quoted contents", u"P1", {u"III"_qs, u"alexandrin"_qs, u"Mt 1:1; 2"_qs, u" Name Place"_qs}},
        {"A and B", u"ab", {u"IV"_qs, u"alexandrin et B"_qs, u"e"_qs, u" N"_qs}},
        {"M: A and B", u"mab", {u"IV"_qs, u"Mixte: alexandrin et B"_qs, u"e"_qs, u" N"_qs}},
        {"the deleted inside words", u"mt", {u"IV"_qs, u"Matw"_qs, u"e"_qs, u" N"_qs}},
        {"quoted third field in both boxes", u"q", {u"IV"_qs, u"A; B"_qs, u"A; B"_qs, u" x y"_qs}},
        {"empty category", u"e", {u"V"_qs, u""_qs, u"Jn 1NamePlace"_qs, u""_qs}},
        {"empty category, contents last", u"e2", {u"V"_qs, u""_qs, u"Jn 1"_qs, u""_qs}},
        {"bare c", u"c", {u"V"_qs, u"césaréen"_qs, u"e"_qs, u" N"_qs}},
        {"bare W", u"w", {u"V"_qs, u"occidental"_qs, u"e"_qs, u" N"_qs}},
        {"- category", u"dash", {u"V"_qs, u"-"_qs, u"e"_qs, u" N"_qs}},
        {"phrase",
         u"gospels",
         {u"V"_qs, u"byzantin dans évangiles, alexandrin dans reste"_qs, u"e a p"_qs, u" Codex"_qs}},
        {"lone quote mark", u"lone", {u"II"_qs, u""_qs, u"AB"_qs, u""_qs}},
        {"id alone", u"bare", {u""_qs, u""_qs, u""_qs, u""_qs}},
        {"no record", u"P5", {}},
        {"case counts", u"p52", {}},
    };
    frmNTPapyri.get();
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.what);
        frmNTPapyri->cboChoix->setText(QString::fromUtf16(c.id));
        frmNTPapyri->btnGo_Click();
        expectDetails(c.want);
    }
}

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
    writeLines(u"\\tools\\nttout.csv"_qs, {
                                              u"Papyrus;;;;;;"_qs,
                                              u";"_qs,
                                              u"P52;Ryl;II;I;A;\"Jn 18; 31\";Manchester;JRL"_qs,
                                              u"P2;N;III;-;B;Lc;Paris"_qs,
                                              u"P3;N<p>x;IV;I;A;Mt;a<p>b"_qs,
                                              u"P4;"_qs,
                                              u"P5;Name only"_qs,
                                          });
    frmNTPapyri.get();
    applyMode(u"Liste complète"_qs);
    EXPECT_EQ(frmNTPapyri->cboChoix->Text(), u"P52");
    QStringList ids;
    for (int i = 0; i < frmNTPapyri->cboChoix->ListCount(); ++i) ids << frmNTPapyri->cboChoix->List(i);
    EXPECT_EQ(ids, (QStringList{u"P52"_qs, u"P2"_qs, u"P3"_qs, u"P4"_qs, u"P5"_qs}));

    const RecordCase cases[] = {
        {"quoted contents",
         u"P52",
         {u"II"_qs, u"A, I"_qs, kCrLf + u"Jn 18; 31"_qs,
          u"Nom : Ryl"_qs + kCrLf + u"Manchester"_qs + kCrLf + u"JRL"_qs}},
        {"- category", u"P2", {u"III"_qs, u"-, B"_qs, u"Lc"_qs, u"Nom : N"_qs + kCrLf + u"Paris"_qs}},
        {"<p> marks", u"P3", {u"IV"_qs, u"A, I"_qs, u"Mt"_qs, u"Nom : N x"_qs + kCrLf + u"a b"_qs}},
        {"id alone", u"P4", {u""_qs, u", "_qs, u""_qs, u""_qs}},
        {"name alone", u"P5", {u""_qs, u", "_qs, u""_qs, u"Name only"_qs}},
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
    writeLines(u"\\tools\\NT_Papyri.csv"_qs, {
                                                 u"p10;2-n;IV;Rm 1; *;x"_qs,
                                                 u"p1;1-fe;III;Mt 1:1; *;a;b"_qs,
                                                 u"p3;3-n;IV;Lc 2 ; ;x;y"_qs,
                                                 u"p7;2;V;abcdef"_qs,
                                                 u"p9;5;\"VI\";\"a;b\" *;z\"q"_qs,
                                                 u"p8;4-fr;V;x*;y"_qs,
                                             });
    writeLines(u"\\tools\\NT_Papyri2.csv"_qs, {
                                                  u"P10;ten;;"_qs,
                                                  u"Rm 1:1;"_qs,
                                                  u"Number of verses: 1"_qs,
                                                  u"P1;one;;"_qs,
                                                  u" Mt 1:1; "_qs,
                                                  u";;"_qs,
                                                  u"   "_qs,
                                                  u"Mt 1:2"_qs,
                                                  u"Number of verses: 2"_qs,
                                                  u"after the block"_qs,
                                                  u"P1;again;;"_qs,
                                                  u"Mt 1:3"_qs,
                                              });
    struct Case {
        const char* what;
        const char16_t* number;
        Details want;
        QStringList list;
    };
    const Case cases[] = {
        {"star form",
         u"1",
         {u"III"_qs, u"Texte de très bonne qualité, fixé"_qs, u"Mt 1:1"_qs,
          kCrLf + u"a"_qs + kCrLf + u"b"_qs},
         {u"Mt 1:1"_qs, u""_qs, u"Mt 1:2"_qs, u"Mt 1:3"_qs}},
        {"'; ;' form",
         u"3",
         {u"IV"_qs, u"Texte mixte, de moyenne qualité, normal"_qs, u"Lc 2"_qs, u"x"_qs + kCrLf + u"y"_qs},
         {}},
        {"neither form", u"7", {u"V"_qs, u"Texte de bonne qualité"_qs, u""_qs, u"cdef"_qs}, {}},
        {"quotes and ';' removed", u"9", {u"VI"_qs, u"Texte byzantin"_qs, u"ab"_qs, kCrLf + u"zq"_qs}, {}},
        {"short text before the star",
         u"8",
         {u"V"_qs, u"Texte occidental, libre"_qs, u""_qs, kCrLf + u"y"_qs},
         {}},
    };
    frmNTPapyri.get();
    applyMode(u"papyri uniquement"_qs);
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
        frmNTPapyri->txtPapyrus->setText(QString());
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST(PapyrusCategory, TableRowsApplyInOrder) {
    EXPECT_EQ(papyrusCategory(u"1-fe"_qs), u"Texte de très bonne qualité, fixé");
    EXPECT_EQ(papyrusCategory(u"3-n"_qs), u"Texte mixte, de moyenne qualité, normal");
    EXPECT_EQ(papyrusCategory(u"5-fr"_qs), u"Texte byzantin, libre");
    EXPECT_EQ(papyrusCategory(u"x"_qs), u"x");
}

// ---- The window

TEST_F(ManuscriptsTest, OpensOnP1InTheGntMode) {
    writeLines(u"\\tools\\ntmss.csv"_qs,
               {u"Papyrus"_qs, u"p1;III;A;\"Mt 1\";P. Oxy. 2"_qs, u";x"_qs, u"p4;III;A;Lc;Paris"_qs});
    frmBible->menuItem(u"mnuManuscrits"_qs)->click();
    FrmNTPapyri& w = *frmNTPapyri;
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Caption(), u"  Manuscrits du Nouveau Testament");
    EXPECT_EQ(w.cboversion->Text(), u"GNT mss");
    ASSERT_EQ(w.cboversion->ListCount(), 3);
    EXPECT_EQ(w.cboversion->List(1), u"papyri uniquement");
    EXPECT_EQ(w.cboversion->List(2), u"Liste complète");
    QStringList ids;
    for (int i = 0; i < w.cboChoix->ListCount(); ++i) ids << w.cboChoix->List(i);
    EXPECT_EQ(ids, (QStringList{u"p1"_qs, u""_qs, u"p4"_qs}));
    EXPECT_EQ(w.cboChoix->Text(), u"p1");
    expectDetails({u"III"_qs, u"alexandrin"_qs, u"Mt 1"_qs, u" P. Oxy. 2"_qs});
    EXPECT_TRUE(w.txtPapyrus->isHidden());
    EXPECT_TRUE(w.lstContenu->isHidden());
}

TEST_F(ManuscriptsTest, AModeClickClearsAndTheFocusLeavingAppliesIt) {
    writeLines(u"\\tools\\ntmss.csv"_qs, {u"p1;III;A;Mt 1;Oxy"_qs});
    writeLines(u"\\tools\\nttout.csv"_qs, {u"P52;Ryl;II;I;A;Jn 18;Manchester"_qs, u"p1;All;III;I;A;Mt;x"_qs});
    FrmNTPapyri& w = *frmNTPapyri;
    ASSERT_EQ(w.txtDate->Text(), u"III");

    w.cboversion->setListIndex(2);  // picks "Liste complète": runs the click
    expectEmptyDetails();
    EXPECT_EQ(w.cboChoix->Text(), u"p1");  // the id list follows only when the focus leaves
    w.cboversion_LostFocus();
    EXPECT_EQ(w.cboChoix->Text(), u"P52");
    expectEmptyDetails();
    w.btnGo_Click();
    expectDetails({u"II"_qs, u"A, I"_qs, u"Jn 18"_qs, u"Nom : Ryl"_qs + kCrLf + u"Manchester"_qs});

    // A mode text none of the three: the GNT ids, but "ok" reads the complete list.
    applyMode(u"autre"_qs);
    EXPECT_EQ(w.cboChoix->Text(), u"p1");
    EXPECT_EQ(w.cboChoix->ListCount(), 1);
    w.btnGo_Click();
    EXPECT_EQ(w.txtNom->Text(), u"Nom : All"_qs + kCrLf + u"x"_qs);

    // Papyri: the id box, "ok" and the contents box make way for the papyrus box and the list.
    applyMode(u"papyri uniquement"_qs);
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

TEST_F(ManuscriptsTest, ThePapyrusBoxLooksUpAtEachKeystroke) {
    writeLines(u"\\tools\\NT_Papyri.csv"_qs,
               {u"p1;1-n;III;Mt 1; *;Oxy"_qs, u"p100;2-n;IV;Jc 3; *;Oxy 4449"_qs});
    writeLines(u"\\tools\\NT_Papyri2.csv"_qs, {u"P100;x;;"_qs, u"Jc 3:13;"_qs, u"Number"_qs});
    FrmNTPapyri& w = *frmNTPapyri;
    applyMode(u"papyri uniquement"_qs);

    w.txtPapyrus->setText(u"1"_qs);
    EXPECT_EQ(w.txtcontenu->Text(), u"Mt 1");
    EXPECT_EQ(w.lblNombre->Caption(), u"0");
    dialogs.answer(vbOK);
    w.txtPapyrus->setText(u"10"_qs);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].prompt, u"Le papyrus 10 n'existe pas !");
    EXPECT_EQ(dialogs.shown()[0].style, vbInformation);
    expectEmptyDetails();
    w.txtPapyrus->setText(u"100"_qs);
    EXPECT_EQ(w.txtDate->Text(), u"IV");
    EXPECT_EQ(w.lstContenu->ListCount(), 1);
    EXPECT_EQ(w.lblNombre->Caption(), u"1");

    // A number as typed: a blank before it finds nothing.
    dialogs.answer(vbOK);
    w.txtPapyrus->setText(u" 1"_qs);
    EXPECT_EQ(dialogs.shown().back().prompt, u"Le papyrus  1 n'existe pas !");

    // A click empties the box and the details.
    w.txtPapyrus->setText(u"100"_qs);
    w.txtPapyrus_Click();
    EXPECT_EQ(w.txtPapyrus->Text(), u"");
    expectEmptyDetails();
    EXPECT_EQ(dialogs.shown().size(), 2u);
}

TEST_F(ManuscriptsTest, MissingListsShowNothingAndSayNothing) {
    FrmNTPapyri& w = *frmNTPapyri;
    EXPECT_EQ(w.cboChoix->ListCount(), 0);
    expectEmptyDetails();
    applyMode(u"Liste complète"_qs);
    EXPECT_EQ(w.cboChoix->ListCount(), 0);
    w.btnGo_Click();
    expectEmptyDetails();
    applyMode(u"papyri uniquement"_qs);
    w.txtPapyrus->setText(u"52"_qs);
    expectEmptyDetails();
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ManuscriptsTest, AwkwardFilesAreReadWithoutFailing) {
    const QByteArray megabyte(1 << 20, 'x');
    tree.write(u"\\tools\\ntmss.csv"_qs,
               megabyte + "\n\"\n;\n\"p1;\nP;;\"\nx1;I;\"A\n" + megabyte + ";" + megabyte);
    tree.write(u"\\tools\\NT_Papyri.csv"_qs, "p1;\"\np2;1;\n" + megabyte + "\np3;" + megabyte + "*");
    tree.write(u"\\tools\\NT_Papyri2.csv"_qs, "P3;\n" + megabyte + "\nNumber");
    FrmNTPapyri& w = *frmNTPapyri;
    EXPECT_EQ(w.cboChoix->ListCount(), 5);
    w.cboChoix->setText(u"x1"_qs);
    w.btnGo_Click();
    EXPECT_EQ(w.txtDate->Text(), u"I");
    applyMode(u"papyri uniquement"_qs);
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
    frmNTPapyri->Command1_Click();
    EXPECT_FALSE(frmNTPapyri.exists());
}

}  // namespace
}  // namespace kestrin::test
