#pragma once
#include "platform/controls.h"
#include "platform/form.h"

namespace kestrin {

// A window that no operation of the program shows: a "NOTES" label, a text box and a small picture
// whose click closes it.
class FrmNotes : public Form {
public:
    FrmNotes();
    Label* Label1 = nullptr;
    RichTextBox* RichTextBox1 = nullptr;
    PictureBox* Picture1 = nullptr;
    void Picture1_Click();
};

inline FormHandle<FrmNotes> frmNotes;

}  // namespace kestrin
