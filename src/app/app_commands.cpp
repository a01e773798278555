#include "app/frm_bible.h"
#include "app/menu_commands.h"

namespace kestrin {

namespace {

MenuCommand method(const char16_t* item, void (FrmBible::*command)()) {
    return {QString::fromUtf16(item), [command](FrmBible& w) { (w.*command)(); }};
}

}  // namespace

// The main window's own commands: quitting, the About box, and the word-pictures items.
MenuCommands appCommands() {
    return {
        method(u"mnuQuit", &FrmBible::mnuQuit_Click),
        method(u"mnuKT", &FrmBible::mnuKT_Click),
        method(u"mnuRecherche", &FrmBible::mnuRecherche_Click),
        method(u"mnuRWP", &FrmBible::mnuRWP_Click),
        method(u"mnuRWPCont", &FrmBible::mnuRWPCont_Click),
        method(u"mnuFrRWP", &FrmBible::mnuFrRWP_Click),
    };
}

}  // namespace kestrin
