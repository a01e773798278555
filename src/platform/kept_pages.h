#pragma once
#include <QUrl>
#include <functional>

class QObject;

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

// The engine reads a page served under the scheme in pieces of 64 KiB. Each time it has read a further
// kKeptPageReadStep bytes of the page at `url` (its fragment aside), and once it has read the whole,
// `read` is called in the thread of `context` (with `whole` true the last time). Returns the
// listener's key for stopKeptPageReads, which must be called before `context` goes; 0 when no such
// page is being read (the engine has read it whole already), and `read` is never called.
constexpr qint64 kKeptPageReadStep = qint64(512) << 10;
int onKeptPageReads(QObject* context, const QUrl& url, std::function<void(bool whole)> read);
void stopKeptPageReads(int key);

// The address under the kept pages' scheme of a local file's URL.
QUrl keptPageUrl(const QUrl& file);
bool isKeptPageUrl(const QUrl& url);
// True when `url` is a local file whose page is kept in memory in its place.
bool isKeptFile(const QUrl& url);
// The local file's URL of an address under the kept pages' scheme; any other address as it is.
QUrl fileUrlOf(const QUrl& url);

}  // namespace kestrin
