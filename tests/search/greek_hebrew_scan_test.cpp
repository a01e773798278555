// The Greek and Hebrew scans: the stored Greek line and its case rules, the lower-cased Hebrew line,
// ranges, exclusion and the hits listed by reference.
#include "app/main_menu.h"
#include "search_test_support.h"

namespace kestrin::test {
namespace {

const QStringList kGreek = {
    u"Rev 22:21 h` ca,rij tou/ kuri,ou VIhsou/ meta. pa,ntwn"_qs,
    u"Mat 1:1 Bi,bloj gene,sewj VIhsou/ Cristou/ ui`ou/ Daui.d"_qs,
    u"Mat 1:2 VAbraa.m evge,nnhsen to.n VIsaa,k"_qs,
    u"Joh 1:1 VEn avrch/| h=n o` lo,goj kai. o` lo,goj h=n pro.j to.n qeo,n kai."_qs,
    u"Joh 1:2 ou-toj h=n evn avrch/| pro.j to.n qeo,nÅ"_qs,
};

const QStringList kHebrew = {
    u"Gen 1:1 tyvarb arb ~yhla ta ~ymvh taw #rah."_qs,
    u"Gen 1:2 #rahw htyh wht wbw; $vxw"_qs,
    u"Gen 1:3 rmayw ~yhla yhy rwa"_qs,
    u"Exo 1:1 hlaw twmv ynb larfy ~yabh"_qs,
};

SearchQuery query(const QString& mots, bool partiel = false, const QString& exclure = {},
                  const QString& range = {}) {
    SearchQuery q;
    q.mots = mots;
    q.words = mots.split(u' ');
    q.nbMots = int(q.words.size());
    q.partiel = partiel;
    q.exclure = exclure;
    q.range = range;
    return q;
}

const TextScanMember& member(const QString& procedure) {
    for (const auto* family : {&greekScanMembers(), &hebrewScanMembers()})
        for (const TextScanMember& m : *family)
            if (QStringView(m.procedure) == procedure) return m;
    throw std::logic_error("no such member");
}

struct Case {
    const char* what;
    const char16_t* procedure;
    SearchQuery q;
    QStringList expected;
};

TEST(GreekHebrewScan, MembersFindTheLinesTheirRulesSay) {
    const QByteArray greek = ansi(kGreek.join(u"\r\n"_qs) + u"\r\n"_qs);
    const QByteArray hebrew = ansi(kHebrew.join(u"\r\n"_qs) + u"\r\n"_qs);
    const std::vector<Case> cases = {
        // Greek: every line for the all-words member, from Matthew 1 for the others.
        {"all words every line", u"fctRechNA271", query(u"VIhsou/"_qs), {u"Rev 22:21"_qs, u"Mat 1:1"_qs}},
        {"one word needs the typed case", u"fctRechNA271", query(u"vihsou/"_qs), {}},
        {"phrase from Matthew", u"fctRechNA274", query(u"vihsou/"_qs), {u"Mat 1:1"_qs}},
        {"any word", u"fctRechNA272", query(u"vihsou/ qeo,n"_qs), {u"Mat 1:1"_qs, u"Joh 1:1"_qs}},
        {"marks stay in the word",
         u"fctRechNA271",
         query(u"to.n"_qs),
         {u"Mat 1:2"_qs, u"Joh 1:1"_qs, u"Joh 1:2"_qs}},
        {"word before a mark", u"fctRechNA271", query(u"qeo,n"_qs), {u"Joh 1:1"_qs}},
        {"word before a mark, partial",
         u"fctRechNA271",
         query(u"qeo,n"_qs, true),
         {u"Joh 1:1"_qs, u"Joh 1:2"_qs}},
        {"any word never reads a third word", u"fctRechNA272", query(u"xxx yyy Bi,bloj"_qs), {}},
        {"empty last word: two blanks", u"fctRechNA271", query(u"h=n "_qs), {}},
        {"empty last word, partial",
         u"fctRechNA271",
         query(u"h=n "_qs, true),
         {u"Joh 1:1"_qs, u"Joh 1:2"_qs}},
        {"later word exact", u"fctRechNA271", query(u"lo,goj VEn"_qs), {u"Joh 1:1"_qs}},
        {"later word other case", u"fctRechNA271", query(u"lo,goj ven"_qs), {}},
        {"first word any case", u"fctRechNA271", query(u"LO,GOJ VEn"_qs), {u"Joh 1:1"_qs}},
        {"book", u"fctRechNA271b", query(u"h=n"_qs, false, {}, u"Joh"_qs), {u"Joh 1:1"_qs, u"Joh 1:2"_qs}},
        {"book any word", u"fctRechNA273", query(u"VAbraa.m h=n"_qs, false, {}, u"Mat"_qs), {u"Mat 1:2"_qs}},
        {"exclusion", u"fctRechNA274", query(u"h=n"_qs, false, u"VEn"_qs), {u"Joh 1:2"_qs}},
        {"book phrase",
         u"fctRechNA275",
         query(u"pro.j to.n"_qs, false, {}, u"Joh"_qs),
         {u"Joh 1:1"_qs, u"Joh 1:2"_qs}},
        // Hebrew: everything lower-cased; marks are blanks for the all-words members only.
        {"hebrew all words", u"fctRechTM1", query(u"~yhla"_qs), {u"Gen 1:1"_qs, u"Gen 1:3"_qs}},
        {"hebrew capitals", u"fctRechTM1", query(u"~YHLA RMAYW"_qs), {u"Gen 1:3"_qs}},
        {"hebrew mark as blank", u"fctRechTM1", query(u"#rah"_qs), {u"Gen 1:1"_qs}},
        {"hebrew phrase keeps marks", u"fctRechTM10", query(u"#rah"_qs), {}},
        {"hebrew phrase", u"fctRechTM10", query(u"TA ~ymvh"_qs), {u"Gen 1:1"_qs}},
        {"hebrew book later word",
         u"fctRechTM4",
         query(u"~yhla ayw"_qs, false, {}, u"Gen"_qs),
         {u"Gen 1:3"_qs}},
        {"hebrew later word stands alone", u"fctRechTM1", query(u"~yhla ayw"_qs), {}},
        {"hebrew exclusion exact",
         u"fctRechTM1",
         query(u"~yhla"_qs, false, u"RWA"_qs),
         {u"Gen 1:1"_qs, u"Gen 1:3"_qs}},
        {"hebrew book exclusion any case",
         u"fctRechTM4",
         query(u"~yhla"_qs, false, u"RWA"_qs, u"Gen"_qs),
         {u"Gen 1:1"_qs}},
        {"hebrew empty last word", u"fctRechTM1", query(u"wbw "_qs), {u"Gen 1:2"_qs}},
        {"hebrew empty last word in a book",
         u"fctRechTM4",
         query(u"~yhla "_qs, false, {}, u"Gen"_qs),
         {u"Gen 1:1"_qs, u"Gen 1:3"_qs}},
        {"hebrew book phrase", u"fctRechTM12", query(u"ynb larfy"_qs, false, {}, u"Gen"_qs), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TextScanMember& m = member(QString::fromUtf16(c.procedure));
        const auto hits = scanTextLines(QStringView(m.file).contains(u"NA27") ? greek : hebrew, m, c.q);
        QStringList refs, lines;
        for (const SearchHit& h : hits) {
            refs << h.reference;
            lines << h.line;
        }
        EXPECT_EQ(refs, c.expected);
        EXPECT_EQ(lines, refs);  // listed by reference alone
    }
}

using GreekHebrewWindowTest = SearchTest;

TEST_F(GreekHebrewWindowTest, SearchesThroughTheWindowAndTheContextItems) {
    tree.write(u"modules/NA27/na27.txt"_qs, ansi(kGreek.join(u"\r\n"_qs) + u"\r\n"_qs));
    tree.write(u"modules/bhs/tm.txt"_qs, ansi(kHebrew.join(u"\r\n"_qs) + u"\r\n"_qs));
    FrmRecherche& w = *frmRecherche;
    w.cboversion->setText(u"TM"_qs);
    w.cboversion_LostFocus();
    w.optTous->click();
    w.txtMots->setText(u"~yhla"_qs);
    w.btnGo_Click();
    EXPECT_EQ(items(w.lstResultats), (QStringList{u"Gen 1:1"_qs, u"Gen 1:3"_qs}));
    EXPECT_EQ(items(w.List1), items(w.lstResultats));
    EXPECT_EQ(w.txtStats->Text(), u"\r\nGen 1:1\r\nGen 1:3"_qs);
    EXPECT_EQ(w.lblResultat->Caption(), u"1 mot, 2 passages trouvés."_qs);
    EXPECT_EQ(frmBible->cboversion->Text(), u"BHS"_qs);
    EXPECT_EQ(frmBible->cbolivre->Text(), u"Genèse"_qs);
    // Any word has no Hebrew row: no scan, txtStats emptied.
    w.optUn->setValue(true);
    w.optUn_Click();
    w.btnGo_Click();
    EXPECT_EQ(items(w.lstResultats), QStringList());
    EXPECT_EQ(w.txtStats->Text(), QString());
    EXPECT_EQ(w.lblResultat->Caption(), QString());

    // The Greek context item: the trimmed selection in "NA27", New Testament, exact phrase.
    EXPECT_FALSE(menuItemsAwaitingTheirCommand().contains(u"mnuRM_NA27"_qs));
    EXPECT_FALSE(menuItemsAwaitingTheirCommand().contains(u"mnuRM_BHS"_qs));
    frmRecherche.reset();
    frmBible->txtPassage->setText(u" VIhsou/ "_qs);
    frmBible->txtPassage->setSelStart(0);
    frmBible->txtPassage->setSelLength(9);
    frmBible->mnuRM_NA27_Click();
    EXPECT_TRUE(frmRecherche->isVisible());
    EXPECT_EQ(frmRecherche->txtMots->Text(), u"VIhsou/"_qs);
    EXPECT_EQ(items(frmRecherche->lstResultats), QStringList{u"Mat 1:1"_qs});
    EXPECT_EQ(frmBible->cboversion->Text(), u"NA27"_qs);

    // The Hebrew item searches in the window's current mode, without points.
    frmRecherche->cboversion->setText(u"TM"_qs);
    frmRecherche->cboversion_LostFocus();
    frmBible->txtPassage->setText(u"yhy"_qs);
    frmBible->txtPassage->setSelStart(0);
    frmBible->txtPassage->setSelLength(3);
    frmBible->mnuRM_BHS_Click();
    EXPECT_EQ(items(frmRecherche->lstResultats), QStringList{u"Gen 1:3"_qs});
}

}  // namespace
}  // namespace kestrin::test
