#include "common/install_folder.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>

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

QByteArray resolveNativeWritePath(const QString& path) {
    const QByteArray native = resolveNativePath(path);
    if (native.isEmpty()) return {};
    char* realRoot = ::realpath(QFile::encodeName(normalizedFolder()).constData(), nullptr);
    if (!realRoot) return {};
    const QByteArray root(realRoot);
    ::free(realRoot);
    // The nearest folder on the way that exists, with every link in it followed.
    QByteArray folder = native.left(native.lastIndexOf('/'));
    QByteArray real;
    while (!folder.isEmpty()) {
        if (char* r = ::realpath(folder.constData(), nullptr)) {
            real = r;
            ::free(r);
            break;
        }
        if (errno != ENOENT) return {};
        folder.truncate(folder.lastIndexOf('/'));
    }
    const bool inside = real == root || real.startsWith(root == "/" ? root : root + '/');
    return inside ? native : QByteArray();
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
