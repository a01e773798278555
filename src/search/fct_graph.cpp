/*
 * Counts the hits of a search per Bible book and charts them. The button handler collects the
 * references from the search window's list and picks the run that fits the chosen version. That
 * run turns the references into one count per book, writes the counts to a file, reads the books'
 * labels, then opens the chart, saves the workbook and maximises the chart. A member's first book
 * and book count select its part of the shared code list, and counts, labels and chart values all
 * follow that order.
 */
#include "search/fct_graph.h"

#include "common/install_folder.h"
#include "common/text_file.h"
#include "platform/statistics_chart.h"
#include "search/frm_recherche.h"

using namespace Qt::StringLiterals;

namespace kestrin {

namespace {

const QString kTempFile = u"\\tools\\temp.txt"_s;
const QString kCountFile = u"\\tools\\lstntvalue.txt"_s;
const QString kWorkbook = u"\\tools\\stats.xls"_s;

// Members are told apart by address, which works because each accessor returns its one static
// object. A copy of graphNT() would fall through to OnceFilled, as graphLSG() does.
ChartShow showOf(const GraphMember& m) {
    if (&m == &graphNT()) return ChartShow::MinimisedAtOnce;
    if (&m == &graphAT()) return ChartShow::AtOnce;
    return ChartShow::OnceFilled;
}

}  // namespace

const QStringList& statisticsBookCodes() {
    // Positions matter: "gen" is 0, "mal" 38, "mat" 39 and "rev" 65, and the members' firstBook
    // and bookCount index into this order.
    static const QStringList codes = {
        u"gen"_s, u"exo"_s, u"lev"_s, u"num"_s, u"deu"_s, u"jos"_s, u"jdg"_s, u"rut"_s, u"1sa"_s, u"2sa"_s,
        u"1ki"_s, u"2ki"_s, u"1ch"_s, u"2ch"_s, u"ezr"_s, u"neh"_s, u"est"_s, u"job"_s, u"psa"_s, u"pro"_s,
        u"ecc"_s, u"sol"_s, u"isa"_s, u"jer"_s, u"lam"_s, u"eze"_s, u"dan"_s, u"hos"_s, u"joe"_s, u"amo"_s,
        u"oba"_s, u"jon"_s, u"mic"_s, u"nah"_s, u"hab"_s, u"zep"_s, u"hag"_s, u"zec"_s, u"mal"_s, u"mat"_s,
        u"mar"_s, u"luk"_s, u"joh"_s, u"act"_s, u"rom"_s, u"1co"_s, u"2co"_s, u"gal"_s, u"eph"_s, u"phi"_s,
        u"col"_s, u"1th"_s, u"2th"_s, u"1ti"_s, u"2ti"_s, u"tit"_s, u"phm"_s, u"heb"_s, u"jam"_s, u"1pe"_s,
        u"2pe"_s, u"1jo"_s, u"2jo"_s, u"3jo"_s, u"jud"_s, u"rev"_s};
    return codes;
}

const GraphMember& graphNT() {
    static const GraphMember m{u"NA27", 39, 27, u"\\tools\\lstnt.txt"};
    return m;
}
const GraphMember& graphAT() {
    static const GraphMember m{u"TM", 0, 39, u"\\tools\\lstat.txt"};
    return m;
}
const GraphMember& graphLSG() {
    static const GraphMember m{u"LSG", 0, 66, u"\\tools\\lstlsg.txt"};
    return m;
}

QList<int> countHitsPerBook(const GraphMember& member, const QStringList& references) {
    QList<int> counts(member.bookCount, 0);
    // Positions are relative to the member's first book. For graphNT(), "1Co 13:4" becomes "1co",
    // entry 45 of the full list and 45 - 39 = 6 here, so counts[6] goes up. A code outside the
    // member's range is not found and is skipped.
    const QStringList codes = statisticsBookCodes().mid(member.firstBook, member.bookCount);
    for (const QString& reference : references) {
        const qsizetype blank = reference.indexOf(u' ');
        if (blank <= 0) continue;
        const int at = codes.indexOf(reference.left(blank).toLower());
        if (at >= 0) ++counts[at];
    }
    return counts;
}

QString countFileText(const QList<int>& counts) {
    QString text;
    for (int c : counts) text += u' ' + QString::number(c) + u"\r\n"_s;
    return text;
}

void fctGraph(const GraphMember& member, const QStringList& references) {
    // The counts come from the references in hand: the reference file holds the same lines (on the
    // disk, or kept in memory where it could not be written), so reading it back would only cost a
    // read.
    const QList<int> counts = countHitsPerBook(member, references);
    writeScratchText(installPath(kCountFile), countFileText(counts));
    QStringList labels;
    try {
        labels = readLines(installPath(QString::fromUtf16(member.labelFile)));
    } catch (const FileError&) {
        return;
    }
    // Labels and values are paired by position, so too few labels end the run; surplus ones are
    // cut off next. The count file has already been written by then.
    if (labels.size() < member.bookCount) return;
    labels = labels.mid(0, member.bookCount);
    const QList<double> values(counts.begin(), counts.end());

    StatisticsCharts& charts = statisticsCharts();
    charts.openChart(labels, values, showOf(member));
    // A failed save leaves no workbook; the chart shows all the same.
    charts.saveWorkbook(resolveWritePath(installPath(kWorkbook)), labels, values);
    charts.maximiseChart();
}

void fctGraphNT(const QStringList& references) { fctGraph(graphNT(), references); }
void fctGraphAT(const QStringList& references) { fctGraph(graphAT(), references); }
void fctGraphLSG(const QStringList& references) { fctGraph(graphLSG(), references); }

void FrmRecherche::btnStats_Click() {
    // Removed before anything else, because the run may end before a new workbook is saved.
    removeFile(installPath(kWorkbook));

    QStringList references;
    for (int i = 0; i < List1->ListCount(); ++i) {
        // Text() is read for the selected row, so each row is selected in turn, and the last one
        // stays selected afterwards.
        List1->setListIndex(i);
        references << List1->Text();
    }
    writeScratchText(installPath(kTempFile), references.join(u"\r\n"_s) + u"\r\n"_s);

    // The version text must match exactly; with any other version the temp file is written but
    // nothing is charted.
    if (cboversion->Text() == u"NA27") fctGraphNT(references);
    if (cboversion->Text() == u"TM") fctGraphAT(references);
    if (cboversion->Text() == u"LSG") fctGraphLSG(references);
}

}  // namespace kestrin
