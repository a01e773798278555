#include "common/file_cache.h"

#include <QMutex>
#include <QMutexLocker>
#include <list>

namespace kestrin::file_cache {
namespace {

constexpr qsizetype kMinBytes = 64 * 1024;
constexpr qsizetype kMaxBytes = 32 * 1024 * 1024;
constexpr std::size_t kMaxFiles = 4;
constexpr time_t kSettledSeconds = 3;

struct Identity {
    dev_t device;
    ino_t inode;
    off_t size;
    timespec modified, changed;

    explicit Identity(const struct stat& st)
        : device(st.st_dev), inode(st.st_ino), size(st.st_size), modified(st.st_mtim), changed(st.st_ctim) {}

    bool operator==(const Identity& o) const {
        return device == o.device && inode == o.inode && size == o.size &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
               changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

struct Kept {
    Identity identity;
    QByteArray bytes;
};

struct Cache {
    QMutex mutex;
    std::list<Kept> files;  // the file used last first
    quint64 reads = 0;
};

Cache& cache() {
    static Cache c;
    return c;
}

qsizetype keptBytes(const std::list<Kept>& files) {
    qsizetype total = 0;
    for (const Kept& k : files) total += k.bytes.size();
    return total;
}

}  // namespace

std::optional<QByteArray> find(const struct stat& st) {
    Cache& c = cache();
    const QMutexLocker lock(&c.mutex);
    const Identity wanted(st);
    for (auto it = c.files.begin(); it != c.files.end(); ++it) {
        if (!(it->identity == wanted)) continue;
        c.files.splice(c.files.begin(), c.files, it);
        return c.files.front().bytes;
    }
    return std::nullopt;
}

void record(const struct stat& st, const QByteArray& bytes, const timespec& readStart) {
    Cache& c = cache();
    const QMutexLocker lock(&c.mutex);
    ++c.reads;
    const Identity identity(st);
    // The same file (device and inode) kept in an older state goes in any case.
    c.files.remove_if([&](const Kept& k) {
        return k.identity.device == identity.device && k.identity.inode == identity.inode;
    });
    // Both times must be settled: a writer may set the modification time back (a copy that keeps
    // the original's times), and the status-change time, which it cannot set, may come from a
    // coarse clock (ext2), so that two writes a few milliseconds apart leave it as it was.
    const bool settled = st.st_mtim.tv_sec + kSettledSeconds < readStart.tv_sec &&
                         st.st_ctim.tv_sec + kSettledSeconds < readStart.tv_sec;
    if (!settled || bytes.size() != qsizetype(st.st_size) || bytes.size() < kMinBytes ||
        bytes.size() > kMaxBytes)
        return;
    c.files.push_front({identity, bytes});
    while (c.files.size() > kMaxFiles || keptBytes(c.files) > kMaxBytes) c.files.pop_back();
}

void clear() {
    Cache& c = cache();
    const QMutexLocker lock(&c.mutex);
    c.files.clear();
}

quint64 readsFromDisk() {
    Cache& c = cache();
    const QMutexLocker lock(&c.mutex);
    return c.reads;
}

}  // namespace kestrin::file_cache
