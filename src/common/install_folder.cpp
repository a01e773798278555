#include "common/install_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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

// The name of a directory entry as the stored data spells it: names written on disk in
// Windows-1252 bytes are read back as that text.
QString entryName(const QString& diskName) {
    QByteArray raw = QFile::encodeName(diskName);
    QString utf8 = QString::fromUtf8(raw);
    if (!utf8.contains(QChar::ReplacementCharacter)) return utf8;
    return cp1252::decode(raw);
}

QString matchComponent(const QString& dir, const QString& name) {
    if (QFileInfo::exists(dir + u'/' + name)) return name;
    const QStringList entries = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                    QDir::NoDotAndDotDot);
    for (const QString& e : entries)
        if (entryName(e) == name) return e;
    for (const QString& e : entries)
        if (vb::equalsNoCase(entryName(e), name)) return e;
    return name;
}

}  // namespace

QString installFolder() {
    if (folderSetting().isEmpty()) folderSetting() = QCoreApplication::applicationDirPath();
    return folderSetting();
}

void setInstallFolder(const QString& folder) { folderSetting() = QDir::cleanPath(folder); }

QString installPath(const QString& relative) { return normalizedFolder() + relative; }

QString resolvePath(const QString& path) {
    const QString base = normalizedFolder();
    QString rel = path;
    rel.replace(u'\\', u'/');
    if (rel.startsWith(base + u'/') || rel == base)
        rel = rel.mid(base.size());
    else if (rel.size() >= 2 && rel[1] == u':')
        return {};  // a drive letter: some other place
    // Anything else is taken as relative to the install folder, a leading "/" included, as the
    // stored paths write it ("\modules\...").
    QString current = base;
    const QStringList parts = rel.split(u'/', Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        if (part == u"." ) continue;
        if (part == u"..") return {};
        current += u'/' + matchComponent(current, part);
    }
    return current;
}

}  // namespace kestrin
