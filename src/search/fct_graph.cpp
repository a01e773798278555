#include "search/fct_graph.h"

#include <QFile>

#include "common/file_error.h"
#include "common/install_folder.h"
#include "common/text_file.h"
#include "platform/statistics_chart.h"
#include "search/frm_recherche.h"

namespace kestrin {

namespace {

const QString kTempFile = u"\\tools\\temp.txt"_qs;
const QString kCountFile = u"\\tools\\lstntvalue.txt"_qs;
const QString kWorkbook = u"\\tools\\stats.xls"_qs;

ChartShow showOf(const GraphMember& m) {
    if (&m == &graphNT()) return ChartShow::MinimisedAtOnce;
    if (&m == &graphAT()) return ChartShow::AtOnce;
    return ChartShow::OnceFilled;
}

}  // namespace

const QStringList& statisticsBookCodes() {
    static const QStringList codes = {
        u"gen"_qs, u"exo"_qs, u"lev"_qs, u"num"_qs, u"deu"_qs, u"jos"_qs, u"jdg"_qs, u"rut"_qs, u"1sa"_qs,
        u"2sa"_qs, u"1ki"_qs, u"2ki"_qs, u"1ch"_qs, u"2ch"_qs, u"ezr"_qs, u"neh"_qs, u"est"_qs, u"job"_qs,
        u"psa"_qs, u"pro"_qs, u"ecc"_qs, u"sol"_qs, u"isa"_qs, u"jer"_qs, u"lam"_qs, u"eze"_qs, u"dan"_qs,
        u"hos"_qs, u"joe"_qs, u"amo"_qs, u"oba"_qs, u"jon"_qs, u"mic"_qs, u"nah"_qs, u"hab"_qs, u"zep"_qs,
        u"hag"_qs, u"zec"_qs, u"mal"_qs, u"mat"_qs, u"mar"_qs, u"luk"_qs, u"joh"_qs, u"act"_qs, u"rom"_qs,
        u"1co"_qs, u"2co"_qs, u"gal"_qs, u"eph"_qs, u"phi"_qs, u"col"_qs, u"1th"_qs, u"2th"_qs, u"1ti"_qs,
        u"2ti"_qs, u"tit"_qs, u"phm"_qs, u"heb"_qs, u"jam"_qs, u"1pe"_qs, u"2pe"_qs, u"1jo"_qs, u"2jo"_qs,
        u"3jo"_qs, u"jud"_qs, u"rev"_qs};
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
    for (int c : counts) text += u' ' + QString::number(c) + u"\r\n"_qs;
    return text;
}

void fctGraph(const GraphMember& member, const QStringList& references) {
    // The counts come from the references themselves, not from a re-read of the reference file,
    // which may not have been written.
    const QList<int> counts = countHitsPerBook(member, references);
    try {
        writeText(installPath(kCountFile), countFileText(counts));
    } catch (const FileError&) {
        return;
    }
    QStringList labels;
    try {
        labels = readLines(installPath(QString::fromUtf16(member.labelFile)));
    } catch (const FileError&) {
        return;
    }
    if (labels.size() < member.bookCount) return;
    labels = labels.mid(0, member.bookCount);
    const QList<double> values(counts.begin(), counts.end());

    StatisticsCharts& charts = statisticsCharts();
    charts.openChart(labels, values, showOf(member));
    // A failed save leaves no workbook; the chart shows all the same.
    charts.saveWorkbook(resolvePath(installPath(kWorkbook)), labels, values);
    charts.maximiseChart();
}

void fctGraphNT(const QStringList& references) { fctGraph(graphNT(), references); }
void fctGraphAT(const QStringList& references) { fctGraph(graphAT(), references); }
void fctGraphLSG(const QStringList& references) { fctGraph(graphLSG(), references); }

void FrmRecherche::btnStats_Click() {
    const QString workbook = resolvePath(installPath(kWorkbook));
    if (!workbook.isEmpty()) QFile::remove(workbook);

    QStringList references;
    for (int i = 0; i < List1->ListCount(); ++i) {
        List1->setListIndex(i);
        references << List1->Text();
    }
    try {
        writeText(installPath(kTempFile), references.join(u"\r\n"_qs) + u"\r\n"_qs);
    } catch (const FileError&) {
        // The counting takes the references themselves.
    }

    if (cboversion->Text() == u"NA27") fctGraphNT(references);
    if (cboversion->Text() == u"TM") fctGraphAT(references);
    if (cboversion->Text() == u"LSG") fctGraphLSG(references);
}

}  // namespace kestrin
