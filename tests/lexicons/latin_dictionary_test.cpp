// The Latin dictionary window: Latin to French with the vocabulary entry and the analyses, French
// to Latin, its boxes, the menu items and the double-click on a word of the "Vulgate".
#include <gtest/gtest.h>

#include <QFile>

#include "app/frm_bible.h"
#include "app/main_menu.h"
#include "concordance/frm_concord.h"
#include "lexicons/frm_dico_lat_fr.h"
#include "support/test_env.h"

namespace kestrin::test {
namespace {

using namespace Qt::StringLiterals;

class LatinDictionary : public WindowTest {
protected:
    InstallTree tree;
    FrmDicoLatFr& w() { return *frmDicoLatFr; }
    void SetUp() override {
        WindowTest::SetUp();
        tree.write(u"lex/fralat.raw"_s, ansi(u"amor, oris, m. : amour, affection,\r\n"
                                             u"amo, avi, atum, are : aimer, chérir,\r\n"
                                             u"amo2 : faux,\r\n"
                                             u"diligo (dilexi) : aimer, estimer,\r\n"
                                             u"caritas : charité, tendresse, aimer\r\n"
                                             u"deus :dieu, divinité,\r\n"
                                             u"pietas : piété, bonté\r\n"_s));
        tree.write(u"lex/LVD.raw"_s, ansi(u"*amat\r\n"
                                          u"am.at - V 1 1 PRES ACTIVE IND 3 S\r\n"
                                          u"amo, amare, amavi, amatus - V\r\n"
                                          u"love; like\r\n"
                                          u"am.at - (?) X, extra\r\n"
                                          u"*amare\r\n"
                                          u"am.are - V 1 1 PRES ACTIVE INF 0 X\r\n"
                                          u"*caritatem\r\n"
                                          u"caritat.em - N 3 1 ACC S F\r\n"
                                          u"caritas, caritatis (f) - N\r\n"
                                          u"*rosam\r\n"
                                          u"ros.am - N 1 1 ACC S F\r\n"
                                          u"rosa, rosae - N F"_s));  // no line end at the end
    }
    QString latin(const QString& word) {
        QString mot = word;
        fctLatinFrancais(mot);
        return mot;
    }
    QStringList analyses() {
        QStringList l;
        for (int i = 0; i < w().List1->ListCount(); ++i) l << w().List1->List(i);
        return l;
    }
};

TEST_F(LatinDictionary, LatinToFrench) {
    // Amo is looked up as amo: its own line, no vocabulary entry.
    EXPECT_EQ(latin(u"Amo"_s), u"*amo"_s);
    EXPECT_EQ(w().Text2->Text(), u"amo, avi, atum, are : aimer, chérir,"_s);
    EXPECT_TRUE(w().txtWords->Text().isEmpty());

    // A form with an entry: the lemma's line replaces the form's; the analyses are listed.
    w().Text2->setText(QString());
    tree.write(u"tools/temp.txt"_s, "an older and longer scratch text");
    EXPECT_EQ(latin(u"amat"_s), u"*amat"_s);
    EXPECT_EQ(w().Text2->Text(), u"amo, avi, atum, are : aimer, chérir,"_s);
    EXPECT_EQ(w().txtWords->Text(),
              u"*amat\r\nam.at - V 1 1 PRES ACTIVE IND 3 S\r\namo, amare, amavi, amatus - V\r\n"
              u"love; like\r\nam.at - (?) X, extra"_s);
    EXPECT_EQ(analyses(), QStringList{u"am.at - Verbe présent actif indicatif 3ème pers. sing."_s});
    // The scratch copy of the entry, with its bytes.
    EXPECT_EQ(tree.read(u"tools/temp.txt"_s), ansi(w().txtWords->Text() + u"\r\n"_s));

    // A lemma the lexicon lacks: "<lemma>: mot inconnu."; the list keeps the earlier analyses.
    w().Text2->setText(QString());
    latin(u"rosam"_s);
    EXPECT_EQ(w().Text2->Text(), u"rosa: mot inconnu."_s);
    EXPECT_EQ(w().txtWords->Text(), u"*rosam\r\nros.am - N 1 1 ACC S F\r\nrosa, rosae - N F"_s);
    EXPECT_EQ(analyses().size(), 2);
    EXPECT_EQ(analyses().back(), u"ros.am - Nom accusatif féminin singulier"_s);

    // A dictionary line holding "(" is not the lemma's; an entry without one keeps the form's line.
    w().Text2->setText(QString());
    latin(u"caritatem"_s);
    EXPECT_TRUE(w().Text2->Text().isEmpty());
    w().Text2->setText(QString());
    latin(u"amare"_s);
    EXPECT_TRUE(w().Text2->Text().isEmpty());
    EXPECT_EQ(analyses().back(), u"am.are - Verbe présent actif infinitif"_s);

    // Absent from both files: nothing.
    const int before = w().List1->ListCount();
    latin(u"nihil"_s);
    EXPECT_TRUE(w().Text2->Text().isEmpty() && w().txtWords->Text().isEmpty());
    EXPECT_EQ(w().List1->ListCount(), before);
}

TEST_F(LatinDictionary, FrenchToLatin) {
    auto french = [&](const QString& word) {
        QString mot = word;
        fctFrancaisLatin(mot);
        return w().Text2->Text();
    };
    // A first meaning gives the Latin side of its line, the blank before ":" included.
    EXPECT_EQ(french(u"amour"_s), u"amor, oris, m. "_s);
    // Later meanings give every such line, whole; a first-position match replaces them.
    EXPECT_EQ(french(u"chérir"_s), u"amo, avi, atum, are : aimer, chérir,\r\n"_s);
    EXPECT_EQ(french(u"aimer"_s), u"amo, avi, atum, are "_s);
    EXPECT_EQ(french(u"estimer"_s), u"diligo (dilexi) : aimer, estimer,\r\n"_s);
    // A last meaning without comma is never found; case counts; ":" must be followed by a blank.
    EXPECT_EQ(french(u"tendresse"_s), u"caritas : charité, tendresse, aimer\r\n"_s);
    EXPECT_EQ(french(u"bonté"_s), QString());
    EXPECT_EQ(french(u"Amour"_s), QString());
    EXPECT_EQ(french(u"dieu"_s), QString());
}

TEST_F(LatinDictionary, WindowBoxesAndMissingFiles) {
    FrmDicoLatFr& d = w();
    EXPECT_EQ(d.Caption(), u" Latin / Français & Anglais + analyse morphologique"_s);
    EXPECT_FALSE(d.Option1->Value());
    EXPECT_TRUE(d.Text2->isHidden() && d.txtWords->isHidden());
    EXPECT_FALSE(d.List1->isHidden());

    d.Text1->setText(u"amat"_s);
    d.btnGo_Click();
    EXPECT_FALSE(d.Text2->isHidden() || d.txtWords->isHidden() || d.List1->isHidden());
    EXPECT_EQ(d.Text1->Text(), u"amat"_s);
    d.Text1_Click();
    EXPECT_TRUE(d.Text1->Text().isEmpty() && d.txtWords->Text().isEmpty());
    EXPECT_TRUE(d.Text2->isHidden() && d.txtWords->isHidden() && d.List1->isHidden());
    d.Text1->setText(u"aimer"_s);
    d.Option1->setValue(true);
    int enter = 13;
    d.Text1_KeyPress(enter);
    EXPECT_EQ(d.Text2->Text(), u"amo, avi, atum, are "_s);
    EXPECT_EQ(d.List1->ListCount(), 1);  // still the earlier analysis

    // Missing files, and a tools folder that cannot take the scratch file: no entry, no failure.
    QFile::remove(tree.root() + u"/lex/fralat.raw"_s);
    QFile::remove(tree.root() + u"/lex/LVD.raw"_s);
    tree.write(u"tools/temp.txt/inside"_s, "x");
    d.Option1->setValue(false);
    d.Text1->setText(u"amat"_s);
    d.btnGo_Click();
    EXPECT_TRUE(d.Text2->Text().isEmpty() && d.txtWords->Text().isEmpty());
    d.Option1->setValue(true);
    d.btnGo_Click();
    EXPECT_TRUE(d.Text2->Text().isEmpty());
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(LatinDictionary, MenuItemsAndTheVulgateDoubleClick) {
    FrmBible& b = *frmBible;
    MenuItem* menu = b.menuItem(u"mnuDicoLat"_s);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    menu->click();
    EXPECT_TRUE(w().Visible());
    EXPECT_TRUE(w().Text1->Text().isEmpty());

    frmDicoLatFr.reset();
    b.cboversion->setText(u"Vulgate"_s);
    b.txtPassage->setText(u" (Amat), "_s);
    b.txtPassage->selectAll();
    b.txtPassage_DblClick();
    EXPECT_TRUE(w().Visible());
    EXPECT_EQ(w().Text1->Text(), u"Amat"_s);
    EXPECT_EQ(w().Text2->Text(), u"amo, avi, atum, are : aimer, chérir,"_s);
    EXPECT_FALSE(w().txtWords->isHidden());

    // "Analyser et définir...": the trimmed selection, not cleaned.
    frmDicoLatFr.reset();
    b.txtPassage->setText(u" amat "_s);
    b.txtPassage->selectAll();
    b.menuItem(u"mnuDicoLatC"_s)->click();
    EXPECT_TRUE(w().Visible());
    EXPECT_EQ(w().Text1->Text(), u"amat"_s);
    EXPECT_EQ(w().List1->ListCount(), 1);

    for (const QString& item : {u"mnuDicoLat"_s, u"mnuDicoLatC"_s, u"mnuLexiqueNT"_s, u"mnuLexiqueHebFr"_s})
        EXPECT_FALSE(menuItemsWithoutCommand().contains(item)) << item.toStdString();

    // While the parallel-page window is shown, the look-up stops before its analyses.
    frmDicoLatFr.reset();
    frmConcord->Show();
    b.txtPassage->setText(u"amat"_s);
    b.txtPassage->selectAll();
    b.menuItem(u"mnuDicoLatC"_s)->click();
    EXPECT_EQ(w().List1->ListCount(), 0);
    frmConcord.Unload();
}

}  // namespace
}  // namespace kestrin::test
