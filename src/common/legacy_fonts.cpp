/*
 * Registers the .ttf files of a folder with Qt and answers questions about the legacy fonts by
 * family name. The two tables are matched whole and without regard to case, so "symbol" finds
 * "Symbol". The lookups read only these tables, so they work whether or not registration has run.
 */
#include "common/legacy_fonts.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QStringList>

#include "common/cp1252.h"
#include "common/install_folder.h"

using namespace Qt::StringLiterals;

namespace kestrin {

namespace {

const char* const kFamilies[] = {"Bwgrkn", "Bwhebb", "OLBHEB", "OLBGRK", "Grenet", "SPIonic", "Symbol"};

// The bytes of each coding whose glyph is a punctuation sign, from the tables in fonts/.
struct Punctuation {
    const char* family;
    const char* bytes;
};
// A family without a row here, such as SPIonic, gets an empty string from codingPunctuation, just
// as an unknown family does.
const Punctuation kPunctuation[] = {
    {"Bwgrkn", "(\xC5"}, {"Bwhebb", "-\x83"}, {"OLBHEB", ":"}, {"Grenet", ",.:;"}, {"Symbol", ",.:;"},
};

}  // namespace

bool registerLegacyFonts(const QString& fontsDir) {
    const QDir dir(fontsDir);
    const QStringList files = dir.entryList({u"*.ttf"_s}, QDir::Files, QDir::Name);
    if (files.isEmpty()) return false;
    bool ok = true;
    for (const QString& file : files) {
        // A negative id means Qt could not load the file; the loop goes on, so a false result can
        // still leave other fonts registered.
        if (QFontDatabase::addApplicationFont(dir.absoluteFilePath(file)) < 0) ok = false;
    }
    return ok;
}

bool isLegacyFontFamily(const QString& family) {
    for (const char* name : kFamilies)
        if (family.compare(QLatin1StringView(name), Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString codingPunctuation(const QString& family) {
    for (const Punctuation& p : kPunctuation)
        if (family.compare(QLatin1StringView(p.family), Qt::CaseInsensitive) == 0)
            return cp1252::decode(p.bytes);
    return {};
}

QString legacyFontsDir() { return QDir(installFolder()).filePath(u"fonts"_s); }

QString webFontConfig(const QString& fontsDir) {
    const QFileInfo file(QDir(fontsDir).absoluteFilePath(u"fonts.conf"_s));
    // An empty string tells the caller there is no such file.
    return file.isFile() ? file.absoluteFilePath() : QString();
}

}  // namespace kestrin
