#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "common/text_rows.h"

// The word searches of the reference verse line texts: twelve scans of the French text
// "\modules\lsg\lsgfr.txt", six of the Greek "\modules\NA27\na27.txt" and four of the Hebrew
// "\modules\bhs\tm.txt", one per kind of search (all the words, any word, the exact phrase) and
// range. Each reads the query words from the word list, lists every matching verse line in the
// search window (hit list, reference list) and writes the result label. The members differ only by
// a row of their family's table.
namespace kestrin {

enum class SearchKind { AllWords, AnyWord, ExactPhrase };
enum class SearchRange { Bible, OldTestament, NewTestament, Book };

struct TextScanMember {
    const char16_t* procedure;  // "fctRechLSG1"
    const char16_t* file;       // below the install folder
    SearchKind kind;
    SearchRange range;  // Bible: every line of the file
    // The later words of an all-words search match only the case typed (fctRechLSG3, fctRechNA271).
    bool laterWordsKeepCase = false;
    // The excluded text is compared without regard to case (fctRechLSG4, fctRechTM4).
    bool exclusionAnyCase = false;
    // A line found by its first word is listed whole, without "..." (fctRechLSG6, fctRechLSG7).
    bool firstWordHitWholeLine = false;
    // ".", "," and ";" count as blanks in the working line.
    bool blankMarks = true;
    // A hit is listed by its reference alone.
    bool referenceHits = false;
    // The hit references are also appended to the window's txtStats (fctRechTM1).
    bool writesStats = false;
    // What bounds a whole word in the verse text: the word bounds of the text's coding
    // (common/word_bounds.h): with no font, any character that is neither a letter nor a digit
    // (French, English); with the font of a legacy coding, a blank or a byte that font draws as
    // punctuation (and ".", "," and ";" where they count as blanks).
    const char16_t* codingFont = nullptr;
};
const std::vector<TextScanMember>& frenchScanMembers();
const std::vector<TextScanMember>& greekScanMembers();   // fctRechNA271, 272, 271b, 273, 274, 275
const std::vector<TextScanMember>& hebrewScanMembers();  // fctRechTM1, 4, 10, 12

// The words of a query for the member that searches it: the parts of `mots` between blanks, in
// order, without the empty ones (a blank first or last, two blanks in a row add no word). None when
// no part holds a word: blanks only, or, where words are found only whole (not `partiel`, and always
// in an exact phrase), only bytes that bound the member's words ("?", "~", "." or "-" in the French
// text; "~" is a letter of the Hebrew coding). Such a query searches nothing. Without a member (no
// scan runs) only the empty parts are dropped.
QStringList splitSearchWords(const QString& mots, const TextScanMember* member, bool partiel);

// What a scan is asked: the words of the word list in order (as splitSearchWords gives them, so none
// is empty), the query as typed, the excluded text, whether words may match inside longer words, the
// book code of a one-book range, and the word count.
struct SearchQuery {
    QStringList words;
    QString mots;
    QString exclure;
    bool partiel = false;
    QString range;
    int nbMots = 1;
};

// The hits of a scan, in file order: row i of each list is hit i.
struct SearchHits {
    QStringList lines;    // the hit lines shown in the hit list
    TextRows references;  // "Gen 1:1"
    qsizetype size() const { return lines.size(); }
    bool empty() const { return lines.isEmpty(); }
};

// The hits of one member over the raw bytes of a reference verse line file, in file order. A word is
// looked for in the verse text (the line after its reference) and, unless `partiel`, found only as a
// whole word: bounded on each side by the verse text's start or end or by a byte that bounds words
// (TextScanMember::codingFont). The words of an exact phrase follow one another with a run of such
// bytes between two of them, whatever bounds the user typed. A query of no word finds nothing.
// One pass of a byte search for one key that every hit holds, as a whole word where words are found
// whole; only the lines where it occurs are read.
SearchHits scanTextLines(const QByteArray& text, const TextScanMember& member, const SearchQuery& query);

// The hit reference of a stored verse line: up to the first blank after its first ":", trimmed.
QString hitReference(const QString& line);
// The hit line of a stored verse line: its first 55 characters and "...".
QString hitLine(const QString& line);

// The twelve members as the search button calls them: the query words are read from the
// concordance window's result list, the hits go to frmRecherche. The six Greek and four Hebrew
// members alike.
void fctRechLSG1(int& nbMots, QString& mots, QString& exclure, QString& partiel, QString& range);
void fctRechLSG2(int& nbMots, QString& mots, QString& exclure, QString& partiel, QString& range);
void fctRechLSG3(int& nbMots, QString& mots, QString& exclure, QString& partiel, QString& range);
void fctRechLSG4(int& nbMots, QString& mots, QString& exclure, QString& partiel, QString& range);
void fctRechLSG5(int& nbMots, QString& mots, QString& exclure, QString& partiel, QString& range);
void fctRechLSG6(int& nbMots, QString& mots, QString& exclure, QString& partiel, QString& range);
void fctRechLSG7(int& nbMots, QString& mots, QString& exclure, QString& partiel, QString& range);
void fctRechLSG8(int& nbMots, QString& mots, QString& exclure, QString& partiel, QString& range);
void fctRechLSG9(int& nbMots, QString& mots, QString& exclure, QString& partiel, QString& range);
void fctRechLSG10(int& nbMots, QString& mots, QString& exclure, QString& partiel, QString& range);
void fctRechLSG11(int& nbMots, QString& mots, QString& exclure, QString& partiel, QString& range);
void fctRechLSG12(int& nbMots, QString& mots, QString& exclure, QString& partiel, QString& range);

void fctRechNA271(int& nbMots, QString& mots, QString& exclure, QString& partiel, QString& range);
void fctRechNA272(int& nbMots, QString& mots, QString& exclure, QString& partiel, QString& range);
void fctRechNA271b(int& nbMots, QString& mots, QString& exclure, QString& partiel, QString& range);
void fctRechNA273(int& nbMots, QString& mots, QString& exclure, QString& partiel, QString& range);
void fctRechNA274(int& nbMots, QString& mots, QString& exclure, QString& partiel, QString& range);
void fctRechNA275(int& nbMots, QString& mots, QString& exclure, QString& partiel, QString& range);
void fctRechTM1(int& nbMots, QString& mots, QString& exclure, QString& partiel, QString& range);
void fctRechTM4(int& nbMots, QString& mots, QString& exclure, QString& partiel, QString& range);
void fctRechTM10(int& nbMots, QString& mots, QString& exclure, QString& partiel, QString& range);
void fctRechTM12(int& nbMots, QString& mots, QString& exclure, QString& partiel, QString& range);

// The member that a scan procedure runs (fctRechLSG1: the first French member), nullptr for any other
// function.
using ScanProcedure = void (*)(int& nbMots, QString& mots, QString& exclure, QString& partiel,
                               QString& range);
const TextScanMember* scanMemberOf(ScanProcedure scan);

// A one-book range: the French book name in `livre` becomes its code of the reference verse lines
// ("Genèse" gives "Gen"); a name that is not one of the 66, compared exactly, stays as it is.
void fctSetRange(QString& livre);

}  // namespace kestrin
