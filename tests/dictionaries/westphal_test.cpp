// The Westphal dictionary: the look-up in a letter file, the entry index, the atlas and the window.
#include "dictionaries/westphal.h"

#include <QFile>
#include <QMouseEvent>

#include "common/install_folder.h"
#include "common/vbstring.h"
#include "dictionaries/dictionary_openers.h"
#include "dictionaries/frm_westphal.h"
#include "dictionaries_test_support.h"
#include "library/frm_browser.h"
#include "support/recorders.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {

namespace {

// The index of "t.txt", then its articles. TERRE is an entry and the beginning of the next one;
// TABERNACLE has a mixed-case heading; TOUR a comma heading; TRÔNE is the last entry; a second
// article TERRE stands after the "***" line.
const QStringList kLetterT = {
    u"TABERNACLE"_s,
    u"TABLE"_s,
    u"TABLES DE LA LOI"_s,
    u"TERRE"_s,
    u"TERRE PROMISE"_s,
    u"TOUR"_s,
    u"TRÔNE"_s,
    u"***"_s,
    u"Tabernacle"_s,
    u"Tente du désert."_s,
    u"TABLE"_s,
    u"Meuble de la maison."_s,
    u"TABLES DE LA LOI"_s,
    u"Pierres du Sinaï."_s,
    u"TERRE"_s,
    u"Le sol et le monde."_s,
    u"TERRE PROMISE"_s,
    u"Le pays de Canaan."_s,
    u"TOUR, TOURS"_s,
    u"Ouvrage de défense."_s,
    u"TRÔNE"_s,
    u"Siège du roi."_s,
    u"***"_s,
    u"TERRE"_s,
    u"Second article."_s,
};

// Comma headings of 24 and 25 characters.
const QStringList kLetterR = {
    u"RAMA"_s,
    u"RÉCHAB"_s,
    u"ROC"_s,
    u"***"_s,
    u"RAMA, RAMATH, RAMOTH-GUI"_s,
    u"Ville de Benjamin."_s,
    u"RÉCHAB"_s,
    u"Père des Réchabites."_s,
    u"ROC, ROCHER, ROCHERS, ROK"_s,
    u"Pierre."_s,
};

const QString kRechab = u"RÉCHAB\r\n Père des Réchabites. ROC, ROCHER, ROCHERS, ROK Pierre."_s;
const QString kChoose = u"Choisissez parmi les résultats suivants :"_s;

class WestphalTest : public RecorderTest {
protected:
    void SetUp() override {
        RecorderTest::SetUp();
        writeDictionary(tree, u"West/t.txt"_s, kLetterT);
        writeDictionary(tree, u"West/r.txt"_s, kLetterR);
        writeDictionary(
            tree, u"West/copyright.txt"_s,
            {u"Dictionnaire encyclopédique de la Bible"_s,
             u"Licence : 1. Premier point. 2. Second point. 11. Onzième point. 12. Reste en ligne."_s});
    }
    // A look-up with the pending-list flag as given; returns the box.
    QString lookUp(const QString& flag, const QString& word) {
        frmWestphal->lblRech2->setCaption(flag);
        QString mot = word;
        fctRechercherWestphal(mot);
        return frmWestphal->txtResultat->Text();
    }
    InstallTree tree;
};

TEST(WestphalLetters, TheFirstCharacterChoosesTheLetterFile) {
    const struct {
        const char16_t* word;
        const char16_t* file;
    } cases[] = {
        {u"Abraham", u"a.txt"},  {u"Âme", u"a.txt"},    {u"copie", u"c.txt"},
        {u"COPYRIGHT", u""},     {u"Été", u"e.txt"},    {u"Èbre", u"e.txt"},
        {u"esprit", u"e.txt"},   {u"Fils", u"f.txt"},   {u"nuit", u"n.txt"},
        {u"Ôter", u"o.txt"},     {u"pain", u"p.txt"},   {u"vie", u"v.txt"},
        {u"Xerxès", u"xyz.txt"}, {u"yeux", u"xyz.txt"}, {u"Zion", u"xyz.txt"},
        {u"Woe", u""},           {u"Être", u""},        {u"çà", u""},
        {u"1Rois", u""},         {u" terre", u""},      {u"", u""},
        {u"Œuvre", u""},         {u"'terre", u""},      {u"à", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(westphalLetterFile(vb::LCase(QString::fromUtf16(c.word))), QString::fromUtf16(c.file))
            << QString::fromUtf16(c.word).toStdString();
}

TEST_F(WestphalTest, EachLookUpGivesItsArticleOrItsCandidatesAndSetsTheFlag) {
    const struct {
        const char16_t* flag;
        const char16_t* word;
        QString box;
        const char16_t* flagAfter;
    } cases[] = {
        // An entry found in the index: its article, up to the next entry's heading.
        {u"", u"tabernacle", u"Tabernacle\r\n Tente du désert."_s, u""},
        {u"", u"TRÔNE", u"TRÔNE\r\n Siège du roi."_s, u""},  // the last entry ends at "***"
        {u"", u"trône", u"TRÔNE\r\n Siège du roi."_s, u""},
        {u"", u"tour", u"TOUR, TOURS\r\n Ouvrage de défense."_s, u""},  // a comma heading
        // Prefixes of several entries, and an entry that begins the next one: the candidates.
        {u"", u"tab", kChoose + u"\r\nTABERNACLE\r\nTABLE\r\nTABLES DE LA LOI"_s, u"ok"},
        {u"", u"table", kChoose + u"\r\nTABLE\r\nTABLES DE LA LOI"_s, u"ok"},
        {u"", u"terre", kChoose + u"\r\nTERRE\r\nTERRE PROMISE"_s, u"ok"},
        // The prefix of one entry looks for a heading equal to the prefix: nothing.
        {u"", u"tou", u""_s, u""},
        {u"", u"tzigane", u""_s, u""},
        // While the flag is set: the exact scan shows the entry's own articles and clears it.
        {u"ok", u"table", u"TABLE\r\n Meuble de la maison."_s, u""},
        {u"ok", u"terre", u"TERRE\r\n Le sol et le monde.TERRE\r\n Second article."_s, u""},
        {u"ok", u"terre promise", u"TERRE PROMISE\r\n Le pays de Canaan."_s, u""},
        {u"ok", u"tou", u""_s, u"ok"},  // a mere prefix finds nothing and keeps the flag
        // The file's first line contains the word: the first scan runs as with the flag clear.
        {u"ok", u"tab", kChoose + u"\r\nTABERNACLE\r\nTABLE\r\nTABLES DE LA LOI"_s, u"ok"},
        // Comma headings shorter than 25 characters only.
        {u"", u"rama", u"RAMA, RAMATH, RAMOTH-GUI\r\n Ville de Benjamin."_s, u""},
        {u"", u"roc", u""_s, u""},
        // The next heading is a comma heading, not the end marker: the article runs on.
        {u"", u"Réchab", kRechab, u""},
        // No word, no letter file, a letter without its file.
        {u"", u"", u""_s, u""},
        {u"ok", u"", u""_s, u"ok"},
        {u"", u"wagon", u""_s, u""},
        {u"", u"abba", u""_s, u""},
    };
    ASSERT_EQ(kLetterR[4].size(), 24);
    ASSERT_EQ(kLetterR[8].size(), 25);
    for (const auto& c : cases) {
        const QString word = QString::fromUtf16(c.word);
        frmWestphal->txtResultat->setText(u"avant"_s);
        EXPECT_EQ(lookUp(QString::fromUtf16(c.flag), word), c.box)
            << word.toStdString() << " flag " << QString::fromUtf16(c.flag).toStdString();
        EXPECT_EQ(frmWestphal->lblRech2->Caption(), QString::fromUtf16(c.flagAfter)) << word.toStdString();
    }
}

TEST_F(WestphalTest, AMatchOnTheLastLineOrACandidateListRunningToTheEndStopsThere) {
    writeDictionary(tree, u"West/b.txt"_s, {u"BAAL"_s, u"BAALIM"_s, u"BAAL-PEOR"_s});
    EXPECT_EQ(lookUp(QString(), u"baal"_s), kChoose + u"\r\nBAAL\r\nBAALIM\r\nBAAL-PEOR"_s);
    writeDictionary(tree, u"West/d.txt"_s, {u"DAN"_s, u"DIEU"_s});
    EXPECT_EQ(lookUp(QString(), u"dieu"_s), QString());
    // An article running to the end of a file with bare LF line ends.
    tree.write(u"modules/dictionnaires/West/e.txt"_s,
               ansi(u"ESPRIT\nÉTOILE\n***\nESPRIT\nSouffle.\nVent."_s));
    EXPECT_EQ(lookUp(QString(), u"esprit"_s), u"ESPRIT\r\n Souffle. Vent."_s);
    // A missing letter file leaves the box empty.
    EXPECT_EQ(lookUp(QString(), u"lumière"_s), QString());
}

TEST_F(WestphalTest, TheCoverPageStartsWithAnEmptyLineAndNumbersItsParagraphs) {
    const QString cover =
        u"\r\nDictionnaire encyclopédique de la Bible\r\nLicence :\r\n1. Premier point.\r\n"
        u"2. Second point.\r\n11. Onzième point. 12. Reste en ligne."_s;
    for (const char16_t* word : {u"copyright", u"COPYRIGHT", u"CopyRight"})
        EXPECT_EQ(lookUp(u"ok"_s, QString::fromUtf16(word)), cover) << QString::fromUtf16(word).toStdString();
    EXPECT_EQ(frmWestphal->lblRech2->Caption(), u"ok");  // left as it was
    QFile::remove(tree.root() + u"/modules/dictionnaires/West/copyright.txt"_s);
    EXPECT_EQ(lookUp(QString(), u"copyright"_s), QString());
}

TEST_F(WestphalTest, TheEntryListHoldsTheIndexOfTheWordsLetter) {
    FrmWestphal& w = *frmWestphal;
    w.txtMot->setText(u"terre"_s);
    QString mot = u"terre"_s;
    fctLettreWestphal(mot);
    QStringList items;
    for (int i = 0; i < w.cboContenu->ListCount(); ++i) items << w.cboContenu->List(i);
    EXPECT_EQ(items, kLetterT.mid(0, 7));
    EXPECT_EQ(w.cboContenu->Text(), u"terre");
    // "***" on the first line: an empty list; no "***" at all: every line.
    writeDictionary(tree, u"West/s.txt"_s, {u"*** SION"_s, u"SION"_s});
    writeDictionary(tree, u"West/v.txt"_s, {u"VIE"_s, u"VIGNE"_s});
    mot = u"sion"_s;
    fctLettreWestphal(mot);
    EXPECT_EQ(w.cboContenu->ListCount(), 0);
    mot = u"vie"_s;
    fctLettreWestphal(mot);
    EXPECT_EQ(w.cboContenu->ListCount(), 2);
    // No letter file: the list is emptied; the word box text still goes into the list's text.
    mot = u"wagon"_s;
    fctLettreWestphal(mot);
    EXPECT_EQ(w.cboContenu->ListCount(), 0);
    EXPECT_EQ(w.cboContenu->Text(), u"terre");
    mot.clear();
    fctLettreWestphal(mot);
    EXPECT_EQ(w.cboContenu->Text(), QString());
}

TEST_F(WestphalTest, TheEntryListIsRefilledOnlyWhileItsTextIsEmpty) {
    FrmWestphal& w = *frmWestphal;
    // Dropped before anything is typed: nothing is read.
    w.cboContenu_DropDown();
    EXPECT_EQ(w.cboContenu->ListCount(), 0);
    EXPECT_EQ(w.cboContenu->Text(), QString());

    w.txtMot->setText(u"tour"_s);
    w.btnGo_Click();
    EXPECT_EQ(w.txtResultat->Text(), u"TOUR, TOURS\r\n Ouvrage de défense."_s);
    EXPECT_EQ(w.cboContenu->ListCount(), 7);
    EXPECT_EQ(w.cboContenu->Text(), u"tour");
    // A word of another letter written by the main window: the list stays.
    westphalLookUp(u"rama"_s);
    EXPECT_EQ(w.txtResultat->Text(), u"RAMA, RAMATH, RAMOTH-GUI\r\n Ville de Benjamin."_s);
    EXPECT_EQ(w.cboContenu->ListCount(), 7);
    // A click in the word box empties the boxes and the list's text, not its items...
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w.txtMot, &press);
    QApplication::sendEvent(w.txtMot, &release);
    EXPECT_EQ(w.txtMot->Text(), QString());
    EXPECT_EQ(w.txtResultat->Text(), QString());
    EXPECT_EQ(w.cboContenu->Text(), QString());
    EXPECT_EQ(w.cboContenu->ListCount(), 7);
    // ... so that the next look-up refills it for its own letter.
    w.txtMot->setText(u"roc"_s);
    w.btnGo_Click();
    EXPECT_EQ(w.cboContenu->ListCount(), 3);
    EXPECT_EQ(w.cboContenu->Text(), u"roc");
    // Leaving the list looks up its text.
    w.cboContenu->setText(u"RÉCHAB"_s);
    w.cboContenu_LostFocus();
    EXPECT_EQ(w.txtMot->Text(), u"RÉCHAB");
    EXPECT_EQ(w.txtResultat->Text(), kRechab);
}

TEST_F(WestphalTest, TheCoverLabelShowsTheCoverWhateverTheWordAndKeepsTheList) {
    FrmWestphal& w = *frmWestphal;
    w.txtMot->setText(u"tour"_s);
    w.btnGo_Click();
    w.Label1_Click();
    EXPECT_TRUE(w.txtResultat->Text().startsWith(u"\r\nDictionnaire encyclopédique"_s));
    EXPECT_EQ(w.cboContenu->ListCount(), 7);
    EXPECT_EQ(w.cboContenu->Text(), u"tour");
}

TEST_F(WestphalTest, EnterLooksUpAndEscapeInTheWordBoxCloses) {
    FrmWestphal& w = *frmWestphal;
    w.txtMot->setText(u"trône"_s);
    typeKey(w.txtMot, Qt::Key_Return);
    EXPECT_EQ(w.txtResultat->Text(), u"TRÔNE\r\n Siège du roi."_s);
    typeKey(w.cboAtlas->lineEdit(), Qt::Key_Escape);
    EXPECT_TRUE(frmWestphal.exists());
    typeKey(w.txtMot, Qt::Key_Escape);
    EXPECT_FALSE(frmWestphal.exists());
    // Loaded afresh: empty boxes, the atlas placeholder and its 36 maps, the flag clear.
    EXPECT_EQ(frmWestphal->txtMot->Text(), QString());
    EXPECT_EQ(frmWestphal->cboAtlas->Text(), kAtlasPlaceholder);
    EXPECT_EQ(frmWestphal->cboAtlas->ListCount(), 36);
    EXPECT_EQ(frmWestphal->lblRech2->Caption(), QString());
    EXPECT_FALSE(frmWestphal->lblRech2->isVisibleTo(frmWestphal.get()));
}

TEST(WestphalAtlas, OnlyTheNumbersOfTheMapsNameAPicture) {
    ASSERT_EQ(atlasItems().size(), 36);
    EXPECT_EQ(atlasItems()[2], u"3. La route de l'Exode ");
    EXPECT_EQ(atlasItems()[35], u"36. Façade du Temple de Salomon ");
    EXPECT_EQ(kAtlasPlaceholder.size(), 44 + 7 + 44);
    for (int n = 1; n <= 36; ++n)
        EXPECT_EQ(atlasPicture(atlasItems()[n - 1]),
                  u"\\modules\\dictionnaires\\West\\Atlas\\"_s + QString::number(n) + u".jpg"_s);
    EXPECT_EQ(atlasPicture(u"12. "_s), u"\\modules\\dictionnaires\\West\\Atlas\\12.jpg");
    for (const char16_t* text :
         {u"-------- Atlas --------", u".12", u"37. Carte", u"012. Carte", u" 12. Carte", u"0. Carte", u"/.",
          u"../../etc/passwd. x", u"..", u"12", u""})
        EXPECT_EQ(atlasPicture(QString::fromUtf16(text)), QString())
            << QString::fromUtf16(text).toStdString();
}

TEST_F(WestphalTest, OkShowsTheChosenMapInTheWebViewer) {
    FrmWestphal& w = *frmWestphal;
    w.Command1_Click();  // the placeholder: no full stop
    EXPECT_FALSE(frmBrowser.exists());
    w.cboAtlas->setListIndex(35);
    w.Command1_Click();
    ASSERT_TRUE(frmBrowser.exists());
    EXPECT_EQ(frmBrowser->cboAddress->Text(),
              installFolder() + u"/modules/dictionnaires/West/Atlas/36.jpg"_s);
    EXPECT_EQ(viewerCalls().filter(u"Navigate"_s).size(), 1);
    w.cboAtlas->setText(u"37. "_s);
    w.Command1_Click();
    EXPECT_EQ(viewerCalls().filter(u"Navigate"_s).size(), 1);
}

}  // namespace
}  // namespace kestrin::test
