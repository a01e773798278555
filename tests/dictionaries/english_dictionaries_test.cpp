// The English dictionaries window: the in-window search of the keyed entry files, the five
// dictionaries with searches of their own, and the word hand-back.
#include "dictionaries/dictionary_searches.h"
#include "dictionaries/frm_dictionnaires.h"
#include "dictionaries_test_support.h"
#include "morphology_greek/frm_parse2.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

// Checks the look-ups of the English dictionaries window against small files written for each
// test. One fixture goes through the window's button, which searches the keyed files itself and
// passes other dictionaries on; the other calls those dictionaries' search procedures directly.
// Both paths answer in the window's result box. The helpers put "avant" there first, so that a box
// left alone can be told from one that was emptied. Files are read at each look-up, so a test may
// rewrite or remove one between two searches.
class EnglishDictionariesTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The Easton file covers the shapes an entry can take: a headword that comes twice, a key
        // followed at once by "$$", and text on the key's own line.
        writeDictionary(tree, u"easton.txt"_s,
                        {u"\\Aaron\\"_s, u"The eldest son of Amram."_s, u"Brother of Moses."_s, u"$$"_s,
                         u"\\Aaron\\"_s, u"A second entry."_s, u"$$"_s, u"\\Abba\\"_s, u"$$ no text"_s,
                         u"\\Light\\ The first thing created."_s, u"$$"_s});
        // Two keys that differ only in case show that the search respects case and that Smith
        // keeps the capitals typed.
        writeDictionary(
            tree, u"smith.txt"_s,
            {u"\\Aaron\\"_s, u"Smith on Aaron."_s, u"$$"_s, u"\\AARON\\"_s, u"Capital key."_s, u"$$"_s});
        writeDictionary(tree, u"ISBE.txt"_s, {u"\\AARON\\"_s, u"ISBE on Aaron."_s, u"$$"_s});
        writeDictionary(tree, u"hitch.txt"_s, {u"\\Aaron\\"_s, u"a teacher; lofty; mountain of strength"_s});
    }
    QString look(const QString& dictionary, const QString& word) {
        FrmDictionnaires& w = *frmDictionnaires;
        w.cboEncyclo->setText(dictionary);
        w.txtRecherche->setText(word);
        w.txtResultat->setText(u"avant"_s);
        w.btnRechercher_Click();
        return w.txtResultat->Text();
    }
    InstallTree tree;
};

// Easton capitalizes the first letter and lowers the rest, so "AARON" finds \Aaron\. Smith raises
// the first letter and keeps the rest: "aaron" gives \Aaron\, "AARON" stays \AARON\. ISBE
// upper-cases the whole word, and Hitchcock takes it as typed, so "aaron" misses \Aaron\.
TEST_F(EnglishDictionariesTest, EachDictionaryBuildsItsKeyByItsOwnRule) {
    const struct {
        const char16_t* dictionary;
        const char16_t* word;
        // The heading is the term upper-cased, and it is shown even when nothing is found. The
        // lines of the first matching entry follow, joined by blanks; "A second entry." never
        // appears.
        QString answer;
    } cases[] = {
        {u"Easton", u"aaron", u"AARON :\r\nThe eldest son of Amram. Brother of Moses."_s},
        {u"Easton", u"AARON", u"AARON :\r\nThe eldest son of Amram. Brother of Moses."_s},
        {u"Easton", u"Aaron,", u"AARON :\r\nThe eldest son of Amram. Brother of Moses."_s},  // commas go
        {u"Easton", u" Aaron", u" AARON :\r\n"_s},                        // the blank stays
        {u"Easton", u"light", u"LIGHT :\r\nThe first thing created."_s},  // text on the header line
        {u"Easton", u"abba", u"ABBA :\r\n"_s},                            // key alone, then "$$"
        {u"Easton", u"moses", u"MOSES :\r\n"_s},
        {u"Smith", u"aaron", u"AARON :\r\nSmith on Aaron."_s},
        {u"Smith", u"AARON", u"AARON :\r\nCapital key."_s},
        {u"ISBE", u"Aaron", u"AARON :\r\nISBE on Aaron."_s},
        {u"Hitchcock", u"aaron", u"AARON :\r\n"_s},
        {u"Hitchcock", u"Aaron", u"AARON :\r\na teacher; lofty; mountain of strength"_s},  // no "$$"
        {u"easton", u"Aaron", u"AARON :\r\n"_s},  // no dictionary of that name
        {u"", u"Aaron", u"AARON :\r\n"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(look(QString::fromUtf16(c.dictionary), QString::fromUtf16(c.word)), c.answer)
            << QString::fromUtf16(c.dictionary).toStdString() << " / "
            << QString::fromUtf16(c.word).toStdString();
    // The rule for the first letter holds for accented letters too. For Smith, "aBBA" becomes
    // "ABBA" because only its first letter changes.
    EXPECT_EQ(inWindowSearchTerm(u"Easton"_s, u"éLIE"_s), u"Élie");
    EXPECT_EQ(inWindowSearchTerm(u"Smith"_s, u"aBBA"_s), u"ABBA");
}

TEST_F(EnglishDictionariesTest, TheEntryIsGatheredInTheParseBufferAndAnEmptyWordChangesNothing) {
    // Old text in the buffer must not leak into the entry gathered next.
    frmParse2->Text1->setText(u"reste"_s);
    look(u"Smith"_s, u"aaron"_s);
    // The buffer keeps the raw entry, key included; the key is taken off only for the result box.
    EXPECT_EQ(frmParse2->Text1->Text(), u"\\Aaron\\ Smith on Aaron."_s);
    look(u"Vine"_s, u"aaron"_s);
    // Vine does not gather its entry here, but looking a word up in it still empties the buffer.
    EXPECT_EQ(frmParse2->Text1->Text(), QString());
    EXPECT_EQ(look(u"Easton"_s, QString()), u"avant");
    // A missing file reads as an empty one.
    QFile::remove(tree.root() + u"/modules/dictionnaires/easton.txt"_s);
    EXPECT_EQ(look(u"Easton"_s, u"aaron"_s), u"AARON :\r\n"_s);
}

TEST_F(EnglishDictionariesTest, ADoubleClickOrARightClickInTheAnswerLooksTheWordUp) {
    FrmDictionnaires& w = *frmDictionnaires;
    // The text goes in before the selection, because the start and length count characters of the
    // new text.
    const auto select = [&](const QString& text, int start, int length) {
        w.txtResultat->setText(text);
        w.txtResultat->setSelStart(start);
        w.txtResultat->setSelLength(length);
    };
    w.cboEncyclo->setText(u"Easton"_s);
    select(u"see (Aaron), and"_s, 4, 8);  // "(Aaron),"
    w.txtResultat_DblClick();
    EXPECT_EQ(w.txtRecherche->Text(), u"Aaron");
    EXPECT_EQ(w.txtResultat->Text(), u"AARON :\r\nThe eldest son of Amram. Brother of Moses."_s);
    // Right click: lower-cased, not trimmed; the blank stays in the key.
    select(u"see AARON and"_s, 4, 6);  // "AARON "
    // Button 2 is the right button. The answer has two blanks before the colon: the one kept from
    // the selection and the one of the heading itself.
    w.txtResultat_MouseDown(2, 0, 0, 0);
    EXPECT_EQ(w.txtRecherche->Text(), u"aaron ");
    EXPECT_EQ(w.txtResultat->Text(), u"AARON  :\r\n"_s);
    select(u"see Light: and"_s, 4, 6);
    w.txtResultat_MouseDown(2, 0, 0, 0);
    // Punctuation is dropped on a right click as well: "Light:" becomes "light". Only blanks are
    // kept.
    EXPECT_EQ(w.txtRecherche->Text(), u"light");
    EXPECT_EQ(w.txtResultat->Text(), u"LIGHT :\r\nThe first thing created."_s);
    // Left and middle buttons look nothing up.
    select(u"see Aaron and"_s, 4, 5);
    w.txtResultat_MouseDown(1, 0, 0, 0);
    w.txtResultat_MouseDown(4, 0, 0, 0);
    EXPECT_EQ(w.txtRecherche->Text(), u"light");
    EXPECT_EQ(w.txtResultat->Text(), u"see Aaron and");
    // An empty selection only empties the word box.
    select(u"see Aaron and"_s, 4, 0);
    // The look-up that follows finds an empty word and returns without touching the answer.
    w.txtResultat_DblClick();
    EXPECT_EQ(w.txtRecherche->Text(), QString());
    EXPECT_EQ(w.txtResultat->Text(), u"see Aaron and");
}

TEST_F(EnglishDictionariesTest, EnterInTheWordBoxLooksUpAndEscapeCloses) {
    FrmDictionnaires& w = *frmDictionnaires;
    EXPECT_EQ(w.cboEncyclo->Text(), u"Easton");
    // Four keyed dictionaries and five with searches of their own.
    EXPECT_EQ(w.cboEncyclo->ListCount(), 9);
    w.txtRecherche->setText(u"aaron"_s);
    typeKey(w.txtRecherche, Qt::Key_Return);
    EXPECT_EQ(w.txtResultat->Text(), u"AARON :\r\nThe eldest son of Amram. Brother of Moses."_s);
    // The key-up alone looks up too.
    w.txtRecherche->setText(u"light"_s);
    // Calls the handler directly with 13, the code of Enter, without a key press before it.
    w.txtRecherche_KeyUp(13, 0);
    EXPECT_EQ(w.txtResultat->Text(), u"LIGHT :\r\nThe first thing created."_s);
    w.txtRecherche_KeyUp(65, 0);
    // Smith is set so that the "Easton" read below can only come from a newly loaded window.
    // Escape closes this one, so w must not be used after it.
    w.cboEncyclo->setText(u"Smith"_s);
    typeKey(w.txtRecherche, Qt::Key_Escape);
    EXPECT_FALSE(frmDictionnaires.exists());
    EXPECT_EQ(frmDictionnaires->cboEncyclo->Text(), u"Easton");  // loaded afresh
}

// ---- The dictionaries with searches of their own

class FileSearchTest : public WindowTest {
protected:
    // Runs one search without the window's button, so the term arrives exactly as given, with no
    // comma removed and no check for an empty word.
    QString search(void (*procedure)(QString), const QString& term) {
        frmDictionnaires->txtResultat->setText(u"avant"_s);
        procedure(term);
        return frmDictionnaires->txtResultat->Text();
    }
    InstallTree tree;
};

// ABEL, with four letters, ends the first entry. The empty line, the line of exactly 30 characters
// and the repeated headword do not: the repeat is added as text, without a heading. The ABRAHAM
// after ABEL opens a new entry with its own heading. Lines are joined with nothing between them.
TEST_F(FileSearchTest, AtsbdShowsEveryEntryOfItsHeadwordUpToTheNextShortLine) {
    const QString l1 = u"The father of the faithful, born in Ur."_s;
    const QString l30 = QString(30, u'x');
    const QString l2 = u"He left Haran at seventy-five years of age."_s;
    const QString l3 = u"Another entry of the same headword, later on."_s;
    writeDictionary(tree, u"ATSBD.txt"_s,
                    {u"ABRAHAM"_s, l1, QString(), l30, u"ABRAHAM"_s, l2, u"ABEL"_s,
                     u"The second son of Adam, a shepherd."_s, u"ABRAHAM"_s, l3});
    EXPECT_EQ(search(fctRechercherATSBD, u"abraham"_s),
              u"ABRAHAM:\r\n"_s + l1 + l30 + u"ABRAHAM"_s + l2 + u"ABRAHAM:\r\n"_s + l3);
    // An unknown word empties the box, so "avant" is gone.
    EXPECT_EQ(search(fctRechercherATSBD, u"isaac"_s), QString());
}

TEST_F(FileSearchTest, WebsterJoinsTheDefinitionsOfItsHeadword) {
    // The first letter of the term picks the file. "Abandoned" only begins with the headword, so
    // it is not shown and it splits the definitions into two groups. The gap is put between
    // definitions of one group, while the second group follows the first directly.
    writeDictionary(tree, u"WBST/a.txt"_s,
                    {u"Abandon To give up wholly."_s, u"Abandon To leave."_s, u"Abandon To yield."_s,
                     u"Abandoned Given up."_s, u"Abandon Later, a second group."_s});
    writeDictionary(tree, u"WBST/E.txt"_s, {u"Été Summer."_s});
    const QString gap = u"\r\n\r\n      "_s;
    EXPECT_EQ(search(fctRechercherWebster, u"ABANDON"_s),
              u"Abandon To give up wholly."_s + gap + u"Abandon To leave."_s + gap + u"Abandon To yield."_s +
                  u"Abandon Later, a second group."_s);
    // None of these terms has an answer: "été" does not reach E.txt although its entry is there,
    // and "zeal" has no file.
    for (const char16_t* term : {u"1abandon", u"été", u"", u"zeal"})
        EXPECT_EQ(search(fctRechercherWebster, QString::fromUtf16(term)), QString())
            << QString::fromUtf16(term).toStdString();
}

TEST_F(FileSearchTest, NuttallRunsToTheNextEmptyLine) {
    // The term is upper-cased to match. The empty line keeps ADAMAH out of ADAM's answer, and the
    // last entry ends with the file.
    writeDictionary(tree, u"nuttall.txt"_s,
                    {u"ADAM, the first man,"_s, u" formed of the dust."_s, QString(), u"ADAMAH, a city."_s});
    EXPECT_EQ(search(fctRechercherNuttall, u"adam"_s), u" ADAM, the first man, formed of the dust."_s);
    EXPECT_EQ(search(fctRechercherNuttall, u"adamah"_s), u" ADAMAH, a city."_s);
}

TEST_F(FileSearchTest, WaceTakesTheHeadwordAsWrittenAndFoldsTheIndentation) {
    const QString head = u"   Abraham, the father of the faithful people"_s;
    const QString text = u"of the faithful, the friend of God, the patriarch."_s;
    // A run of n blanks before the text becomes k blanks.
    const struct { int n, k; } runs[] = {{5, 1}, {8, 0}, {10, 1}, {11, 2}, {14, 1}};
    for (const auto& r : runs) {
        // "Short line." ends the first entry and is not shown. The last line, 40 characters of the
        // same head, opens a second entry that is added to the answer; without its three leading
        // blanks 37 characters remain, hence mid(3, 37).
        writeDictionary(tree, u"wace.txt"_s,
                        {head, QString(r.n, u' ') + text, u"Short line."_s, head.mid(0, 40)});
        EXPECT_EQ(search(fctRechercherWace, u"Abraham"_s),
                  head.mid(3) + QString(r.k, u' ') + text + head.mid(3, 37))
            << r.n;
    }
    // A headword stands after three blanks. Four blanks hide Isaac, and his name further along
    // Jacob's line does not count. The term's case is not changed, so "jacob" finds nothing.
    writeDictionary(tree, u"wace.txt"_s,
                    {u"    Isaac, indented by four blanks"_s, u"   Jacob, son of Isaac"_s});
    EXPECT_EQ(search(fctRechercherWace, u"Isaac"_s), QString());
    EXPECT_EQ(search(fctRechercherWace, u"jacob"_s), QString());
    EXPECT_EQ(search(fctRechercherWace, u"Jacob"_s), u"Jacob, son of Isaac"_s);
}

// A word is first matched as the whole headword before "<,", then anywhere among the headwords,
// which is how "abode" finds "Abide, Abode". A term of digits is compared with whole numbers
// between commas, so "12" matches neither 1234 nor 12345, and its answer is the bare header line.
// Entries get a line break before "<," and "(" and after ",>".
TEST_F(FileSearchTest, VineSearchesHeadersThenLooselyAndNumbersInTheHeaders) {
    writeDictionary(tree, u"Vine.txt"_s,
                    {u"Abide <,3306,1234,>"_s, u"A-1 Verb (meno) to stay."_s, u"See also (John 15)."_s,
                     u"Abide, Abode <,3438,>"_s, u"B-1 Noun (mone) an abode."_s, u"Abiding <,12345,>"_s,
                     u"to dwell."_s, u"Above <,507,>"_s, u"over."_s, u"Above <,509,>"_s, u"from above."_s,
                     u"1e3 <,77,>"_s, u"not a number."_s});
    const struct {
        const char16_t* term;
        QString answer;
    } cases[] = {
        {u"abide", u"Abide \r\n<,3306,1234,>\r\n A-1 Verb \r\n(meno) to stay. See also \r\n(John 15)."_s},
        {u"abode", u"Abide, Abode \r\n<,3438,>\r\n B-1 Noun \r\n(mone) an abode."_s},  // the loose search
        {u"Above", u"Above \r\n<,507,>\r\n over."_s},  // the second header ends the first entry
        {u"1234", u"Abide <,3306,1234,>"_s},
        {u"12345", u"Abiding <,12345,>"_s},
        {u"12", u""_s},
        {u"1e3", u"1e3 \r\n<,77,>\r\n not a number."_s},  // not digits only: the header search
        {u" 12", u""_s},
        {u"-3", u""_s},
        {u"abyss", u""_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(search(fctRechercherVine, QString::fromUtf16(c.term)), c.answer)
            << QString::fromUtf16(c.term).toStdString();
}

TEST_F(FileSearchTest, AMissingFileLeavesTheBoxEmpty) {
    for (auto procedure : {fctRechercherATSBD, fctRechercherWebster, fctRechercherNuttall, fctRechercherWace,
                           fctRechercherVine})
        EXPECT_EQ(search(procedure, u"Abide"_s), QString());
    // A number takes the other path through Vine's search, so the missing file is tried there too.
    EXPECT_EQ(search(fctRechercherVine, u"1234"_s), QString());
}

TEST_F(FileSearchTest, TheWindowHandsItsTermToTheSearchOfTheListedDictionary) {
    writeDictionary(tree, u"Vine.txt"_s, {u"Abide <,3306,>"_s, u"to stay."_s});
    writeDictionary(tree, u"nuttall.txt"_s, {u"ABIDE, to stay."_s});
    FrmDictionnaires& w = *frmDictionnaires;
    // The window removes the comma before handing the term over. Each search then sets the case it
    // needs: "Abide" for Vine, "ABIDE" for Nuttall.
    w.txtRecherche->setText(u"abide,"_s);
    w.cboEncyclo->setText(u"Vine"_s);
    w.btnRechercher_Click();
    EXPECT_EQ(w.txtResultat->Text(), u"Abide \r\n<,3306,>\r\n to stay."_s);
    w.cboEncyclo->setText(u"Nuttall"_s);
    w.btnRechercher_Click();
    EXPECT_EQ(w.txtResultat->Text(), u" ABIDE, to stay."_s);
}

}  // namespace
}  // namespace kestrin::test
