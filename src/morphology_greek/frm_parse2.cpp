#include "morphology_greek/frm_parse2.h"

namespace kestrin {

FrmParse2::FrmParse2() {
    setCaption(QStringLiteral("Analyser un terme"));
    Text1 = new ParseBuffer(this);
    Text = new ParseBuffer(this);
}

}  // namespace kestrin
