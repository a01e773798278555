#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// The morphological search: the verses of a tagged Greek text in which a lemma occurs with a given
// morphology code, the request being "lemma (code)" exactly as the verse lines write each entry.
namespace kestrin {

// The largest hit count: the count is a 16-bit signed number, further hits are dropped.
constexpr int kMaxMorphHits = 32767;

// The letter a box contributes: the character before the closing parenthesis of "label (x)"; a
// one-character text is its own letter; an empty text gives none.
QString morphBoxLetter(const QString& boxText);

// "0 passages", "Une seule occurrence." or "12 passages.".
QString morphCountText(int count);

// The module searched for a version name ("WH+", "NA27", "LXX"); empty for any other version.
QString morphSearchModule(const QString& version);

// The hit item of a module line: its beginning up to its first two consecutive blanks, with one
// blank after it ("Joh 1:1 "); empty when the line has no two consecutive blanks.
QString morphHitItem(QByteArrayView line);

// Whether a line holds the request. A "*" inside the code (after the request's last "(") stands
// for any one character of a code; everything else compares exactly.
bool lineHoldsMorphRequest(QByteArrayView line, const QString& request);

struct MorphSearchResult {
    QStringList items;  // one per matching line, in file order
    int count = 0;
};

// One pass over a whole module text (Windows-1252 bytes).
MorphSearchResult searchMorphText(const QByteArray& text, const QString& request);

// The reference of a hit item: book code, chapter and verse (every character after the ":").
struct MorphHitReference {
    QString book, chapter, verse;
};
MorphHitReference morphHitReference(const QString& item);

// Searches the module of the main window's version and writes the hits, their count and (with no
// hit) an empty form into the assistant, creating it hidden. A missing or unreadable module gives no
// hit. `inutilise` is never read.
void fctRechercheMorphologique(const QString& requete, const QString& inutilise);

}  // namespace kestrin

namespace kestrin {

// "Recherche morphologique" of the Greek context menu, on the selected word: its lemma and code in
// the verse's morphology channel are searched, the main window goes to the first hit and the
// assistant is shown; no analysis window is left open.
void rechercheMorphologiqueContextuelle(const QString& selection);

}  // namespace kestrin
