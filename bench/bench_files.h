#pragma once
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <cstdlib>
#include <cstring>
#include <ctime>

// When the last module was written (its status-change time, which cannot be dated back).
inline time_t& lastModuleWritten() {
    static time_t written = 0;
    return written;
}

// Writes a generated module below the install folder and dates it an hour back, as an installed
// module is: a file modified or changed within the last seconds is never kept in memory between two
// reads (common/file_cache.h), and a benchmark should see what a user's search sees.
inline void writeInstalledModule(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) std::abort();
    out.close();
    const time_t anHourAgo = std::time(nullptr) - 3600;
    const timespec times[2] = {{anHourAgo, 0}, {anHourAgo, 0}};
    if (::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) != 0) std::abort();
    lastModuleWritten() = std::time(nullptr);
}

// Waits until the modules written are settled as installed ones are: their status-change times,
// set when they were written, more than three seconds old (a few seconds, once per program).
inline void waitUntilModulesSettled() {
    while (std::time(nullptr) <= lastModuleWritten() + 3) ::usleep(100 * 1000);
}

// The floor of a whole-text path: the file read whole and its bytes scanned once for a key it does
// not hold. Returns false when the file cannot be read.
inline bool readAndScanOnce(const QString& path) {
    static const QByteArray absent =
        "\x01"
        "absent";
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) return false;
    // Read into a buffer of the file's size, as the program reads a file whole: QFile::readAll
    // reserves more (33.6 MB for a file of 30 MB), past the size that the C allocator keeps for
    // reuse, so that each read would map and fault in fresh memory.
    QByteArray bytes(in.size(), Qt::Uninitialized);
    if (in.read(bytes.data(), bytes.size()) != bytes.size()) return false;
    const void* volatile found =
        memmem(bytes.constData(), size_t(bytes.size()), absent.constData(), size_t(absent.size()));
    (void)found;
    return true;
}
