#include "app/frm_bible.h"
#include "app/menu_commands.h"
#include "dictionaries/frm_dictionnaires.h"
#include "dictionaries/frm_fbd.h"
#include "dictionaries/frm_grammaire.h"
#include "dictionaries/frm_isbe.h"
#include "dictionaries/frm_westphal.h"
#include "platform/twips.h"

using namespace Qt::StringLiterals;

namespace kestrin {

namespace {

void mnuWestphal_Click() { frmWestphal->Show(); }

// The encyclopedia windows open centred on the main window.
void showCentredOn(const FrmBible& owner, Form& window) {
    if (!window.isVisible()) {
        const QPoint centre = owner.geometry().center();
        const QSize size = window.client()->size();
        window.setStartPositionTwips(toTwips(centre.x() - size.width() / 2),
                                     toTwips(centre.y() - size.height() / 2));
    }
    window.Show();
}
void mnuIBE_Click(FrmBible& w) { showCentredOn(w, *frmISBE); }
void mnuFausset_Click(FrmBible& w) { showCentredOn(w, *frmFBD); }

// The dictionary choosers: each writes its dictionary into the list of the English dictionaries
// window, in its own order of steps; none looks anything up.
void choose(const QString& dictionary) { frmDictionnaires->cboEncyclo->setText(dictionary); }
void show() { frmDictionnaires->Show(); }

void mnuVine_Click() {
    choose(u"Vine"_s);
    show();
}
void mnuDicEaston_Click() {
    show();
    frmDictionnaires->optEaston->setValue(true);
    choose(u"Easton"_s);
}
void mnuDictSmith_Click() {
    show();
    frmDictionnaires->optSmith->setValue(true);
    choose(u"Smith"_s);
}
void mnuATSBD_Click() {
    choose(u"ATSBD"_s);
    show();
}
void mnuNuttall_Click() {
    choose(u"Nuttall"_s);
    show();
}
void mnuWebster_Click() {
    choose(u"Webster"_s);
    show();
}
void mnuHitch_Click() {
    show();
    choose(u"Hitchcock"_s);
}
void mnuWace_Click() {
    show();
    choose(u"Wace"_s);
}

// The grammar help window, empty.
void mnuAG_Click() { frmGrammaire->Show(); }

MenuCommand command(const char16_t* item, void (*run)()) {
    return {QString::fromUtf16(item), [run](FrmBible&) { run(); }};
}
MenuCommand command(const char16_t* item, void (*run)(FrmBible&)) { return {QString::fromUtf16(item), run}; }

}  // namespace

// The menu items of the Bible dictionary and grammar windows.
MenuCommands dictionaryCommands() {
    return {
        command(u"mnuWestphal", mnuWestphal_Click),   command(u"mnuIBE", mnuIBE_Click),
        command(u"mnuFausset", mnuFausset_Click),     command(u"mnuVine", mnuVine_Click),
        command(u"mnuDicEaston", mnuDicEaston_Click), command(u"mnuDictSmith", mnuDictSmith_Click),
        command(u"mnuATSBD", mnuATSBD_Click),         command(u"mnuNuttall", mnuNuttall_Click),
        command(u"mnuWebster", mnuWebster_Click),     command(u"mnuHitch", mnuHitch_Click),
        command(u"mnuWace", mnuWace_Click),           command(u"mnuAG", mnuAG_Click),
    };
}

}  // namespace kestrin
