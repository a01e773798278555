#pragma once
#include <QString>
#include <utility>
#include <vector>

namespace kestrin {

// The book or work codes that begin the concordance window's hit-list lines, each with the name the
// main window's book box takes for it: the 66 books of the Bible, the works of Josephus, the further
// books of the Septuagint and the works of the Apostolic Fathers, in this order.
using HitCodeRow = std::pair<QString, QString>;
const std::vector<HitCodeRow>& hitCodeTable();

// The name of a code (exact comparison, the first row wins); empty when no row has it.
QString hitCodeName(const QString& code);

// The coded book prefixes of the coded verse records ("Gen-", "UnRo-", "Php-") with their French
// book names, numbered books written without a blank ("1Rois").
using CodedPrefixRow = std::pair<QString, QString>;
const std::vector<CodedPrefixRow>& codedPrefixTable();

// Turns every coded book prefix in `texte` into the book's name followed by a blank.
void fctRemettrePassageLSG(QString& texte);

}  // namespace kestrin
