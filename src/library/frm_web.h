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
    OptionButton* Option1 = nullptr;
    QTabBar* TabStrip1 = nullptr;
    TextBox* Text1 = nullptr;
    CommandButton* Command1 = nullptr;
    void Command1_Click();
};

inline FormHandle<FrmWeb> frmWeb;

}  // namespace kestrin
