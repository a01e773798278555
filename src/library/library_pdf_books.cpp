// The PDF books of the menus: each item opens its book in the PDF viewer, at a page for some, under
// the title of the work.
#include <optional>

#include "library/library_commands.h"
#include "library/library_viewers.h"

namespace kestrin {
namespace {

// One item of the PDF catalogue. Page 0: the book opens where the viewer opens it. A null title:
// the item leaves the viewer's title as it is.
struct PdfBook {
    const char16_t* item;
    const char16_t* file;
    // 0 and 1 are not the same: 1, as for mnuRosetta, makes the viewer turn to page 1 explicitly,
    // while 0 makes no page call at all.
    int page;
    // Only a null pointer means "no title"; the text itself is not examined. With null, as for
    // mnuAuvray, setCaption is not called and the window keeps the caption it has at that moment.
    const char16_t* title;
};

// The handlers made in pdfBookItems refer to these rows for as long as they exist, so the table
// must keep its static storage. Files are given below the install folder, with a leading
// backslash.
const PdfBook kPdfBooks[] = {
    {u"mnuCAF", u"\\ref\\Dicogr\\LMG.pdf", 0,
     u"P. Crouzet, P. Andraud, A. Font - Dictionnaire grec-français [Méthode grecque, 1927]"},
    {u"mnuAntiquites", u"\\ref\\grk\\AGrecques.pdf", 0,
     u"P. Paris/G. Roques, Lexique des Antiquités grecques et latines (1909)"},
    {u"mnuSouter", u"\\ref\\Dicogr\\Souter.pdf", 0,
     u"A. Souter - A Pocket Lexicon to the Greek New Testament"},
    {u"mnuGeseniusLexicon", u"\\ref\\ges\\GeseniusLexicon.pdf", 0,
     u"Gesenius - Lexicon manuale Hebraicum et Chaldaicum in Veteris Testamentis Libros"},
    {u"mnuVocMacchi", u"\\ref\\Dicoheb\\vocheb.pdf", 0,
     u"Macchi - Vocabulaire d'hébreu biblique [termes apparaissant plus de 70 fois]"},
    {u"mnuRosetta", u"\\ref\\Dicoheb\\ROS.pdf", 1, u"The Rosetta Stone Hebrew Lexicon"},
    {u"mnuVincentNT", u"\\ref\\vin\\Vin_nt12.pdf", 0,
     u"Marvin R.Vincent - Word Studies in the New Testament, vol. I & II"},
    {u"mnuVincentNT2", u"\\ref\\vin\\Vin_nt34.pdf", 0,
     u"Marvin R.Vincent - Word Studies in the New Testament, vol. III & IV"},
    {u"mnuAuvray", u"\\ref\\auv\\auvray.pdf", 0, nullptr},
    {u"mnuCellerier", u"\\ref\\cel\\cellerier.pdf", 0, u"Cellerier - Elements de grammaire hébraïque"},
    {u"mnuGesenius", u"\\ref\\ges\\gesenius.pdf", 0, u"Gesenius's Hebrew Grammar"},
    {u"mnuWilson", u"\\ref\\wilson\\wilson.pdf", 0,
     u"Wilson -Analytical Hebrew and Chaldee Lexicon (Paradigms)"},
    {u"mnuBoxus", u"\\ref\\boxus\\boxus.pdf", 0, u"Anne-Marie Boxus, Précis de grammaire grecque"},
    {u"mnuBurnouf", u"\\ref\\grk\\Burnouf.pdf", 0, u"Burnouf - Méthode pour étudier la langue grecque"},
    {u"mnuEulalie", u"\\ref\\grk\\Eulalie.pdf", 0, u"S. Reinach - Eulalie, le grec sans larmes"},
    {u"mnuGG", u"\\ref\\gg\\GG.pdf", 0, u"Wallace / Mounce Greek Grammar [Compilation]"},
    {u"mnuSmithGG", u"\\ref\\smith\\smith.pdf", 0, u"Smith - Greek Grammar"},
    {u"mnuGoodwinG", u"\\ref\\goodw\\GoodwinG.pdf", 0, u"Goodwin - Greek Grammar"},
    {u"mnuGoodwinS", u"\\ref\\goodw\\GoodwinS.pdf", 0,
     u"Goodwin - Syntax of the Moods and Tenses of the Greek Verb"},
    {u"mnuBurton2", u"\\ref\\burton\\burton.pdf", 6, u"Burton - Moods and Tenses of New Testament Greek"},
    {u"mnuConybeare", u"\\ref\\cony\\conybeare.pdf", 0, u"Conybeare - A Grammar of Septuagint Greek"},
    {u"mnuApparatus", u"\\ref\\grk\\Apparat.pdf", 0, u""},
};

void openPdfBook(const PdfBook& b) {
    // Turns the table's two markers, page 0 and null title, into empty optionals, because
    // openPdfDocument skips a step only when its optional is empty. The row of mnuBurton2 gives
    // page 6 and a title, so both steps run; the row of mnuAuvray gives neither, so the file is
    // only loaded and shown.
    openPdfDocument(QString::fromUtf16(b.file), b.page ? std::optional<int>(b.page) : std::nullopt,
                    b.title ? std::optional<QString>(QString::fromUtf16(b.title)) : std::nullopt);
}

}  // namespace

// Building the list touches neither the disk nor the viewer. Whether a book is installed is
// checked when its item is chosen, so an item for an absent book is still listed and answers with
// a message.
LibraryItems pdfBookItems() {
    LibraryItems rows;
    for (const PdfBook& b : kPdfBooks)
        rows.push_back({QString::fromUtf16(b.item), [&b](const LibraryPassage&) { openPdfBook(b); }});
    return rows;
}

}  // namespace kestrin
