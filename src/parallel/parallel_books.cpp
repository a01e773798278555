/*
 * Holds two fixed tables that tie French book names to a code, and answers two questions on each:
 * which books there are, and what code belongs to a name. The same rows serve both, so a name
 * offered in a window's list can be looked up again. FrmWLC fills its book box from wlcBooks, for
 * example.
 */
#include "parallel/parallel_books.h"

namespace kestrin {
namespace {

// The meaning of `code` depends on the table: a page path below the install folder in one, a
// two-digit number kept as text in the other, where the leading zero of "01" has to survive.
struct BookCode {
    const char16_t* livre;
    const char16_t* code;
};

// The apparatus pages, one per book in the order of the window's list; "Tite" reads the page of
// "Philémon", which holds both letters.
constexpr BookCode kApparatusPages[] = {
    {u"Matthieu", u"\\modules\\TC\\matthieu.htm"},
    {u"Marc", u"\\modules\\TC\\marc.htm"},
    {u"Luc", u"\\modules\\TC\\luc.htm"},
    {u"Jean", u"\\modules\\TC\\jean.htm"},
    {u"Actes", u"\\modules\\TC\\actes.htm"},
    {u"Romains", u"\\modules\\TC\\romains.htm"},
    {u"1 Corinthiens", u"\\modules\\TC\\1Co.htm"},
    {u"2 Corinthiens", u"\\modules\\TC\\2Co.htm"},
    {u"Galates", u"\\modules\\TC\\Galates.htm"},
    {u"Ephésiens", u"\\modules\\TC\\Ephesiens.htm"},
    {u"Philippiens", u"\\modules\\TC\\Philippiens.htm"},
    {u"Colossiens", u"\\modules\\TC\\Colossiens.htm"},
    {u"1 Thessaloniciens", u"\\modules\\TC\\1Th.htm"},
    {u"2 Thessaloniciens", u"\\modules\\TC\\2Th.htm"},
    {u"1 Timothée", u"\\modules\\TC\\1Ti.htm"},
    {u"2 Timothée", u"\\modules\\TC\\2Ti.htm"},
    {u"Tite", u"\\modules\\TC\\Philemon.htm"},
    {u"Philémon", u"\\modules\\TC\\Philemon.htm"},
    {u"Hébreux", u"\\modules\\TC\\Hebreux.htm"},
    {u"Jacques", u"\\modules\\TC\\Jacques.htm"},
    {u"1 Pierre", u"\\modules\\TC\\1Pi.htm"},
    {u"2 Pierre", u"\\modules\\TC\\2Pi.htm"},
    {u"1 Jean", u"\\modules\\TC\\1Jn.htm"},
    {u"2 Jean", u"\\modules\\TC\\2Jn.htm"},
    {u"3 Jean", u"\\modules\\TC\\3Jnb.htm"},
    {u"Jude", u"\\modules\\TC\\Jude.htm"},
    {u"Révélation", u"\\modules\\TC\\Revelation.htm"},
};

// The WLC page numbers its books in the order of the window's list; Nahoum, Habaquq, Sophonie and
// Aggée take "34" to "37" in that order.
constexpr BookCode kWlcNumbers[] = {
    {u"Genèse", u"01"},       {u"Exode", u"02"},
    {u"Lévitique", u"03"},    {u"Nombres", u"04"},
    {u"Deutéronome", u"05"},  {u"Josué", u"06"},
    {u"Juges", u"07"},        {u"Ruth", u"08"},
    {u"1 Samuel", u"09"},     {u"2 Samuel", u"10"},
    {u"1 Rois", u"11"},       {u"2 Rois", u"12"},
    {u"1 Chroniques", u"13"}, {u"2 Chroniques", u"14"},
    {u"Esdras", u"15"},       {u"Néhémie", u"16"},
    {u"Esther", u"17"},       {u"Job", u"18"},
    {u"Psaumes", u"19"},      {u"Proverbes", u"20"},
    {u"Ecclésiaste", u"21"},  {u"Cantique des cantiques", u"22"},
    {u"Esaïe", u"23"},        {u"Jérémie", u"24"},
    {u"Lamentations", u"25"}, {u"Ezéchiel", u"26"},
    {u"Daniel", u"27"},       {u"Osée", u"28"},
    {u"Joël", u"29"},         {u"Amos", u"30"},
    {u"Abdias", u"31"},       {u"Jonas", u"32"},
    {u"Michée", u"33"},       {u"Nahoum", u"34"},
    {u"Habaquq", u"35"},      {u"Sophonie", u"36"},
    {u"Aggée", u"37"},        {u"Zacharie", u"38"},
    {u"Malachie", u"39"},
};

// The array's size is deduced, so a new row enters the list without any other change, and its
// place in the table is its place in the list.
template <size_t N>
QStringList names(const BookCode (&rows)[N]) {
    QStringList out;
    for (const BookCode& r : rows) out << QString::fromUtf16(r.livre);
    return out;
}

// Compares whole names and takes the first equal row: "Jean" does not stop at "1 Jean", and
// "genèse" with a small letter finds nothing. An unknown name gives an empty string, which callers
// have to expect.
template <size_t N>
QString codeOf(const BookCode (&rows)[N], const QString& livre) {
    for (const BookCode& r : rows)
        if (livre == QStringView(r.livre)) return QString::fromUtf16(r.code);
    return {};
}

}  // namespace

QStringList apparatusBooks() { return names(kApparatusPages); }
QString apparatusPage(const QString& livre) { return codeOf(kApparatusPages, livre); }
QStringList wlcBooks() { return names(kWlcNumbers); }
QString wlcBookNumber(const QString& livre) { return codeOf(kWlcNumbers, livre); }

}  // namespace kestrin
