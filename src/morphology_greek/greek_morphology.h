#pragma once
#include <QString>

// The Greek word analyses and the code decoders of the morphology subsystem.
namespace kestrin {

// Decodes a Greek morphology code into the caption of frmAnalyseMorphologique.lblAnalyse; a code
// it cannot decode leaves the caption as it was. A finite verb also shows the window.
void fctLireCodeMorph(QString& code);

// The analysis of a double-clicked word of the verse shown, from the morphology channel
// \modules\WHpars\morphwh.txt: the line whose form is the word gives the lemma and the code; the
// window gets the word, the lemma, the code, its decoding and the lemma's gloss, and is shown.
// A word with no line, a malformed line or a missing file leave the window as it was.
void fctMorphNA27Plus(QString& mot);  // "NA27": all rows of the accent table, the capital rule
void fctMorphLXX(QString& mot);       // "LXX": rows 1 to 12 and 14

// The same look-up for the context menu's morphological search: fills the window without showing
// it and gives back the word's code and lemma (both left as passed, less a final ")" of the code,
// when the word has no line). A lemma whose key begins with a breathing before a capital alpha or
// epsilon rewrites the first two characters of `mot`.
void fctMorphContextuelle(QString& mot, QString& code, QString& description);

// "APF-G": the word (a blank is appended to `mot`) is found as an entry form of the Septuagint
// \modules\LXX\lxx.txt; that verse goes one entry per line to \tools\temp.txt and the window is
// filled and shown. A word the Septuagint lacks shows an empty lemma and code.
void fctRechercheMorphAPFG(QString& mot);

// A Robinson code ("{N-DSF}", blanks allowed) becomes its French description from
// \lex\Robinson.dat, or the empty text when the list lacks it.
void fctLireComplement(QString& code);

// "NEG+" and "LSG+": the number of the last tagged group of \tools\corrigerneg.txt where the word
// stands right before its tag opens its Strong entry (a number that begins with "0" the Hebrew one),
// else the message "Ce mot n'est pas apparenté à un numéro Strong". `mot` comes back as the number
// in key form, or empty. A missing channel file throws FileError.
void fctLireStrongNEG(QString& mot);

// "W/H & Strong": the displayed word mapped back to the word list's letters (whFormOfDisplayedWord)
// and looked up in \tools\corrwh.txt (fctAvantLireStrong: the first entry whose word equals it
// gives its first Strong number, else `mot` comes back empty). With the main window's Strong option
// set the French entry opens, or the message "Une erreur s'est produite, le mot est égal à zéro!";
// without it the Thayer entry is shown in the Strong result window.
QString whFormOfDisplayedWord(const QString& mot);
void fctAvantLireStrong(QString& mot);
void fctAnalyseWHStrong(QString& mot);

// The double-click analysis dispatch of the versions the main window does not serve itself.
// `inutilise` is never read.
void fctDoubleCliqueMP(QString& mot, QString& inutilise);

}  // namespace kestrin
