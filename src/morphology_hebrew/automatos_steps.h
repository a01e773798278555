#pragma once
#include <QString>

// The verse analyser's analysis steps, one per version. Each finds the word's Strong number (and,
// for the Greek versions, its Robinson code) in the current verse's word list, has the number
// looked up, and fills the labels and the verse box's tool tip of frmAutomatos. The word is in and
// out: the steps write changed forms of it back. A word list that cannot be read, or a matching
// line that lacks the mark a step cuts at, stops the step with the labels as they were.
namespace kestrin {

// The gloss of a Strong entry's gloss line (the line holding "LSG -"): what follows "LSG -" and
// the one character after it, cut before its first ";", without ";" and digits. An empty line
// gives an empty gloss.
QString automatosGloss(const QString& glossLine);

// The gloss line of the entry the last Strong look-up left in \tools\temp2.txt: its first line
// holding "LSG -", or empty (also when the file cannot be read).
QString automatosGlossLine();

// "W/H & Strong": the word's record in \tools\corrwh.txt (matched in lower case, also with "y"
// as "§" or "q" as "y"), its Strong number, tense and Robinson code. With no record, no look-up
// runs and the gloss is empty.
void fctAutomatosWH(QString& mot);
// "BHS+": the word's token "<number> word" in the verse token list \tools\temp2.txt.
void fctAutomatosBHS(QString& mot);
// "LXX": the line of \modules\LXX\temp.txt that begins with the word and a blank.
void fctAutomatosLXX(QString& mot);

}  // namespace kestrin
