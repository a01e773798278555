#pragma once
#include <QTabBar>

#include "platform/controls.h"
#include "platform/form.h"

namespace kestrin {

// A window that no operation of the program shows: an option, a tab strip, a text box and "&OK",
// which closes it.
class FrmWeb : public Form {
public:
    FrmWeb();
    OptionButton* Option1;
    QTabBar* TabStrip1;
    TextBox* Text1;
    CommandButton* Command1;
    void Command1_Click();
};

inline FormHandle<FrmWeb> frmWeb;

}  // namespace kestrin
