#include "search/fct_rech_lsg.h"

#include <QSignalBlocker>

#include "common/file_error.h"
#include "common/install_folder.h"
#include "common/text_file.h"
#include "concordance/frm_tamo_graphe.h"
#include "readers/book_tables.h"
#include "search/frm_recherche.h"

namespace kestrin {

const std::vector<FrenchScanMember>& frenchScanMembers() {
    using K = SearchKind;
    using R = SearchRange;
    static const std::vector<FrenchScanMember> members = {
        {u"fctRechLSG1", K::AllWords, R::Bible},
        {u"fctRechLSG2", K::AllWords, R::OldTestament},
        {u"fctRechLSG3", K::AllWords, R::NewTestament, true},
        {u"fctRechLSG4", K::AllWords, R::Book, false, true},
        {u"fctRechLSG5", K::AnyWord, R::Bible},
        {u"fctRechLSG6", K::AnyWord, R::OldTestament, false, false, true},
        {u"fctRechLSG7", K::AnyWord, R::NewTestament, false, false, true},
        {u"fctRechLSG8", K::AnyWord, R::Book},
        {u"fctRechLSG9", K::ExactPhrase, R::Bible},
        {u"fctRechLSG10", K::ExactPhrase, R::OldTestament},
        {u"fctRechLSG11", K::ExactPhrase, R::NewTestament},
        {u"fctRechLSG12", K::ExactPhrase, R::Book},
    };
    return members;
}

namespace {

const QString kFrenchText = u"\\modules\\lsg\\lsgfr.txt"_qs;

// One member run for the search window: the words from a copy of the word list (selecting its items
// would run the concordance window's hit handler), the hits into the window's lists, the count into
// its result label. A missing or unreadable text leaves the lists and the label empty.
void runFrenchScan(int index, int& nbMots, QString& mots, QString& exclure, QString& partiel,
                   QString& range) {
    const FrenchScanMember& member = frenchScanMembers()[size_t(index)];
    FrmRecherche& w = *frmRecherche;
    ListBox* list = frmTamoGraphe->lstResultat;
    FrenchQuery query;
    for (int i = 0; i < list->ListCount(); ++i) query.words << list->List(i);
    if (list->ListCount() > 0) {
        const QSignalBlocker quiet(list);
        list->setCurrentRow(0);
    }
    query.mots = mots;
    query.exclure = exclure;
    query.partiel = partiel != u"faux";
    query.range = range;
    query.nbMots = nbMots;

    w.List1->Clear();
    w.txtMots->setText(mots);
    std::vector<SearchHit> hits;
    const bool read = runStep([&] {
        const TextFile file(installPath(kFrenchText));
        hits = scanFrenchText(file.bytes(), member, query);
    });
    w.txtMots->setText(mots);
    if (!read) return;
    // Added in one go: a thousand hits one by one would cost more than the scan.
    QStringList lines, references;
    lines.reserve(qsizetype(hits.size()));
    references.reserve(qsizetype(hits.size()));
    for (const SearchHit& h : hits) {
        lines << h.line;
        references << h.reference;
    }
    w.lstResultats->addItems(lines);
    w.List1->addItems(references);
    w.lblResultat->setCaption(w.lblNombreMot->Caption() + u" mots, "_qs + QString::number(hits.size()) +
                              u" passages trouvés."_qs);
}

}  // namespace

#define KESTRIN_FRENCH_MEMBER(n)                                                                         \
    void fctRechLSG##n(int& nbMots, QString& mots, QString& exclure, QString& partiel, QString& range) { \
        runFrenchScan(n - 1, nbMots, mots, exclure, partiel, range);                                     \
    }
KESTRIN_FRENCH_MEMBER(1)
KESTRIN_FRENCH_MEMBER(2)
KESTRIN_FRENCH_MEMBER(3)
KESTRIN_FRENCH_MEMBER(4)
KESTRIN_FRENCH_MEMBER(5)
KESTRIN_FRENCH_MEMBER(6)
KESTRIN_FRENCH_MEMBER(7)
KESTRIN_FRENCH_MEMBER(8)
KESTRIN_FRENCH_MEMBER(9)
KESTRIN_FRENCH_MEMBER(10)
KESTRIN_FRENCH_MEMBER(11)
KESTRIN_FRENCH_MEMBER(12)
#undef KESTRIN_FRENCH_MEMBER

void fctSetRange(QString& livre) {
    const QString code = bookCode(QString::fromUtf16(kStyleE3), livre);
    if (!code.isEmpty()) livre = code;
}

}  // namespace kestrin
