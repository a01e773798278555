#include "common/legacy_fonts.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

#include "common/install_folder.h"

using namespace Qt::StringLiterals;

namespace kestrin {

namespace {

const char* const kFamilies[] = {"Bwgrkn", "Bwhebb", "OLBHEB", "OLBGRK", "Grenet", "SPIonic", "Symbol"};

QString xmlEscaped(const QString& text) { return text.toHtmlEscaped(); }

}  // namespace

bool registerLegacyFonts(const QString& fontsDir) {
    const QDir dir(fontsDir);
    const QStringList files = dir.entryList({u"*.ttf"_s}, QDir::Files, QDir::Name);
    if (files.isEmpty()) return false;
    bool ok = true;
    for (const QString& file : files) {
        if (QFontDatabase::addApplicationFont(dir.absoluteFilePath(file)) < 0) ok = false;
    }
    return ok;
}

bool isLegacyFontFamily(const QString& family) {
    for (const char* name : kFamilies)
        if (family.compare(QLatin1StringView(name), Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString legacyFontsDir() { return QDir(installFolder()).filePath(u"fonts"_s); }

QString writeWebFontConfig(const QString& fontsDir) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder)) folder = QDir::tempPath();
    // One file per fonts folder, so that programs run from different install folders do not share it.
    const QByteArray key =
        QCryptographicHash::hash(QDir(fontsDir).absolutePath().toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(12);
    const QString path = QDir(folder).filePath(u"kestrin-fonts-%1.conf"_s.arg(QString::fromLatin1(key)));

    QString xml;
    xml += u"<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"_s;
    // The system configuration first, so that every other family resolves as usual.
    xml += u"  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"_s;
    xml += u"  <dir>%1</dir>\n"_s.arg(xmlEscaped(QDir(fontsDir).absolutePath()));
    // Aliases of the system configuration (a "Symbol" alias is common) may have put other
    // families in front of a requested legacy name; these rules run after them and put the
    // name itself back in front, where only our font carries it.
    for (const char* family : kFamilies) {
        xml +=
            u"  <match target=\"pattern\">\n"
            "    <test name=\"family\" compare=\"eq\"><string>%1</string></test>\n"
            "    <edit name=\"family\" mode=\"prepend_first\" binding=\"strong\"><string>%1</string></edit>\n"
            "  </match>\n"_s.arg(QString::fromLatin1(family));
    }
    xml += u"</fontconfig>\n"_s;

    // Written aside and renamed into place: several processes starting together (the program and
    // the web engine, or test programs run in parallel) never read a half-written file.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) return {};
    const QByteArray bytes = xml.toUtf8();
    if (out.write(bytes) != bytes.size() || !out.commit()) return {};
    return path;
}

}  // namespace kestrin
