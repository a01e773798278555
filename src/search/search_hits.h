#pragma once
#include <QString>

namespace kestrin {

class FrmRecherche;

// What a hit line names: book code, chapter and verse ("Psa 119:105 ..." gives "Psa", "119",
// "105"); empty parts when the line lacks them.
struct SearchHitPlace {
    QString code, chapitre, verset;
};
SearchHitPlace parseSearchHit(const QString& hit);

// The French book name of a hit's code: the codes of the reference verse lines, then the works of
// Josephus and the further books of the Septuagint; empty when no row has it.
QString searchHitBookName(const QString& code);

// The copy's range text for the window's selected range option.
QString searchRangeText(const FrmRecherche& w);

}  // namespace kestrin
