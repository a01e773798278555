// The sample install folder's lexicons answer for the words of the "TM", "NA26+" and "Vulgate"
// sample verses as the passage box shows them; bad input and missing files end quietly.
#include <gtest/gtest.h>

#include <QFile>

#include "app/frm_bible.h"
#include "lexicons/frm_dico_hebreu.h"
#include "lexicons/frm_dico_lat_fr.h"
#include "lexicons/frm_lexique_nt.h"
#include "lexicons/hebrew_lexicon.h"
#include "lexicons/user_lexicons.h"
#include "support/test_env.h"

namespace kestrin::test {
namespace {

using namespace Qt::StringLiterals;

// Double-clicks words of real sample verses and checks that the matching lexicon window answers. A
// test copies the sample folders it needs, loads a verse through the main window's boxes, then
// walks the passage word by word; the version box decides which lexicon opens. The Hebrew window
// does its look-up on a timer, which the tests fire by hand, while the Greek and Latin windows are
// read straight after the double-click. The last test replaces the dictionaries with empty files
// and feeds in text they cannot hold.
class SampleLexicons : public WindowTest {
protected:
    InstallTree tree;
    FrmBible& b() { return *frmBible; }
    void load(const QString& version, const QString& livre, const QString& chapitre, const QString& verset) {
        b().cboversion->setText(version);
        b().cbolivre->setText(livre);
        b().txtChapitre->setText(chapitre);
        b().txtVerset->setText(verset);
        b().btnGo_Click();
    }
    // Double-clicks every blank-delimited run of the passage in turn.
    template <typename F>
    void eachWord(F&& check) {
        const QString text = b().txtPassage->Text();
        for (qsizetype at = 0; at < text.size();) {
            while (at < text.size() && text[at] == u' ') ++at;
            // Trailing blanks end the walk here, before an empty run could be selected.
            if (at >= text.size()) break;
            qsizetype end = text.indexOf(u' ', at);
            // The last word has no blank after it. For " ab cd" the runs are 1 to 3 and 4 to 6,
            // where 6 is the text's length.
            if (end < 0) end = text.size();
            b().txtPassage->selectRunAt(int(at));
            const QString run = b().txtPassage->SelText();
            b().txtPassage_DblClick();
            check(run);
            at = end;
        }
    }
};

TEST_F(SampleLexicons, EveryWordOfTheTMVerseHasItsEntry) {
    tree.copySample(u"modules"_s);
    tree.copySample(u"tools"_s);
    for (const QString& verset : {u"1"_s, u"2"_s}) {
        load(u"TM"_s, u"Genèse"_s, u"1"_s, verset);
        int words = 0;
        eachWord([&](const QString& run) {
            if (run == u":"_s) return;
            ++words;
            // The Hebrew look-up runs in the timer handler, so the boxes are checked only after it
            // is fired.
            frmDicoHebreu->Timer1_Timer();
            EXPECT_NE(frmDicoHebreu->txtNotes->Text(), kPasDeResultat) << run.toStdString();
            EXPECT_FALSE(frmDicoHebreu->txtFrancais->Text().isEmpty()) << run.toStdString();
            // Dropping the window makes the next word start with a new one, so a result left from
            // the previous word cannot satisfy the checks.
            frmDicoHebreu.reset();
        });
        // Guards against a passage that failed to load: with no words, the checks in the callback
        // would never run.
        EXPECT_GT(words, 6);
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(SampleLexicons, TheNA26VerseShowsAnalysesAndGlosses) {
    tree.copySample(u"modules"_s);
    tree.copySample(u"tools"_s);
    load(u"NA26+"_s, u"Jean"_s, u"1"_s, u"1"_s);
    int found = 0;
    eachWord([&](const QString& run) {
        if (run.endsWith(u',') || run.endsWith(u'.')) return;  // punctuation stays with the word here
        EXPECT_FALSE(frmLexiqueNT->txtAnalyse->Text().isEmpty()) << run.toStdString();
        EXPECT_NE(frmLexiqueNT->txtFrancais->Text(), u"Pas de définition"_s) << run.toStdString();
        ++found;
    });
    EXPECT_GE(found, 8);
    b().txtPassage->setText(u"logos"_s);
    b().txtPassage->selectAll();
    b().txtPassage_DblClick();
    EXPECT_EQ(frmLexiqueNT->txtGrec->Text(), u"logoj"_s);
    // The sample form list gives the lemma with its accent mark, lo/goj, while the Greek box keeps
    // the selected form with only the final s turned into j.
    EXPECT_EQ(frmLexiqueNT->txtVientde->Text(), u"lo/goj"_s);
    EXPECT_EQ(frmLexiqueNT->txtAnalyse->Text(), u"nom\r\nnominatif\r\nmasculin singulier\r\n"_s);
    EXPECT_EQ(frmLexiqueNT->txtFrancais->Text(), u"parole, discours; raison, compte rendu"_s);
}

TEST_F(SampleLexicons, TheVulgateVerseIsTranslatedAndAnalysed) {
    tree.copySample(u"modules"_s);
    tree.copySample(u"lex"_s);
    tree.copySample(u"tools"_s);
    load(u"Vulgate"_s, u"Genèse"_s, u"1"_s, u"1"_s);
    eachWord([&](const QString& run) {
        EXPECT_FALSE(frmDicoLatFr->Text2->Text().isEmpty()) << run.toStdString();
        // An unknown word also fills the box, with a text that ends in "mot inconnu.", so a
        // non-empty box alone would prove nothing.
        EXPECT_FALSE(frmDicoLatFr->Text2->Text().endsWith(u"mot inconnu."_s)) << run.toStdString();
    });
    b().txtPassage->setText(u"Deus"_s);
    b().txtPassage->selectAll();
    b().txtPassage_DblClick();
    EXPECT_EQ(frmDicoLatFr->Text2->Text(), u"deus, i, m. : dieu, divinité,"_s);
    // List rows count from zero, so this reads the last analysis added.
    EXPECT_EQ(frmDicoLatFr->List1->List(frmDicoLatFr->List1->ListCount() - 1),
              u"de.us - Nom vocatif masculin singulier"_s);
}

TEST_F(SampleLexicons, EmptyFilesAndForeignTextEndQuietly) {
    for (const QString& f : {u"tools/lexiqueheb.dic"_s, u"tools/greeknt.txt"_s, u"tools/packard.txt"_s,
                             u"tools/lexiquegr.txt"_s, u"lex/fralat.raw"_s, u"lex/LVD.raw"_s})
        tree.write(f, QByteArray());
    // Greek, Chinese and a character that takes two UTF-16 units. None of them exists in
    // Windows-1252, the encoding of the lexicon files.
    const QString foreign = u"λόγος\u4E2D\U0001F600"_s;
    for (const QString& version : {u"TM"_s, u"NA26+"_s, u"Vulgate"_s}) {
        // Each version meets an empty selection, foreign text, and the comma and quotes that have
        // a meaning in the lexicon files. No answer is queued, as no message box is expected.
        for (const QString& selection : {QString(), foreign, u"a,b \"c\""_s}) {
            b().cboversion->setText(version);
            b().txtPassage->setText(selection);
            b().txtPassage->selectAll();
            b().txtPassage_DblClick();
        }
    }
    frmDicoHebreu->Timer1_Timer();
    EXPECT_EQ(frmDicoHebreu->txtNotes->Text(), kPasDeResultat);
    EXPECT_EQ(frmLexiqueNT->txtFrancais->Text(), u"Pas de définition"_s);
    EXPECT_TRUE(dialogs.shown().empty());
    // Text outside Windows-1252 is refused: the file would hold "?" in its place.
    frmDicoHebreu->txtHebreu->setText(foreign);
    dialogs.answer(vbOK);
    frmDicoHebreu->btnAjouter_Click();
    EXPECT_EQ(tree.read(u"tools/lexiqueheb.dic"_s), QByteArray());
    // Stops the test unless exactly one box was shown, since the next line indexes the list.
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].prompt, kCaractereRefuse);
    EXPECT_EQ(frmDicoHebreu->txtHebreu->Text(), foreign);
}

}  // namespace
}  // namespace kestrin::test
