/*
 * Turns a line of the result list back into a passage shown in the Bible window, and copies the
 * results to the clipboard as text. A click cuts the line into code, chapter and verse, looks the
 * code up as a book name, then fills the Bible window's boxes from version down to verse; the
 * verse must come last, since the other boxes have to name the new passage by then. The copy reads
 * everything from the search window's own controls, so it describes their present state.
 */
#include "search/search_hits.h"

#include "app/frm_bible.h"
#include "common/book_tables.h"
#include "common/vbstring.h"
#include "library/frm_claviers.h"
#include "platform/services.h"
#include "platform/statistics_chart.h"
#include "search/frm_recherche.h"

using namespace Qt::StringLiterals;

namespace kestrin {

QString searchHitBookName(const QString& code) {
    if (const QString name = bookNameOfE3(code); !name.isEmpty()) return name;
    // Reached only when the reference table has no name for the code, so that table wins if both
    // know it.
    for (const BeyondTheBibleRow& row : booksBeyondTheBible())
        if (QStringView(row.searchCode) == code) return QString::fromUtf16(row.name);
    return {};
}

SearchHitPlace parseSearchHit(const QString& hit) {
    SearchHitPlace place;
    const QString line = vb::Trim(hit);
    if (line.isEmpty()) return place;
    const qsizetype blank = line.indexOf(u' ');
    place.code = blank < 0 ? line : line.left(blank);
    if (blank < 0) return place;
    const qsizetype colon = line.indexOf(u':', blank + 1);
    // For "1Co 13:4 ..." the blank is at 3 and the colon at 6, so 6 - 3 - 1 = 2 characters are
    // kept: "13". Without a colon the whole rest of the line becomes the chapter and the verse
    // stays empty.
    place.chapitre = colon < 0 ? line.mid(blank + 1) : line.mid(blank + 1, colon - blank - 1);
    if (colon < 0) return place;
    // The verse runs up to the next blank: three-digit verses (Psaumes 119:100-176) come whole.
    QString verset = line.mid(colon + 1);
    verset = verset.left(verset.indexOf(u' ') < 0 ? verset.size() : verset.indexOf(u' '));
    place.verset = vb::Replace(verset, u" "_s, QString());
    return place;
}

void FrmRecherche::lstResultats_Click() {
    const SearchHitPlace place = parseSearchHit(lstResultats->Text());
    const QString livre = searchHitBookName(place.code);
    FrmBible& bible = *frmBible;
    const QString version = cboversion->Text();
    if (version == u"NA27") bible.cboversion->setText(u"NA27"_s);
    // The search's "TM" goes by another name in the Bible window; a version outside these three
    // leaves its box as it was.
    if (version == u"TM") bible.cboversion->setText(u"BHS"_s);
    if (version == u"LSG") bible.cboversion->setText(u"LSG"_s);
    bible.cbolivre->setText(livre);
    bible.txtChapitre->setText(place.chapitre);
    // Writing the verse box loads the passage; the same verse number as before would not.
    const bool sameVerse = bible.txtVerset->Text() == place.verset;
    bible.txtVerset->setText(place.verset);
    if (sameVerse) bible.btnGo_Click();
}

QString searchRangeText(const FrmRecherche& w) {
    if (w.optBible->Value()) return u"la totalité de la Bible"_s;
    if (w.optAT->Value()) return u"l'Ancien Testament uniquement"_s;
    if (w.optNT->Value()) return u"le Nouveau Testament uniquement"_s;
    if (w.optLivre->Value()) return u"le livre '"_s + w.cboRange->Text() + u'\'';
    return {};
}

void FrmRecherche::Command1_Click() {
    services().clipboardClear();
    QString text = u"Résultats pour \""_s + txtMots->Text() + u"\" dans "_s + searchRangeText(*this) +
                   u"\r\n"_s + lblResultat->Caption() + u"\r\n\r\n"_s;
    for (int i = 0; i < List1->ListCount(); ++i) {
        // Text() gives the selected row, so each row is selected in turn to be read, and the last
        // one stays selected.
        List1->setListIndex(i);
        text += List1->Text() + u',';
    }
    // The comma after the last reference becomes a full stop; with no reference the text ends
    // with its empty line.
    if (List1->ListCount() > 0) text.back() = u'.';
    services().clipboardSetText(text);
}

void FrmRecherche::Command2_Click() { frmClaviers->Show(); }

void FrmRecherche::btnFermer_Click() {
    statisticsCharts().closeCharts();
    frmRecherche.Unload();
}

}  // namespace kestrin
