/*
 * Rewrites a Latin analysis in place through the code table, then trims the result.
 */
#include "common/vbstring.h"
#include "morphology_greek/latin_code_table.h"
#include "morphology_greek/latin_morphology.h"

namespace kestrin {

void fctAnalyseMorphoLatin(QString& analyse) { analyse = vb::Trim(replaceRows(analyse, kLatinCodeRows)); }

}  // namespace kestrin
