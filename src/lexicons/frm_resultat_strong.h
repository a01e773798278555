#pragma once
#include "platform/controls.h"
#include "platform/form.h"

namespace kestrin {

// The Strong result window: the number, the Greek or Hebrew lemma and the French definition of a
// Strong dictionary entry. Filled and shown by the Strong look-ups.
class FrmResultatStrong : public Form {
public:
    FrmResultatStrong();

    Label* lblNStrong = nullptr;
    Label* lblmot = nullptr;   // Greek lemma, Bwgrkn
    Label* lblMotH = nullptr;  // Hebrew lemma, Bwhebb
    RichTextBox* txtstrong = nullptr;
    CommandButton* Command1 = nullptr;

    // The window's own font, set by each look-up for its language. It is kept as a value: the
    // controls keep the fonts they were made with.
    void setFormFont(const QString& name, double points);
    QString FontName() const { return fontName_; }
    double FontSize() const { return fontSize_; }

    void Command1_Click();
    void FermerFenetre();

private:
    QString fontName_;
    double fontSize_ = 0;
};

inline FormHandle<FrmResultatStrong> frmResultatStrong;

}  // namespace kestrin
