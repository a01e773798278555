#pragma once
#include <QString>
#include <optional>

// How the reference library hands a book or an address to the viewer windows.
namespace kestrin {

// Whether a book file below the install folder is there; when it is not, a message names it
// (relative to the install folder, with "/"), so that no empty viewer opens.
bool bookIsInstalled(const QString& file);

// Opens a PDF below the install folder in the PDF viewer: load the window, load the file, turn to
// `page` when there is one, set the title when there is one, show the window. A file the install
// folder lacks opens nothing: a message names it.
void openPdfDocument(const QString& file, std::optional<int> page, const std::optional<QString>& title);

// Opens a DjVu book below the install folder in the DjVu viewer at a start page, in page mode; a
// file the install folder lacks opens nothing: a message names it.
void openDjVuDocument(const QString& file, int page);

// "http://" + host + path and query.
QString webAddress(const QString& host, const QString& pathAndQuery);

// A value taken from the passage or the selection, made safe to insert into an address: the
// characters that could end the value, start another part of the address or be read as an escape
// ("&", "#", "?", ";", "/", "\", "%", "+", blanks, the no-break space and the control characters)
// are percent-encoded as UTF-8, and so are the noncharacters U+nFFFE and U+nFFFF of planes 1 to 16
// (which Qt's URL class would send as a lone surrogate); a value that is "." or ".." becomes "%2E"
// dots; everything else stays as it is.
QString addressValue(const QString& value);

// A chapter or verse number written with three digits: "00" before one character, "0" before two;
// longer and empty texts stay as they are.
QString threeDigits(const QString& number);

}  // namespace kestrin
