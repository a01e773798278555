// The concordance scans. The input's first byte chooses a corpus of the concordance window, its
// first line (after that byte) is the word, the rest the text. The line and field scans give
// exactly the lines and fields that a plain reading finds holding the word, in file order; the
// concordance window's count equals its hits, and each hit is a line of the text holding the word,
// in file order; the concordance pages count the lines they show; the lemma searches list the
// lines of the tagged text that hold the word's lemma, and the Greek lemmatisers make one item of
// each entry of their verse.
#include "app/frm_bible.h"
#include "common/book_tables.h"
#include "common/cp1252.h"
#include "common/vbstring.h"
#include "common/word_bounds.h"
#include "concordance/concordance_scan.h"
#include "concordance/fct_concordance.h"
#include "concordance/frm_tamo_graphe.h"
#include "concordance/greek_lemmatisers.h"
#include "concordance/lemma_searches.h"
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
    // Each hit is the next line of the text, in file order, that holds the word (bounded as the blanks
    // around it ask, in the bounds of the corpus's coding).
    const QByteArray sought = row.trimWord ? cp1252::encode(vb::Trim(cp1252::decode(word))) : word;
    const ByteSet bounds = wordBounds(row.coding ? QStringView(row.coding) : QStringView());
    const std::vector<Line> lines = linesWithOffsets(text);
    size_t next = 0;
    auto holdsWord = [&](const QByteArray& line) {
        return plainHoldsConcordanceWord(line, 0, line.size(), sought, bounds, row.anyCase,
                                         verseKeyShape(row.keys));
    };
    for (const QString& hit : std::as_const(hits)) {
        while (next < lines.size() &&
               !(holdsWord(lines[next].bytes) && shownHit(row, lines[next].bytes) == hit))
            ++next;
        if (next == lines.size()) {
            fail(kTarget, u"%1: the hit \"%2\" is no line holding the word, in file order"_s.arg(
                              QString::fromUtf16(row.procedure), hit.left(60)));
            return;
        }
        ++next;
    }
}

// The word-concordance pages count the lines that hold the word whole (between bounds of the
// text's coding) and carry a verse reference.
void checkPage(const ScratchInstall& install, const QByteArray& text, const QByteArray& word) {
    const QString trimmed = vb::Trim(cp1252::decode(word));
    if (word.contains('^') || trimmed.isEmpty()) return;
    const struct {
        void (*page)(QString&);
        const char16_t* module;
        const char16_t* coding;
    } pages[] = {
        {fctConcordanceNA27Concord, u"/modules/NA27/na27.txt", u"Bwgrkn"},
        {fctConcordanceLXXConcord, u"/modules/LXX/lxxt.txt", u"Bwgrkn"},
        {fctConcordanceBHSConcord, u"/modules/BHSv/wtt.txt", u"Bwhebb"},
    };
    for (const auto& p : pages) {
        const QByteArray term = cp1252::encode(u' ' + trimmed + u' ');
        const ByteSet bounds = wordBounds(p.coding);
        qsizetype expected = 0;
        for (const Line& l : linesWithOffsets(text))
            if (l.bytes.contains(':') &&
                plainHoldsConcordanceWord(l.bytes, 0, l.bytes.size(), term, bounds, false,
                                          verseKeyShape(VerseKeys::ReferenceLines)))
                ++expected;
        if (!install.write(QString::fromUtf16(p.module), text)) return;
        install.write(u"/modules/TC/temp.htm"_s, QByteArray());
        QString mot = cp1252::decode(term);  // as the parallel-page window hands it on
        runStep([&] { p.page(mot); });
        const QString page = cp1252::decode(install.read(u"/modules/TC/temp.htm"_s));
        if (!page.contains(u" : <b> "_s + QString::number(expected) + u' '))
            fail(kTarget, u"a concordance page does not count %1 lines"_s.arg(expected));
    }
}

// The Greek lemmatisers of the main window's verse (Jean 1:1 for the NA27 text, Genèse 1:1 for the
// Septuagint): the verse is the rest of the first line that begins with its key; each ")" ends an
// entry (and belongs to it), and every entry that holds a blank once trimmed of blanks becomes one
// item of the page.
void checkGreekLemmatisers(const QByteArray& text) {
    const struct {
        void (*lemmatiser)(QString&);
        const char16_t* style;
        BookRows rows;
        const char16_t* livre;
    } lemmatisers[] = {
        {fctLemmatiserNA27, kStyleE3, BookRows::NewTestament, u"Jean"},
        {fctLemmatiserLXX, kStyleE3LXX, BookRows::All, u"Genèse"},
    };
    for (const auto& l : lemmatisers) {
        const QString livre = QString::fromUtf16(l.livre);
        FrmBible& bible = *frmBible;
        bible.cbolivre->setText(livre);
        bible.txtChapitre->setText(u"1"_s);
        bible.txtVerset->setText(u"1"_s);
        const QByteArray key =
            cp1252::encode(bookCode(QString::fromUtf16(l.style), livre, l.rows) + u" 1:1 "_s);
        QByteArray verse;
        for (const Line& line : linesWithOffsets(text))
            if (line.bytes.startsWith(key)) {
                verse = line.bytes.mid(key.size());
                break;
            }
        qsizetype entries = 0;
        QList<QByteArray> pieces = verse.split(')');
        for (qsizetype i = 0; i + 1 < pieces.size(); ++i) pieces[i] += ')';
        for (QByteArray piece : pieces) {
            while (piece.startsWith(' ')) piece.remove(0, 1);
            while (piece.endsWith(' ')) piece.chop(1);
            if (piece.contains(' ')) ++entries;
        }
        QString html;
        runStep([&] { l.lemmatiser(html); });
        if (html.count(u"<a class='info'"_s) != entries)
            fail(kTarget, u"%1 1:1: %2 items, the verse has %3 entries"_s.arg(livre)
                              .arg(html.count(u"<a class='info'"_s))
                              .arg(entries));
    }
}

// The lemma searches: the lemma is the second word of the first line of the word list that begins
// with the word; every line of the tagged text holding the lemma and " (" is listed, in file order,
// as its text up to the first blank after its first colon (a line without a colon is not listed),
// and the label counts them. A word of unknown lemma lists nothing.
void checkLemmaSearch(const ScratchInstall& install, const QByteArray& text, const QByteArray& word) {
    const std::vector<Line> lines = linesWithOffsets(text);
    QByteArray lemma;
    for (const Line& l : lines) {
        if (!l.bytes.startsWith(word)) continue;
        const qsizetype blank = l.bytes.indexOf(' ');
        if (blank >= 0) {
            QByteArray rest = l.bytes.mid(blank);
            while (rest.startsWith(' ')) rest.remove(0, 1);
            while (rest.endsWith(' ')) rest.chop(1);
            lemma = rest.left(rest.indexOf(' ') < 0 ? rest.size() : rest.indexOf(' '));
        }
        break;
    }
    QStringList expected;
    if (!lemma.isEmpty())
        for (const Line& l : lines) {
            const qsizetype colon = l.bytes.indexOf(':');
            if (!l.bytes.contains(lemma + " (") || colon < 0) continue;
            const qsizetype blank = l.bytes.indexOf(' ', colon);
            expected << (blank < 0 ? QString() : cp1252::decode(l.bytes.left(blank + 1)));
        }
    for (const char16_t* module :
         {u"/modules/WHpars/morphwh.txt", u"/modules/NA27/na27p.txt", u"/modules/LXX/lxx.txt"})
        if (!install.write(QString::fromUtf16(module), text)) return;
    checkGreekLemmatisers(text);
    for (auto search : {fctRechercheLemmatiqueNA27, fctRechercheLemmatiqueLXX}) {
        FrmTamoGraphe& w = *frmTamoGraphe;
        w.lstResultat->Clear();
        w.lblResultat->setCaption(QString());
        QString mot = cp1252::decode(word);
        runStep([&] { search(mot); });
        QStringList listed;
        for (int i = 0; i < w.lstResultat->ListCount(); ++i) listed << w.lstResultat->List(i);
        if (listed != expected || labelCount(w.lblResultat->Caption()) != expected.size())
            fail(kTarget, u"lemma search \"%1\": %2 listed (label \"%3\"), the text has %4"_s
                              .arg(cp1252::decode(word).left(30))
                              .arg(listed.size())
                              .arg(w.lblResultat->Caption())
                              .arg(expected.size()));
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
    if (data[0] & 0x40) checkLemmaSearch(install, text, word);
    return 0;
}

}  // namespace kestrin::fuzz::concordance
