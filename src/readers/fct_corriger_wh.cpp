#include "readers/fct_corriger_wh.h"

#include "common/install_folder.h"
#include "common/text_file.h"
#include "common/vbstring.h"
#include "readers/reader_core.h"

namespace kestrin {
namespace {

// What one line of the channel file adds to the passage box: the word and its blank. A line that
// starts with "* " also adds its text from after the "* " up to its first "]", or else up to its
// first blank from the third character on.
QString wordOfEntry(const QString& line) {
    const qsizetype p = vb::InStr(line, QStringLiteral(" "));
    QString out = vb::Left(line, p);
    if (line.startsWith(u"* ")) {
        qsizetype q = vb::InStr(line, QStringLiteral("]"));
        if (q == 0) q = vb::InStr(3, line, QStringLiteral(" "));
        if (q > 0) out += vb::Mid(line, 3, q - 2);
    }
    return out;
}

}  // namespace

void fctCorrigerWH(QString& passage) {
    const QString path = installPath(QStringLiteral("\\tools\\corrwh.txt"));
    const QString key = chapterBoxText() + u':' + verseBoxText();
    // The key's length is cut off without comparing it.
    passage = vb::Trim(vb::Mid(passage, key.size() + 1));
    passage = vb::Replace(passage, QStringLiteral("}"), QStringLiteral("}\r\n"));
    writeChannel(path, passage);

    showVerse(QString());
    QString box;
    for (const QString& line : readLines(path)) {
        if (line.isEmpty()) continue;
        box += wordOfEntry(vb::Trim(line));
        setPassageFontName(QStringLiteral("Symbol"));
    }
    showVerse(box);

    passage = box;
    for (char d = '0'; d <= '9'; ++d) passage = vb::Replace(passage, QString(QChar(d)), QString());
}

}  // namespace kestrin
