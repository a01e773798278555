#pragma once
#include <QString>
#include <optional>

// Conversions of Greek words and lemmas held in the Bwgrkn coding, and the reading of a tagged
// entry ("form lemma (code)").
namespace kestrin {

class FrmBible;

// The rows of the morph accent table that a look-up applies.
enum class AccentRows {
    All,             // rows 1 to 15
    Through12,       // rows 1 to 12
    Through12And14,  // rows 1 to 12 and 14 (the Septuagint analysis)
};

// A lemma of the tagged texts turned into the key notation of the Greek-French lexicon.
QString morphAccentKey(const QString& lemma, AccentRows rows);

// ")A" at the start becomes "a)", then ")E" at the start becomes "e)".
QString breathingBeforeCapital(const QString& key);

// The web notation of a word (the addresses of the classical texts library).
void fctGrenetTOBw(QString& mot);
// ")A" at the start becomes "a)", then "(A" at the start becomes "a(".
QString webCapitalRule(const QString& word);

// The main window's menu procedure that opens the abridged Greek-French dictionary at the letter
// of a word's first character in the web notation; none for any other character.
using LetterProcedure = void (FrmBible::*)();
LetterProcedure dictionaryLetter(QChar first);

// A tagged entry: the form before the first blank, the lemma after it up to the next blank, the
// code after the last "(" less one final ")".
struct MorphEntry {
    QString form;
    QString lemma;
    QString code;
};
// None when the line lacks the blank after the form, the blank after the lemma or the "(".
std::optional<MorphEntry> readMorphEntry(const QString& line);

}  // namespace kestrin
