#include "common/record_append.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "common/cp1252.h"
#include "common/file_error.h"
#include "common/install_folder.h"
#include "common/text_file.h"

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

RecordWriter& writerSeam() {
    static RecordWriter writer;
    return writer;
}

long writeSome(int fd, const char* data, long size) {
    if (writerSeam()) return writerSeam()(fd, data, size);
    return long(::write(fd, data, size_t(size)));
}

bool writeAll(int fd, const QByteArray& bytes) {
    const char* p = bytes.constData();
    long left = long(bytes.size());
    while (left > 0) {
        const long n = writeSome(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= n;
    }
    return true;
}

}  // namespace

void setRecordWriterForTests(RecordWriter writer) { writerSeam() = std::move(writer); }

void appendRecord(const QString& path, const QString& record) {
    // The file is named relative to its folder's descriptor at every step, so a folder swapped for
    // a link meanwhile cannot send the append outside the install folder.
    const WriteFolder folder(path, WriteFolder::Folders::Existing);
    if (!folder.isOpen()) {
        if (folder.refused()) throw WriteRefused(path, u"path or folder outside the install folder"_s);
        throw FileError(path, u"cannot open the folder"_s, folder.error());
    }
    const int dir = folder.fd();
    struct stat before;
    const bool existed = ::fstatat(dir, folder.name(), &before, AT_SYMLINK_NOFOLLOW) == 0;
    // Opened without blocking: a named pipe nobody reads would hold the open for ever. Read access
    // lets the last byte be checked.
    const int fd =
        ::openat(dir, folder.name(), O_RDWR | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) throw FileError(path, u"cannot open"_s, errno);
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw FileError(path, u"not a regular file"_s);
    }
    // A last line without its line end would be glued to the record: end it first.
    QByteArray bytes;
    char last = '\n';
    if (st.st_size > 0 && ::pread(fd, &last, 1, st.st_size - 1) != 1) last = 0;
    if (last != '\n') bytes = "\r\n";
    bytes += cp1252::encode(record);
    struct stat after;
    errno = 0;  // stays 0 when no call failed (a size that does not add up)
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0 && ::fstat(fd, &after) == 0 &&
                         after.st_size == st.st_size + bytes.size();
    if (!written) {
        const int reason = errno;
        const bool cut = ::ftruncate(fd, st.st_size) == 0;
        ::close(fd);
        if (!existed && cut) ::unlinkat(dir, folder.name(), 0);
        throw FileError(path, cut ? u"cannot write"_s : u"cannot write, and the file could not be cut back"_s,
                        reason);
    }
    if (::close(fd) != 0) {
        const int reason = errno;
        // The bytes may not have reached the disk: take the record back out.
        const int again = ::openat(dir, folder.name(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (again >= 0) {
            [[maybe_unused]] const int cut = ::ftruncate(again, st.st_size);  // reported below either way
            ::close(again);
        }
        throw FileError(path, u"cannot write"_s, reason);
    }
}

}  // namespace kestrin
