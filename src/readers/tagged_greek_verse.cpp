#include "common/install_folder.h"
#include "common/text_file.h"
#include "common/vbstring.h"
#include "common/book_tables.h"
#include "readers/module_scan.h"
#include "readers/reader_core.h"
#include "readers/readers_tagged.h"

namespace kestrin {

QString readTaggedGreekVerse(const QString& modulePath, const QString& style, const QString& livre,
                             const QString& chapitre, const QString& verset) {
    // The closing blank of the key keeps verse 1 from matching verses 10 to 19.
    const QString key = verseLineKey(bookCode(style, livre), chapitre, verset);

    // Every line of the verse adds its entries, in file order.
    QString entries;
    for (const QString& line : moduleLines(modulePath))
        if (line.startsWith(key)) entries += line.mid(key.size());

    // One entry per line: ") " stands only between two entries.
    entries = vb::Replace(vb::Trim(entries), QStringLiteral(") "), QStringLiteral(")\r\n"));
    const QString channel = installPath(QStringLiteral("\\modules\\WHpars\\morphwh.txt"));
    writeChannel(channel, entries);

    // The passage shows the word form of each entry, the text before its first blank (the whole
    // entry when it has none).
    QString forms;
    for (const QString& entry : readLines(channel)) {
        if (entry.isEmpty()) continue;
        const qsizetype blank = entry.indexOf(u' ');
        forms += (blank < 0 ? entry : entry.left(blank)) + u' ';
    }
    showVerse(passageText() + forms);
    showReference(livre, chapitre, verset);
    return key;
}

}  // namespace kestrin
