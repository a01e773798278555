/*
 * Creates both buffers as children of the form, which therefore deletes them.
 */
#include "morphology_greek/frm_parse2.h"

using namespace Qt::StringLiterals;

namespace kestrin {

FrmParse2::FrmParse2() {
    setCaption(u"Analyser un terme"_s);
    Text1 = new ParseBuffer(this);
    Text = new ParseBuffer(this);
}

}  // namespace kestrin
