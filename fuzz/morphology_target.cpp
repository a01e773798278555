// The Greek, Latin and WHM morphology decoders. Each line of the input is decoded as a Greek code,
// a WHM code and a Latin analysis line, and looked up as a word of the NT lexicon; the whole input
// is also the Robinson code list, the Latin vocabulary and the NT lexicon's form and code lists.
// Decoded text comes only from the tables: a character that no table key holds never reaches a
// caption or an analysis sentence, and two such characters decode alike (the Latin rows keep such
// a character where it stands, once); a Robinson code is described exactly when a line of the
// list is the code. The first lines are also Vulgate verses, each word of which gets its item in
// the lemmatiser's page.
#include "common/cp1252.h"
#include "common/vbstring.h"
#include "concordance/ancient_lemmatisers.h"
#include "fuzz_support.h"
#include "morphology_greek/frm_analyse_morphologique.h"
#include "morphology_greek/greek_code.h"
#include "morphology_greek/greek_morphology.h"
#include "morphology_greek/latin_code_table.h"
#include "morphology_greek/latin_morphology.h"
#include "morphology_greek/nt_lexicon_morph.h"
#include "morphology_greek/robinson_code.h"
#include "morphology_hebrew/whm_code.h"
#include "plain_rules.h"

using namespace Qt::StringLiterals;

namespace kestrin::fuzz::morphology {
namespace {

const char* const kTarget = "morphology";
// Two characters no decoding table holds.
const QChar kMarkA = QChar(0x00A4), kMarkB = QChar(0x00A7);

// The code with every character outside `keys` replaced by `mark`.
QString marked(const QString& code, const std::function<bool(QChar)>& keys, QChar mark) {
    QString out = code;
    for (QChar& c : out)
        if (!keys(c)) c = mark;
    return out;
}

QString swapped(QString s) { return s.replace(kMarkA, kMarkB); }

bool greekKey(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-'; }
bool whmKey(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'{' ||
           c == u'}';
}

void checkGreek(const QString& code) {
    const GreekCodeDecoding a = decodeGreekCode(marked(code, greekKey, kMarkA));
    const GreekCodeDecoding b = decodeGreekCode(marked(code, greekKey, kMarkB));
    if (a.caption && a.caption->contains(kMarkA))
        fail(kTarget, u"a Greek caption holds a character of no table"_s);
    QStringList boxes;
    for (const QString& box : a.boxes) boxes << swapped(box);
    if (a.decoded != b.decoded || a.caption != b.caption || boxes != b.boxes)
        fail(kTarget,
             u"two characters of no table decode differently in the Greek code \"%1\""_s.arg(code.left(20)));
    // The decoding as the analysis window and the assistant receive it.
    QString c = code;
    frmAnalyseMorphologique->lblAnalyse->setCaption(QString());
    fctLireCodeMorph(c);
    const QString caption = frmAnalyseMorphologique->lblAnalyse->Caption();
    const GreekCodeDecoding d = decodeGreekCode(code);
    if (caption != d.captionAfter(QString())) fail(kTarget, u"the analysis label is not the decoding"_s);
}

void checkWhm(const QString& code) {
    const WhmDecoding a = decodeWhmCode(marked(code, whmKey, kMarkA));
    const WhmDecoding b = decodeWhmCode(marked(code, whmKey, kMarkB));
    const bool known = a.analyse != marked(code, whmKey, kMarkA);
    if (known && a.analyse.contains(kMarkA)) fail(kTarget, u"a WHM analysis holds a character of no table"_s);
    std::array<QString, 6> boxes = a.boxes;
    for (QString& box : boxes) box = swapped(box);
    if (swapped(a.analyse) != b.analyse || boxes != b.boxes || a.shown != b.shown)
        fail(kTarget,
             u"two characters of no table decode differently in the WHM code \"%1\""_s.arg(code.left(20)));
}

void checkLatin(const QString& line) {
    static const QString tableCharacters = [] {
        QString s;
        for (const ReplacementRow& row : kLatinCodeRows) s += QString::fromUtf16(row.find);
        return s;
    }();
    const auto inTable = [](QChar c) { return tableCharacters.contains(c); };
    QString a = marked(line, inTable, kMarkA), b = marked(line, inTable, kMarkB);
    const qsizetype marks = a.count(kMarkA);
    fctAnalyseMorphoLatin(a);
    fctAnalyseMorphoLatin(b);
    if (swapped(a) != b) fail(kTarget, u"two characters of no table decode differently in the Latin line"_s);
    if (a.count(kMarkA) != marks)
        fail(kTarget, u"the Latin rows dropped or copied a character of no table"_s);
}

// A Robinson code is described from the line after the first line that is the code.
void checkRobinson(const QString& line, const QStringList& list) {
    QString code = line;
    fctLireComplement(code);
    const QString sought = QString(vb::Trim(line)).remove(u'{').remove(u'}');
    const qsizetype at = list.indexOf(sought);
    const QString expected =
        at >= 0 && at + 1 < list.size() ? frenchRobinsonDescription(list[at + 1]) : QString();
    if (code != expected)
        fail(kTarget, u"Robinson \"%1\": \"%2\", the list says \"%3\""_s.arg(sought.left(20), code.left(40),
                                                                             expected.left(40)));
}

// The Vulgate lemmatiser gives each word of the verse one item, a word being what lies between
// blanks, empty ones included.
void checkVulgateLemmatiser(const QString& verse) {
    if (verse.isEmpty()) return;
    QString texte = verse;
    runStep([&] { fctLemmatiserVulgate(texte); });
    const qsizetype words = verse.count(u' ') + 1;
    const qsizetype items = texte.count(u"<a href='#' title='"_s);
    if (items != words)
        fail(kTarget, u"the Vulgate verse \"%1\" has %2 words, its page %3 items"_s.arg(verse.left(40))
                          .arg(words)
                          .arg(items));
}

}  // namespace

int fuzzOne(const uint8_t* data, size_t size) {
    static ScratchInstall install({u"/lex"_s});
    if (!install.isValid()) return 0;
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QString& file :
         {u"/lex/Robinson.dat"_s, u"/lex/LVD.raw"_s, u"/tools/greeknt.txt"_s, u"/tools/packard.txt"_s})
        if (!install.write(file, input)) return 0;
    QuietRun run(install.path());
    QStringList lines;
    for (const QByteArray& l : plainLines(input)) lines << cp1252::decode(l);
    for (const QString& line : lines.mid(0, 16)) {
        checkGreek(line);
        checkWhm(line);
        checkLatin(line);
        checkRobinson(line, lines);
        QString mot = line, analyse;
        runStep([&] { fctMorphoLat(mot, analyse); });
        mot = line;
        runStep([&] { fctLexiqueNTMorph(mot); });
    }
    for (const QString& line : lines.mid(0, 4)) checkVulgateLemmatiser(line);
    return 0;
}

}  // namespace kestrin::fuzz::morphology
