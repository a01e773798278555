#pragma once
#include <QString>
#include <functional>

namespace kestrin {

// Appends one record to a file the user adds to (the user lexicons): the record's bytes
// (Windows-1252) go out in one append, are flushed to the disk and checked. When the file does not
// end in a line feed, CR LF goes first in the same append, so that the record starts a line of its
// own. On any failure the file is cut back to the size it had before (a file the append created is
// removed) and FileError is thrown, so a record is either all there or not there at all. Only a
// regular file is appended to: a symbolic link at the path is refused rather than followed, a
// named pipe or a device is refused without waiting, and so is a folder that is really outside the
// install folder.
void appendRecord(const QString& path, const QString& record);

// Test seam of the write step: receives the open file, the bytes and their count, and returns the
// count written or -1 (as write(2) does). An empty function restores the real write.
using RecordWriter = std::function<long(int fd, const char* data, long size)>;
void setRecordWriterForTests(RecordWriter writer);

}  // namespace kestrin
