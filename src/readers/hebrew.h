#pragma once
#include <QString>

#include "common/codings.h"

// The Hebrew Old Testament readers of the main window.
namespace kestrin {

// "BHS": reference verse line of \modules\BHSv\wtt.txt (Bwhebb coding, display order), E3 codes of
// the 39 Old Testament books, last match. Turns on the passage box's right-to-left flag, writes the
// verse's words one per line to the BHS word list \tools\temp.txt when the verse is found, shows
// "ƒ" as "-", sets "Bwhebb" 18 and the reference.
void fctLireBHSV(QString& livre, QString& chapitre, QString& verset);

// "TM": coded verse record of \modules\bhs\bhs.txt with F3-BHS codes, first match. Sets "OLBHEB"
// 14, reverses the verse, turns it into the OLBHEB coding with the BHS letter table, puts ":" in
// front and right-aligns the box. A book outside the Old Testament shows a message box instead.
void fctLireBHS(QString& livre, QString& chapitre, QString& verset);


}  // namespace kestrin
