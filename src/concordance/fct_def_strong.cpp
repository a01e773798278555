// The short French glosses of Strong numbers shown in the tooltips of the Strong-tagged hover
// pages: the renderings after "LSG -" in the number's record of a Strong dictionary.
#include <optional>

#include "common/cp1252.h"
#include "common/file_error.h"
#include "common/install_folder.h"
#include "common/text_file.h"
#include "common/vbstring.h"
#include "concordance/ancient_lemmatisers.h"

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

// A key line holds nothing but a number of five digits or more.
bool isKeyLine(QByteArrayView line) {
    if (line.size() < 5) return false;
    for (char c : line)
        if (c < '0' || c > '9') return false;
    return true;
}

// The gloss line of the record keyed `key`: the first line holding "LSG -" after the key line,
// within the record. None when the key is missing, when the record has no such line before the
// next key line or the end of the file, or when the dictionary cannot be read.
std::optional<QString> glossLine(const QString& dictionary, const QString& key) {
    std::optional<QString> found;
    // An empty number would find the first empty line.
    if (key.isEmpty()) return found;
    runStep([&] {
        const QByteArray keyBytes = cp1252::encode(key);
        bool inRecord = false;
        TextFile(installPath(dictionary)).forEachLine([&](QByteArrayView line) {
            if (!inRecord) {
                inRecord = line == QByteArrayView(keyBytes);
                return true;
            }
            if (isKeyLine(line)) return false;
            if (line.contains(QByteArrayView("LSG -"))) {
                found = cp1252::decode(line);
                return false;
            }
            return true;
        });
    });
    return found;
}

// The gloss of a gloss line: from "LSG -" on, digits removed, "LSG -" dropped, trimmed, ";" removed.
QString glossOf(const QString& line) {
    QString gloss = line.mid(line.indexOf(u"LSG -"_s));
    gloss.removeIf([](QChar c) { return c >= u'0' && c <= u'9'; });
    gloss = vb::Trim(gloss.mid(5));
    gloss.remove(u';');
    return gloss;
}

}  // namespace

void fctDefStrongAT(QString& numero) {
    // A four-character number with a leading zero is the key without its first zero.
    const QString key = numero.size() == 4 && numero.startsWith(u'0') ? u'0' + numero : numero;
    const std::optional<QString> line = glossLine(u"\\modules\\Strong\\shf.dat"_s, key);
    if (!line) return;
    numero = line->contains(u"non traduit"_s) ? u"---"_s : glossOf(*line);
}

void fctDefStrongNT(QString& numero) {
    const double value = vb::Val(numero);
    QString zeros;
    if (value < 10)
        zeros = u"0000"_s;
    else if (value < 100)
        zeros = u"000"_s;
    else if (value < 1000)
        zeros = u"00"_s;
    else if (value < 10000)
        zeros = u"0"_s;
    const std::optional<QString> line = glossLine(u"\\modules\\Strong\\sgf.dat"_s, zeros + numero);
    if (line) numero = glossOf(*line);
}

}  // namespace kestrin
