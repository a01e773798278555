// WTM, Diaglott, Fillion, Tresmontant and Chouraqui: each reader's key, its continuation rule,
// what it writes (parse buffer, scratch file, passage box, label, window title), its messages and
// its failures.
#include <gtest/gtest.h>

#include <QFile>

#include "common/file_error.h"
#include "morphology_greek/frm_parse2.h"
#include "readers/chapter_structured.h"
#include "readers/readers_test_util.h"

namespace kestrin::test {
namespace {

// ---- WTM

class Wtm : public WindowTest {
protected:
    InstallTree tree;
    void SetUp() override {
        WindowTest::SetUp();
        // Commas split a line into fields; a field with two blanks ends the verse unread.
        tree.write(u"\\modules\\BHSv\\wtm.txt"_qs,
                   ansi(u"Gen 1:1 tyviareB.) ar'B'  ~yhiloa/,tae,\"~yim;V'h;, w\"\r\n"
                        u"Gen 1:2  #r,a'h'w.,ht'y.h'\r\n"
                        u"Gen 1:1 second\r\n"_qs));
    }
    QString mot;
    void read(const QString& livre) {
        QString l = livre, c = u"1"_qs, v = u"1"_qs;
        fctLireWTM(l, c, v, mot);
    }
};

TEST_F(Wtm, GathersTheFieldsOfTheVerseIntoTheBufferAndTheScratchFile) {
    mot = u"l'a,b"_qs;
    read(u"Genèse"_qs);
    // ") " and then every pair of blanks start a new line; the later field of the same key adds.
    const QString expected = u"tyviareB.)\r\nar'B'\r\n~yhiloa/tae~yim;V'h;, wsecond"_qs;
    EXPECT_EQ(frmParse2->Text->Text(), expected);
    EXPECT_EQ(tree.read(u"\\modules\\BHSv\\corrbhs.txt"_qs), ansi(expected + u"\r\n"_qs));
    EXPECT_EQ(mot, u"lab"_qs);
}

TEST_F(Wtm, ANewTestamentBookGivesAnEmptyBufferAndAMissingModuleChangesNothing) {
    frmParse2->Text->setText(u"ancien"_qs);
    mot = u"a'b"_qs;
    read(u"Matthieu"_qs);
    EXPECT_EQ(frmParse2->Text->Text(), QString());
    EXPECT_EQ(tree.read(u"\\modules\\BHSv\\corrbhs.txt"_qs), QByteArray("\r\n"));
    EXPECT_EQ(mot, u"ab"_qs);

    QFile::remove(tree.root() + u"/modules/BHSv/wtm.txt"_qs);
    frmParse2->Text->setText(u"ancien"_qs);
    mot = u"a'b"_qs;
    EXPECT_THROW(read(u"Genèse"_qs), FileError);
    EXPECT_EQ(frmParse2->Text->Text(), u"ancien"_qs);
    EXPECT_EQ(mot, u"a'b"_qs);
}

TEST_F(Wtm, TheVersionShowsNothingInTheMainWindow) {
    frmBible->lblchapitre->setCaption(u"avant"_qs);
    loadPassageOf(u"WTM"_qs, u"Genèse"_qs, u"1"_qs, u"1"_qs);
    EXPECT_EQ(passageText(), QString());
    EXPECT_EQ(reference(), u"avant"_qs);
    EXPECT_EQ(frmParse2->Text->Text(), u"tyviareB.)\r\nar'B'\r\n~yhiloa/tae~yim;V'h;, wsecond"_qs);
}

// ---- Diaglott

const QString kDiaglott = QStringLiteral(
    "John 1:1 In a beginning was the Word,\r\n"
    "and the Word was with the God.\r\n"
    "John 1:2 This was in a beginning\r\n"
    "in Judea, as 3:16 says~ with the God.\r\n"
    "John 1:3 All through it\r\n"
    "Phillippians 1:1 Paul and Timothy\r\n"
    "Philippians 1:2 misspelt\r\n"
    "Jude 5 I wish\r\n"
    "to remind you.\r\n"
    "John 1:11 Into his own\r\n"
    "John 1:1 The last edition.");

class Diaglott : public WindowTest {
protected:
    InstallTree tree;
    void SetUp() override {
        WindowTest::SetUp();
        tree.write(u"\\modules\\Diaglott\\Diaglott.txt"_qs, ansi(kDiaglott));
    }
};

TEST_F(Diaglott, ShowsTheLastMatchingVerseWithItsContinuationLines) {
    const struct {
        const char16_t* book;
        const char16_t* chapter;
        const char16_t* verse;
        const char16_t* passage;
    } cases[] = {
        {u"Jean", u"1", u"1", u"The last edition."},
        // a continuation line that names Judea or cites another verse goes on; "~" stays
        {u"Jean", u"1", u"2", u"This was in a beginning in Judea, as 3:16 says~ with the God."},
        {u"Philippiens", u"1", u"1", u"Paul and Timothy"},
        {u"Philippiens", u"1", u"2", u""},
        // Jude is found by its verse whatever the chapter
        {u"Jude", u"7", u"5", u"I wish to remind you."},
        {u"Genèse", u"1", u"1", u""},
    };
    for (const auto& c : cases) {
        frmBible->setCaption(u"Bible"_qs);
        loadPassageOf(u"DIAGLOTT"_qs, QString::fromUtf16(c.book), QString::fromUtf16(c.chapter),
                      QString::fromUtf16(c.verse));
        const QString ref = QString::fromUtf16(c.book) + u' ' + QString::fromUtf16(c.chapter) + u':' +
                            QString::fromUtf16(c.verse);
        EXPECT_EQ(passageText(), QString::fromUtf16(c.passage)) << ref.toStdString();
        EXPECT_EQ(reference(), ref);
        EXPECT_EQ(frmBible->Caption(), u"The Emphatic Diaglott, Harvelin [1942]"_qs);
        EXPECT_EQ(passageFont(), u"Times"_qs);
        EXPECT_EQ(passageSize(), 12);
    }
}

// ---- Fillion

TEST_F(WindowTest, FillionKeysByBJCodeAndTheLastLineWins) {
    InstallTree tree;
    tree.write(u"\\modules\\Fillion\\Fillion.txt"_qs,
               ansi(u"Gn 1,1. Au commencement Dieu créa le ciel et la terre.  \r\n"
                    u"I S 2,3. Ne multipliez pas les paroles \r\n"
                    u"Tb 1,1. Tobie, de la tribu\r\n"
                    u"II Thes 1,1. Paul, Silvain\r\n"
                    u"Gn 1,10. Dieu appela\r\n"
                    u"I S 2,3. Seconde forme\n"_qs));
    const struct {
        const char16_t* book;
        const char16_t* chapter;
        const char16_t* verse;
        const char16_t* passage;
    } cases[] = {
        {u"Genèse", u"1", u"1", u"Au commencement Dieu créa le ciel et la terre."},
        {u"1 Samuel", u"2", u"3", u"Seconde forme"},
        {u"Tobie", u"1", u"1", u"Tobie, de la tribu"},
        {u"2 Thessaloniciens", u"1", u"1", u"Paul, Silvain"},
        {u"Esaïe", u"1", u"1", u""},
    };
    for (const auto& c : cases) {
        loadPassageOf(u"Fillion"_qs, QString::fromUtf16(c.book), QString::fromUtf16(c.chapter),
                      QString::fromUtf16(c.verse));
        EXPECT_EQ(passageText(), QString::fromUtf16(c.passage)) << QString::fromUtf16(c.book).toStdString();
        EXPECT_EQ(reference(), QString::fromUtf16(c.book) + u' ' + QString::fromUtf16(c.chapter) + u':' +
                                   QString::fromUtf16(c.verse));
        EXPECT_EQ(passageFont(), u"Times"_qs);
    }
    // Called directly, as the French parallel page does, a verse the module lacks leaves the text
    // of the version shown before.
    frmBible->txtPassage->setText(u"texte précédent"_qs);
    QString livre = u"Genèse"_qs, chapitre = u"9"_qs, verset = u"9"_qs;
    fctLireFillion(livre, chapitre, verset);
    EXPECT_EQ(passageText(), u"texte précédent"_qs);
}

// ---- Tresmontant

class Tresmontant : public WindowTest {
protected:
    InstallTree tree;
    void SetUp() override {
        WindowTest::SetUp();
        tree.write(u"\\modules\\TRES\\Tresmontant.txt"_qs,
                   ansi(u"Jn 1-1- Au commencement était la parole~ \r\n"
                        u"et la parole était auprès de Dieu\r\n"
                        u"\r\n"
                        u"et Dieu était la parole\r\n"
                        u"Jn 1-2- Elle était au commencement\r\n"
                        u"Jn 2-1- Et le troisième jour\r\n"
                        u"Mc 1-1- Commencement de la bonne nouvelle\r\n"_qs));
    }
};

TEST_F(Tresmontant, JoinsTheContinuationLinesWithLineBreaks) {
    loadPassageOf(u"Tresmontant"_qs, u"Jean"_qs, u"1"_qs, u"1"_qs);
    const QString expected =
        u"Au commencement était la parole,\r\net la parole était auprès de Dieu\r\net Dieu était la parole"_qs;
    EXPECT_EQ(passageText(), expected);
    EXPECT_EQ(reference(), u"Iôhanan 1:1"_qs);
    EXPECT_EQ(passageFont(), u"Times New Roman"_qs);
    EXPECT_EQ(passageSize(), 12);
    EXPECT_EQ(frmBible->txtPassage->alignment(), Alignment::Left);
}

TEST_F(Tresmontant, GivesBackTheEvangelistsName) {
    QString livre = u"Marc"_qs, chapitre = u"1"_qs, verset = u"1"_qs;
    fctLireTresmontant(livre, chapitre, verset);
    EXPECT_EQ(livre, u"Iôhanan, surnommé Maqqabah (Marcus)"_qs);
    EXPECT_EQ(passageText(), u"Commencement de la bonne nouvelle"_qs);
    EXPECT_EQ(reference(), u"Iôhanan, surnommé Maqqabah (Marcus) 1:1"_qs);
}

TEST_F(Tresmontant, ABookOutsideTheGospelsIsReadInJohnAfterAMessage) {
    dialogs.answer(vbOK);
    loadPassageOf(u"Tresmontant"_qs, u"Actes"_qs, u"2"_qs, u"1"_qs);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].prompt, u"Cette version ne contient que les Evangiles !"_qs);
    EXPECT_EQ(dialogs.shown()[0].style, vbOKOnly + vbInformation);
    EXPECT_EQ(frmBible->cbolivre->Text(), u"Jean"_qs);
    EXPECT_EQ(passageText(), u"Et le troisième jour"_qs);
    EXPECT_EQ(reference(), u"Iôhanan 2:1"_qs);
}

TEST_F(Tresmontant, AKeyAtTheVeryEndAndAMissingVerse) {
    tree.write(u"\\modules\\TRES\\Tresmontant.txt"_qs, ansi(u"Lc 1-1-"_qs));
    loadPassageOf(u"Tresmontant"_qs, u"Luc"_qs, u"1"_qs, u"1"_qs);
    EXPECT_EQ(passageText(), QString());
    EXPECT_EQ(reference(), u"Loukas Iaïros Iaïr 1:1"_qs);
    loadPassageOf(u"Tresmontant"_qs, u"Luc"_qs, u"1"_qs, u"2"_qs);
    EXPECT_EQ(passageText(), QString());
}

// ---- Chouraqui

const QString kChou = QStringLiteral(
    "Genèse 1\r\n"
    "1 Entête, Elohîms crée les ciels et la terre, 12 fois.\r\n"
    "2 La terre était tohu-bohu\r\n"
    "Genèse 2\r\n"
    "40 quarante\r\n"
    "1 Thessalonic 1\r\n"
    "1 Paulos\r\n"
    "Apocalypse 1\r\n"
    "1 Découvrement de Iéshoua\n");

TEST_F(WindowTest, ChouraquiTakesTheVerseLineOfTheChapterAndOnlyItsLeadingNumber) {
    InstallTree tree;
    tree.write(u"\\modules\\CHOU\\chou.txt"_qs, ansi(kChou));
    const struct {
        const char16_t* book;
        const char16_t* verse;
        const char16_t* passage;
        const char16_t* reference;
    } cases[] = {
        // the text keeps its own digits
        {u"Genèse", u"1", u"Entête, Elohîms crée les ciels et la terre, 12 fois.", u"Genèse 1:1"},
        // the "2" inside verse 1 is not verse 2
        {u"Genèse", u"2", u"La terre était tohu-bohu", u"Genèse 1:2"},
        // a verse the chapter lacks is not taken from the next chapter
        {u"Genèse", u"40", u"", u"Genèse 1:40"},
        {u"1 Thessaloniciens", u"1", u"Paulos", u"1 Thessalonic 1:1"},
        {u"Révélation", u"1", u"Découvrement de Iéshoua", u"Apocalypse 1:1"},
        {u"Exode", u"1", u"", u"Exode 1:1"},
    };
    for (const auto& c : cases) {
        loadPassageOf(u"Chouraqui"_qs, QString::fromUtf16(c.book), u"1"_qs, QString::fromUtf16(c.verse));
        EXPECT_EQ(passageText(), QString::fromUtf16(c.passage))
            << QString::fromUtf16(c.reference).toStdString();
        EXPECT_EQ(reference(), QString::fromUtf16(c.reference));
        EXPECT_EQ(passageFont(), u"Times"_qs);
        EXPECT_EQ(passageSize(), 12);
    }
    QString livre = u"Révélation"_qs, chapitre = u"1"_qs, verset = u"1"_qs;
    fctLireChouraqui(livre, chapitre, verset);
    EXPECT_EQ(livre, u"Apocalypse"_qs);
    // A header at the very end of the file.
    tree.write(u"\\modules\\CHOU\\chou.txt"_qs, ansi(u"Genèse 1"_qs));
    loadPassageOf(u"Chouraqui"_qs, u"Genèse"_qs, u"1"_qs, u"1"_qs);
    EXPECT_EQ(passageText(), QString());
    EXPECT_EQ(reference(), u"Genèse 1:1"_qs);
}

}  // namespace
}  // namespace kestrin::test
