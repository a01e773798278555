// The user lexicons: records that read back as written, whole-or-nothing appends, the edit
// password read from the settings file.
#include "lexicons/user_lexicons.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <tuple>

#include "common/file_error.h"
#include "common/install_folder.h"
#include "common/record_append.h"
#include "common/settings.h"
#include "lexicons/hebrew_lexicon.h"
#include "support/test_env.h"

namespace kestrin::test {
namespace {

using namespace Qt::StringLiterals;

// Checks how user lexicon entries become one-line records, how those records are appended to
// files, and how the edit password is verified. The record builders return no value for fields
// that would break the format, and appendUserLexiconEntry turns that, or a failed write, into a
// message box and a false result. The append tests share an install tree, the recorded dialogs and
// a replaceable record writer, which has to be taken out again after use. The password test reads
// the digest first without a settings file and then with one.
struct RecordCase {
    const char16_t *hebreu, *prononciation, *francais, *notes;
    const char16_t* record;  // nullptr: refused
};

class HebrewRecord : public ::testing::TestWithParam<RecordCase> {};

TEST_P(HebrewRecord, IsBuiltOrRefused) {
    const RecordCase& c = GetParam();
    const auto r = hebrewLexiconRecord(QString::fromUtf16(c.hebreu), QString::fromUtf16(c.prononciation),
                                       QString::fromUtf16(c.francais), QString::fromUtf16(c.notes));
    // A null record marks a refusal; should a record come back all the same, its text is printed
    // with the failure.
    if (!c.record) {
        EXPECT_FALSE(r.has_value()) << r.value_or(QString()).toStdString();
        return;
    }
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(*r, QString::fromUtf16(c.record));
    // What is written reads back as the same four fields.
    const auto e = cutHebrewRecord(*r);
    // The cut has to find the same field borders again: in "a1/x1/y2/..." the first "1/" ends the
    // Hebrew field, so the pronunciation may itself hold "1/".
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->hebreu, QString::fromUtf16(c.hebreu));
    EXPECT_EQ(e->prononciation, QString::fromUtf16(c.prononciation));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HebrewRecord,
    ::testing::Values(
        RecordCase{u"rbd", u"davar", u"parole, mot", u"S 1697, BDB", u"rbd1/davar2/parole~ mot3/S 1697~ BDB"},
        RecordCase{u"", u"", u"", u"", u"1/2/3/"},
        // A line break of the notes becomes a blank: one record per line.
        RecordCase{u"a", u"b", u"c", u"un\r\ndeux\ntrois\rquatre", u"a1/b2/c3/un deux trois quatre"},
        // The notes may hold every marker, the pronunciation "1/", the French field "1/" and "2/".
        RecordCase{u"a", u"x1/y", u"p 1/ 2/", u"1/ 2/ 3/ S 3068", u"a1/x1/y2/p 1/ 2/3/1/ 2/ 3/ S 3068"},
        // A field ending in a marker's digit stays whole.
        RecordCase{u"a1", u"b2", u"c3", u"", u"a11/b22/c33/"}, RecordCase{u"a\"b", u"", u"", u"", nullptr},
        RecordCase{u"", u"\"", u"", u"", nullptr}, RecordCase{u"", u"", u"\"", u"", nullptr},
        RecordCase{u"", u"", u"", u"cf. \"x\"", nullptr}, RecordCase{u"a1/", u"", u"", u"", nullptr},
        RecordCase{u"a2/", u"", u"", u"", nullptr}, RecordCase{u"a3/", u"", u"", u"", nullptr},
        RecordCase{u"a", u"b2/", u"", u"", nullptr}, RecordCase{u"a", u"b3/", u"", u"", nullptr},
        RecordCase{u"a", u"b", u"c3/", u"", nullptr}));

TEST(GreekRecord, IsBuiltOrRefused) {
    // Commas become "~", and an empty notes field leaves the record ending at its "3/" marker.
    EXPECT_EQ(greekLexiconRecord(u"lo/goj"_s, u"parole, verbe"_s, QString()),
              u"lo/goj  parole~ verbe    3/"_s);
    // CR LF counts as one line break and gives a single blank; the notes may hold "3/" because
    // they come after the marker.
    EXPECT_EQ(greekLexiconRecord(u"a"_s, u"b\r\nc"_s, u"S 3056, 3/"_s), u"a  b c    3/S 3056~ 3/"_s);
    // A double quote is refused in whichever field it stands, and "3/" is refused in the two
    // fields before the notes, where it would be taken for the marker.
    for (const auto& [g, f, n] :
         {std::tuple{u"a\"", u"", u""}, std::tuple{u"", u"\"b\"", u""}, std::tuple{u"", u"", u"\""},
          std::tuple{u"a3/", u"", u""}, std::tuple{u"", u"b 3/", u""}})
        EXPECT_FALSE(greekLexiconRecord(QString::fromUtf16(g), QString::fromUtf16(f), QString::fromUtf16(n)));
}

class UserLexiconAppend : public WindowTest {
protected:
    InstallTree tree;
    void TearDown() override {
        // The writer set by a test may hold references to that test's local variables, so it must
        // be gone before another test appends.
        setRecordWriterForTests({});
        WindowTest::TearDown();
    }
};

TEST_F(UserLexiconAppend, AppendsTheQuotedRecordAndCreatesTheFile) {
    // This other file is there to make the tools folder exist; the append creates the lexicon file
    // but fails without its folder.
    tree.write(u"tools/lexiquegr.txt"_s, "");
    EXPECT_TRUE(appendUserLexiconEntry(kLexiqueHebreu, u"é1/2/3/"_s));
    EXPECT_TRUE(appendUserLexiconEntry(kLexiqueHebreu, u"b1/2/3/x"_s));
    // The é is stored as the single byte E9. The literal is split after it because the following
    // "1" would otherwise be read as part of the hex escape.
    EXPECT_EQ(tree.read(u"tools/lexiqueheb.dic"_s), QByteArray("\"\xE9"
                                                               "1/2/3/\"\r\n\"b1/2/3/x\"\r\n"));
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(UserLexiconAppend, ARefusedRecordWritesNothingAndSaysWhy) {
    tree.write(u"tools/lexiquegr.dic"_s, "\"old\"\r\n");
    const struct {
        const char* what;
        std::optional<QString> record;
        QString message;
    } cases[] = {
        {"refused by its fields", std::nullopt, kEntreeRefusee},
        {"Hebrew letter", u"\u05D0  aleph    3/"_s, kCaractereRefuse},
        {"Greek letter in the notes", u"a  b    3/\u03A9"_s, kCaractereRefuse},
        {"character outside the basic plane", u"a  b    3/\U0001F600"_s, kCaractereRefuse},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.clear();
        // The answer is queued before the call, since the message box opens inside it.
        dialogs.answer(vbOK);
        EXPECT_FALSE(appendUserLexiconEntry(kLexiqueGrecUtilisateur, c.record));
        // The refusal has to come before anything reaches the disk, so the old line stays byte for
        // byte.
        EXPECT_EQ(tree.read(u"tools/lexiquegr.dic"_s), QByteArray("\"old\"\r\n"));
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].prompt, c.message);
        EXPECT_EQ(dialogs.shown()[0].style, vbOKOnly + vbExclamation);
    }
    // Every character of Windows-1252 is kept, those of its 0x80-0x9F row included.
    dialogs.clear();
    // The euro sign becomes byte 80, œ becomes 9C and ÿ becomes FF, one byte per character.
    EXPECT_TRUE(appendUserLexiconEntry(kLexiqueGrecUtilisateur, u"\u20AC\u0153  \u00FF    3/"_s));
    EXPECT_EQ(tree.read(u"tools/lexiquegr.dic"_s), QByteArray("\"old\"\r\n\"\x80\x9C  \xFF    3/\"\r\n"));
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(UserLexiconAppend, AWriteFailingMidRecordLeavesTheFileAsItWas) {
    const QByteArray before = "\"a1/2/3/\"\r\n\"b1/2/3/\"\r\n";
    tree.write(u"tools/lexiqueheb.dic"_s, before);
    // Half the record reaches the file, then the disk is full.
    int calls = 0;
    // The first call reports a short count, which is not an error, so the append must call again
    // for the rest; that second call fails with ENOSPC.
    setRecordWriterForTests([&](int fd, const char* data, long size) -> long {
        if (calls++ == 0) return long(::write(fd, data, size_t(size / 2)));
        errno = ENOSPC;
        return -1;
    });
    dialogs.answer(vbOK);
    EXPECT_FALSE(appendUserLexiconEntry(kLexiqueHebreu, u"une entrée assez longue1/2/3/"_s));
    // One partial write and one failure: the append does not try again after the error.
    EXPECT_EQ(calls, 2);
    // The half record already on disk has been taken back, so the next append cannot run on from a
    // broken line.
    EXPECT_EQ(tree.read(u"tools/lexiqueheb.dic"_s), before);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].prompt, kAjoutImpossible);

    // A failed first append leaves no file behind.
    setRecordWriterForTests([](int, const char*, long) -> long {
        errno = EIO;
        return -1;
    });
    // appendRecord reports the failure by throwing FileError; the message box and the false result
    // seen above come from appendUserLexiconEntry.
    EXPECT_THROW(appendRecord(installPath(u"\\tools\\lexiquegr.dic"_s), u"x"_s), FileError);
    EXPECT_FALSE(tree.exists(u"tools/lexiquegr.dic"_s));
}

TEST_F(UserLexiconAppend, AMissingToolsFolderOrAFolderInTheWayFails) {
    dialogs.answer(vbOK);
    // Nothing has been written to the tree yet, so there is no tools folder and the append does
    // not create one.
    EXPECT_FALSE(appendUserLexiconEntry(kLexiqueHebreu, u"a1/2/3/"_s));
    EXPECT_EQ(dialogs.shown().back().prompt, kAjoutImpossible);
    dialogs.answer(vbOK);
    // Writing a file below lexiqueheb.dic makes that name a folder, which cannot be opened for
    // appending.
    tree.write(u"tools/lexiqueheb.dic/inside"_s, "x");  // a folder where the file should be
    EXPECT_FALSE(appendUserLexiconEntry(kLexiqueHebreu, u"a1/2/3/"_s));
    EXPECT_EQ(dialogs.shown().back().prompt, kAjoutImpossible);
}

TEST_F(UserLexiconAppend, PasswordFromTheDefaultOrTheSettingsFile) {
    // No settings file: the built-in digest, which none of these gives.
    EXPECT_EQ(lexiconEditPasswordDigest(), kBuiltInEditPasswordDigest);
    // The digest itself is among the wrong passwords: what is typed gets hashed before the
    // comparison, so knowing the stored text is not enough.
    for (const QString& wrong : {QString(), u"sésame"_s, kBuiltInEditPasswordDigest})
        EXPECT_FALSE(isLexiconEditPassword(wrong)) << wrong.toStdString();
    // A digest of "sésame" (UTF-8), upper case, among comments and other settings.
    tree.write(
        u"kestrin.ini"_s,
        "# r\xC3\xA9glages\r\n; autre\r\nautre = 1\r\n"
        "mot_de_passe_lexique_sha256 = "
        "0000000000000000000000000000000000000000000000000000000000000000\r\n"
        "  mot_de_passe_lexique_sha256=686F14B7389C463B8B75489E34AD82F4C206BFDB22ADD67C5C0368BBC2149DED\n");
    // Comment lines starting with "#" or ";" are passed over, and blanks around the equals sign do
    // not belong to the name or the value.
    EXPECT_EQ(setting(u"autre"_s, u"0"_s), u"1"_s);
    // A name that the file does not hold gives the caller's default.
    EXPECT_EQ(setting(u"absent"_s, u"défaut"_s), u"défaut"_s);
    // The name stands twice in the file and the later line wins, despite its leading blanks; its
    // upper-case digits come back in lower case, ready to compare with a computed digest.
    EXPECT_EQ(lexiconEditPasswordDigest(),
              u"686f14b7389c463b8b75489e34ad82f4c206bfdb22add67c5c0368bbc2149ded"_s);
    EXPECT_TRUE(isLexiconEditPassword(u"sésame"_s));
    // The match is exact: a capital, a trailing blank or a missing accent gives another digest.
    for (const QString& wrong : {u"Sésame"_s, u"sésame "_s, u"sesame"_s, QString()})
        EXPECT_FALSE(isLexiconEditPassword(wrong)) << wrong.toStdString();
}

}  // namespace
}  // namespace kestrin::test
