#pragma once
#include <QUrl>

namespace kestrin {

// A local page kept in memory in place of its file (a generated page whose write the system refused,
// common/text_file.h) is shown under a scheme of its own, "kestrin-file:" followed by the file's path.
// Such a page is served whole, whatever its size, and what it links to by a relative address is asked
// for under the same scheme and served from the install folder (kept pages first), so that it finds
// its scripts and pictures beside it as the written page would.

// Registers the scheme. Called once, before the application object is made.
void registerKeptPageScheme();
// Installs the scheme's server on the web views' profile (once; later calls do nothing).
void serveKeptPages();

// The address under the kept pages' scheme of a local file's URL.
QUrl keptPageUrl(const QUrl& file);
bool isKeptPageUrl(const QUrl& url);
// True when `url` is a local file whose page is kept in memory in its place.
bool isKeptFile(const QUrl& url);
// The local file's URL of an address under the kept pages' scheme; any other address as it is.
QUrl fileUrlOf(const QUrl& url);

}  // namespace kestrin
