#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "common/verse_lines.h"

// The corpus concordances: one procedure per corpus lists every line of its corpus file that holds
// the word `mot` in the concordance window (frmTamoGraphe), writes the count and sets the window's
// boxes for that corpus. The concordance window's search calls them with its search key (a blank and
// the trimmed word); the Greek analysis window calls fctConcordanceNA27 and fctConcordanceLXX with
// its word label's text. Each stops the window's deferred search: its caller has searched already.
namespace kestrin {

void fctConcordanceNA27(QString& mot);
void fctConcordanceWH(QString& mot);
void fctConcordanceBHS(QString& mot);
void fctConcordanceLXX(QString& mot);
void fctConcordanceAPFG(QString& mot);
void fctConcordanceHomere(QString& mot);
void fctConcordanceJF(QString& mot);
void fctConcordanceTIS(QString& mot);
void fctConcordanceANF(QString& mot);
void fctConcordanceTresmontant(QString& mot);
void fctConcordanceAPFE(QString& mot);
void fctConcordanceLightfoot(QString& mot);
void fctConcordanceFJE(QString& mot);
void fctConcordanceNET(QString& mot);
void fctConcordanceLSG(QString& mot);

// What a corpus procedure writes for each hit.
enum class HitLine {
    Key,        // the verse key up to the blank after its ":", into the hit list
    Extract,    // the line's first 50 characters and "...", into the hit list
    ResultBox,  // the verse key and a line break, appended to the result box
    GospelKey,  // the key of the verse the line belongs to, "Mt 5:3 " (Tresmontant)
};

// Steps a procedure takes before and after its scan (flags).
enum CorpusStep : unsigned {
    ListShownBefore = 1u << 0,
    ListEmptiedBefore = 1u << 1,
    ResultBoxHiddenBefore = 1u << 2,
    ResultBoxHiddenAfter = 1u << 3,
    ListShownAfter = 1u << 4,
    ResultBoxShownListHiddenAfter = 1u << 5,
    VersionText = 1u << 6,         // the version box's text becomes the version name
    VersionListEmptied = 1u << 7,  // ... after its list has been emptied
    SearchBoxGetsWord = 1u << 8,
    WindowShown = 1u << 9,
    DefaultPointer = 1u << 10,
};

// One corpus concordance as data.
struct CorpusConcordance {
    const char16_t* procedure;  // "fctConcordanceNA27"
    const char16_t* version;    // the version name the window's search calls it for
    const char16_t* corpus;     // below the install folder
    // The font of the corpus's legacy coding, whose punctuation bounds its words; nullptr for
    // Windows-1252 text, whose words are runs of letters and digits (common/word_bounds.h).
    const char16_t* coding;
    VerseKeys keys;  // how the corpus's lines open with their verse key
    HitLine line;
    bool anyCase;   // letters compared without regard to case
    bool trimWord;  // the word is trimmed and written back first
    unsigned steps;
    const char16_t* fontName;  // the search box's font after the search; nullptr: not set
    double fontSize;
    bool hapax;  // count label without full stop, "Hapax legomenon !" for one hit
    void (*run)(QString& mot);
};
const std::vector<CorpusConcordance>& corpusConcordances();
// The row of a version name, or nullptr.
const CorpusConcordance* corpusConcordanceOf(const QString& version);

// The count label of the corpus concordances: "12 passages trouvés." (with `hapax`: "12 passages
// trouvés", and "Hapax legomenon !" for exactly one).
QString countLabel(qint64 count, bool hapax);

// The parallel-page window: whether it is visible (false until that window is part of the program),
// and its word-concordance page, which fctConcordanceLSG writes instead of listing while it is.
bool isParallelPageWindowVisible();
void showWordConcordancePage(const QString& mot, const QStringList& hitLines);

}  // namespace kestrin
