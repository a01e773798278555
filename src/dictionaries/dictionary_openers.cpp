/*
 * Hands a word to a dictionary window by filling its controls and calling its button handler
 * directly; the window is shown last, after the look-up has run.
 */
#include "dictionaries/dictionary_openers.h"

#include "dictionaries/frm_dictionnaires.h"
#include "dictionaries/frm_westphal.h"

namespace kestrin {

void westphalLookUp(const QString& mot) {
    frmWestphal.get();
    frmWestphal->txtMot->setText(mot);
    frmWestphal->btnGo_Click();
    frmWestphal->Show();
}

void englishDictionariesLookUp(const QString& mot) {
    frmDictionnaires.get();
    frmDictionnaires->txtRecherche->setText(mot);
    frmDictionnaires->optEaston->setValue(true);
    frmDictionnaires->btnRechercher_Click();
    frmDictionnaires->Show();
}

}  // namespace kestrin
