// The morphological search and its assistant: the letters and the code the boxes give, the scan of
// a tagged module, the hits chosen in the main window, the boxes' lists, and the three ways in.
#include "morphology_greek/morph_search.h"

#include <gtest/gtest.h>

#include "app/frm_bible.h"
#include "app/main_menu.h"
#include "common/vbstring.h"
#include "morphology_greek/frm_analyse_morphologique.h"
#include "morphology_greek/frm_assistant.h"
#include "morphology_greek/frm_recherche_morphologique.h"
#include "morphology_greek/greek_morphology.h"
#include "support/test_env.h"

namespace kestrin::test {
namespace {

using namespace Qt::StringLiterals;

// The backslashes are part of the expected result of morphSearchModule; the same constant also
// serves as the path under which tests write the module into their install tree.
const QString kNa27 = u"\\modules\\NA27\\na27p.txt"_s;
const QString kChannel = u"\\modules\\WHpars\\morphwh.txt"_s;

TEST(MorphSearchText, LettersCountsAndHitItems) {
    // A letter in parentheses wins over the first character, which "tous (*)" and "commun (-)"
    // show, as their first letters differ from the result. Text without parentheses gives its
    // first character, so "2a" becomes "2", and an empty box gives nothing.
    const std::pair<QString, QString> letters[] = {
        {u"nominatif (n)"_s, u"n"_s},
        {u"3ème personne (3)"_s, u"3"_s},
        {u"tous (*)"_s, u"*"_s},
        {u"commun (-)"_s, u"-"_s},
        {u"n"_s, u"n"_s},
        {u"2a"_s, u"2"_s},
        {{}, {}},
    };
    for (const auto& [text, letter] : letters) EXPECT_EQ(morphBoxLetter(text), letter) << text.toStdString();

    // Zero has no full stop and one has a sentence of its own; the other counts share the plural
    // form with a full stop.
    const std::pair<int, QString> counts[] = {{0, u"0 passages"_s},
                                              {1, u"Une seule occurrence."_s},
                                              {2, u"2 passages."_s},
                                              {32767, u"32767 passages."_s}};
    for (const auto& [n, text] : counts) EXPECT_EQ(morphCountText(n), text);

    // The item is the reference up to the double blank, with one of the two blanks kept: "Mat 1:1
    // Bi,bloj" gives "Mat 1:1 ". A line without a double blank gives an empty item.
    const std::pair<QByteArray, QString> items[] = {
        {"Mat 1:1  Bi,bloj bi,bloj (nnfsc)", u"Mat 1:1 "_s},
        {"Psa 118:105  lu,xnoj lu,xnoj (nnmsc)", u"Psa 118:105 "_s},
        {"Joh 1:1 no double blank (x)", {}},
        {"", {}},
    };
    for (const auto& [line, item] : items) EXPECT_EQ(morphHitItem(line), item) << line.constData();

    EXPECT_EQ(morphSearchModule(u"WH+"_s), u"\\modules\\WHpars\\whm.txt"_s);
    EXPECT_EQ(morphSearchModule(u"NA27"_s), kNa27);
    EXPECT_EQ(morphSearchModule(u"LXX"_s), u"\\modules\\LXX\\lxx.txt"_s);
    // Version names are matched by case, and an unknown name gives an empty path.
    EXPECT_TRUE(morphSearchModule(u"na27"_s).isEmpty());
}

TEST(MorphSearchText, HitReferenceKeepsEveryDigitOfTheVerse) {
    // A book may begin with a digit, so "2Ch 10:3 " must split into 2Ch, 10 and 3. An item with no
    // blank is taken as a book alone, with chapter and verse empty.
    const struct {
        QString item, book, chapter, verse;
    } cases[] = {{u"Mat 1:1 "_s, u"Mat"_s, u"1"_s, u"1"_s},
                 {u"Psa 118:105 "_s, u"Psa"_s, u"118"_s, u"105"_s},
                 {u"2Ch 10:3 "_s, u"2Ch"_s, u"10"_s, u"3"_s},
                 {u"Jdt"_s, u"Jdt"_s, {}, {}}};
    for (const auto& c : cases) {
        const MorphHitReference r = morphHitReference(c.item);
        // The separator keeps digits from moving unseen between parts: chapter 1 verse 11 and
        // chapter 11 verse 1 would otherwise join to the same text.
        EXPECT_EQ(r.book + u'|' + r.chapter + u'|' + r.verse, c.book + u'|' + c.chapter + u'|' + c.verse);
    }
}

// Lines for no hit, one, two and many, a lemma that ends a longer lemma, and a request twice in a line.
const QByteArray kModule =
    "Mat 1:1  a a (nnfsc) b b (viia3s)\r\n"
    "Mat 1:2  c lo,goj (nnmsc) d lo,goj (nnmsc)\r\n"
    "Mat 1:3  e dialo,goj (nnmsc)\r\n"
    "Mat 1:4  f lo,goj (nnmpc)\r\n"
    "Mat 1:5  g lo,goj (ngmsc) h eivmi, (viia3p)\r\n"
    "Mat 1:6 i eivmi, (viia3p)\n"
    "Mat 1:7  j eivmi, (viia3p)";

TEST(MorphSearchText, ScanFindsEachLineOnceInFileOrder) {
    // A request is a lemma, a blank and a code in parentheses, searched as text within a line. For
    // "lo,goj (n*msc)" the star accepts the n of nnmsc in 1:2 and 1:3 and the g of ngmsc in 1:5,
    // while nnmpc in 1:4 fails on its number letter.
    const struct {
        QString request;
        QStringList items;
    } cases[] = {
        {u"qeo,j (nnmsc)"_s, {}},
        {u"a (nnfsc)"_s, {u"Mat 1:1 "_s}},
        // The lemma also matches inside the longer lemma; the line holding it twice is one hit.
        {u"lo,goj (nnmsc)"_s, {u"Mat 1:2 "_s, u"Mat 1:3 "_s}},
        // A line without the double blank gives an empty item; the last line has no line end.
        {u"eivmi, (viia3p)"_s, {u"Mat 1:5 "_s, {}, u"Mat 1:7 "_s}},
        // "*" stands for one character of a code, never for its ")".
        {u"lo,goj (n*msc)"_s, {u"Mat 1:2 "_s, u"Mat 1:3 "_s, u"Mat 1:5 "_s}},
        {u"lo,goj (nnm*c)"_s, {u"Mat 1:2 "_s, u"Mat 1:3 "_s, u"Mat 1:4 "_s}},
        {u"b (viia3s*)"_s, {}},
        // An empty lemma: every entry with the code.
        {u" (viia3p)"_s, {u"Mat 1:5 "_s, {}, u"Mat 1:7 "_s}},
        {u"lo,goj (nnmsc\u0394)"_s, {}},
    };
    for (const auto& c : cases) {
        const MorphSearchResult r = searchMorphText(kModule, c.request);
        EXPECT_EQ(r.items, c.items) << c.request.toStdString();
        // Hits with an empty item count as well: "eivmi, (viia3p)" gives three, although the line
        // of 1:6 has no reference to show.
        EXPECT_EQ(r.count, c.items.size()) << c.request.toStdString();
    }
}

// The text holds one matching line more than the limit, so the test fails if either the count or
// the list runs past it.
TEST(MorphSearchText, TheCountStopsAt32767) {
    QByteArray text;
    for (int i = 0; i < kMaxMorphHits + 1; ++i) text += "Mat 1:1  a a (x)\n";
    const MorphSearchResult r = searchMorphText(text, u"a (x)"_s);
    EXPECT_EQ(r.count, kMaxMorphHits);
    EXPECT_EQ(r.items.size(), kMaxMorphHits);
}

// Shared ground for the window tests: an install tree to write modules into, and helpers that
// drive the main window and read the assistant's boxes.
class Assistant : public WindowTest {
protected:
    InstallTree tree;
    // Dereferencing the holder creates the window if there is none, so a call after Unload()
    // returns a new one. References and box pointers taken before Unload() must not be used
    // afterwards.
    FrmAssistant& assistant() { return *frmAssistant; }
    static QStringList listOf(ComboBox* b) {
        QStringList l;
        for (int i = 0; i < b->ListCount(); ++i) l << b->List(i);
        return l;
    }
    // Seven boxes give six separators, so empty boxes stay visible in the text: "||||||" means
    // that all seven are empty.
    QString boxTexts() {
        QStringList t;
        for (ComboBox* b : assistant().boxes()) t << b->Text();
        return t.join(u'|');
    }
    // Setting the text stands for typing only. The handler for leaving the box is called by hand,
    // so that the choice of version takes effect without real focus changes.
    void version(const QString& v) {
        frmBible->cboversion->setText(v);
        frmBible->cboversion_LostFocus();
    }
};

// The steps depend on each other, because the window remembers the letters of the previous
// assembly; reordering them would change the expected codes.
TEST_F(Assistant, OkAssemblesTheCodeFromTheBoxes) {
    FrmAssistant& a = assistant();
    const auto b = a.boxes();
    b[0]->setText(u"verbe (v)"_s);
    b[1]->setText(u"indicatif (i)"_s);
    b[2]->setText(u"2a"_s);  // a one-character-per-box text gives its first character here
    b[3]->setText(u"a"_s);
    b[4]->setText(u"3ème personne (3)"_s);
    b[5]->setText(u"singulier (s)"_s);
    b[6]->setText(u"pluriel (p)"_s);
    // The hidden cbo7 adds nothing.
    EXPECT_EQ(a.assembleCode(), u"vi2a3s"_s);
    // An empty box repeats its letter of the previous "Ok"; the shown cbo7 adds its letter.
    b[5]->setText({});
    // The emptied sixth box repeats its s, and the seventh, now shown, adds the p it has held all
    // along: "vi2a3s" becomes "vi2a3sp".
    a.cbo7->show();
    EXPECT_EQ(a.assembleCode(), u"vi2a3sp"_s);
    b[2]->setText(u"tous (*)"_s);
    EXPECT_EQ(a.assembleCode(), u"vi*a3sp"_s);
    frmAssistant.Unload();
    // A new window starts with no letters: an empty box adds nothing.
    FrmAssistant& fresh = assistant();
    // The first window is gone, so the boxes are reached through the new reference and no longer
    // through the array above.
    fresh.cbo1->setText(u"adjectif (a)"_s);
    fresh.cbo2->setText(u"normal (n)"_s);
    EXPECT_EQ(fresh.assembleCode(), u"an"_s);
}

TEST_F(Assistant, CreationPreselectsTheAnalysedCode) {
    // Verb codes are split into labelled boxes, and a seven-letter one keeps its two-character
    // tense: "vi2aa3s" gives "2a" in the third box. Nouns get raw letters after the first box,
    // with the rest in the fourth: "nnmsc" gives n, m and sc. For an adjective the type letter is
    // passed over, so "andmsn" gives d, m and sn. "cc" fills nothing.
    const struct {
        QString code, boxes, cbo2List;
    } cases[] = {
        {u"vipa3p"_s, u"verbe (v)|indicatif (i)|présent (p)|actif (a)|3ème personne (3)|pluriel (p)|"_s,
         u"indicatif (i),impératif (d),subjonctif (s),optatif (o),infinitif (n),participe (p)"_s},
        {u"vi2aa3s"_s, u"verbe (v)|indicatif (i)|2a|actif (a)|3ème personne (3)|singulier (s)|"_s,
         u"indicatif (i),impératif (d),subjonctif (s),optatif (o),infinitif (n),participe (p)"_s},
        {u"nnmsc"_s, u"nom (n)|n|m|sc|||"_s, {}},
        {u"andmsn"_s, u"adjectif (a)|d|m|sn|||"_s, u"normal (n)"_s},
        {u"cc"_s, u"||||||"_s, {}},
        {{}, u"||||||"_s, {}},
    };
    for (const auto& c : cases) {
        // The code is read when the window is created, so the old window must go first and the
        // caption must be set before boxTexts() creates the new one.
        frmAssistant.Unload();
        frmAnalyseMorphologique->lblanalyse2->setCaption(c.code);
        EXPECT_EQ(boxTexts(), c.boxes) << c.code.toStdString();
        EXPECT_EQ(listOf(assistant().cbo2).join(u','), c.cbo2List) << c.code.toStdString();
        // The first box offers its twelve entries whatever the code, even an empty one.
        EXPECT_EQ(assistant().cbo1->ListCount(), 12);
        EXPECT_TRUE(assistant().cbo7->isHidden());
        EXPECT_FALSE(assistant().Visible());
    }
}

TEST_F(Assistant, EnteringTheSecondAndThirdBoxesRebuildsTheLists) {
    FrmAssistant& a = assistant();
    a.cbo1->setText(u"nom (n)"_s);
    a.cbo2->setText(u"n"_s);
    a.cbo2_GotFocus();
    // The second call checks that the lists are rebuilt and not appended to: the five cases must
    // not become ten.
    a.cbo2_GotFocus();
    EXPECT_EQ(listOf(a.cbo2).size(), 5);
    EXPECT_EQ(listOf(a.cbo5), QStringList({u", nom commun (c)"_s, u", nom propre (p)"_s}));
    // Rebuilding also drops the "n" typed above, so a choice does not outlive the list it came
    // from.
    EXPECT_TRUE(a.cbo2->Text().isEmpty());

    a.cbo1->setText(u"verbe (v)"_s);
    a.cbo2_GotFocus();
    EXPECT_EQ(listOf(a.cbo5).size(), 3);
    // A participle is declined, so entering the third box turns the fifth from persons into cases
    // and reveals the seventh for the number.
    a.cbo2->setText(u"participe (p)"_s);
    a.cbo3_GotFocus();
    EXPECT_FALSE(a.cbo7->isHidden());
    EXPECT_EQ(listOf(a.cbo5).first(), u"nominatif (n)"_s);
    EXPECT_EQ(listOf(a.cbo7), QStringList({u"singulier (s)"_s, u"pluriel (p)"_s}));

    // Leaving the lists alone: the "q" item and a text that is no item.
    a.cbo1->setText(u"conjonction ou conjonctif (q)"_s);
    // The seventh box and its two numbers are still those left by the participle, which shows that
    // this entry changes neither.
    a.cbo2_GotFocus();
    EXPECT_FALSE(a.cbo7->isHidden());
    EXPECT_EQ(listOf(a.cbo7).size(), 2);

    // This entry, in contrast, empties boxes two to six and hides the seventh.
    a.cbo1->setText(u"particule ou part. disjonctive (x)"_s);
    a.cbo2_GotFocus();
    EXPECT_TRUE(a.cbo7->isHidden());
    for (ComboBox* b : {a.cbo2, a.cbo3, a.cbo4, a.cbo5, a.cbo6}) EXPECT_EQ(b->ListCount(), 0);

    a.cbo1->setText(u"adjectif (a)"_s);
    a.cbo2_GotFocus();
    EXPECT_EQ(listOf(a.cbo3).last(), u"tous (*)"_s);
    // Entering the third box reveals the seventh for a participle but not for an adjective.
    a.cbo3_GotFocus();
    EXPECT_TRUE(a.cbo7->isHidden());
}

// The assistant is filled by decoding a code even though nobody opened it, and it must stay
// hidden. In "vpaanms" the first a is the tense, "aoriste", and the second the voice, "actif".
TEST_F(Assistant, EveryDecodingSetsTheBoxesAndAParticipleShowsCbo7) {
    QString code = u"vpaanms"_s;
    fctLireCodeMorph(code);
    EXPECT_EQ(boxTexts(),
              u"verbe (v)|participe (p)|aoriste (a)|actif (a)|nominatif (n)|masculin (m)|singulier (s)"_s);
    EXPECT_FALSE(assistant().cbo7->isHidden());
    EXPECT_FALSE(assistant().Visible());
    code = u"nnmsc"_s;
    fctLireCodeMorph(code);
    // Only the first four boxes are compared; what the later ones hold after a noun is left open
    // here.
    EXPECT_TRUE(boxTexts().startsWith(u"nom (n)|nominatif (n)|masculin (m)|singulier (s)|"_s));
}

TEST_F(Assistant, ChoosingAHitMovesTheMainWindow) {
    // Entries are form, lemma and code; the passage box is expected to show the forms alone, so
    // verse 1 reads "Bi,bloj gene,sewj".
    tree.write(kNa27,
               "Mat 1:1  Bi,bloj bi,bloj (nnfsc) gene,sewj ge,nesij (ngfsc)\r\n"
               "Mat 1:2  VAbraa.m VAbraa,m (n-pri)\r\n");
    tree.write(kChannel, "");  // the folder of the morphology channel the tagged text writes
    tree.write(u"modules/lsg/lsgfr.txt"_s, ansi(u"Gen 1:3 Dieu dit: Que la lumière soit!\r\n"
                                                u"2Ch 10:3 On l'envoya appeler.\r\n"
                                                u"Psa 118:105 Ta parole est une lampe à mes pieds~\r\n"_s));
    // Each hit in turn: the boxes move and the verse is shown, also when only the book or the
    // chapter changes and the verse box keeps its number.
    const struct {
        // The order of the rows matters: going from 2Ch 10:3 to Gen 1:3 keeps verse 3 while book
        // and chapter change. The "~" at the end of the psalm is shown as a comma. No LXX module
        // is written, so for Judith the boxes move but the passage stays empty.
        QString version, item, livre, chapitre, verset, passage;
    } cases[] = {
        {u"NA27"_s, u"Mat 1:1 "_s, u"Matthieu"_s, u"1"_s, u"1"_s, u"Bi,bloj gene,sewj"_s},
        {u"LSG"_s, u"Psa 118:105 "_s, u"Psaumes"_s, u"118"_s, u"105"_s,
         u"Ta parole est une lampe à mes pieds,"_s},
        {u"LSG"_s, u"2Ch 10:3 "_s, u"2 Chroniques"_s, u"10"_s, u"3"_s, u"On l'envoya appeler."_s},
        {u"LSG"_s, u"Gen 1:3 "_s, u"Genèse"_s, u"1"_s, u"3"_s, u"Dieu dit: Que la lumière soit!"_s},
        {u"LXX"_s, u"Jdt 1:1 "_s, u"Judith"_s, u"1"_s, u"1"_s, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item.toStdString());
        version(c.version);
        FrmAssistant& a = assistant();
        a.lstPassages->Clear();
        a.lstPassages->AddItem(c.item);
        // Selecting the entry is what triggers the move; adding it to the list alone is not enough
        // for the checks below.
        a.lstPassages->setListIndex(0);
        FrmBible& w = *frmBible;
        EXPECT_EQ(w.cbolivre->Text() + u'|' + w.txtChapitre->Text() + u'|' + w.txtVerset->Text(),
                  c.livre + u'|' + c.chapitre + u'|' + c.verset);
        EXPECT_EQ(vb::Trim(w.txtPassage->Text()), c.passage);
    }
}

TEST_F(Assistant, TheFormIsTheFirstChannelLineHoldingTheLemma) {
    // Line one lacks the lemma. Line two holds it after the form "lo,gon", so that form wins over
    // line three, where form and lemma are the same.
    tree.write(kChannel, "o` o` (dnms)\r\nlo,gon lo,goj (namsc)\r\nlo,goj lo,goj (nnmsc)\r\n");
    version(u"LSG"_s);
    FrmAssistant& a = assistant();
    a.txtRecherche->setText(u"lo,goj"_s);
    // A marker text, so that a form that was written can be told from one that was left alone.
    a.Label1->setCaption(u"avant"_s);
    a.lstPassages->AddItem(u"Joh 1:1 "_s);
    a.lstPassages->setListIndex(0);
    EXPECT_EQ(a.Label1->Caption(), u"lo,gon "_s);
    // No channel: the form stays.
    a.Label1->setCaption(u"avant"_s);
    tree.write(kChannel, {});
    // QFile gets a real path here, hence the forward slashes instead of kChannel.
    QFile::remove(tree.root() + u"/modules/WHpars/morphwh.txt"_s);
    a.lstPassages->setListIndex(0);
    EXPECT_EQ(a.Label1->Caption(), u"avant"_s);
}

TEST_F(Assistant, SearchWithoutModuleFindsNothing) {
    for (const QString& v : {u"NA27"_s, u"Darby"_s}) {
        version(v);
        FrmAssistant& a = assistant();
        a.Label1->setCaption(u"avant"_s);
        // A leftover hit and form are planted first: a search that finds nothing must clear both
        // and report zero, not leave the previous result on screen.
        a.lstPassages->AddItem(u"old"_s);
        fctRechercheMorphologique(u"lo,goj (nnmsc)"_s, {});
        EXPECT_EQ(a.lstPassages->ListCount(), 0);
        EXPECT_EQ(a.lblOcc->Caption(), u"0 passages"_s);
        EXPECT_TRUE(a.Label1->Caption().isEmpty());
    }
}

// The three ways in, on the sample verses (Jean 1:1-3).
TEST_F(Assistant, ContextItemAndMorphologyWindowSearchTheWordOnScreen) {
    tree.copySample(u"modules"_s);
    tree.copySample(u"tools/lexiquegr.txt"_s);
    // The menu command must be connected, that is, no longer listed among the items that wait for
    // one.
    EXPECT_FALSE(menuItemsAwaitingTheirCommand().contains(u"mnuRechercheMorphoC"_s));
    // The first two rows start from verse 2, yet the search selects its first hit, so the main
    // window must end at Jean 1:1. The third starts there, and its lemma occurs in one verse only.
    const struct {
        QString version, verset, word, count, form;
    } cases[] = {{u"NA27"_s, u"2"_s, u"h=n"_s, u"2 passages."_s, u"h=n "_s},
                 {u"WH+"_s, u"2"_s, u"h=n"_s, u"2 passages."_s, u"h=n "_s},
                 {u"NA27"_s, u"1"_s, u"lo,goj"_s, u"Une seule occurrence."_s, u"lo,goj "_s}};
    for (const auto& c : cases) {
        frmAssistant.Unload();
        FrmBible& w = *frmBible;
        version(c.version);
        w.cbolivre->setText(u"Jean"_s);
        w.txtChapitre->setText(u"1"_s);
        w.txtVerset->setText(c.verset);
        w.btnGo_Click();
        // The word arrives with blanks around it, and the assistant's word box must show it
        // without them.
        rechercheMorphologiqueContextuelle(u" "_s + c.word + u" "_s);
        FrmAssistant& a = assistant();
        // This way in must not leave the analysis window behind, not even a hidden one.
        EXPECT_FALSE(frmAnalyseMorphologique.exists()) << c.word.toStdString();
        EXPECT_TRUE(a.Visible());
        EXPECT_EQ(a.txtMot->Text(), c.word);
        EXPECT_EQ(a.lblOcc->Caption(), c.count) << c.word.toStdString();
        EXPECT_EQ(w.cbolivre->Text() + w.txtChapitre->Text() + u':' + w.txtVerset->Text(), u"Jean1:1"_s);
        EXPECT_EQ(a.Label1->Caption(), c.form);
    }

    // The morphology window's image: the analysed word's search, the window hides.
    frmAssistant.Unload();
    // The version and verse are those left by the last row above, NA27 at Jean 1:1, so the order
    // of the rows matters for this part too.
    QString mot = u"h=n"_s;
    fctMorphNA27Plus(mot);
    frmAnalyseMorphologique->Image1->Click();
    EXPECT_FALSE(frmAnalyseMorphologique->Visible());
    EXPECT_TRUE(assistant().Visible());
    EXPECT_EQ(assistant().lblOcc->Caption(), u"2 passages."_s);
    // The first hit is already selected when the search ends, not merely listed.
    EXPECT_EQ(assistant().lstPassages->Text(), u"Joh 1:1 "_s);
}

}  // namespace
}  // namespace kestrin::test

namespace kestrin::test {
namespace {

using namespace Qt::StringLiterals;

// The older window's code: letters of the code, changed by the French words typed into its boxes.
TEST_F(Assistant, OlderWindowChangesSingleAttributesOfTheCode) {
    // The boxes act by word class. For nouns "pluriel" turns ngms into ngmp and "datif" into ndms,
    // while the headings "Genre" and "Nombre" change nothing. For verbs the genre box sets the
    // tense, the number box the voice and the third box the mood: vipa3s with "-", "impératif" and
    // "2s" gives vmpx2s. An empty person box drops the ending, hence viaa. The adjective code
    // gives an empty result.
    const struct {
        QString code, genre, nombre, tempsCas, personne, expected;
    } cases[] = {
        {u"ngms"_s, {}, {}, {}, {}, u"ngms"_s},
        {u"ngms"_s, {}, u"pluriel"_s, {}, {}, u"ngmp"_s},
        {u"ngms"_s, u"Genre"_s, u"Nombre"_s, u"datif"_s, {}, u"ndms"_s},
        {u"vipa3s"_s, u"aoriste"_s, {}, {}, {}, u"viaa"_s},
        {u"vipa3s"_s, {}, u"-"_s, u"impératif"_s, u"2s"_s, u"vmpx2s"_s},
        {u"tp"_s, u"féminin"_s, {}, {}, {}, u"tp"_s},
        {u"andmsn"_s, {}, {}, {}, {}, {}},
    };
    // The module holds a single entry, so only the row that ends in ndms can find anything.
    tree.write(kNa27, "Mat 1:1  a lo,goj (ndms)\r\n");
    version(u"NA27"_s);
    // The searched lemma comes from the analysis window, not from the older window's own boxes.
    frmAnalyseMorphologique->lblvientde->setCaption(u"lo,goj"_s);
    for (const auto& c : cases) {
        frmRechercheMorphologique.Unload();
        FrmRechercheMorphologique& w = *frmRechercheMorphologique;
        w.txtCode->setText(c.code);
        // An empty field leaves the box at its initial text instead of clearing it; the person box
        // is set in any case, because being empty has a meaning there.
        if (!c.genre.isEmpty()) w.cboGenre->setText(c.genre);
        if (!c.nombre.isEmpty()) w.cboNombre->setText(c.nombre);
        if (!c.tempsCas.isEmpty()) w.cboTempsCas->setText(c.tempsCas);
        w.cboPersonne->setText(c.personne);
        // The handlers for leaving the boxes run before the button's, as they would for a user who
        // fills the boxes and then clicks.
        w.cboGenre_LostFocus();
        w.cboNombre_LostFocus();
        w.cboTempsCas_LostFocus();
        w.Command2_Click();
        EXPECT_EQ(w.txtNouveauCode->Text(), c.expected) << c.code.toStdString();
        EXPECT_EQ(assistant().lblOcc->Caption(),
                  c.expected == u"ndms"_s ? u"Une seule occurrence."_s : u"0 passages"_s);
        // The result goes to the assistant, which stays hidden, and the older window's own list
        // remains empty.
        EXPECT_FALSE(assistant().Visible());
        EXPECT_EQ(w.lstPassages->ListCount(), 0);
    }
}

}  // namespace
}  // namespace kestrin::test
