// The Greek-French lexicon look-up of a headword.
#include "lexicons/greek_lexicon.h"

#include <gtest/gtest.h>

#include "common/file_error.h"
#include "support/test_env.h"

namespace kestrin::test {
namespace {

using namespace Qt::StringLiterals;

class DefinirGrec : public WindowTest {
protected:
    InstallTree tree;
    QString gloss(QString mot) {
        QString definition = u"avant"_s;
        fctDefinirGrec(mot, definition);
        return definition;
    }
};

TEST_F(DefinirGrec, TheWholeHeadwordGivesItsPreparedGloss) {
    // A longer headword that begins with the key stands first: it must not answer for the key.
    tree.write(u"\\tools\\lexiquegr.txt"_s, ansi(u"lo/goj,Parole~ discours* Raison\r\n"
                                                 u"lo/g,mot court\r\n"
                                                 u"lo/g,second\r\n"
                                                 u"a)rxh/,\"commencement\"    ~ origine  \r\n"
                                                 u"qeo/j,\r\n"
                                                 u"ABD,capitales\r\n"_s));
    EXPECT_EQ(gloss(u"lo/goj"_s), u"parole, discours; raison"_s);
    EXPECT_EQ(gloss(u"lo/g"_s), u"mot court"_s);
    // Quotes go, a group of four blanks goes, "~" is shown as ",".
    EXPECT_EQ(gloss(u"a)rxh/"_s), u"commencement, origine"_s);
    // An empty gloss and an absent headword give the not-found text.
    EXPECT_EQ(gloss(u"qeo/j"_s), kPasDeDefinition);
    EXPECT_EQ(gloss(u"lo/go"_s), kPasDeDefinition);
    EXPECT_EQ(gloss(QString()), kPasDeDefinition);
    // Lines are compared in lower case, the key as given.
    EXPECT_EQ(gloss(u"abd"_s), u"capitales"_s);
    EXPECT_EQ(gloss(u"ABD"_s), kPasDeDefinition);
}

TEST_F(DefinirGrec, ChiIsLookedUpAsXAndTheCallerSeesIt) {
    tree.write(u"\\tools\\lexiquegr.txt"_s, "xwri/j,sans\r\n");
    QString mot = u"cwri/j"_s, definition;
    fctDefinirGrec(mot, definition);
    EXPECT_EQ(mot, u"xwri/j"_s);
    EXPECT_EQ(definition, u"sans"_s);
}

// An empty lexicon answers both look-ups with the not-found text, which is what their callers
// test for.
TEST_F(DefinirGrec, AnEmptyLexiconGivesTheNotFoundText) {
    tree.write(u"\\tools\\lexiquegr.txt"_s, "");
    EXPECT_EQ(gloss(u"lo/goj"_s), kPasDeDefinition);
    EXPECT_EQ(gloss(QString()), kPasDeDefinition);
    QString mot = u"parole"_s, definition = u"avant"_s;
    fctDefinirFrancais(mot, definition);
    EXPECT_EQ(definition, kPasDeDefinition);
}

TEST_F(DefinirGrec, AMissingLexiconThrowsAndLeavesTheDefinition) {
    QString mot = u"cai/"_s, definition = u"avant"_s;
    EXPECT_THROW(fctDefinirGrec(mot, definition), FileError);
    EXPECT_EQ(definition, u"avant"_s);
    EXPECT_EQ(mot, u"xai/"_s);
}

}  // namespace
}  // namespace kestrin::test
