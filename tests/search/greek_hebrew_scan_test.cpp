// The Greek and Hebrew scans: the stored Greek line and its case rules, the lower-cased Hebrew line,
// ranges, exclusion and the hits listed by reference.
#include "app/main_menu.h"
#include "search_test_support.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

// Builds the query a member gets. The range is a book code as the lines begin with it, such as
// "Joh" or "Gen", and not the French book name; it stays empty for the members that read more than
// one book.
SearchQuery query(const QString& mots, bool partiel = false, const QString& exclure = {},
                  const QString& range = {}) {
    SearchQuery q;
    q.mots = mots;
    // The partial flag goes to the split as well as into the query, because it changes what counts
    // as a word: marks that bound words are dropped when words are found only whole.
    q.words = splitSearchWords(mots, nullptr, partiel);
    // Counted from the words kept, not from the blanks typed: "h=n " has one word, so the count is
    // 1.
    q.nbMots = int(q.words.size());
    q.partiel = partiel;
    q.exclure = exclure;
    q.range = range;
    return q;
}

// Finds a row by its exact procedure name, the Greek rows first. It returns a reference into the
// table, not a copy.
const TextScanMember& member(const QString& procedure) {
    // The braces hold addresses of both tables, so the two functions must return references to the
    // same container type.
    for (const auto* family : {&greekScanMembers(), &hebrewScanMembers()})
        for (const TextScanMember& m : *family)
            if (QStringView(m.procedure) == procedure) return m;
    // A misspelt name in a case ends the test here instead of running the case under another
    // member's rules.
    throw std::logic_error("no such member");
}

// One scan and the references it must give, in the order of the lines in the text; an empty list
// means that no line may be found.
struct Case {
    const char* what;
    const char16_t* procedure;
    SearchQuery q;
    QStringList expected;
};

// Runs each query on the raw bytes of a small text. The Greek text has a Rev 22:21 line ahead of
// Mat 1:1, which tells the members apart: for "VIhsou/" fctRechNA271 lists both, while
// fctRechNA274, which begins at Matthew 1, lists only Mat 1:1.
TEST(GreekHebrewScan, MembersFindTheLinesTheirRulesSay) {
    const QByteArray greek = ansi(kGreekText.join(u"\r\n"_s) + u"\r\n"_s);
    const QByteArray hebrew = ansi(kHebrewText.join(u"\r\n"_s) + u"\r\n"_s);
    // In fctRechNA271 the first of several words matches in any case and the later ones only as
    // typed: "LO,GOJ VEn" finds Joh 1:1, "lo,goj ven" finds nothing. A single word must also match
    // as typed, so "vihsou/" finds nothing there, though the phrase member finds it.
    const std::vector<Case> cases = {
        // Greek: every line for the all-words member, from Matthew 1 for the others.
        {"all words every line", u"fctRechNA271", query(u"VIhsou/"_s), {u"Rev 22:21"_s, u"Mat 1:1"_s}},
        {"one word needs the typed case", u"fctRechNA271", query(u"vihsou/"_s), {}},
        {"phrase from Matthew", u"fctRechNA274", query(u"vihsou/"_s), {u"Mat 1:1"_s}},
        {"any word", u"fctRechNA272", query(u"vihsou/ qeo,n"_s), {u"Mat 1:1"_s, u"Joh 1:1"_s, u"Joh 1:2"_s}},
        {"marks stay in the word",
         u"fctRechNA271",
         query(u"to.n"_s),
         {u"Mat 1:2"_s, u"Joh 1:1"_s, u"Joh 1:2"_s}},
        // A word is bounded by a blank and by what the coding draws as punctuation: "(" a comma, "Å"
        // a full stop; accents and breathings stored as punctuation bytes are part of the word.
        {"word before a full stop", u"fctRechNA271", query(u"qeo,n"_s), {u"Joh 1:1"_s, u"Joh 1:2"_s}},
        {"word before a comma", u"fctRechNA271", query(u"lo,goj"_s), {u"Joh 1:1"_s, u"Joh 1:14"_s}},
        {"an accent stays in the word", u"fctRechNA271", query(u"kai"_s), {}},
        {"an accent stays in the word, partial",
         u"fctRechNA271",
         query(u"kai"_s, true),
         {u"Joh 1:1"_s, u"Joh 1:14"_s}},
        {"phrase across a comma", u"fctRechNA274", query(u"lo,goj sa.rx"_s), {u"Joh 1:14"_s}},
        {"any word never reads a third word", u"fctRechNA272", query(u"xxx yyy Bi,bloj"_s), {}},
        {"blank last", u"fctRechNA271", query(u"h=n "_s), {u"Joh 1:1"_s, u"Joh 1:2"_s}},
        {"blank last, partial", u"fctRechNA271", query(u"h=n "_s, true), {u"Joh 1:1"_s, u"Joh 1:2"_s}},
        {"blank last, the typed case still counts", u"fctRechNA271", query(u"vihsou/ "_s), {}},
        {"later word exact", u"fctRechNA271", query(u"lo,goj VEn"_s), {u"Joh 1:1"_s}},
        {"later word other case", u"fctRechNA271", query(u"lo,goj ven"_s), {}},
        {"first word any case", u"fctRechNA271", query(u"LO,GOJ VEn"_s), {u"Joh 1:1"_s}},
        {"book", u"fctRechNA271b", query(u"h=n"_s, false, {}, u"Joh"_s), {u"Joh 1:1"_s, u"Joh 1:2"_s}},
        {"book any word", u"fctRechNA273", query(u"VAbraa.m h=n"_s, false, {}, u"Mat"_s), {u"Mat 1:2"_s}},
        {"exclusion", u"fctRechNA274", query(u"h=n"_s, false, u"VEn"_s), {u"Joh 1:2"_s}},
        {"book phrase",
         u"fctRechNA275",
         query(u"pro.j to.n"_s, false, {}, u"Joh"_s),
         {u"Joh 1:1"_s, u"Joh 1:2"_s}},
        // Hebrew: everything lower-cased; marks are blanks for the all-words members only.
        {"hebrew all words", u"fctRechTM1", query(u"~yhla"_s), {u"Gen 1:1"_s, u"Gen 1:3"_s}},
        {"hebrew capitals", u"fctRechTM1", query(u"~YHLA RMAYW"_s), {u"Gen 1:3"_s}},
        {"hebrew mark as blank", u"fctRechTM1", query(u"#rah"_s), {u"Gen 1:1"_s}},
        {"hebrew phrase keeps marks", u"fctRechTM10", query(u"#rah"_s), {}},
        {"hebrew phrase", u"fctRechTM10", query(u"TA ~ymvh"_s), {u"Gen 1:1"_s}},
        {"hebrew book later word stands alone",
         u"fctRechTM4",
         query(u"~yhla ayw"_s, false, {}, u"Gen"_s),
         {}},
        // The maqaf joins two words and bounds each like a blank.
        {"hebrew word before a maqaf", u"fctRechTM1", query(u"rwa"_s), {u"Gen 1:3"_s, u"Gen 1:5"_s}},
        {"hebrew word after a maqaf", u"fctRechTM1", query(u"yhyw"_s), {u"Gen 1:5"_s}},
        {"hebrew book words joined by a maqaf",
         u"fctRechTM4",
         query(u"rqb yhyw"_s, false, {}, u"Gen"_s),
         {u"Gen 1:5"_s}},
        {"hebrew phrase across a maqaf", u"fctRechTM10", query(u"rwa yhyw"_s), {u"Gen 1:5"_s}},
        {"hebrew other marks are letters", u"fctRechTM1", query(u"br"_s), {}},
        {"hebrew later word stands alone", u"fctRechTM1", query(u"~yhla ayw"_s), {}},
        {"hebrew exclusion exact",
         u"fctRechTM1",
         query(u"~yhla"_s, false, u"RWA"_s),
         {u"Gen 1:1"_s, u"Gen 1:3"_s}},
        {"hebrew book exclusion any case",
         u"fctRechTM4",
         query(u"~yhla"_s, false, u"RWA"_s, u"Gen"_s),
         {u"Gen 1:1"_s}},
        {"hebrew blank last", u"fctRechTM1", query(u"wbw "_s), {u"Gen 1:2"_s}},
        {"hebrew blank last in a book",
         u"fctRechTM4",
         query(u"~yhla "_s, false, {}, u"Gen"_s),
         {u"Gen 1:1"_s, u"Gen 1:3"_s}},
        {"hebrew book phrase", u"fctRechTM12", query(u"ynb larfy"_s, false, {}, u"Gen"_s), {}},
    };
    for (const Case& c : cases) {
        // All cases share one loop, so this label is what names the failing one.
        SCOPED_TRACE(c.what);
        const TextScanMember& m = member(QString::fromUtf16(c.procedure));
        // The row's own file name picks the text. Whatever does not contain "NA27" is scanned as
        // Hebrew, so a row for a third text would need its own branch.
        const auto hits = scanTextLines(QStringView(m.file).contains(u"NA27") ? greek : hebrew, m, c.q);
        const QStringList refs = hits.references.toList(), lines = hits.lines;
        EXPECT_EQ(refs, c.expected);
        EXPECT_EQ(lines, refs);  // listed by reference alone
    }
}

using GreekHebrewWindowTest = SearchTest;

// The steps build on each other: each search starts from the version, kind and results the one
// before it left.
TEST_F(GreekHebrewWindowTest, SearchesThroughTheWindowAndTheContextItems) {
    // Both texts must be in the tree before the first search reads them.
    tree.write(u"modules/NA27/na27.txt"_s, ansi(kGreekText.join(u"\r\n"_s) + u"\r\n"_s));
    tree.write(u"modules/bhs/tm.txt"_s, ansi(kHebrewText.join(u"\r\n"_s) + u"\r\n"_s));
    // This reference is good only until frmRecherche is reset below; the later steps go through
    // frmRecherche again.
    FrmRecherche& w = *frmRecherche;
    w.cboversion->setText(u"TM"_s);
    // Setting the text from code does not move the focus, so the handler that takes up the new
    // version is called by hand.
    w.cboversion_LostFocus();
    w.optTous->click();
    w.txtMots->setText(u"~yhla"_s);
    w.btnGo_Click();
    EXPECT_EQ(items(w.lstResultats), (QStringList{u"Gen 1:1"_s, u"Gen 1:3"_s}));
    EXPECT_EQ(items(w.List1), items(w.lstResultats));
    // Each reference is preceded by a line end, hence the empty first line.
    EXPECT_EQ(w.txtStats->Text(), u"\r\nGen 1:1\r\nGen 1:3"_s);
    EXPECT_EQ(w.lblResultat->Caption(), u"1 mot, 2 passages trouvés."_s);
    // The main window has its own names: "BHS" for the search window's "TM", and "Genèse" for the
    // code "Gen".
    EXPECT_EQ(frmBible->cboversion->Text(), u"BHS"_s);
    EXPECT_EQ(frmBible->cbolivre->Text(), u"Genèse"_s);
    // Any word has no Hebrew row: no scan, txtStats emptied.
    w.optUn->setValue(true);
    w.optUn_Click();
    w.btnGo_Click();
    // The search before left two hits, so the empty list shows that old results are cleared.
    EXPECT_EQ(items(w.lstResultats), QStringList());
    EXPECT_EQ(w.txtStats->Text(), QString());
    EXPECT_EQ(w.lblResultat->Caption(), QString());

    // The Greek context item: the trimmed selection in "NA27", New Testament, exact phrase.
    EXPECT_FALSE(menuItemsWithoutCommand().contains(u"mnuRM_NA27"_s));
    EXPECT_FALSE(menuItemsWithoutCommand().contains(u"mnuRM_BHS"_s));
    // With the search window gone, the menu item has to bring it up itself, which the visibility
    // check below confirms.
    frmRecherche.reset();
    frmBible->txtPassage->setText(u" VIhsou/ "_s);
    frmBible->txtPassage->setSelStart(0);
    // Nine characters: the seven of "VIhsou/" and the blank on each side, so the trimming has
    // something to remove.
    frmBible->txtPassage->setSelLength(9);
    frmBible->mnuRM_NA27_Click();
    EXPECT_TRUE(frmRecherche->isVisible());
    EXPECT_EQ(frmRecherche->txtMots->Text(), u"VIhsou/"_s);
    // Rev 22:21 holds the word too, but the phrase scan begins at Matthew 1 and leaves it out.
    EXPECT_EQ(items(frmRecherche->lstResultats), QStringList{u"Mat 1:1"_s});
    EXPECT_EQ(frmBible->cboversion->Text(), u"NA27"_s);

    // The Hebrew item searches in the window's current mode, without points.
    frmRecherche->cboversion->setText(u"TM"_s);
    frmRecherche->cboversion_LostFocus();
    frmBible->txtPassage->setText(u"yhy"_s);
    frmBible->txtPassage->setSelStart(0);
    frmBible->txtPassage->setSelLength(3);
    // The mode is still the exact phrase set by the Greek item.
    frmBible->mnuRM_BHS_Click();
    // Gen 1:5 has "yhyw", where "yhy" is only the start of a longer word, so that line is not
    // listed.
    EXPECT_EQ(items(frmRecherche->lstResultats), QStringList{u"Gen 1:3"_s});
}

}  // namespace
}  // namespace kestrin::test
