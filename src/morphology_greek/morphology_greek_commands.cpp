#include "app/frm_bible.h"
#include "app/menu_commands.h"
#include "morphology_greek/morph_search.h"

using namespace Qt::StringLiterals;

namespace kestrin {

// The menu items of the Greek and Latin morphology windows.
MenuCommands greekMorphologyCommands() {
    return {
        {u"mnuRechercheMorphoC"_s,
         [](FrmBible& w) { rechercheMorphologiqueContextuelle(w.txtPassage->SelText()); }},
    };
}

}  // namespace kestrin
