#pragma once
#include "common/cp1252.h"
#include "concordance/frm_concord.h"
#include "concordance_test_support.h"

namespace kestrin::test {

// The main window, the concordance windows and the parallel-page window over a temporary install
// folder, with recording web views.
class ParallelPagesTest : public ConcordanceTest {
protected:
    FrmConcord& concord() { return *frmConcord; }
    // The shown page as written, decoded; empty when it was never written.
    QString shownPage() {
        if (!tree.exists(u"modules/TC/temp.htm"_qs)) return {};
        return cp1252::decode(pageBody(tree.read(u"modules/TC/temp.htm"_qs)));
    }
    QString page(const QString& relative) { return cp1252::decode(tree.read(relative)); }
    // A page the program wrote, as it built it (without its coding declaration).
    QString writtenPage(const QString& relative) { return cp1252::decode(pageBody(tree.read(relative))); }
    QString shownPath() { return installPath(u"\\modules\\TC\\temp.htm"_qs); }
    // The word search of the window as the user runs it: corpus, word, "chercher !".
    void searchPage(const QString& corpus, const QString& word) {
        concord().cboChoix->setText(corpus);
        concord().txtMots->setText(word);
        concord().btnChercher->click();
    }
    // Selects `word` in the main window's passage, which holds `passage`.
    void select(const QString& passage, const QString& word) {
        frmBible->txtPassage->setText(passage);
        const qsizetype at = passage.indexOf(word);
        frmBible->txtPassage->setSelStart(int(at < 0 ? 0 : at));
        frmBible->txtPassage->setSelLength(int(at < 0 ? 0 : word.size()));
    }
};

}  // namespace kestrin::test
