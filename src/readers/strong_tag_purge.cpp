#include "common/install_folder.h"
#include "common/text_file.h"
#include "common/vbstring.h"
#include "readers/reader_core.h"
#include "readers/readers_keyed.h"

namespace kestrin {

void purgeStrongTags() {
    const QString path = installPath(QStringLiteral("\\tools\\corrigerneg.txt"));
    // One piece per line: a tag followed by a blank, a comma followed by a blank and each
    // parenthesis end a piece.
    static const std::vector<ReplacementRule> cuts = {
        {u"("_qs, u" \r\n"_qs},
        {u")"_qs, u" \r\n"_qs},
        {u"> "_qs, u">\r\n"_qs},
        {u", "_qs, u",\r\n"_qs},
    };
    const QString pieces = applyRules(passageText(), cuts);
    writeChannel(path, pieces);

    showVerse(QString());
    QString words;
    for (const QString& line : readLines(path)) {
        const qsizetype tag = vb::InStr(line, QStringLiteral("<"));
        if (tag > 0) words += vb::Left(line, tag - 1);
    }
    showVerse(words);
}

}  // namespace kestrin
