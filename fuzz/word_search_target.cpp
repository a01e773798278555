// The word search of the search window. The input's first byte chooses the version, the kind of
// search, the range and whether words may match inside longer words; its first line (after that
// byte) is the query, its second the excluded text, and the rest the text searched; the input's
// length chooses the byte search's widest step (all widths keep the same rules). The query's
// words are its parts between blanks that are not empty; a query of none (or, where words are found
// only whole, of bounding bytes alone) searches nothing: no hit, no label, no word. Every hit is a
// line of the text, in file order, one hit a line; the count shown equals the hits and the words
// counted equal the query's; a hit's verse text holds the query's first word (or, for any word, its
// first or second) as a whole word unless partial, letters compared without regard to case, as a
// plain reading of the rule finds it; a hit holds no excluded text and, for one book, is a line of
// that book. An exact phrase lists exactly the lines of its range, without the excluded text, whose
// verse text holds the phrase.
#include "app/frm_bible.h"
#include "common/byte_search.h"
#include "common/cp1252.h"
#include "common/vbstring.h"
#include "concordance/frm_tamo_graphe.h"
#include "fuzz_support.h"
#include "plain_rules.h"
#include "search/fct_rech_lsg.h"
#include "search/frm_recherche.h"

using namespace Qt::StringLiterals;

namespace kestrin::fuzz::wordsearch {
namespace {

const char* const kTarget = "wordsearch";

struct Version {
    const char16_t* name;
    const char16_t* module;
    // How its words are bounded and folded for the first word, and for a phrase.
    PlainWordRule words, phrase;
};
const Version kVersions[] = {
    {u"LSG", u"/modules/lsg/lsgfr.txt", plainLettersRule(), plainLettersRule()},
    {u"NA27", u"/modules/NA27/na27.txt", plainCodingRule("(\xC5", false), plainCodingRule("(\xC5", false)},
    {u"TM", u"/modules/bhs/tm.txt", plainCodingRule("-\x83", true), plainCodingRule("-\x83", false)},
};
const char16_t* const kBooks[] = {u"Genèse", u"Jean", u"Psaumes", u"Matthieu"};

// A line as a hit may show it: cut to 55 characters and "...", whole, or its reference alone.
bool showsLine(const QString& hit, const QString& line) {
    return hit == line.left(55) + u"..."_s || hit == line || hit == hitReference(line);
}

// Whether the verse text of `line` holds `word` as typed (its bytes folded), whole unless partial.
bool holdsWord(const QByteArray& line, const QString& word, const PlainWordRule& rule, bool partial) {
    QByteArray folded;
    for (const char c : cp1252::encode(word)) folded += rule.fold(uchar(c));
    return plainHoldsWords(line, {folded}, rule, partial);
}

// The lines a phrase search of `version` reads for a range (whole Bible, Old Testament, New
// Testament, one book): the Testaments part at the first line that begins with "Mat 1".
QList<QByteArray> phraseRange(const QList<QByteArray>& lines, const QString& version, int range,
                              const QByteArray& book) {
    if (range == 3) {
        QList<QByteArray> kept;
        for (const QByteArray& line : lines)
            if (line.startsWith(book + ' ')) kept << line;
        return kept;
    }
    if (version == u"TM"_s) return lines;  // its Old Testament is the whole text
    qsizetype mat = 0;
    while (mat < lines.size() && !lines[mat].startsWith("Mat 1")) ++mat;
    if (range == 1) return lines.first(mat);
    if (range == 2) return lines.sliced(mat);
    return lines;
}

}  // namespace

int fuzzOne(const uint8_t* data, size_t size) {
    static ScratchInstall install({u"/modules/TC"_s});
    if (size < 1 || !install.isValid()) return 0;
    const uint8_t options = data[0];
    const auto [queryBytes, afterQuery] =
        firstLineAndRest(QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
    const auto [exclusionBytes, text] = firstLineAndRest(afterQuery);
    const Version& version = kVersions[options % 3];
    if (!install.write(QString::fromUtf16(version.module), text)) return 0;
    QuietRun run(install.path());

    FrmRecherche& w = *frmRecherche;
    w.cboversion->setText(QString::fromUtf16(version.name));
    w.cboversion_LostFocus();
    OptionButton* const kinds[] = {w.optTous, w.optUn, w.optExact};
    OptionButton* const ranges[] = {w.optBible, w.optAT, w.optNT, w.optLivre};
    // Chosen as a click chooses them; then read back as the search reads them (the first option set,
    // in this order, wins).
    kinds[(options / 3) % 3]->setValue(true);
    const std::function<void()> clicks[] = {[&] { w.optTous_Click(); }, [&] { w.optUn_Click(); },
                                            [&] { w.optExact_Click(); }};
    clicks[(options / 3) % 3]();
    ranges[(options / 9) % 4]->setValue(true);
    const auto chosen = [](auto& options) {
        const auto it =
            std::find_if(std::begin(options), std::end(options), [](OptionButton* o) { return o->Value(); });
        return it == std::end(options) ? -1 : int(it - std::begin(options));
    };
    const int kind = chosen(kinds), range = chosen(ranges);
    const QString book = QString::fromUtf16(kBooks[(options / 36) % 4]);
    w.cboRange->setText(book);
    w.chkPartiel->setValue(options & 0x80);
    const QString mots = cp1252::decode(queryBytes), exclure = cp1252::decode(exclusionBytes);
    w.txtMots->setText(mots);
    w.txtExclure->setText(exclure);
    w.lblResultat->setCaption(u"(none)"_s);
    // The byte search's widest step, by the input's length: what a processor without AVX2, or
    // without a vector unit, runs is held to the same rules.
    const FoldedSearch::Width widths[] = {FoldedSearch::Width::Widest, FoldedSearch::Width::Sixteen,
                                          FoldedSearch::Width::Eight};
    FoldedSearch::setWidestStep(widths[size % 3]);
    w.btnGo_Click();
    FoldedSearch::setWidestStep(FoldedSearch::Width::Widest);

    QStringList hits, references, wordList;
    for (int i = 0; i < w.lstResultats->ListCount(); ++i) hits << w.lstResultats->List(i);
    for (int i = 0; i < w.List1->ListCount(); ++i) references << w.List1->List(i);
    for (int i = 0; i < frmTamoGraphe->lstResultat->ListCount(); ++i)
        wordList << frmTamoGraphe->lstResultat->List(i);
    const QString caption = w.lblResultat->Caption();
    const bool partial = w.chkPartiel->Value();
    const QStringList words =
        plainQueryWords(mots, kind == 2 ? version.phrase : version.words, kind == 2 || !partial);
    if (words.isEmpty() && (!caption.isEmpty() || !wordList.isEmpty()))
        fail(kTarget, u"\"%1\" holds no word, yet \"%2\" and %3 words"_s.arg(mots.left(30), caption)
                          .arg(wordList.size()));
    if (caption.isEmpty()) {
        // No search ran (no word, or no member for this choice): nothing is listed.
        if (!hits.isEmpty()) fail(kTarget, u"hits listed with no search"_s);
        return 0;
    }
    // The words taken are the query's, and the label counts them.
    if (wordList != words) fail(kTarget, u"\"%1\": %2 words taken"_s.arg(mots.left(30)).arg(wordList.size()));
    if (!caption.startsWith(QString::number(words.size()) + (words.size() == 1 ? u" mot, "_s : u" mots, "_s)))
        fail(kTarget, u"\"%1\" for %2 words"_s.arg(caption).arg(words.size()));
    const qsizetype comma = caption.indexOf(u", "_s), passages = caption.indexOf(u" passages"_s);
    const qsizetype count =
        comma >= 0 && passages > comma ? caption.mid(comma + 2, passages - comma - 2).toLongLong() : -1;
    if (count != hits.size() || references.size() != hits.size())
        fail(kTarget,
             u"\"%1\": %2 hits, %3 references listed"_s.arg(caption).arg(hits.size()).arg(references.size()));

    const QList<QByteArray> rawLines = plainLines(text);
    QStringList lines;
    for (const QByteArray& l : rawLines) lines << cp1252::decode(l);
    QString code = book;
    fctSetRange(code);
    const auto holdsPhrase = [&](const QByteArray& line) {
        return plainHoldsWords(line, plainWordsOf(cp1252::encode(mots), version.phrase), version.phrase);
    };
    const auto hitHolds = [&](qsizetype i) {
        const QByteArray& raw = rawLines[i];
        const bool held = kind == 2 ? holdsPhrase(raw)
                                    : holdsWord(raw, words[0], version.words, partial) ||
                                          (kind == 1 && words.size() > 1 &&
                                           holdsWord(raw, words[1], version.words, partial));
        return held && (exclure.isEmpty() || !lines[i].contains(exclure)) &&
               (range != 3 || lines[i].startsWith(code + u' '));
    };
    qsizetype next = 0;
    for (qsizetype h = 0; h < hits.size(); ++h) {
        while (next < lines.size() && !(showsLine(hits[h], lines[next]) &&
                                        hitReference(lines[next]) == references.value(h) && hitHolds(next)))
            ++next;
        if (next == lines.size()) {
            fail(kTarget,
                 u"the hit \"%1\" is no line of the text after the hit before it that holds \"%2\" "
                 u"and not \"%3\"%4"_s.arg(hits[h].left(60), mots.left(30), exclure.left(30),
                                           range == 3 ? u" in "_s + code : QString()));
            return 0;
        }
        ++next;
    }
    if (kind == 2 && cp1252::hasBytes(mots)) {
        QStringList expected;
        for (const QByteArray& line :
             phraseRange(rawLines, QString::fromUtf16(version.name), range, cp1252::encode(code)))
            if ((exclure.isEmpty() || !cp1252::decode(line).contains(exclure)) && holdsPhrase(line))
                expected << hitReference(cp1252::decode(line));
        if (references != expected)
            fail(kTarget, u"the phrase \"%1\" lists %2 lines, a plain reading %3"_s.arg(mots.left(30))
                              .arg(references.size())
                              .arg(expected.size()));
    }
    return 0;
}

}  // namespace kestrin::fuzz::wordsearch
