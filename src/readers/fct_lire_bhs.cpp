#include <algorithm>

#include "common/install_folder.h"
#include "common/vbstring.h"
#include "platform/services.h"
#include "common/book_tables.h"
#include "readers/reader_core.h"
#include "readers/readers_hebrew.h"

namespace kestrin {
namespace {

// The BHS letter table, in order. In the reversed verse a blank before a letter marks the last
// letter of a word and a blank after it the first letter.
const std::vector<ReplacementRule>& bhsLetterTable() {
    static const std::vector<ReplacementRule> rules = {
        {u"."_qs, u" "_qs},   {u"v "_qs, u"w "_qs}, {u"` "_qs, u"a "_qs}, {u" `"_qs, u" a"_qs},
        {u" &"_qs, u" U"_qs}, {u"&"_qs, u"u"_qs},   {u" m"_qs, u" M"_qs}, {u" k"_qs, u" K"_qs},
        {u" p"_qs, u" P"_qs}, {u" n"_qs, u" N"_qs}, {u"j"_qs, u"e"_qs},   {u"$"_qs, u"o"_qs},
        {u"+"_qs, u"j"_qs},   {u"v"_qs, u"w"_qs},   {u"`"_qs, u"a"_qs},
    };
    return rules;
}

bool sameIgnoringCase(QChar a, QChar b) { return a == b || vb::LCaseChar(a) == vb::LCaseChar(b); }

// Replaces every occurrence of `find`, left to right without overlap, letters matching in either
// case; the replacement is written as it stands.
QString replaceEitherCase(const QString& text, const QString& find, const QString& replacement) {
    if (find.isEmpty()) return text;
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        bool match = i + find.size() <= text.size();
        for (qsizetype k = 0; match && k < find.size(); ++k) match = sameIgnoringCase(text[i + k], find[k]);
        if (match) {
            out += replacement;
            i += find.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

}  // namespace

QString bhsToOlbheb(const QString& reversedVerse) {
    QString out = reversedVerse;
    for (const ReplacementRule& r : bhsLetterTable()) out = replaceEitherCase(out, r.first, r.second);
    return out;
}

void fctLireBHS(QString& livre, QString& chapitre, QString& verset) {
    const QString path = installPath(QStringLiteral("\\modules\\bhs\\bhs.txt"));
    setPassageFontName(QStringLiteral("OLBHEB"));
    setPassageFontSize(14);

    const QString code = bookCode(QString::fromUtf16(kStyleF3BHS), livre);
    if (code.isEmpty()) {
        MsgBox(QStringLiteral("Vous n'avez pas sélectionné de livre !"), vbOKOnly | vbExclamation,
               QStringLiteral("Quel verset désirez-vous ?"));
        return;
    }
    const QString key = codedRecordKey(code, chapitre, verset);
    QString verse = findVerse(path, key, RecordRead::Field, Match::First).value_or(QString());
    std::reverse(verse.begin(), verse.end());
    showVerse(u':' + bhsToOlbheb(verse));
    setPassageAlignment(Alignment::Right);
}

}  // namespace kestrin
