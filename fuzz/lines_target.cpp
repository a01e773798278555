// The line and field readers against a plain reading of their rules, on a module file written in a
// temporary install folder.
#include <QFile>
#include <QTemporaryDir>

#include "common/cp1252.h"
#include "common/file_error.h"
#include "common/install_folder.h"
#include "common/text_file.h"
#include "fuzz_targets.h"
#include "plain_rules.h"
#include "readers/module_scan.h"

using namespace Qt::StringLiterals;

namespace kestrin::fuzz::lines {
namespace {

// The bytes are cut into parts before this decodes them, so each expected part is compared as text
// with what the readers return.
QStringList decoded(const QList<QByteArray>& parts) {
    QStringList out;
    for (const QByteArray& p : parts) out << cp1252::decode(p);
    return out;
}

}  // namespace

int fuzzOne(const uint8_t* data, size_t size) {
    // One folder serves every run in the process; Truncate below keeps a longer earlier input from
    // leaving its tail in m.txt.
    static QTemporaryDir dir(scratchFolderTemplate());
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        // The inner scope closes the file, flushing its buffer, before any reader opens it. A
        // failed write returns while the install folder is still unchanged.
        QFile f(dir.path() + u"/m.txt"_s);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) return 0;
    }
    const QString previous = installFolder();
    setInstallFolder(dir.path());
    const QString path = u"\\m.txt"_s;

    if (readLines(path) != decoded(plainLines(bytes))) fail("lines", u"readLines differs"_s);
    // With HasNoLines an empty file must give the plain reading's list; a FileError here would not
    // be caught.
    if (moduleLines(path, EmptyModule::HasNoLines) != decoded(plainLines(bytes)))
        fail("lines", u"moduleLines differs"_s);
    if (moduleFields(path, EmptyModule::HasNoLines) != decoded(plainFields(bytes)))
        fail("lines", u"moduleFields differs"_s);
    bool threw = false;
    try {
        moduleFields(path, EmptyModule::Fails);
    } catch (const FileError&) {
        threw = true;
    }
    // Both directions are checked: zero bytes must throw, while a lone LF, one byte, must not.
    if (threw != bytes.isEmpty()) fail("lines", u"an empty module fails, and only that"_s);

    setInstallFolder(previous);
    return 0;
}

}  // namespace kestrin::fuzz::lines
