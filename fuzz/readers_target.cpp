// Whole readers through the load-passage operation: every module file of a temporary install
// folder (the sample tree, with its channel folders) holds the input, and a passage of a version
// of the version list is loaded. Nothing may crash, hang or read out of bounds.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include "app/frm_bible.h"
#include "app/version_list.h"
#include "common/install_folder.h"
#include "fuzz_support.h"

using namespace Qt::StringLiterals;

namespace kestrin::fuzz::readers {
namespace {

struct Install {
    QTemporaryDir dir{scratchFolderTemplate()};
    QStringList moduleFiles;
    QStringList versions;
    Install() {
        const QString sample = QStringLiteral(KESTRIN_SAMPLE_DIR);
        QDirIterator it(sample, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString src = it.next();
            const QString dst = dir.path() + src.mid(sample.size());
            QDir().mkpath(QFileInfo(dst).path());
            QFile::copy(src, dst);
            QFile(dst).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
            const QString suffix = QFileInfo(dst).suffix().toLower();
            if (src.mid(sample.size()).startsWith(u"/modules/") && suffix != u"pdf" && suffix != u"djvu")
                moduleFiles << dst;
        }
        moduleFiles.sort();
        // The versions that open a book in the PDF viewer instead of reading a module are left out.
        for (const QString& v : versionList())
            if (v != u"--" && v != u"APF-F" && v != u"Flavius Josèphe - Fr") versions << v;
    }
};

const QStringList kBooks = {u"Genèse"_s, u"Exode"_s,      u"Psaumes"_s,  u"Matthieu"_s, u"Jean"_s,
                            u"Jude"_s,   u"Révélation"_s, u"Philémon"_s, u""_s,         u"X"_s};

}  // namespace

int fuzzOne(const uint8_t* data, size_t size) {
    static Install install;
    if (size < 4 || install.versions.isEmpty()) return 0;
    const QByteArray content(reinterpret_cast<const char*>(data + 4), qsizetype(size - 4));
    for (const QString& file : install.moduleFiles) {
        QFile f(file);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(content);
    }
    QuietRun run(install.dir.path());

    mainWindowLoad(install.versions[data[0] % install.versions.size()], kBooks[data[1] % kBooks.size()],
                   QString::number(data[2] % 4), QString::number(data[3] % 4));
    return 0;
}

}  // namespace kestrin::fuzz::readers
