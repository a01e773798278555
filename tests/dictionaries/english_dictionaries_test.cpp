// The English dictionaries window: the in-window search of the keyed entry files, the five
// dictionaries with searches of their own, and the word hand-back.
#include "dictionaries/dictionary_searches.h"
#include "dictionaries/frm_dictionnaires.h"
#include "dictionaries_test_support.h"
#include "morphology_greek/frm_parse2.h"

namespace kestrin::test {
namespace {

class EnglishDictionariesTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        writeDictionary(tree, u"easton.txt"_qs,
                        {u"\\Aaron\\"_qs, u"The eldest son of Amram."_qs, u"Brother of Moses."_qs, u"$$"_qs,
                         u"\\Aaron\\"_qs, u"A second entry."_qs, u"$$"_qs, u"\\Abba\\"_qs, u"$$ no text"_qs,
                         u"\\Light\\ The first thing created."_qs, u"$$"_qs});
        writeDictionary(tree, u"smith.txt"_qs,
                        {u"\\Aaron\\"_qs, u"Smith on Aaron."_qs, u"$$"_qs, u"\\AARON\\"_qs,
                         u"Capital key."_qs, u"$$"_qs});
        writeDictionary(tree, u"ISBE.txt"_qs, {u"\\AARON\\"_qs, u"ISBE on Aaron."_qs, u"$$"_qs});
        writeDictionary(tree, u"hitch.txt"_qs,
                        {u"\\Aaron\\"_qs, u"a teacher; lofty; mountain of strength"_qs});
    }
    QString look(const QString& dictionary, const QString& word) {
        FrmDictionnaires& w = *frmDictionnaires;
        w.cboEncyclo->setText(dictionary);
        w.txtRecherche->setText(word);
        w.txtResultat->setText(u"avant"_qs);
        w.btnRechercher_Click();
        return w.txtResultat->Text();
    }
    InstallTree tree;
};

TEST_F(EnglishDictionariesTest, EachDictionaryBuildsItsKeyByItsOwnRule) {
    const struct {
        const char16_t* dictionary;
        const char16_t* word;
        QString answer;
    } cases[] = {
        {u"Easton", u"aaron", u"AARON :\r\nThe eldest son of Amram. Brother of Moses."_qs},
        {u"Easton", u"AARON", u"AARON :\r\nThe eldest son of Amram. Brother of Moses."_qs},
        {u"Easton", u"Aaron,", u"AARON :\r\nThe eldest son of Amram. Brother of Moses."_qs},  // commas go
        {u"Easton", u" Aaron", u" AARON :\r\n"_qs},                        // the blank stays
        {u"Easton", u"light", u"LIGHT :\r\nThe first thing created."_qs},  // text on the header line
        {u"Easton", u"abba", u"ABBA :\r\n"_qs},                            // key alone, then "$$"
        {u"Easton", u"moses", u"MOSES :\r\n"_qs},
        {u"Smith", u"aaron", u"AARON :\r\nSmith on Aaron."_qs},
        {u"Smith", u"AARON", u"AARON :\r\nCapital key."_qs},
        {u"ISBE", u"Aaron", u"AARON :\r\nISBE on Aaron."_qs},
        {u"Hitchcock", u"aaron", u"AARON :\r\n"_qs},
        {u"Hitchcock", u"Aaron", u"AARON :\r\na teacher; lofty; mountain of strength"_qs},  // no "$$"
        {u"easton", u"Aaron", u"AARON :\r\n"_qs},  // no dictionary of that name
        {u"", u"Aaron", u"AARON :\r\n"_qs},
    };
    for (const auto& c : cases)
        EXPECT_EQ(look(QString::fromUtf16(c.dictionary), QString::fromUtf16(c.word)), c.answer)
            << QString::fromUtf16(c.dictionary).toStdString() << " / "
            << QString::fromUtf16(c.word).toStdString();
    EXPECT_EQ(inWindowSearchTerm(u"Easton"_qs, u"éLIE"_qs), u"Élie");
    EXPECT_EQ(inWindowSearchTerm(u"Smith"_qs, u"aBBA"_qs), u"ABBA");
}

TEST_F(EnglishDictionariesTest, TheEntryIsGatheredInTheParseBufferAndAnEmptyWordChangesNothing) {
    frmParse2->Text1->setText(u"reste"_qs);
    look(u"Smith"_qs, u"aaron"_qs);
    EXPECT_EQ(frmParse2->Text1->Text(), u"\\Aaron\\ Smith on Aaron."_qs);
    look(u"Vine"_qs, u"aaron"_qs);
    EXPECT_EQ(frmParse2->Text1->Text(), QString());
    EXPECT_EQ(look(u"Easton"_qs, QString()), u"avant");
    // A missing file reads as an empty one.
    QFile::remove(tree.root() + u"/modules/dictionnaires/easton.txt"_qs);
    EXPECT_EQ(look(u"Easton"_qs, u"aaron"_qs), u"AARON :\r\n"_qs);
}

TEST_F(EnglishDictionariesTest, ADoubleClickOrARightClickInTheAnswerLooksTheWordUp) {
    FrmDictionnaires& w = *frmDictionnaires;
    const auto select = [&](const QString& text, int start, int length) {
        w.txtResultat->setText(text);
        w.txtResultat->setSelStart(start);
        w.txtResultat->setSelLength(length);
    };
    w.cboEncyclo->setText(u"Easton"_qs);
    select(u"see (Aaron), and"_qs, 4, 8);  // "(Aaron),"
    w.txtResultat_DblClick();
    EXPECT_EQ(w.txtRecherche->Text(), u"Aaron");
    EXPECT_EQ(w.txtResultat->Text(), u"AARON :\r\nThe eldest son of Amram. Brother of Moses."_qs);
    // Right click: lower-cased, not trimmed; the blank stays in the key.
    select(u"see AARON and"_qs, 4, 6);  // "AARON "
    w.txtResultat_MouseDown(2, 0, 0, 0);
    EXPECT_EQ(w.txtRecherche->Text(), u"aaron ");
    EXPECT_EQ(w.txtResultat->Text(), u"AARON  :\r\n"_qs);
    select(u"see Light: and"_qs, 4, 6);
    w.txtResultat_MouseDown(2, 0, 0, 0);
    EXPECT_EQ(w.txtRecherche->Text(), u"light");
    EXPECT_EQ(w.txtResultat->Text(), u"LIGHT :\r\nThe first thing created."_qs);
    // Left and middle buttons look nothing up.
    select(u"see Aaron and"_qs, 4, 5);
    w.txtResultat_MouseDown(1, 0, 0, 0);
    w.txtResultat_MouseDown(4, 0, 0, 0);
    EXPECT_EQ(w.txtRecherche->Text(), u"light");
    EXPECT_EQ(w.txtResultat->Text(), u"see Aaron and");
    // An empty selection only empties the word box.
    select(u"see Aaron and"_qs, 4, 0);
    w.txtResultat_DblClick();
    EXPECT_EQ(w.txtRecherche->Text(), QString());
    EXPECT_EQ(w.txtResultat->Text(), u"see Aaron and");
}

TEST_F(EnglishDictionariesTest, EnterInTheWordBoxLooksUpAndEscapeCloses) {
    FrmDictionnaires& w = *frmDictionnaires;
    EXPECT_EQ(w.cboEncyclo->Text(), u"Easton");
    EXPECT_EQ(w.cboEncyclo->ListCount(), 9);
    w.txtRecherche->setText(u"aaron"_qs);
    typeKey(w.txtRecherche, Qt::Key_Return);
    EXPECT_EQ(w.txtResultat->Text(), u"AARON :\r\nThe eldest son of Amram. Brother of Moses."_qs);
    // The key-up alone looks up too.
    w.txtRecherche->setText(u"light"_qs);
    w.txtRecherche_KeyUp(13, 0);
    EXPECT_EQ(w.txtResultat->Text(), u"LIGHT :\r\nThe first thing created."_qs);
    w.txtRecherche_KeyUp(65, 0);
    w.cboEncyclo->setText(u"Smith"_qs);
    typeKey(w.txtRecherche, Qt::Key_Escape);
    EXPECT_FALSE(frmDictionnaires.exists());
    EXPECT_EQ(frmDictionnaires->cboEncyclo->Text(), u"Easton");  // loaded afresh
}

// ---- The dictionaries with searches of their own

class FileSearchTest : public WindowTest {
protected:
    QString search(void (*procedure)(QString), const QString& term) {
        frmDictionnaires->txtResultat->setText(u"avant"_qs);
        procedure(term);
        return frmDictionnaires->txtResultat->Text();
    }
    InstallTree tree;
};

TEST_F(FileSearchTest, AtsbdShowsEveryEntryOfItsHeadwordUpToTheNextShortLine) {
    const QString l1 = u"The father of the faithful, born in Ur."_qs;
    const QString l30 = QString(30, u'x');
    const QString l2 = u"He left Haran at seventy-five years of age."_qs;
    const QString l3 = u"Another entry of the same headword, later on."_qs;
    writeDictionary(tree, u"ATSBD.txt"_qs,
                    {u"ABRAHAM"_qs, l1, QString(), l30, u"ABRAHAM"_qs, l2, u"ABEL"_qs,
                     u"The second son of Adam, a shepherd."_qs, u"ABRAHAM"_qs, l3});
    EXPECT_EQ(search(fctRechercherATSBD, u"abraham"_qs),
              u"ABRAHAM:\r\n"_qs + l1 + l30 + u"ABRAHAM"_qs + l2 + u"ABRAHAM:\r\n"_qs + l3);
    EXPECT_EQ(search(fctRechercherATSBD, u"isaac"_qs), QString());
}

TEST_F(FileSearchTest, WebsterJoinsTheDefinitionsOfItsHeadword) {
    writeDictionary(tree, u"WBST/a.txt"_qs,
                    {u"Abandon To give up wholly."_qs, u"Abandon To leave."_qs, u"Abandon To yield."_qs,
                     u"Abandoned Given up."_qs, u"Abandon Later, a second group."_qs});
    writeDictionary(tree, u"WBST/E.txt"_qs, {u"Été Summer."_qs});
    const QString gap = u"\r\n\r\n      "_qs;
    EXPECT_EQ(search(fctRechercherWebster, u"ABANDON"_qs),
              u"Abandon To give up wholly."_qs + gap + u"Abandon To leave."_qs + gap +
                  u"Abandon To yield."_qs + u"Abandon Later, a second group."_qs);
    for (const char16_t* term : {u"1abandon", u"été", u"", u"zeal"})
        EXPECT_EQ(search(fctRechercherWebster, QString::fromUtf16(term)), QString())
            << QString::fromUtf16(term).toStdString();
}

TEST_F(FileSearchTest, NuttallRunsToTheNextEmptyLine) {
    writeDictionary(
        tree, u"nuttall.txt"_qs,
        {u"ADAM, the first man,"_qs, u" formed of the dust."_qs, QString(), u"ADAMAH, a city."_qs});
    EXPECT_EQ(search(fctRechercherNuttall, u"adam"_qs), u" ADAM, the first man, formed of the dust."_qs);
    EXPECT_EQ(search(fctRechercherNuttall, u"adamah"_qs), u" ADAMAH, a city."_qs);
}

TEST_F(FileSearchTest, WaceTakesTheHeadwordAsWrittenAndFoldsTheIndentation) {
    const QString head = u"   Abraham, the father of the faithful people"_qs;
    const QString text = u"of the faithful, the friend of God, the patriarch."_qs;
    // A run of n blanks before the text becomes k blanks.
    const struct { int n, k; } runs[] = {{5, 1}, {8, 0}, {10, 1}, {11, 2}, {14, 1}};
    for (const auto& r : runs) {
        writeDictionary(tree, u"wace.txt"_qs,
                        {head, QString(r.n, u' ') + text, u"Short line."_qs, head.mid(0, 40)});
        EXPECT_EQ(search(fctRechercherWace, u"Abraham"_qs),
                  head.mid(3) + QString(r.k, u' ') + text + head.mid(3, 37))
            << r.n;
    }
    writeDictionary(tree, u"wace.txt"_qs,
                    {u"    Isaac, indented by four blanks"_qs, u"   Jacob, son of Isaac"_qs});
    EXPECT_EQ(search(fctRechercherWace, u"Isaac"_qs), QString());
    EXPECT_EQ(search(fctRechercherWace, u"jacob"_qs), QString());
    EXPECT_EQ(search(fctRechercherWace, u"Jacob"_qs), u"Jacob, son of Isaac"_qs);
}

TEST_F(FileSearchTest, VineSearchesHeadersThenLooselyAndNumbersInTheHeaders) {
    writeDictionary(tree, u"Vine.txt"_qs,
                    {u"Abide <,3306,1234,>"_qs, u"A-1 Verb (meno) to stay."_qs, u"See also (John 15)."_qs,
                     u"Abide, Abode <,3438,>"_qs, u"B-1 Noun (mone) an abode."_qs, u"Abiding <,12345,>"_qs,
                     u"to dwell."_qs, u"Above <,507,>"_qs, u"over."_qs, u"Above <,509,>"_qs,
                     u"from above."_qs, u"1e3 <,77,>"_qs, u"not a number."_qs});
    const struct {
        const char16_t* term;
        QString answer;
    } cases[] = {
        {u"abide", u"Abide \r\n<,3306,1234,>\r\n A-1 Verb \r\n(meno) to stay. See also \r\n(John 15)."_qs},
        {u"abode", u"Abide, Abode \r\n<,3438,>\r\n B-1 Noun \r\n(mone) an abode."_qs},  // the loose search
        {u"Above", u"Above \r\n<,507,>\r\n over."_qs},  // the second header ends the first entry
        {u"1234", u"Abide <,3306,1234,>"_qs},
        {u"12345", u"Abiding <,12345,>"_qs},
        {u"12", u""_qs},
        {u"1e3", u"1e3 \r\n<,77,>\r\n not a number."_qs},  // not digits only: the header search
        {u" 12", u""_qs},
        {u"-3", u""_qs},
        {u"abyss", u""_qs},
    };
    for (const auto& c : cases)
        EXPECT_EQ(search(fctRechercherVine, QString::fromUtf16(c.term)), c.answer)
            << QString::fromUtf16(c.term).toStdString();
}

TEST_F(FileSearchTest, AMissingFileLeavesTheBoxEmpty) {
    for (auto procedure : {fctRechercherATSBD, fctRechercherWebster, fctRechercherNuttall, fctRechercherWace,
                           fctRechercherVine})
        EXPECT_EQ(search(procedure, u"Abide"_qs), QString());
    EXPECT_EQ(search(fctRechercherVine, u"1234"_qs), QString());
}

TEST_F(FileSearchTest, TheWindowHandsItsTermToTheSearchOfTheListedDictionary) {
    writeDictionary(tree, u"Vine.txt"_qs, {u"Abide <,3306,>"_qs, u"to stay."_qs});
    writeDictionary(tree, u"nuttall.txt"_qs, {u"ABIDE, to stay."_qs});
    FrmDictionnaires& w = *frmDictionnaires;
    w.txtRecherche->setText(u"abide,"_qs);
    w.cboEncyclo->setText(u"Vine"_qs);
    w.btnRechercher_Click();
    EXPECT_EQ(w.txtResultat->Text(), u"Abide \r\n<,3306,>\r\n to stay."_qs);
    w.cboEncyclo->setText(u"Nuttall"_qs);
    w.btnRechercher_Click();
    EXPECT_EQ(w.txtResultat->Text(), u" ABIDE, to stay."_qs);
}

}  // namespace
}  // namespace kestrin::test
