// WTM, Diaglott, Fillion, Tresmontant and Chouraqui: each reader's key, its continuation rule,
// what it writes (parse buffer, scratch file, passage box, label, window title), its messages and
// its failures.
#include <gtest/gtest.h>

#include <QFile>

#include "common/file_error.h"
#include "morphology_greek/frm_parse2.h"
#include "readers/chapter_structured.h"
#include "readers/readers_test_util.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

// ---- WTM

class Wtm : public WindowTest {
protected:
    // A member, so the tree already exists when SetUp runs; the modules are then written into it
    // before a test calls the reader.
    InstallTree tree;
    void SetUp() override {
        WindowTest::SetUp();
        // Commas split a line into fields; a field with two blanks ends the verse unread.
        tree.write(u"\\modules\\BHSv\\wtm.txt"_s,
                   ansi(u"Gen 1:1 tyviareB.) ar'B'  ~yhiloa/,tae,\"~yim;V'h;, w\"\r\n"
                        u"Gen 1:2  #r,a'h'w.,ht'y.h'\r\n"
                        u"Gen 1:1 second\r\n"_s));
    }
    // Passed to the reader as its fourth argument and changed in place, so each test sets it
    // before read() and looks at it afterwards.
    QString mot;
    // The reader gets named variables because it may write to its arguments. The book, chapter and
    // verse copies are dropped on return; only mot carries a result back to the test.
    void read(const QString& livre) {
        QString l = livre, c = u"1"_s, v = u"1"_s;
        fctLireWTM(l, c, v, mot);
    }
};

// Unquoted commas vanish when the fields are joined, so "~yhiloa/" and "tae" meet directly, while
// the quoted field keeps its comma and ends in "h;, w". The Gen 1:2 line adds nothing, and
// "second" is then glued straight onto that "w", giving "wsecond".
TEST_F(Wtm, GathersTheFieldsOfTheVerseIntoTheBufferAndTheScratchFile) {
    mot = u"l'a,b"_s;
    read(u"Genèse"_s);
    // ") " and then every pair of blanks start a new line; the later field of the same key adds.
    const QString expected = u"tyviareB.)\r\nar'B'\r\n~yhiloa/tae~yim;V'h;, wsecond"_s;
    EXPECT_EQ(frmParse2->Text->Text(), expected);
    // The file holds the buffer's text in the ANSI code page plus one closing CR LF that the
    // buffer itself lacks.
    EXPECT_EQ(tree.read(u"\\modules\\BHSv\\corrbhs.txt"_s), ansi(expected + u"\r\n"_s));
    // The apostrophe and the comma are both stripped from the word: "l'a,b" comes back as "lab".
    EXPECT_EQ(mot, u"lab"_s);
}

// Two different outcomes: a book without a key still runs to the end, clearing the buffer, writing
// a lone CR LF and cleaning mot, whereas a module that can't be opened throws before the buffer or
// mot is touched.
TEST_F(Wtm, ANewTestamentBookGivesAnEmptyBufferAndAMissingModuleChangesNothing) {
    // Old text is put in first, so that an emptied buffer can be told from one that was never
    // written.
    frmParse2->Text->setText(u"ancien"_s);
    mot = u"a'b"_s;
    read(u"Matthieu"_s);
    EXPECT_EQ(frmParse2->Text->Text(), QString());
    EXPECT_EQ(tree.read(u"\\modules\\BHSv\\corrbhs.txt"_s), QByteArray("\r\n"));
    EXPECT_EQ(mot, u"ab"_s);

    QFile::remove(tree.root() + u"/modules/BHSv/wtm.txt"_s);
    frmParse2->Text->setText(u"ancien"_s);
    mot = u"a'b"_s;
    EXPECT_THROW(read(u"Genèse"_s), FileError);
    EXPECT_EQ(frmParse2->Text->Text(), u"ancien"_s);
    // The apostrophe is still there, which shows that the word is cleaned only once the module has
    // been opened.
    EXPECT_EQ(mot, u"a'b"_s);
}

// The label keeps "avant" because this version writes no reference; its result goes to the parse
// buffer alone, even when it is loaded through the main window.
TEST_F(Wtm, TheVersionShowsNothingInTheMainWindow) {
    frmBible->lblchapitre->setCaption(u"avant"_s);
    loadPassageOf(u"WTM"_s, u"Genèse"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(passageText(), QString());
    EXPECT_EQ(reference(), u"avant"_s);
    EXPECT_EQ(frmParse2->Text->Text(), u"tyviareB.)\r\nar'B'\r\n~yhiloa/tae~yim;V'h;, wsecond"_s);
}

// ---- Diaglott

const QString kDiaglott =
    u"John 1:1 In a beginning was the Word,\r\n"
    "and the Word was with the God.\r\n"
    "John 1:2 This was in a beginning\r\n"
    "in Judea, as 3:16 says~ with the God.\r\n"
    "John 1:3 All through it\r\n"
    "Phillippians 1:1 Paul and Timothy\r\n"
    "Philippians 1:2 misspelt\r\n"
    "Jude 5 I wish\r\n"
    "to remind you.\r\n"
    "John 1:11 Into his own\r\n"
    "John 1:1 The last edition."_s;

class Diaglott : public WindowTest {
protected:
    InstallTree tree;
    void SetUp() override {
        WindowTest::SetUp();
        // The module's last line has no line end, so the winning "The last edition." also checks
        // that a verse closed by the end of the file is kept.
        tree.write(u"\\modules\\Diaglott\\Diaglott.txt"_s, ansi(kDiaglott));
    }
};

// The later John 1:1 replaces both lines of the first one, and John 1:11 must not pass for 1:1.
// The module's key is spelt "Phillippians", so the line with the usual spelling is not found and
// Philippiens 1:2 stays empty.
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
        // Reset on every pass; otherwise the title left by the previous row would satisfy the
        // check below.
        frmBible->setCaption(u"Bible"_s);
        loadPassageOf(u"DIAGLOTT"_s, QString::fromUtf16(c.book), QString::fromUtf16(c.chapter),
                      QString::fromUtf16(c.verse));
        // The label repeats the request as given, even for rows that find no verse and for Jude
        // with chapter 7.
        const QString ref = QString::fromUtf16(c.book) + u' ' + QString::fromUtf16(c.chapter) + u':' +
                            QString::fromUtf16(c.verse);
        EXPECT_EQ(passageText(), QString::fromUtf16(c.passage)) << ref.toStdString();
        EXPECT_EQ(reference(), ref);
        EXPECT_EQ(frmBible->Caption(), u"The Emphatic Diaglott, Harvelin [1942]"_s);
        EXPECT_EQ(passageFont(), u"Times"_s);
        EXPECT_EQ(passageSize(), 12);
    }
}

// ---- Fillion

TEST_F(WindowTest, FillionKeysByBJCodeAndTheLastLineWins) {
    InstallTree tree;
    // The point after the verse number keeps 1,1 apart from 1,10. The blanks that end the Genèse
    // line are trimmed from the passage, and the last line ends with a lone LF, which must not
    // show up in "Seconde forme".
    tree.write(u"\\modules\\Fillion\\Fillion.txt"_s,
               ansi(u"Gn 1,1. Au commencement Dieu créa le ciel et la terre.  \r\n"
                    u"I S 2,3. Ne multipliez pas les paroles \r\n"
                    u"Tb 1,1. Tobie, de la tribu\r\n"
                    u"II Thes 1,1. Paul, Silvain\r\n"
                    u"Gn 1,10. Dieu appela\r\n"
                    u"I S 2,3. Seconde forme\n"_s));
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
    // Esaïe has no line here, yet its passage is empty although the row before it showed "Paul,
    // Silvain": through this path the old text does not survive.
    for (const auto& c : cases) {
        loadPassageOf(u"Fillion"_s, QString::fromUtf16(c.book), QString::fromUtf16(c.chapter),
                      QString::fromUtf16(c.verse));
        EXPECT_EQ(passageText(), QString::fromUtf16(c.passage)) << QString::fromUtf16(c.book).toStdString();
        EXPECT_EQ(reference(), QString::fromUtf16(c.book) + u' ' + QString::fromUtf16(c.chapter) + u':' +
                                   QString::fromUtf16(c.verse));
        EXPECT_EQ(passageFont(), u"Times"_s);
    }
    // Called directly, as the French parallel page does, a verse the module lacks leaves the text
    // of the version shown before.
    frmBible->txtPassage->setText(u"texte précédent"_s);
    QString livre = u"Genèse"_s, chapitre = u"9"_s, verset = u"9"_s;
    fctLireFillion(livre, chapitre, verset);
    EXPECT_EQ(passageText(), u"texte précédent"_s);
}

// ---- Tresmontant

class Tresmontant : public WindowTest {
protected:
    InstallTree tree;
    void SetUp() override {
        WindowTest::SetUp();
        // The sample has a "~" followed by a blank, an empty line inside verse 1-1, and a new key
        // right after it to end the verse.
        tree.write(u"\\modules\\TRES\\Tresmontant.txt"_s,
                   ansi(u"Jn 1-1- Au commencement était la parole~ \r\n"
                        u"et la parole était auprès de Dieu\r\n"
                        u"\r\n"
                        u"et Dieu était la parole\r\n"
                        u"Jn 1-2- Elle était au commencement\r\n"
                        u"Jn 2-1- Et le troisième jour\r\n"
                        u"Mc 1-1- Commencement de la bonne nouvelle\r\n"_s));
    }
};

TEST_F(Tresmontant, JoinsTheContinuationLinesWithLineBreaks) {
    loadPassageOf(u"Tresmontant"_s, u"Jean"_s, u"1"_s, u"1"_s);
    // The "~" has become a comma and the blank after it is gone. The empty line is skipped, so the
    // three text lines are joined by exactly two CR LF pairs.
    const QString expected =
        u"Au commencement était la parole,\r\net la parole était auprès de Dieu\r\net Dieu était la parole"_s;
    EXPECT_EQ(passageText(), expected);
    EXPECT_EQ(reference(), u"Iôhanan 1:1"_s);
    EXPECT_EQ(passageFont(), u"Times New Roman"_s);
    EXPECT_EQ(passageSize(), 12);
    EXPECT_EQ(frmBible->txtPassage->alignment(), Alignment::Left);
}

// The reader replaces the caller's book name with the one it displays, so livre no longer holds
// "Marc" after the call and can't serve as a lookup name again.
TEST_F(Tresmontant, GivesBackTheEvangelistsName) {
    QString livre = u"Marc"_s, chapitre = u"1"_s, verset = u"1"_s;
    fctLireTresmontant(livre, chapitre, verset);
    EXPECT_EQ(livre, u"Iôhanan, surnommé Maqqabah (Marcus)"_s);
    EXPECT_EQ(passageText(), u"Commencement de la bonne nouvelle"_s);
    EXPECT_EQ(reference(), u"Iôhanan, surnommé Maqqabah (Marcus) 1:1"_s);
}

TEST_F(Tresmontant, ABookOutsideTheGospelsIsReadInJohnAfterAMessage) {
    // The answer is queued before the load because the message opens while the passage is being
    // loaded.
    dialogs.answer(vbOK);
    loadPassageOf(u"Tresmontant"_s, u"Actes"_s, u"2"_s, u"1"_s);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].prompt, u"Cette version ne contient que les Evangiles !"_s);
    EXPECT_EQ(dialogs.shown()[0].style, vbOKOnly + vbInformation);
    // Only the book is replaced: chapter 2 and verse 1 of the request are kept, so John 2:1 is
    // shown and the book box moves to Jean.
    EXPECT_EQ(frmBible->cbolivre->Text(), u"Jean"_s);
    EXPECT_EQ(passageText(), u"Et le troisième jour"_s);
    EXPECT_EQ(reference(), u"Iôhanan 2:1"_s);
}

TEST_F(Tresmontant, AKeyAtTheVeryEndAndAMissingVerse) {
    // This replaces the fixture's module with a bare key, with neither text nor line end after it.
    // The reader must stop at the end of the file with an empty passage and still write the
    // reference.
    tree.write(u"\\modules\\TRES\\Tresmontant.txt"_s, ansi(u"Lc 1-1-"_s));
    loadPassageOf(u"Tresmontant"_s, u"Luc"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(passageText(), QString());
    EXPECT_EQ(reference(), u"Loukas Iaïros Iaïr 1:1"_s);
    loadPassageOf(u"Tresmontant"_s, u"Luc"_s, u"1"_s, u"2"_s);
    EXPECT_EQ(passageText(), QString());
}

// ---- Chouraqui

const QString kChou =
    u"Genèse 1\r\n"
    "1 Entête, Elohîms crée les ciels et la terre, 12 fois.\r\n"
    "2 La terre était tohu-bohu\r\n"
    "Genèse 2\r\n"
    "40 quarante\r\n"
    "1 Thessalonic 1\r\n"
    "1 Paulos\r\n"
    "Apocalypse 1\r\n"
    "1 Découvrement de Iéshoua\n"_s;

// A verse is searched for between its chapter's header and the next header, and matched on the
// number that opens the line. So 40, which stands under "Genèse 2", is not found for chapter 1. "1
// Thessalonic 1" also opens with a number but has to be taken as a header.
TEST_F(WindowTest, ChouraquiTakesTheVerseLineOfTheChapterAndOnlyItsLeadingNumber) {
    InstallTree tree;
    tree.write(u"\\modules\\CHOU\\chou.txt"_s, ansi(kChou));
    const struct {
        const char16_t* book;
        const char16_t* verse;
        const char16_t* passage;
        // Held apart from the book because the label takes the module's own name where it differs:
        // Révélation is shown as Apocalypse. Exode has no header and keeps the requested name.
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
        loadPassageOf(u"Chouraqui"_s, QString::fromUtf16(c.book), u"1"_s, QString::fromUtf16(c.verse));
        EXPECT_EQ(passageText(), QString::fromUtf16(c.passage))
            << QString::fromUtf16(c.reference).toStdString();
        EXPECT_EQ(reference(), QString::fromUtf16(c.reference));
        EXPECT_EQ(passageFont(), u"Times"_s);
        EXPECT_EQ(passageSize(), 12);
    }
    // Called directly to see the book name that the reader hands back through its argument, which
    // the load above does not expose.
    QString livre = u"Révélation"_s, chapitre = u"1"_s, verset = u"1"_s;
    fctLireChouraqui(livre, chapitre, verset);
    EXPECT_EQ(livre, u"Apocalypse"_s);
    // A header at the very end of the file.
    tree.write(u"\\modules\\CHOU\\chou.txt"_s, ansi(u"Genèse 1"_s));
    // No verse line follows the header, so the passage is empty, but the reference is still
    // written.
    loadPassageOf(u"Chouraqui"_s, u"Genèse"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(passageText(), QString());
    EXPECT_EQ(reference(), u"Genèse 1:1"_s);
}

}  // namespace
}  // namespace kestrin::test
