// The per-book readers ("NBS", "NT Annoté") and the word-pictures reader with its window.
#include "readers/per_book.h"

#include <gtest/gtest.h>

#include "parallel/frm_rwp.h"
#include "readers/readers_test_util.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

// The passage box gives its line breaks back as "\n".
QString lines(const QString& text) { return QString(text).replace(u"\r\n"_s, u"\n"_s); }

// gtest builds a new fixture object for every test, so each test starts with its own install tree
// and writes only the book files it needs. A file not written in a test's own body is not expected
// to be found there.
class PerBookReaders : public WindowTest {
protected:
    InstallTree tree;
};

// One book goes by two names here. "Révélation" is looked up in Apocalypse.txt and the reference
// label shows "Apocalypse", while the book box keeps the name that was set. A reader that wrote
// the file name back to the box would fail the last check.
TEST_F(PerBookReaders, NbsReadsTheRenamedBookFileAndLabelsWithThatName) {
    tree.write(u"\\modules\\NBS\\Apocalypse.txt"_s, ansi(u"1-1 Révélation de Jésus~ Christ\r\n"_s));
    loadPassageOf(u"NBS"_s, u"Révélation"_s, u"1"_s, u"1"_s);
    // The module stores a comma inside a verse as "~", and the reader turns it back for display.
    EXPECT_EQ(passageText(), u"Révélation de Jésus, Christ"_s);
    EXPECT_EQ(passageFont(), u"Times"_s);
    EXPECT_EQ(passageSize(), 12);
    EXPECT_EQ(reference(), u"Apocalypse 1:1"_s);
    EXPECT_EQ(frmBible->cbolivre->Text(), u"Révélation"_s);
}

// Each file holds its own name as the text of 3-22, so the passage shows which file was opened.
// "Nahoum" must show "Nahum", while "Genèse" and "Judith" show that a name without a special file
// name is used as it is.
TEST_F(PerBookReaders, NbsFileNames) {
    struct Case {
        const char16_t* book;
        const char16_t* file;
    };
    for (const Case& c :
         {Case{u"Lamentations", u"Lamentations de Jérémie"}, Case{u"Nahoum", u"Nahum"},
          Case{u"Habaquq", u"Habakuk"}, Case{u"Genèse", u"Genèse"}, Case{u"Judith", u"Judith"}}) {
        // The files pile up in the one tree, so by the last case five books share the folder and
        // the right one still has to be picked by name.
        tree.write(u"\\modules\\NBS\\"_s + QString::fromUtf16(c.file) + u".txt"_s,
                   ansi(u"3-22 "_s + QString::fromUtf16(c.file) + u"\r\n"_s));
        loadPassageOf(u"NBS"_s, QString::fromUtf16(c.book), u"3"_s, u"22"_s);
        EXPECT_EQ(passageText(), QString::fromUtf16(c.file));
    }
}

// A verse starts at the line with its key and takes in the lines below until one that looks like a
// new key. In 2-1 the line "a-b ends it" closes the verse although it has no digits, and "hidden"
// after it belongs to no verse.
TEST_F(PerBookReaders, NbsVersesRunOverContinuationLines) {
    tree.write(u"\\modules\\NBS\\Jean.txt"_s,
               "1-1 first~ verse\r\nsecond line~\r\nthird line\r\n1-10 ten\r\n"
               "2-1 short\r\na-b ends it\r\nhidden\r\n2-2 next\r\n"
               "3-1 old\r\n3-2 x\r\n3-1 new\r\nlast line\r\n"
               "5-1 a\r\n5-1 b\r\n");
    struct Case {
        const char16_t* chapter;
        const char16_t* verse;
        const char16_t* shown;
    };
    // For 3:1 the later record replaces the earlier one, continuation lines included, so "new" and
    // "last line" show and "old" does not. For 5:1 the second "5-1" line only closes the first
    // verse and is never tried as a start, which leaves "a".
    for (const Case& c :
         {Case{u"1", u"1", u"first, verse\nsecond line,\nthird line"}, Case{u"1", u"10", u"ten"},
          Case{u"2", u"1", u"short"}, Case{u"3", u"1", u"new\nlast line"}, Case{u"4", u"1", u""},
          // The line that ends a verse is not compared with the key.
          Case{u"5", u"1", u"a"}}) {
        loadPassageOf(u"NBS"_s, u"Jean"_s, QString::fromUtf16(c.chapter), QString::fromUtf16(c.verse));
        EXPECT_EQ(lines(passageText()), QString::fromUtf16(c.shown));
        // The label is set for 4:1 too, although no record has that key and the passage is empty.
        EXPECT_EQ(reference(),
                  u"Jean "_s + QString::fromUtf16(c.chapter) + u':' + QString::fromUtf16(c.verse));
        EXPECT_EQ(passageFont(), u"Times"_s);
    }
}

// A typed book name must not reach a file outside the version's folder.
TEST_F(PerBookReaders, BookNamesThatLeaveTheFolderFindNoVerse) {
    // These files exist and hold the key that is asked for. A reader that followed the name would
    // show "outside" or "below", so an empty passage cannot be put down to a missing file or
    // verse.
    tree.write(u"\\modules\\secret.txt"_s, "1-1 outside\r\n");
    tree.write(u"\\modules\\NBS\\sub\\x.txt"_s, "1-1 below\r\n");
    tree.write(u"\\modules\\DF\\sub\\x.txt"_s, "1-1 below\r\n");
    // Both kinds of slash are tried, and "sub\x" stays below the version's folder yet is turned
    // down as well: a book name may not contain a path at all.
    for (const char16_t* book :
         {u"..\\secret", u"../secret", u"sub\\x", u"sub/x", u"..", u"x..\\..\\secret"}) {
        for (const char16_t* version : {u"NBS", u"NT Annoté"}) {
            loadPassageOf(QString::fromUtf16(version), QString::fromUtf16(book), u"1"_s, u"1"_s);
            EXPECT_EQ(passageText(), QString()) << QString::fromUtf16(book).toStdString();
        }
    }
    // The plain name must still give a path, which shows that the check does not turn down
    // everything. A refused name, here one with a NUL character in it, gives an empty path.
    EXPECT_EQ(perBookModulePath(u"\\modules\\NBS\\"_s, u"Jean"_s).isEmpty(), false);
    EXPECT_EQ(perBookModulePath(u"\\modules\\NBS\\"_s, u"a"_s + QChar(0) + u"b"_s), QString());
}

// Records are read as comma-separated fields. "1-1 Jude~ serviteur, cut" ends at the real comma,
// and only then does "~" become one, giving "Jude, serviteur". With the steps the other way round
// only "Jude" would be left. Quotes keep the comma of 1-2 inside the field.
TEST_F(PerBookReaders, NtAnnoteReadsFieldsAndKeepsTheLastMatch) {
    tree.write(u"\\modules\\DF\\Jude.txt"_s,
               "1-1 first\r\n1-1 Jude~ serviteur, cut\r\n\"1-2 quoted, whole\"\r\n");
    frmBible->txtPassage->setFontName(u"Arial"_s);
    loadPassageOf(u"NT Annoté"_s, u"Jude"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(passageText(), u"Jude, serviteur"_s);
    EXPECT_EQ(passageFont(), u"Arial"_s);  // the font is left as it was
    EXPECT_EQ(reference(), u"Jude 1:1"_s);
    loadPassageOf(u"NT Annoté"_s, u"Jude"_s, u"1"_s, u"2"_s);
    EXPECT_EQ(passageText(), u"quoted, whole"_s);
    // A missing or empty book file yields nothing.
    loadPassageOf(u"NT Annoté"_s, u"Tite"_s, u"1"_s, u"1"_s);
    // The box still held "quoted, whole" from the load before, so this also shows that old text is
    // cleared when the file is missing.
    EXPECT_EQ(passageText(), QString());
    tree.write(u"\\modules\\DF\\Tite.txt"_s, "");
    loadPassageOf(u"NT Annoté"_s, u"Tite"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(passageText(), QString());
    // An empty book file stops the text but not the label.
    EXPECT_EQ(reference(), u"Tite 1:1"_s);
}

// Word pictures.
const QString kRwp = u"\\modules\\RWP\\RWP.txt"_s;

class WordPictures : public WindowTest {
protected:
    // The verse must be set last, because its change runs the look-up with whatever book and
    // chapter are in the boxes by then. Calls in a row must also pass different verses, as 16, 3,
    // 1, 16 and 1 do below.
    void show(const QString& book, const QString& chapter, const QString& verse) {
        frmRWP->cbolivre->setText(book);
        frmRWP->txtChapitre->setText(chapter);
        frmRWP->txtVerset->setText(verse);
    }
    QString shown() { return lines(frmRWP->txtResultat->Text()); }
    InstallTree tree;
};

TEST_F(WordPictures, TheWindowListsTheNewTestamentAndKeepsAnEmptyBook) {
    EXPECT_EQ(frmRWP->Caption(), u" Robertson's Word Pictures in the New Testament"_s);
    // This one is an ASSERT because the next checks read entries 0 and 26, which are only there
    // when all 27 books are listed.
    ASSERT_EQ(frmRWP->cbolivre->ListCount(), 27);
    EXPECT_EQ(frmRWP->cbolivre->List(0), u"Matthieu"_s);
    EXPECT_EQ(frmRWP->cbolivre->List(26), u"Révélation"_s);
    EXPECT_EQ(frmRWP->cbolivre->Text(), QString());
    EXPECT_EQ(frmRWP->btnFermer->Caption(), u"X"_s);
    EXPECT_EQ(frmRWP->btnFermer->toolTip(), u"Fermer cette fenêtre"_s);
}

TEST_F(WordPictures, AVerseChangeShowsTheEntryLaidOut) {
    // The heading must match as a whole line, so the one with a trailing blank opens no entry.
    // Entries with the same heading are joined, which brings "again" in from the end of the file,
    // where no line end follows it. Both "<next>" and "<hr>" close an entry.
    tree.write(kRwp,
               "Jean 3:16 (rwp)\r\n"
               "  For God \r\n"
               "\r\n"
               "so loved {the world} that\x14 he\r\n"
               "gave\r\n"
               "<next>\r\n"
               "not shown\r\n"
               "Jean 3:16 (rwp) \r\n"
               "trailing blank heading\r\n"
               "<hr>\r\n"
               "2 Thessalonic 1:3 (rwp)\r\n"
               "We are bound\r\n"
               "<hr>\r\n"
               "Apocalypse 1:1 (rwp)\r\n"
               "The Revelation\r\n"
               "<hr>\r\n"
               "Jean 3:16 (rwp)\r\n"
               "again");
    show(u"Jean"_s, u"3"_s, u"16"_s);
    // Leading blanks go and trailing ones stay, so "For God " plus the joining blank gives two
    // blanks, and the empty line adds nothing. A brace pair gets a paragraph break and "* " before
    // it and a line break after it, and the \x14 character is dropped.
    EXPECT_EQ(shown(), u"For God  so loved \n\n* {the world}\n that he gave again"_s);
    // The file heads this entry "2 Thessalonic", so the name is changed for the search only and
    // the box keeps the full one.
    show(u"2 Thessaloniciens"_s, u"1"_s, u"3"_s);
    EXPECT_EQ(shown(), u"We are bound"_s);
    EXPECT_EQ(frmRWP->cbolivre->Text(), u"2 Thessaloniciens"_s);
    show(u"Révélation"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(shown(), u"The Revelation"_s);
    // Only a change of the verse runs the look-up.
    frmRWP->cbolivre->setText(u"Jean"_s);
    frmRWP->txtChapitre->setText(u"3"_s);
    EXPECT_EQ(shown(), u"The Revelation"_s);
    frmRWP->txtVerset->setText(u"16"_s);
    EXPECT_EQ(shown(), u"For God  so loved \n\n* {the world}\n that he gave again"_s);
    // An Old Testament book or a verse without an entry shows nothing.
    show(u"Genèse"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(shown(), QString());
}

TEST_F(WordPictures, AMissingFileLeavesTheBoxEmpty) {
    // Old text is put in first so that an empty box can only come from the look-up clearing it.
    frmRWP->txtResultat->setText(u"old"_s);
    show(u"Jean"_s, u"3"_s, u"16"_s);
    EXPECT_EQ(shown(), QString());
}

TEST_F(WordPictures, TheCloseLabelUnloadsTheWindow) {
    // Using a box first makes sure there is a window for the close label to unload.
    frmRWP->txtVerset->setText(u"1"_s);
    frmRWP->btnFermer_Click();
    EXPECT_FALSE(frmRWP.exists());
}

}  // namespace
}  // namespace kestrin::test
