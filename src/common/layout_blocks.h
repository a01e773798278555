#pragma once
#include <QString>

namespace kestrin::html {

// A list page (a concordance's passages, a line each after a <br>, all under the page's <font>) is
// one run of inline content: the web engine lays such a run out as one paragraph, whole, each time
// it draws it, so a long list drawn as it loads took time growing with the square of its length
// (an 8.9 MB list: 16 layouts of 0.5 to 1.5 s each, against 0.25 s for each new part once split).
//
// inLayoutBlocks splits such runs: at a <br> that ends a line holding something and is followed by
// more of the line's run, once at least `every` characters have gone by since the last split, the
// inline elements open there (fonts, bold, italics...) are closed, an empty block stands for the
// <br>, and the same elements are opened again as they were written. The engine then lays out each
// part once, and a part that is done is not laid out again as the page grows. What is shown stays the
// same, and so do the text that is copied and the text a script reads (innerText): the block ends the
// line as the <br> did.
//
// The pass reads the page as the engine's parser does for a page with no document type (quirks mode,
// as every page the program writes): a <table> does not close an open paragraph, formatting closed
// out of order is opened again at the next text but not inside a table's cell, "<!-->" is a whole
// comment. No split is made where it could change the page or where the pass cannot be sure of what
// the engine builds: inside a paragraph, a link, a span, a table outside its cells, in raw text
// (scripts, styles, comments); at a <br> with attributes, or one followed by a block's start or end
// (where it gives the text an empty line that a block would not); where more than a few formatting
// elements are open, or one has attributes other than a face, a size, a colour, a title or a
// language (an id, a class or a style would show twice); nor anywhere after a document type, markup
// nested deeper than the pass follows, foreign content (svg, math), a select, text or markup that
// the engine moves out of a table, or markup whose nesting the engine repairs in a way the pass does
// not follow.
//
// The page grows by at most a thirty-second of its size and a few characters
// (layoutBlocksMaxSize), in time linear in its size.
inline constexpr qsizetype kLayoutBlockChars = 16 * 1024;
QString inLayoutBlocks(const QString& page, qsizetype every = kLayoutBlockChars);

// The largest size of a page of `size` characters once in blocks.
constexpr qsizetype layoutBlocksMaxSize(qsizetype size) { return size + size / 32 + 128; }

}  // namespace kestrin::html
