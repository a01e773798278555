#include <QSignalBlocker>
#include <algorithm>

#include "app/frm_bible.h"
#include "concordance/frm_tamo_graphe.h"
#include "search/fct_rech_lsg.h"
#include "search/frm_recherche.h"

using namespace Qt::StringLiterals;

namespace kestrin {

namespace {

using Scan = ScanProcedure;

// The scan of a search version, kind and range; a combination in no row runs no scan.
struct DispatchRow {
    const char16_t* version;
    SearchKind kind;
    SearchRange range;
    Scan scan;
};

const std::vector<DispatchRow>& dispatchTable() {
    using K = SearchKind;
    using R = SearchRange;
    static const std::vector<DispatchRow> rows = {
        {u"LSG", K::AllWords, R::Bible, fctRechLSG1},
        {u"LSG", K::AllWords, R::OldTestament, fctRechLSG2},
        {u"LSG", K::AllWords, R::NewTestament, fctRechLSG3},
        {u"LSG", K::AllWords, R::Book, fctRechLSG4},
        {u"LSG", K::AnyWord, R::Bible, fctRechLSG5},
        {u"LSG", K::AnyWord, R::OldTestament, fctRechLSG6},
        {u"LSG", K::AnyWord, R::NewTestament, fctRechLSG7},
        {u"LSG", K::AnyWord, R::Book, fctRechLSG8},
        {u"LSG", K::ExactPhrase, R::Bible, fctRechLSG9},
        {u"LSG", K::ExactPhrase, R::OldTestament, fctRechLSG10},
        {u"LSG", K::ExactPhrase, R::NewTestament, fctRechLSG11},
        {u"LSG", K::ExactPhrase, R::Book, fctRechLSG12},
        {u"NA27", K::AllWords, R::NewTestament, fctRechNA271},
        {u"NA27", K::AnyWord, R::NewTestament, fctRechNA272},
        {u"NA27", K::AllWords, R::Book, fctRechNA271b},
        {u"NA27", K::AnyWord, R::Book, fctRechNA273},
        {u"NA27", K::ExactPhrase, R::NewTestament, fctRechNA274},
        {u"NA27", K::ExactPhrase, R::Book, fctRechNA275},
        {u"TM", K::AllWords, R::OldTestament, fctRechTM1},
        {u"TM", K::AllWords, R::Book, fctRechTM4},
        {u"TM", K::ExactPhrase, R::OldTestament, fctRechTM10},
        {u"TM", K::ExactPhrase, R::Book, fctRechTM12},
    };
    return rows;
}

}  // namespace

void FrmRecherche::btnGo_Click() {
    const SearchKind kind = optTous->Value()    ? SearchKind::AllWords
                            : optUn->Value()    ? SearchKind::AnyWord
                            : optExact->Value() ? SearchKind::ExactPhrase
                                                : SearchKind(-1);
    const SearchRange where = optBible->Value()   ? SearchRange::Bible
                              : optAT->Value()    ? SearchRange::OldTestament
                              : optNT->Value()    ? SearchRange::NewTestament
                              : optLivre->Value() ? SearchRange::Book
                                                  : SearchRange(-1);
    const QString version = cboversion->Text();
    const std::vector<DispatchRow>& rows = dispatchTable();
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const DispatchRow& r) {
        return QStringView(r.version) == version && r.kind == kind && r.range == where;
    });
    const TextScanMember* member = row == rows.end() ? nullptr : scanMemberOf(row->scan);

    // The words are taken from the query itself, so that a pasted query or one written by another
    // window is split whole, and the count is theirs: the empty parts of the query are no words.
    const QString typed = txtMots->Text();
    const QStringList split = splitSearchWords(typed, member, chkPartiel->Value());
    lblNombreMot->setCaption(QString::number(std::max<qsizetype>(split.size(), 1)));
    int nbMots = lblNombreMot->Caption().toInt();
    QString exclure = txtExclure->Text();
    // The reference rows (one large block) go before the hit list's many small items: freed after
    // them, the large block makes the allocator merge all of those at once (a tenth of an NA27
    // every-verse search in bench_search).
    List1->Clear();
    lstResultats->Clear();
    ListBox* words = frmTamoGraphe->lstResultat;
    words->Clear();
    QString mots = typed;
    lblResultat->setCaption(QString());
    txtStats->setText(QString());
    // Nothing typed, or no word in what was typed: nothing is searched.
    if (split.isEmpty()) return;
    QString partiel = chkPartiel->Value() ? u"vrai"_s : u"faux"_s;
    QString range = optBible->Value()   ? u"bible"_s
                    : optAT->Value()    ? u"at"_s
                    : optNT->Value()    ? u"nt"_s
                    : optLivre->Value() ? cboRange->Text()
                                        : QString();

    // The word list: one item per word, item 0 selected (quietly: a selection here is no user's
    // choice of a concordance hit).
    for (const QString& w : split) words->AddItem(w);
    // Splitting a query of several words rewrites the word box, which applies the font rule.
    if (mots.contains(u' ')) txtMots_Change();
    {
        const QSignalBlocker quiet(words);
        words->setCurrentRow(0);
    }

    if (row != rows.end()) {
        if (row->range == SearchRange::Book) {
            QString livre = range;
            fctSetRange(livre);
            range = livre;
        }
        row->scan(nbMots, mots, exclure, partiel, range);
    }

    frmBible->cboversion->setText(version);
    if (lstResultats->ListCount() > 0) lstResultats->setListIndex(0);
    if (lblNombreMot->Caption() == u"1")
        lblResultat->setCaption(lblResultat->Caption().replace(u"1 mots,"_s, u"1 mot,"_s));
}

}  // namespace kestrin
