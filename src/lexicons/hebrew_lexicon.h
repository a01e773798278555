#pragma once
#include <QString>
#include <optional>

// The look-ups of the Hebrew-French lexicon \tools\lexiqueheb.dic: one record per line (a field of
// the field-read primitive), Hebrew "1/" pronunciation "2/" French "3/" notes, the commas of the
// French field and the notes stored as "~".
namespace kestrin {

struct HebrewEntry {
    QString hebreu, prononciation, francais, notes;  // as stored ("~" kept)
};

// Cuts a record at the first "1/", "2/" and "3/". None when a marker is missing or they stand out
// of order.
std::optional<HebrewEntry> cutHebrewRecord(const QString& record);

// The entry of a Hebrew word, shown in frmDicoHebreu's boxes: exact (the Hebrew field is the word)
// while the window's case box is checked, else the first Hebrew field holding the word in any
// case. Without a match the notes box reads "Pas de résultat !" and the other boxes stay. A
// record that cannot be cut is passed over; a missing lexicon leaves every box as it was.
void fctHebreuFrancais(QString& mot);

// The entry of a French word: the French field, its "~" read as ",", is the word (exact) or holds
// it in any case (extended). Without a match, the Yes/No offer of an extended search: Yes unchecks
// the case box and searches again, as often as the user asks; No stops the window's timer and
// empties the notes box.
void fctFrancaisHebreu(QString& mot);

inline const QString kPasDeResultat = QStringLiteral("Pas de résultat !");

}  // namespace kestrin
