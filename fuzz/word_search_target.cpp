// The word search of the search window. The input's first byte chooses the version, the kind of
// search, the range and whether words may match inside longer words; its first line (after that
// byte) is the query, its second the excluded text, and the rest the text searched. Every hit is a
// line of the text, in file order, one hit a line; the count shown equals the hits; a hit holds the
// query's first word (or, for any word, its first or second), letters compared without regard to
// case; a hit holds no excluded text and, for one book, is a line of that book.
#include "app/frm_bible.h"
#include "common/cp1252.h"
#include "common/vbstring.h"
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
};
const Version kVersions[] = {
    {u"LSG", u"/modules/lsg/lsgfr.txt"},
    {u"NA27", u"/modules/NA27/na27.txt"},
    {u"TM", u"/modules/bhs/tm.txt"},
};
const char16_t* const kBooks[] = {u"Genèse", u"Jean", u"Psaumes", u"Matthieu"};

// A line as a hit may show it: cut to 55 characters and "...", whole, or its reference alone.
bool showsLine(const QString& hit, const QString& line) {
    return hit == line.left(55) + u"..."_s || hit == line || hit == hitReference(line);
}

// The working form of a text: lower-case letters, ".", "," and ";" as blanks.
QString working(const QString& s) {
    QString w = vb::LCase(s);
    for (QChar& c : w)
        if (c == u'.' || c == u',' || c == u';') c = u' ';
    return w;
}

bool holdsWord(const QString& line, const QString& word) {
    return vb::LCase(line).contains(vb::LCase(word)) || working(line).contains(working(word));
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
    w.btnGo_Click();

    QStringList hits, references;
    for (int i = 0; i < w.lstResultats->ListCount(); ++i) hits << w.lstResultats->List(i);
    for (int i = 0; i < w.List1->ListCount(); ++i) references << w.List1->List(i);
    const QString caption = w.lblResultat->Caption();
    if (mots.isEmpty() || caption.isEmpty()) {
        // No search ran (nothing typed, or no member for this choice): nothing is listed.
        if (!hits.isEmpty()) fail(kTarget, u"hits listed with no search"_s);
        return 0;
    }
    const qsizetype comma = caption.indexOf(u", "_s), passages = caption.indexOf(u" passages"_s);
    const qsizetype count =
        comma >= 0 && passages > comma ? caption.mid(comma + 2, passages - comma - 2).toLongLong() : -1;
    if (count != hits.size() || references.size() != hits.size())
        fail(kTarget,
             u"\"%1\": %2 hits, %3 references listed"_s.arg(caption).arg(hits.size()).arg(references.size()));

    const QStringList words = mots.split(u' ');
    QStringList lines;
    for (const QByteArray& l : plainLines(text)) lines << cp1252::decode(l);
    QString code = book;
    fctSetRange(code);
    const auto hitHolds = [&](const QString& line) {
        const bool held = kind == 2 ? holdsWord(line, mots)
                                    : holdsWord(line, words[0]) ||
                                          (kind == 1 && words.size() > 1 && holdsWord(line, words[1]));
        return held && (exclure.isEmpty() || !line.contains(exclure)) &&
               (range != 3 || line.startsWith(code + u' '));
    };
    qsizetype next = 0;
    for (qsizetype h = 0; h < hits.size(); ++h) {
        while (next < lines.size() &&
               !(showsLine(hits[h], lines[next]) && hitReference(lines[next]) == references.value(h) &&
                 hitHolds(lines[next])))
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
    return 0;
}

}  // namespace kestrin::fuzz::wordsearch
