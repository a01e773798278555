#pragma once
#include "app/frm_bible.h"
#include "library/frm_browser.h"
#include "library/frm_djvu.h"
#include "library/frm_pdf.h"
#include "support/recorders.h"

namespace kestrin::test {

// The main window over an empty install folder, with recording viewer controls.
class LibraryTest : public RecorderTest {
protected:
    void SetUp() override {
        RecorderTest::SetUp();
        frmBible.get();
        viewerCalls().clear();
    }
    // Sets the current passage without loading anything that matters: the verse box loads the
    // passage of a version no reader serves, then the version is set.
    void passage(const QString& version, const QString& livre, const QString& chapitre,
                 const QString& verset) {
        FrmBible& w = *frmBible;
        w.cboversion->setText(QStringLiteral("--"));
        w.cbolivre->setText(livre);
        w.txtChapitre->setText(chapitre);
        w.txtVerset->setText(verset);
        w.cboversion->setText(version);
    }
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
    InstallTree tree;
};

}  // namespace kestrin::test
