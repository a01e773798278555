#pragma once
#include <QString>
#include <vector>

// The alignment codes of the parallel files' pair lines: signs written against a Hebrew or Greek
// unit that say how the two texts correspond there. The window works with the bare units, so the
// reader strips the codes from each pair line before it splits it.
namespace kestrin {

// The twelve note codes, in their order of recognition: only the first one present is removed
// (every occurrence of it).
const std::vector<QString>& bhsLxxNoteCodes();
// The 57 marks, in their order of removal: each longer sequence before any shorter one it holds.
const std::vector<QString>& bhsLxxMarks();

// Removes the alignment codes from a whole pair line (as stored, before any case change):
// `texte` in-out; `numero` is the pair's number in its verse (from 1) and does not change the
// result.
void fctNotesBHSLXX(QString& texte, int numero);

}  // namespace kestrin
