// The analyses of a selected Greek word: from the morphology channel of the verse shown, and from
// the Septuagint for the Apostolic Fathers.
#include <gtest/gtest.h>

#include "app/frm_bible.h"
#include "common/file_error.h"
#include "lexicons/greek_lexicon.h"
#include "morphology_greek/frm_analyse_morphologique.h"
#include "morphology_greek/greek_morphology.h"
#include "support/test_env.h"

namespace kestrin::test {
namespace {

using namespace Qt::StringLiterals;

// Each line holds the form, a blank, the lemma, a blank and the code in brackets. Both
// fctMorphNA27Plus and fctMorphLXX find their words here.
const QString kChannel = u"\\modules\\WHpars\\morphwh.txt"_s;
// Each line holds a lemma, a comma and its gloss. The accents are coded differently from the
// channel, where a comma is itself an accent: "lo,goj" there is "lo/goj" here, and "o`" is "o(". A
// lemma must therefore be recoded before it can match.
const QString kLexicon = u"\\tools\\lexiquegr.txt"_s;
const QString kSeptuagint = u"\\modules\\LXX\\lxx.txt"_s;
// fctRechercheMorphAPFG writes the Septuagint entries it finds here, one to a line, before
// analysing them.
const QString kScratch = u"\\tools\\temp.txt"_s;

class WordAnalysis : public WindowTest {
protected:
    InstallTree tree;
    // Dereferencing the handle creates the window if there is none, so a test that checks exists()
    // must do so before it calls this or shown().
    FrmAnalyseMorphologique& window() { return *frmAnalyseMorphologique; }
    // The labels of the window, in one text.
    QString shown() {
        FrmAnalyseMorphologique& w = window();
        return w.lblmot->Caption() + u'|' + w.lblvientde->Caption() + u'|' + w.lblanalyse2->Caption() + u'|' +
               w.lblAnalyse->Caption() + u'|' + w.lblDefinition->Text();
    }
    // An analysis already on screen, which a failed look-up must leave as it is.
    void earlierAnalysis() {
        FrmAnalyseMorphologique& w = window();
        w.lblmot->setCaption(u"avant"_s);
        w.lblvientde->setCaption(u"avant"_s);
        w.lblanalyse2->setCaption(u"avant"_s);
        w.lblAnalyse->setCaption(u"avant"_s);
        w.lblDefinition->setText(u"avant"_s);
    }
    // Also checks that the look-up leaves its argument unchanged, which callers of the other
    // look-ups cannot assume.
    static QString na27(const QString& word) {
        QString mot = word;
        fctMorphNA27Plus(mot);
        EXPECT_EQ(mot, word);
        return mot;
    }
    static void lxx(const QString& word) {
        QString mot = word;
        fctMorphLXX(mot);
    }
};

// The order of the lines matters. "to.n" precedes "to.", so a prefix match would return the
// accusative "dams" instead of "dnns", and "lo,goj" has two lines, of which the first must win.
const QByteArray kVerse =
    "to.n o` (dams)\r\n"
    "to. o` (dnns)\r\n"
    "lo,goj lo,goj (nnmsc)\r\n"
    "lo,goj lo,gion (nnnsc)\r\n";

TEST_F(WordAnalysis, TheWordIsAWholeFormOfTheChannelAndItsFirstLineCounts) {
    tree.write(kChannel, kVerse);
    tree.write(kLexicon, ansi(u"o(,le~ la\r\nlo/goj,parole\r\n"_s));
    na27(u"to."_s);
    // The lemma "o`" is looked up as "o(", and the "~" in its gloss "le~ la" is shown as a comma.
    // The decoded caption ends in a blank.
    EXPECT_EQ(shown(), u"to.|o`|dnns|article défini nominatif neutre singulier |le, la"_s);
    EXPECT_TRUE(window().Visible());
    na27(u"lo,goj"_s);
    EXPECT_EQ(shown(), u"lo,goj|lo,goj|nnmsc|nom nominatif masculin singulier (nom commun) |parole"_s);
}

TEST_F(WordAnalysis, AWordWithNoLineLeavesTheWindowAsItWas) {
    tree.write(kChannel, kVerse);
    tree.write(kLexicon, "o(,le\r\n");
    // These fall short of the form or run past it: two prefixes, an empty word, a form with its
    // lemma and a whole line. Each occurs in the channel text, so a plain substring search would
    // accept them.
    for (const QString& word : {u"to"_s, u"t"_s, QString(), u"to.n o`"_s, u"lo,goj lo,goj (nnmsc)"_s}) {
        na27(word);
        EXPECT_FALSE(frmAnalyseMorphologique.exists()) << word.toStdString();
    }
    earlierAnalysis();
    // Hidden first, so that the last check can tell whether a failed look-up shows the window.
    window().hide();
    na27(u"qeo,j"_s);
    EXPECT_EQ(shown(), u"avant|avant|avant|avant|avant"_s);
    EXPECT_FALSE(window().Visible());
}

TEST_F(WordAnalysis, MalformedLinesAndMissingFilesLeaveTheWindowAsItWas) {
    // In turn: a form without a lemma, a lemma without a code, a code without its brackets, and
    // brackets with nothing before them.
    tree.write(kChannel, "kai.\r\ncwri.j cwri,j\r\nouvde. ouvde, b\r\n()\r\n");
    tree.write(kLexicon, "kai/,et\r\n");
    earlierAnalysis();
    for (const QString& word : {u"kai."_s, u"cwri.j"_s, u"ouvde."_s, u"()"_s}) {
        na27(word);
        EXPECT_EQ(shown(), u"avant|avant|avant|avant|avant"_s) << word.toStdString();
    }
    // The lexicon missing: the analysis stops before writing anything.
    tree.write(kChannel, "kai. kai, (cc)\r\n");
    QFile::remove(tree.root() + u"/tools/lexiquegr.txt"_s);
    QString mot = u"kai."_s;
    EXPECT_THROW(fctMorphNA27Plus(mot), FileError);
    EXPECT_EQ(shown(), u"avant|avant|avant|avant|avant"_s);
    QFile::remove(tree.root() + u"/modules/WHpars/morphwh.txt"_s);
    EXPECT_THROW(fctMorphLXX(mot), FileError);
    EXPECT_EQ(shown(), u"avant|avant|avant|avant|avant"_s);
}

TEST_F(WordAnalysis, TheTwoMembersDifferInTheirRowsAndTheCapitalRule) {
    tree.write(kChannel,
               ansi(u"VAbraa.m vAbraa,m (nnmsp)\r\nei-j ei-j (acnnsn)\r\ncristo.j cristo,j (nnmsp)\r\n"_s));
    tree.write(kLexicon, "a)braa/m,abraham\r\nei)j,un\r\nxristo/j,oint\r\n");
    na27(u"VAbraa.m"_s);
    EXPECT_EQ(window().lblDefinition->Text(), u"abraham"_s);
    EXPECT_EQ(window().lblvientde->Caption(), u"vAbraa,m"_s);
    // The same lemma "vAbraa,m" reaches "a)braa/m" through fctMorphNA27Plus but not through
    // fctMorphLXX. A missing gloss does not stop the analysis: the code is still decoded and the
    // definition says there is none.
    lxx(u"VAbraa.m"_s);
    EXPECT_EQ(window().lblDefinition->Text(), kPasDeDefinition);
    EXPECT_EQ(window().lblAnalyse->Caption(), u"nom nominatif masculin singulier (nom propre) "_s);
    // Only the NA27 look-up recodes this lemma to the lexicon's "ei)j".
    na27(u"ei-j"_s);
    EXPECT_EQ(window().lblDefinition->Text(), u"un"_s);
    lxx(u"ei-j"_s);
    EXPECT_EQ(window().lblDefinition->Text(), kPasDeDefinition);
    // Chi is looked up as "x"; the lemma label keeps the coding.
    lxx(u"cristo.j"_s);
    EXPECT_EQ(window().lblDefinition->Text(), u"oint"_s);
    EXPECT_EQ(window().lblvientde->Caption(), u"cristo,j"_s);
}

TEST_F(WordAnalysis, AnUndecodableCodeKeepsTheFormerAnalysisCaption) {
    tree.write(kChannel, "a a (nnms)\r\n");
    tree.write(kLexicon, "a,gloss\r\n");
    earlierAnalysis();
    na27(u"a"_s);
    // "nnms" lacks the fifth letter that "nnmsc" and "nnmsp" have. The word, lemma, raw code and
    // gloss are replaced all the same, so the analysis caption alone still belongs to the earlier
    // word.
    EXPECT_EQ(shown(), u"a|a|nnms|avant|gloss"_s);
}

TEST_F(WordAnalysis, ContextualAnalysisGivesBackTheCodeAndLemmaWithoutShowing) {
    tree.write(kChannel, ansi(u"to.n o` (dams)\r\nVAbraa.m vAbraa,m (nnmsp)\r\n"_s));
    tree.write(kLexicon, "o(,le\r\na)braa/m,abraham\r\n");
    QString mot = u"VAbraa.m"_s, code, description;
    // All three arguments may be rewritten: the code and lemma are filled from the channel line,
    // and the word comes back recoded.
    fctMorphContextuelle(mot, code, description);
    EXPECT_EQ(code, u"nnmsp"_s);
    EXPECT_EQ(description, u"vAbraa,m"_s);
    // The key begins with a breathing before a capital alpha: the word given back begins with
    // "a)"; the key itself keeps its capital, which no lexicon line matches.
    EXPECT_EQ(mot, u"a)braa.m"_s);
    EXPECT_EQ(shown(), u"VAbraa.m|vAbraa,m|nnmsp|nom nominatif masculin singulier (nom propre) |"_s +
                           kPasDeDefinition);
    EXPECT_FALSE(window().Visible());

    // Not in the channel (a prefix is not the word): the arguments stay, less a final ")".
    mot = u"to"_s;
    code = u"dams)"_s;
    description = u"o`"_s;
    fctMorphContextuelle(mot, code, description);
    EXPECT_EQ(mot, u"to"_s);
    EXPECT_EQ(code, u"dams"_s);
    EXPECT_EQ(description, u"o`"_s);
    // With no channel line, the labels are built from the arguments themselves: "dams" is decoded
    // once its bracket is cut, and "o`" is still looked up in the lexicon.
    EXPECT_EQ(shown(), u"to|o`|dams|article défini accusatif masculin singulier |le"_s);
}

TEST_F(WordAnalysis, SeptuagintEntryOfAnApostolicFathersWord) {
    // The word stands first in the second line; the first holds it only as the end of a longer form.
    tree.write(kSeptuagint,
               "Gen 1:1  evpoi,hsen poie,w (viaa3s) avpoi,hsen avpoie,w (viaa3s)\r\n"
               "Gen 1:2  poi,hsen poie,w (viaa3s) kai. kai, (cc)\r\n"
               "Gen 1:3  poi,hsen poie,w (vsaa3s)\r\n");
    tree.write(kLexicon, "poie/w,faire\r\n");
    tree.write(kScratch, "ancien\r\n");
    QString mot = u"poi,hsen"_s;
    fctRechercheMorphAPFG(mot);
    EXPECT_EQ(mot, u"poi,hsen "_s);
    // The line found is split after each closing bracket, so every entry gets a line of its own
    // and the reference stays in front of the first. The old content is replaced, and the third
    // verse, with "vsaa3s", is not used because the first matching line wins.
    EXPECT_EQ(tree.read(kScratch), QByteArray("Gen 1:2  poi,hsen poie,w (viaa3s)\r\nkai. kai, (cc)\r\n"));
    EXPECT_EQ(shown(),
              u"poi,hsen |poie,w|viaa3s|verbe indicatif aoriste actif 3ème personne singulier |faire"_s);
    EXPECT_TRUE(window().Visible());

    // An entry further on in the line.
    mot = u"kai."_s;
    fctRechercheMorphAPFG(mot);
    EXPECT_EQ(window().lblanalyse2->Caption(), u"cc"_s);
}

TEST_F(WordAnalysis, AWordTheSeptuagintLacksShowsNoLemmaAndDoesNotReadAnOlderScratchFile) {
    tree.write(kSeptuagint, "Gen 1:1  evpoi,hsen poie,w (viaa3s)\r\n");
    tree.write(kLexicon, "poie/w,faire\r\n");
    tree.write(kScratch, "zzz poie,w (viaa3s)\r\n");
    earlierAnalysis();
    QString mot = u"zzz"_s;
    fctRechercheMorphAPFG(mot);
    EXPECT_EQ(tree.read(kScratch), QByteArray("zzz poie,w (viaa3s)\r\n"));
    // Reading the old scratch file would have given the lemma "poie,w". Unlike fctMorphNA27Plus,
    // this look-up still writes the labels and shows the window for an unknown word; the empty
    // code leaves the former analysis caption in place.
    EXPECT_EQ(shown(), u"zzz |||avant|"_s + kPasDeDefinition);
    EXPECT_TRUE(window().Visible());
}

TEST_F(WordAnalysis, ApostolicFathersWordsWithLineBreaksFindNothing) {
    tree.write(kSeptuagint, "Gen 1:1  a a (b)\r\nGen 1:2  b b (b)\r\n");
    tree.write(kLexicon, "a,gloss\r\n");
    // Each of these occurs in the file's raw text but not within a single line, so a search of the
    // whole text would find it.
    for (const QString& word : {u"\r\nGen"_s, u"(b)\r\n"_s, u"\n"_s}) {
        QString mot = word;
        fctRechercheMorphAPFG(mot);
        EXPECT_TRUE(window().lblvientde->Caption().isEmpty());
    }
}

TEST_F(WordAnalysis, ApostolicFathersFailuresLeaveTheWindowAsItWas) {
    tree.write(kLexicon, "poie/w,faire\r\n");
    earlierAnalysis();
    QString mot = u"kai."_s;
    // This test has not written the Septuagint file yet, so the call fails on opening it, before
    // any label is touched.
    EXPECT_THROW(fctRechercheMorphAPFG(mot), FileError);  // no Septuagint
    // An entry without its code's bracket.
    tree.write(kSeptuagint, "Gen 1:1  a b (x) kai. kai, cc\r\n");
    mot = u"kai."_s;
    // The word is found this time, but its entry is malformed, so the window is left alone instead
    // of being filled as for an unknown word.
    fctRechercheMorphAPFG(mot);
    EXPECT_EQ(shown(), u"avant|avant|avant|avant|avant"_s);
}

// Every word of the sample verses of NA27 and LXX finds its analysis and its gloss.
TEST_F(WordAnalysis, EveryWordOfTheTaggedSamplesIsAnalysedAndGlossed) {
    tree.copySample(u"modules"_s);
    tree.copySample(u"tools/lexiquegr.txt"_s);
    struct Verse {
        QString version, livre, verset;
    };
    const Verse verses[] = {{u"NA27"_s, u"Jean"_s, u"1"_s},
                            {u"NA27"_s, u"Jean"_s, u"2"_s},
                            {u"NA27"_s, u"Jean"_s, u"3"_s},
                            {u"LXX"_s, u"Genèse"_s, u"1"_s},
                            {u"LXX"_s, u"Genèse"_s, u"2"_s}};
    for (const Verse& v : verses) {
        FrmBible& w = *frmBible;
        w.cboversion->setText(v.version);
        w.cbolivre->setText(v.livre);
        w.txtChapitre->setText(u"1"_s);
        w.txtVerset->setText(v.verset);
        // The look-ups below read the channel of the verse shown, so the passage has to be loaded
        // before its words are analysed.
        w.btnGo_Click();
        const QStringList words = w.txtPassage->Text().split(u' ', Qt::SkipEmptyParts);
        // Without words the loop below would check nothing and the verse would pass.
        ASSERT_FALSE(words.isEmpty()) << v.version.toStdString();
        for (const QString& word : words) {
            // A failed look-up leaves the window as it was, so the labels of the previous word
            // could otherwise satisfy the checks for this one.
            frmAnalyseMorphologique.reset();
            QString mot = word;
            v.version == u"NA27"_s ? fctMorphNA27Plus(mot) : fctMorphLXX(mot);
            EXPECT_EQ(window().lblmot->Caption(), word);
            EXPECT_NE(window().lblDefinition->Text(), kPasDeDefinition) << word.toStdString();
            EXPECT_FALSE(window().lblAnalyse->Caption().isEmpty()) << word.toStdString();
        }
    }
}

}  // namespace
}  // namespace kestrin::test
