#pragma once
#include <QString>
#include <QStringList>

// The book table of the BHS/LXX parallel files: the 45 books of the parallel window's list, in
// Septuagint order, each with the code of its reference lines and its file below
// \modules\parallel\ (no extension). Names are compared exactly.
namespace kestrin {

// The 45 book names in the order of the window's list.
QStringList bhsLxxBooks();

// For a book of the table: `cle` becomes the verse's reference key (code, blank, chapter, ":",
// verse; code, blank, verse for the two books of one chapter) and `fichier` the full path of the
// book's file. A name outside the table sets nothing.
void fctBhsLxxDefFichier(const QString& livre, const QString& chapitre, const QString& verset, QString& cle,
                         QString& fichier);

}  // namespace kestrin
