// Breaking text into lines at blanks, from its right end (right-to-left text) or from its left end,
// on widths given per character; and the rich-text box that lays out the coding fonts' text so.
#include "platform/line_breaking.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include "common/cp1252.h"
#include "platform/controls.h"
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

// As the Bwgrkn font draws them: accents and breathings (stored after their letter, or before a
// capital) have no width, every other character is 1 wide.
double bwgrknAdvance(QChar c) { return QStringLiteral("/,.\\`v~V[];'_+-=|").contains(c) ? 0 : 1; }

struct WrapCase {
    const char* text;
    double room;
    const char* shown;
};

using Wrapper = WrappedText (*)(const QString&, double, const std::function<double(QChar)>&);

void expectWrapped(const std::vector<WrapCase>& cases, Wrapper wrap, double (*width)(QChar)) {
    for (const WrapCase& c : cases) {
        const WrappedText w = wrap(QString::fromLatin1(c.text), c.room, width);
        EXPECT_EQ(readable(w.shown), QString::fromLatin1(c.shown)) << c.text << " in " << c.room;
    }
}

TEST(LineBreaking, LinesFromTheRightEndWithinTheRoom) {
    const std::vector<WrapCase> cases = {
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
        {"aa  bb", 2, " bb|aa"},    // one blank gives way to the break, the others stay
        {"aa bb  ", 2, "bb  |aa"},  // blanks that end the paragraph stay on its line
    };
    expectWrapped(cases, wrapFromRight, advance);
}

TEST(LineBreaking, LinesFromTheLeftEndBreakOnlyAtBlanks) {
    const std::vector<WrapCase> cases = {
        {"a b c", 10, "a b c"},
        {"aa bb cc", 5, "aa bb|cc"},  // the first line first
        {"aa bb cc", 4.5, "aa|bb|cc"},
        {"xxxxxxxx c", 3, "xxxxxxxx|c"},  // a long word is never cut
        {"a W", 3, "a|W"},
        {"a b\r\nc d\ne f\rg", 10, "a b/c d/e f/g"},
        {"aa bb\r\ncc dd\r\n", 2, "aa|bb/cc|dd/"},
        {"aa  bb", 2, "aa |bb"},
        {"  aa bb", 4, "  aa|bb"},  // blanks that begin a paragraph stay on its first line
        {"", 10, ""},
    };
    expectWrapped(cases, wrapFromLeft, advance);
}

// The Greek coding stores accents and breathings as punctuation bytes: a line never ends on one,
// and never parts a letter from the signs stored after it (or a capital from those before it).
TEST(LineBreaking, CodingSignsStayWithTheirLetter) {
    const std::vector<WrapCase> cases = {
        {"evpa,nw th/j avbu,ssou", 6, "evpa,nw|th/j|avbu,ssou"},
        {"evpa,nw th/j avbu,ssou", 9, "evpa,nw th/j|avbu,ssou"},
        {"th/j", 2, "th/j"},  // wider than the room: whole on its line
        {"kai. VAbraa,m", 6, "kai.|VAbraa,m"},
        {"u[datoj pneu/ma", 7, "u[datoj|pneu/ma"},
    };
    expectWrapped(cases, wrapFromLeft, bwgrknAdvance);
}

TEST(LineBreaking, SegmentsMapTheShownTextBackToTheStoredText) {
    const QString stored = u"aa bb cc\r\ndd"_s;
    const WrappedText w = wrapFromRight(stored, 5, advance);
    EXPECT_EQ(readable(w.shown), u"bb cc|aa/dd"_s);
    const std::vector<TextSegment> expected = {{0, 3, 5}, {6, 0, 2}, {9, 10, 2}};
    EXPECT_EQ(w.segments, expected);
    for (const TextSegment& s : w.segments)
        EXPECT_EQ(w.shown.mid(s.document, s.length), stored.mid(s.stored, s.length));

    const WrappedText left = wrapFromLeft(stored, 5, advance);
    EXPECT_EQ(readable(left.shown), u"aa bb|cc/dd"_s);
    const std::vector<TextSegment> fromLeft = {{0, 0, 5}, {6, 6, 2}, {9, 10, 2}};
    EXPECT_EQ(left.segments, fromLeft);
}

// The verses that were broken inside a word, one per coding that stores signs as punctuation
// bytes, in the passage box at every width from narrow to wide: each line the box shows ends at a
// blank of the verse or at its end.
TEST(LineBreaking, ThePassageBoxBreaksCodingTextOnlyBetweenWords) {
    struct Case {
        const char* family;
        QByteArray bytes;
    };
    const Case cases[] = {
        // Genese 1:2 of the Septuagint: the toolkit broke "th/j" after its circumflex.
        {"Bwgrkn",
         "h` de. gh/ h=n avo,ratoj kai. avkataskeu,astoj kai. sko,toj evpa,nw th/j avbu,ssou kai. "
         "pneu/ma qeou/ evpefe,reto evpa,nw tou/ u[datoj"},
        {"Grenet",
         "e)n a)rxh=| h)=n o( lo/goj, kai\\ o( lo/goj h)=n pro\\s to\\n qeo/n, kai\\ qeo\\s h)=n o( lo/goj."},
        {"Bwhebb",
         "~yiM'h; yneP.-l[; tp,x,r;m. ~yhiloa/ x;Wrw. ~Aht. yneP.-l[; $.v,xow. Whbow' Whto ht'y.h' "
         "#r,a'h'w."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        RichTextBox box(nullptr);
        box.setFontName(QString::fromLatin1(c.family));
        box.setFontSize(14);
        const QString verse = cp1252::decode(c.bytes);
        box.setText(verse);
        box.show();
        for (int width = 120; width <= 700; width += 3) {
            box.resize(width, 300);
            QApplication::processEvents();
            EXPECT_EQ(box.Text(), verse);
            for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next()) {
                const QString shown = b.text();  // line separators kept
                const QTextLayout* layout = b.layout();
                ASSERT_NE(layout, nullptr);
                for (int i = 0; i + 1 < layout->lineCount(); ++i) {
                    const QTextLine line = layout->lineAt(i);
                    const int end = line.textStart() + line.textLength();
                    const auto isBreak = [](QChar ch) { return ch == u' ' || ch == QChar::LineSeparator; };
                    EXPECT_TRUE(isBreak(shown[end - 1]) || isBreak(shown[end]))
                        << "width " << width << ": a line ends inside \""
                        << shown.mid(end - 4, 8).toStdString() << "\"";
                }
            }
        }
    }
}

// A word wider than the whole box keeps its line unbroken; the box scrolls to show it, and the
// scroll bar that appears leaves the text as it was written.
TEST(LineBreaking, AWordWiderThanThePassageBoxScrollsRatherThanBreaks) {
    struct Case {
        bool rightToLeft;
        const char16_t* shown;  // the box's lines, joined by "|"
    };
    const Case cases[] = {{false, u"avkataskeu,astoj|kai."}, {true, u"kai.|avkataskeu,astoj"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rightToLeft);
        RichTextBox box(nullptr);
        box.setFontName(u"Bwgrkn"_s);
        box.setFontSize(14);
        box.setRightToLeft(c.rightToLeft);
        box.setAlignment(c.rightToLeft ? Alignment::Right : Alignment::Left);
        box.setText(u"avkataskeu,astoj kai."_s);
        box.show();
        box.resize(70, 200);
        QApplication::processEvents();
        EXPECT_EQ(box.toPlainText().replace(u'\n', u'|'), QString::fromUtf16(c.shown));
        EXPECT_EQ(box.Text(), u"avkataskeu,astoj kai."_s);
        EXPECT_GT(box.horizontalScrollBar()->maximum(), 0);
        box.resize(400, 200);
        QApplication::processEvents();
        EXPECT_EQ(box.toPlainText(), u"avkataskeu,astoj kai."_s);
    }
}

}  // namespace
