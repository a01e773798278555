#pragma once
#include <QString>

namespace kestrin::html {

// A list page (a concordance's passages, a line each after a <br>, all under the page's <font>) is
// one run of inline content: the web engine lays such a run out as one paragraph, whole, each time
// it draws it, so a long list drawn as it loads took time growing with the square of its length
// (an 8.9 MB list: 16 layouts of 0.5 to 1.5 s each, against 0.25 s for each new part once split).
//
// inLayoutBlocks splits such runs: at a <br> that ends a line holding something, once at least
// `every` characters have gone by since the last split, the inline elements open there (fonts, bold,
// italics...) are closed, an empty block stands for the <br>, and the same elements are opened again
// as they were written. The engine then lays out each part once, and a part that is done is not laid
// out again as the page grows. Nothing shown changes, nor the page's text: the block ends the line
// as the <br> did (a <br> kept beside a block would add an empty line to the text that is copied).
// No split is made where it could change the page's structure: inside a paragraph, a link, a span,
// a table outside its cells, in raw text (scripts, styles, comments), at a <br> with attributes, or
// after markup whose nesting the engine would repair in a way this pass does not follow.
inline constexpr qsizetype kLayoutBlockChars = 16 * 1024;
QString inLayoutBlocks(const QString& page, qsizetype every = kLayoutBlockChars);

}  // namespace kestrin::html
