#include <QByteArrayMatcher>
#include <algorithm>

#include "common/cp1252.h"
#include "common/install_folder.h"
#include "common/text_file.h"
#include "lexicons/greek_lexicon.h"
#include "morphology_greek/frm_analyse_morphologique.h"
#include "morphology_greek/greek_morphology.h"
#include "morphology_greek/morph_analysis.h"

namespace kestrin {
namespace {

using namespace Qt::StringLiterals;

// A tagged verse line one entry per line, as the scratch file holds it: the first line begins
// with the verse key.
QStringList entryLines(const QString& verseLine) {
    return QString(verseLine).replace(u") "_s, u")\r\n"_s).split(u"\r\n"_s);
}

// The entry of a scratch line: the first line less its verse key (the text up to the first two
// consecutive blanks).
QString entryOf(const QString& scratchLine, bool first) {
    if (!first) return scratchLine;
    const qsizetype key = scratchLine.indexOf(u"  "_s);
    return key < 0 ? QString() : scratchLine.mid(key + 2);
}

// The verse line of the Septuagint holding an entry whose form is the word (`mot` ends with its
// blank), and that entry.
struct Found {
    QString verseLine;
    QString entry;
};

std::optional<Found> findEntry(const QString& mot) {
    const TextFile file(installPath(u"\\modules\\LXX\\lxx.txt"_s));
    const QByteArray& bytes = file.bytes();
    // One byte search over the whole file; only the lines where the word occurs are decoded.
    const QByteArrayMatcher word(cp1252::encode(mot));
    qsizetype from = 0;
    while (from < bytes.size()) {
        const qsizetype at = word.indexIn(bytes, from);
        if (at < 0) return std::nullopt;
        const char* p = bytes.constData();
        const qsizetype start = findLineStart(p, p + at) - p;
        const qsizetype end = findLineEnd(p + at, p + bytes.size()) - p;
        const QString line = cp1252::decode(QByteArrayView(bytes).sliced(start, end - start));
        const QStringList lines = entryLines(line);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString entry = entryOf(lines[i], i == 0);
            if (entry.startsWith(mot)) return Found{line, entry};
        }
        from = std::max(end, at + 1);
    }
    return std::nullopt;
}

}  // namespace

void fctRechercheMorphAPFG(QString& mot) {
    mot += u' ';
    QString lemma, code;
    if (const std::optional<Found> found = findEntry(mot)) {
        writeScratchText(installPath(u"\\tools\\temp.txt"_s),
                         entryLines(found->verseLine).join(u"\r\n"_s) + u"\r\n"_s);
        const std::optional<MorphEntry> entry = readMorphEntry(found->entry);
        if (!entry) return;
        lemma = entry->lemma;
        code = entry->code;
    }
    QString key = morphAccentKey(lemma, AccentRows::Through12);
    QString definition;
    fctDefinirGrec(key, definition);
    fillAnalysisWindow(definition, mot, lemma, code);
    frmAnalyseMorphologique->Show();
}

}  // namespace kestrin
