// The ancient-language and study pages (golden pages on the sample install folder, the pages of the
// set each rewrites, the main window afterwards), the TM verse reader, and the sample's verses.
#include <QFile>
#include <QTest>

#include "concordance/fct_lire_wtt.h"
#include "concordance/parallel_version_pages.h"
#include "morphology_greek/frm_analyse_morphologique.h"
#include "parallel/frm_bhslxx.h"
#include "parallel_pages_support.h"
#include "readers/tagged_greek.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

// ---- The TM verse reader ------------------------------------------------------------------------

class TmReaderTest : public ParallelPagesTest {
protected:
    FrmBible& bible() { return *frmBible; }
    void read(const QString& livre, const QString& chapitre, const QString& verset) {
        fctLireWTT(livre, chapitre, verset);
    }
};

TEST_F(TmReaderTest, TheKeyEndsWithABlankAndTheLastFieldWins) {
    corpus(u"modules/bhs/tm.txt"_s, {u"Gen 1:1 one~first,Gen 1:10 ten,Gen 1:100 hundred"_s,
                                     u"Gen 1:1 one again,Exo 1:1 exodus"_s, u"Joh 1:1 john"_s});
    const struct {
        const char16_t* livre;
        const char16_t* chapitre;
        const char16_t* verset;
        const char16_t* shown;
    } cases[] = {
        {u"Genèse", u"1", u"1", u"one again"},  // the last of two matching fields; "~" kept
        {u"Genèse", u"1", u"10", u"ten"},       // not the field of verse 1 or 100
        {u"Genèse", u"1", u"100", u"hundred"}, {u"Exode", u"1", u"1", u"exodus"},
        {u"Jean", u"1", u"1", u"john"},  // a New Testament book has its code too
    };
    const QString version = bible().cboversion->Text();
    for (const auto& c : cases) {
        bible().txtPassage->setText(u"before"_s);
        read(QString::fromUtf16(c.livre), QString::fromUtf16(c.chapitre), QString::fromUtf16(c.verset));
        const QString reference = QString::fromUtf16(c.livre) + u' ' + QString::fromUtf16(c.chapitre) + u':' +
                                  QString::fromUtf16(c.verset);
        EXPECT_EQ(bible().txtPassage->Text(), QString::fromUtf16(c.shown)) << reference.toStdString();
        EXPECT_EQ(bible().lblchapitre->Caption(), reference);
        EXPECT_EQ(bible().txtPassage->FontName(), u"Bwhebb"_s);
        EXPECT_EQ(bible().txtPassage->FontSize(), 14);
    }
    EXPECT_EQ(bible().cboversion->Text(), version);
}

TEST_F(TmReaderTest, AMissingVerseBookOrFileLeavesTheBoxAndSetsFontAndLabel) {
    corpus(u"modules/bhs/tm.txt"_s, {u"Gen 1:1 one"_s});
    const struct {
        const char16_t* livre;
        const char16_t* verset;
    } cases[] = {{u"Genèse", u"2"}, {u"Livre inconnu", u"1"}, {u"", u"1"}};
    for (const auto& c : cases) {
        bible().txtPassage->setFontName(u"Arial"_s);
        bible().txtPassage->setFontSize(10);
        bible().txtPassage->setText(u"the text before"_s);
        read(QString::fromUtf16(c.livre), u"1"_s, QString::fromUtf16(c.verset));
        EXPECT_EQ(bible().txtPassage->Text(), u"the text before"_s);
        EXPECT_EQ(bible().txtPassage->FontName(), u"Bwhebb"_s);
        EXPECT_EQ(bible().txtPassage->FontSize(), 14);
        EXPECT_EQ(bible().lblchapitre->Caption(),
                  QString::fromUtf16(c.livre) + u" 1:"_s + QString::fromUtf16(c.verset));
    }
    // No file at all: no message (a message nobody scripted fails the test), the box as it was.
    QFile::remove(tree.root() + u"/modules/bhs/tm.txt"_s);
    read(u"Genèse"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(bible().txtPassage->Text(), u"the text before"_s);
    EXPECT_EQ(bible().lblchapitre->Caption(), u"Genèse 1:1"_s);
}

// ---- The sample install folder -------------------------------------------------------------------

class SampleVersesTest : public ParallelPagesTest {
protected:
    void SetUp() override {
        ParallelPagesTest::SetUp();
        tree.copySample(u"modules"_s);
        tree.copySample(u"tools"_s);
    }
    QString load(const QString& version, const QString& livre) {
        FrmBible& w = *frmBible;
        w.cboversion->setText(u"--"_s);
        w.cbolivre->setText(livre);
        w.txtChapitre->setText(u"1"_s);
        w.txtVerset->setText(u"1"_s);
        w.cboversion->setText(version);
        w.btnGo_Click();
        return w.txtPassage->Text();
    }
};

// A new user sees full rows for both testaments: every text the pages read holds Genèse 1:1 (the
// Old Testament rows), Jean 1:1 (the New Testament rows) or both (the Latin and French rows).
TEST_F(SampleVersesTest, EveryTextOfThePagesHoldsGenesisOneOneOrJohnOneOne) {
    const struct {
        const char16_t* version;
        bool genese;
        bool jean;
    } versions[] = {
        {u"BHS", true, false},  {u"BHS+", true, false},         {u"LXX", true, false},
        {u"NA27", false, true}, {u"W/H & Strong", false, true}, {u"Vulgate", true, true},
        {u"NBS", true, true},
    };
    for (const auto& v : versions) {
        const QString version = QString::fromUtf16(v.version);
        if (v.genese)
            EXPECT_FALSE(load(version, u"Genèse"_s).trimmed().isEmpty())
                << QString::fromUtf16(v.version).toStdString();
        if (v.jean)
            EXPECT_FALSE(load(version, u"Jean"_s).trimmed().isEmpty())
                << QString::fromUtf16(v.version).toStdString();
    }
    frmBible->txtPassage->setText(QString());
    fctLireWTT(u"Genèse"_s, u"1"_s, u"1"_s);
    EXPECT_FALSE(frmBible->txtPassage->Text().isEmpty()) << "TM";
    QString livre = u"Genèse"_s, chapitre = u"1"_s, verset = u"1"_s, analytic;
    fctAnalyticLXX(livre, chapitre, verset, analytic);
    EXPECT_FALSE(analytic.isEmpty()) << "analytic LXX";
}

// ---- The ancient-language and study pages ---------------------------------------------------------

const char* const kSetPages[] = {"na27.htm", "lxx.htm", "txt.htm", "bhslxx.htm", "bhsp.htm"};

class AncientPagesTest : public ParallelPagesTest {
protected:
    void SetUp() override {
        ParallelPagesTest::SetUp();
        for (const char16_t* folder : {u"modules", u"tools", u"lex"})
            tree.copySample(QString::fromUtf16(folder));
        for (const char* name : kSetPages) tree.write(u"modules/TC/"_s + QString::fromLatin1(name), "old");
    }
    QString build(const QString& kind, const QString& livre, const QString& chapitre, const QString& verset) {
        FrmConcord& w = concord();
        w.cboversion->setText(kind);
        w.cbolivre->setText(livre);
        w.txtChapitre->setText(chapitre);
        w.txtVerset->setText(verset);
        viewerCalls().clear();
        w.btnGo->click();
        return shownPage();
    }
    // The pages of the set that the last build rewrote.
    QStringList rewritten() {
        QStringList out;
        for (const char* name : kSetPages)
            if (tree.read(u"modules/TC/"_s + QString::fromLatin1(name)) != "old")
                out << QString::fromLatin1(name);
        return out;
    }
    static QString golden(const QString& name) {
        QFile f(QStringLiteral(KESTRIN_FIXTURES_DIR) + u"/ancient_pages/"_s + name);
        if (!f.open(QIODevice::ReadOnly)) return u"(missing golden page "_s + name + u')';
        return cp1252::decode(f.readAll());
    }
    // The verse the main window shows for a version, loaded as the user loads it.
    QString verseOf(const QString& version, const QString& livre) {
        FrmBible& w = *frmBible;
        w.cboversion->setText(version);
        w.cbolivre->setText(livre);
        w.txtChapitre->setText(u"1"_s);
        w.txtVerset->setText(u"1"_s);
        w.btnGo_Click();
        return w.txtPassage->Text();
    }
};

TEST_F(AncientPagesTest, GoldenPagesTheirSetPagesAndTheMainWindowAfterwards) {
    const QString nbsGenese = verseOf(u"NBS"_s, u"Genèse"_s);
    const QString nbsJean = verseOf(u"NBS"_s, u"Jean"_s);
    const struct {
        const char16_t* kind;
        const char16_t* livre;
        const char16_t* golden;
        QStringList rewritten;
    } cases[] = {
        {u"Langues anciennes", u"Genèse", u"ancient_genese_1_1.htm", {u"bhsp.htm"_s}},
        {u"Langues anciennes", u"Jean", u"ancient_jean_1_1.htm", {u"bhsp.htm"_s}},
        {u"Etude",
         u"Genèse",
         u"study_genese_1_1.htm",
         {u"lxx.htm"_s, u"txt.htm"_s, u"bhslxx.htm"_s, u"bhsp.htm"_s}},
        {u"Etude", u"Jean", u"study_jean_1_1.htm", {u"na27.htm"_s, u"bhsp.htm"_s}},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf16(c.golden);
        SCOPED_TRACE(name.toStdString());
        for (const char* page : kSetPages) tree.write(u"modules/TC/"_s + QString::fromLatin1(page), "old");
        const QString livre = QString::fromUtf16(c.livre);
        EXPECT_EQ(build(QString::fromUtf16(c.kind), livre, u"1"_s, u"1"_s), golden(name));
        EXPECT_EQ(rewritten(), c.rewritten);
        EXPECT_EQ(concord().Caption(), u"   "_s + livre + u" 1:1"_s);
        EXPECT_EQ(viewerCalls(), QStringList{u"Navigate "_s + shownPath() + u" [hidden]"_s});
        FrmBible& bible = *frmBible;
        EXPECT_EQ(bible.cboversion->Text(), u"NBS"_s);
        EXPECT_EQ(bible.txtPassage->Text(), livre == u"Jean"_s ? nbsJean : nbsGenese);
        EXPECT_EQ(bible.cbolivre->Text(), livre);
        EXPECT_EQ(concord().cbolivre->Text(), livre);
        // The Greek lemmatisers' analysis window is closed after them; the BHS/LXX work window is
        // never shown.
        EXPECT_FALSE(frmAnalyseMorphologique.exists());
        EXPECT_FALSE(frmBHSLXX.exists() && frmBHSLXX->Visible());
    }
}

// The rows in the order of the pages and the markup the pages rely on.
TEST_F(AncientPagesTest, RowsComeInTheirOrderWithTheirMarkup) {
    const auto order = [](const QString& page, const QStringList& labels) {
        qsizetype at = 0;
        for (const QString& label : labels) {
            const qsizetype next = page.indexOf(label, at);
            if (next < 0) return label;
            at = next;
        }
        return QString();
    };
    const QString ancientOld = build(u"Langues anciennes"_s, u"Genèse"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(order(ancientOld, {u"<font face = 'Arial' size='2'>"_s, u">BHS+</a>"_s, u">TM</a>"_s,
                                 u"[LXX+] "_s, u"<br>[LXX] "_s, u">Vulgate</a>"_s, u">NBS</a>"_s}),
              QString());
    EXPECT_FALSE(ancientOld.contains(u"NA27"_s) || ancientOld.contains(u">WH</a>"_s));
    EXPECT_TRUE(ancientOld.endsWith(u"</font>"_s));

    const QString studyNew = build(u"Etude"_s, u"Jean"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(order(studyNew, {u"href='na27.htm'"_s, u"</font><br></font><br>[<a href='#'"_s, u">WH</a>"_s,
                               u">Vulgate</a>"_s, u">NBS</a>"_s}),
              QString());
    EXPECT_TRUE(studyNew.contains(u"face=\"Bwgrkn\"color='black'>"_s));
    EXPECT_TRUE(studyNew.contains(u"face=\"OLBGRK\"color='black'>"_s));
    EXPECT_FALSE(studyNew.contains(u"<font face = 'Arial' size='2'>"_s)) << "no body font";
    EXPECT_FALSE(studyNew.endsWith(u"</font>"_s));

    const QString studyOld = build(u"Etude"_s, u"Genèse"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(order(studyOld, {u"href='txt.htm'>BHS</a>"_s, u"href='bhsp.htm'>BHS+</a>"_s, u">TM</a>"_s,
                               u"href='bhslxx.htm'>BHS/LXX</a>"_s, u"href='lxx.htm'>LXX</a>"_s,
                               u">Vulgate</a>"_s, u">NBS</a>"_s}),
              QString());

    // The study page's Greek verses start with a breathing (the sample's Jean 1:1 and Genèse 1:1),
    // drawn over the glyph before it: a no-break space in the verse's font holds it, off the "]".
    EXPECT_TRUE(
        studyNew.contains(u"NA27</a>]</font> <font size='4' face=\"Bwgrkn\"color='black'>&nbsp;VEn "_s))
        << studyNew.toStdString();
    EXPECT_TRUE(studyOld.contains(u"LXX</a>] <font size='4' face=\"Bwgrkn\">&nbsp;VEn "_s))
        << studyOld.toStdString();
}

// A verse missing from tm.txt gives an empty TM row, not the text the box held before; a missing
// module leaves its row with its label; verses go into the page escaped; no message is shown.
TEST_F(AncientPagesTest, MissingVersesAndModulesLeaveEmptyRowsAndVersesAreEscaped) {
    corpus(u"modules/bhs/tm.txt"_s, {u"Gen 2:1 other verse"_s});
    QFile::remove(tree.root() + u"/modules/Vg/vulgate.txt"_s);
    for (const char16_t* kind : {u"Langues anciennes", u"Etude"}) {
        const QString page = build(QString::fromUtf16(kind), u"Genèse"_s, u"1"_s, u"1"_s);
        SCOPED_TRACE(QString::fromUtf16(kind).toStdString());
        EXPECT_TRUE(page.contains(u">TM</a>]</font> <font size='5' face=\"Bwhebb\"></font></p>"_s))
            << page.toStdString();
        if (kind == std::u16string_view(u"Langues anciennes"))
            EXPECT_TRUE(page.contains(u">Vulgate</a>]</font> <br><br>"_s)) << page.toStdString();
        else
            EXPECT_TRUE(page.contains(u">Vulgate</a>]</font> "_s)) << page.toStdString();
        EXPECT_EQ(frmBible->cboversion->Text(), u"NBS"_s);
    }
    corpus(u"modules/Vg/vulgate.txt"_s, {u"Gen-1-1-a <b> & c"_s});
    EXPECT_TRUE(build(u"Langues anciennes"_s, u"Genèse"_s, u"1"_s, u"1"_s)
                    .contains(u">Vulgate</a>]</font> a &lt;b> &amp; c<br><br>"_s));
}

// A book no table knows: every row keeps its label and the main window ends on "NBS". The only
// message is the BHS+ reader's own for a book it does not know.
TEST_F(AncientPagesTest, ABookNoTableKnowsGivesRowsWithTheirLabelsOnly) {
    for (const char16_t* kind : {u"Langues anciennes", u"Etude"}) {
        dialogs.clear();
        dialogs.answer(vbOK);
        const QString page = build(QString::fromUtf16(kind), u"Livre inconnu"_s, u"1"_s, u"1"_s);
        SCOPED_TRACE(QString::fromUtf16(kind).toStdString());
        EXPECT_TRUE(page.contains(u">TM</a>]</font> <font size='5' face=\"Bwhebb\"></font></p>"_s))
            << page.toStdString();
        EXPECT_TRUE(page.contains(u">NBS</a>]</font> "_s));
        EXPECT_EQ(frmBible->cboversion->Text(), u"NBS"_s);
        EXPECT_EQ(concord().Caption(), u"   Livre inconnu 1:1"_s);
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].prompt, u"Vous n'avez pas sélectionné de livre !"_s);
    }
}

TEST_F(AncientPagesTest, EnterBuildsTheAncientLanguagePageAtOnce) {
    FrmBible& bible = *frmBible;
    bible.cbolivre->setText(u"Jean"_s);
    bible.txtChapitre->setText(u"1"_s);
    bible.txtVerset->setText(u"1"_s);
    bible.mnuTG_Click();
    viewerCalls().clear();
    QTest::keyClick(concord().txtVerset, Qt::Key_Return);
    EXPECT_TRUE(shownPage().contains(u"title='Nestle-Aland, 27e éd.'>NA27</a>"_s))
        << shownPage().toStdString();
    EXPECT_EQ(concord().Caption(), u"   Jean 1:1"_s);
}

}  // namespace
}  // namespace kestrin::test
