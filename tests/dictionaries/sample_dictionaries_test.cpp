// The sample install folder's dictionaries answer the words of Genesis 1.
#include "common/vbstring.h"
#include "dictionaries/dictionary_searches.h"
#include "dictionaries/frm_dictionnaires.h"
#include "dictionaries/frm_fbd.h"
#include "dictionaries/frm_isbe.h"
#include "dictionaries/frm_westphal.h"
#include "dictionaries/westphal.h"
#include "dictionaries_test_support.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

// Runs look-ups in the Westphal, English and two encyclopedia windows against the sample
// dictionaries, which the fixture copies into the install tree before each test. A test fills a
// word box or selects a list entry, calls the button's handler directly and reads the result box.
// Several checks look only at the start or the length of an answer, so the rest of those articles
// may change freely.
class SampleDictionariesTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        tree.copySample(u"modules/dictionnaires"_s);
    }
    InstallTree tree;
};

TEST_F(SampleDictionariesTest, WestphalHasTheFrenchWordsItsCoverAndItsMaps) {
    FrmWestphal& w = *frmWestphal;
    for (const char16_t* word : {u"Dieu", u"cieux", u"lumière", u"ténèbres", u"esprit", u"eaux", u"jour",
                                 u"nuit", u"abîme", u"étendue", u"commencement"}) {
        w.txtMot->setText(QString::fromUtf16(word));
        w.btnGo_Click();
        // A candidate list or an empty box fails here, so one look-up must settle each word.
        // Accents stay in the capitals: "lumière" needs "LUMIÈRE".
        EXPECT_TRUE(w.txtResultat->Text().startsWith(vb::UCase(QString::fromUtf16(word))))
            << QString::fromUtf16(word).toStdString() << ": " << w.txtResultat->Text().toStdString();
    }
    // TERRE begins TERRE PROMISE: the candidates first, then the article.
    w.txtMot->setText(u"terre"_s);
    w.btnGo_Click();
    EXPECT_TRUE(w.txtResultat->Text().startsWith(u"Choisissez parmi les résultats suivants :"_s));
    // The word is unchanged; the flag left by the first click makes this look-up exact.
    w.btnGo_Click();
    EXPECT_TRUE(w.txtResultat->Text().startsWith(u"TERRE\r\n Le monde habité"_s))
        << w.txtResultat->Text().toStdString();
    w.Label1_Click();
    // The cover's numbered paragraphs start on lines of their own, which an article in the box
    // would not show.
    EXPECT_TRUE(w.txtResultat->Text().contains(u"\r\n2. "_s));
    for (int n = 1; n <= 36; ++n)
        EXPECT_TRUE(tree.exists(u"modules/dictionnaires/West/Atlas/"_s + QString::number(n) + u".jpg"_s))
            << n;
}

TEST_F(SampleDictionariesTest, EveryEnglishDictionaryHasAnEntryForGod) {
    FrmDictionnaires& w = *frmDictionnaires;
    for (const QString& dictionary : englishDictionaryNames()) {
        w.cboEncyclo->setText(dictionary);
        // The sample Hitchcock must hold Adam, and each other dictionary God.
        w.txtRecherche->setText(dictionary == u"Hitchcock" ? u"Adam"_s : u"God"_s);
        w.btnRechercher_Click();
        const QString answer = w.txtResultat->Text();
        // A bare heading such as "GOD :" has 5 characters and fails, so the answer must carry
        // text.
        EXPECT_GT(answer.size(), 15) << dictionary.toStdString() << ": " << answer.toStdString();
    }
    w.cboEncyclo->setText(u"Vine"_s);
    // The second word of a comma heading must find the entry too.
    w.txtRecherche->setText(u"lighten"_s);
    w.btnRechercher_Click();
    EXPECT_TRUE(w.txtResultat->Text().startsWith(u"Light, Lighten \r\n<,5457,5461,>"_s))
        << w.txtResultat->Text().toStdString();
}

TEST_F(SampleDictionariesTest, TheEncyclopediasShowTheirArticles) {
    // Indexes count from 0, so this is the fifth entry; one inserted above it in the sample shifts
    // it.
    frmISBE->cboListe->setListIndex(4);  // "Light"
    frmISBE->btnGo_Click();
    EXPECT_TRUE(frmISBE->txtResultat->Text().startsWith(u"The first work of creation. \r\n1.Natural light"_s))
        << frmISBE->txtResultat->Text().toStdString();
    frmFBD->cboListe->setListIndex(1);  // "God"
    frmFBD->btnGo_Click();
    // The whole article is compared, line break included, so editing it in the sample means
    // editing it here.
    EXPECT_EQ(
        frmFBD->txtResultat->Text(),
        u"The Creator, named in the first words of Genesis.\r\nHe speaks, and the world comes to be."_s);
}

}  // namespace
}  // namespace kestrin::test
