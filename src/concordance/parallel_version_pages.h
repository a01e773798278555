#pragma once
#include <QString>
#include <functional>

// The parallel pages: one verse of the parallel-page window's passage boxes side by side in many
// versions, obtained by driving the main window version by version, written to the shown page and
// shown in the window under a reference caption.
namespace kestrin {

// Twelve or thirteen French versions (Tresmontant for the four gospels) and the TMN link.
void fctConcordFr();
// Ten English versions.
void fctConcordEn();
// One verse in the ancient texts: BHS+, TM, LXX+ and LXX, or NA27 and WH; then Vulgate and NBS.
void fctConcordLanguesAnciennes();
// The study page: the same texts, most rows linking to the hover page their lemmatiser writes.
void fctConcordEtude();

// The frame every parallel-page builder shares, for the builders of the study pages too.
namespace parallel_page {
inline constexpr const char16_t* kWaitingCaption = u"Veuillez Patienter... Traitement en cours...";
// "<script ... src='scriptureLookUp.js'></script>"
QString lookUpScriptElement();
QString linkStyleBlock();
inline constexpr const char16_t* kBodyFont = u"<font face = 'Arial' size='2'>";
// The TMN link whose script call passes `reference` (lower-case book, blank, chapter:verse).
QString tmnLink(const QString& reference);
// Waiting caption; `build(livre, chapitre, verset)` returns the page from the window's passage;
// the page is written and shown; the reference caption "   livre chapitre:verset".
void run(const std::function<QString(const QString& livre, const QString& chapitre, const QString& verset)>&
             build);
// The verse the main window shows after loading `version` (its passage box), escaped for a page.
QString verseOf(const QString& version);
}  // namespace parallel_page

}  // namespace kestrin
