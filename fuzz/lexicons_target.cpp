// The lexicon files. The input's first line is the word looked up, its second line an entry to add
// (its fields separated by "|"), and the rest is written as every lexicon file at once. Each
// look-up finds a record exactly when a record's key (a line, a field, a headword) equals the word,
// by a plain reading of the file; an entry added to a user lexicon is found by the next look-up.
#include "common/cp1252.h"
#include "common/vbstring.h"
#include "fuzz_support.h"
#include "lexicons/frm_dico_hebreu.h"
#include "lexicons/frm_dico_lat_fr.h"
#include "lexicons/frm_equivalences.h"
#include "lexicons/greek_lexicon.h"
#include "lexicons/hebrew_lexicon.h"
#include "lexicons/strong_dictionary.h"
#include "lexicons/user_lexicons.h"
#include "morphology_greek/frm_parse2.h"
#include "plain_rules.h"

using namespace Qt::StringLiterals;

namespace kestrin::fuzz::lexicons {
namespace {

const char* const kTarget = "lexicons";

const QStringList kLexiconFiles = {
    u"/tools/lexiquegr.txt"_s,
    u"/tools/lexiqueheb.dic"_s,
    u"/tools/lexiquegr.dic"_s,
    u"/modules/Strong/sgf.dat"_s,
    u"/modules/Strong/shf.dat"_s,
    u"/modules/Thayer/thayer.txt"_s,
    u"/modules/gh/grechebreu.txt"_s,
    u"/modules/gh/hebreugrec.txt"_s,
    u"/lex/fralat.raw"_s,
    u"/lex/LVD.raw"_s,
};

// A text no file can hold (Windows-1252 has no byte for it): a box that still holds it was not
// written.
const QString kUnwritten = QString(QChar(0x0100));

QStringList decoded(const QList<QByteArray>& parts) {
    QStringList out;
    for (const QByteArray& p : parts) out << cp1252::decode(p);
    return out;
}

QString shown(QString stored) { return stored.replace(u'~', u','); }

QString shortText(const QString& s) { return s.left(40); }

// Whether the file's last field is a quoted one left open: whatever is added after it is read as
// part of that field.
bool endsInsideQuotes(const QByteArray& bytes) {
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        while (i < n && (bytes[i] == ' ' || bytes[i] == '\t')) ++i;
        if (i < n && bytes[i] == '"') {
            const qsizetype close = bytes.indexOf('"', i + 1);
            if (close < 0) return true;
            i = close + 1;
        }
        while (i < n && bytes[i] != ',' && bytes[i] != '\r' && bytes[i] != '\n') ++i;
        ++i;
    }
    return false;
}

// The Greek-French lexicon, line by line: the first line whose headword (before its first comma),
// lower-cased, is the word gives its gloss.
void checkGreekGloss(const QString& key, const QStringList& lines) {
    QString mot = key, definition = kUnwritten;
    if (!runStep([&] { fctDefinirGrec(mot, definition); })) fail(kTarget, u"fctDefinirGrec failed"_s);
    const QString word = QString(key).replace(u'c', u'x');
    for (const QString& line : lines) {
        const qsizetype comma = line.indexOf(u',');
        if (comma < 0 || vb::LCase(line.left(comma)) != word) continue;
        QString gloss = vb::LCase(line.mid(comma + 1)).remove(u'"');
        gloss = vb::Trim(vb::Replace(gloss, u"    "_s, QString())).replace(u'*', u';').replace(u'~', u',');
        // An empty gloss shows the not-found text; blanks around the gloss are not compared.
        const QString got = definition == kPasDeDefinition ? QString() : vb::Trim(definition);
        if (got != gloss)
            fail(kTarget, u"Greek gloss of \"%1\": \"%2\", the lexicon says \"%3\""_s.arg(
                              shortText(key), shortText(definition), shortText(gloss)));
        return;
    }
    if (definition != kPasDeDefinition)
        fail(kTarget, u"Greek gloss of \"%1\" not in the lexicon: \"%2\""_s.arg(shortText(key),
                                                                                shortText(definition)));
}

// The Greek-French lexicon, field by field: the last entry whose gloss is the word, in any case,
// gives its headword.
void checkGreekHeadword(const QString& key, const QStringList& fields) {
    QString mot = key, definition = kUnwritten;
    if (!runStep([&] { fctDefinirFrancais(mot, definition); })) fail(kTarget, u"fctDefinirFrancais failed"_s);
    QString expected = kPasDeDefinition;
    for (qsizetype i = 0; i + 1 < fields.size(); i += 2)
        if (vb::LCase(fields[i + 1]) == vb::LCase(key))
            expected = fields[i].isEmpty() ? kPasDeDefinition : fields[i];
    if (definition != expected)
        fail(kTarget, u"Greek headword of \"%1\": \"%2\", the lexicon says \"%3\""_s.arg(
                          shortText(key), shortText(definition), shortText(expected)));
}

// The Hebrew-French lexicon, exact: the first record that cuts into its four parts and whose Hebrew
// part is the word fills the boxes; none leaves them and says "Pas de résultat !".
std::optional<HebrewEntry> expectedHebrewEntry(const QStringList& records,
                                               const std::function<bool(const HebrewEntry&)>& matches) {
    for (const QString& r : records) {
        const qsizetype p1 = r.indexOf(u"1/"_s), p2 = r.indexOf(u"2/"_s), p3 = r.indexOf(u"3/"_s);
        if (p1 < 0 || p2 < p1 + 2 || p3 < p2 + 2) continue;
        const HebrewEntry e{r.left(p1), r.mid(p1 + 2, p2 - p1 - 2), r.mid(p2 + 2, p3 - p2 - 2),
                            r.mid(p3 + 2)};
        if (matches(e)) return e;
    }
    return std::nullopt;
}

void checkHebrewBoxes(const char* what, const QString& key, const std::optional<HebrewEntry>& expected) {
    FrmDicoHebreu& w = *frmDicoHebreu;
    if (!expected) {
        if (w.txtPrononciation->Text() != kUnwritten || w.txtNotes->Text() != kPasDeResultat)
            fail(kTarget, u"%1 \"%2\": no record holds it, yet the boxes were filled"_s.arg(
                              QLatin1String(what), shortText(key)));
        return;
    }
    if (w.txtPrononciation->Text() != expected->prononciation ||
        w.txtFrancais->Text() != shown(expected->francais) || w.txtNotes->Text() != shown(expected->notes))
        fail(kTarget, u"%1 \"%2\": the boxes show \"%3\" / \"%4\", the record \"%5\" / \"%6\""_s.arg(
                          QLatin1String(what), shortText(key), shortText(w.txtPrononciation->Text()),
                          shortText(w.txtFrancais->Text()), shortText(expected->prononciation),
                          shortText(shown(expected->francais))));
}

void clearHebrewBoxes() {
    FrmDicoHebreu& w = *frmDicoHebreu;
    for (TextBox* box : {w.txtHebreu, w.txtPrononciation, w.txtFrancais}) box->setText(kUnwritten);
    w.txtNotes->setText(kUnwritten);
    w.chkCase->setValue(true);
}

void lookUpHebrew(const QString& key) {
    clearHebrewBoxes();
    QString mot = key;
    if (!runStep([&] { fctHebreuFrancais(mot); })) fail(kTarget, u"fctHebreuFrancais failed"_s);
}

void checkHebrew(const QString& key, const QStringList& records) {
    lookUpHebrew(key);
    checkHebrewBoxes("Hebrew word", key,
                     expectedHebrewEntry(records, [&](const HebrewEntry& e) { return e.hebreu == key; }));
    clearHebrewBoxes();
    QString mot = key;
    if (!runStep([&] { fctFrancaisHebreu(mot); })) fail(kTarget, u"fctFrancaisHebreu failed"_s);
    const auto expected =
        expectedHebrewEntry(records, [&](const HebrewEntry& e) { return shown(e.francais) == key; });
    FrmDicoHebreu& w = *frmDicoHebreu;
    if (!expected) {
        // Without a match the offer of an extended search is refused: the notes box is emptied.
        if (w.txtPrononciation->Text() != kUnwritten || !w.txtNotes->Text().isEmpty())
            fail(kTarget,
                 u"French word \"%1\": no record holds it, yet the boxes were filled"_s.arg(shortText(key)));
    } else {
        checkHebrewBoxes("French word", key, expected);
        if (w.txtHebreu->Text() != expected->hebreu) fail(kTarget, u"French word: the Hebrew box"_s);
    }
}

// A Strong dictionary: the record of the first key line equal to the key, its definition read from
// the lines after the header and never past the next key line (a line that begins with "0" and is
// shorter than seven characters; other all-digit lines belong to the definition).
void checkStrongRecord(const QString& key, const QByteArray& bytes, const QStringList& lines) {
    const StrongRecord r = findStrongRecord(bytes, key);
    const qsizetype at = lines.indexOf(key);
    if (r.found != (at >= 0))
        fail(kTarget, u"Strong key \"%1\": found %2, a line equals it %3"_s.arg(shortText(key))
                          .arg(r.found)
                          .arg(at >= 0));
    if (!r.found) {
        if (!r.definition.isEmpty() || !r.lemma.isEmpty())
            fail(kTarget, u"Strong: a record read for no key line"_s);
        return;
    }
    QString body;
    bool matched = r.definition.isEmpty();
    for (qsizetype i = at + 2; i < lines.size() && !matched; ++i) {
        const QString& l = lines[i];
        if (l.startsWith(u'0') && l.size() < 7) break;
        body += l;
        matched = body == r.definition;
    }
    if (!matched)
        fail(kTarget, u"Strong key \"%1\": the definition is not the lines of its record: \"%2\""_s.arg(
                          shortText(key), shortText(r.definition)));
    if (at + 1 >= lines.size() && !r.lemma.isEmpty()) fail(kTarget, u"Strong: a lemma with no header line"_s);
    if (at + 1 < lines.size() && !QString(lines[at + 1]).remove(u'\\').contains(r.lemma))
        fail(kTarget, u"Strong: the lemma is not from the header"_s);
}

// Thayer: the parse buffer gets a record exactly when a field is the word's O-key.
void checkThayer(const QString& key, const QStringList& fields) {
    QString numero = key, entree;
    frmParse2->Text1->setText(kUnwritten);
    if (!runStep([&] { fctLireThayer(numero, entree); })) fail(kTarget, u"fctLireThayer failed"_s);
    const QString oKey = oKeyOf(QString(key).replace(u'0', u'O'));
    const QString text = frmParse2->Text1->Text();
    const bool found = !oKey.isEmpty() && fields.contains(oKey);
    if (found != !text.isEmpty() || (found && !text.startsWith(oKey)))
        fail(kTarget, u"Thayer \"%1\": \"%2\", a field is its key: %3"_s.arg(shortText(key), shortText(text))
                          .arg(found));
}

// The equivalence files: a result only when a field is the number's O-key or begins with the word.
void checkEquivalences(const QString& key, const QByteArray& bytes, const QStringList& fields) {
    for (const EquivalenceSide side : {EquivalenceSide::GreekToHebrew, EquivalenceSide::HebrewToGreek}) {
        const QString result = equivalenceResult(bytes, key, side);
        if (result.isEmpty()) continue;
        const QString search = key.toLower();
        const bool number =
            std::all_of(search.begin(), search.end(), [](QChar c) { return c >= u'/' && c <= u'9'; });
        QString oKey = QString(search).replace(u'0', u'O');
        if (oKey.size() <= 4) oKey = oKeyOf(oKey);
        const bool held = std::any_of(fields.begin(), fields.end(), [&](const QString& f) {
            return number ? f == oKey : f.startsWith(search);
        });
        if (!held)
            fail(kTarget, u"equivalences of \"%1\": a result with no field for it"_s.arg(shortText(key)));
    }
}

// The French-Latin look-up: the Latin side of the first line where the word is a first meaning,
// else every line where it is a later one.
void checkFrenchLatin(const QString& key, const QStringList& lines) {
    QString mot = key;
    if (!runStep([&] { fctFrancaisLatin(mot); })) fail(kTarget, u"fctFrancaisLatin failed"_s);
    const QString first = u": "_s + key + u',', later = u", "_s + key + u',';
    QString expected;
    for (const QString& line : lines) {
        if (line.contains(first)) {
            expected = line.left(line.indexOf(u':'));
            break;
        }
        if (line.contains(later)) expected += line + u"\r\n"_s;
    }
    if (frmDicoLatFr->Text2->Text() != expected)
        fail(kTarget, u"French-Latin \"%1\": \"%2\", the lexicon says \"%3\""_s.arg(
                          shortText(key), shortText(frmDicoLatFr->Text2->Text()), shortText(expected)));
}

// An entry added to the Hebrew lexicon is the record its exact look-up finds (an earlier record of
// the same Hebrew word is found first); one added to the NT user lexicon is its last field.
void checkAppends(const ScratchInstall& install, const QList<QByteArray>& parts, const QByteArray& file) {
    QStringList f;
    for (const QByteArray& p : parts) f << cp1252::decode(p);
    while (f.size() < 4) f << QString();
    const bool open = endsInsideQuotes(file);

    const std::optional<QString> hebrew = hebrewLexiconRecord(f[0], f[1], f[2], f[3]);
    if (appendUserLexiconEntry(kLexiqueHebreu, hebrew) && !open) {
        const QString h = onOneLine(f[0]);
        const QStringList before = decoded(plainFields(file));
        auto expected = expectedHebrewEntry(before, [&](const HebrewEntry& e) { return e.hebreu == h; });
        if (!expected) expected = cutHebrewRecord(*hebrew);
        lookUpHebrew(h);
        checkHebrewBoxes("added Hebrew entry", h, expected);
    }
    const std::optional<QString> greek = greekLexiconRecord(f[0], f[1], f[2]);
    if (appendUserLexiconEntry(kLexiqueGrecUtilisateur, greek) && !open) {
        const QStringList after = decoded(plainFields(install.read(u"/tools/lexiquegr.dic"_s)));
        if (after.isEmpty() || after.last() != *greek)
            fail(kTarget, u"the added NT entry is not the lexicon's last record: \"%1\""_s.arg(
                              shortText(after.isEmpty() ? QString() : after.last())));
    }
}

}  // namespace

int fuzzOne(const uint8_t* data, size_t size) {
    static ScratchInstall install({u"/tools"_s});
    if (!install.isValid()) return 0;
    const auto [keyBytes, rest] =
        firstLineAndRest(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const auto [entryBytes, file] = firstLineAndRest(rest);
    for (const QString& relative : kLexiconFiles)
        if (!install.write(relative, file)) return 0;
    QuietRun run(install.path());
    run.quietDialogs.answer = vbNo;

    const QString key = cp1252::decode(keyBytes);
    const QStringList lines = decoded(plainLines(file));
    const QStringList fields = decoded(plainFields(file));
    checkGreekGloss(key, lines);
    checkGreekHeadword(key, fields);
    checkHebrew(key, fields);
    checkStrongRecord(key, file, lines);
    checkThayer(key, fields);
    checkEquivalences(key, file, fields);
    checkFrenchLatin(key, lines);
    // The look-ups of the windows, for what they read on the way.
    for (auto lookUp : {fctLireATFrN, fctLireStrongFrN}) {
        QString numero = key;
        runStep([&] { lookUp(numero); });
    }
    QString latin = key;
    runStep([&] { fctLatinFrancais(latin); });
    checkAppends(install, entryBytes.split('|'), file);
    return 0;
}

}  // namespace kestrin::fuzz::lexicons
