// The hover texts of the Strong-tagged Hebrew and Greek texts, the analytic Septuagint and the
// Vulgate, as golden pages over small channel files.
#include "app/frm_bible.h"
#include "concordance/ancient_lemmatisers.h"
#include "parallel_pages_support.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

QString style(const char* top, const char* background) {
    return u"<style>\r\na.info {\r\nposition: relative;\r\ntext-decoration: none;\r\ncolor: black;\r\n"
           u"border-bottom: none;\r\n}\r\na.info span {\r\ndisplay: none;\r\n}\r\na.info:hover {\r\n"
           u"background: none; /* correction d'un bug IE */\r\nz-index: 500;\r\n}\r\na.info:hover span {\r\n"
           u"display: inline;\r\nposition: absolute;\r\ntop: "_s +
           QString::fromLatin1(top) + u";\r\nleft: 1em;\r\nbackground: "_s + QString::fromLatin1(background) +
           u";\r\ntext-align: left;\r\ncolor: black;\r\npadding: 2px;\r\n}\r\n</style>"_s;
}

// A BHS word with its gloss, as the page holds it (the anchor stays open).
QString hebrewItem(const QString& gloss, const QString& word) {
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

class BHSPlusLemmatiser : public ParallelPagesTest {
protected:
    void SetUp() override {
        ParallelPagesTest::SetUp();
        tree.write(u"modules/Strong/shf.dat"_s, ansi(kHebrewStrong));
    }
    // The BHS+ token file as the BHS+ reader leaves it, and the BHS text.
    void channel(const QStringList& tokens) { corpus(u"tools/bhsplus.txt"_s, tokens); }
    void bhs(const QStringList& verses) { corpus(u"modules/BHSv/wtt.txt"_s, verses); }
    QString run(const QString& livre = u"Genèse"_s, const QString& chapitre = u"1"_s,
                const QString& verset = u"1"_s) {
        QString html = u"old"_s;
        fctLemmatiserBHSP(livre, chapitre, verset, html);
        return html;
    }
    QString bhspPage() { return page(u"modules/TC/bhsp.htm"_s); }
};

TEST_F(BHSPlusLemmatiser, PairsTheBHSWordsWithTheGlossesOfTheBHSPlusTokens) {
    // Display order in both files. "ƒ" is the stored maqaf, "-" the shown one; "w" is too short.
    bhs({u"Gen 1:1 #r,a'h' taew.ƒ~yim;V'h; ar'B'-~yhiloa/ w tyviareB. tyviareB."_s, u"Gen 1:2 hy"_s});
    channel({u"(1:1)"_s, u"<0001> #r,a'h'"_s, u"<0853> taew."_s, u"<08064> ~yim;V'h; (note)"_s,
             u"<01254> (8804) ar'B'"_s, u"<09999> ~yhiloa/"_s, u"<0001> tyviareB."_s, u"<0001> tyviareB."_s,
             u"une ligne sans jeton"_s});
    const QString html = run();
    const QString items =
        u" "_s + hebrewItem(u"l eau, d abord ) eau"_s, u"#r,a'h'"_s) + u' ' +
        hebrewItem(u"---"_s, u"taew."_s) + u' ' + hebrewItem(u"cieux ) ciel"_s, u"~yim;V'h;"_s) + u' ' +
        hebrewItem(u"créer &amp; &lt;former> ) créer"_s, u"ar'B'"_s) + u' ' +
        // A number the dictionary lacks stays as the tooltip.
        hebrewItem(u"09999"_s, u"~yhiloa/"_s) + u' ' + hebrewItem(u"l eau, d abord ) eau"_s, u"tyviareB."_s) +
        u' ' + hebrewItem(u"l eau, d abord ) eau"_s, u"tyviareB."_s);
    EXPECT_EQ(html, items);
    EXPECT_EQ(bhspPage(), style("3em", "#FFFFCE") + items + u"\r\n"_s);
    // The rebuilt word list: one entry per line, the joined words apart, the short word kept.
    EXPECT_EQ(page(u"tools/temp.txt"_s),
              u"#r,a'h'\r\ntaew.\r\n~yim;V'h;\r\nar'B'\r\n~yhiloa/\r\nw\r\ntyviareB.\r\ntyviareB.\r\n"_s);
    EXPECT_EQ(concord().lstStrong->ListCount(), 7);
    EXPECT_EQ(concord().lstStrong->List(3), u"01254"_s);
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
    channel({u"<0001> bbb"_s, u"<0853> a"_s, u"<08064> ccc"_s});
    const QString items =
        u" "_s + hebrewItem(u"l eau, d abord ) eau"_s, u"bbb"_s) + u' ' + hebrewItem(u"---"_s, u"ccc"_s);
    EXPECT_EQ(run(), items);
    EXPECT_EQ(bhspPage(), style("3em", "#FFFFCE") + items + u"\r\n"_s);
}

TEST_F(BHSPlusLemmatiser, EmptyAndMissingInputsGiveTheStyleBlockAlone) {
    struct Case {
        const char* name;
        const char* tokens;  // the token file, or none
        const char* words;   // the BHS text
    };
    const Case cases[] = {{"no token file", nullptr, "Gen 1:1 bbb ccc\r\n"},
                          {"no BHS verse and no word list", "<0001> bbb\r\n", "Gen 2:1 bbb\r\n"},
                          {"an empty token file", "\r\n", "Gen 1:1 bbb ccc\r\n"}};
    for (const Case& c : cases) {
        InstallTree fresh;
        fresh.write(u"modules/Strong/shf.dat"_s, ansi(kHebrewStrong));
        fresh.write(u"modules/BHSv/wtt.txt"_s, QByteArray(c.words));
        if (c.tokens) fresh.write(u"tools/bhsplus.txt"_s, QByteArray(c.tokens));
        QString html = u"old"_s;
        fctLemmatiserBHSP(u"Genèse"_s, u"1"_s, u"1"_s, html);
        EXPECT_EQ(html, QString()) << c.name;
        EXPECT_EQ(cp1252::decode(fresh.read(u"modules/TC/bhsp.htm"_s)), style("3em", "#FFFFCE") + u"\r\n"_s)
            << c.name;
    }
}

TEST_F(BHSPlusLemmatiser, AVerseTheBHSTextLacksShowsTheWordListAsItWas) {
    bhs({u"Gen 1:2 zzz"_s});
    channel({u"<0001> x"_s, u"<0853> y"_s});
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

}  // namespace
}  // namespace kestrin::test
