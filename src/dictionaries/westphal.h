#pragma once
#include <QString>

namespace kestrin {

// The folder of the Westphal dictionary below the install folder.
inline const QString kWestphalFolder = QStringLiteral("\\modules\\dictionnaires\\West\\");

// The letter file of a word already lower-cased ("a.txt" ... "xyz.txt"), or the empty text when
// its first character has none (w, most accented letters, digits, blanks, punctuation, and the
// word "copyright").
QString westphalLetterFile(const QString& lowerCasedWord);

// Looks a word up: its article, a list of candidate entries or the cover page, written into
// frmWestphal.txtResultat; reads and writes the pending-list flag frmWestphal.lblRech2.
void fctRechercherWestphal(QString& mot);
// Fills frmWestphal.cboContenu with the entry index of the word's letter file.
void fctLettreWestphal(QString& mot);

}  // namespace kestrin
