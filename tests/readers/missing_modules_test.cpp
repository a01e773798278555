// A version whose module is missing, through the load-passage operation: the passage box stays empty,
// no file of the install folder is written, and the window keeps or takes the state of each row.
#include <gtest/gtest.h>

#include "morphology_greek/frm_parse2.h"
#include "readers_test_util.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

// What the window shows afterwards; nullptr: what it showed before (see the fixture).
struct MissingModule {
    const char16_t* version;
    const char16_t* book;
    const char16_t* reference;
    const char16_t* font;
    double size;  // 0: as before
    bool rightToLeft;
    const char16_t* bookBox;
    const char16_t* parseBuffer;  // the morphology window's first buffer
};

class MissingModules : public WindowTest, public ::testing::WithParamInterface<MissingModule> {};

TEST_P(MissingModules, LeaveThePassageEmptyAndWriteNoFile) {
    const MissingModule& m = GetParam();
    const QString version = QString::fromUtf16(m.version);
    InstallTree tree;
    // The channel files of the readers, as an earlier verse left them.
    for (const char16_t* channel :
         {u"\\tools\\temp.txt", u"\\tools\\temp2.txt", u"\\tools\\bhsplus.txt", u"\\tools\\corrwh.txt",
          u"\\tools\\corrigerneg.txt", u"\\modules\\WHpars\\morphwh.txt", u"\\modules\\BHSv\\corrbhs.txt"})
        tree.write(QString::fromUtf16(channel), "old entry\r\n");
    const auto before = folderContents(tree.root());
    frmBible->txtPassage->setFontName(u"Arial"_s);
    frmBible->txtPassage->setFontSize(9);
    frmBible->txtPassage->setRightToLeft(false);
    frmBible->txtPassage->setText(QString());
    frmBible->lblchapitre->setCaption(u"before"_s);
    frmBible->setCaption(u"Bible"_s);
    frmParse2->Text1->setText(u"ancien"_s);

    loadPassageOf(version, QString::fromUtf16(m.book), u"2"_s, u"3"_s);

    SCOPED_TRACE(version.toStdString());
    EXPECT_EQ(passageText(), QString());
    EXPECT_EQ(folderContents(tree.root()), before);
    EXPECT_EQ(frmBible->Caption(), u"Bible"_s);
    EXPECT_EQ(reference(), m.reference ? QString::fromUtf16(m.reference) : u"before"_s);
    EXPECT_EQ(passageFont(), m.font ? QString::fromUtf16(m.font) : u"Arial"_s);
    EXPECT_EQ(passageSize(), m.size ? m.size : 9);
    EXPECT_EQ(frmBible->txtPassage->RightToLeft(), m.rightToLeft);
    EXPECT_EQ(frmBible->cbolivre->Text(), QString::fromUtf16(m.bookBox ? m.bookBox : m.book));
    EXPECT_EQ(frmParse2->Text1->Text(), m.parseBuffer ? QString::fromUtf16(m.parseBuffer) : u"ancien"_s);
}

INSTANTIATE_TEST_SUITE_P(
    Readers, MissingModules,
    ::testing::Values(
        // Coded, spaced and reference-line records stop before the reference; the "TOB" row writes it
        // before its reader.
        MissingModule{u"Darby", u"Genèse"}, MissingModule{u"Vulgate", u"Genèse"},
        MissingModule{u"ASV", u"Genèse"}, MissingModule{u"KJV", u"Genèse"}, MissingModule{u"YLT", u"Genèse"},
        MissingModule{u"WEB", u"Genèse"}, MissingModule{u"BBE", u"Genèse"}, MissingModule{u"DR", u"Genèse"},
        MissingModule{u"WBST", u"Genèse"}, MissingModule{u"JER", u"Genèse"}, MissingModule{u"BFC", u"Genèse"},
        MissingModule{u"NET", u"Genèse"}, MissingModule{u"JPS", u"Genèse"},
        MissingModule{u"SG", u"Matthieu", nullptr, nullptr, 0, true}, MissingModule{u"LSG", u"Genèse"},
        MissingModule{u"TOB", u"Genèse", u"Genèse 2:3"},
        // The Greek coded records put Matthieu in the book box first.
        MissingModule{u"Stephanus", u"Genèse", nullptr, nullptr, 0, false, u"Matthieu"},
        MissingModule{u"Scrivener", u"Genèse", nullptr, nullptr, 0, false, u"Matthieu"},
        MissingModule{u"NA26+", u"Genèse", nullptr, nullptr, 0, false, u"Matthieu"},
        // Per-book modules write the reference with the list's name.
        MissingModule{u"NBS", u"Révélation", u"Révélation 2:3"},
        // Ancient corpora stop before the reference, except Josephus.
        MissingModule{u"APF-E", u"La Didachè"}, MissingModule{u"APF-G", u"La Didachè"},
        MissingModule{u"ANF", u"Justin - Apologie"}, MissingModule{u"Homère", u"Iliade"},
        MissingModule{u"Tischendorf+", u"Matthieu"},
        MissingModule{u"Flavius Josèphe", u"Vie de FJ", u"Vie de FJ 2:3", u"Bwgrkn", 14},
        // Chapter-structured modules.
        MissingModule{u"Crampon", u"Genèse"}, MissingModule{u"Martin", u"Genèse"},
        MissingModule{u"Ostervald", u"Genèse"},
        MissingModule{u"TMN", u"Genèse", nullptr, nullptr, 0, false, nullptr, u""},
        MissingModule{u"DIAGLOTT", u"Jean", u"Jean 2:3"},
        // Hebrew: "BHS" sets its font and right-to-left, "TM" writes the reference after its reader.
        MissingModule{u"BHS", u"Genèse", nullptr, u"Bwhebb", 0, true},
        MissingModule{u"TM", u"Genèse", u"Genèse 2:3", u"OLBHEB", 14},
        // Tagged Greek sets its font and keeps the channel and the buffer.
        MissingModule{u"NA27", u"Matthieu", nullptr, u"Bwgrkn", 14},
        MissingModule{u"WH+", u"Genèse", nullptr, u"Bwgrkn", 14, false, u"Matthieu"}));

}  // namespace
}  // namespace kestrin::test
