#pragma once
#include <QByteArrayView>
#include <QString>
#include <vector>

// The reader of the BHS/LXX parallel files and the conversions of their units. A file holds, per
// verse, its reference line (the verse's key, then no further digit) followed by one line per
// aligned pair, the Hebrew unit, a TAB and the Greek unit, up to the first empty line.
namespace kestrin {

// One aligned pair, cleaned of its alignment codes and converted: the Hebrew unit in the Bwhebb
// coding (display order), the Greek unit in the Grenet coding.
struct BhsLxxPair {
    QString hebreu;
    QString grec;
};

// Whether `line` is the reference line of the key: it starts with the key, and the character
// after the key, if any, is not a digit (so "Gen 1:1" does not open "Gen 1:10").
bool isBhsLxxReferenceLine(QByteArrayView line, QByteArrayView key);

// The pairs of the verse `cle` in the bytes of a parallel file: those of the first reference line
// of the key, up to the first empty line or the end of the file. A pair line without a TAB gives an
// empty Greek unit. None when the key is not found.
std::vector<BhsLxxPair> bhsLxxVerse(QByteArrayView file, const QString& cle);

// Reads the verse `cle` of the parallel file `fichier` into frmBHSLXX.lstHebreu and lstGrec, after
// emptying both lists and frmBHSLXX.lblmot. An empty `fichier`, a file that cannot be read and a key
// not found leave them empty.
void fctLectureBhsLxx(const QString& fichier, const QString& cle);

// A Hebrew unit, already reversed, rewritten in the Bwhebb coding with the final letters.
void fctConvBHSLXX(QString& texte);
// A lower-cased Greek unit with its final sigmas.
void fctConvBHSLXXGrec(QString& texte);

}  // namespace kestrin
