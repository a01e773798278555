/*
 * Searches a word in one of fifteen text corpora and shows the hits in the window frmTamoGraphe.
 * Each public procedure hands its own name to a lookup in a static table, and the row found there
 * drives one common routine: which file to scan, how a hit line becomes an item, and which window
 * steps run before and after the scan. For Tresmontant the reference comes from an earlier line,
 * so a small helper tracks the last key line while the hits arrive in file order. The caller's
 * word is passed by reference throughout and may come back trimmed.
 */
#include <QByteArrayView>

#include "common/cp1252.h"
#include "common/file_error.h"
#include "common/install_folder.h"
#include "common/text_file.h"
#include "common/vbstring.h"
#include "common/word_bounds.h"
#include "concordance/concordance_scan.h"
#include "concordance/fct_concordance.h"
#include "concordance/frm_tamo_graphe.h"

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

constexpr unsigned kListFresh = ListShownBefore | ListEmptiedBefore;
// NA27 spells out its steps instead of using this set: it keeps the version list and also copies
// the word to the search box.
constexpr unsigned kAfterListed = ResultBoxHiddenAfter | VersionText | VersionListEmptied | WindowShown;
// The APF-G row shares this set with APF-E, Lightfoot and FJE, so a change here reaches a Greek
// corpus too.
constexpr unsigned kEnglishFathers = ResultBoxHiddenBefore | ListEmptiedBefore | ListShownAfter;
constexpr unsigned kExtracts = ListEmptiedBefore | ResultBoxHiddenAfter | ListShownAfter | DefaultPointer;

// The key line of a Tresmontant verse begins "Mt 5-3-": a gospel, a blank, the chapter, "-", the
// verse and "-" (or the line's end). Gives the length of that beginning, 0 for any other line.
qsizetype gospelKeyLength(QByteArrayView line) {
    return verseKeyLength(line, verseKeyShape(VerseKeys::Tresmontant));
}

// The key as the list shows it: "Mt 5-3-" gives "Mt 5:3 ".
QString gospelKeyText(QByteArrayView key) {
    if (key.endsWith('-')) key.chop(1);  // a key line may end with its verse number
    QString text = cp1252::decode(key) + u' ';
    // Only the first "-" becomes ":", the one between chapter and verse. The key must hold one,
    // which is why only beginnings accepted by gospelKeyLength may come here: without a "-" the
    // index would be -1.
    text[text.indexOf(u'-')] = u':';
    return text;
}

// The key of the Tresmontant verse each hit line belongs to: the last key line at or before it.
// Hits come in file order: from each hit's line the lines are read back to the nearest key line or
// to the lines an earlier hit has read, whose key carries forward, so each line is read at most
// once. Only the key a hit takes is decoded. Before the first key line there is no key: an empty
// one.
class GospelKeys {
public:
    // Keeps a reference, not a copy: the text must outlive this object. In runCorpus both live
    // inside the same scan step, with the file declared first.
    explicit GospelKeys(const QByteArray& text) : text_(text) {}
    // `lineBegin` must be the start of a line and must not go back between calls, or the key of a
    // later line would be returned. With a key line at 0 and plain lines at 20, 40 and 60, a hit
    // at 40 reads 40, 20 and 0 and takes the key at 0; a hit at 60 then reads only 60, since 40
    // lies below unread_ (41), and keeps that key. The result refers to key_, which a later call
    // may overwrite, so the caller copies it.
    const QString& keyOf(qsizetype lineBegin) {
        const char* p = text_.constData();
        const qsizetype n = text_.size();
        for (qsizetype begin = lineBegin; begin >= unread_;) {
            const qsizetype end = findLineEnd(p + begin, p + n) - p;
            if (const qsizetype length = gospelKeyLength(QByteArrayView(p + begin, end - begin))) {
                keyAt_ = begin;
                keyLength_ = length;
                break;
            }
            // The first line has none before it; going on would read the byte at offset -1.
            if (begin == 0) break;
            // The line before: back over its line end, then to its start.
            qsizetype before = begin;
            // Takes off exactly one line end, "\r\n", "\n" or "\r", so that empty lines are
            // visited as lines of their own. In "Mt 5-3-\r\nab" the second line begins at 9;
            // `before` goes to 8, then 7, the end of the first line.
            if (p[before - 1] == '\n') --before;
            if (before > 0 && p[before - 1] == '\r') --before;
            begin = findLineStart(p, p + before) - p;
        }
        // The hit's own line counts as read, so the next hit stops just after it.
        unread_ = lineBegin + 1;
        // Both offsets start at -1, so before the first key line nothing is decoded and key_ stays
        // empty. Several hits under one key decode it once.
        if (keyAt_ != decodedAt_) {
            key_ = gospelKeyText(QByteArrayView(p + keyAt_, keyLength_));
            decodedAt_ = keyAt_;
        }
        return key_;
    }

private:
    const QByteArray& text_;
    qsizetype unread_ = 0;  // lines that begin before this offset have been read
    // keyAt_ is the offset of the last key line found, -1 while there is none; keyLength_ means
    // something only once keyAt_ is set.
    qsizetype keyAt_ = -1, keyLength_ = 0;
    qsizetype decodedAt_ = -1;  // the key line whose text key_ holds
    QString key_;
};

// Runs one table row in a fixed order: window steps before the scan, the scan itself, then the
// results and the steps after it. The scan only gathers its hits in local variables; the window
// gets them once it is over.
void runCorpus(const CorpusConcordance& row, QString& mot) {
    FrmTamoGraphe& w = *frmTamoGraphe;
    // Whoever calls a corpus procedure has searched: the deferred search must not search again.
    w.Timer1->setEnabled(false);
    // Trims the caller's own string. It must come before the ScanWord is built: " a " is then
    // sought as "a", without the bounds its blanks would ask for.
    if (row.trimWord) mot = vb::Trim(mot);
    const unsigned steps = row.steps;
    if (steps & ResultBoxHiddenBefore) w.Text1->setVisible(false);
    if (steps & ListShownBefore) w.lstResultat->setVisible(true);
    if (steps & ListEmptiedBefore) w.lstResultat->Clear();

    // Settled once before the scan, so that all items of a search have the same form: whole lines
    // for the page, short extracts for the list.
    const bool toPage = row.run == fctConcordanceLSG && isParallelPageWindowVisible();
    // Kept apart from the size of `items`, because a ResultBox row puts its hits in `resultBox`
    // and leaves `items` empty.
    qint64 count = 0;
    QStringList items;
    QString resultBox;
    // A missing or unreadable corpus gives no hit.
    runStep([&] {
        const TextFile file(installPath(QString::fromUtf16(row.corpus)));
        // Refers to the bytes held by `file`, so it is valid only within this step. The items are
        // decoded strings and outlive it.
        const QByteArray& text = file.bytes();
        GospelKeys keys(text);
        // The blanks around the word ask for its bounds (the window's search key: a word's start).
        const ScanWord word(mot, wordBounds(row.coding ? QStringView(row.coding) : QStringView()),
                            verseKeyShape(row.keys));
        forEachLineHolding(
            text, word, row.anyCase ? Letters::AnyCase : Letters::Exact,
            [&](QByteArrayView line, qsizetype lineBegin) {
                QString item;
                switch (row.line) {
                    case HitLine::Key:
                    case HitLine::ResultBox: {
                        // A line without ":" is no verse line.
                        const std::optional<qsizetype> reference = hitListReferenceLength(line);
                        // Leaves only this callback: the line is neither counted nor listed, and
                        // the scan goes on.
                        if (!reference) return;
                        item = cp1252::decode(line.first(*reference));
                        break;
                    }
                    case HitLine::Extract:
                        // The list gets at most 50 bytes, and "..." follows even a shorter line:
                        // 30 bytes give 33 characters. The min is needed because first() must not
                        // be asked for more than the line holds.
                        item = toPage ? cp1252::decode(line)
                                      : cp1252::decode(line.first(std::min<qsizetype>(50, line.size()))) +
                                            u"..."_s;
                        break;
                    case HitLine::GospelKey:
                        item = keys.keyOf(lineBegin);
                        break;
                }
                ++count;
                if (row.line == HitLine::ResultBox)
                    resultBox += item + u"\r\n"_s;
                else
                    items << item;
            });
    });

    // The page replaces the list: the list box, already emptied for this row, stays empty, and the
    // caption and all later steps are skipped.
    if (toPage) {
        showWordConcordancePage(mot, items);
        return;
    }
    w.lstResultat->addItems(items);
    // Adds the hits after the text already in the box; no step of this routine empties it.
    if (row.line == HitLine::ResultBox) w.Text1->setText(w.Text1->Text() + resultBox);
    w.lblResultat->setCaption(countLabel(count, row.hapax));
    if (steps & ResultBoxHiddenAfter) w.Text1->setVisible(false);
    if (steps & ListShownAfter) w.lstResultat->setVisible(true);
    if (steps & ResultBoxShownListHiddenAfter) {
        w.Text1->setVisible(true);
        w.lstResultat->setVisible(false);
    }
    // The list is emptied before the version's name is set, so that the name is written to the
    // cleared box.
    if (steps & VersionListEmptied) w.cboversion->Clear();
    if (steps & VersionText) w.cboversion->setText(QString::fromUtf16(row.version));
    if (steps & SearchBoxGetsWord) w.txtRecherche->setText(mot);
    // Rows without a font name (Tresmontant, NET, LSG) leave the search box's font alone, and
    // their size 0 is not used.
    if (row.fontName) {
        setFontName(w.txtRecherche, QString::fromUtf16(row.fontName));
        setFontSize(w.txtRecherche, row.fontSize);
    }
    if (steps & WindowShown) w.Show();
    if (steps & DefaultPointer) w.unsetCursor();
}

// Finds the row by exact procedure name. A name that is not in the table does nothing and leaves
// `mot` unchanged, so the strings passed below and those in the table must be changed together.
void run(const char16_t* procedure, QString& mot) {
    for (const CorpusConcordance& row : corpusConcordances())
        if (QStringView(row.procedure) == QStringView(procedure)) return runCorpus(row, mot);
}

}  // namespace

void fctConcordanceNA27(QString& mot) { run(u"fctConcordanceNA27", mot); }
void fctConcordanceWH(QString& mot) { run(u"fctConcordanceWH", mot); }
void fctConcordanceBHS(QString& mot) { run(u"fctConcordanceBHS", mot); }
void fctConcordanceLXX(QString& mot) { run(u"fctConcordanceLXX", mot); }
void fctConcordanceAPFG(QString& mot) { run(u"fctConcordanceAPFG", mot); }
void fctConcordanceHomere(QString& mot) { run(u"fctConcordanceHomere", mot); }
void fctConcordanceJF(QString& mot) { run(u"fctConcordanceJF", mot); }
void fctConcordanceTIS(QString& mot) { run(u"fctConcordanceTIS", mot); }
void fctConcordanceANF(QString& mot) { run(u"fctConcordanceANF", mot); }
void fctConcordanceTresmontant(QString& mot) { run(u"fctConcordanceTresmontant", mot); }
void fctConcordanceAPFE(QString& mot) { run(u"fctConcordanceAPFE", mot); }
void fctConcordanceLightfoot(QString& mot) { run(u"fctConcordanceLightfoot", mot); }
void fctConcordanceFJE(QString& mot) { run(u"fctConcordanceFJE", mot); }
void fctConcordanceNET(QString& mot) { run(u"fctConcordanceNET", mot); }
void fctConcordanceLSG(QString& mot) { run(u"fctConcordanceLSG", mot); }

// The table is built on the first call and never changes afterwards, so pointers to its rows stay
// valid. A new corpus needs a row here and a public procedure that passes the same name to run;
// the row's last field points back to that procedure.
const std::vector<CorpusConcordance>& corpusConcordances() {
    static const std::vector<CorpusConcordance> rows = {
        {u"fctConcordanceNA27", u"NA27", u"\\modules\\NA27\\na27.txt", u"Bwgrkn", VerseKeys::ReferenceLines,
         HitLine::Key, false, false,
         kListFresh | ResultBoxHiddenAfter | VersionText | SearchBoxGetsWord | WindowShown, u"Bwgrkn", 14,
         false, fctConcordanceNA27},
        {u"fctConcordanceWH", u"WH+", u"\\modules\\WHpars\\wh.txt", u"Bwgrkn", VerseKeys::ReferenceLines,
         HitLine::Key, false, false, kListFresh | kAfterListed, u"Bwgrkn", 14, false, fctConcordanceWH},
        {u"fctConcordanceBHS", u"BHS", u"\\modules\\BHSv\\wtt.txt", u"Bwhebb", VerseKeys::ReferenceLines,
         HitLine::Key, false, false, kListFresh | ResultBoxHiddenBefore, u"Bwhebb", 16, false,
         fctConcordanceBHS},
        {u"fctConcordanceLXX", u"LXX", u"\\modules\\LXX\\lxx.txt", u"Bwgrkn", VerseKeys::ReferenceLines,
         HitLine::Key, false, true, kListFresh | kAfterListed, u"Bwgrkn", 14, false, fctConcordanceLXX},
        {u"fctConcordanceAPFG", u"APF-G", u"\\modules\\APF\\apfg.txt", u"Bwgrkn", VerseKeys::ApostolicFathers,
         HitLine::Key, false, false, kEnglishFathers, u"Bwgrkn", 14, false, fctConcordanceAPFG},
        {u"fctConcordanceHomere", u"Homère", u"\\modules\\HHG\\hhg.txt", u"Grenet", VerseKeys::Homer,
         HitLine::ResultBox, false, false, ResultBoxShownListHiddenAfter | WindowShown, u"Grenet", 12, false,
         fctConcordanceHomere},
        {u"fctConcordanceJF", u"Flavius Josèphe", u"\\modules\\JOS\\jos.txt", u"Bwgrkn", VerseKeys::Josephus,
         HitLine::Key, false, false, kListFresh | ResultBoxHiddenBefore | WindowShown, u"Bwgrkn", 14, false,
         fctConcordanceJF},
        {u"fctConcordanceTIS", u"Tischendorf+", u"\\modules\\TIS\\tis.txt", u"Bwgrkn",
         VerseKeys::ReferenceLines, HitLine::Key, false, false,
         kListFresh | ResultBoxHiddenBefore | WindowShown, u"Bwgrkn", 14, false, fctConcordanceTIS},
        {u"fctConcordanceANF", u"ANF", u"\\modules\\ANF\\ANF.txt", nullptr, VerseKeys::AnteNiceneFathers,
         HitLine::Key, false, false, kListFresh | kAfterListed, u"MS Sans Serif", 10, false,
         fctConcordanceANF},
        {u"fctConcordanceTresmontant", u"Tresmontant", u"\\modules\\TRES\\Tresmontant.txt", nullptr,
         VerseKeys::Tresmontant, HitLine::GospelKey, false, true, kListFresh | kAfterListed, nullptr, 0,
         false, fctConcordanceTresmontant},
        {u"fctConcordanceAPFE", u"APF-E", u"\\modules\\APF\\ape.txt", nullptr, VerseKeys::ApostolicFathers,
         HitLine::Key, false, false, kEnglishFathers, u"MS Sans Serif", 10, false, fctConcordanceAPFE},
        {u"fctConcordanceLightfoot", u"Lightfoot", u"\\modules\\APF\\Lightfoot.txt", nullptr,
         VerseKeys::ApostolicFathers, HitLine::Key, false, false, kEnglishFathers, u"MS Sans Serif", 10,
         false, fctConcordanceLightfoot},
        {u"fctConcordanceFJE", u"Flavius Josèphe - En", u"\\modules\\JOS\\joe.txt", nullptr,
         VerseKeys::Josephus, HitLine::Key, false, false, kEnglishFathers, u"MS Sans Serif", 10, false,
         fctConcordanceFJE},
        {u"fctConcordanceNET", u"NET", u"\\modules\\NET\\net.txt", nullptr, VerseKeys::ReferenceLines,
         HitLine::Extract, true, false, kExtracts, nullptr, 0, true, fctConcordanceNET},
        {u"fctConcordanceLSG", u"LSG", u"\\modules\\lsg\\lsgfr.txt", nullptr, VerseKeys::ReferenceLines,
         HitLine::Extract, true, false, kExtracts, nullptr, 0, true, fctConcordanceLSG},
    };
    return rows;
}

// Looks a row up by the version name shown in the window rather than by procedure. The comparison
// is exact, case included: "NA27" is found, "na27" gives null, which the caller must expect.
const CorpusConcordance* corpusConcordanceOf(const QString& version) {
    for (const CorpusConcordance& row : corpusConcordances())
        if (QStringView(row.version) == version) return &row;
    return nullptr;
}

// With `hapax` set, a count of 1 gives "Hapax legomenon !" and other counts, 0 included, a label
// without a final period. Otherwise the label ends with a period and stays plural even for 1: "1
// passages trouvés."
QString countLabel(qint64 count, bool hapax) {
    if (hapax) return count == 1 ? u"Hapax legomenon !"_s : QString::number(count) + u" passages trouvés"_s;
    return QString::number(count) + u" passages trouvés."_s;
}

}  // namespace kestrin
