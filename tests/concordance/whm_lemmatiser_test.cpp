// The Hebrew hover page built through the Hebrew morphology window: the sample's Genèse 1:1 as
// golden bytes, and what the run leaves behind.
#include <QCoreApplication>
#include <QFile>

#include "../../tools/whm_cipher.h"
#include "app/frm_bible.h"
#include "common/cp1252.h"
#include "concordance/ancient_lemmatisers.h"
#include "concordance/frm_concord.h"
#include "concordance/hover_page.h"
#include "morphology_hebrew/frm_whm.h"
#include "support/test_env.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

class WhmLemmatiserTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        for (const QString& folder :
             {u"modules/WHM"_s, u"modules/bhs"_s, u"modules/BHSv"_s, u"modules/Strong"_s, u"modules/TC"_s})
            tree.copySample(folder);
        // The channel folder of the "BHS+" verse token list.
        tree.write(u"tools/temp2.txt"_s, "");
    }
    QString page() const { return cp1252::decode(pageBody(tree.read(u"modules/TC/txt.htm"_s))); }
    InstallTree tree;
};

// One word's item: the word, the lemma as the window shows it, the analysis and the gloss.
QString item(const QString& word, const QString& lemma, const QString& analysis, const QString& gloss) {
    return u"<a class='info' href='#'><font face='Bwhebb' size='6'> "_s + word +
           u" </font><span><font face='Arial' size ='1'>Vient de : <font face = 'Bwhebb' size ='5'>"_s +
           lemma + u"</font><br><font face='Arial' size='1'>Analyse : "_s + analysis +
           u"<br>Definition : "_s + gloss + u"</font></span></a>"_s;
}

// The page of the sample's Genèse 1:1: the verse's words from the right, the first word's item last.
QString genesisOneOnePage() {
    return hover::styleBlock(u"3em"_s, u"#FFFFCE"_s) +
           item(u"#rah"_s, u"#ra"_s, u"nom commun, féminin singulier absolu"_s, u"terre"_s) + u' ' +
           item(u"taw"_s, u"ta"_s, u"particule, marque le COD"_s, u"non traduit"_s) + u' ' +
           item(u"~ymvh"_s, u"~ymv"_s, u"nom commun, masculin pluriel absolu"_s, u"cieux"_s) + u' ' +
           item(u"ta"_s, u"ta"_s, u"particule, marque le COD"_s, u"non traduit"_s) + u' ' +
           item(u"~yhla"_s, u"~yhla"_s, u"nom commun, masculin pluriel absolu"_s, u"Dieu"_s) + u' ' +
           item(u"arb"_s, u"arb"_s, u"verbe qal parfait [accompli] 3e pers. masc. sing."_s, u"créer"_s) +
           u' ' +
           item(u"tyvarb"_s, u"tyvar"_s, u"nom commun, féminin singulier absolu"_s, u"commencement"_s) +
           u' ' + u"\r\n"_s;
}

TEST_F(WhmLemmatiserTest, GenesisOneOneFromTheSample) {
    FrmBible& b = *frmBible;
    b.Show();
    fctLemmatiserBHS(u"Genèse"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(page(), genesisOneOnePage());

    // The window is gone, the main window stays hidden on "WHM", the work list holds the words.
    QCoreApplication::processEvents();
    EXPECT_FALSE(frmWHM.exists());
    EXPECT_FALSE(b.Visible());
    EXPECT_EQ(b.cboversion->Text(), u"WHM"_s);
    EXPECT_EQ(frmConcord->lstTxt->ListCount(), 7);
    EXPECT_EQ(frmConcord->lstTxt->List(0), u"tyvarb@ncfsa"_s);
}

// The WHM folder kept on another disk: the word file that cannot be written there is read back from
// memory, and the page holds the verse's words all the same.
TEST_F(WhmLemmatiserTest, AWhmFolderOnAnotherDiskGivesTheSamePage) {
    const QString outside = tree.moveOutside(u"modules/WHM"_s);
    fctLemmatiserBHS(u"Genèse"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(page(), genesisOneOnePage());
    EXPECT_EQ(frmConcord->lstTxt->ListCount(), 7);
    EXPECT_EQ(QDir(outside).entryList(QDir::Files | QDir::Hidden), QStringList{u"gn.whm"_s});
}

TEST_F(WhmLemmatiserTest, VersesWithoutWordsGiveTheStyleBlockAlone) {
    const QString styleOnly = hover::styleBlock(u"3em"_s, u"#FFFFCE"_s) + u"\r\n"_s;
    // A verse the module lacks.
    fctLemmatiserBHS(u"Genèse"_s, u"1"_s, u"9"_s);
    EXPECT_EQ(page(), styleOnly);
    EXPECT_EQ(frmConcord->lstTxt->ListCount(), 0);
    // A book without module right after a verse with words: the word file still holds that
    // verse's words, which the page must not show again.
    fctLemmatiserBHS(u"Genèse"_s, u"1"_s, u"1"_s);
    ASSERT_NE(page(), styleOnly);
    const QByteArray wordsOfGenesis = tree.read(u"modules/WHM/temp3.txt"_s);
    fctLemmatiserBHS(u"Exode"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(tree.read(u"modules/WHM/temp3.txt"_s), wordsOfGenesis);
    EXPECT_EQ(page(), styleOnly);
    // No word file at all.
    QFile::remove(tree.root() + u"/modules/WHM/temp3.txt"_s);
    fctLemmatiserBHS(u"Exode"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(page(), styleOnly);
    EXPECT_FALSE(tree.exists(u"modules/WHM/temp3.txt"_s));
}

TEST_F(WhmLemmatiserTest, ValuesFromTheModuleAreEscapedInThePage) {
    // A word form holding "<", and a code of no known part of speech holding "<" and "&", which the
    // decoder hands back as its analysis.
    QByteArray module;
    for (const QByteArray line : {QByteArray(">gn1:1"), QByteArray("1 B<D B@<x&>")})
        module += whm_tool::encipherLine(line, "k3s").value_or("?") + "\r\n";
    tree.write(u"modules/WHM/gn.whm"_s, module);
    fctLemmatiserBHS(u"Genèse"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(page(), hover::styleBlock(u"3em"_s, u"#FFFFCE"_s) +
                          item(u"d&lt;b"_s, u"b"_s, u"&lt;x&amp;>"_s, QString()) + u" \r\n"_s);
}

}  // namespace
}  // namespace kestrin::test
