#pragma once
#include "app/frm_bible.h"
#include "support/recorders.h"

namespace kestrin::test {

// The main window over a fresh, empty install folder, with recording viewer controls.
class PassageTest : public RecorderTest {
protected:
    void SetUp() override {
        RecorderTest::SetUp();
        frmBible.get();
        viewerCalls().clear();
    }
    // Sets the main window's passage without loading anything that matters: the verse box loads
    // the passage of a version no reader serves, then the version is set.
    void passage(const QString& version, const QString& livre, const QString& chapitre,
                 const QString& verset) {
        FrmBible& w = *frmBible;
        w.cboversion->setText(QStringLiteral("--"));
        w.cbolivre->setText(livre);
        w.txtChapitre->setText(chapitre);
        w.txtVerset->setText(verset);
        w.cboversion->setText(version);
    }
    InstallTree tree;
};

}  // namespace kestrin::test
