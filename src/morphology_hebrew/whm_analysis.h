#pragma once
#include <QString>
#include <QStringList>

// The steps of a WHM word analysis that work on texts alone: the lemma as shown, the Strong number
// found in the "BHS+" verse token list, the first sense and gloss of a Strong entry, and the word's
// morphology code.
namespace kestrin {

// The lemma of a word's analysis text (before its first "@"; empty without one) in Bwhebb, shown
// reversed: the word's last letter first in its final form, its first letter last in its normal form.
QString whmLemmaForDisplay(const QString& itemText);

// The Strong number of a word form of the word list: the first token line (lower-cased) holding a
// blank and the form in the OLBHEB coding, up to its first ">", without "<" and ">". A form of
// fewer than two letters, or one on no line, has none.
QString whmStrongNumber(const QString& listForm, const QStringList& tokenLines);

// The first sense of a Strong entry ("1) " line, then CR LF, "-" and the last "LSG -" line seen
// until then), and the gloss line itself. No "1) " line: no sense, but the gloss line seen.
struct StrongSense {
    QString definition;
    QString glossLine;
};
StrongSense whmFirstSense(const QStringList& entryLines);

// The first French gloss of a gloss line: digits removed, "LSG -" dropped, up to the first ",",
// then ";", then "(".
QString whmFirstGloss(const QString& glossLine);

// The morphology code of an analysis text: the first word line holding the text replaces it, then
// the text after its first "@" (the whole text without one).
QString whmCodeOf(const QString& itemText, const QStringList& wordLines);

}  // namespace kestrin
