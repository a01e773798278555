#include "common/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDebug>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <mutex>
#include <optional>

#include "common/cp1252.h"
#include "common/file_cache.h"
#include "common/file_error.h"
#include "common/install_folder.h"
#include "common/program_log.h"
#include "common/record_append.h"
#include "common/vbstring.h"

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

QByteArray resolvedOrThrow(const QString& path) {
    QByteArray real = resolveNativePath(path);
    if (real.isEmpty()) throw FileError(path, u"path outside the install folder"_s);
    return real;
}

// Writes all of `bytes` to `fd`; false on any failure (a full disk, a size limit, an I/O error).
bool writeAll(int fd, const QByteArray& bytes) {
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= n;
    }
    return true;
}

// How a file written under a temporary name takes the place of the old one.
enum class Replacing {
    // A rename over the old file. On ext4 a rename that replaces a file also starts writing the new
    // file's blocks to disk at once (its safeguard for programs that rename without syncing), so
    // that after a power cut the name holds the new bytes rather than an empty file.
    Rename,
    // The two names exchanged, then the old file (now under the temporary name) removed: the same
    // replacement without that forced write-back. For the channel files, which every load rewrites
    // and which are read back at once: about a fifth of the cost of a rename there.
    Exchange,
};

// Puts `temp` in the place of `name`, both in the folder `dir`; false when it cannot. `old` is what
// fstatat found at `name` without following a link (nullptr: nothing). Only a regular file or a
// symbolic link is exchanged; a folder or anything else goes to the rename, which refuses to replace
// a folder as before. An exchange that fails (a file system that cannot exchange two names, a file
// gone meanwhile) leaves both names as they were, and the rename is tried instead.
bool replaceWith(int dir, const char* temp, const char* name, const struct stat* old, Replacing how) {
    if (how == Replacing::Exchange && old && (S_ISREG(old->st_mode) || S_ISLNK(old->st_mode))) {
        if (::renameat2(dir, temp, dir, name, RENAME_EXCHANGE) == 0) {
            if (::unlinkat(dir, temp, 0) == 0) return true;
            // What came back is not a file that can be removed (a folder put there meanwhile): put
            // it back where it was.
            ::renameat2(dir, temp, dir, name, RENAME_EXCHANGE);
            return false;
        }
    }
    return ::renameat(dir, temp, dir, name) == 0;
}

// Creates a new file under a temporary name beside `name` in the folder `dir` (a dot, the name, a
// dot and six random letters or digits), readable and writable by its owner only, as mkostemp
// would; mkostemp itself has no form relative to a folder descriptor. Returns the open file, or -1.
int createTemporary(int dir, const char* name, QByteArray& temp) {
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    temp = '.' + QByteArray(name) + ".XXXXXX";
    char* random = temp.data() + temp.size() - 6;
    for (int tries = 0; tries < 100; ++tries) {
        quint64 bits = QRandomGenerator::global()->generate64();
        for (int i = 0; i < 6; ++i, bits /= 62) random[i] = kLetters[bits % 62];
        const int fd = ::openat(dir, temp.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The folder of a file to write, or FileError: WriteRefused when it lies outside the install folder.
void throwUnlessOpen(const WriteFolder& folder, const QString& path) {
    if (folder.isOpen()) return;
    if (folder.refused()) throw WriteRefused(path, u"folder outside the install folder"_s);
    throw FileError(path, u"cannot open the folder"_s, folder.error());
}

// Writes a file whole under a temporary name beside it in the folder `dir`, then puts it in the
// place of the old file `name`. The rename (or exchange) replaces the directory entry itself, so a
// symbolic link at the name is replaced, never followed, and a write that fails part-way leaves the
// old file as it was.
void writeWholeIn(int dir, const char* name, const QByteArray& bytes, Replacing how, const QString& path) {
    QByteArray temp;
    const int fd = createTemporary(dir, name, temp);
    if (fd < 0) throw FileError(path, u"cannot open"_s, errno);
    mode_t mode = 0644;
    struct stat st;
    const bool exists = ::fstatat(dir, name, &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (exists && S_ISREG(st.st_mode)) mode = st.st_mode & 07777;
    const bool written = ::fchmod(fd, mode) == 0 && writeAll(fd, bytes);
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || !replaceWith(dir, temp.constData(), name, exists ? &st : nullptr, how)) {
        const int reason = errno;
        ::unlinkat(dir, temp.constData(), 0);
        throw FileError(path, u"cannot write"_s, reason);
    }
}

// Writes a file below the install folder whole. Every step names the file relative to its folder's
// descriptor (WriteFolder), so a folder on the way swapped for a link meanwhile cannot send any of
// it outside the install folder.
void writeWhole(const QString& path, const QByteArray& bytes, Replacing how = Replacing::Rename,
                WriteFolder::Folders folders = WriteFolder::Folders::Existing) {
    const WriteFolder folder(path, folders);
    throwUnlessOpen(folder, path);
    writeWholeIn(folder.fd(), folder.name(), bytes, how, path);
}

// The scratch files whose last write did not reach the disk, by resolved path: the bytes that write
// held, which every read of the path gets in place of the file (common/text_file.h). `any` spares
// the reads the lock while nothing is kept, as in a writable install folder.
struct KeptScratch {
    std::mutex lock;
    QHash<QByteArray, QByteArray> bytes;
    std::atomic<bool> any{false};
};

KeptScratch& keptScratch() {
    static KeptScratch kept;
    return kept;
}

// Reads a regular file whole. Anything else (a folder, a named pipe, a device) cannot be read: it
// is opened without blocking, so a pipe nobody writes to does not stop the program. A file read
// before and unchanged since comes from the kept files (common/file_cache.h).
QByteArray readWhole(const QString& path, const QByteArray& native) {
    timespec readStart{};
    ::clock_gettime(CLOCK_REALTIME, &readStart);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw FileError(path, u"cannot open"_s, errno);
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw FileError(path, u"not a regular file"_s);
    }
    if (std::optional<QByteArray> kept = file_cache::find(st)) {
        ::close(fd);
        return *std::move(kept);
    }
    // Read straight into the buffer, one byte larger than the file so that its end shows without a
    // copy; a file that grows meanwhile is read on.
    QByteArray out(qsizetype(st.st_size) + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    while (true) {
        if (filled == out.size()) out.resize(filled + 65536);
        const ssize_t n = ::read(fd, out.data() + filled, size_t(out.size() - filled));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int reason = errno;
            ::close(fd);
            throw FileError(path, u"cannot read"_s, reason);
        }
        if (n == 0) break;
        filled += n;
    }
    ::close(fd);
    out.truncate(filled);
    file_cache::record(st, out, readStart);
    return out;
}

}  // namespace

TextFile::TextFile(const QString& path) {
    const QByteArray native = resolvedOrThrow(path);
    realPath_ = QFile::decodeName(native);
    if (std::optional<QByteArray> kept = keptScratchBytes(native))
        bytes_ = *std::move(kept);
    else
        bytes_ = readWhole(path, native);
}

QStringList TextFile::lines() const {
    QStringList out;
    forEachLine([&](QByteArrayView line) {
        out << cp1252::decode(line);
        return true;
    });
    return out;
}

QStringList readLines(const QString& path) { return TextFile(path).lines(); }

namespace {

// Writes a scratch file whole. A write the system refuses keeps the bytes in memory in the file's
// place instead, until a later write of the path reaches the disk; only a path that names no file
// below the install folder throws.
void writeScratch(const QString& path, const QByteArray& bytes, Replacing how, WriteFolder::Folders folders) {
    KeptScratch& kept = keptScratch();
    try {
        writeWhole(path, bytes, how, folders);
    } catch (const FileError& e) {
        const QByteArray native = resolveNativePath(path);
        if (native.isEmpty()) throw;
        {
            const std::lock_guard guard(kept.lock);
            kept.bytes.insert(native, bytes);
            kept.any = true;
        }
        // The file's failure (its path and the system's reason), quoted and escaped on one line.
        qCDebug(lcKestrin) << "scratch file kept in memory, not written:" << QString::fromUtf8(e.what());
        return;
    }
    if (kept.any) {
        const QByteArray native = resolveNativePath(path);
        const std::lock_guard guard(kept.lock);
        kept.bytes.remove(native);
        kept.any = !kept.bytes.isEmpty();
    }
}

}  // namespace

void writeScratchLines(const QString& path, const QStringList& lines) {
    QByteArray bytes;
    for (const QString& l : lines) {
        bytes += cp1252::encode(l);
        bytes += "\r\n";
    }
    writeScratch(path, bytes, Replacing::Rename, WriteFolder::Folders::Existing);
}

void writeScratchText(const QString& path, const QString& text) {
    writeScratch(path, cp1252::encode(text), Replacing::Rename, WriteFolder::Folders::Existing);
}

void writeScratchCreatingFolders(const QString& path, const QByteArray& bytes) {
    writeScratch(path, bytes, Replacing::Rename, WriteFolder::Folders::Created);
}

std::optional<QByteArray> keptScratchBytes(const QByteArray& native) {
    KeptScratch& kept = keptScratch();
    if (!kept.any) return std::nullopt;
    {
        const std::lock_guard guard(kept.lock);
        if (const auto it = kept.bytes.constFind(native); it != kept.bytes.cend()) return *it;
    }
    // Paths match without regard to case where no file has the exact spelling: a file kept under
    // one spelling is the one another spelling names while the disk holds neither.
    struct stat st;
    if (::stat(native.constData(), &st) == 0) return std::nullopt;
    const QString wanted = QFile::decodeName(native);
    const std::lock_guard guard(kept.lock);
    for (auto it = kept.bytes.cbegin(); it != kept.bytes.cend(); ++it)
        if (vb::equalsNoCase(QFile::decodeName(it.key()), wanted)) return it.value();
    return std::nullopt;
}

void forgetKeptScratchFiles() {
    KeptScratch& kept = keptScratch();
    const std::lock_guard guard(kept.lock);
    kept.bytes.clear();
    kept.any = false;
}

void writeBytes(const QString& path, const QByteArray& bytes) { writeWhole(path, bytes); }

void writeBytesInFolder(int folder, const QByteArray& name, const QByteArray& bytes, const QString& path) {
    writeWholeIn(folder, name.constData(), bytes, Replacing::Rename, path);
}

void appendText(const QString& path, const QString& text) { appendRecord(path, text); }

bool removeFile(const QString& path) {
    const WriteFolder folder(path, WriteFolder::Folders::Existing);
    return folder.isOpen() && ::unlinkat(folder.fd(), folder.name(), 0) == 0;
}

bool fileExists(const QString& path) {
    const QByteArray native = resolveNativePath(path);
    if (native.isEmpty()) return false;
    if (keptScratchBytes(native)) return true;
    struct stat st;
    return ::stat(native.constData(), &st) == 0 && S_ISREG(st.st_mode);
}

// ---- Module access ----------------------------------------------------------------------------

QStringList splitLines(QByteArrayView bytes) {
    QStringList out;
    forEachLineOf(bytes, [&](QByteArrayView line) {
        out << cp1252::decode(line);
        return true;
    });
    return out;
}

FieldSpan fieldAt(QByteArrayView bytes, qsizetype from) {
    const char* p = bytes.data();
    const qsizetype n = bytes.size();
    qsizetype i = from;
    while (i < n && (p[i] == ' ' || p[i] == '\t')) ++i;
    FieldSpan f;
    qsizetype e = i;
    if (i < n && p[i] == '"') {
        f.begin = i + 1;
        const void* close = std::memchr(p + f.begin, '"', size_t(n - f.begin));
        f.end = close ? static_cast<const char*>(close) - p : n;
        e = close ? f.end + 1 : n;
        while (e < n && p[e] != ',' && !isLineEnd(p[e])) ++e;
    } else {
        f.begin = i;
        while (e < n && p[e] != ',' && !isLineEnd(p[e])) ++e;
        f.end = e;
    }
    if (e < n && p[e] == ',') {
        f.next = e + 1;
    } else {
        e = afterLineEnd(p, n, e);
        f.next = e < n ? e : -1;
    }
    return f;
}

QStringList splitFields(QByteArrayView bytes) {
    QStringList out;
    forEachFieldOf(bytes, [&](const FieldSpan& f) {
        out << cp1252::decode(bytes.sliced(f.begin, f.end - f.begin));
        return true;
    });
    return out;
}

void writeScratchChannel(const QString& path, const QString& text) {
    writeScratch(path, cp1252::encode(text + u"\r\n"_s), Replacing::Exchange, WriteFolder::Folders::Existing);
}

QStringList linesThroughScratchChannel(const QString& path, const QString& text) {
    QStringList lines;
    if (runStep([&] {
            writeScratchChannel(path, text);
            lines = readLines(path);
        }))
        return lines;
    return splitLines(cp1252::encode(text + u"\r\n"_s));
}

}  // namespace kestrin
