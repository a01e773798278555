// Breaking right-to-left text into lines from its right end, on widths given per character.
#include "platform/line_breaking.h"

#include <gtest/gtest.h>

#include "support/test_env.h"

using namespace Qt::StringLiterals;

using namespace kestrin;

namespace {

// Every character is 1 wide, except "W", which is 3 wide.
double advance(QChar c) { return c == u'W' ? 3 : 1; }

// The text shown with "|" for a line break and "/" for a paragraph break.
QString readable(const QString& shown) {
    QString r = shown;
    r.replace(QChar::LineSeparator, u'|');
    r.replace(u'\n', u'/');
    return r;
}

TEST(LineBreaking, LinesFromTheRightEndWithinTheRoom) {
    struct Case {
        const char* text;
        double room;
        const char* shown;
    };
    const Case cases[] = {
        {"a b c", 10, "a b c"},       // fits
        {"aa bb cc", 5, "bb cc|aa"},  // a line exactly as wide as the room stays whole
        {"aa bb cc", 4.5, "cc|bb|aa"},
        {"aa bb cc", 1, "cc|bb|aa"},      // words wider than the room: one a line
        {"xxxxxxxx c", 3, "c|xxxxxxxx"},  // a long word is never cut
        {"W a", 3, "a|W"},                // widths add up, not characters
        {"a a a", 3, "a a|a"},
        {"a b\r\nc d\ne f\rg", 10, "a b/c d/e f/g"},  // CR LF, LF and CR end a paragraph each
        {"aa bb\r\ncc dd\r\n", 2, "bb|aa/dd|cc/"},    // each paragraph wraps on its own
        {"", 10, ""},
        {"abc", 0, "abc"},
    };
    for (const Case& c : cases) {
        const WrappedText w = wrapFromRight(QString::fromLatin1(c.text), c.room, advance);
        EXPECT_EQ(readable(w.shown), QString::fromLatin1(c.shown)) << c.text << " in " << c.room;
    }
}

TEST(LineBreaking, SegmentsMapTheShownTextBackToTheStoredText) {
    const QString stored = u"aa bb cc\r\ndd"_s;
    const WrappedText w = wrapFromRight(stored, 5, advance);
    EXPECT_EQ(readable(w.shown), u"bb cc|aa/dd"_s);
    const std::vector<TextSegment> expected = {{0, 3, 5}, {6, 0, 2}, {9, 10, 2}};
    EXPECT_EQ(w.segments, expected);
    for (const TextSegment& s : w.segments)
        EXPECT_EQ(w.shown.mid(s.document, s.length), stored.mid(s.stored, s.length));
}

}  // namespace
