// The contextual morphological search and the morphological search window. The input's first byte
// chooses the main window's version (WH+, NA27, LXX); its first line (after that byte) is the
// selected word, its second the values typed into the search window (code, case or mood, gender or
// tense, number or voice, person, separated by tabs), and the rest the tagged text, written both as
// the verse's morphology channel and as the version's module.
// The word's lemma and code are those of the first line whose form (the text before its first
// blank) is the word: the lemma the second word, the code what follows the line's last "(" less
// one final ")"; the hits are the lines holding "lemma (code)", in file order. The window's new
// code takes, for each attribute, the letter of the word typed from its table, or else the code's
// own letter at that place; its hits are the lines holding the new code after the analysed lemma;
// a click on a hit puts its chapter and verse into the main window and a book of the list (or none).
#include "app/frm_bible.h"
#include "common/book_tables.h"
#include "common/cp1252.h"
#include "common/vbstring.h"
#include "fuzz_support.h"
#include "morphology_greek/frm_analyse_morphologique.h"
#include "morphology_greek/frm_assistant.h"
#include "morphology_greek/frm_recherche_morphologique.h"
#include "morphology_greek/greek_morphology.h"
#include "morphology_greek/morph_search.h"
#include "plain_rules.h"

using namespace Qt::StringLiterals;

namespace kestrin::fuzz::morphwindow {
namespace {

const char* const kTarget = "morphwindow";

struct Version {
    const char16_t* name;
    const char16_t* module;
};
const Version kVersions[] = {
    {u"WH+", u"/modules/WHpars/whm.txt"},
    {u"NA27", u"/modules/NA27/na27p.txt"},
    {u"LXX", u"/modules/LXX/lxx.txt"},
};

// The French words of the window's boxes and the letter each gives.
using Table = std::vector<std::pair<QString, QChar>>;
const Table kCase = {{u"nominatif"_s, u'n'},
                     {u"génitif"_s, u'g'},
                     {u"accusatif"_s, u'a'},
                     {u"datif"_s, u'd'},
                     {u"vocatif"_s, u'v'}};
const Table kGender = {{u"féminin"_s, u'f'}, {u"masculin"_s, u'm'}, {u"neutre"_s, u'n'}};
const Table kNumber = {{u"singulier"_s, u's'}, {u"pluriel"_s, u'p'}, {u"duel"_s, u'd'}};
const Table kMood = {{u"indicatif"_s, u'i'},
                     {u"subjonctif"_s, u's'},
                     {u"optatif"_s, u'o'},
                     {u"impératif"_s, u'm'},
                     {u"infinitif"_s, u'n'},
                     {u"participe"_s, u'p'},
                     {u"participe (sens impératif)"_s, u'r'}};
const Table kTense = {{u"présent"_s, u'p'}, {u"imparfait"_s, u'i'}, {u"futur"_s, u'f'}, {u"aoriste"_s, u'a'},
                      {u"parfait"_s, u'r'}, {u"pqp"_s, u'l'},       {u"-"_s, u'x'}};
const Table kVoice = {{u"actif"_s, u'a'},
                      {u"moyen"_s, u'm'},
                      {u"passif"_s, u'p'},
                      {u"moyen ou passif"_s, u'e'},
                      {u"déponent moyen"_s, u'd'},
                      {u"déponent passif"_s, u'o'},
                      {u"déponent moyen ou passif"_s, u'n'},
                      {u"impersonnel actif"_s, u'q'},
                      {u"-"_s, u'x'}};

// The letter of a typed word, or else the code's letter at `position` (from 0; none past its end).
QString letter(const Table& table, const QString& typed, const QString& code, qsizetype position) {
    for (const auto& [word, l] : table)
        if (typed == word) return QString(l);
    return code.mid(position, 1);
}

QString plainNewCode(const QString& code, const QStringList& typed) {
    if (code.startsWith(u'n'))
        return u"n"_s + letter(kCase, typed[1], code, 1) + letter(kGender, typed[2], code, 2) +
               letter(kNumber, typed[3], code, 3);
    if (code.startsWith(u'v'))
        return u"v"_s + letter(kMood, typed[1], code, 1) + letter(kTense, typed[2], code, 2) +
               letter(kVoice, typed[3], code, 3) + typed[4];
    return code == u"tp" ? code : QString();
}

// The hit items of the lines holding the request, in file order: each line up to its first two
// blanks, one blank kept (nothing for a line without two blanks).
QStringList plainHits(const QByteArray& text, const QString& request) {
    const QByteArray r = cp1252::encode(request);
    QStringList hits;
    for (const QByteArray& line : plainLines(text)) {
        if (hits.size() == kMaxMorphHits) break;
        if (!plainHoldsMorphRequest(line, r)) continue;
        const qsizetype pair = line.indexOf("  ");
        hits << (pair < 0 ? QString() : cp1252::decode(line.left(pair + 1)));
    }
    return hits;
}

QStringList listed(ListBox* list) {
    QStringList items;
    for (int i = 0; i < list->ListCount(); ++i) items << list->List(i);
    return items;
}

void checkHits(const char* what, const QStringList& got, const QStringList& expected,
               const QString& request) {
    if (got != expected)
        fail(kTarget, u"%1 \"%2\": %3 hits, the text has %4"_s.arg(QLatin1String(what), request.left(40))
                          .arg(got.size())
                          .arg(expected.size()));
}

// The lemma and code the text gives a word: none when no line has the word as its form, or when
// that line lacks the blank after its form, the blank after its lemma or the "(".
struct Analysis {
    QString lemma, code;
};

Analysis plainAnalysis(const QString& form, const QByteArray& text) {
    Analysis a;
    for (const QByteArray& bytes : plainLines(text)) {
        const QString line = cp1252::decode(bytes);
        const QStringList words = line.split(u' ');
        if (form.isEmpty() || words[0] != form) continue;
        const QStringList after = vb::Trim(line.mid(words[0].size() + 1)).split(u' ');
        const qsizetype open = line.lastIndexOf(u'(');
        if (words.size() > 1 && after.size() > 1 && open >= 0) {
            a.lemma = after[0];
            a.code = line.mid(open + 1);
            if (a.code.endsWith(u')')) a.code.chop(1);
        }
        break;
    }
    return a;
}

// The contextual search of the selected word.
void checkContextual(const ScratchInstall& install, const QString& word, const QByteArray& text) {
    const QString form = vb::Trim(word);
    const Analysis plain = plainAnalysis(form, text);
    // As its menu item runs it; the sample's Greek lexicon is there, so nothing may stop it.
    if (!runStep([&] { rechercheMorphologiqueContextuelle(word); }))
        fail(kTarget, u"\"%1\": the contextual search stopped on an error"_s.arg(form.left(30)));
    FrmAssistant& a = *frmAssistant;
    if (a.txtCode->Text() != plain.code || a.txtRecherche->Text() != plain.lemma)
        fail(kTarget, u"\"%1\": lemma \"%2\" and code \"%3\", the text gives \"%4\" and \"%5\""_s.arg(
                          form.left(30), a.txtRecherche->Text().left(30), a.txtCode->Text().left(30),
                          plain.lemma.left(30), plain.code.left(30)));
    const QString request = plain.lemma + u" ("_s + plain.code + u")"_s;
    checkHits("contextual search", listed(a.lstPassages), plainHits(text, request), request);

    // The word's analysis, which the search window starts from: the analysis window shows the
    // word's lemma (nothing when the text does not give it one). The search's click on its first hit
    // loaded that verse, whose reader wrote the verse's own channel: the text is written there again.
    if (!install.write(u"/modules/WHpars/morphwh.txt"_s, text))
        fail(kTarget, u"the channel could not be written again"_s);
    frmAnalyseMorphologique.Unload();
    QString mot = form, code, lemme;
    runStep([&] { fctMorphContextuelle(mot, code, lemme); });
    if (frmAnalyseMorphologique->lblvientde->Caption() != plain.lemma)
        fail(kTarget, u"\"%1\": the analysis shows the lemma \"%2\", the text gives \"%3\""_s.arg(
                          form.left(30), frmAnalyseMorphologique->lblvientde->Caption().left(30),
                          plain.lemma.left(30)));
}

// The search window with the typed values, and a click on each of its first hits.
void checkWindow(QStringList typed, const QByteArray& text) {
    while (typed.size() < 5) typed << QString();
    frmRechercheMorphologique.Unload();  // its attributes start empty
    FrmRechercheMorphologique& w = *frmRechercheMorphologique;
    w.txtCode->setText(typed[0]);
    w.cboTempsCas->setText(typed[1]);
    w.cboTempsCas_LostFocus();
    w.cboGenre->setText(typed[2]);
    w.cboGenre_LostFocus();
    w.cboNombre->setText(typed[3]);
    w.cboNombre_LostFocus();
    w.cboPersonne->setText(typed[4]);
    w.Command2_Click();
    const QString code = plainNewCode(typed[0], typed);
    if (w.txtNouveauCode->Text() != code)
        fail(kTarget, u"the code \"%1\" with \"%2\" becomes \"%3\", not \"%4\""_s.arg(
                          typed[0].left(20), typed.mid(1).join(u'|').left(60),
                          w.txtNouveauCode->Text().left(30), code.left(30)));
    const QString request = frmAnalyseMorphologique->lblvientde->Caption() + u" ("_s + code + u")"_s;
    const QStringList hits = listed(frmAssistant->lstPassages);
    checkHits("search window", hits, plainHits(text, request), request);

    FrmBible& bible = *frmBible;
    for (const QString& hit : hits.mid(0, 4)) {
        if (vb::Trim(hit).isEmpty()) continue;
        w.lstPassages->Clear();
        w.lstPassages->AddItem(hit);
        w.lstPassages->setListIndex(0);  // runs the list's click
        const MorphHitReference r = plainMorphReference(cp1252::encode(hit));
        const QString livre = bible.cbolivre->Text();
        if (bible.txtChapitre->Text() != r.chapter || bible.txtVerset->Text() != r.verse ||
            !(livre.isEmpty() || frenchMasterList().contains(livre)))
            fail(kTarget, u"the hit \"%1\" gave \"%2\" %3:%4"_s.arg(hit.left(40), livre.left(40),
                                                                    bible.txtChapitre->Text().left(10),
                                                                    bible.txtVerset->Text().left(10)));
    }
}

}  // namespace

int fuzzOne(const uint8_t* data, size_t size) {
    static ScratchInstall install({u"/modules/TC"_s, u"/tools"_s});
    if (size < 1 || !install.isValid()) return 0;
    const Version& version = kVersions[data[0] % 3];
    const auto [wordBytes, afterWord] =
        firstLineAndRest(QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
    const auto [typedBytes, text] = firstLineAndRest(afterWord);
    if (!install.write(u"/modules/WHpars/morphwh.txt"_s, text) ||
        !install.write(QString::fromUtf16(version.module), text))
        return 0;
    QuietRun run(install.path());
    RecordedWebViews views;
    frmBible->cboversion->setText(QString::fromUtf16(version.name));
    checkContextual(install, cp1252::decode(wordBytes), text);
    frmBible->cboversion->setText(QString::fromUtf16(version.name));
    checkWindow(cp1252::decode(typedBytes).split(u'\t'), text);
    return 0;
}

}  // namespace kestrin::fuzz::morphwindow
