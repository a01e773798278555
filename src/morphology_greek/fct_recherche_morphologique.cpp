/*
 * Searches the tagged text of the chosen version for a lemma and morphology code, and lists the
 * verses found in the assistant window. The request is encoded once to bytes and compared with the
 * raw lines, so only the verse keys of hits are turned back into text. A selected word can also
 * start the search, after its lemma and code have been looked up.
 */
#include "app/frm_bible.h"
#include "common/cp1252.h"
#include "common/file_error.h"
#include "common/install_folder.h"
#include "common/text_file.h"
#include "common/vbstring.h"
#include "concordance/concordance_scan.h"
#include "morphology_greek/frm_analyse_morphologique.h"
#include "morphology_greek/frm_assistant.h"
#include "morphology_greek/greek_morphology.h"
#include "morphology_greek/morph_search.h"

namespace kestrin {

using namespace Qt::StringLiterals;

// The letter is the last character but one, as in "Nom (N)", which gives "N". Shorter texts come
// back unchanged.
QString morphBoxLetter(const QString& boxText) {
    if (boxText.size() < 2) return boxText;
    return boxText.mid(boxText.size() - 2, 1);
}

QString morphCountText(int count) {
    if (count == 0) return u"0 passages"_s;
    if (count == 1) return u"Une seule occurrence."_s;
    return QString::number(count) + u" passages."_s;
}

// An empty result means that the version has no tagged text, and the caller then skips the search.
QString morphSearchModule(const QString& version) {
    if (version == u"WH+"_s) return u"\\modules\\WHpars\\whm.txt"_s;
    if (version == u"NA27"_s) return u"\\modules\\NA27\\na27p.txt"_s;
    if (version == u"LXX"_s) return u"\\modules\\LXX\\lxx.txt"_s;
    return {};
}

// The key ends at the first pair of blanks and keeps one of them: "Mt 1:1  logoj" gives "Mt 1:1 ".
// A line without such a pair gives an empty item.
QString morphHitItem(QByteArrayView line) {
    const qsizetype pair = line.indexOf(QByteArrayView("  "));
    if (pair < 0) return {};
    const QByteArrayView key = line.first(pair + 1);
    // Verse keys are ASCII: no table look-up is needed for them.
    for (char ch : key)
        if (static_cast<unsigned char>(ch) >= 0x80) return cp1252::decode(key);
    return QString::fromLatin1(key);
}

namespace {

// The request split where its code begins: the literal part up to and including the last "(",
// then the code and its ")", in which "*" is a wildcard.
struct RequestBytes {
    // When wildcard is false, literal holds the whole request and code is empty.
    QByteArray literal, code;
    bool wildcard = false;
    // False when the request has characters the file's encoding lacks; it can then match no line.
    bool representable = true;
};

RequestBytes requestBytes(const QString& request) {
    RequestBytes r;
    const ScanWord whole(request);
    r.representable = whole.representable;
    // With "logoj (N-NS*)" the literal is "logoj (" and the code "N-NS*)". A "*" in a request
    // without "(" is an ordinary character.
    const qsizetype open = whole.bytes.lastIndexOf('(');
    r.literal = open < 0 ? whole.bytes : whole.bytes.left(open + 1);
    r.code = open < 0 ? QByteArray() : whole.bytes.mid(open + 1);
    r.wildcard = r.code.contains('*');
    if (!r.wildcard) {
        r.literal = whole.bytes;
        r.code.clear();
    }
    return r;
}

bool codeMatchesAt(QByteArrayView line, qsizetype at, const QByteArray& code) {
    if (at + code.size() > line.size()) return false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const char c = line[at + i];
        // A "*" stands for exactly one byte other than ")", so it cannot run past the end of a
        // code: "N-*S*)" matches "N-NSM)" but not "N-NS)".
        if (code[i] == '*' ? c == ')' : c != code[i]) return false;
    }
    return true;
}

bool holds(QByteArrayView line, const RequestBytes& r) {
    if (!r.representable) return false;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = line.indexOf(QByteArrayView(r.literal), from);
        if (at < 0) return false;
        if (!r.wildcard || codeMatchesAt(line, at + r.literal.size(), r.code)) return true;
        // The same lemma can occur again in the verse with another code, so the search resumes one
        // byte further on.
        from = at + 1;
    }
}

}  // namespace

bool lineHoldsMorphRequest(QByteArrayView line, const QString& request) {
    return holds(line, requestBytes(request));
}

MorphSearchResult searchMorphText(const QByteArray& text, const QString& request) {
    MorphSearchResult result;
    const RequestBytes r = requestBytes(request);
    if (!r.representable) return result;
    // Built empty and then given the bytes directly, because the literal part is already encoded.
    ScanWord literal(QString{});
    literal.bytes = r.literal;
    forEachLineHolding(text, literal, Letters::Exact, [&](QByteArrayView line, qsizetype) {
        // Beyond the limit the remaining lines are still visited but no longer counted, so the
        // count shown never exceeds kMaxMorphHits.
        if (result.count >= kMaxMorphHits) return;
        // The scan has already found the literal part; only a wildcard code needs the second test.
        if (r.wildcard && !holds(line, r)) return;
        ++result.count;
        result.items.append(morphHitItem(line));
    });
    return result;
}

// Splits at the first blank and the first colon: "Mt 5:3" gives book "Mt", chapter "5" and verse
// "3". Without a colon all that follows the blank is the chapter and the verse stays empty.
MorphHitReference morphHitReference(const QString& item) {
    const QString t = vb::Trim(item);
    MorphHitReference ref;
    const qsizetype blank = t.indexOf(u' ');
    const qsizetype colon = t.indexOf(u':');
    ref.book = blank < 0 ? t : t.left(blank);
    if (blank >= 0) ref.chapter = colon > blank ? t.mid(blank + 1, colon - blank - 1) : t.mid(blank + 1);
    if (colon >= 0) ref.verse = vb::Trim(t.mid(colon + 1));
    return ref;
}

void fctRechercheMorphologique(const QString& requete, const QString& /*inutilise*/) {
    const QString module = morphSearchModule(frmBible->cboversion->Text());
    FrmAssistant& a = *frmAssistant;
    // Cleared before anything can fail, so hits of an earlier search do not remain.
    a.lstPassages->Clear();
    MorphSearchResult result;
    if (!module.isEmpty()) {
        try {
            const TextFile file(installPath(module));
            result = searchMorphText(file.bytes(), requete);
        } catch (const FileError&) {
            // A missing or unreadable module finds nothing, as a version without a module does.
        }
    }
    a.lstPassages->addItems(result.items);  // one insertion for the whole list
    a.lblOcc->setCaption(morphCountText(result.count));
    if (result.count == 0) a.Label1->setCaption({});
}

}  // namespace kestrin

namespace kestrin {

void rechercheMorphologiqueContextuelle(const QString& selection) {
    QString mot = vb::Trim(selection);
    QString code;
    QString lemme;
    fctMorphContextuelle(mot, code, lemme);
    // The look-up above fills the analysis window, which is not wanted here; the results go to the
    // assistant instead.
    frmAnalyseMorphologique.Unload();
    FrmAssistant& a = *frmAssistant;
    a.txtMot->setText(mot);
    a.txtCode->setText(code);
    a.txtRecherche->setText(lemme);
    // Builds the request in the form the tagged lines use, lemma then code in parentheses, as in
    // "logoj (N-NSM)".
    fctRechercheMorphologique(lemme + u" ("_s + code + u")"_s, code);
    if (a.lstPassages->ListCount() > 0) a.lstPassages->setListIndex(0);
    a.Show();
}

}  // namespace kestrin
