// The path resolver: whatever the path, what it resolves to lies below the install folder, with no
// "." or ".." step and no NUL, in a small install tree with a real file system under it.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <climits>
#include <cstdlib>

#include "common/install_folder.h"
#include "fuzz_targets.h"

using namespace Qt::StringLiterals;

namespace kestrin::fuzz::resolver {
namespace {

struct Tree {
    QTemporaryDir dir{scratchFolderTemplate()};
    QByteArray real;  // the tree's real path, links resolved
    Tree() {
        for (const char* f : {"modules/lsg/lsgfr.txt", "modules/Darby/darby.txt", "tools/temp.txt"}) {
            QDir(dir.path()).mkpath(QFileInfo(dir.path() + u'/' + QLatin1String(f)).path());
            QFile(dir.path() + u'/' + QLatin1String(f)).open(QIODevice::WriteOnly);
        }
        QFile(QFile::decodeName(QFile::encodeName(dir.path()) + "/modules/Exode\xe9.txt"))
            .open(QIODevice::WriteOnly);
        char buffer[PATH_MAX];
        if (::realpath(QFile::encodeName(dir.path()).constData(), buffer)) real = buffer;
    }
};

// The deepest existing folder or file of `path`, links resolved.
QByteArray realPrefix(QByteArray path) {
    char buffer[PATH_MAX];
    while (!path.isEmpty()) {
        if (::realpath(path.constData(), buffer)) return buffer;
        path.truncate(path.lastIndexOf('/'));
    }
    return {};
}

}  // namespace

int fuzzOne(const uint8_t* data, size_t size) {
    static Tree tree;
    const QString previous = installFolder();
    setInstallFolder(tree.dir.path());
    const QByteArray base = QFile::encodeName(installFolder());
    // The first byte chooses how the rest is read: as UTF-8, as Windows-1252-like Latin-1, or as
    // the install folder followed by the rest.
    const char* rest = reinterpret_cast<const char*>(data) + (size ? 1 : 0);
    const qsizetype n = size ? qsizetype(size - 1) : 0;
    QString path;
    switch (size ? data[0] % 3 : 0) {
        case 0:
            path = QString::fromUtf8(rest, n);
            break;
        case 1:
            path = QString::fromLatin1(rest, n);
            break;
        default:
            path = installPath(QString::fromUtf8(rest, n));
            break;
    }
    const QByteArray got = resolveNativePath(path);
    const QString shown = path.left(60);
    if (!got.isEmpty()) {
        if (got != base && !got.startsWith(base + '/')) fail("resolver", u"outside the folder: "_s + shown);
        if (got.contains('\0')) fail("resolver", u"NUL in the result: "_s + shown);
        for (const QByteArray& step : got.mid(base.size()).split('/'))
            if (step == "." || step == "..") fail("resolver", u"a dot step in the result: "_s + shown);
        const QByteArray real = realPrefix(got);
        if (real != tree.real && !real.startsWith(tree.real + '/'))
            fail("resolver", u"resolves outside the folder on disk: "_s + shown);
    }
    setInstallFolder(previous);
    return 0;
}

}  // namespace kestrin::fuzz::resolver
