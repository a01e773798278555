#pragma once
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/web_view.h"

namespace kestrin {

// The interlinear window: the main window's verse as a hover page, built once while the window
// loads (the Latin verse for "Vulgate", the BHS/LXX window's pairs for "BHS/LXX", the analytic
// Septuagint for "LXX", else the "W/H & Strong" or "BHS+" words of the book's testament), written
// as the shown page. Where it had to load another version, the main window is put back on its
// version and passage. Showing the window again while it is open keeps its page. Enter or Escape
// (Command1) closes it.
class FrmInterlineaire : public Form {
public:
    FrmInterlineaire();

    WebView* ctlResultat = nullptr;
    CommandButton* Command1 = nullptr;

    void Form_Load() override;
    void Command1_Click();
};

inline FormHandle<FrmInterlineaire> frmInterlineaire;

}  // namespace kestrin
