// The DjVu books of the menus: each item opens one fixed book at one fixed page in the DjVu viewer.
#include "library/library_commands.h"
#include "library/library_viewers.h"

namespace kestrin {
namespace {

struct DjVuBook {
    const char16_t* item;
    // Path below the install folder, with a leading backslash. For a missing book, bookIsInstalled
    // turns \ref\djvu\abel.djvu into ref/djvu/abel.djvu in its message.
    const char16_t* file;
    // Every row needs a real page, since openDjVuDocument has no value for "no page": it turns the
    // number into text and sets it as the start page, so 6 goes out as "6" and a 0 would go out as
    // "0".
    int page;
};

const DjVuBook kDjVuBooks[] = {
    {u"mnuAbbottS", u"\\ref\\djvu\\Abbott.djvu", 1},
    {u"mnuRobinson", u"\\ref\\djvu\\Robinson.djvu", 15},
    {u"mnuBullingerCL", u"\\ref\\djvu\\Bullinger.djvu", 1},
    {u"mnuSchrevelius", u"\\ref\\djvu\\Schrevelius.djvu", 13},
    {u"mnuDicoST", u"\\ref\\djvu\\SanderTrenel.djvu", 1},
    {u"mnuvol1", u"\\ref\\djvu\\Migne\\Migne_vol1.djvu", 1},
    {u"mnuvol2", u"\\ref\\djvu\\Migne\\Migne_vol2.djvu", 1},
    {u"mnuvol3", u"\\ref\\djvu\\Migne\\Migne_vol3.djvu", 1},
    {u"mnuvol4", u"\\ref\\djvu\\Migne\\Migne_vol4.djvu", 1},
    {u"mnuCExode", u"\\ref\\djvu\\Cahen\\Cahen_Exode.djvu", 1},
    {u"mnuLevitiqueC", u"\\ref\\djvu\\Cahen\\Cahen_Levitique.djvu", 1},
    {u"mnuNombresC", u"\\ref\\djvu\\Cahen\\Cahen_Nombres.djvu", 1},
    {u"mnuDeuteronome", u"\\ref\\djvu\\Cahen\\Cahen_Deuteronome.djvu", 1},
    {u"mnuRois", u"\\ref\\djvu\\Cahen\\Cahen_Rois.djvu", 1},
    {u"lnuJob", u"\\ref\\djvu\\Cahen\\Cahen_Job.djvu", 1},
    {u"mnuJeremie", u"\\ref\\djvu\\Cahen\\Cahen_Jeremie.djvu", 1},
    {u"mnuEzechielC", u"\\ref\\djvu\\Cahen\\Cahen_Ezechiel.djvu", 1},
    {u"mnuDaniel", u"\\ref\\djvu\\Cahen\\Cahen_Daniel.djvu", 1},
    {u"mnuAbel", u"\\ref\\djvu\\abel.djvu", 1},
    {u"mnuViteau", u"\\ref\\djvu\\Viteau.djvu", 3},
    {u"mnuWiner", u"\\ref\\djvu\\Winer.djvu", 6},
    {u"mnuDanaMantey", u"\\ref\\djvu\\DanaMantey.djvu", 1},
    {u"mnuHewet", u"\\ref\\djvu\\Hewett.djvu", 3},
    {u"mnuMerk", u"\\ref\\djvu\\Merk.djvu", 29},
};

}  // namespace

LibraryItems djvuBookItems() {
    LibraryItems rows;
    // Each handler keeps a reference to its table row. That stays valid after the return because
    // kDjVuBooks has static storage; looping over a copy or a local list would leave the handlers
    // with dangling references.
    for (const DjVuBook& b : kDjVuBooks)
        rows.push_back({QString::fromUtf16(b.item), [&b](const LibraryPassage&) {
                            openDjVuDocument(QString::fromUtf16(b.file), b.page);
                        }});
    return rows;
}

}  // namespace kestrin
