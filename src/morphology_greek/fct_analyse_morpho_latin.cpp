#include "common/vbstring.h"
#include "morphology_greek/latin_code_table.h"
#include "morphology_greek/latin_morphology.h"

namespace kestrin {

void fctAnalyseMorphoLatin(QString& analyse) {
    QString s = analyse;
    for (const LatinCodeRow& row : kLatinCodeRows)
        s = vb::Replace(s, QString::fromUtf16(row.search), QString::fromUtf16(row.replacement));
    analyse = vb::Trim(s);
}

}  // namespace kestrin
