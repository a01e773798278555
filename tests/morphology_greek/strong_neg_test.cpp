// The Strong look-up of a double-clicked word of "NEG+" and "LSG+" through \tools\corrigerneg.txt.
#include <gtest/gtest.h>

#include "app/frm_bible.h"
#include "common/file_error.h"
#include "lexicons/frm_resultat_strong.h"
#include "morphology_greek/greek_morphology.h"
#include "support/test_env.h"

namespace kestrin::test {
namespace {

using namespace Qt::StringLiterals;

class StrongNEG : public WindowTest {
protected:
    InstallTree tree;
    void SetUp() override {
        WindowTest::SetUp();
        tree.copySample(u"modules/Strong"_s);
        tree.write(u"\\tools\\corrigerneg.txt"_s, ansi(u"Au commencement <07225>\r\n"
                                                       u"~ Dieu <0430>\r\n"
                                                       u" les cieux <08064> et <0853>\r\n"
                                                       u" demi-Dieu <2316>\r\n"
                                                       u" sans fin <12\r\n"
                                                       u" parole <3056>\r\n"_s));
        frmBible->cbolivre->setText(u"Genèse"_s);
        frmBible->cboversion->setText(u"NEG+"_s);
    }
};

TEST_F(StrongNEG, TheLastWordBeforeATagGivesItsNumber) {
    const struct {
        const char16_t* word;
        const char16_t* number;  // empty: the message
        const char16_t* caption;
    } cases[] = {
        // The last line wins, and a longer word ending with the word matches: 2316, which in
        // Genèse goes to the Hebrew dictionary (no record there: the number alone).
        {u"Dieu", u"02316", u"Strong : 2316"},
        {u"cieux", u"08064", u"Strong : 8064"},  // a line with two tags gives its first
        {u"commencement", u"07225", u"Strong : 7225"},
        {u"Au", u"", nullptr},   // inside a group
        {u"fin", u"", nullptr},  // a tag without ">"
        {u"absent", u"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.word).toStdString());
        dialogs.clear();
        frmResultatStrong.Unload();
        if (!c.caption) dialogs.answer(vbOK);
        QString mot = QString::fromUtf16(c.word);
        fctLireStrongNEG(mot);
        EXPECT_EQ(mot, QString::fromUtf16(c.number));
        if (c.caption) {
            ASSERT_TRUE(frmResultatStrong.exists());
            EXPECT_EQ(frmResultatStrong->lblNStrong->Caption(), QString::fromUtf16(c.caption));
            EXPECT_TRUE(dialogs.shown().empty());
        } else {
            EXPECT_FALSE(frmResultatStrong.exists());
            ASSERT_EQ(dialogs.shown().size(), 1u);
            EXPECT_EQ(dialogs.shown()[0].prompt, u"Ce mot n'est pas apparenté à un numéro Strong"_s);
        }
    }
}

TEST_F(StrongNEG, AGreekNumberInTheNewTestamentOpensTheGreekEntry) {
    frmBible->cbolivre->setText(u"Jean"_s);
    QString mot = u"parole"_s;
    fctLireStrongNEG(mot);
    EXPECT_EQ(mot, u"03056"_s);
    EXPECT_EQ(frmResultatStrong->lblmot->Caption(), u"lo,goj"_s);
}

TEST_F(StrongNEG, AMissingChannelThrows) {
    InstallTree empty;
    QString mot = u"Dieu"_s;
    EXPECT_THROW(fctLireStrongNEG(mot), FileError);
    EXPECT_TRUE(dialogs.shown().empty());
}

}  // namespace
}  // namespace kestrin::test
