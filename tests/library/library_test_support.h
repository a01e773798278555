#pragma once
#include "library/frm_browser.h"
#include "library/frm_djvu.h"
#include "library/frm_pdf.h"
#include "support/passage_fixture.h"

namespace kestrin::test {

// The main window with recording viewer controls; menu items chosen as the user does, and the
// library's viewer windows closed between steps.
class LibraryTest : public PassageTest {
protected:
    // Chooses a menu item as the user does.
    void choose(const QString& name) {
        MenuItem* item = frmBible->menuItem(name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        ASSERT_TRUE(item->Enabled()) << name.toStdString();
        ASSERT_TRUE(bool(item->Click)) << name.toStdString();
        item->click();
    }
    // No viewer window and no recorded call; the main window stays.
    void resetViewers() {
        if (frmPDF.exists()) frmPDF.Unload();
        if (frmDJVU.exists()) frmDJVU.Unload();
        if (frmBrowser.exists()) frmBrowser.Unload();
        viewerCalls().clear();
        dialogs.clear();
    }
};

}  // namespace kestrin::test
