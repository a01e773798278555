#pragma once
#include <QString>

// Readers of the modules that hold their verses as running lines under book and chapter headings,
// or over several lines or fields after a key: Crampon, Martin, Ostervald, TMN, WTM, Diaglott,
// Fillion, Tresmontant and Chouraqui. Each takes the book name, chapter and verse as text; a
// module file that cannot be read throws FileError and ends the reader where it stands.
namespace kestrin {

// Chapter-structured French Bibles: book heading "<livre>", chapter heading "Chapitre <n>", verse
// lines "<n><separator><text>" and continuation lines that do not begin with a digit 1 to 9.
// The verse is looked for only inside the requested chapter of the requested book. "Times" 12.
void fctLireCRP(QString& livre, QString& chapitre, QString& verset);  // \modules\CRP\Crp.txt
void fctLireMRT(QString& livre, QString& chapitre, QString& verset);  // \modules\MRT\mrt.txt
void fctLireOST(QString& livre, QString& chapitre, QString& verset);  // \modules\OST\ost.txt
// Their routine over `modulePath`.
void readChapterModule(const QString& modulePath, const QString& livre, const QString& chapitre,
                       const QString& verset);

// "TMN": \modules\TMN\TMN.txt, book heading, then per chapter a marker line
// "chapitre<n>><verse> text" and running text with inline verse numbers. The verse, digits
// included, goes to frmParse2.Text1; the passage box shows it without digits, "Times" 12.
void fctLireTMN(QString& livre, QString& chapitre, QString& verset);

// WTM: gathers the verse of \modules\BHSv\wtm.txt (comma-separated fields) into frmParse2.Text,
// one item per line, and writes it to \modules\BHSv\corrbhs.txt; mot loses its "'" and ",".
// Writes nothing into the main window.
void fctLireWTM(QString& livre, QString& chapitre, QString& verset, QString& mot);

// "DIAGLOTT": \modules\Diaglott\Diaglott.txt, verse lines "<English book> <c>:<v> <text>" ("Jude
// <v> " for Jude) with continuation lines; the last matching verse is shown in "Times" 12 and the
// main window takes the work's title.
void fctDiaglott(QString& livre, QString& chapitre, QString& verset);

// "Fillion": \modules\Fillion\Fillion.txt, lines "<BJ code> <c>,<v>. <text>"; the last matching
// line wins; "Times" 12.
void fctLireFillion(QString& livre, QString& chapitre, QString& verset);

// "Tresmontant": \modules\TRES\Tresmontant.txt, the four gospels, lines "<code> <c>-<v>-<text>"
// with continuation lines. livre comes back as the evangelist's name shown in the label; a book
// outside the gospels is answered with a message and read in John. "Times New Roman" 12, left.
void fctLireTresmontant(QString& livre, QString& chapitre, QString& verset);

// "Chouraqui": \modules\CHOU\chou.txt, chapter headers "<livre> <chapitre>" (RWP names) then verse
// lines beginning with their number. livre comes back renamed as in RWP. "Times" 12.
void fctLireChouraqui(QString& livre, QString& chapitre, QString& verset);

}  // namespace kestrin
