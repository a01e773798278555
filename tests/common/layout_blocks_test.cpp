// Long runs of lines split into blocks: where a split goes, what it closes and opens again, and where
// none may go. How the engine shows a page split so is checked in the web view's tests.
#include "common/layout_blocks.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

TEST(LayoutBlocks, ABlockStandsForALineBreakWhereNothingButFormattingIsOpen) {
    struct Case {
        const char* what;
        const char16_t *page, *split;
    };
    const Case cases[] = {
        {"lines at the top", u"a<br>b<br>c", u"a<div></div>b<div></div>c"},
        {"lines in fonts and bold, closed and opened again as written",
         u"<font face='Arial' size='2'>x<b>y<br>z</b></font>",
         u"<font face='Arial' size='2'>x<b>y</b></font><div></div><font face='Arial' "
         u"size='2'><b>z</b></font>"},
        {"a marked word closed before the break", u"<FONT color=red><Strong>Et</Strong></FONT> a<BR>b",
         u"<FONT color=red><Strong>Et</Strong></FONT> a<div></div>b"},
        {"a quoted '>' and '<br>' in an attribute", u"<font title='a > <br>'>a<br>b</font>",
         u"<font title='a > <br>'>a</font><div></div><font title='a > <br>'>b</font>"},
        {"in a cell", u"<table><tr><td><b>a<br>b</b></td></tr></table>",
         u"<table><tr><td><b>a</b><div></div><b>b</b></td></tr></table>"},
        {"in a block that closed a paragraph", u"<p>a<div>b<br>c</div>", u"<p>a<div>b<div></div>c</div>"},
        {"bold closed out of order reopened by the text after it", u"<b><i>a</b>b<br>c",
         u"<b><i>a</b>b</i><div></div><i>c"},
        {"a header closed out of order, then the list",
         u"<font face ='Arial'>R <b> 3 passages </font></b><hr><br>&#8226; a<br>&#8226; b",
         u"<font face ='Arial'>R <b> 3 passages </font></b><hr><br>&#8226; a<div></div>&#8226; b"},
        {"the document's own tags", u"<html><head><title>t</title></head><body>a<br>b</body></html>",
         u"<html><head><title>t</title></head><body>a<div></div>b</body></html>"},
        {"a line break in a script or a comment is none",
         u"<script>var s = '<br>';</script><!-- <br> -->a<br>b",
         u"<script>var s = '<br>';</script><!-- <br> -->a<div></div>b"},
        {"a line left empty stays", u"a<br><br>b", u"a<div></div><br>b"},
        {"a line break written as XHTML", u"a<br />b", u"a<div></div>b"},
        {"an item after an item", u"<ul><li>a<br>b<li>c<br>d</ul>",
         u"<ul><li>a<div></div>b<li>c<div></div>d</ul>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(html::inLayoutBlocks(QString::fromUtf16(c.page), 1), QString::fromUtf16(c.split));
    }
}

// Where a block would change what the page holds or how the engine builds it, the page stays as
// written.
TEST(LayoutBlocks, NoSplitWhereABlockWouldChangeThePage) {
    const char16_t* const pages[] = {
        u"<p>a<br>b</p>",                // a paragraph would close
        u"<hr><br>a<div>b</div> <br>c",  // the lines the <br>s end hold nothing
        u"a<br clear=all>b",
        u"<a href='x.htm'>a<br>b</a>",  // one link would be two
        u"<span style='background: red'>a<br>b</span>",
        u"<table>a<br>b</table>",  // outside the cells
        u"<pre>a<br>b</pre>",
        u"<b><div>a</b>b<br>c</div>",        // bold closed out of order around a block
        u"<a href='x'>a<a href='y'>b<br>c",  // a link in a link
        u"<plaintext>a<br>b",
        u"<textarea>a<br>b</textarea>",
        u"<script>a<br>b",  // a script to the page's end
    };
    for (const char16_t* page : pages) {
        SCOPED_TRACE(QString::fromUtf16(page).toStdString());
        EXPECT_EQ(html::inLayoutBlocks(QString::fromUtf16(page), 1), QString::fromUtf16(page));
    }
}

TEST(LayoutBlocks, SplitsOnceEveryBlockOfCharacters) {
    const QString line = u"<br>&#8226; Gn 1:1 Au commencement"_s;
    QString page;
    for (int i = 0; i < 1000; ++i) page += line;
    const QString split = html::inLayoutBlocks(page, 10 * line.size() - 10);
    // A block for the <br> that ends the tenth line, then for every tenth.
    EXPECT_EQ(split.count(u"<div></div>"_s), 99);
    EXPECT_EQ(QString(split).replace(u"<div></div>"_s, u"<br>"_s), page);
    EXPECT_TRUE(split.startsWith(page.first(10 * line.size()) + u"<div></div>&#8226;"_s));
    // A page shorter than a block is left as it is, and so is one with no line break.
    EXPECT_EQ(html::inLayoutBlocks(page.first(300), 330), page.first(300));
    const QString noBreak = QString(page).remove(u"<br>"_s);
    EXPECT_EQ(html::inLayoutBlocks(noBreak, 330), noBreak);
}

}  // namespace
}  // namespace kestrin::test
