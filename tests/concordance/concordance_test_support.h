#pragma once
#include "app/frm_bible.h"
#include "common/install_folder.h"
#include "concordance/fct_concordance.h"
#include "concordance/frm_tamo_graphe.h"
#include "support/recorders.h"

namespace kestrin::test {

// The main window and a fresh concordance window over a temporary install folder.
class ConcordanceTest : public RecorderTest {
protected:
    void SetUp() override {
        RecorderTest::SetUp();
        frmBible.get();
        viewerCalls().clear();
    }
    // A corpus or module file below the install folder; lines joined with CR LF.
    void corpus(const QString& path, const QStringList& lines) {
        tree.write(path, ansi(lines.join(u"\r\n"_qs) + u"\r\n"_qs));
    }
    FrmTamoGraphe& window() { return *frmTamoGraphe; }
    // The search as the user runs it: word and version typed, Enter.
    void search(const QString& mot, const QString& version) {
        window().txtRecherche->setText(mot);
        window().cboversion->setText(version);
        int enter = 13;
        window().txtRecherche_KeyPress(enter);
    }
    QStringList hits() {
        QStringList out;
        for (int i = 0; i < window().lstResultat->ListCount(); ++i) out << window().lstResultat->List(i);
        return out;
    }
    bool listShown() { return !window().lstResultat->isHidden(); }
    bool resultBoxShown() { return !window().Text1->isHidden(); }
    QString label() { return window().lblResultat->Caption(); }
    InstallTree tree;
};

}  // namespace kestrin::test
