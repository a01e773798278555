// The Thayer look-up of a Greek Strong number in O-key records.
#include <gtest/gtest.h>

#include "lexicons/strong_dictionary.h"
#include "morphology_greek/frm_parse2.h"
#include "support/test_env.h"

namespace kestrin::test {
namespace {

using namespace Qt::StringLiterals;

// Looks up dictionary entries by Strong number in a small text file and checks both the key and
// the text shown. oKeyOf pads a number to five characters with the letter O and gives an empty key
// for empty or five-digit input. The fixture's entry helper sends a number through fctLireThayer,
// which rewrites it with O for zero, hands back the key and leaves the record in frmParse2's
// Text1.
TEST(OKey, ZerosAreOAndTheKeyIsFiveCharacters) {
    const struct {
        const char16_t* numero;
        const char16_t* key;
    } cases[] = {{u"5", u"OOOO5"},    {u"25", u"OOO25"}, {u"1OO", u"OO1OO"},
                 {u"3O56", u"O3O56"}, {u"", u""},        {u"12345", u""}};
    for (const auto& c : cases) EXPECT_EQ(oKeyOf(QString::fromUtf16(c.numero)), QString::fromUtf16(c.key));
}

class Thayer : public WindowTest {
protected:
    InstallTree tree;
    QString entry(QString numero, QString* back = nullptr) {
        QString entree = u"avant"_s;
        // Old text in the box and in entree exposes a look-up that leaves either of them
        // untouched, even when no record matches.
        frmParse2->Text1->setText(u"ancien"_s);
        fctLireThayer(numero, entree);
        if (back) *back = numero;
        EXPECT_EQ(entree, oKeyOf(numero));
        return frmParse2->Text1->Text();
    }
};

TEST_F(Thayer, TheFirstRecordOfTheKeyUpToTheNextCapitalO) {
    tree.write(u"\\modules\\Thayer\\thayer.txt"_s,
               "\r\nOOOO1,empty key record\r\n"
               "OO1OO\r\n\"one, hundred\"\r\noval\r\nOf kept out\r\n"
               "O3O56\r\nfirst\r\nO3O56\r\nsecond\r\nOOOO5\r\nlast\r\nend");
    QString back;
    // The quotes go but the comma inside them stays; lower-case "oval" belongs to the entry, while
    // the capital O of "Of" ends it.
    EXPECT_EQ(entry(u"100"_s, &back), u"OO1OO \r\none, hundred \r\noval"_s);
    EXPECT_EQ(back, u"1OO"_s);
    EXPECT_EQ(entry(u"3056"_s), u"O3O56 \r\nfirst"_s);
    EXPECT_EQ(entry(u"5"_s), u"OOOO5 \r\nlast \r\nend"_s);
    EXPECT_EQ(entry(u"1"_s), u"OOOO1 \r\nempty key record"_s);
    // No record, an empty key (the file's empty first field is no key) and too long a number.
    EXPECT_EQ(entry(u"7"_s), QString());
    EXPECT_EQ(entry(QString()), QString());
    EXPECT_EQ(entry(u"12345"_s), QString());
}

TEST_F(Thayer, AMissingFileLeavesTheBufferEmpty) {
    QString numero = u"30"_s, entree;
    frmParse2->Text1->setText(u"ancien"_s);
    fctLireThayer(numero, entree);
    EXPECT_EQ(entree, u"OOO3O"_s);
    EXPECT_EQ(frmParse2->Text1->Text(), QString());
}

}  // namespace
}  // namespace kestrin::test
