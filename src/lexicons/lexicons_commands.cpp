#include "app/frm_bible.h"
#include "app/menu_commands.h"
#include "common/vbstring.h"
#include "lexicons/frm_dico_hebreu.h"
#include "lexicons/frm_dico_lat_fr.h"
#include "lexicons/frm_equivalences.h"
#include "lexicons/frm_gf.h"

namespace kestrin {

namespace {

using namespace Qt::StringLiterals;

// Opened from the menu, the Hebrew lexicon looks nothing up: its timer is off before it shows.
void mnuLexiqueHebFr_Click() {
    frmDicoHebreu->Timer1->setEnabled(false);
    frmDicoHebreu->Show();
}

void mnuLexiqueNT_Click() { frmGF->Show(); }

void mnuDicoLat_Click() { frmDicoLatFr->Show(); }

void mnugrechebreu_Click() { frmGrecHebreu->Show(); }

void mnuLexHG_Click() { frmHebreuGrec->Show(); }

// The Vulgate context menu's "Analyser et définir...": the trimmed selection, analysed and defined.
void mnuDicoLatC_Click(FrmBible& w) {
    const QString mot = vb::Trim(w.txtPassage->SelText());
    FrmDicoLatFr& d = *frmDicoLatFr;
    d.Text1->setText(mot);
    d.btnGo_Click();
    d.Show();
}

MenuCommand command(const QString& item, void (*run)()) {
    return {item, [run](FrmBible&) { run(); }};
}

}  // namespace

// The menu items of the lexicon and Strong dictionary windows.
MenuCommands lexiconCommands() {
    return {
        command(u"mnuLexiqueHebFr"_s, mnuLexiqueHebFr_Click), command(u"mnuLexiqueNT"_s, mnuLexiqueNT_Click),
        command(u"mnuDicoLat"_s, mnuDicoLat_Click),           {u"mnuDicoLatC"_s, mnuDicoLatC_Click},
        command(u"mnugrechebreu"_s, mnugrechebreu_Click),     command(u"mnuLexHG"_s, mnuLexHG_Click),
    };
}

}  // namespace kestrin
