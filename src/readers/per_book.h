#pragma once
#include <QString>

// Readers whose modules are one file per book, and the word-pictures commentary.
namespace kestrin {

// "NBS": \modules\NBS\<F-FILE name>.txt; a verse line starts "3-16 "; the following lines up to one
// whose second, third or fourth character is "-" continue it, each on a line of its own. Last
// occurrence wins. "Times" 12 and the reference (with the renamed book) are set, found or not;
// a file that cannot be opened stops the reader first. `livre` is rewritten by F-FILE.
void fctVersetNBS(QString& livre, QString& chapitre, QString& verset);

// "NT Annoté": \modules\DF\<F-FILE name>.txt read as comma-delimited fields; the last field that
// starts with "3-16 " gives the text, "~" back to ",". A file that cannot be read yields nothing.
void fctLireNTDF(QString& livre, QString& chapitre, QString& verset);

// Word pictures: appends to frmRWP.txtResultat the body of each heading line equal to
// "<RWP name> <chapitre>:<verset> (rwp)" in \modules\RWP\RWP.txt, then lays the text out.
// `livre` is rewritten by the RWP style. Throws FileError when the file cannot be opened.
void fctLireRWP(QString& livre, QString& chapitre, QString& verset);

// The path of a per-book module file: `folder` followed by the book's file name and ".txt". A book
// name holding a path separator ("\" or "/"), ".." or a NUL character would name a file outside
// the folder: the result is empty and no file is read.
QString perBookModulePath(const QString& folder, const QString& fileName);

}  // namespace kestrin
