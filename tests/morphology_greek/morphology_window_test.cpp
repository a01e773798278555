// The morphology window's links: the classical texts library's pages in the web viewer, the
// abridged dictionary at the word's letter, the close button, the concordance, the morphological
// search and the grammar help.
#include <gtest/gtest.h>

#include <QTest>
#include <string_view>

#include "app/frm_bible.h"
#include "common/install_folder.h"
#include "concordance/frm_tamo_graphe.h"
#include "dictionaries/frm_grammaire.h"
#include "library/frm_browser.h"
#include "library/frm_pdf.h"
#include "morphology_greek/frm_analyse_morphologique.h"
#include "morphology_greek/frm_assistant.h"
#include "support/recorders.h"

namespace kestrin::test {

namespace {

using namespace Qt::StringLiterals;

// Clicks the links of the morphology window and checks what follows: the calls recorded for the
// viewer, and which other windows appear with what text in them. analysis() puts a word and a
// lemma into the two labels and shows the window, and the tests then click a control or call its
// handler. Windows are reached through global handles that create a window on access, so a test
// asks exists() before it dereferences a handle whose window may be absent. Windows and recorded
// calls outlast a round of a loop, so the loops reset what they check.
class MorphologyWindow : public RecorderTest {
protected:
    // The base set-up runs first. The main window is obtained before the calls are cleared, so
    // nothing recorded up to then counts in a test.
    void SetUp() override {
        RecorderTest::SetUp();
        frmBible.get();
        viewerCalls().clear();
    }
    // Sets both labels before showing the window. The reference is good only while the handle
    // keeps this window: after a close or an Unload, go through the handle again.
    FrmAnalyseMorphologique& analysis(const QString& mot, const QString& lemme) {
        FrmAnalyseMorphologique& w = *frmAnalyseMorphologique;
        w.lblmot->setCaption(mot);
        w.lblvientde->setCaption(lemme);
        w.Show();
        return w;
    }
    // Tests that need the dictionary or the sample modules put them here before they click.
    InstallTree tree;
};

TEST_F(MorphologyWindow, LibraryPagesOfTheWordAndOfTheLemma) {
    // morphAddress is built from mot by Picture3, entryAddress from lemme by Picture2.
    struct Case {
        QString mot, lemme, morphAddress, entryAddress;
    };
    // Conversion to the web notation comes before escaping: "a&b c" gives a%26b%20x, where c has
    // become x and the ampersand and the blank are escaped. The accent sign "/" becomes %2F, while
    // the breathing signs ")" and "(" stay as they are.
    const Case cases[] = {
        {u"lo,goj"_s, u"lo,goj"_s, u"http://www.perseus.tufts.edu/hopper/morph.jsp?l=lo%2Fgos&la=greek"_s,
         u"http://www.perseus.tufts.edu/hopper/text.jsp?doc=Perseus:text:1999.04.0057:entry=lo%2Fgos"_s},
        // A breathing before a capital alpha goes after it in lower case; chi is "x".
        {u"VAbraa.m"_s, u"vAbraa,m"_s,
         u"http://www.perseus.tufts.edu/hopper/morph.jsp?l=a)braa%2Fm&la=greek"_s,
         u"http://www.perseus.tufts.edu/hopper/text.jsp?doc=Perseus:text:1999.04.0057:entry=a)braa%2Fm"_s},
        {u"Cristo.j"_s, u"~Aidhj"_s, u"http://www.perseus.tufts.edu/hopper/morph.jsp?l=xristo%2Fs&la=greek"_s,
         u"http://www.perseus.tufts.edu/hopper/text.jsp?doc=Perseus:text:1999.04.0057:entry=a(idhs"_s},
        // Characters that would change the address stay inside the value.
        {u"a&b c"_s, u"a#b"_s, u"http://www.perseus.tufts.edu/hopper/morph.jsp?l=a%26b%20x&la=greek"_s,
         u"http://www.perseus.tufts.edu/hopper/text.jsp?doc=Perseus:text:1999.04.0057:entry=a%23b"_s},
    };
    for (const Case& c : cases) {
        FrmAnalyseMorphologique& w = analysis(c.mot, c.lemme);
        // The same window serves all rows, so the calls of the row before must go.
        viewerCalls().clear();
        w.Picture3->Click();
        w.Picture2->Click();
        // Comparing the whole list also proves that a click makes exactly one call, in the order
        // of the clicks above.
        EXPECT_EQ(viewerCalls(),
                  QStringList({u"Navigate "_s + c.morphAddress, u"Navigate "_s + c.entryAddress}));
        EXPECT_TRUE(w.Visible());
    }
}

TEST_F(MorphologyWindow, TheDictionaryOpensAtTheLetterOfTheWord) {
    // One header line is enough, as the test checks the recorded calls and no page content.
    tree.write(u"ref/bailly/Bailly.pdf"_s, "%PDF-1.4\n");
    struct Case {
        QString mot;
        int page;  // 0: nothing opens
    };
    // Accents and breathings before the first letter are skipped and capitals lowered: "~Aidhj"
    // opens at a, page 2. Chi is read as x, so "Cristo.j" opens page 949 and not the page of c.
    // Other signs are not skipped: "?a" opens nothing although a letter follows.
    const Case cases[] = {
        {u"lo,goj"_s, 523}, {u"Cristo.j"_s, 949}, {u"cristo.j"_s, 949}, {u"~Aidhj"_s, 2},
        {u"VEn"_s, 239},    {u"w`n"_s, 977},      {u"xe,noj"_s, 949},   {u"ya,lmoj"_s, 972},
        {QString(), 0},     {u"?a"_s, 0},         {u"1"_s, 0},
    };
    for (const Case& c : cases) {
        FrmAnalyseMorphologique& w = analysis(c.mot, QString());
        // Without this, the dictionary window of the row before would still be there, and the row
        // would not test a first opening.
        if (frmPDF.exists()) frmPDF.Unload();
        viewerCalls().clear();
        w.Picture4->Click();
        if (c.page == 0) {
            EXPECT_TRUE(viewerCalls().isEmpty()) << c.mot.toStdString();
            continue;
        }
        // An assertion that ends the test, because the next checks index both calls.
        ASSERT_EQ(viewerCalls().size(), 2) << c.mot.toStdString();
        EXPECT_EQ(viewerCalls()[0],
                  u"LoadFile "_s + installPath(u"\\ref\\bailly\\Bailly.pdf"_s) + u" [hidden]"_s);
        EXPECT_EQ(viewerCalls()[1], u"setCurrentPage %1 [hidden]"_s.arg(c.page)) << c.mot.toStdString();
        EXPECT_TRUE(w.Visible());
    }
}

TEST_F(MorphologyWindow, TheCloseButtonDestroysTheWindow) {
    analysis(u"lo,goj"_s, u"lo,goj"_s).Command1->click();
    EXPECT_FALSE(frmAnalyseMorphologique.exists());
    // The handle creates a new window here, so exists() had to be read first. The empty label
    // shows that the word went with the old window.
    EXPECT_TRUE(frmAnalyseMorphologique->lblmot->Caption().isEmpty());
    EXPECT_EQ(frmAnalyseMorphologique->Caption(), u"  Analyse morphologique..."_s);
}

// Each link clicked as the user does, on the window of the NA27 word lo,goj: what it shows.
TEST_F(MorphologyWindow, EveryLinkOfTheWindowDoesWhatItShows) {
    tree.copySample(u"modules"_s);
    tree.write(u"ref/bailly/Bailly.pdf"_s, "%PDF-1.4\n");
    const QString perseus = u"http://www.perseus.tufts.edu/hopper/"_s;
    const QString bailly = u"LoadFile "_s + installPath(u"\\ref\\bailly\\Bailly.pdf"_s) + u" [hidden]"_s;
    // The control is a function and not a stored pointer, since the window is made anew for each
    // row and an old pointer would dangle. The lambdas capture nothing and name QWidget* as their
    // result, which lets them convert to this function pointer type.
    struct Case {
        const char* link;
        QWidget* (*control)(FrmAnalyseMorphologique&);
        QStringList viewer;       // the viewer calls
        bool staysShown;          // the morphology window
        QString concordance;      // the concordance window's corpus and word; empty: not opened
        bool assistant, grammar;  // the assistant and the grammar window are shown
    };
    const Case cases[] = {
        {"LSJ entry of the lemma",
         [](FrmAnalyseMorphologique& w) -> QWidget* { return w.Picture2; },
         {u"Navigate "_s + perseus + u"text.jsp?doc=Perseus:text:1999.04.0057:entry=le%2Fgw"_s},
         true,
         {},
         false,
         false},
        {"morphology and LSJ",
         [](FrmAnalyseMorphologique& w) -> QWidget* { return w.Picture3; },
         {u"Navigate "_s + perseus + u"morph.jsp?l=lo%2Fgos&la=greek"_s},
         true,
         {},
         false,
         false},
        {"Bailly",
         [](FrmAnalyseMorphologique& w) -> QWidget* { return w.Picture4; },
         {bailly, u"setCurrentPage 523 [hidden]"_s},
         true,
         {},
         false,
         false},
        {"close",
         [](FrmAnalyseMorphologique& w) -> QWidget* { return w.Command1; },
         {},
         false,
         {},
         false,
         false},
        {"occurrences",
         [](FrmAnalyseMorphologique& w) -> QWidget* { return w.Image3; },
         {},
         true,
         u"NA27 lo,goj"_s,
         false,
         false},
        {"morphological search",
         [](FrmAnalyseMorphologique& w) -> QWidget* { return w.Image1; },
         {},
         false,
         {},
         true,
         false},
        {"word",
         [](FrmAnalyseMorphologique& w) -> QWidget* { return w.lblmot; },
         {},
         false,
         u"NA27 lo,goj"_s,
         false,
         false},
        {"lemma",
         [](FrmAnalyseMorphologique& w) -> QWidget* { return w.lblvientde; },
         {},
         false,
         u"NA27 le,gw"_s,
         false,
         false},
        {"analysis",
         [](FrmAnalyseMorphologique& w) -> QWidget* { return w.lblAnalyse; },
         {},
         false,
         {},
         false,
         true},
        {"grammar help",
         [](FrmAnalyseMorphologique& w) -> QWidget* { return w.pctAideGrammaticale; },
         {},
         false,
         {},
         false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        // Must come before the version is set and the window filled. It also removes the windows
        // opened by the row before, which exists() would otherwise report.
        FormHandleBase::resetAll();
        frmBible->cboversion->setText(u"NA27"_s);
        // Word and lemma differ, so a link that took the wrong label would be noticed.
        FrmAnalyseMorphologique& w = analysis(u"lo,goj"_s, u"le,gw"_s);
        // The final blank is kept on purpose: the grammar window must receive the caption
        // unchanged.
        w.lblAnalyse->setCaption(u"nom nominatif masculin singulier (nom commun) "_s);
        w.lblanalyse2->setCaption(u"nnmsc"_s);
        viewerCalls().clear();
        QTest::mouseClick(c.control(w), Qt::LeftButton);
        EXPECT_EQ(viewerCalls(), c.viewer);
        // exists() guards the second half, as the arrow would otherwise create a new window. False
        // stands for hidden as well as destroyed; the next check tells them apart.
        EXPECT_EQ(frmAnalyseMorphologique.exists() && frmAnalyseMorphologique->Visible(), c.staysShown);
        // string_view makes this a comparison of text, not of addresses. The links that hide the
        // window leave it in existence.
        EXPECT_EQ(frmAnalyseMorphologique.exists(), c.link != std::string_view("close"));
        const bool concordance = frmTamoGraphe.exists() && frmTamoGraphe->Visible();
        EXPECT_EQ(concordance, !c.concordance.isEmpty());
        if (concordance)
            EXPECT_EQ(frmTamoGraphe->cboversion->Text() + u' ' + frmTamoGraphe->txtRecherche->Text(),
                      c.concordance);
        const bool assistant = frmAssistant.exists() && frmAssistant->Visible();
        EXPECT_EQ(assistant, c.assistant);
        // The search window takes both labels: the word in txtMot, the lemma in txtRecherche.
        if (assistant) {
            EXPECT_EQ(frmAssistant->txtMot->Text(), u"lo,goj"_s);
            EXPECT_EQ(frmAssistant->txtRecherche->Text(), u"le,gw"_s);
        }
        const bool grammar = frmGrammaire.exists() && frmGrammaire->Visible();
        EXPECT_EQ(grammar, c.grammar);
        if (grammar)
            EXPECT_EQ(frmGrammaire->txtAnalyse->Text(), u"nom nominatif masculin singulier (nom commun) "_s);
    }
}

// The occurrence link searches the concordance of the text shown; the word and lemma links always
// search NA27 and hide the window.
TEST_F(MorphologyWindow, OccurrenceWordAndLemmaLinksFillTheConcordanceWindow) {
    struct Case {
        QString version;
        // The handler is called directly, without a mouse click.
        void (FrmAnalyseMorphologique::*link)();
        QString searched;  // empty: nothing is searched
        QString corpus;
        bool staysShown;
    };
    // The word has a blank on both sides: the occurrence link trims it to "lo,goj", while the word
    // link passes it on as it is. With LSG as the text shown, the occurrence link does not even
    // create the concordance window, yet the lemma link still searches NA27.
    const Case cases[] = {
        {u"NA27"_s, &FrmAnalyseMorphologique::Image3_Click, u"lo,goj"_s, u"NA27"_s, true},
        {u"LXX"_s, &FrmAnalyseMorphologique::Image3_Click, u"lo,goj"_s, u"LXX"_s, true},
        {u"LSG"_s, &FrmAnalyseMorphologique::Image3_Click, QString(), QString(), true},
        {u"LXX"_s, &FrmAnalyseMorphologique::lblmot_Click, u" lo,goj "_s, u"NA27"_s, false},
        {u"LSG"_s, &FrmAnalyseMorphologique::lblvientde_Click, u"le,gw"_s, u"NA27"_s, false},
    };
    for (const Case& c : cases) {
        frmBible->cboversion->setText(c.version);
        FrmAnalyseMorphologique& w = analysis(u" lo,goj "_s, u"le,gw"_s);
        w.Show();
        (w.*c.link)();
        if (c.searched.isEmpty()) {
            EXPECT_FALSE(frmTamoGraphe.exists()) << c.version.toStdString();
        } else {
            ASSERT_TRUE(frmTamoGraphe.exists());
            EXPECT_EQ(frmTamoGraphe->txtRecherche->Text(), c.searched) << c.version.toStdString();
            EXPECT_EQ(frmTamoGraphe->txtRecherche->font().family(), u"Bwgrkn"_s);
            EXPECT_EQ(frmTamoGraphe->cboversion->Text(), c.corpus);
            EXPECT_TRUE(frmTamoGraphe->Visible());
        }
        // Read before the Unload below, after which w no longer refers to a window.
        EXPECT_EQ(w.Visible(), c.staysShown) << c.version.toStdString();
        // The LSG row for the occurrence link relies on this: a concordance window left from the
        // LXX row would make its exists() check fail.
        frmTamoGraphe.Unload();
        frmAnalyseMorphologique.Unload();
    }
}

}  // namespace
}  // namespace kestrin::test
