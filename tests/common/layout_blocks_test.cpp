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
        // Read as the engine reads a page with no document type.
        {"formatting closed before a table is not opened again in its cells",
         u"<div><b>gras</div><table><tr><td>a<br>b</td></tr></table>",
         u"<div><b>gras</div><table><tr><td>a<div></div>b</td></tr></table>"},
        {"but after the table", u"<div><b>gras</div><table><tr><td>a</td></tr></table>c<br>d",
         u"<div><b>gras</div><table><tr><td>a</td></tr></table>c</b><div></div><b>d"},
        {"formatting closed in a cell is forgotten with it",
         u"<table><tr><td><div><b>a</div></td><td>b<br>c</td></tr></table>",
         u"<table><tr><td><div><b>a</div></td><td>b<div></div>c</td></tr></table>"},
        {"a table's end closes its open cell", u"<table><tr><td><i>a</table>b<br>c",
         u"<table><tr><td><i>a</table>b<div></div>c"},
        {"a comment closed at once", u"<!-->a<br>b", u"<!-->a<div></div>b"},
        {"a quote within an unquoted value opens nothing", u"<font color=='red>'>a<br>b</font>",
         u"<font color=='red>'>a</font><div></div><font color=='red>b</font>"},
        {"a line followed by markup with no box, then text", u"a<br> <!-- x --></b><b>c</b>",
         u"a<div></div> <!-- x --></b><b>c</b>"},
        {"a line followed by an image", u"a<br><img src='x.png'>", u"a<div></div><img src='x.png'>"},
        {"six formatting elements", u"<b><i><u><s><tt><em>a<br>b",
         u"<b><i><u><s><tt><em>a</em></tt></s></u></i></b><div></div><b><i><u><s><tt><em>b"},
        {"attributes that show once in two copies", u"<FONT Color=red size=+1 lang=fr title=t>a<br>b",
         u"<FONT Color=red size=+1 lang=fr title=t>a</font><div></div><FONT Color=red size=+1 lang=fr "
         u"title=t>b"},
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
        // A table does not close a paragraph in quirks mode: the lines after it are in the paragraph.
        u"<p>x<table><tr><td>t</td></tr></table>a<br>b",
        // Comments as the engine ends them: each hides nothing of the paragraph after it.
        u"<!--><p>a<!-- -->b<br>c",
        u"<!---><p>a<!-- -->b<br>c",
        u"<!-- x --!><p>a<!-- -->b<br>c",
        // A <br> just before a block's start or end gives the text a script reads an empty line.
        u"a<br><p>b</p>",
        u"a<br> <hr>b",
        u"a<br>&#32;<b></b><div>b</div>",
        u"<div>a<br></div>b",
        u"<ul><li>a<br></li><li>b</ul>",
        u"<ul><li>a<br><li>b</ul>",
        u"<table><tr><td>a<br></td><td>b</td></tr></table>",
        u"<center>a<br></center>b",
        u"a<br></font></body>",
        u"a<br>",
        // Formatting that a second copy would show twice.
        u"<font id='f'>a<br>b</font>",
        u"<b style='border: 1px solid'>a<br>b</b>",
        u"<i class=c>a<br>b</i>",
        u"<FONT STYLE=\"background: yellow\">a<br>b</FONT>",
        // More formatting open than a block is worth, or start tags longer than the page may grow by.
        u"<b><i><u><s><tt><em><big>a<br>b",
        u"<font title='Une tr\u00e8s longue infobulle, bien plus longue que ce que la page peut gagner en "
        u"blocs, si longue que la fermer et la rouvrir co\u00fbterait plus que le bloc'>a<br>b",
        // An empty line: "</br>" is a line break.
        u"a</br><br>b",
        // Markup the engine reads by other rules, or moves out of a table.
        u"<!DOCTYPE html>a<br>b",
        u"<select><b></select>a<br>b",
        u"<table><b><tr><td>a</td></tr></table>c<br>d",
        u"<script>x<!--<script></script>a<br>b--></script>",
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

// However its formatting is left open or written, a page grows by a few per cent at most: a split
// reopens only a few elements, and none once the page has grown by its bound.
TEST(LayoutBlocks, APageGrowsByAFewPerCentAtMost) {
    const QString line =
        u"<br>&#8226; Gn 1:1 Au commencement, Dieu <font color='red'><b>cr\u00e9a</b></font>"_s;
    const QString longTitle(400, u't');
    struct Case {
        const char* what;
        QString opening, eachLine;
        bool splits;
    };
    const Case cases[] = {
        {"a list", u"<font face='Arial' size='2'>"_s, {}, true},
        {"every line leaves a font open", {}, u"<font color='red'>"_s, false},
        {"every line leaves a font and bold open", {}, u"<font><b>"_s, false},
        {"a paragraph under many fonts", QString(u"<font>"_s).repeated(100000) + u"<p>"_s, {}, false},
        {"fonts with long start tags",
         QString(u"<font title='"_s + longTitle + u"'>"_s).repeated(5),
         {},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString page = c.opening;
        const qsizetype lines = 1 << 20;
        while (page.size() < c.opening.size() + lines) page += line + c.eachLine;
        const QString split = html::inLayoutBlocks(page);
        EXPECT_LE(split.size(), html::layoutBlocksMaxSize(page.size()));
        EXPECT_LE(double(split.size()) / double(page.size()), 1.04);
        EXPECT_EQ(split.contains(u"<div></div>"_s), c.splits);
    }
}

}  // namespace
}  // namespace kestrin::test
