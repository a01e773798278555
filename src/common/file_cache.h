#pragma once
#include <sys/stat.h>

#include <QByteArray>
#include <ctime>
#include <optional>

// The last few files read whole, kept in memory so that a file read again while it is unchanged is
// not read from disk a second time (a search, then the load of its first hit, read the same text).
//
// A kept file serves a read only while the file at the path is the same: same device and inode, same
// size, same modification and status-change times to the nanosecond. A file is kept only once both
// times are more than three seconds older than the read: a file system may keep its times to a
// clock tick or to two seconds, so a later write within that time could leave them as they were,
// and a write may set the modification time back while the status-change time stays recent. Files
// under 64 KiB are cheaper to read again than to keep. At most four files and 32 MB are kept; the
// file used longest ago goes first.
namespace kestrin::file_cache {

// The bytes kept for the file `st` describes (fstat of the file just opened), if they are kept.
std::optional<QByteArray> find(const struct stat& st);

// Records a file just read from disk: its status, its bytes and the time its reading began.
void record(const struct stat& st, const QByteArray& bytes, const timespec& readStart);

// Forgets every kept file.
void clear();

// How many files were read from disk since the start of the program.
quint64 readsFromDisk();

}  // namespace kestrin::file_cache
