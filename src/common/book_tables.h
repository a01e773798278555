#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// The book table set: the French master list of the 66 book names and the naming styles that map a
// book name to the code under which a module, a search or a web address knows it. Every reader and
// window looks a style up by its name here, so each style is defined once.
//
// Styles held here:
//   "FR"   the 66 French names themselves (code = name)
//   "E3"   three-character English codes of the reference verse line ("Gen", "1Co", "Phm")
//   "E3b"  the reverse of E3: code to book name ("Phi" gives "Philippiens")
//   "F3"   codes of the coded verse record ("Gen", "Samun", "UnCo", "Php" for Philippiens,
//          "Phi" for Philémon)
//   "F3-BHS", "F-FILE", "RWP"  F3 or the French names with a few rows renamed
//   "E3-OT", "E3-LXX", "EN-OT", "EN-LXXM", "EN-NT", "BJ"  see below
//   "SL", "AUDIO", "VINCENT", "ECATENA", "TMN", "TMN-EV"  the web sites' and the library's styles
// Later styles are added as further rows of the tables in book_tables.cpp.
namespace kestrin {

// Names of the styles, so that callers do not repeat the literals.
inline constexpr const char16_t* kStyleFR = u"FR";
inline constexpr const char16_t* kStyleE3 = u"E3";
inline constexpr const char16_t* kStyleE3b = u"E3b";
inline constexpr const char16_t* kStyleF3 = u"F3";
// F3 for the 39 Old Testament books of the BHS coded module ("Samede", "UnCh", "DeCh" differ).
inline constexpr const char16_t* kStyleF3BHS = u"F3-BHS";
// French names as the per-book module files are named ("Apocalypse", "Nahum", "Habakuk",
// "Lamentations de Jérémie").
inline constexpr const char16_t* kStyleFFile = u"F-FILE";
// French names as the word-pictures headings write them ("1 Thessalonic", "Apocalypse").
inline constexpr const char16_t* kStyleRWP = u"RWP";
// E3 for the 39 Old Testament books only.
inline constexpr const char16_t* kStyleE3OT = u"E3-OT";
// The Septuagint: E3-OT, then the Septuagint's own books ("Judith" "Jdt", "Isaïe" "Isa").
inline constexpr const char16_t* kStyleE3LXX = u"E3-LXX";
// English Old Testament names ("Genèse" "Genesis"), and those of the analytic Septuagint, which
// differ in two rows ("Néhémie" "Nehemia", "Esaïe" "Isaiah " with a trailing blank).
inline constexpr const char16_t* kStyleENOT = u"EN-OT";
inline constexpr const char16_t* kStyleENLXXM = u"EN-LXXM";
// English New Testament names ("Philippiens" "Phillippians").
inline constexpr const char16_t* kStyleENNT = u"EN-NT";
// Fillion codes of 73 books ("1 Samuel" "I S", "Tobie" "Tb").
inline constexpr const char16_t* kStyleBJ = u"BJ";
// The commentary site's codes of 73 books ("Genèse" "ge", "Tobie" "Tb", "Nahum" and "Nahoum" "na").
inline constexpr const char16_t* kStyleStudyLight = u"SL";
// The audio site's recording names of the 39 Old Testament books ("Genèse" "01_genesis").
inline constexpr const char16_t* kStyleAudio = u"AUDIO";
// The word studies' codes of the 27 New Testament books ("Matthieu" "mat", "Philémon" "phil").
inline constexpr const char16_t* kStyleVincent = u"VINCENT";
// The e-Catena page names of the 27 New Testament books: EN-NT with no blank after a book's
// number ("1Corinthians") and "3john".
inline constexpr const char16_t* kStyleECatena = u"ECATENA";
// The four gospels of the Tresmontant module: its codes ("Jean" "Jn"), then its evangelists' names.
inline constexpr const char16_t* kStyleTMN = u"TMN";
inline constexpr const char16_t* kStyleTMNEvangelist = u"TMN-EV";

// The 66 French book names in canonical order: 39 Old Testament books, then 27 New Testament books.
const QStringList& frenchMasterList();
constexpr int kOldTestamentBooks = 39;
constexpr int kNewTestamentBooks = 27;

// Which rows of a style a look-up may use. Most callers use every row; the Greek New Testament
// readers use only the rows of the 27 New Testament books.
enum class BookRows { All, NewTestament };

// The code of `name` in `style`, compared exactly (case, blanks and accents count); an empty text
// when the style has no row for the name, or when the style itself is unknown. For a reverse style
// ("E3b") `name` is a code and the result is a book name.
QString bookCode(const QString& style, const QString& name, BookRows rows = BookRows::All);

// Every code of `style` (each once, in no set order); empty for an unknown style.
QStringList bookCodes(const QString& style, BookRows rows = BookRows::All);

// The E3b look-up under its own name: the book name of an E3 code, empty when no book has it.
inline QString bookNameOfE3(const QString& code) { return bookCode(QString::fromUtf16(kStyleE3b), code); }

// Whether a style of that name exists (for the tests of the later styles).
bool hasBookStyle(const QString& style);

// The books beyond the 66 that a hit line may name, in the order in which the tables of hit codes
// list them after the 66: the four works of Josephus, then the fourteen further books of the
// Septuagint, each with its code and its French name. The word search reads one code otherwise:
// "Spj" for the Letter of Jeremiah, which the Septuagint text and the concordance's hit lines write
// "Epj".
struct BeyondTheBibleRow {
    const char16_t* code;        // as the modules and the concordance's hit lines write it
    const char16_t* searchCode;  // as the word search's table of hit codes reads it
    const char16_t* name;
};
const std::vector<BeyondTheBibleRow>& booksBeyondTheBible();

}  // namespace kestrin
