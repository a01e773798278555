// The ancient-language and study pages (golden pages on the sample install folder, the pages of the
// set each rewrites, the main window afterwards), the TM verse reader, and the sample's verses.
#include <QFile>

#include "concordance/fct_lire_wtt.h"
#include "concordance/parallel_version_pages.h"
#include "morphology_greek/frm_analyse_morphologique.h"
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

}  // namespace
}  // namespace kestrin::test
