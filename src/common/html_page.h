#pragma once
#include <QByteArray>
#include <QChar>
#include <QString>

// The generated pages: values from modules, lexicons, decoders or the user made safe to insert
// into a page, and the page written whole. The pages' own literals and the HTML data files of the
// install folder are not passed through these helpers: they go out as stored.
namespace kestrin::html {

// A value in element content: "&" and "<" become "&amp;" and "&lt;".
QString text(const QString& value);
// A value inside an attribute delimited by `quote`: as `text`, and the quote becomes "&#39;" or
// "&quot;".
QString attribute(const QString& value, QChar quote = u'\'');
// A value inside a script string: every character but ASCII letters, digits, blanks and ":"
// becomes a "\uHHHH" escape.
QString scriptString(const QString& value);

// What opens every page the program writes: it names the page's coding, Windows-1252, so that the
// web view reads it so whatever bytes it holds. Undeclared, the engine guesses a page's coding from
// its bytes, and a page rich in bytes above 0x7F (the Hebrew pages' maqaf, 0x83) was read as
// Shift_JIS or Mac Roman.
inline constexpr char16_t kCodingDeclaration[] = u"<meta charset=\"windows-1252\">";

// A page as it is written: the coding declaration first (after a document type declaration, which
// must stay first), then the page as given.
QString withCodingDeclared(const QString& page);

// Writes a page below the install folder whole, in Windows-1252, as a scratch file
// (common/text_file.h): under a temporary name beside it, then renamed over the old page, so a
// viewer never reads half a page and a symbolic link at the page's place is replaced, not written
// through. Creates the page's folder when it is missing (through folder descriptors, as every write
// reaches its folder). A page the system refuses (a folder outside the install folder, a read-only
// or full disk) is kept in memory in its place, where the readers and the web view find it.
// The page goes out with its coding declared (withCodingDeclared), its long runs of lines in blocks
// the web view lays out one by one (common/layout_blocks.h).
void writeScratchPage(const QString& path, const QString& page);

}  // namespace kestrin::html
