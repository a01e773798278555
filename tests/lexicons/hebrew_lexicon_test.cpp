// The Hebrew-French lexicon: its look-ups, its window with the edit mode behind the password, the
// entries it appends, the menu item and the double-click on a word of "TM".
#include "lexicons/hebrew_lexicon.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QTest>
#include <cerrno>

#include "app/frm_bible.h"
#include "common/record_append.h"
#include "common/text_file.h"
#include "lexicons/frm_dico_hebreu.h"
#include "lexicons/user_lexicons.h"
#include "support/test_env.h"

namespace kestrin::test {
namespace {

using namespace Qt::StringLiterals;

const QString kOffre =
    u"Pas de résultat pour ce terme !\nSouhaitez-vous lancer une recherche étendue ? (Ne pas respecter la casse)"_s;

class HebrewLexicon : public WindowTest {
protected:
    InstallTree tree;
    FrmDicoHebreu& w() { return *frmDicoHebreu; }
    void SetUp() override {
        WindowTest::SetUp();
        // An unquoted line with commas is three records; a line without "3/" and one whose markers
        // stand out of order cannot be cut and are passed over.
        tree.write(u"tools/lexiqueheb.dic"_s, ansi(u"\"sans marque 3\"\r\n"
                                                   u"\"x3/y2/z1/\"\r\n"
                                                   u"\"rbd1/davar2/parole~ mot3/S 1697~ BDB\"\r\n"
                                                   u"\"Myhla1/élohim2/Dieu3/S 430\"\r\n"
                                                   u"\"rbd1/autre2/autre sens3/\"\r\n"
                                                   u"abc1/x2/y,z3/w,\"MYHLA1/caps2/Majuscules3/\"\r\n"
                                                   u"\"lwq1/qol2/voix~ bruit3/S 6963\"\r\n"_s));
    }
    void boxes(const QString& hebreu, const QString& francais) {
        w().txtHebreu->setText(hebreu);
        w().txtFrancais->setText(francais);
    }
    void expectBoxes(const QString& hebreu, const QString& pron, const QString& francais,
                     const QString& notes) {
        EXPECT_EQ(w().txtHebreu->Text(), hebreu);
        EXPECT_EQ(w().txtPrononciation->Text(), pron);
        EXPECT_EQ(w().txtFrancais->Text(), francais);
        EXPECT_EQ(w().txtNotes->Text(), notes);
    }
};

TEST_F(HebrewLexicon, HebrewWordsExactAndExtended) {
    boxes(u"Myhla"_s, QString());
    w().btnGo_Click();
    expectBoxes(u"Myhla"_s, u"élohim"_s, u"Dieu"_s, u"S 430"_s);
    // Of two entries for one word, the earlier; "~" shown as ",".
    boxes(u"rbd"_s, QString());
    w().btnGo_Click();
    expectBoxes(u"rbd"_s, u"davar"_s, u"parole, mot"_s, u"S 1697, BDB"_s);
    // Not found: the other boxes keep the previous entry.
    boxes(u"rb"_s, QString());
    w().btnGo_Click();
    expectBoxes(u"rb"_s, u"davar"_s, QString(), kPasDeResultat);
    // Case counts in the exact mode; the extended mode finds part of a field in any case and shows
    // the whole Hebrew field.
    boxes(u"myhla"_s, QString());
    w().btnGo_Click();
    EXPECT_EQ(w().txtNotes->Text(), kPasDeResultat);
    w().chkCase->setValue(false);
    boxes(u"YHL"_s, QString());
    w().btnGo_Click();
    expectBoxes(u"Myhla"_s, u"élohim"_s, u"Dieu"_s, u"S 430"_s);
    // Records after an unquoted comma and after uncuttable lines are still found.
    w().chkCase->setValue(true);
    boxes(u"MYHLA"_s, QString());
    w().btnGo_Click();
    expectBoxes(u"MYHLA"_s, u"caps"_s, u"Majuscules"_s, QString());
    boxes(u"lwq"_s, QString());
    w().btnGo_Click();
    expectBoxes(u"lwq"_s, u"qol"_s, u"voix, bruit"_s, u"S 6963"_s);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(HebrewLexicon, FrenchWordsWithTheExtendedSearchOffer) {
    // The French field is compared with its "~" read as ",": what the window shows is what is found.
    boxes(QString(), u"parole, mot"_s);
    w().btnGo_Click();
    expectBoxes(u"rbd"_s, u"davar"_s, u"parole, mot"_s, u"S 1697, BDB"_s);

    // Not found exactly: the offer; Yes searches without regard to case and unchecks the box.
    dialogs.answer(vbYes);
    boxes(QString(), u"DIEU"_s);
    w().btnGo_Click();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].prompt, kOffre);
    EXPECT_EQ(dialogs.shown()[0].title, u"Aucune entrée dans le lexique"_s);
    EXPECT_EQ(dialogs.shown()[0].style, vbYesNo + vbInformation);
    expectBoxes(u"Myhla"_s, u"élohim"_s, u"Dieu"_s, u"S 430"_s);
    EXPECT_FALSE(w().chkCase->Value());

    // "ar" inside a word, in any case: the first such French field.
    boxes(QString(), u"AR"_s);
    w().btnGo_Click();
    EXPECT_EQ(w().txtHebreu->Text(), u"rbd"_s);

    // Yes again and again brings the offer back each time, until No: the timer stops, the notes
    // empty and the French box keeps the word.
    dialogs.clear();
    dialogs.answer(vbYes);
    dialogs.answer(vbYes);
    dialogs.answer(vbNo);
    boxes(QString(), u"absent"_s);
    w().Timer1->setEnabled(true);
    w().btnGo_Click();
    EXPECT_EQ(dialogs.shown().size(), 3u);
    expectBoxes(QString(), u"davar"_s, u"absent"_s, QString());
    EXPECT_FALSE(w().Timer1->Enabled());
}

TEST_F(HebrewLexicon, AMissingOrEmptyLexicon) {
    tree.write(u"tools/lexiqueheb.dic"_s, QByteArray());
    boxes(u"rbd"_s, QString());
    w().btnGo_Click();
    EXPECT_EQ(w().txtNotes->Text(), kPasDeResultat);

    // Missing: every box stays as it was and nothing is asked.
    QFile::remove(tree.root() + u"/tools/lexiqueheb.dic"_s);
    w().txtNotes->setText(u"notes"_s);
    boxes(QString(), u"parole"_s);
    w().btnGo_Click();
    expectBoxes(QString(), QString(), u"parole"_s, u"notes"_s);
    boxes(u"rbd"_s, QString());
    w().btnGo_Click();
    expectBoxes(u"rbd"_s, QString(), QString(), u"notes"_s);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(HebrewLexicon, SearchRefusesAnEmptySearchAndIgnoresTwoFilledBoxes) {
    dialogs.answer(vbOK);
    w().btnRechercher_Click();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].prompt, u"Vous n'avez pas saisi votre recherche !"_s);
    EXPECT_EQ(dialogs.shown()[0].title, u"Rechercher un mot"_s);
    EXPECT_EQ(dialogs.shown()[0].style, vbOKOnly + vbExclamation);
    boxes(u"rbd"_s, u"autre"_s);
    w().btnGo_Click();
    expectBoxes(u"rbd"_s, QString(), u"autre"_s, QString());
}

TEST(HebrewReversal, LastLetterBecomesFirstInItsFinalForm) {
    for (const auto& [in, out] : {std::pair{u"abn", u"Nba"}, std::pair{u"lkm", u"Mkl"},
                                  std::pair{u"ak", u"Ka"}, std::pair{u"np", u"Pn"}, std::pair{u"ru", u"Ur"},
                                  std::pair{u"mka", u"akm"}, std::pair{u"MN", u"NM"}, std::pair{u"", u""}})
        EXPECT_EQ(reversedHebrew(QString::fromUtf16(in)), QString::fromUtf16(out))
            << QString::fromUtf16(in).toStdString();
}

TEST_F(HebrewLexicon, StateAtOpeningModesAndPronunciation) {
    FrmDicoHebreu& d = w();
    EXPECT_EQ(d.Caption(), u" Dictionnaire hébreu / français"_s);
    EXPECT_TRUE(d.mnuConsultation->Checked());
    EXPECT_FALSE(d.mnuEdition->Checked());
    EXPECT_TRUE(d.mnuInvisible->Checked());
    EXPECT_TRUE(d.chkCase->Value());
    EXPECT_TRUE(d.Timer1->Enabled());
    EXPECT_TRUE(d.Timer2->Enabled());
    EXPECT_EQ(d.Timer1->Interval(), 250);
    EXPECT_EQ(d.Timer2->Interval(), 20);
    EXPECT_TRUE(d.btnAjouter->isHidden());
    EXPECT_TRUE(d.Command1->isHidden());
    EXPECT_TRUE(d.txtPrononciation->isHidden());
    EXPECT_EQ(d.mnuStrRev->Shortcut(), QKeySequence(Qt::Key_Delete));
    EXPECT_EQ(d.mnuAide2->Shortcut(), QKeySequence(Qt::Key_F1));

    d.mnuInvisible_Click();
    d.mnuVisible_Click();
    EXPECT_FALSE(d.txtPrononciation->isHidden());
    EXPECT_FALSE(d.Label5->isHidden());
    EXPECT_TRUE(d.mnuVisible->Checked() && !d.mnuInvisible->Checked());

    d.mnuConsultation_Click();
    EXPECT_FALSE(d.Command1->isHidden());
    EXPECT_FALSE(d.Timer1->Enabled());

    dialogs.answer(vbOK);
    d.mnuAide2_Click();
    EXPECT_TRUE(dialogs.shown()[0].prompt.startsWith(u"Abbréviations :\n- S + numéro = Numéro strong\n"_s));
    EXPECT_EQ(dialogs.shown()[0].prompt.count(u'\n'), 4);
}

TEST_F(HebrewLexicon, EditModeBehindThePassword) {
    // The password of this test: "sésame", kept as its digest in the settings file.
    tree.write(u"kestrin.ini"_s,
               "mot_de_passe_lexique_sha256 = "
               "686f14b7389c463b8b75489e34ad82f4c206bfdb22add67c5c0368bbc2149ded\r\n");
    FrmDicoHebreu& d = w();
    d.txtHebreu->setText(u"rbd"_s);
    // Wrong, empty and cancelled answers change nothing and say nothing.
    for (const QString& answer : {u"SÉSAME"_s, u"x"_s, QString()}) {
        dialogs.answerInput(answer);
        d.mnuEdition_Click();
        EXPECT_FALSE(d.mnuEdition->Checked());
        EXPECT_TRUE(d.btnAjouter->isHidden());
        EXPECT_EQ(d.txtHebreu->Text(), u"rbd"_s);
        EXPECT_TRUE(d.Timer1->Enabled());
    }
    ASSERT_EQ(dialogs.shown().size(), 3u);
    for (const auto& box : dialogs.shown()) {
        EXPECT_TRUE(box.masked);
        EXPECT_EQ(box.title, u"Mode Edition"_s);
        EXPECT_EQ(
            box.prompt,
            u"Vous allez modifier le lexique de Bible Kestrin.\n\nVeuillez sasisir le mot de passe !"_s);
    }
    // The right one: add button, pronunciation, the Hebrew word reversed, timer off.
    dialogs.answerInput(u"sésame"_s);
    d.mnuEdition_Click();
    EXPECT_TRUE(d.mnuEdition->Checked());
    EXPECT_FALSE(d.mnuConsultation->Checked());
    EXPECT_FALSE(d.btnAjouter->isHidden());
    EXPECT_FALSE(d.txtPrononciation->isHidden());
    EXPECT_EQ(d.txtHebreu->Text(), u"dbr"_s);
    EXPECT_FALSE(d.Timer1->Enabled());
    // In edit mode the timer never searches.
    d.txtFrancais->setText(QString());
    d.Timer1_Timer();
    EXPECT_TRUE(d.txtFrancais->Text().isEmpty());
    // A changed password in the settings file ("autre"): the old one is refused.
    d.mnuConsultation_Click();
    tree.write(u"kestrin.ini"_s,
               "mot_de_passe_lexique_sha256 = "
               "e996f291499ef4190e47d296e2d958987f3dbc7be497f56aabb63c3a629cdab6\r\n");
    dialogs.answerInput(u"sésame"_s);
    d.mnuEdition_Click();
    EXPECT_FALSE(d.mnuEdition->Checked());
    dialogs.answerInput(u"autre"_s);
    d.mnuEdition_Click();
    EXPECT_TRUE(d.mnuEdition->Checked());
}

TEST_F(HebrewLexicon, AddAppendsTheFourBoxesAndClearsThem) {
    const QByteArray before = tree.read(u"tools/lexiqueheb.dic"_s);
    FrmDicoHebreu& d = w();
    d.txtHebreu->setText(u"hwhy"_s);
    d.txtPrononciation->setText(u"YHWH"_s);
    d.txtFrancais->setText(u"l'Éternel, le Seigneur"_s);
    d.txtNotes->setText(u"S 3068, tétragramme\r\nEP"_s);
    d.btnAjouter_Click();
    EXPECT_EQ(tree.read(u"tools/lexiqueheb.dic"_s),
              before + ansi(u"\"hwhy1/YHWH2/l'Éternel~ le Seigneur3/S 3068~ tétragramme EP\"\r\n"_s));
    expectBoxes(QString(), QString(), QString(), QString());
    EXPECT_FALSE(d.Timer1->Enabled());
    // An all-empty entry is appended too; the entry just added is found again ("3" untouched).
    d.btnAjouter_Click();
    EXPECT_TRUE(tree.read(u"tools/lexiqueheb.dic"_s).endsWith("\"1/2/3/\"\r\n"));
    d.txtHebreu->setText(u"hwhy"_s);
    d.btnGo_Click();
    expectBoxes(u"hwhy"_s, u"YHWH"_s, u"l'Éternel, le Seigneur"_s, u"S 3068, tétragramme EP"_s);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(HebrewLexicon, ARefusedOrFailedAddKeepsTheBoxesAndTheFile) {
    const QByteArray before = tree.read(u"tools/lexiqueheb.dic"_s);
    FrmDicoHebreu& d = w();
    d.txtHebreu->setText(u"rbd"_s);
    // A double quote, and a Hebrew letter typed as itself, which the file cannot hold: refused,
    // nothing written, the boxes kept.
    const struct {
        QString francais, message;
    } refusals[] = {{u"\"parole\""_s, kEntreeRefusee}, {u"parole \u05D0"_s, kCaractereRefuse}};
    for (const auto& r : refusals) {
        d.txtFrancais->setText(r.francais);
        dialogs.answer(vbOK);
        d.btnAjouter_Click();
        EXPECT_EQ(dialogs.shown().back().prompt, r.message);
        EXPECT_EQ(tree.read(u"tools/lexiqueheb.dic"_s), before);
        EXPECT_EQ(d.txtHebreu->Text(), u"rbd"_s);
        EXPECT_EQ(d.txtFrancais->Text(), r.francais);
    }

    d.txtFrancais->setText(u"parole"_s);
    setRecordWriterForTests([](int fd, const char* data, long size) -> long {
        if (size > 4) return long(::write(fd, data, 4));
        errno = ENOSPC;
        return -1;
    });
    dialogs.answer(vbOK);
    d.btnAjouter_Click();
    setRecordWriterForTests({});
    EXPECT_EQ(dialogs.shown().back().prompt, kAjoutImpossible);
    EXPECT_EQ(tree.read(u"tools/lexiqueheb.dic"_s), before);
    EXPECT_EQ(d.txtHebreu->Text(), u"rbd"_s);
    EXPECT_EQ(d.txtFrancais->Text(), u"parole"_s);

    // A read-only install folder: the user's lexicon is no scratch file, so nothing is kept in
    // memory in its place; the add fails with its message and the file reads as it was.
    {
        RefusedWrites readOnly(EROFS);
        dialogs.answer(vbOK);
        d.btnAjouter_Click();
    }
    EXPECT_EQ(dialogs.shown().back().prompt, kAjoutImpossible);
    EXPECT_EQ(tree.read(u"tools/lexiqueheb.dic"_s), before);
    EXPECT_EQ(TextFile(u"\\tools\\lexiqueheb.dic"_s).bytes(), before);
    EXPECT_EQ(d.txtFrancais->Text(), u"parole"_s);
}

TEST_F(HebrewLexicon, TimersRunTheDeferredLookUpOnce) {
    FrmDicoHebreu& d = w();
    d.txtHebreu->setText(u"Myhla"_s);
    d.Timer1_Timer();
    EXPECT_EQ(d.txtFrancais->Text(), u"Dieu"_s);
    // The notes box changed: the timer is off.
    EXPECT_FALSE(d.Timer1->Enabled());
    // An empty Hebrew box turns the timer off within its 20 ms.
    frmDicoHebreu.reset();
    EXPECT_TRUE(w().Timer1->Enabled());
    w().Timer2_Timer();
    EXPECT_FALSE(w().Timer1->Enabled());
}

TEST_F(HebrewLexicon, KeysOfTheWindow) {
    FrmDicoHebreu& d = w();
    d.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d, kPlatformWait));
    // Del anywhere runs "Inverse hébreu".
    d.txtHebreu->setText(u"abn"_s);
    d.txtFrancais->setFocus();
    QTest::keyClick(d.txtFrancais, Qt::Key_Delete);
    EXPECT_EQ(d.txtHebreu->Text(), u"Nba"_s);
    EXPECT_FALSE(d.Command1->isHidden());
    // Enter in the Hebrew box searches; Escape in the French box does nothing, in the Hebrew box
    // it closes the window.
    d.txtHebreu->setText(u"Myhla"_s);
    d.txtFrancais->setText(QString());
    QTest::keyClick(d.txtHebreu, Qt::Key_Return);
    EXPECT_EQ(d.txtFrancais->Text(), u"Dieu"_s);
    QTest::keyClick(d.txtFrancais, Qt::Key_Escape);
    EXPECT_TRUE(frmDicoHebreu.exists());
    QTest::keyClick(d.txtHebreu, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(frmDicoHebreu.exists());
}

TEST_F(HebrewLexicon, MenuItemOpensWithoutLookUpAndTMDoubleClickFillsTheWord) {
    frmBible->menuItem(u"mnuLexiqueHebFr"_s)->click();
    EXPECT_TRUE(w().Visible());
    EXPECT_FALSE(w().Timer1->Enabled());
    EXPECT_EQ(frmBible->menuItem(u"mnuLexiqueHebFr"_s)->Shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));

    frmDicoHebreu.reset();
    for (const auto& [selection, word] : {std::pair{u"taw", u"ta"}, std::pair{u"Myhla-lk", u"Myhla"},
                                          std::pair{u"w", u""}, std::pair{u"Urahw", u"Urah"}}) {
        frmBible->cboversion->setText(u"TM"_s);
        frmBible->txtPassage->setText(QString::fromUtf16(selection));
        frmBible->txtPassage->selectAll();
        frmBible->txtPassage_DblClick();
        EXPECT_TRUE(w().Visible());
        EXPECT_EQ(w().txtHebreu->Text(), QString::fromUtf16(word));
    }
    // The window's timer shows the entry about 250 ms later, without a key press.
    frmDicoHebreu.reset();
    frmBible->txtPassage->setText(u"Myhla"_s);
    frmBible->txtPassage->selectAll();
    frmBible->txtPassage_DblClick();
    EXPECT_TRUE(w().txtFrancais->Text().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return w().txtFrancais->Text() == u"Dieu"_s; }, kPlatformWait));
}

}  // namespace
}  // namespace kestrin::test
