#include "search/fct_rech_lsg.h"

#include <QSignalBlocker>

#include "common/book_tables.h"
#include "common/file_error.h"
#include "common/install_folder.h"
#include "common/text_file.h"
#include "concordance/frm_tamo_graphe.h"
#include "search/frm_recherche.h"

using namespace Qt::StringLiterals;

namespace kestrin {

namespace {

const char16_t* const kFrench = u"\\modules\\lsg\\lsgfr.txt";
const char16_t* const kGreek = u"\\modules\\NA27\\na27.txt";
const char16_t* const kHebrew = u"\\modules\\bhs\\tm.txt";

using K = SearchKind;
using R = SearchRange;

// Member flags in table order: later words keep their case, exclusion in any case, first-word hits
// shown whole, marks as blanks, hits listed by reference, references into txtStats.
TextScanMember row(const char16_t* procedure, const char16_t* file, K kind, R range, bool keepCase = false,
                   bool exclusionAnyCase = false, bool wholeLine = false, bool blankMarks = true,
                   bool referenceHits = false, bool writesStats = false) {
    return {procedure,        file,      kind,       range,         keepCase,
            exclusionAnyCase, wholeLine, blankMarks, referenceHits, writesStats};
}

// The members of a text in a legacy coding: its words are bounded by what its font draws as
// punctuation.
std::vector<TextScanMember> inCoding(const char16_t* font, std::vector<TextScanMember> members) {
    for (TextScanMember& m : members) m.codingFont = font;
    return members;
}

}  // namespace

const std::vector<TextScanMember>& frenchScanMembers() {
    static const std::vector<TextScanMember> members = {
        row(u"fctRechLSG1", kFrench, K::AllWords, R::Bible),
        row(u"fctRechLSG2", kFrench, K::AllWords, R::OldTestament),
        row(u"fctRechLSG3", kFrench, K::AllWords, R::NewTestament, true),
        row(u"fctRechLSG4", kFrench, K::AllWords, R::Book, false, true),
        row(u"fctRechLSG5", kFrench, K::AnyWord, R::Bible),
        row(u"fctRechLSG6", kFrench, K::AnyWord, R::OldTestament, false, false, true),
        row(u"fctRechLSG7", kFrench, K::AnyWord, R::NewTestament, false, false, true),
        row(u"fctRechLSG8", kFrench, K::AnyWord, R::Book),
        row(u"fctRechLSG9", kFrench, K::ExactPhrase, R::Bible),
        row(u"fctRechLSG10", kFrench, K::ExactPhrase, R::OldTestament),
        row(u"fctRechLSG11", kFrench, K::ExactPhrase, R::NewTestament),
        row(u"fctRechLSG12", kFrench, K::ExactPhrase, R::Book),
    };
    return members;
}

// The Greek text is searched as stored; "New Testament" is every line of the file for the all-words
// member, and from the first line of Matthew 1 for the others.
const std::vector<TextScanMember>& greekScanMembers() {
    static const std::vector<TextScanMember> members = inCoding(
        u"Bwgrkn",
        {
            row(u"fctRechNA271", kGreek, K::AllWords, R::Bible, true, false, false, false, true),
            row(u"fctRechNA272", kGreek, K::AnyWord, R::NewTestament, false, false, false, false, true),
            row(u"fctRechNA271b", kGreek, K::AllWords, R::Book, true, false, false, false, true),
            row(u"fctRechNA273", kGreek, K::AnyWord, R::Book, false, false, false, false, true),
            row(u"fctRechNA274", kGreek, K::ExactPhrase, R::NewTestament, false, false, false, false, true),
            row(u"fctRechNA275", kGreek, K::ExactPhrase, R::Book, false, false, false, false, true),
        });
    return members;
}

// The Hebrew text: every key and working line lower-cased; "Old Testament" is every line.
const std::vector<TextScanMember>& hebrewScanMembers() {
    static const std::vector<TextScanMember> members = inCoding(
        u"Bwhebb",
        {
            row(u"fctRechTM1", kHebrew, K::AllWords, R::Bible, false, false, false, true, true, true),
            row(u"fctRechTM4", kHebrew, K::AllWords, R::Book, false, true, false, true, true),
            row(u"fctRechTM10", kHebrew, K::ExactPhrase, R::Bible, false, false, false, false, true),
            row(u"fctRechTM12", kHebrew, K::ExactPhrase, R::Book, false, false, false, false, true),
        });
    return members;
}

namespace {

// One member run for the search window: the words from a copy of the word list (selecting its items
// would run the concordance window's hit handler), the hits into the window's lists, the count into
// its result label. A missing or unreadable text adds nothing and leaves the label empty.
void runScan(const TextScanMember& member, int& nbMots, QString& mots, QString& exclure, QString& partiel,
             QString& range) {
    FrmRecherche& w = *frmRecherche;
    ListBox* list = frmTamoGraphe->lstResultat;
    SearchQuery query;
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
    SearchHits hits;
    const bool read = runStep([&] {
        const TextFile file(installPath(QString::fromUtf16(member.file)));
        hits = scanTextLines(file.bytes(), member, query);
    });
    w.txtMots->setText(mots);
    if (!read) return;
    QString stats;
    if (member.writesStats) {
        // Each reference after a line end.
        const TextRows& references = hits.references;
        for (qsizetype i = 0; i < references.size(); ++i) {
            stats += u"\r\n"_s;
            stats += references.at(i);
        }
    }
    const qsizetype count = hits.size();
    // Added in one go after the search button's hits: a thousand hits one by one would cost more
    // than the scan.
    w.lstResultats->addItems(hits.lines);
    w.List1->addRows(std::move(hits.references));
    if (member.writesStats) w.txtStats->setText(stats);
    w.lblResultat->setCaption(w.lblNombreMot->Caption() + u" mots, "_s + QString::number(count) +
                              u" passages trouvés."_s);
}

}  // namespace

// Each procedure with the member it runs, listed once.
#define KESTRIN_SCAN_MEMBERS(X)            \
    X(fctRechLSG1, frenchScanMembers, 0)   \
    X(fctRechLSG2, frenchScanMembers, 1)   \
    X(fctRechLSG3, frenchScanMembers, 2)   \
    X(fctRechLSG4, frenchScanMembers, 3)   \
    X(fctRechLSG5, frenchScanMembers, 4)   \
    X(fctRechLSG6, frenchScanMembers, 5)   \
    X(fctRechLSG7, frenchScanMembers, 6)   \
    X(fctRechLSG8, frenchScanMembers, 7)   \
    X(fctRechLSG9, frenchScanMembers, 8)   \
    X(fctRechLSG10, frenchScanMembers, 9)  \
    X(fctRechLSG11, frenchScanMembers, 10) \
    X(fctRechLSG12, frenchScanMembers, 11) \
    X(fctRechNA271, greekScanMembers, 0)   \
    X(fctRechNA272, greekScanMembers, 1)   \
    X(fctRechNA271b, greekScanMembers, 2)  \
    X(fctRechNA273, greekScanMembers, 3)   \
    X(fctRechNA274, greekScanMembers, 4)   \
    X(fctRechNA275, greekScanMembers, 5)   \
    X(fctRechTM1, hebrewScanMembers, 0)    \
    X(fctRechTM4, hebrewScanMembers, 1)    \
    X(fctRechTM10, hebrewScanMembers, 2)   \
    X(fctRechTM12, hebrewScanMembers, 3)

#define KESTRIN_SCAN_MEMBER(name, family, index)                                                \
    void name(int& nbMots, QString& mots, QString& exclure, QString& partiel, QString& range) { \
        runScan(family()[index], nbMots, mots, exclure, partiel, range);                        \
    }
KESTRIN_SCAN_MEMBERS(KESTRIN_SCAN_MEMBER)
#undef KESTRIN_SCAN_MEMBER

const TextScanMember* scanMemberOf(ScanProcedure scan) {
#define KESTRIN_SCAN_MEMBER(name, family, index) \
    if (scan == &name) return &family()[index];
    KESTRIN_SCAN_MEMBERS(KESTRIN_SCAN_MEMBER)
#undef KESTRIN_SCAN_MEMBER
    return nullptr;
}
#undef KESTRIN_SCAN_MEMBERS

void fctSetRange(QString& livre) {
    const QString code = bookCode(QString::fromUtf16(kStyleE3), livre);
    if (!code.isEmpty()) livre = code;
}

}  // namespace kestrin
