#pragma once
#include "app/frm_bible.h"
#include "support/test_env.h"

namespace kestrin::test {

// Counts the loads of the main window: a version that no reader serves shows "Pas de verset"
// once per load.
class MainWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        frmBible->txtPassage->Change = [this] {
            if (frmBible->txtPassage->Text() == u"Pas de verset") ++loads;
        };
        frmBible->cboversion->setText("--");
        loads = 0;
    }
    int loads = 0;
    InstallTree tree;  // an empty install folder: no module
};

}  // namespace kestrin::test
