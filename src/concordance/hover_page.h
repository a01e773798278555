#pragma once
#include <QString>
#include <QStringList>

// Hover pages: one verse as a row of words, each showing what the system knows of it while the
// mouse rests on it. A page is the hover style block followed by the words' items, each item
// preceded (left to right) or followed (right to left) by one blank. Values from the modules,
// lexicons and decoders are escaped by the item builders; the pages' own literals go out as stored.
namespace kestrin::hover {

// The 26-line style block (CR LF between lines, none after the last); `top` is "2em" or "3em",
// `background` "#FFFFCE" or "#FFFFCC".
QString styleBlock(const QString& top, const QString& background);

// The four layouts of the class-form item and the values each takes, in order:
//   NA27, LXX: form, lemma, definition, analysis;
//   BHS: word, source form, analysis, definition;
//   BHSLXX: Hebrew word, Greek word.
enum class Layout { NA27, LXX, BHS, BHSLXX };
QString classItem(Layout layout, const QStringList& values);

// The title-form item: the tooltip, escaped for the attribute (a "'" becomes "&#39;"; the callers
// blank the apostrophes of dictionary glosses first), and the word part.
enum class TitleLayout { BHSP, WHP, LXX2, Vulgate };
QString titleItem(TitleLayout layout, const QString& tooltip, const QString& word);

enum class Direction { LeftToRight, RightToLeft };
// The style block and the items in verse order, laid out in `direction`.
QString assemble(const QString& style, const QStringList& items, Direction direction);

// Rewrites `\modules\TC\<fileName>` with the page and one CR LF (html::writeScratchPage: a page the system
// refuses is kept in memory in its place); returns whether the step ran.
bool writeSetPage(const QString& fileName, const QString& page);

}  // namespace kestrin::hover
