#pragma once
#include <QString>

namespace kestrin {

// The commentary site's address parts: `chapitre` and `verset` become three-digit numbers, and
// `livre` (a French book name) becomes the site's book code, or stays as it is when the code
// table has no row for it.
void fctConvStudyLight(QString& livre, QString& chapitre, QString& verset);

// Opens the e-Catena page of a New Testament chapter in the web viewer; for a book outside the New
// Testament, shows that e-Catena serves the New Testament only. The arguments are not changed.
void fcteCatena(QString& livre, QString& chapitre);

// Opens the Bailly lexicon at the page of a Greek letter's menu item ("mnuAlpha"); any other item
// opens nothing.
void openBaillyLetter(const QString& item);

// Sends the critical apparatus's page of a passage to the web viewer; a book outside the New
// Testament gives an empty book number, and the address is sent all the same.
void openCriticalApparatus(const QString& livre, const QString& chapitre, const QString& verset);

// Whether a version has the chapter recordings of the audio site ("BHS", "BHS+", "TM").
bool hasHebrewAudio(const QString& version);
// The address of the recording of a chapter of an Old Testament book. Empty, so that nothing is
// requested, when the book or the chapter is nothing but dots: a browser reads a folder ".." (even
// encoded) as a step up.
QString hebrewAudioAddress(const QString& livre, const QString& chapitre);

}  // namespace kestrin
