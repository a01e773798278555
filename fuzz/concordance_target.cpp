// The concordance scans. The input's first byte chooses a corpus of the concordance window, its
// first line (after that byte) is the word, the rest the text. The line and field scans give
// exactly the lines and fields that a plain reading finds holding the word, in file order; the
// concordance window's count equals its hits, and each hit is a line of the text holding the word,
// in file order; the concordance pages count the lines they show.
#include "common/cp1252.h"
#include "common/vbstring.h"
#include "concordance/concordance_scan.h"
#include "concordance/fct_concordance.h"
#include "concordance/frm_tamo_graphe.h"
#include "concordance/word_concordance_pages.h"
#include "fuzz_support.h"
#include "plain_rules.h"

using namespace Qt::StringLiterals;

namespace kestrin::fuzz::concordance {
namespace {

const char* const kTarget = "concordance";

struct Line {
    QByteArray bytes;
    qsizetype begin;
};

// The lines with the offset each begins at (line ends as plainLines reads them).
std::vector<Line> linesWithOffsets(const QByteArray& text) {
    std::vector<Line> out;
    qsizetype begin = 0;
    for (const QByteArray& l : plainLines(text)) {
        out.push_back({l, begin});
        begin += l.size();
        if (begin < text.size() && text[begin] == '\r') ++begin;
        if (begin < text.size() && text[begin] == '\n') ++begin;
    }
    return out;
}

bool holds(const QByteArray& hay, const QByteArray& word, Letters letters) {
    if (letters == Letters::Exact) return hay.contains(word);
    return vb::LCase(cp1252::decode(hay)).contains(vb::LCase(cp1252::decode(word)));
}

// The fields of one line as the concordance reads them: separated by commas; blanks and tabs before
// a field skipped; a field that begins with a double quote is the text up to the next double quote
// of the line (or the line's end), and what follows it up to the next comma is dropped.
QList<QByteArray> concordanceFields(const QByteArray& line) {
    QList<QByteArray> fields;
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (true) {
        while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
        qsizetype end;
        if (i < n && line[i] == '"') {
            const qsizetype close = line.indexOf('"', i + 1);
            end = close < 0 ? n : close;
            fields << line.mid(i + 1, end - i - 1);
            end = line.indexOf(',', end);
            if (end < 0) end = n;
        } else {
            end = line.indexOf(',', i);
            if (end < 0) end = n;
            fields << line.mid(i, end - i);
        }
        if (end >= n) break;
        i = end + 1;
    }
    return fields;
}

void checkScans(const QByteArray& text, const QByteArray& word) {
    const std::vector<Line> lines = linesWithOffsets(text);
    for (const Letters letters : {Letters::Exact, Letters::AnyCase}) {
        const char* how = letters == Letters::Exact ? "exact" : "any case";
        std::vector<std::pair<QByteArray, qsizetype>> got;
        forEachLineHolding(
            text, ScanWord(cp1252::decode(word)), letters,
            [&](QByteArrayView line, qsizetype begin) { got.emplace_back(line.toByteArray(), begin); });
        std::vector<std::pair<QByteArray, qsizetype>> expected;
        for (const Line& l : lines)
            if (holds(l.bytes, word, letters)) expected.emplace_back(l.bytes, l.begin);
        if (got != expected)
            fail(kTarget,
                 u"line scan (%1): %2 lines, the text has %3 holding the word"_s.arg(QLatin1String(how))
                     .arg(got.size())
                     .arg(expected.size()));
        if (word.isEmpty()) continue;
        QList<QByteArray> fieldsGot, fieldsExpected;
        forEachFieldHolding(text, ScanWord(cp1252::decode(word)), letters,
                            [&](QByteArrayView field) { fieldsGot << field.toByteArray(); });
        for (const Line& l : lines)
            for (const QByteArray& f : concordanceFields(l.bytes))
                if (holds(f, word, letters)) fieldsExpected << f;
        if (fieldsGot != fieldsExpected)
            fail(kTarget,
                 u"field scan (%1): %2 fields, the text has %3 holding the word"_s.arg(QLatin1String(how))
                     .arg(fieldsGot.size())
                     .arg(fieldsExpected.size()));
    }
}

// The count of a count label: "12 passages trouvés.", "Hapax legomenon !".
qsizetype labelCount(const QString& label) {
    if (label == u"Hapax legomenon !") return 1;
    return label.left(label.indexOf(u' ')).toLongLong();
}

// What the window lists for a hit line, by the row's kind of hit; none for a line it skips (a line
// without a verse reference).
std::optional<QString> shownHit(const CorpusConcordance& row, const QByteArray& line) {
    switch (row.line) {
        case HitLine::Key:
        case HitLine::ResultBox: {
            const qsizetype colon = line.indexOf(':');
            if (colon < 0) return std::nullopt;
            const qsizetype blank = line.indexOf(' ', colon);
            return blank < 0 ? QString() : cp1252::decode(line.left(blank + 1));
        }
        case HitLine::Extract:
            return cp1252::decode(line.left(50)) + u"..."_s;
        case HitLine::GospelKey:
            break;
    }
    return std::nullopt;
}

void checkWindow(const ScratchInstall& install, const CorpusConcordance& row, const QByteArray& text,
                 const QByteArray& word) {
    const QString corpus = QString::fromUtf16(row.corpus).replace(u'\\', u'/');
    if (!install.write(corpus, text)) return;
    FrmTamoGraphe& w = *frmTamoGraphe;
    w.lstResultat->Clear();
    w.Text1->setText(QString());
    w.lblResultat->setCaption(QString());
    QString mot = cp1252::decode(word);
    if (!runStep([&] { row.run(mot); })) fail(kTarget, u"the corpus procedure failed"_s);

    QStringList hits;
    if (row.line == HitLine::ResultBox) {
        hits = w.Text1->Text().split(u"\r\n"_s);
        if (!hits.isEmpty() && hits.last().isEmpty()) hits.removeLast();
    } else {
        for (int i = 0; i < w.lstResultat->ListCount(); ++i) hits << w.lstResultat->List(i);
    }
    const qsizetype count = labelCount(w.lblResultat->Caption());
    if (count != hits.size())
        fail(kTarget, u"%1: the label says %2, the window lists %3"_s.arg(QString::fromUtf16(row.procedure))
                          .arg(count)
                          .arg(hits.size()));
    if (row.line == HitLine::GospelKey) return;
    // Each hit is the next line of the text, in file order, that holds the word.
    const QByteArray sought = row.trimWord ? cp1252::encode(vb::Trim(cp1252::decode(word))) : word;
    const Letters letters = row.anyCase ? Letters::AnyCase : Letters::Exact;
    const std::vector<Line> lines = linesWithOffsets(text);
    size_t next = 0;
    for (const QString& hit : std::as_const(hits)) {
        while (next < lines.size() &&
               !(holds(lines[next].bytes, sought, letters) && shownHit(row, lines[next].bytes) == hit))
            ++next;
        if (next == lines.size()) {
            fail(kTarget, u"%1: the hit \"%2\" is no line holding the word, in file order"_s.arg(
                              QString::fromUtf16(row.procedure), hit.left(60)));
            return;
        }
        ++next;
    }
}

// The word-concordance pages count the lines holding the word that carry a verse reference.
void checkPage(const ScratchInstall& install, const QByteArray& text, const QByteArray& word) {
    if (word.contains('^') || vb::Trim(cp1252::decode(word)).isEmpty()) return;
    const struct {
        void (*page)(QString&);
        const char16_t* module;
    } pages[] = {
        {fctConcordanceNA27Concord, u"/modules/NA27/na27.txt"},
        {fctConcordanceLXXConcord, u"/modules/LXX/lxxt.txt"},
        {fctConcordanceBHSConcord, u"/modules/BHSv/wtt.txt"},
    };
    qsizetype expected = 0;
    for (const Line& l : linesWithOffsets(text))
        if (l.bytes.contains(word) && l.bytes.contains(':')) ++expected;
    for (const auto& p : pages) {
        if (!install.write(QString::fromUtf16(p.module), text)) return;
        install.write(u"/modules/TC/temp.htm"_s, QByteArray());
        QString mot = cp1252::decode(word);
        runStep([&] { p.page(mot); });
        const QString page = cp1252::decode(install.read(u"/modules/TC/temp.htm"_s));
        if (!page.contains(u" : <b> "_s + QString::number(expected) + u' '))
            fail(kTarget, u"a concordance page does not count %1 lines"_s.arg(expected));
    }
}

}  // namespace

int fuzzOne(const uint8_t* data, size_t size) {
    static ScratchInstall install({u"/modules/TC"_s});
    if (size < 1 || !install.isValid()) return 0;
    const auto [word, text] =
        firstLineAndRest(QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
    checkScans(text, word);
    QuietRun run(install.path());
    const auto& rows = corpusConcordances();
    checkWindow(install, rows[data[0] % rows.size()], text, word);
    if (data[0] & 0x80) checkPage(install, text, word);
    return 0;
}

}  // namespace kestrin::fuzz::concordance
