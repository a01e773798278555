// The hover texts of the Strong-tagged Hebrew and Greek texts, the analytic Septuagint and the
// Vulgate, as golden pages over small channel files.
#include "app/frm_bible.h"
#include "concordance/ancient_lemmatisers.h"
#include "morphology_greek/greek_morphology.h"
#include "parallel_pages_support.h"
#include "readers/tagged_greek.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

// Builds the expected style block with its exact CRLF line ends and none after the closing tag, so
// the first item follows on the same line. The two arguments are what differs between callers: 3em
// and #FFFFCE for the pages in bhsp.htm, 2em and #FFFFCC for the Septuagint text.
QString style(const char* top, const char* background) {
    return u"<style>\r\na.info {\r\nposition: relative;\r\ntext-decoration: none;\r\ncolor: black;\r\n"
           u"border-bottom: none;\r\n}\r\na.info span {\r\ndisplay: none;\r\n}\r\na.info:hover {\r\n"
           u"background: none; /* correction d'un bug IE */\r\nz-index: 500;\r\n}\r\na.info:hover span {\r\n"
           u"display: inline;\r\nposition: absolute;\r\ntop: "_s +
           QString::fromLatin1(top) + u";\r\nleft: 1em;\r\nmin-width: 16em;\r\nbackground: "_s +
           QString::fromLatin1(background) +
           u";\r\ntext-align: left;\r\ncolor: black;\r\npadding: 2px;\r\n}\r\n</style>"_s;
}

// A BHS word with its gloss, as the page holds it (the anchor stays open).
QString hebrewItem(const QString& gloss, const QString& word) {
    // Neither argument is escaped here, so the caller passes the gloss as the page must hold it,
    // for example "créer &amp; &lt;former>". The blank after the word belongs to the item; the
    // blank between two items is added by the caller.
    return u"<a href='#' title='"_s + gloss + u"'><font face= 'Bwhebb' size='5'>"_s + word + u" </font>"_s;
}

// ---- BHS+

const QString kHebrewStrong =
    u"00001\r\n"
    u"1 \\*)ab\\n {awb}\r\n"
    u"nom masculin; LSG - l'eau, d'abord; 1) eau\r\n"
    u"00853\r\n"
    u"853 \\*)et\\n {ayth}\r\n"
    u"particule; LSG - non traduit; 1) marque\r\n"
    u"08064\r\n"
    u"8064 \\*$amayim\\n {shaw-mah'-yim}\r\n"
    u"LSG - cieux; 1) ciel\r\n"
    u"01254\r\n"
    u"1254 \\*bara)\\n {baw-raw'}\r\n"
    u"verbe; LSG - créer & <former>; 1) créer\r\n"_s;

// Sets up the three inputs of the BHS+ hover text: the Strong dictionary written in SetUp, the
// token file that gives the numbers and the BHS text that gives the words. A test writes the last
// two, calls run() and compares both the returned text and the page on disk.
class BHSPlusLemmatiser : public ParallelPagesTest {
protected:
    void SetUp() override {
        ParallelPagesTest::SetUp();
        tree.write(u"modules/Strong/shf.dat"_s, ansi(kHebrewStrong));
    }
    // The BHS+ token file as the BHS+ reader leaves it, and the BHS text.
    void channel(const QStringList& tokens) { corpus(u"tools/bhsplus.txt"_s, tokens); }
    // The verses start with an abbreviation such as "Gen 1:1", while run() passes the French name
    // "Genèse"; a verse is found only if the code under test maps one to the other.
    void bhs(const QStringList& verses) { corpus(u"modules/BHSv/wtt.txt"_s, verses); }
    QString run(const QString& livre = u"Genèse"_s, const QString& chapitre = u"1"_s,
                const QString& verset = u"1"_s) {
        // The argument starts non-empty, so a call that left it alone or appended to it would fail
        // the comparisons, those that expect an empty result included.
        QString html = u"old"_s;
        fctLemmatiserBHSP(livre, chapitre, verset, html);
        return html;
    }
    QString bhspPage() { return writtenPage(u"modules/TC/bhsp.htm"_s); }
};

// Words and glosses come from different files and are joined by position. The verse and the tokens
// are therefore written in the same order, and the expected items name the gloss that each
// position must receive.
TEST_F(BHSPlusLemmatiser, PairsTheBHSWordsWithTheGlossesOfTheBHSPlusTokens) {
    // Display order in both files. "ƒ" is the stored maqaf, "-" the shown one; "w" is too short.
    bhs({u"Gen 1:1 #r,a'h' taew.ƒ~yim;V'h; ar'B'-~yhiloa/ w tyviareB. tyviareB."_s, u"Gen 1:2 hy"_s});
    // Seven of these nine lines yield a token: "(1:1)" and the last line carry no number in angle
    // brackets. The numbers come with four or five digits, and <0001> must still reach the record
    // 00001.
    channel({u"(1:1)"_s, u"<0001> #r,a'h'"_s, u"<0853> taew."_s, u"<08064> ~yim;V'h; (note)"_s,
             u"<01254> (8804) ar'B'"_s, u"<09999> ~yhiloa/"_s, u"<0001> tyviareB."_s, u"<0001> tyviareB."_s,
             u"une ligne sans jeton"_s});
    const QString html = run();
    // A gloss loses its digits and semicolons, and its apostrophes become blanks: "l'eau, d'abord;
    // 1) eau" turns into "l eau, d abord ) eau". "non traduit" is shown as "---". The "w" has
    // neither token nor item, so the two words after it still take the sixth and seventh tokens.
    const QString items =
        u" "_s + hebrewItem(u"l eau, d abord ) eau"_s, u"#r,a'h'"_s) + u' ' +
        hebrewItem(u"---"_s, u"taew."_s) + u' ' + hebrewItem(u"cieux ) ciel"_s, u"~yim;V'h;"_s) + u' ' +
        hebrewItem(u"créer &amp; &lt;former> ) créer"_s, u"ar'B'"_s) + u' ' +
        // A number the dictionary lacks stays as the tooltip.
        hebrewItem(u"09999"_s, u"~yhiloa/"_s) + u' ' + hebrewItem(u"l eau, d abord ) eau"_s, u"tyviareB."_s) +
        u' ' + hebrewItem(u"l eau, d abord ) eau"_s, u"tyviareB."_s);
    EXPECT_EQ(html, items);
    // The page is the style block, the items and one line end, while the returned text holds the
    // items alone. A caller that wants the styled form has to take it from the page.
    EXPECT_EQ(bhspPage(), style("3em", "#FFFFCE") + items + u"\r\n"_s);
    // The rebuilt word list: one entry per line, the joined words apart, the short word kept.
    EXPECT_EQ(page(u"tools/temp.txt"_s),
              u"#r,a'h'\r\ntaew.\r\n~yim;V'h;\r\nar'B'\r\n~yhiloa/\r\nw\r\ntyviareB.\r\ntyviareB.\r\n"_s);
    // The count shows that the two lines without a number added no entry, which would have shifted
    // the later glosses. Index 3 is the fourth token, 01254.
    EXPECT_EQ(concord().lstStrong->ListCount(), 7);
    EXPECT_EQ(concord().lstStrong->List(3), u"01254"_s);
    // The list keeps the token's text from after ">" up to the next "(", blanks included. For
    // "<01254> (8804) ar'B'" that leaves a single blank, yet the page shows ar'B', because the
    // displayed word is taken from the BHS text.
    EXPECT_EQ(concord().lstTxt->List(2), u" ~yim;V'h; "_s);
    EXPECT_EQ(concord().lstTxt->List(3), u" "_s);
    // The main window is left on the BHS verse.
    EXPECT_EQ(frmBible->cboversion->Text(), u"BHS"_s);
    EXPECT_EQ(frmBible->txtPassage->Text(),
              u"#r,a'h' taew.-~yim;V'h; ar'B'-~yhiloa/ w tyviareB. tyviareB."_s);
}

TEST_F(BHSPlusLemmatiser, AShortWordMovesTheLaterWordsForward) {
    // Without a maqaf split, "a" (one character) is dropped and the next word takes its gloss.
    bhs({u"Gen 1:1 bbb a ccc"_s});
    // Three tokens, but two words long enough to be shown: "bbb" takes the first gloss and "ccc"
    // the second, that of 0853, which reads "---". The gloss of 08064 is left without a word.
    channel({u"<0001> bbb"_s, u"<0853> a"_s, u"<08064> ccc"_s});
    const QString items =
        u" "_s + hebrewItem(u"l eau, d abord ) eau"_s, u"bbb"_s) + u' ' + hebrewItem(u"---"_s, u"ccc"_s);
    EXPECT_EQ(run(), items);
    EXPECT_EQ(bhspPage(), style("3em", "#FFFFCE") + items + u"\r\n"_s);
}

// An item needs both a word and a token. The first and third cases have words but no token, the
// second has a token but no word, and the page is still written in each, so no earlier page stays
// on disk.
TEST_F(BHSPlusLemmatiser, EmptyAndMissingInputsGiveTheStyleBlockAlone) {
    struct Case {
        const char* name;
        const char* tokens;  // the token file, or none
        const char* words;   // the BHS text
    };
    // The second case differs from a verse missing beside an existing tools/temp.txt: there the
    // old word list is used, here there is none to fall back on. The third has a token file that
    // exists but holds just a line end.
    const Case cases[] = {{"no token file", nullptr, "Gen 1:1 bbb ccc\r\n"},
                          {"no BHS verse and no word list", "<0001> bbb\r\n", "Gen 2:1 bbb\r\n"},
                          {"an empty token file", "\r\n", "Gen 1:1 bbb ccc\r\n"}};
    for (const Case& c : cases) {
        // A new install folder for each case keeps the word list and the page of the case before
        // from supplying the result. The fixture's dictionary is not in it, so it is written
        // again.
        InstallTree fresh;
        fresh.write(u"modules/Strong/shf.dat"_s, ansi(kHebrewStrong));
        fresh.write(u"modules/BHSv/wtt.txt"_s, QByteArray(c.words));
        if (c.tokens) fresh.write(u"tools/bhsplus.txt"_s, QByteArray(c.tokens));
        QString html = u"old"_s;
        fctLemmatiserBHSP(u"Genèse"_s, u"1"_s, u"1"_s, html);
        // A null QString equals an empty one, so this checks that "old" was replaced by an empty
        // text, not that the result is null.
        EXPECT_EQ(html, QString()) << c.name;
        EXPECT_EQ(cp1252::decode(pageBody(fresh.read(u"modules/TC/bhsp.htm"_s))),
                  style("3em", "#FFFFCE") + u"\r\n"_s)
            << c.name;
    }
}

TEST_F(BHSPlusLemmatiser, AVerseTheBHSTextLacksShowsTheWordListAsItWas) {
    bhs({u"Gen 1:2 zzz"_s});
    channel({u"<0001> x"_s, u"<0853> y"_s});
    // The verse 1:1 is not in the BHS text, so this list, written beforehand, supplies the words.
    // Its joined entry is still split at the hyphen: "bbb" pairs with 0001 and "ccc" with 0853.
    // The token texts "x" and "y" do not appear in the result.
    corpus(u"tools/temp.txt"_s, {u"bbb-ccc"_s});
    const QString items =
        u" "_s + hebrewItem(u"l eau, d abord ) eau"_s, u"bbb"_s) + u' ' + hebrewItem(u"---"_s, u"ccc"_s);
    EXPECT_EQ(run(), items);
}

TEST_F(BHSPlusLemmatiser, TheSampleGenesisVerse) {
    for (const QString& folder : {u"modules/bhs"_s, u"modules/BHSv"_s, u"modules/Strong"_s, u"tools"_s})
        tree.copySample(folder);
    FrmBible& w = *frmBible;
    w.cboversion->setText(u"BHS+"_s);
    w.cbolivre->setText(u"Genèse"_s);
    w.txtChapitre->setText(u"1"_s);
    w.txtVerset->setText(u"1"_s);
    // The BHS+ reader has to show the verse before run(), since it leaves the token file that the
    // lemmatiser reads. The four fields are set first because the handler is called directly and
    // works from them.
    w.btnGo_Click();
    const QString html = run();
    const QString items =
        u" "_s +
        hebrewItem(u"terre, pays, sol ) la terre a) la terre entière b) un pays, un territoire"_s,
                   u"#r,a'h'"_s) +
        u' ' + hebrewItem(u"---"_s, u"taew."_s) + u' ' +
        hebrewItem(u"cieux, ciel ) les cieux, le ciel visible ) la demeure de Dieu"_s, u"~yim;V'h;"_s) +
        u' ' + hebrewItem(u"---"_s, u"tae"_s) + u' ' +
        hebrewItem(u"Dieu, dieux, juges ) au pluriel a) les chefs, les juges"_s, u"~yhiloa/"_s) + u' ' +
        hebrewItem(u"créer, former ) créer, façonner a) (Qal) créer, de Dieu seul"_s, u"ar'B'"_s) + u' ' +
        hebrewItem(u"commencement, prémices ) le commencement, le premier"_s, u"tyviareB."_s);
    EXPECT_EQ(html, items);
    EXPECT_EQ(bhspPage(), style("3em", "#FFFFCE") + items + u"\r\n"_s);
}

// ---- W/H & Strong

const QString kGreekStrong =
    u"00088\r\n88 \\*x\\n {x}\r\nLSG - petit; 1) x\r\n"
    u"01722\r\n1722 \\*e{n\\n {en}\r\npréposition; LSG - dans, en; 1) dans\r\n"
    u"00746\r\n746 \\*a{rch'\\n {ar-khay'}\r\nLSG - commencement; 1) origine\r\n"
    u"02532\r\n2532 \\*kai'\\n {kahee}\r\nLSG - et, aussi\r\n"
    u"03056\r\n3056 \\*lo'go\"\\n {log'-os}\r\nLSG - parole, l'ordre; 1) x\r\n"
    u"02316\r\n2316 \\*qeo'\"\\n {theh'-os}\r\nLSG - Dieu\r\n"
    u"03588\r\n3588 \\*o{\\n {ho}\r\nLSG - non traduit; 1) le\r\n"_s;

// Lines alternate between a code and its description. One description holds "&" and "<" and
// another an apostrophe, to exercise the escaping; V-AAI-3S is left out and so has no description.
const QString kRobinson =
    u"PREP\r\nprep\r\nN-DSF\r\nnom & <genre>\r\nCONJ\r\nconj\r\n"
    u"X-APO\r\nl'apostrophe reste\r\nT-NSM\r\nart\r\n"_s;

// A Greek word with its gloss and description, as the page holds it (the anchor stays open).
QString greekItem(const QString& gloss, const QString& description, const QString& word) {
    // The tooltip has two lines, the gloss and then the description, joined by CRLF inside the
    // title. Both must be passed in the form the page holds, since nothing is escaped here.
    return u"<a href='#' title='"_s + gloss + u"\r\n"_s + description +
           u"'><font face= 'OLBGRK' size='4'>"_s + word + u" </font>"_s;
}

// Supplies the Greek dictionary and the code descriptions. The words come from tools/corrwh.txt,
// which a test writes itself; the Septuagint fixture below inherits this setup but replaces run().
class WHLemmatiser : public ParallelPagesTest {
protected:
    void SetUp() override {
        ParallelPagesTest::SetUp();
        tree.write(u"modules/Strong/sgf.dat"_s, ansi(kGreekStrong));
        tree.write(u"lex/Robinson.dat"_s, ansi(kRobinson));
    }
    QString run(const QString& livre = u"Jean"_s, const QString& chapitre = u"1"_s,
                const QString& verset = u"1"_s) {
        QString html = u"old"_s;
        fctLemmatiserWHP(livre, chapitre, verset, html);
        return html;
    }
};

// Eleven lines go in and eight items come out. A line counts when it has a blank and a brace, so
// "logov3056 {X-APO}" passes thanks to the blank before its brace, while "sansblanc{PREP}" does
// not.
TEST_F(WHLemmatiser, EachLineOfTheWordListGivesItsWordNumberAndCode) {
    corpus(u"tools/corrwh.txt"_s, {u"en 1722 {PREP}"_s,
                                   // a short number and a blank before the brace
                                   u"arch 746 {N-DSF}"_s,
                                   // two numbers: the first
                                   u"kai 2532 3588 {CONJ}"_s,
                                   // the number glued to the word
                                   u"logov3056 {X-APO}"_s,
                                   // "§" and a brace right after the number
                                   u"§eon 2316{N-DSF}"_s,
                                   // a first number of two digits does not take the second's start
                                   u"o 88 2532 {T-NSM}"_s,
                                   // skipped: empty, no blank, no brace
                                   u""_s, u"sansblanc{PREP}"_s, u"mot 12 sans accolade"_s,
                                   // identical items are both kept
                                   u"  kai 2532 {CONJ}  "_s, u"kai 2532 {CONJ}"_s});
    // In the description "&" and "<" become entities while ">" stays as it is. The short numbers
    // 746 and 88 find the records 00746 and 00088, because the Greek look-up pads them with zeros.
    const QString items = u" "_s + greekItem(u"dans, en ) dans"_s, u"prep"_s, u"en"_s) + u' ' +
                          greekItem(u"commencement ) origine"_s, u"nom &amp; &lt;genre>"_s, u"arch"_s) +
                          u' ' + greekItem(u"et, aussi"_s, u"conj"_s, u"kai"_s) + u' ' +
                          // the gloss's apostrophe is a blank, the description's stays
                          greekItem(u"parole, l ordre ) x"_s, u"l&#39;apostrophe reste"_s, u"logov"_s) +
                          u' ' + greekItem(u"Dieu"_s, u"nom &amp; &lt;genre>"_s, u"qeon"_s) + u' ' +
                          greekItem(u"petit ) x"_s, u"art"_s, u"o"_s) + u' ' +
                          greekItem(u"et, aussi"_s, u"conj"_s, u"kai"_s) + u' ' +
                          greekItem(u"et, aussi"_s, u"conj"_s, u"kai"_s);
    EXPECT_EQ(run(), items);
    EXPECT_EQ(writtenPage(u"modules/TC/bhsp.htm"_s), style("3em", "#FFFFCE") + items + u"\r\n"_s);
    // The lists keep the raw fields: the number without padding, the code without braces and the
    // word with its "§", which the page shows as "q" ("§eon" becomes "qeon").
    EXPECT_EQ(concord().lstStrong->List(1), u"746"_s);
    EXPECT_EQ(concord().lstMorpho->List(3), u"X-APO"_s);
    EXPECT_EQ(concord().lstTxt->List(4), u"§eon"_s);
    // This path leaves lstBHS empty, unlike the Septuagint one, which stores its words there.
    EXPECT_EQ(concord().lstBHS->ListCount(), 0);
    // The reference is not read.
    EXPECT_EQ(run(u"Genèse"_s, u"50"_s, u"26"_s), items);
}

// Both lemmatisers write bhsp.htm but read different inputs, bhsplus.txt and corrwh.txt. The
// sequence Hebrew, Greek, Hebrew shows that either one replaces the whole page of the other, so a
// reader of the page must follow the right call directly.
TEST_F(WHLemmatiser, TheLastOfTheTwoWritersOwnsTheBHSPlusPage) {
    tree.write(u"modules/Strong/shf.dat"_s, ansi(kHebrewStrong));
    corpus(u"modules/BHSv/wtt.txt"_s, {u"Gen 1:1 bbb"_s});
    corpus(u"tools/bhsplus.txt"_s, {u"<0001> bbb"_s});
    corpus(u"tools/corrwh.txt"_s, {u"en 1722 {PREP}"_s});
    const QString hebrew = style("3em", "#FFFFCE") + u' ' + hebrewItem(u"l eau, d abord ) eau"_s, u"bbb"_s);
    const QString greek =
        style("3em", "#FFFFCE") + u' ' + greekItem(u"dans, en ) dans"_s, u"prep"_s, u"en"_s);
    QString html;
    fctLemmatiserBHSP(u"Genèse"_s, u"1"_s, u"1"_s, html);
    EXPECT_EQ(writtenPage(u"modules/TC/bhsp.htm"_s), hebrew + u"\r\n"_s);
    run();
    EXPECT_EQ(writtenPage(u"modules/TC/bhsp.htm"_s), greek + u"\r\n"_s);
    fctLemmatiserBHSP(u"Genèse"_s, u"1"_s, u"1"_s, html);
    EXPECT_EQ(writtenPage(u"modules/TC/bhsp.htm"_s), hebrew + u"\r\n"_s);
}

TEST_F(WHLemmatiser, AnEmptyOrMissingWordListGivesTheStyleBlockAlone) {
    // The missing file has to be tested first: SetUp writes no word list, and once corpus() has
    // created one it stays for the rest of the test.
    EXPECT_EQ(run(), QString());
    EXPECT_EQ(writtenPage(u"modules/TC/bhsp.htm"_s), style("3em", "#FFFFCE") + u"\r\n"_s);
    corpus(u"tools/corrwh.txt"_s, {u""_s});
    EXPECT_EQ(run(), QString());
    EXPECT_EQ(writtenPage(u"modules/TC/bhsp.htm"_s), style("3em", "#FFFFCE") + u"\r\n"_s);
}

TEST_F(WHLemmatiser, TheSampleJohnVerse) {
    for (const QString& folder : {u"modules/WHpars"_s, u"modules/Strong"_s, u"lex"_s, u"tools"_s})
        tree.copySample(folder);
    FrmBible& w = *frmBible;
    w.cboversion->setText(u"W/H & Strong"_s);
    w.cbolivre->setText(u"Jean"_s);
    w.txtChapitre->setText(u"1"_s);
    w.txtVerset->setText(u"1"_s);
    // The lemmatiser ignores its reference and takes the words from the word list, so the window
    // shows John 1:1 before run() is called.
    w.btnGo_Click();

    const QString en = u"dans, en, par, parmi ) dans, à l intérieur de ) par, au moyen de"_s;
    const QString arch =
        u"commencement, principe, magistrat ) commencement, origine ) la personne ou la chose"_s;
    const QString hn = u"était, etc. ) j étais, il était"_s;
    const QString o = u"non traduit ) le, la, les"_s;
    const QString logov = u"parole, discours, compte ) une parole prononcée"_s;
    const QString kai = u"et, aussi, même ) et, aussi, même, à savoir"_s;
    const QString prov = u"vers, auprès de, avec ) vers, auprès de, chez, avec"_s;
    const QString yeov = u"Dieu, dieux, divin ) un dieu ou une déesse ) le seul vrai Dieu"_s;
    const struct {
        QString word, gloss, code;
    } words[] = {{u"en"_s, en, u"PREP"_s},     {u"arch"_s, arch, u"N-DSF"_s},   {u"hn"_s, hn, u"V-IXI-3S"_s},
                 {u"o"_s, o, u"T-NSM"_s},      {u"logov"_s, logov, u"N-NSM"_s}, {u"kai"_s, kai, u"CONJ"_s},
                 {u"o"_s, o, u"T-NSM"_s},      {u"logov"_s, logov, u"N-NSM"_s}, {u"hn"_s, hn, u"V-IXI-3S"_s},
                 {u"prov"_s, prov, u"PREP"_s}, {u"ton"_s, o, u"T-ASM"_s},       {u"yeon"_s, yeov, u"N-ASM"_s},
                 {u"kai"_s, kai, u"CONJ"_s},   {u"yeov"_s, yeov, u"N-NSM"_s},   {u"hn"_s, hn, u"V-IXI-3S"_s},
                 {u"o"_s, o, u"T-NSM"_s},      {u"logov"_s, logov, u"N-NSM"_s}};
    QString items;
    for (const auto& word : words) {
        // fctLireComplement replaces the code with its description in its own argument, so it
        // works on a copy of the table's entry.
        QString description = word.code;
        fctLireComplement(description);
        // The expected text uses the same look-up as the code under test. Without this check a
        // code missing from the sample would give an empty description on both sides and still
        // compare equal.
        ASSERT_FALSE(description.isEmpty()) << word.code.toStdString();
        items += u' ' + greekItem(word.gloss, description, word.word);
    }
    EXPECT_EQ(run(), items);
}

// ---- analytic Septuagint

class LXXLemmatiser : public WHLemmatiser {
protected:
    // Hides the inherited run() with its reference. fctLemmatiserLXX2 takes the analytic text and
    // returns the result in the same argument, and that result begins with the style block, unlike
    // those of the two lemmatisers above.
    QString run(const QString& analytic) {
        QString texte = analytic;
        fctLemmatiserLXX2(texte);
        return texte;
    }
};

// Every input line gives an item here, even one without a blank: "epoihsen{V-AAI-3S}" yields an
// item with an empty word, where the W/H list skips such a line. Eight lines make eight items.
TEST_F(LXXLemmatiser, EachEntryGivesItsWordNumberAndCode) {
    const QString analytic =
        u"en <1722>{PREP}\r\n"
        // a short number before "> "
        u"arch <746> {N-DSF}\r\n"
        // a short number before ">{": its ">" ends it
        u"o <88>{T-NSM}\r\n"
        // no Strong tag; the gloss's apostrophe
        u"logov {X-APO}\r\n"
        u"§eon <3056> {N-DSF}\r\n"
        // no blank: no word
        u"epoihsen{V-AAI-3S}\r\n"
        u"kai <2532> {CONJ}\r\n"
        u"kai <2532> {CONJ}"_s;
    // Writing this empty file also creates the folder modules/LXX, without which the scratch file
    // cannot be written. Its content is checked below to show that it was left alone.
    tree.write(u"modules/LXX/lxxt.txt"_s, "");
    const QString texte = run(analytic);
    const QString expected =
        style("2em", "#FFFFCC") + u' ' + greekItem(u"dans, en ) dans"_s, u"prep"_s, u"en"_s) + u' ' +
        greekItem(u"commencement ) origine"_s, u"nom &amp; &lt;genre>"_s, u"arch"_s) + u' ' +
        greekItem(u"petit ) x"_s, u"art"_s, u"o"_s) + u' ' +
        greekItem(u"(pas de définition)"_s, u"l&#39;apostrophe reste"_s, u"logov"_s) + u' ' +
        greekItem(u"parole, l ordre ) x"_s, u"nom &amp; &lt;genre>"_s, u"qeon"_s) + u' ' +
        greekItem(u"(pas de définition)"_s, u""_s, u""_s) + u' ' +
        greekItem(u"et, aussi"_s, u"conj"_s, u"kai"_s) + u' ' +
        greekItem(u"et, aussi"_s, u"conj"_s, u"kai"_s);
    EXPECT_EQ(texte, expected);
    // The scratch file holds the input and one line end; the text file beside it is not touched.
    EXPECT_EQ(page(u"modules/LXX/temp"_s), analytic + u"\r\n"_s);
    EXPECT_EQ(tree.read(u"modules/LXX/lxxt.txt"_s), QByteArray());
    EXPECT_EQ(concord().lstStrong->List(1), u"746"_s);
    EXPECT_EQ(concord().lstStrong->List(2), u"88"_s);
    // A word without a Strong tag is stored as "-", which the page shows as "(pas de définition)".
    // The entry keeps its place in the list, so the numbers stay level with the words and codes.
    EXPECT_EQ(concord().lstStrong->List(3), u"-"_s);
    // With the brace glued to the ">" the stored code keeps it, as in "{PREP". The tooltip still
    // reads "prep", so the description is found all the same.
    EXPECT_EQ(concord().lstMorpho->List(0), u"{PREP"_s);
    EXPECT_EQ(concord().lstMorpho->List(3), u"X-APO"_s);
    EXPECT_EQ(concord().lstBHS->List(4), u"§eon"_s);
    // The Septuagint result goes back through the argument alone and does not touch the page that
    // the BHS+ and W/H lemmatisers share.
    EXPECT_FALSE(tree.exists(u"modules/TC/bhsp.htm"_s));
}

TEST_F(LXXLemmatiser, AnEmptyTextGivesOneEmptyWord) {
    tree.write(u"modules/LXX/lxxt.txt"_s, "");
    // The empty text plus the added line end makes one empty line, and an empty line is still an
    // entry. The result is the style block and one item with no word, no description and the text
    // for a missing definition.
    EXPECT_EQ(run(QString()),
              style("2em", "#FFFFCC") + u' ' + greekItem(u"(pas de définition)"_s, u""_s, u""_s));
    EXPECT_EQ(page(u"modules/LXX/temp"_s), u"\r\n"_s);
}

TEST_F(LXXLemmatiser, AnUnwritableScratchFileStillGivesTheText) {
    // No folder for the scratch file: the entries come from the text itself.
    EXPECT_EQ(run(u"en <1722> {PREP}"_s),
              style("2em", "#FFFFCC") + u' ' + greekItem(u"dans, en ) dans"_s, u"prep"_s, u"en"_s));
    // The lemmatiser does not create the missing folder, so no file appears there.
    EXPECT_FALSE(tree.exists(u"modules/LXX/temp"_s));
}

TEST_F(LXXLemmatiser, TheSampleGenesisVerse) {
    for (const QString& folder : {u"modules/LXX"_s, u"modules/Strong"_s, u"lex"_s}) tree.copySample(folder);
    QString livre = u"Genèse"_s, chapitre = u"1"_s, verset = u"1"_s, texte;
    // The reader fills texte and the lemmatiser then rewrites it in place, so the two calls must
    // keep this order. It checks that the reader's real output has the form that the handwritten
    // entries above assume.
    fctAnalyticLXX(livre, chapitre, verset, texte);
    const QString article = u"non traduit ) le, la, les"_s;
    const struct {
        QString word, gloss, code;
    } words[] = {
        {u"en"_s, u"dans, en, par, parmi ) dans, à l intérieur de ) par, au moyen de"_s, u"PREP"_s},
        {u"arch"_s, u"commencement, principe, magistrat ) commencement, origine ) la personne ou la chose"_s,
         u"N-DSF"_s},
        {u"epoihsen"_s, u"faire, agir, produire ) faire, fabriquer, créer ) agir, accomplir"_s,
         u"V-AAI-3S"_s},
        {u"o"_s, article, u"T-NSM"_s},
        {u"yeov"_s, u"Dieu, dieux, divin ) un dieu ou une déesse ) le seul vrai Dieu"_s, u"N-NSM"_s},
        {u"ton"_s, article, u"T-ASM"_s},
        {u"ouranon"_s, u"ciel, cieux ) le ciel visible, la voûte céleste ) la demeure de Dieu"_s, u"N-ASM"_s},
        {u"kai"_s, u"et, aussi, même ) et, aussi, même, à savoir"_s, u"CONJ"_s},
        {u"thn"_s, article, u"T-ASF"_s},
        {u"ghn"_s, u"terre, pays, sol ) la terre, le sol ) la terre habitée, un pays"_s, u"N-ASF"_s}};
    // The style block opens the text, and ten items follow. "o", "ton" and "thn" share the
    // article's gloss and differ in their code, so a mix-up between them shows in the description.
    QString expected = style("2em", "#FFFFCC");
    for (const auto& word : words) {
        QString description = word.code;
        fctLireComplement(description);
        ASSERT_FALSE(description.isEmpty()) << word.code.toStdString();
        expected += u' ' + greekItem(word.gloss, description, word.word);
    }
    fctLemmatiserLXX2(texte);
    EXPECT_EQ(texte, expected);
}

// ---- Vulgate

QString latinItem(const QString& analysis, const QString& word) {
    // The Latin item closes its anchor and has no font element, so the items join with no blank
    // between them. The analysis is passed already escaped.
    return u"<a href='#' title='"_s + analysis + u"'>"_s + word + u" </a>"_s;
}

QString vulgate(const QString& verse) {
    QString texte = verse;
    // The verse goes in and the finished items come back in the same argument, with no style
    // block.
    fctLemmatiserVulgate(texte);
    return texte;
}

// In the vocabulary a line starting with "*" names a form, and the lines up to the next "*" are
// its analysis. The form "rosa," includes its comma because the word is looked up with its
// punctuation.
class VulgateLemmatiser : public ParallelPagesTest {
protected:
    void SetUp() override {
        ParallelPagesTest::SetUp();
        // Analysis lines only, so that no headword look-up runs.
        tree.write(u"lex/lvd.raw"_s, ansi(u"*amat\r\n"
                                          u"am.at V 1 1 PRES ACTIVE IND 3 S\r\n"
                                          u"*rosa,\r\n"
                                          u"rosa N 1 1 ABL S F\r\n"
                                          u"*ego\r\n"
                                          u"ego PRON 5 1 NOM S C PERS\r\n"
                                          u"in PREP ABL\r\n"
                                          u"*l'x\r\n"
                                          u"l'x & <y>\r\n"_s));
        // Old content under the same name lets the check of tools/temp.txt prove that the split
        // verse replaces the file and is not added to it.
        tree.write(u"tools/temp.txt"_s, "another procedure's scratch\r\n");
    }
    QString run(const QString& verse) { return vulgate(verse); }
};

TEST_F(VulgateLemmatiser, EachWordCarriesItsAnalysis) {
    // The verse is cut at each single blank, so the double one leaves an empty piece: amat,
    // "rosa,", ego, an empty word, xyz and l'x make six. The unknown "xyz" keeps its item with an
    // empty title, so no word of the verse is lost.
    const QString texte = run(u"amat rosa, ego  xyz l'x"_s);
    EXPECT_EQ(
        texte,
        latinItem(u"am.at Verbe présent actif indicatif 3ème pers. sing."_s, u"amat"_s) +
            // punctuation stays with the word, in the look-up too
            latinItem(u"rosa Nom ablatif féminin singulier"_s, u"rosa,"_s) +
            // several lines, inserted as they are
            latinItem(u"ego Pronom nominatif singulier (commun) PERS\r\nin Préposition ablatif"_s, u"ego"_s) +
            // two blanks: an empty word
            latinItem(u""_s, u""_s) + latinItem(u""_s, u"xyz"_s) +
            // an apostrophe of the analysis cannot end the title
            latinItem(u"l&#39;x &amp; &lt;y>"_s, u"l'x"_s));
    EXPECT_EQ(page(u"tools/temp.txt"_s), u"amat\r\nrosa,\r\nego\r\n\r\nxyz\r\nl'x\r\n"_s);
    EXPECT_EQ(concord().lstTxt->ListCount(), 6);
}

TEST_F(VulgateLemmatiser, AnEmptyVerseGivesOneEmptyWord) {
    // Cutting an empty verse still gives one empty piece, hence one item and a word list of a
    // single line end.
    EXPECT_EQ(run(QString()), latinItem(u""_s, u""_s));
    EXPECT_EQ(page(u"tools/temp.txt"_s), u"\r\n"_s);
}

using SampleVulgateLemmatiser = ParallelPagesTest;

TEST_F(SampleVulgateLemmatiser, TheGenesisVerseWithTheParallelPageWindowShown) {
    tree.copySample(u"lex"_s);
    tree.copySample(u"tools"_s);
    // The sample vocabulary leads to headword look-ups, which the small file of the fixture above
    // avoids. They run here with the window visible, the state in which the last check expects the
    // split verse to survive.
    concord().show();
    const QString texte = vulgate(u"In principio creavit Deus cælum et terram."_s);
    // The words in order, each with an analysis where the vocabulary has the form as written: case
    // and punctuation count.
    const struct {
        QString word;
        // Just the presence of an analysis is recorded, not its text. "Deus" and "terram." have
        // none because of the capital and the full stop.
        bool analysed;
    } words[] = {{u"In"_s, false},   {u"principio"_s, true}, {u"creavit"_s, true}, {u"Deus"_s, false},
                 {u"cælum"_s, true}, {u"et"_s, false},       {u"terram."_s, false}};
    const QStringList items = texte.split(u" </a>"_s);
    // Seven items that each end in the separator split into eight pieces, the last one empty. The
    // assertion stops the test before the indexes below could run past the list.
    ASSERT_EQ(items.size(), 8) << texte.toStdString();
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(items[i].startsWith(u"<a href='#' title='"_s)) << items[i].toStdString();
        EXPECT_TRUE(items[i].endsWith(u"'>"_s + words[i].word)) << items[i].toStdString();
        // Compares two truth values, so it fails both when an analysed word has an empty title and
        // when an unknown word has a filled one.
        EXPECT_EQ(items[i].startsWith(u"<a href='#' title=''>"_s), !words[i].analysed)
            << items[i].toStdString();
    }
    EXPECT_TRUE(items[1].contains(u"ablatif"_s)) << items[1].toStdString();
    EXPECT_EQ(items[7], QString());
    // The headword look-ups leave the split verse in place while the window is shown.
    EXPECT_EQ(page(u"tools/temp.txt"_s),
              u"In\r\nprincipio\r\ncreavit\r\nDeus\r\ncælum\r\net\r\nterram.\r\n"_s);
}

}  // namespace
}  // namespace kestrin::test
