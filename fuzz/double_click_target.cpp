// The double-click on a word of the passage box. The input's first byte chooses the version of the
// main window, the rest (up to its first LF) is the passage box's text, all of it selected, and the
// word is double-clicked: its tool (a look-up, a concordance, an analysis) gets the word on the
// sample install. The word a tool gets is the selection, trimmed, with characters taken out and
// none added or moved; a version that does not keep punctuation gets a word without any of
// ",;.!?*§%€()[]", and any version but NA26+ and NA27 one without "<", ">", "(" and ")". The
// Latin dictionary and the concordance window are given that word.
#include "app/frm_bible.h"
#include "app/version_list.h"
#include "app/word_double_click.h"
#include "common/cp1252.h"
#include "common/vbstring.h"
#include "concordance/frm_tamo_graphe.h"
#include "fuzz_support.h"
#include "lexicons/frm_dico_lat_fr.h"

using namespace Qt::StringLiterals;

namespace kestrin::fuzz::doubleclick {
namespace {

const char* const kTarget = "doubleclick";

// The versions whose words keep their punctuation, and those whose concordance the word opens.
const QStringList kKeepPunctuation = {u"NA27"_s,  u"LXX"_s,          u"BHS"_s,         u"BHS+"_s,
                                      u"NA26+"_s, u"W/H & Strong"_s, u"Tischendorf"_s, u"Flavius Josèphe"_s,
                                      u"WH+"_s,   u"Tischendorf+"_s};
const QStringList kConcordance = {u"BHS"_s, u"TOB"_s,         u"BFC"_s, u"JER"_s, u"Flavius Josèphe"_s,
                                  u"WH+"_s, u"Tischendorf+"_s};

bool isSubsequence(const QString& part, const QString& whole) {
    qsizetype at = 0;
    for (QChar c : part) {
        at = whole.indexOf(c, at);
        if (at < 0) return false;
        ++at;
    }
    return true;
}

bool holdsAny(const QString& word, const QString& chars) {
    return std::any_of(chars.begin(), chars.end(), [&](QChar c) { return word.contains(c); });
}

}  // namespace

int fuzzOne(const uint8_t* data, size_t size) {
    static ScratchInstall install;
    static const QStringList versions = [] {
        QStringList out;
        for (const QString& v : versionList())
            if (v != u"--") out << v;
        return out;
    }();
    if (size < 1 || !install.isValid()) return 0;
    const QString version = versions[data[0] % versions.size()];
    const auto [selection, unused] =
        firstLineAndRest(QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
    QuietRun run(install.path());

    FrmBible& w = *frmBible;
    w.cboversion->setText(version);
    w.txtPassage->setText(cp1252::decode(selection));
    w.txtPassage->setSelStart(0);
    w.txtPassage->setSelLength(int(w.txtPassage->Text().size()));
    const QString selected = vb::Trim(w.txtPassage->SelText());
    QString word = selected;
    cleanDoubleClickedWord(word);
    const QString shown = selected.left(40);
    if (!isSubsequence(word, selected))
        fail(kTarget,
             u"%1, \"%2\": the word \"%3\" is not taken from it"_s.arg(version, shown, word.left(40)));
    if (!kKeepPunctuation.contains(version) && holdsAny(word, u",;.!?*§%()[]"_s + cp1252::toChar(0x80)))
        fail(kTarget, u"%1, \"%2\": punctuation left in \"%3\""_s.arg(version, shown, word.left(40)));
    if (version != u"NA26+" && version != u"NA27" && holdsAny(word, u"<>()"_s))
        fail(kTarget, u"%1, \"%2\": a bracket left in \"%3\""_s.arg(version, shown, word.left(40)));

    frmDicoLatFr->Text1->setText(QString(QChar(0x0100)));
    frmTamoGraphe->txtRecherche->setText(QString(QChar(0x0100)));
    w.txtPassage_DblClick();
    if (version == u"Vulgate" && frmDicoLatFr->Text1->Text() != word)
        fail(kTarget, u"the Latin dictionary got \"%1\", not \"%2\""_s.arg(
                          frmDicoLatFr->Text1->Text().left(40), word.left(40)));
    if (kConcordance.contains(version) && frmTamoGraphe->txtRecherche->Text() != word)
        fail(kTarget, u"the concordance got \"%1\", not \"%2\""_s.arg(
                          frmTamoGraphe->txtRecherche->Text().left(40), word.left(40)));
    return 0;
}

}  // namespace kestrin::fuzz::doubleclick
