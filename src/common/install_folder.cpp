#include "common/install_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <cerrno>

#include "common/cp1252.h"
#include "common/vbstring.h"

namespace kestrin {
namespace {

QString& folderSetting() {
    static QString folder;
    return folder;
}

QString normalizedFolder() {
    QString f = installFolder();
    while (f.endsWith(u'/') && f.size() > 1) f.chop(1);
    return f;
}

// A directory entry's name as the stored data spells it: names written in UTF-8 read as such,
// other names as Windows-1252 bytes.
QString entryName(const QByteArray& raw) {
    QString utf8 = QString::fromUtf8(raw);
    if (!utf8.contains(QChar::ReplacementCharacter) && utf8.toUtf8() == raw) return utf8;
    return cp1252::decode(raw);
}

bool existsRaw(const QByteArray& path) {
    struct stat st;
    return ::stat(path.constData(), &st) == 0;
}

// The on-disk bytes of one component: exact first, then the same text in either spelling, then
// without regard to case. A component that does not exist keeps its UTF-8 spelling.
QByteArray matchComponent(const QByteArray& dir, const QString& name) {
    const QByteArray utf8 = name.toUtf8();
    if (existsRaw(dir + '/' + utf8)) return utf8;
    std::vector<QByteArray> entries;
    if (DIR* d = ::opendir(dir.constData())) {
        while (dirent* e = ::readdir(d)) {
            QByteArray n(e->d_name);
            if (n != "." && n != "..") entries.push_back(n);
        }
        ::closedir(d);
    }
    for (const QByteArray& e : entries)
        if (entryName(e) == name) return e;
    for (const QByteArray& e : entries)
        if (vb::equalsNoCase(entryName(e), name)) return e;
    return utf8;
}

}  // namespace

QString installFolder() {
    if (folderSetting().isEmpty()) folderSetting() = QCoreApplication::applicationDirPath();
    return folderSetting();
}

void setInstallFolder(const QString& folder) { folderSetting() = QDir::cleanPath(folder); }

QString installPath(const QString& relative) { return normalizedFolder() + relative; }

QByteArray resolveNativePath(const QString& path) {
    // The system ends a path at its first NUL: what follows would be cut off unseen ("..\0x").
    if (path.contains(QChar(u'\0'))) return {};
    const QString base = normalizedFolder();
    QString rel = path;
    rel.replace(u'\\', u'/');
    if (rel.startsWith(base + u'/') || rel == base)
        rel = rel.mid(base.size());
    else if (rel.size() >= 2 && rel[1] == u':')
        return {};  // a drive letter: some other place
    // Anything else is taken as relative to the install folder, a leading "/" included, as the
    // stored paths write it ("\modules\...").
    const QByteArray root = QFile::encodeName(base);
    QStringList parts = rel.split(u'/', Qt::SkipEmptyParts);
    parts.removeAll(QStringLiteral("."));
    if (parts.contains(QStringLiteral(".."))) return {};
    // A path that exists as spelt has every component as spelt: one look-up settles it.
    QByteArray exact = root;
    for (const QString& part : parts) exact += '/' + part.toUtf8();
    if (existsRaw(exact)) return exact;
    QByteArray current = root;
    for (const QString& part : parts) current += '/' + matchComponent(current, part);
    return current;
}

namespace {

// Opens a folder below `root` with openat2(RESOLVE_BENEATH): a symbolic link on the way is followed
// only while it stays below root, and an absolute one not at all. -1 with errno set on failure:
// EXDEV for a folder that would leave root, ENOSYS on a kernel without openat2 (glibc has no
// wrapper for it).
int openBeneath(int root, const QByteArray& relative) {
    open_how how{};
    how.flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
    how.resolve = RESOLVE_BENEATH;
    // EAGAIN: something was renamed on the system while a ".." of a link was followed; the kernel
    // asks for another try.
    for (int tries = 0;; ++tries) {
        const long fd = ::syscall(SYS_openat2, root, relative.constData(), &how, sizeof how);
        if (fd >= 0) return int(fd);
        if (errno != EAGAIN || tries == 8) return -1;
    }
}

// Opens `folder` below root, making each folder of it that is missing: a folder is made in its
// parent as reached beneath root, then reached beneath root itself in turn.
int createBeneath(int root, const QByteArray& folder) {
    int parent = root;
    qsizetype from = 0;
    while (true) {
        const qsizetype slash = folder.indexOf('/', from);
        const QByteArray prefix = slash < 0 ? folder : folder.left(slash);
        int fd = openBeneath(root, prefix);
        if (fd < 0 && errno == ENOENT) {
            const QByteArray name = prefix.mid(from);
            if (::mkdirat(parent, name.constData(), 0777) == 0 || errno == EEXIST)
                fd = openBeneath(root, prefix);
        }
        const int error = errno;
        if (parent != root) ::close(parent);
        errno = error;
        if (fd < 0 || slash < 0) return fd;
        parent = fd;
        from = slash + 1;
    }
}

int openInstallFolder(const QByteArray& root) {
    return ::open(root.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

namespace {
std::atomic<int> simulatedFailure{0};
}  // namespace

void WriteFolder::simulateFailure(int error) { simulatedFailure = error; }

WriteFolder::WriteFolder(const QString& path, Folders folders) : native_(resolveNativePath(path)) {
    if (native_.isEmpty()) {
        error_ = EXDEV;
        return;
    }
    if (const int simulated = simulatedFailure) {
        error_ = simulated;
        return;
    }
    // The resolved path is the install folder, "/", then the parts below it.
    const QByteArray root = QFile::encodeName(normalizedFolder());
    if (native_.size() <= root.size() + 1) {
        error_ = EISDIR;  // the install folder itself
        return;
    }
    const QByteArray relative = native_.mid(root.size() + 1);
    const qsizetype slash = relative.lastIndexOf('/');
    name_ = relative.mid(slash + 1);
    const int rootFd = openInstallFolder(root);
    if (rootFd < 0 || slash < 0) {
        fd_ = rootFd;
        error_ = rootFd < 0 ? errno : 0;
        return;
    }
    const QByteArray folder = relative.left(slash);
    fd_ = openBeneath(rootFd, folder);
    if (fd_ < 0 && errno == ENOENT && folders == Folders::Created) fd_ = createBeneath(rootFd, folder);
    error_ = fd_ < 0 ? errno : 0;
    ::close(rootFd);
}

WriteFolder::~WriteFolder() {
    if (fd_ >= 0) ::close(fd_);
}

QByteArray resolveNativeWritePath(const QString& path) {
    const WriteFolder folder(path, WriteFolder::Folders::Existing);
    if (folder.isOpen()) return folder.native();
    if (folder.error() != ENOENT) return {};
    // A folder still to be made: judged by the nearest one on the way that exists.
    const QByteArray root = QFile::encodeName(normalizedFolder());
    QByteArray relative = folder.native().mid(root.size() + 1);
    const int rootFd = openInstallFolder(root);
    if (rootFd < 0) return {};
    bool inside = false;
    while (true) {
        const qsizetype slash = relative.lastIndexOf('/');
        if (slash < 0) {
            inside = true;
            break;
        }
        relative.truncate(slash);
        const int fd = openBeneath(rootFd, relative);
        if (fd >= 0) ::close(fd);
        if (fd >= 0 || errno != ENOENT) {
            inside = fd >= 0;
            break;
        }
    }
    ::close(rootFd);
    return inside ? folder.native() : QByteArray();
}

QString resolveWritePath(const QString& path) {
    const QByteArray raw = resolveNativeWritePath(path);
    if (raw.isEmpty()) return {};
    return QFile::decodeName(raw);
}

QString resolvePath(const QString& path) {
    const QByteArray raw = resolveNativePath(path);
    if (raw.isEmpty()) return {};
    return QFile::decodeName(raw);
}

}  // namespace kestrin
