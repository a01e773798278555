#include "parallel/bhslxx_notes.h"

#include "common/vbstring.h"

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

const QString kNoteInMark = u"=@...a"_s;

}  // namespace

const std::vector<QString>& bhsLxxNoteCodes() {
    static const std::vector<QString> codes = {
        u"{#}"_s,     // a passage under asterisk
        u"{g}"_s,     // differs from the Göttingen edition
        u"..a"_s,     // an Aramaic section
        u"*z"_s,      // qere without ketiv, or ketiv without qere
        u"[[]]"_s,    // numbered differently in the Masoretic text
        u"[]"_s,      // numbered differently in the Septuagint
        u"---{x}"_s,  // apparent minus
        u"--+{x}"_s,  // apparent plus
        u"{...}"_s,   // the equivalent is found further on
        u"{..~}"_s,   // stylistic or grammatical transposition
        u"~~~"_s,     // transposition, the equivalent in the context
        u"~"_s,       // different sequence
    };
    return codes;
}

const std::vector<QString>& bhsLxxMarks() {
    static const std::vector<QString> marks = {
        u"\""_s,  u"--+"_s, u"{..d}"_s, u"{..r}"_s, u"{..p}"_s, u"{.."_s,  u"{d}"_s,    u"{g}"_s, u"{!}"_s,
        u"{t}"_s, u"{v}"_s, u"{*}"_s,   u"{**}"_s,  u"}"_s,     u"~"_s,    u"=@...a"_s, u"..."_s, u"---"_s,
        u"*z"_s,  u"?"_s,   u"=%vap"_s, u"=%vpa"_s, u"=%p+"_s,  u"=%p-"_s, u"=%p"_s,    u"=%"_s,  u"=;"_s,
        u"=+"_s,  u"=@"_s,  u"=:"_s,    u"=v"_s,    u"=r"_s,    u"^"_s,    u".rd"_s,    u".m"_s,  u".z"_s,
        u".s"_s,  u".j"_s,  u".w"_s,    u"0"_s,     u"1"_s,     u"2"_s,    u"3"_s,      u"4"_s,   u"5"_s,
        u"6"_s,   u"7"_s,   u"8"_s,     u"9"_s,     u"<sp>"_s,  u"<nu"_s,  u"<"_s,      u">"_s,   u"''"_s,
        u"'"_s,   u".]"_s,  u"[."_s,
    };
    return marks;
}

void fctNotesBHSLXX(QString& texte, [[maybe_unused]] int numero) {
    // The mark "=@...a" holds the note code "..a": it goes first, so that it goes whole and is not
    // taken for the note of an Aramaic section.
    texte = vb::Replace(texte, kNoteInMark, QString());
    for (const QString& code : bhsLxxNoteCodes()) {
        if (texte.contains(code)) {
            texte = vb::Replace(texte, code, QString());
            break;
        }
    }
    for (const QString& mark : bhsLxxMarks()) texte = vb::Replace(texte, mark, QString());
}

}  // namespace kestrin
