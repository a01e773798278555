#pragma once
#include <QString>

#include "app/frm_bible.h"
#include "support/test_env.h"

namespace kestrin::test {

// Sets the main window's passage and runs the load-passage operation once more, as a window that
// sets a passage does.
inline void loadPassageOf(const QString& version, const QString& book, const QString& chapter,
                          const QString& verse) {
    frmBible->cboversion->setText(version);
    frmBible->cbolivre->setText(book);
    frmBible->txtChapitre->setText(chapter);
    frmBible->txtVerset->setText(verse);
    frmBible->btnGo_Click();
}

inline QString passageText() { return frmBible->txtPassage->Text(); }
inline QString passageFont() { return frmBible->txtPassage->FontName(); }
inline double passageSize() { return frmBible->txtPassage->FontSize(); }
inline QString reference() { return frmBible->lblchapitre->Caption(); }

}  // namespace kestrin::test
