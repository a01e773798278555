/*
 * Translates book names between naming styles. One constant table holds a row per book, and small
 * descriptor tables say which columns make up a style and which rows a variant renames. The first
 * look-up expands them into one hash per style, kept for the rest of the run, and later look-ups
 * only read it. Row order matters throughout, because the position of a row alone decides whether
 * its book belongs to the New Testament.
 */
#include "readers/book_tables.h"

#include <QHash>
#include <vector>

namespace kestrin {
namespace {

// One row per book of the master list, in canonical order: the French name and its code in each
// style of the set that covers the 66 books.
struct BookRow {
    const char16_t* fr;
    const char16_t* e3;
    const char16_t* f3;
};

// The same code can mean different books in different columns: "Phi" is Philippiens in e3 but
// Philémon in f3, where Philippiens is "Php". A code is therefore only meaningful together with
// its style.
constexpr BookRow kBooks[] = {
    {u"Genèse", u"Gen", u"Gen"},
    {u"Exode", u"Exo", u"Exo"},
    {u"Lévitique", u"Lev", u"Lev"},
    {u"Nombres", u"Num", u"Nom"},
    {u"Deutéronome", u"Deu", u"Deu"},
    {u"Josué", u"Jos", u"Jos"},
    {u"Juges", u"Jdg", u"Jug"},
    {u"Ruth", u"Rut", u"Rut"},
    {u"1 Samuel", u"1Sa", u"Samun"},
    {u"2 Samuel", u"2Sa", u"Samde"},
    {u"1 Rois", u"1Ki", u"UnRo"},
    {u"2 Rois", u"2Ki", u"DeRo"},
    {u"1 Chroniques", u"1Ch", u"UnCr"},
    {u"2 Chroniques", u"2Ch", u"DeCr"},
    {u"Esdras", u"Ezr", u"Esd"},
    {u"Néhémie", u"Neh", u"Neh"},
    {u"Esther", u"Est", u"Est"},
    {u"Job", u"Job", u"Job"},
    {u"Psaumes", u"Psa", u"Psa"},
    {u"Proverbes", u"Pro", u"Pro"},
    {u"Ecclésiaste", u"Ecc", u"Ecc"},
    {u"Cantique des cantiques", u"Sol", u"Can"},
    {u"Esaïe", u"Isa", u"Esa"},
    {u"Jérémie", u"Jer", u"Jer"},
    {u"Lamentations", u"Lam", u"Lam"},
    {u"Ezéchiel", u"Eze", u"Eze"},
    {u"Daniel", u"Dan", u"Dan"},
    {u"Osée", u"Hos", u"Ose"},
    {u"Joël", u"Joe", u"Joe"},
    {u"Amos", u"Amo", u"Amo"},
    {u"Abdias", u"Oba", u"Oba"},
    {u"Jonas", u"Jon", u"Jon"},
    {u"Michée", u"Mic", u"Mic"},
    {u"Nahoum", u"Nah", u"Nah"},
    {u"Habaquq", u"Hab", u"Hab"},
    {u"Sophonie", u"Zep", u"Sop"},
    {u"Aggée", u"Hag", u"Agg"},
    {u"Zacharie", u"Zec", u"Zac"},
    {u"Malachie", u"Mal", u"Mal"},
    {u"Matthieu", u"Mat", u"Mat"},
    {u"Marc", u"Mar", u"Mar"},
    {u"Luc", u"Luk", u"Luc"},
    {u"Jean", u"Joh", u"Jea"},
    {u"Actes", u"Act", u"Act"},
    {u"Romains", u"Rom", u"Rom"},
    {u"1 Corinthiens", u"1Co", u"UnCo"},
    {u"2 Corinthiens", u"2Co", u"DeCo"},
    {u"Galates", u"Gal", u"Gal"},
    {u"Ephésiens", u"Eph", u"Eph"},
    {u"Philippiens", u"Phi", u"Php"},
    {u"Colossiens", u"Col", u"Col"},
    {u"1 Thessaloniciens", u"1Th", u"UnTh"},
    {u"2 Thessaloniciens", u"2Th", u"DeTh"},
    {u"1 Timothée", u"1Ti", u"UnTi"},
    {u"2 Timothée", u"2Ti", u"DeTi"},
    {u"Tite", u"Tit", u"Tit"},
    {u"Philémon", u"Phm", u"Phi"},
    {u"Hébreux", u"Heb", u"Heb"},
    {u"Jacques", u"Jam", u"Jac"},
    {u"1 Pierre", u"1Pe", u"UnPi"},
    {u"2 Pierre", u"2Pe", u"DePi"},
    {u"1 Jean", u"1Jo", u"UnJn"},
    {u"2 Jean", u"2Jo", u"DeJn"},
    {u"3 Jean", u"3Jo", u"TrJn"},
    {u"Jude", u"Jud", u"Jude"},
    {u"Révélation", u"Rev", u"Rev"},
};
// Checks the number of rows, not their order. The Old Testament rows must stay in front, since the
// code below splits the testaments by index.
static_assert(std::size(kBooks) == kOldTestamentBooks + kNewTestamentBooks);

// A style: its look-up key to code, and the keys that belong to the New Testament books.
struct Style {
    QHash<QString, QString> codes;
    // A subset of codes, kept apart so that a look-up limited to the New Testament finds nothing
    // for an Old Testament name. It stays empty for a style without New Testament rows.
    QHash<QString, QString> newTestamentCodes;
};

// How each style of the set is read from the book table: which column gives the key and which the
// code. A reverse style swaps them.
struct StyleColumn {
    const char16_t* name;
    // Pointers to members, so one loop can read whichever column the style names.
    const char16_t* BookRow::*key;
    const char16_t* BookRow::*code;
};

// FR maps each name to itself, so it returns a known name unchanged and an empty string for
// others. E3b is E3 turned round: "Gen" gives "Genèse".
constexpr StyleColumn kStyles[] = {
    {u"FR", &BookRow::fr, &BookRow::fr},
    {u"E3", &BookRow::fr, &BookRow::e3},
    {u"E3b", &BookRow::e3, &BookRow::fr},
    {u"F3", &BookRow::fr, &BookRow::f3},
};

// Styles that are another column with a few rows renamed; an Old Testament style has only the
// first 39 rows.
struct VariantStyle {
    const char16_t* name;
    const char16_t* BookRow::*base;
    bool oldTestamentOnly;
};

constexpr VariantStyle kVariants[] = {
    {u"F3-BHS", &BookRow::f3, true},
    {u"F-FILE", &BookRow::fr, false},
    {u"RWP", &BookRow::fr, false},
};

// The row is found by its French name in the book table, whatever the base column is. An entry
// whose style or name matches nothing is silently without effect.
struct RenamedRow {
    const char16_t* style;
    const char16_t* fr;
    const char16_t* code;
};

constexpr RenamedRow kRenamedRows[] = {
    {u"F3-BHS", u"2 Samuel", u"Samede"},
    {u"F3-BHS", u"1 Chroniques", u"UnCh"},
    {u"F3-BHS", u"2 Chroniques", u"DeCh"},
    {u"F-FILE", u"Lamentations", u"Lamentations de Jérémie"},
    {u"F-FILE", u"Nahoum", u"Nahum"},
    {u"F-FILE", u"Habaquq", u"Habakuk"},
    {u"F-FILE", u"Révélation", u"Apocalypse"},
    {u"RWP", u"1 Thessaloniciens", u"1 Thessalonic"},
    {u"RWP", u"2 Thessaloniciens", u"2 Thessalonic"},
    {u"RWP", u"Révélation", u"Apocalypse"},
};

// Built once, on the first call, and constant afterwards, so references and iterators into it stay
// valid between calls.
const QHash<QString, Style>& styles() {
    static const QHash<QString, Style> all = [] {
        QHash<QString, Style> out;
        for (const StyleColumn& col : kStyles) {
            // Creates the empty style on first access. The reference is used only until the next
            // style is added, as an insertion into the hash may move its entries.
            Style& s = out[QString::fromUtf16(col.name)];
            for (int i = 0; i < int(std::size(kBooks)); ++i) {
                const QString key = QString::fromUtf16(kBooks[i].*col.key);
                const QString code = QString::fromUtf16(kBooks[i].*col.code);
                // The first row of a key decides, as a top-down search would.
                if (!s.codes.contains(key)) s.codes.insert(key, code);
                // With 39 Old Testament rows, index 38 is Malachie and index 39, Matthieu, is the
                // first to be entered here as well.
                if (i >= kOldTestamentBooks && !s.newTestamentCodes.contains(key))
                    s.newTestamentCodes.insert(key, code);
            }
        }
        for (const VariantStyle& v : kVariants) {
            Style& s = out[QString::fromUtf16(v.name)];
            const int rows = v.oldTestamentOnly ? kOldTestamentBooks : int(std::size(kBooks));
            for (int i = 0; i < rows; ++i) {
                // Starts from the base column, and a renamed row then overrides it: for F3-BHS, "2
                // Samuel" begins as "Samde" and ends as "Samede", while "Genèse" keeps "Gen".
                QString code = QString::fromUtf16(kBooks[i].*v.base);
                for (const RenamedRow& r : kRenamedRows) {
                    const bool sameRow = QStringView(r.fr) == QStringView(kBooks[i].fr);
                    const bool sameStyle = QStringView(r.style) == QStringView(v.name);
                    if (sameRow && sameStyle) code = QString::fromUtf16(r.code);
                }
                // Variants are always keyed by the French name, even when their codes come from
                // another column.
                const QString key = QString::fromUtf16(kBooks[i].fr);
                s.codes.insert(key, code);
                if (i >= kOldTestamentBooks) s.newTestamentCodes.insert(key, code);
            }
        }
        return out;
    }();
    return all;
}

}  // namespace

// The names in table order, so a position in the list is also the row index in the book table.
const QStringList& frenchMasterList() {
    static const QStringList list = [] {
        QStringList out;
        for (const BookRow& b : kBooks) out << QString::fromUtf16(b.fr);
        return out;
    }();
    return list;
}

QString bookCode(const QString& style, const QString& name, BookRows rows) {
    const auto it = styles().constFind(style);
    // An unknown style and an unknown name both give an empty string; hasBookStyle tells the two
    // apart.
    if (it == styles().constEnd()) return {};
    const QHash<QString, QString>& column = rows == BookRows::All ? it->codes : it->newTestamentCodes;
    // The match is exact, accents and case included.
    return column.value(name);
}

bool hasBookStyle(const QString& style) { return styles().contains(style); }

}  // namespace kestrin
