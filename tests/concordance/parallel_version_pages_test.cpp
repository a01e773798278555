// The French and English parallel pages on the sample install folder (golden pages), and the TMN
// link's script in a real web view.
#include "concordance/parallel_version_pages.h"

#include <QFile>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "parallel_pages_support.h"
#include "support/page_script.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

class ParallelVersionPageTest : public ParallelPagesTest {
protected:
    void SetUp() override {
        ParallelPagesTest::SetUp();
        tree.copySample(u"modules"_s);
    }
    // The page of a kind for a passage, built as the user builds it; returns the shown page.
    QString build(const QString& kind, const QString& livre, const QString& chapitre, const QString& verset) {
        FrmConcord& w = concord();
        w.cboversion->setText(kind);
        w.cbolivre->setText(livre);
        w.txtChapitre->setText(chapitre);
        w.txtVerset->setText(verset);
        w.btnGo->click();
        return shownPage();
    }
    static QString golden(const QString& name) {
        QFile f(QStringLiteral(KESTRIN_FIXTURES_DIR) + u"/parallel_pages/"_s + name);
        if (!f.open(QIODevice::ReadOnly)) return u"(missing golden page "_s + name + u')';
        return cp1252::decode(f.readAll());
    }
};

TEST_F(ParallelVersionPageTest, FrenchPagesOfAGospelVerseAndOfAnOldTestamentVerse) {
    FrmConcord& w = concord();
    EXPECT_EQ(build(u"Français"_s, u"Jean"_s, u"3"_s, u"16"_s), golden(u"fr_jean_3_16.htm"_s));
    EXPECT_EQ(w.Caption(), u"   Jean 3:16"_s);
    EXPECT_EQ(viewerCalls(), QStringList{u"Navigate "_s + shownPath() + u" [hidden]"_s});
    EXPECT_EQ(frmBible->cboversion->Text(), u"Tresmontant"_s);

    // The main window, left on the gospels-only version, refuses Genèse when the passage reaches
    // it; the page still shows Genèse in every version.
    dialogs.answer(vbOK);
    EXPECT_EQ(build(u"Français"_s, u"Genèse"_s, u"1"_s, u"1"_s), golden(u"fr_genese_1_1.htm"_s));
    EXPECT_EQ(w.Caption(), u"   Genèse 1:1"_s);
    EXPECT_EQ(frmBible->cboversion->Text(), u"Chouraqui"_s);
    EXPECT_EQ(frmBible->cbolivre->Text(), u"Genèse"_s);

    // A gospel typed in lower case gets no Tresmontant line; the caption shows it as typed.
    const QString page = build(u"Français"_s, u"jean"_s, u"3"_s, u"16"_s);
    EXPECT_FALSE(page.contains(u"[Tresmontant]"_s));
    EXPECT_TRUE(page.contains(u"LookUp('jean 3:16')"_s));
    EXPECT_EQ(w.Caption(), u"   jean 3:16"_s);
}

TEST_F(ParallelVersionPageTest, EnglishPagesOfAnOldAndANewTestamentVerse) {
    EXPECT_EQ(build(u"Anglais"_s, u"Genèse"_s, u"1"_s, u"1"_s), golden(u"en_genese_1_1.htm"_s));
    EXPECT_EQ(frmBible->cboversion->Text(), u"WBST"_s);
    EXPECT_EQ(build(u"Anglais"_s, u"Jean"_s, u"3"_s, u"16"_s), golden(u"en_jean_3_16.htm"_s));
    EXPECT_EQ(concord().Caption(), u"   Jean 3:16"_s);
}

TEST_F(ParallelVersionPageTest, VersesAndTheTmnReferenceAreEscaped) {
    tree.write(u"modules/NET/net.txt"_s, ansi(u"Gen 1:1 <b>a</b> & b\r\n"_s));
    const QString english = build(u"Anglais"_s, u"Genèse"_s, u"1"_s, u"1"_s);
    EXPECT_TRUE(english.contains(u"<font face = 'Arial' size='2'>&lt;b>a&lt;/b> &amp; b<br>[Diaglott]"_s))
        << english.toStdString();
    // The book box is editable: the reference goes into the script call as escapes.
    const QString french = build(u"Français"_s, u"L'x');alert('1"_s, u"3"_s, u"4"_s);
    EXPECT_TRUE(french.contains(
        u"href=\"javascript:LookUp('l\\u0027x\\u0027\\u0029\\u003balert\\u0028\\u00271 3:4');\""_s))
        << french.toStdString();
    EXPECT_TRUE(build(u"Français"_s, u"1 Samuel"_s, u"3"_s, u"4"_s).contains(u"LookUp('1 samuel 3:4')"_s));
}

// The real web view: the TMN link of the French page runs the start folder's LookUp script.
class ParallelVersionWebViewTest : public ParallelVersionPageTest {};

TEST_F(ParallelVersionWebViewTest, TheTmnLinkRunsTheLookUpScript) {
    setWebViewFactory({});
    FrmConcord& w = concord();
    auto* view = dynamic_cast<QtWebView*>(w.ctlResultat);
    ASSERT_NE(view, nullptr);
    w.Show();
    build(u"Français"_s, u"Genèse"_s, u"1"_s, u"1"_s);
    ASSERT_TRUE(waitUntil([&] { return !view->Busy() && view->LocationURL().endsWith(u"temp.htm"_s); },
                          kPlatformWait))
        << view->LocationURL().toStdString();
    // The script element loads before the link can be followed.
    ASSERT_TRUE(pageScriptValue(view->view()->page(), u"typeof LookUp === 'function'"_s).toBool());
    view->view()->page()->runJavaScript(u"document.querySelector('a[title]').click()"_s);
    EXPECT_TRUE(waitUntil([&] { return view->LocationName() == u"TMN genèse 1:1"_s; }, kPlatformWait))
        << view->LocationName().toStdString();
}

}  // namespace
}  // namespace kestrin::test
