// The NT lexicon window: the analysis of a "NA26+" word from the form list and the code
// descriptions, the double-click that opens it, its live look-up and the entries it appends; and
// the French-to-Greek look-up of the Greek-French lexicon.
#include <gtest/gtest.h>

#include <cerrno>

#include "app/frm_bible.h"
#include "common/file_error.h"
#include "common/record_append.h"
#include "lexicons/frm_lexique_nt.h"
#include "lexicons/greek_lexicon.h"
#include "lexicons/user_lexicons.h"
#include "morphology_greek/nt_lexicon_morph.h"
#include "support/test_env.h"

namespace kestrin::test {
namespace {

using namespace Qt::StringLiterals;

// Drives the NT lexicon window and the French-to-Greek look-up against small dictionary files
// written into a temporary install tree. A Greek form is sought in greeknt.txt, which gives its
// code and lemma; the code leads to a description in packard.txt and the lemma to a gloss in
// lexiquegr.txt. The same window also works from its own boxes: a timer repeats the look-up in
// edit mode, and the add button appends to lexiquegr.dic. The tests call the timer and click
// handlers directly, so nothing waits on real time.
class NTLexicon : public WindowTest {
protected:
    InstallTree tree;
    FrmLexiqueNT& w() { return *frmLexiqueNT; }
    void SetUp() override {
        WindowTest::SetUp();
        // The first record is a near miss for LOGOS: the word opens a longer form and also stands
        // as its lemma, but in neither place is it followed by "<". The search must pass both and
        // stop at the second line.
        tree.write(u"tools/greeknt.txt"_s,
                   "LOGOSA<N  ASM>LOGOS\r\n"
                   "LOGOS<N       NSM>LOGOS,*QE*ON<N  ASM>QEOS\r\n"
                   "ABRAAM<X>ABRAAM\r\nKAI<C>KAI\r\nLUW<V           PAI>LUW\r\n");
        // A record is a code line, its description lines and a blank line. The X record has no
        // description, and the last one has no closing blank line, so both edges are covered.
        tree.write(u"tools/packard.txt"_s,
                   "X\r\n\r\nC\r\nconjonction\r\n\r\n"
                   "N NSM\r\nnom\r\nnominatif\r\nmasculin singulier\r\n\r\n"
                   "V  PAI\r\nverbe\r\n\r\n"
                   "N ASM\r\nnom\r\naccusatif\r\n");
        // The comma separates headword and gloss, so a comma inside a gloss is stored as "~":
        // "parole~ discours" is shown as "parole, discours".
        tree.write(u"tools/lexiquegr.txt"_s, ansi(u"logoj,parole~ discours\r\nqeoj,Dieu\r\nkai,et\r\n"_s));
    }
    // The look-up changes its argument in place: a final S becomes the final-sigma letter j, so
    // LOGOS comes back as LOGOj, and other words come back unchanged. The boxes show the
    // lower-case form.
    void morph(const QString& word) {
        QString mot = word;
        fctLexiqueNTMorph(mot);
        EXPECT_EQ(mot, word.endsWith(u'S') ? word.chopped(1) + u'j' : word);
    }
};

TEST_F(NTLexicon, FormListAndCodeDescriptions) {
    struct Case {
        const char16_t *word, *grec, *vientde, *code, *analyse;
    };
    const Case cases[] = {
        // The code's runs of blanks are reduced for the descriptions; the box keeps it as found.
        {u"LOGOS", u"logoj", u"logoj", u"N       NSM", u"nom\r\nnominatif\r\nmasculin singulier\r\n"},
        // Asterisks are ignored; a record that ends the file is read to its end.
        {u"QEON", u"qeon", u"qeoj", u"N  ASM", u"nom\r\naccusatif"},
        {u"ABRAAM", u"abraam", u"abraam", u"X", u"X"},
        {u"KAI", u"kai", u"kai", u"C", u"conjonction\r\n"},
        // Eleven blanks become two, the key of that record.
        {u"LUW", u"luw", u"luw", u"V           PAI", u"verbe\r\n"},
        // The word must be followed by "<": LOGO is no entry; nor is an unknown word.
        {u"LOGO", u"logo", u"", u"", u""},
        {u"", u"", u"", u"", u""},
    };
    for (const Case& c : cases) {
        // Old text is put in both boxes before each word, so the emptiness check below proves that
        // the look-up clears them, even for an unknown or empty word.
        w().txtFrancais->setText(u"ancien"_s);
        w().txtNotes->setText(u"ancien"_s);
        morph(QString::fromUtf16(c.word));
        const std::string at = QString::fromUtf16(c.word).toStdString();
        EXPECT_EQ(w().txtGrec->Text(), QString::fromUtf16(c.grec)) << at;
        EXPECT_EQ(w().txtVientde->Text(), QString::fromUtf16(c.vientde)) << at;
        EXPECT_EQ(w().txtCode->Text(), QString::fromUtf16(c.code)) << at;
        EXPECT_EQ(w().txtAnalyse->Text(), QString::fromUtf16(c.analyse)) << at;
        EXPECT_TRUE(w().txtFrancais->Text().isEmpty() && w().txtNotes->Text().isEmpty()) << at;
    }
}

TEST_F(NTLexicon, MissingFilesGiveNoEntry) {
    QFile::remove(tree.root() + u"/tools/packard.txt"_s);
    morph(u"LOGOS"_s);
    EXPECT_EQ(w().txtVientde->Text(), u"logoj"_s);
    EXPECT_TRUE(w().txtAnalyse->Text().isEmpty());
    QFile::remove(tree.root() + u"/tools/greeknt.txt"_s);
    morph(u"LOGOS"_s);
    EXPECT_EQ(w().txtGrec->Text(), u"logoj"_s);
    EXPECT_TRUE(w().txtCode->Text().isEmpty());
}

TEST_F(NTLexicon, DoubleClickOnANA26Word) {
    FrmBible& b = *frmBible;
    b.cboversion->setText(u"NA26+"_s);
    // The gloss can come through the lemma: qeon is not a headword, but its form record names
    // QEOS, which becomes qeoj and gives "Dieu", shown in lower case. "lo" only begins a headword
    // and must not match.
    for (const auto& [selection, grec, francais] :
         {std::tuple{u"logoj", u"logoj", u"parole, discours"},
          std::tuple{u"logos", u"logoj", u"parole, discours"}, std::tuple{u"qeon", u"qeon", u"dieu"},
          std::tuple{u"lo", u"lo", u"Pas de définition"}, std::tuple{u"kai", u"kai", u"et"}}) {
        b.txtPassage->setText(QString::fromUtf16(selection));
        b.txtPassage->selectAll();
        b.txtPassage_DblClick();
        EXPECT_TRUE(w().Visible());
        EXPECT_EQ(w().txtGrec->Text(), QString::fromUtf16(grec));
        EXPECT_EQ(w().txtFrancais->Text(), QString::fromUtf16(francais));
        EXPECT_FALSE(w().mnuEdition->Checked());
    }
    // A lemma the lexicon lacks gives its not-found text.
    tree.write(u"tools/lexiquegr.txt"_s, "x,y\r\n");
    // Here the form list still yields the lemma logoj, so the text comes from the failed gloss
    // search and not from a missing form as with "lo".
    b.txtPassage->setText(u"logos"_s);
    b.txtPassage->selectAll();
    b.txtPassage_DblClick();
    EXPECT_EQ(w().txtFrancais->Text(), kPasDeDefinition);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(NTLexicon, LiveLookUpInEditModeOnly) {
    FrmLexiqueNT& d = w();
    EXPECT_EQ(d.Caption(), u"Lexique NT"_s);
    EXPECT_TRUE(d.btnAjouter->isHidden());
    EXPECT_TRUE(d.mnuConsultation->Checked() && !d.mnuEdition->Checked());
    d.txtGrec->setText(u"logoj"_s);
    // The same box content is looked up twice, before and after the switch to edit mode, so the
    // mode alone explains the different results.
    d.Timer1_Timer();
    EXPECT_TRUE(d.txtFrancais->Text().isEmpty());  // consult mode: nothing
    d.mnuEdition_Click();
    EXPECT_TRUE(d.mnuEdition->Checked() && !d.mnuConsultation->Checked());
    EXPECT_FALSE(d.btnAjouter->isHidden());
    d.Timer1_Timer();
    EXPECT_EQ(d.txtFrancais->Text(), u"parole, discours"_s);
    // French to Greek: the headword of the gloss.
    d.txtGrec->setText(QString());
    // Upper case is typed on purpose: the stored gloss is "Dieu", and the match ignores case.
    d.txtFrancais->setText(u"DIEU"_s);
    d.btnGo_Click();
    EXPECT_EQ(d.txtGrec->Text(), u"qeoj"_s);
    // An empty Greek box stops the live look-up for good.
    d.txtGrec->setText(QString());
    d.Timer2_Timer();
    EXPECT_FALSE(d.Timer1->Enabled());
    d.mnuConsultation_Click();
    EXPECT_TRUE(d.mnuConsultation->Checked() && !d.mnuEdition->Checked());
    EXPECT_TRUE(d.btnAjouter->isHidden());
    // Nothing to look up is refused.
    d.txtFrancais->setText(QString());
    // The answer is queued before the click, because the message box opens and is answered inside
    // the handler.
    dialogs.answer(vbOK);
    d.btnRechercher_Click();
    EXPECT_EQ(dialogs.shown().back().prompt, u"Vous n'avez pas saisi votre recherche !"_s);
    EXPECT_EQ(dialogs.shown().back().title, u"Rechercher un mot"_s);
}

TEST_F(NTLexicon, PlusAppendsTheEntryAndFailuresKeepTheBoxes) {
    FrmLexiqueNT& d = w();
    d.mnuEdition_Click();
    d.txtGrec->setText(u"r(h=ma"_s);
    d.txtFrancais->setText(u"parole, verbe"_s);
    d.btnAjouter_Click();
    // The whole record is enclosed in double quotes, with two blanks between headword and gloss
    // and the gloss's comma stored as "~". Additions go to the .dic file, whereas the look-ups
    // above read lexiquegr.txt.
    EXPECT_EQ(tree.read(u"tools/lexiquegr.dic"_s), QByteArray("\"r(h=ma  parole~ verbe    3/\"\r\n"));
    EXPECT_TRUE(d.txtGrec->Text().isEmpty() && d.txtFrancais->Text().isEmpty());
    EXPECT_FALSE(d.Timer1->Enabled());

    d.txtGrec->setText(u"a"_s);
    // A double quote would clash with the quotes that enclose the record, so the entry is refused.
    d.txtFrancais->setText(u"dit \"oui\""_s);
    dialogs.answer(vbOK);
    d.btnAjouter_Click();
    EXPECT_EQ(dialogs.shown().back().prompt, kEntreeRefusee);
    // A note the file cannot hold is refused as well, the boxes kept.
    d.txtFrancais->setText(u"oui"_s);
    d.txtNotes->setText(u"cf. λόγος"_s);
    dialogs.answer(vbOK);
    d.btnAjouter_Click();
    EXPECT_EQ(dialogs.shown().back().prompt, kCaractereRefuse);
    EXPECT_EQ(dialogs.shown().back().style, vbOKOnly + vbExclamation);
    EXPECT_EQ(tree.read(u"tools/lexiquegr.dic"_s), QByteArray("\"r(h=ma  parole~ verbe    3/\"\r\n"));
    EXPECT_EQ(d.txtNotes->Text(), u"cf. λόγος"_s);
    // The bad note is removed first, so that the next attempt gets past the character check and
    // fails only in the writer.
    d.txtNotes->setText(QString());

    d.txtFrancais->setText(u"oui"_s);
    // The replacement writer fails as a disk error would. The file must keep its single earlier
    // record and the boxes their text, so that the user can try again.
    setRecordWriterForTests([](int, const char*, long) -> long {
        errno = EIO;
        return -1;
    });
    dialogs.answer(vbOK);
    d.btnAjouter_Click();
    // The normal writer is restored before the checks, so that later appends do not meet the
    // failing one.
    setRecordWriterForTests({});
    EXPECT_EQ(dialogs.shown().back().prompt, kAjoutImpossible);
    EXPECT_EQ(tree.read(u"tools/lexiquegr.dic"_s), QByteArray("\"r(h=ma  parole~ verbe    3/\"\r\n"));
    EXPECT_EQ(d.txtGrec->Text(), u"a"_s);
    EXPECT_EQ(d.txtFrancais->Text(), u"oui"_s);
}

class DefinirFrancais : public WindowTest {
protected:
    InstallTree tree;
    // Returns the Greek headword for a French gloss. The output starts as "avant", so a call that
    // left it untouched would show up as a wrong result.
    QString headword(QString mot) {
        QString definition = u"avant"_s;
        fctDefinirFrancais(mot, definition);
        return definition;
    }
};

// Two entries share the gloss "parole~ discours"; the result is r(h=ma, the later one, not lo/goj.
// The whole gloss must match, so "parole" alone finds nothing.
TEST_F(DefinirFrancais, TheLastEntryWhoseGlossMatchesWins) {
    tree.write(u"tools/lexiquegr.txt"_s, ansi(u"lo/goj,parole~ discours\r\n"
                                              u"qeo/j,Dieu\r\n"
                                              u"r(h=ma,parole~ discours\r\n"
                                              u"pro/j,vers* auprès de\r\n"_s));
    EXPECT_EQ(headword(u"PAROLE~ DISCOURS"_s), u"r(h=ma"_s);
    EXPECT_EQ(headword(u"dieu"_s), u"qeo/j"_s);
    EXPECT_EQ(headword(u"vers* auprès de"_s), u"pro/j"_s);
    // The gloss as stored: a typed comma does not match its "~".
    EXPECT_EQ(headword(u"parole, discours"_s), kPasDeDefinition);
    EXPECT_EQ(headword(u"parole"_s), kPasDeDefinition);
    // An empty file and a missing file differ: the first gives the not-found text, while the
    // second throws and leaves the caller's output as it was.
    tree.write(u"tools/lexiquegr.txt"_s, QByteArray());
    EXPECT_EQ(headword(u"dieu"_s), kPasDeDefinition);
    QFile::remove(tree.root() + u"/tools/lexiquegr.txt"_s);
    QString mot = u"dieu"_s, definition = u"avant"_s;
    EXPECT_THROW(fctDefinirFrancais(mot, definition), FileError);
    EXPECT_EQ(definition, u"avant"_s);
}

}  // namespace
}  // namespace kestrin::test
