// Module files whose lines end with a lone LF or a lone CR read as the CR LF files do, for the readers
// that scan lines and continuation lines themselves.
#include <gtest/gtest.h>

#include "parallel/frm_rwp.h"
#include "readers_test_util.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

struct LineEndCase {
    const char* what;
    const char16_t* version;
    const char16_t* file;
    QByteArray bytes;
    const char16_t* book;
    const char16_t* shown;
};

class LineEnds : public WindowTest {
protected:
    InstallTree tree;
};

TEST_F(LineEnds, LoneLfAndLoneCrEndLinesAsCrLfDoes) {
    const LineEndCase cases[] = {
        {"NBS, LF", u"NBS", u"\\modules\\NBS\\Jean.txt", "1-1 a~ b\nc\n1-2 x\n", u"Jean", u"a, b\r\nc"},
        {"NBS, CR", u"NBS", u"\\modules\\NBS\\Jean.txt", "1-1 a\rc\r1-2 x", u"Jean", u"a\r\nc"},
        {"APF-E, LF", u"APF-E", u"\\modules\\APF\\ape.txt", "Did 1:1 a\nb\nDid 1:2 c\n", u"La Didachè",
         u"a b"},
        {"Josephus, LF", u"Flavius Josèphe", u"\\modules\\JOS\\jos.txt", "Ant 1:1 a\nb\nAnt 1:2 c",
         u"Antiquités judaïques", u" ab"},
        {"BHS, LF", u"BHS", u"\\modules\\BHSv\\wtt.txt", "Gen 1:10 x\nGen 1:1 ab cd\n", u"Genèse", u"ab cd"},
        {"TM, CR", u"TM", u"\\modules\\bhs\\bhs.txt", "Gen-1-10-x\rGen-1-1-A B\r", u"Genèse", u":B A"},
        {"NET, a line that holds the key only", u"NET", u"\\modules\\NET\\net.txt", "Gen 1:1 \nGen 1:2 x\n",
         u"Genèse", u""},
    };
    tree.write(u"\\tools\\keep.txt"_s, "");
    for (const LineEndCase& c : cases) {
        tree.write(QString::fromUtf16(c.file), c.bytes);
        frmBible->lblchapitre->setCaption(u"before"_s);
        loadPassageOf(QString::fromUtf16(c.version), QString::fromUtf16(c.book), u"1"_s, u"1"_s);
        EXPECT_EQ(passageText(), QString::fromUtf16(c.shown)) << c.what;
        EXPECT_EQ(reference(), QString::fromUtf16(c.book) + u" 1:1"_s) << c.what;
    }
    // The BHS word list is written with CR LF whatever the module's line ends.
    loadPassageOf(u"BHS"_s, u"Genèse"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(tree.read(u"\\tools\\temp.txt"_s), QByteArray("ab\r\ncd\r\n"));
}

TEST_F(LineEnds, WordPicturesReadLfOnlyFiles) {
    tree.write(u"\\modules\\RWP\\RWP.txt"_s, "Jean 1:1 (rwp)\nIn the\n\nbeginning\n<hr>\nnot shown\n");
    frmRWP->cbolivre->setText(u"Jean"_s);
    frmRWP->txtChapitre->setText(u"1"_s);
    frmRWP->txtVerset->setText(u"1"_s);
    EXPECT_EQ(frmRWP->txtResultat->Text(), u"In the beginning"_s);
}

}  // namespace
}  // namespace kestrin::test
