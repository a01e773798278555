// The French Strong dictionary look-ups, their result window and the word-to-Strong look-ups of the
// Strong-tagged texts.
#include "lexicons/strong_dictionary.h"

#include <gtest/gtest.h>

#include "app/frm_bible.h"
#include "common/file_error.h"
#include "lexicons/frm_resultat_strong.h"
#include "morphology_greek/frm_parse2.h"
#include "morphology_greek/greek_morphology.h"
#include "readers/strong_tagged.h"
#include "support/test_env.h"

namespace kestrin::test {
namespace {

using namespace Qt::StringLiterals;

// Checks the Strong dictionary code from its text helpers up to the complete look-ups. The helpers
// are tested with tables: a number is padded to a key, the key finds a record, and the record's
// lemma and definition are converted for display. The fixture then runs the look-ups on the sample
// dictionaries and reads the result window and \tools\temp2.txt. That file has two roles: it holds
// the token list in which a word is sought, and afterwards the definition found. A word look-up
// therefore needs its token list written again each time.
TEST(StrongKeyForm, TheValueIsPaddedToFiveDigits) {
    const struct {
        const char16_t* numero;
        const char16_t* key;
        const char16_t* shown;
    } cases[] = {
        {u"5", u"00005", u"5"},
        {u"99", u"00099", u"99"},
        {u"1234", u"01234", u"1234"},
        {u"12345", u"12345", u"12345"},
        // Leading zeros given by the caller do not lengthen the key.
        {u"012", u"00012", u"12"},
        {u"0430", u"00430", u"430"},
        {u"00430", u"00430", u"430"},
        {u"430", u"00430", u"430"},
        {u"7x", u"00007", u"7"},
        {u"12345678901234567890", u"12345678901234567890", u"12345678901234567890"},
        {u"", u"00000", u""},
        {u"abc", u"00000", u""},
    };
    for (const auto& c : cases) {
        // Five digits is a minimum, not a limit: "0430" is reduced to 430 and padded to 00430,
        // while the twenty-digit number, too large for a signed 64-bit integer, passes unchanged.
        // Reading stops at the first non-digit, so "7x" gives 00007. The display form drops
        // leading zeros, which leaves nothing of 00000.
        const QString key = strongKeyForm(QString::fromUtf16(c.numero));
        EXPECT_EQ(key, QString::fromUtf16(c.key)) << QString::fromUtf16(c.numero).toStdString();
        EXPECT_EQ(strongDisplayForm(key), QString::fromUtf16(c.shown)) << key.toStdString();
    }
}

TEST(StrongRecordScan, FindsTheWholeKeyLineAndItsLemmaAndDefinition) {
    // A record is a key line, a header line and definition lines up to the next key line. The two
    // decoys in front begin with 00430 but go on after it, so only a comparison of the whole line
    // finds the right record.
    const QByteArray dat = ansi(
        u"004301\r\n"
        u"x \\*faux\\n\r\n"
        u"une ligne qui commence par 00430 mais n'est pas une clé\r\n"
        u"00430\r\n"
        u"430 \\*)Elo\\him\\n {el}\r\n"
        u"première ligne;\r\n"
        u" 1) sens\r\n"
        u"00431\r\n"
        u"431 \\ nun \\n\r\n"
        u"mot coupé en deu\r\n"
        u"x lignes\r\n"
        u"00432\r\n"
        u"sans barre\r\n"
        u"déf\r\n"
        u"00433\r\n"
        u"433 \\sans fin\r\n"
        u"déf 433\r\n"
        u"00434\r\n"_s);
    // The lemma is the part of the header between " \" and a literal "\n", trimmed, so what
    // follows, such as {el}, is left out. A missing delimiter empties the lemma but not the
    // definition.
    const struct {
        const char16_t* key;
        bool found;
        const char16_t* lemma;
        const char16_t* definition;
    } cases[] = {
        // Backslashes inside the lemma go; the next key line ends the definition.
        {u"00430", true, u"*)Elohim", u"première ligne; 1) sens"},
        // A lemma that begins with "n" is kept; lines are joined with no separator.
        {u"00431", true, u"nun", u"mot coupé en deux lignes"},
        // A header without " \" or without "\n" gives an empty lemma.
        {u"00432", true, u"", u"déf"},
        {u"00433", true, u"", u"déf 433"},
        // A key line at the end of the file: no header, no definition.
        {u"00434", true, u"", u""},
        {u"00435", false, u"", u""},
        {u"430", false, u"", u""},
    };
    for (const auto& c : cases) {
        // The key must already be padded: "430" is not found, although the record 00430 exists.
        const StrongRecord r = findStrongRecord(dat, QString::fromUtf16(c.key));
        SCOPED_TRACE(QString::fromUtf16(c.key).toStdString());
        EXPECT_EQ(r.found, c.found);
        EXPECT_EQ(r.lemma, QString::fromUtf16(c.lemma));
        EXPECT_EQ(r.definition, QString::fromUtf16(c.definition));
    }
}

TEST(StrongDefinitionFormat, SenseMarkersStartLines) {
    // A marker gets a line break before it and a blank after it, so "3f)x" becomes "3f) x"; the
    // outer blanks are trimmed. Double blanks are reduced in a single pass, which is why two
    // become one but three become two.
    const struct {
        const char16_t* in;
        const char16_t* out;
    } cases[] = {
        {u"  texte 1) un 1a) deux 2) trois  ", u"texte \r\n1) un \r\n1a) deux \r\n2) trois"},
        // A definition that begins with a marker begins with a line break.
        {u"1) seul", u"\r\n1) seul"},
        // "\\" and "#" are markup; the markers with letters are not taken for bare ones.
        {u"a\\\\b#c 3f)x 6)y", u"abc \r\n3f) x \r\n6) y"},
        {u"mot  à   mot", u"mot à  mot"},
        {u"", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatStrongDefinition(QString::fromUtf16(c.in)), QString::fromUtf16(c.out))
            << QString::fromUtf16(c.in).toStdString();
}

TEST(StrongLemmaConversion, GreekStepsApplyInOrder) {
    // One replacement can produce the input of another, so reordering the steps changes results.
    // In "*a{rch'" the star goes, "{" moves in front of its vowel and "'" becomes "/", which gives
    // "{arch/".
    const struct {
        const char16_t* in;
        const char16_t* out;
    } cases[] = {
        {u"", u""},         {u"*qeo'\"", u"qeo/j"}, {u"*a{rch'", u"{arch/"},
        {u"*e{", u"e{"},                      // "e" is not one of the vowels moved behind a mark
        {u"xaj", u"~a"},    {u"xjo", u"~o"},  // "~o" becomes "o~", which a later step turns back
        {u"xoj", u"~o"},    {u"xoJ", u"~o"},  // "o~," -> "~o," -> "~o"
        {u"xhJ", u"h~"},                      // "h~," -> "~h," -> "h~"
        {u"xiJo", u"~io,"}, {u"x!'\"", u",/j"},     {u"xu]", u"]u"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(convertGreekLemma(QString::fromUtf16(c.in)), QString::fromUtf16(c.out))
            << QString::fromUtf16(c.in).toStdString();
}

TEST(StrongLemmaConversion, HebrewIsAOneCharacterMap) {
    // Each character is mapped once from the input: x gives c, c gives f and f gives j.
    // Replacements run one after another in the wrong order would carry an x on to j.
    EXPECT_EQ(convertHebrewLemma(u"fc:;]xa!@$/>"_s), u"jf''.ca~!#o/"_s);
    // The first character becomes "." and the last one is dropped, so the result can be shorter
    // than the input.
    EXPECT_EQ(convertHebrewLemma(QString(QChar(0xD2)) + u"b"_s + QChar(0xBF)), u".b"_s);
    EXPECT_EQ(convertHebrewLemma(u"*)EloHiym"_s), u"*)EloHiym"_s);
}

class StrongLookUp : public WindowTest {
protected:
    InstallTree tree;
    void SetUp() override {
        WindowTest::SetUp();
        tree.copySample(u"modules/Strong"_s);
        tree.copySample(u"modules/lsg"_s);
        tree.write(u"\\tools\\temp.txt"_s, "");
    }
    // The look-ups read the book and version from the main window to choose between the Greek and
    // the Hebrew dictionary, so both must be set before a call.
    void place(const QString& livre, const QString& version) {
        frmBible->cbolivre->setText(livre);
        frmBible->cboversion->setText(version);
    }
    // Loads a verse of "LSG & Strong", which leaves its token list in \tools\temp2.txt.
    void loadLsgStrong(QString livre, QString chapitre, QString verset) {
        place(livre, u"LSG & Strong"_s);
        fctLireLSGStrong2(livre, chapitre, verset);
    }
    // Reads the token list after a verse is loaded, or the definition after a successful look-up,
    // which overwrites that list.
    QByteArray channel() { return tree.read(u"\\tools\\temp2.txt"_s); }
};

// The final line break exists only in the file; the window's text ends without it, hence the
// chopped(2) where the two are compared.
const QByteArray k430 =
    "pluriel de 433; nom masculin; LSG - Dieu, dieux, juges; \r\n1) au pluriel \r\n1a) les chefs, les "
    "juges \r\n1b) les dieux \r\n2) au pluriel intensif \r\n2a) le vrai Dieu\r\n";

TEST_F(StrongLookUp, AFrenchWordOfGenesisOpensItsHebrewEntry) {
    loadLsgStrong(u"Genèse"_s, u"1"_s, u"1"_s);
    // The comma is stripped before the search. On return the argument no longer holds the word but
    // its five-digit key.
    QString mot = u"Dieu,"_s;
    fctLireStrongLSG2(mot);
    EXPECT_EQ(mot, u"00430"_s);
    FrmResultatStrong& w = *frmResultatStrong;
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(w.Caption(), u" Strong's Dictionary of Greek and Hebrew Words"_s);
    EXPECT_EQ(w.lblNStrong->Caption(), u"Strong : 430"_s);
    EXPECT_EQ(w.lblMotH->Caption(), u"~yhiloa/"_s);
    EXPECT_EQ(w.txtstrong->Text(), QString::fromLatin1(k430).chopped(2));
    EXPECT_EQ(channel(), k430);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(StrongLookUp, AFrenchWordOfJohnOpensItsGreekEntryWithTheLemmaCutAtTheComma) {
    loadLsgStrong(u"Jean"_s, u"1"_s, u"1"_s);
    QString mot = u"Dieu"_s;
    fctLireStrongLSG2(mot);
    EXPECT_EQ(mot, u"02316"_s);
    FrmResultatStrong& w = *frmResultatStrong;
    EXPECT_EQ(w.lblNStrong->Caption(), u"Strong : 2316"_s);
    // The stored lemma also carries the genitive after a comma. Cut there, *qeo!" remains and
    // converts to qeo,j, in which the comma comes from "!" and is not the separator. The file
    // temp.txt keeps the uncut lemma.
    EXPECT_EQ(w.lblmot->Caption(), u"qeo,j"_s);
    EXPECT_EQ(tree.read(u"\\tools\\temp.txt"_s), QByteArray("*qeo!\", qeou'\r\n"));
    EXPECT_EQ(channel(),
              ansi(u"nom masculin; LSG - Dieu, dieux, divin; \r\n1) un dieu ou une déesse \r\n2) le "
                   u"seul vrai Dieu \r\n1a) se rapporte aux choses de Dieu \r\n1b) ses conseils, "
                   u"ses intérêts\r\n"_s));
}

TEST_F(StrongLookUp, WordCleaningAndUnknownWords) {
    const struct {
        const char16_t* word;
        // The marks are tried once each in a fixed order. "Dieu;," loses its comma and then its
        // semicolon; "Dieu,;" does not end in a comma when that mark is tried, so only the
        // semicolon goes and "Dieu," remains.
        const char16_t* number;  // empty: "Mot inconnu"
    } cases[] = {
        {u"Dieu.", u"00430"},  {u"Dieu;,", u"00430"},  // each mark once, in the order , : ! ; .
        {u"Dieu,;", u""},                           // keeps its ",", which the list does not hold after Dieu
        {u"-cieux", u"08064"}, {u"ieu", u"00430"},  // found inside a longer word
        {u"Seigneur", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.word).toStdString());
        // A successful look-up replaces the token list with a definition, so the verse is loaded
        // again for each word.
        loadLsgStrong(u"Genèse"_s, u"1"_s, u"1"_s);
        dialogs.clear();
        // An answer is queued only for words that should open the message box, so that none is
        // left over for a later case.
        if (!*c.number) dialogs.answer(vbOK);
        QString mot = QString::fromUtf16(c.word);
        fctLireStrongLSG2(mot);
        EXPECT_EQ(mot, QString::fromUtf16(c.number));
        if (mot.isEmpty()) {
            ASSERT_EQ(dialogs.shown().size(), 1u);
            EXPECT_EQ(dialogs.shown()[0].prompt, u"Mot inconnu"_s);
            EXPECT_EQ(dialogs.shown()[0].style, vbOKOnly + vbInformation);
        } else {
            EXPECT_TRUE(dialogs.shown().empty());
        }
    }
}

TEST_F(StrongLookUp, TheGreekLookUpTurnsHebrewOutsideTheNewTestamentAndTheSeptuagint) {
    // The book decides the language unless the version is LXX: the same number 2316 finds nothing
    // in Genesis of the LSG, but opens the Greek entry in Genesis of the LXX.
    place(u"Genèse"_s, u"LSG"_s);
    QString numero = u"2316"_s;
    fctLireStrongFrN(numero);
    // shf.dat has no 02316: the window shows the number alone and the channel an empty line.
    EXPECT_EQ(numero, u"02316"_s);
    EXPECT_EQ(frmResultatStrong->lblNStrong->Caption(), u"Strong : 2316"_s);
    EXPECT_EQ(frmResultatStrong->lblMotH->Caption(), QString());
    EXPECT_EQ(channel(), QByteArray("\r\n"));

    place(u"Genèse"_s, u"LXX"_s);
    numero = u"2316"_s;
    fctLireStrongFrN(numero);
    EXPECT_EQ(frmResultatStrong->lblmot->Caption(), u"qeo,j"_s);

    place(u"Genèse"_s, u"LSG"_s);
    numero = u"430"_s;
    fctLireStrongFrN(numero);
    EXPECT_EQ(channel(), k430);
}

// Each look-up gives the window its language's font; the lemma labels, the definition box and the
// close button keep the fonts they were made with, whatever look-up came before.
TEST_F(StrongLookUp, TheDefinitionAndTheCloseButtonKeepTheirFonts) {
    tree.copySample(u"modules/Thayer"_s);
    tree.write(u"\\tools\\corrwh.txt"_s, "logov 3056 {N-NSM}\r\n");
    FrmResultatStrong& w = *frmResultatStrong;
    // The fonts are recorded before any look-up, because the window font changes with the language
    // and the controls must not follow it.
    const QFont box = w.txtstrong->font(), button = w.Command1->font();
    // A Greek or Hebrew Strong look-up, or the Thayer entry of a "W/H & Strong" word.
    auto lookUp = [this](const QString& version, QString word) {
        place(u"Jean"_s, version);
        if (version == u"W/H & Strong"_s) {
            frmBible->chkstrong->setValue(false);
            fctAnalyseWHStrong(word);
        } else if (version == u"LSG & Strong"_s) {
            fctLireStrongFrN(word);
        } else {
            fctLireATFrN(word);
        }
    };
    // The order of the cases matters. The Thayer entry sets no window font of its own, so it must
    // still show the Bwhebb 16 left by the Hebrew case before it.
    const struct {
        const char* what;
        QString version, word;
        const char16_t* windowFont;
        double windowSize;
    } cases[] = {
        {"Greek", u"LSG & Strong"_s, u"2316"_s, u"Bwgrkn", 14},
        {"Hebrew", u"BHS+"_s, u"430"_s, u"Bwhebb", 16},
        {"Thayer after the Hebrew", u"W/H & Strong"_s, u"logoV"_s, u"Bwhebb", 16},
        {"Greek again", u"LSG & Strong"_s, u"3056"_s, u"Bwgrkn", 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        lookUp(c.version, c.word);
        ASSERT_TRUE(w.Visible());
        EXPECT_FALSE(w.txtstrong->Text().isEmpty());
        EXPECT_EQ(w.FontName(), QString::fromUtf16(c.windowFont));
        EXPECT_EQ(w.FontSize(), c.windowSize);
        EXPECT_EQ(w.txtstrong->font().family(), box.family());
        EXPECT_EQ(w.txtstrong->font().pointSizeF(), box.pointSizeF());
        EXPECT_EQ(w.Command1->font().family(), button.family());
        EXPECT_EQ(w.Command1->font().pointSizeF(), button.pointSizeF());
        EXPECT_EQ(w.lblNStrong->font().family(), u"Times New Roman"_s);
        EXPECT_EQ(w.lblmot->font().family(), u"Bwgrkn"_s);
        EXPECT_EQ(w.lblmot->font().pointSizeF(), 14.25);
        EXPECT_EQ(w.lblMotH->font().family(), u"Bwhebb"_s);
        EXPECT_EQ(w.lblMotH->font().pointSizeF(), 20.25);
    }
    // If the box had used one of the language fonts from the start, the comparisons in the loop
    // could pass although it followed the window.
    EXPECT_NE(box.family(), u"Bwgrkn"_s);
    EXPECT_NE(box.family(), u"Bwhebb"_s);
}

TEST_F(StrongLookUp, AnEmptyHebrewNumberDoesNothing) {
    // The marker text shows that an empty number returns before the file is written, not merely
    // before a window opens.
    tree.write(u"\\tools\\temp2.txt"_s, "avant\r\n");
    QString numero;
    fctLireATFrN(numero);
    EXPECT_FALSE(frmResultatStrong.exists());
    EXPECT_EQ(channel(), QByteArray("avant\r\n"));
}

TEST_F(StrongLookUp, AMissingDictionaryThrowsAndShowsNothing) {
    // This second tree takes over from the fixture's, which does hold the dictionaries. The
    // exception must come before the window is created and before temp2.txt is written.
    InstallTree empty;
    place(u"Jean"_s, u"LSG & Strong"_s);
    QString numero = u"2316"_s;
    EXPECT_THROW(fctLireStrongFrN(numero), FileError);
    numero = u"430"_s;
    EXPECT_THROW(fctLireATFrN(numero), FileError);
    EXPECT_FALSE(frmResultatStrong.exists());
    EXPECT_FALSE(empty.exists(u"\\tools\\temp2.txt"_s));
}

TEST_F(StrongLookUp, BhsPlusWordsGiveTheirHebrewEntryOrNothing) {
    // In this list the tag stands before its word, Hebrew words are stored last letter first, and
    // a second number in parentheses may follow the tag.
    tree.write(u"\\tools\\temp2.txt"_s, "(1:1)\r\n<0776> Urah\r\n<0430> Myhla\r\n<01254> (8804) arb\r\n");
    QString mot = u"Myhla"_s;
    fctStrongBHSPlus(mot);
    EXPECT_EQ(mot, u"00430"_s);
    EXPECT_EQ(frmResultatStrong->lblNStrong->Caption(), u"Strong : 430"_s);
    EXPECT_EQ(channel(), k430);
    // Closing releases the window, so the exists() checks in the loop below show that no new one
    // was opened.
    frmResultatStrong->Command1_Click();
    EXPECT_FALSE(frmResultatStrong.exists());

    // "1:1" does occur in the list, but in the reference line, which has no tag. Unlike the French
    // look-up, this one reports an unknown word only by emptying the argument.
    for (const QString& word : {u"absent"_s, u"1:1"_s}) {
        tree.write(u"\\tools\\temp2.txt"_s, "(1:1)\r\n<0776> Urah\r\n");
        mot = word;
        fctStrongBHSPlus(mot);
        EXPECT_EQ(mot, QString());
        EXPECT_FALSE(frmResultatStrong.exists());
        EXPECT_TRUE(dialogs.shown().empty());
    }
}

TEST_F(StrongLookUp, TheBareNumberIsThatOfTheLastWordFollowedByATag) {
    // The last line ends with the word but has no tag, so the answer for "Dieu" stays 0431 from
    // the line before. The match is on whole words: "Dieu" does not take the tag of "Dieux", and
    // "Die" finds nothing.
    tree.write(u"\\tools\\temp2.txt"_s,
               ansi(u"1 a Dieu <0430>\r\nb Dieux <0999>\r\nc Dieu <0431> (8804)\r\nsans tag Dieu\r\n"_s));
    const struct {
        const char16_t* word;
        const char16_t* number;
    } cases[] = {{u"Dieu", u"0431"}, {u"Dieux", u"0999"}, {u"Die", u""}, {u"absent", u""}};
    for (const auto& c : cases) {
        QString mot = QString::fromUtf16(c.word);
        fctLireStrongC(mot);
        // The number comes back as written in the tag, with four digits, and not as the padded key
        // that the other look-ups return.
        EXPECT_EQ(mot, QString::fromUtf16(c.number)) << QString::fromUtf16(c.word).toStdString();
    }
    EXPECT_FALSE(frmResultatStrong.exists());
}

TEST_F(StrongLookUp, AMissingTokenListFindsNoWord) {
    place(u"Genèse"_s, u"LSG & Strong"_s);
    // No verse is loaded, so there is no token list. The first look-up reports this as an unknown
    // word and needs an answer; the second only empties its argument.
    dialogs.answer(vbOK);
    QString mot = u"Dieu"_s;
    fctLireStrongLSG2(mot);
    EXPECT_EQ(mot, QString());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    mot = u"Dieu"_s;
    fctLireStrongC(mot);
    EXPECT_EQ(mot, QString());
}

}  // namespace
}  // namespace kestrin::test
