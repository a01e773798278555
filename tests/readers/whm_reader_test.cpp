// The WHM reader: the line decipher, the enciphering tool's inverse, and verses read from modules
// enciphered by that tool at test time.
#include <gtest/gtest.h>

#include "../../tools/whm_cipher.h"
#include "readers/hebrew.h"
#include "support/test_env.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

// Checks the byte cipher on its own, then the reader that uses it to find a verse in an enciphered
// module. A module is a list of lines, each enciphered separately: a header such as ">gn1:1", then
// numbered word lines. The reader turns the book name into a short code, opens that module, and
// returns the words while writing three channel files. Modules are built in the tests with the
// enciphering tool, so tool and reader have to stay exact inverses. The last test reads a stored
// sample instead.
const QString kTemp = u"\\modules\\WHM\\temp.txt"_s;
const QString kTemp2 = u"\\modules\\WHM\\temp2.txt"_s;
const QString kTemp3 = u"\\modules\\WHM\\temp3.txt"_s;

// A module as the tool writes it: each line enciphered, CR LF after each.
QByteArray module(const QList<QByteArray>& plain, const QByteArray& key) {
    QByteArray out;
    for (const QByteArray& line : plain) {
        // The key starts again at its first byte on every line, and the line end is added
        // unenciphered, so a module can be split into lines before it is deciphered. A refused
        // line fails the test but is written as an empty one, so the helper still returns a
        // module.
        const auto enciphered = whm_tool::encipherLine(line, key);
        EXPECT_TRUE(enciphered.has_value()) << line.toStdString();
        out += enciphered.value_or(QByteArray()) + "\r\n";
    }
    return out;
}

TEST(WhmDecipher, SubtractsTheCyclingKeyAndWrapsBy255) {
    // Each key byte is subtracted from the byte at its place, and a negative result gets 255
    // added, not 256: 10 - 20 + 255 = 245, which is 0xf5.
    EXPECT_EQ(whmDecipherBytes("\x0a", "\x14"), QByteArray("\xf5"));  // 10 - 20 gives 245
    // The fourth byte uses the key's first again.
    EXPECT_EQ(whmDecipherBytes("bcdb", "abc"), QByteArray("\x01\x01\x01\x01"));
    EXPECT_EQ(whmDecipherBytes("", "abc"), QByteArray());
    // The string form follows the same rule: "d" is 100 and the key is 97, 98, 99, which leaves 3,
    // 2, 1.
    EXPECT_EQ(fctdecrypter(u"ddd"_s, u"abc"_s), u"\x03\x02\x01"_s);
}

TEST(WhmDecipher, EveryByteTheToolAcceptsComesBack) {
    // The second key has bytes above 127, so the arithmetic must treat bytes as unsigned; the last
    // has a single byte, used at every position.
    for (const QByteArray key : {QByteArray("k3s"), QByteArray("\x01\xff\x80"), QByteArray("z")}) {
        int accepted = 0;
        for (int b = 0; b < 256; ++b) {
            // The byte at each position of the key.
            for (int pos = 0; pos < key.size(); ++pos) {
                const QByteArray plain = QByteArray(pos, 'a') + char(b);
                const auto enciphered = whm_tool::encipherLine(plain, key);
                // A refusal is a valid answer, since some bytes cannot make the round trip or
                // would encipher to a line end. The count below limits how many may be refused.
                if (!enciphered) continue;
                ++accepted;
                EXPECT_FALSE(enciphered->contains('\r') || enciphered->contains('\n'));
                EXPECT_EQ(whmDecipherBytes(*enciphered, key), plain) << b << " at " << pos;
            }
        }
        // With a key byte above 0, a difference never exceeds 254, with or without the added 255,
        // so no enciphered byte deciphers to 255.
        EXPECT_FALSE(whm_tool::encipherLine("\xff", key).has_value());  // 255 cannot come back
        // Allows on average six refusals among the 256 values for each key position, so a tool
        // that refused nearly everything could not pass the loop unnoticed.
        EXPECT_GE(accepted, 250 * key.size()) << key.toStdString();
    }
    EXPECT_FALSE(whm_tool::encipherLine("a", "").has_value());
}

// The code names the module file, "gn" for gn.whm. It comes from a list of exact names, not from
// the first letters: "Malachie" gives "ma" but "Matthieu" gives nothing, and neither does a name
// with the wrong case or a path in it.
TEST(WhmBooks, CodesOfTheOldTestament) {
    EXPECT_EQ(whmBookCode(u"Genèse"_s), u"gn"_s);
    EXPECT_EQ(whmBookCode(u"1 Samuel"_s), u"1s"_s);
    EXPECT_EQ(whmBookCode(u"Cantique des cantiques"_s), u"ca"_s);
    EXPECT_EQ(whmBookCode(u"Malachie"_s), u"ma"_s);
    EXPECT_EQ(whmBookCode(u"Matthieu"_s), QString());
    EXPECT_EQ(whmBookCode(u"genèse"_s), QString());
    EXPECT_EQ(whmBookCode(u"../gn"_s), QString());
}

class WhmReader : public ::testing::Test {
protected:
    void SetUp() override {
        tree.write(u"\\modules\\WHM\\gn.whm"_s,
                   module({">gn1:1", "1 lm 430 x@ncmpa", "2 )rb 1254@vqp3ms", "5 bad nocode",
                           "3 t)  853 a b@Po", ">gn1:2", "4 xx 1@ncmsa"},
                          kWhmDefaultKey.toLatin1()));
        tree.write(u"\\modules\\WHM\\1s.whm"_s,
                   module({">1s3:3", "1 a 1@n", ">1s3:4", "1 k)rq 7121@vqw3ms", ">1s4:1", "1 b 1@n"},
                          kWhmDefaultKey.toLatin1()));
        // Old content in each channel lets the tests tell a rewritten channel, even one holding a
        // single empty line, from one that was not touched.
        for (const QString& f : {kTemp, kTemp2, kTemp3}) tree.write(f, "previous\r\n");
    }
    InstallTree tree;
};

TEST_F(WhmReader, AThreeWordVerse) {
    QString livre = u"Genèse"_s;
    const WhmVerse v = readWhmVerse(livre, u"1"_s, u"1"_s);
    EXPECT_TRUE(v.opened);
    // The book argument is also an output: the reader replaces the name with the module's code.
    EXPECT_EQ(livre, u"gn"_s);
    // The word line without its "@" is skipped; the third field keeps its blanks.
    EXPECT_EQ(v.forms, QStringList({u"~l"_s, u"bra"_s, u"at"_s}));
    EXPECT_EQ(v.rests, QStringList({u" 430 x@ncmpa"_s, u" 1254@vqp3ms"_s, u"  853 a b@Po"_s}));
    // The prefix lists the words last to first, each followed by a blank.
    EXPECT_EQ(v.richPrefix, u"at bra ~l "_s);
    EXPECT_EQ(tree.read(kTemp), QByteArray("\r\n 430 x@ncmpa\r\n 1254@vqp3ms\r\n  853 a b@Po\r\n"));
    // Each line joins a form to the part of its rest from the "@" on, "~l" and "@ncmpa"; the
    // number before it is left out. All the channels start with an empty line.
    EXPECT_EQ(tree.read(kTemp2), QByteArray("\r\n~l@ncmpa\r\nbra@vqp3ms\r\nat@Po\r\n"));
    EXPECT_EQ(tree.read(kTemp3), tree.read(kTemp2));
}

TEST_F(WhmReader, VersesEndAtTheNextHeaderOrTheEndOfTheFile) {
    struct Case {
        const char16_t* book;
        const char16_t* chapter;
        const char16_t* verse;
        const char16_t* code;
        QStringList forms;
    } cases[] = {
        {u"1 Samuel", u"3", u"4", u"1s", {u"qrak"_s}},  // ends at the next chapter's header
        {u"Genèse", u"1", u"2", u"gn", {u"xx"_s}},      // the last verse of the book
    };
    for (const Case& c : cases) {
        QString livre = QString::fromUtf16(c.book);
        const WhmVerse v = readWhmVerse(livre, QString::fromUtf16(c.chapter), QString::fromUtf16(c.verse));
        EXPECT_TRUE(v.opened);
        EXPECT_EQ(livre, QString::fromUtf16(c.code));
        EXPECT_EQ(v.forms, c.forms) << livre.toStdString();
    }
}

// The module opens but has no 1:9. The channels are still rewritten, so words of an earlier verse
// cannot remain in them.
TEST_F(WhmReader, AVerseNotFoundWritesOneEmptyLineInEachChannel) {
    QString livre = u"Genèse"_s;
    const WhmVerse v = readWhmVerse(livre, u"1"_s, u"9"_s);
    EXPECT_TRUE(v.opened);
    EXPECT_TRUE(v.forms.isEmpty());
    EXPECT_TRUE(v.rests.isEmpty());
    EXPECT_EQ(v.richPrefix, QString());
    for (const QString& f : {kTemp, kTemp2, kTemp3}) EXPECT_EQ(tree.read(f), QByteArray("\r\n"));
}

TEST_F(WhmReader, UnknownBooksAndMissingModulesReadNothing) {
    struct Case {
        const char16_t* book;
        const char16_t* after;
    } cases[] = {{u"Matthieu", u"Matthieu"}, {u"..\\..\\gn", u"..\\..\\gn"}, {u"Exode", u"ex"}};
    for (const Case& c : cases) {
        QString livre = QString::fromUtf16(c.book);
        const WhmVerse v = readWhmVerse(livre, u"1"_s, u"1"_s);
        EXPECT_FALSE(v.opened);
        EXPECT_EQ(livre, QString::fromUtf16(c.after));
        EXPECT_TRUE(v.forms.isEmpty());
        for (const QString& f : {kTemp, kTemp2, kTemp3}) EXPECT_EQ(tree.read(f), QByteArray("previous\r\n"));
    }
}

TEST_F(WhmReader, TheKeyComesFromTheSettingsFile) {
    // The setting replaces the default key for every module. The Genesis module from SetUp,
    // enciphered with the default, therefore opens but yields no words.
    tree.write(u"\\kestrin.ini"_s, "WHMKey = Zq!\r\n");
    tree.write(u"\\modules\\WHM\\ex.whm"_s, module({">ex1:1", "1 hl) 428@Pd"}, "Zq!"));
    QString livre = u"Exode"_s;
    EXPECT_EQ(readWhmVerse(livre, u"1"_s, u"1"_s).forms, QStringList({u"alh"_s}));
    // Modules of the default key do not decipher with another.
    livre = u"Genèse"_s;
    EXPECT_TRUE(readWhmVerse(livre, u"1"_s, u"1"_s).forms.isEmpty());
}

TEST_F(WhmReader, AnyBytesInAModuleEndNormally) {
    QByteArray noise;
    // The noise is the same on each run. Since 37 is odd, any 256 consecutive values of i give
    // every byte once, so carriage returns, line feeds and zeros all occur in the module.
    for (int i = 0; i < 2000; ++i) noise += char((i * 37 + 11) % 256);
    tree.write(u"\\modules\\WHM\\lv.whm"_s, noise);
    // An empty module counts as opened, like the noise, and also leaves one empty line in the
    // channel.
    tree.write(u"\\modules\\WHM\\nu.whm"_s, "");
    for (const char16_t* book : {u"Lévitique", u"Nombres"}) {
        QString livre = QString::fromUtf16(book);
        const WhmVerse v = readWhmVerse(livre, u"1"_s, u"1"_s);
        EXPECT_TRUE(v.opened);
        EXPECT_EQ(tree.read(kTemp), QByteArray("\r\n"));
    }
}

// The sample module of Genesis 1:1-3, enciphered with the default key; its word forms are the
// "BHS+" sample's letters in the Bwhebb coding.
TEST(WhmSample, GenesisOneOneToThree) {
    InstallTree tree;
    tree.copySample(u"modules/WHM"_s);
    QString livre = u"Genèse"_s;
    const WhmVerse v = readWhmVerse(livre, u"1"_s, u"1"_s);
    EXPECT_EQ(v.forms,
              QStringList({u"tyvarb"_s, u"arb"_s, u"~yhla"_s, u"ta"_s, u"~ymvh"_s, u"taw"_s, u"#rah"_s}));
    EXPECT_EQ(v.rests.first(), u" R\")$IYT@ncfsa"_s);
    struct Case {
        const char16_t* verse;
        qsizetype words;
        const char16_t* lastCode;
    } cases[] = {{u"2", 14, u"@ncmpa"}, {u"3", 6, u"@ncbsa"}};
    for (const Case& c : cases) {
        // The previous call left the code in livre, so the book name has to be set again before
        // each read.
        livre = u"Genèse"_s;
        const WhmVerse w = readWhmVerse(livre, u"1"_s, QString::fromUtf16(c.verse));
        EXPECT_EQ(w.forms.size(), c.words);
        EXPECT_EQ(w.rests.size(), c.words);
        // The emptiness test comes first because last() must not be called on an empty list; a
        // verse without words then fails the check instead of stopping the program.
        EXPECT_TRUE(!w.rests.isEmpty() && w.rests.last().endsWith(QString::fromUtf16(c.lastCode)));
    }
}

}  // namespace
}  // namespace kestrin::test
