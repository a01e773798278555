#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace kestrin {

class FrmBible;

// One row of the passage box's double-click chain: the version names it serves (none: every
// name) and what it does with the cleaned word and the book name. A row with no action does
// nothing.
struct DoubleClickRow {
    using Action = std::function<void(FrmBible&, QString& mot, QString& livre)>;
    QStringList versions;
    Action action;
};

// The chain, in order; the first row whose names include the version name is carried out.
const std::vector<DoubleClickRow>& doubleClickChain();
// The row that a version name reaches.
const DoubleClickRow& doubleClickRowFor(const QString& version);

// The trimmed selection as the version's target receives it: without punctuation and elided
// article (fctEnleverPonctuation) except for "NA27", "Tischendorf+", "LXX" and "WH+"; a word that
// keeps its punctuation so still loses what the passage's font draws as punctuation at its ends;
// then without "<", ">", "(" and ")" except for "NA26+" and "NA27". Reads the main window's
// version and the passage box's font.
void cleanDoubleClickedWord(QString& mot);

}  // namespace kestrin
