/*
 * Translates French book names into the codes that texts, sites and modules use, each set of codes
 * being a named style. The constant tables hold the raw rows; styles() merges them once, on first
 * use, into a hash from style name to look-up tables. The merge runs in three passes (plain
 * columns, variants, styles with own rows), and the last pass may copy what the earlier ones
 * built, so their order matters. bookCode, bookCodes and hasBookStyle then read that hash without
 * changing it. The master list comes straight from the book table, and the books beyond the Bible
 * form a separate table that no style look-up consults.
 */
#include "common/book_tables.h"

#include <QHash>
#include <QSet>
#include <vector>

namespace kestrin {
namespace {

// One row per book of the master list, in canonical order: the French name and its code in each
// style of the set that covers the 66 books.
struct BookRow {
    // The key of almost every style, and the text by which the renamed rows below find their book.
    // A spelling changed here must be changed there too, or the renaming silently stops applying.
    const char16_t* fr;
    // These codes must stay unique, because the style "E3b" uses them as keys: of two equal codes,
    // the second book could not be reached.
    const char16_t* e3;
    // Not interchangeable with the column above: "Phi" is Philémon here but Philippiens there. The
    // length varies too, as in "Samun" or "Jude".
    const char16_t* f3;
};

// The position of a row carries meaning: indexes 0 to 38 are the Old Testament and 39 (Matthieu)
// to 65 the New. The loops below tell the testaments apart by index alone, so a row put on the
// wrong side of that border changes testament.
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
// Checks the total only. Two rows exchanged across the border between the testaments would still
// compile.
static_assert(std::size(kBooks) == kOldTestamentBooks + kNewTestamentBooks);

// A style: its look-up key to code, and the keys that belong to the New Testament books.
struct Style {
    // Holds the books of both testaments. The key is the French name, except in "E3b", where it is
    // the code.
    QHash<QString, QString> codes;
    // A subset of the pairs above, with the same keys. It stays empty for a style that has Old
    // Testament rows only, such as "AUDIO".
    QHash<QString, QString> newTestamentCodes;
};

// How each style of the set is read from the book table: which column gives the key and which the
// code. A reverse style swaps them.
struct StyleColumn {
    // The text callers pass to select the style; it is matched exactly, capitals included.
    const char16_t* name;
    // A pointer to a member of BookRow, so that one loop can read whichever column the style
    // names.
    const char16_t* BookRow::*key;
    const char16_t* BookRow::*code;
};

// "FR" maps each name to itself, so a look-up in it returns the name when it is in the master list
// and an empty string otherwise. "E3b" goes backwards: "Phi" gives "Philippiens".
constexpr StyleColumn kStyles[] = {
    {u"FR", &BookRow::fr, &BookRow::fr},
    {u"E3", &BookRow::fr, &BookRow::e3},
    {u"E3b", &BookRow::e3, &BookRow::fr},
    {u"F3", &BookRow::fr, &BookRow::f3},
};

// Styles that are another column with a few rows renamed; an Old Testament style has only the
// first 39 rows.
struct VariantStyle {
    // Ties the variant to its rows in kRenamedRows, which carry the same text.
    const char16_t* name;
    // The column that supplies the code wherever no renamed row applies. The key is the French
    // name whichever column is chosen here.
    const char16_t* BookRow::*base;
    // When true, New Testament names are absent from the style altogether, and looking one up
    // gives an empty string.
    bool oldTestamentOnly;
};

// "F3-BHS", for example, takes its codes from the f3 column for 39 books and changes three of
// them; "E3-OT" changes none and serves as the base of "E3-LXX".
constexpr VariantStyle kVariants[] = {
    {u"F3-BHS", &BookRow::f3, true},
    {u"F-FILE", &BookRow::fr, false},
    {u"RWP", &BookRow::fr, false},
    {u"E3-OT", &BookRow::e3, true},
};

// Shared by two tables that treat it differently: in kRenamedRows a row can only alter a book of
// the master list, while in kOwnRows it can also add a name that list lacks.
struct RenamedRow {
    // Must equal the name of a listed style. A row whose style is listed nowhere is skipped
    // without any message.
    const char16_t* style;
    // The look-up key. In kRenamedRows it must be spelled as in the book table; in kOwnRows it
    // follows the style's own spelling, so "BJ" knows "Isaïe" and not "Esaïe".
    const char16_t* fr;
    const char16_t* code;
};

// The order of these rows has no effect as long as a style names a book once; if it named a book
// twice, the later row would win, the reverse of the rule for kOwnRows.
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

// Styles with rows of their own, in their order. A style may start from the rows of another style
// of the set (its base): an own row of the same name then replaces the base row, the others are
// added; among its own rows the first row of a name decides.
struct OwnStyle {
    // Selects the rows of kOwnRows that belong to this style.
    const char16_t* name;
    // Null when the style starts empty. Otherwise it must name a style that is already built when
    // this one's turn comes: a column style, a variant, or an own style listed earlier.
    const char16_t* base;
};

// "EN-OT" has to stand before "EN-LXXM", which copies it. In the other order the copy would start
// empty and "EN-LXXM" would hold its two own rows only.
constexpr OwnStyle kOwnStyles[] = {
    {u"E3-LXX", u"E3-OT"}, {u"EN-OT", nullptr}, {u"EN-LXXM", u"EN-OT"}, {u"EN-NT", nullptr},
    {u"BJ", nullptr},      {u"SL", nullptr},    {u"AUDIO", nullptr},    {u"VINCENT", nullptr},
    {u"ECATENA", nullptr}, {u"TMN", nullptr},   {u"TMN-EV", nullptr},
};

// Rows are picked by their style text, so the grouping is for the reader; only the order among
// rows with the same style and name counts. "E3-LXX" adds 19 names to the 39 of its base, which
// makes 58 keys but 53 different codes, since "Nahum" and "Nahoum", for instance, both give "Nah".
constexpr RenamedRow kOwnRows[] = {
    // The Septuagint's own books after the 39 Old Testament rows of E3.
    {u"E3-LXX", u"Judith", u"Jdt"},
    {u"E3-LXX", u"Tobie", u"Tob"},
    {u"E3-LXX", u"1 Maccabées", u"1Ma"},
    {u"E3-LXX", u"2 Maccabées", u"2Ma"},
    {u"E3-LXX", u"3 Maccabées", u"3Ma"},
    {u"E3-LXX", u"4 Maccabées", u"4Ma"},
    {u"E3-LXX", u"Odes", u"Ode"},
    {u"E3-LXX", u"Chant de Salomon", u"Sol"},
    {u"E3-LXX", u"Sagesse", u"Wis"},
    {u"E3-LXX", u"Siracide", u"Sir"},
    {u"E3-LXX", u"Psaume de Salomon", u"Pss"},
    {u"E3-LXX", u"Micah", u"Mic"},
    {u"E3-LXX", u"Nahum", u"Nah"},
    {u"E3-LXX", u"Habbacuc", u"Hab"},
    {u"E3-LXX", u"Isaïe", u"Isa"},
    {u"E3-LXX", u"Baruch", u"Bar"},
    {u"E3-LXX", u"Epître de Jérémie", u"Epj"},
    {u"E3-LXX", u"Susanna", u"Sus"},
    {u"E3-LXX", u"Bel et Draco", u"Bel"},
    // English Old Testament names of the Strong-tagged Hebrew module.
    {u"EN-OT", u"Genèse", u"Genesis"},
    {u"EN-OT", u"Exode", u"Exodus"},
    {u"EN-OT", u"Lévitique", u"Leviticus"},
    {u"EN-OT", u"Nombres", u"Numbers"},
    {u"EN-OT", u"Deutéronome", u"Deuteronomy"},
    {u"EN-OT", u"Josué", u"Joshua"},
    {u"EN-OT", u"Juges", u"Judges"},
    {u"EN-OT", u"Ruth", u"Ruth"},
    {u"EN-OT", u"1 Samuel", u"1 Samuel"},
    {u"EN-OT", u"2 Samuel", u"2 Samuel"},
    {u"EN-OT", u"1 Rois", u"1 Kings"},
    {u"EN-OT", u"2 Rois", u"2 Kings"},
    {u"EN-OT", u"1 Chroniques", u"1 Chronicles"},
    {u"EN-OT", u"2 Chroniques", u"2 Chronicles"},
    {u"EN-OT", u"Esdras", u"Ezra"},
    {u"EN-OT", u"Néhémie", u"Nehemiah"},
    {u"EN-OT", u"Esther", u"Esther"},
    {u"EN-OT", u"Job", u"Job"},
    {u"EN-OT", u"Psaumes", u"Psalms"},
    {u"EN-OT", u"Proverbes", u"Proverbs"},
    {u"EN-OT", u"Ecclésiaste", u"Ecclesiastes"},
    {u"EN-OT", u"Cantique des cantiques", u"Song of Salomon"},
    {u"EN-OT", u"Esaïe", u"Isaiah"},
    {u"EN-OT", u"Jérémie", u"Jeremiah"},
    {u"EN-OT", u"Lamentations", u"Lamentations"},
    {u"EN-OT", u"Ezéchiel", u"Ezekiel"},
    {u"EN-OT", u"Daniel", u"Daniel"},
    {u"EN-OT", u"Osée", u"Hosea"},
    {u"EN-OT", u"Joël", u"Joel"},
    {u"EN-OT", u"Amos", u"Amos"},
    {u"EN-OT", u"Abdias", u"Obadiah"},
    {u"EN-OT", u"Jonas", u"Jonah"},
    {u"EN-OT", u"Michée", u"Micah"},
    {u"EN-OT", u"Nahoum", u"Nahum"},
    {u"EN-OT", u"Habaquq", u"Habakkuk"},
    {u"EN-OT", u"Sophonie", u"Zephaniah"},
    {u"EN-OT", u"Aggée", u"Haggai"},
    {u"EN-OT", u"Zacharie", u"Zechariah"},
    {u"EN-OT", u"Malachie", u"Malachi"},
    // The analytic Septuagint's chapter headers differ from EN-OT in two rows ("Isaiah" with a
    // trailing blank).
    {u"EN-LXXM", u"Néhémie", u"Nehemia"},
    {u"EN-LXXM", u"Esaïe", u"Isaiah "},
    // English New Testament names of the Diaglott keys ("Phillippians" as the module spells it).
    {u"EN-NT", u"Matthieu", u"Matthew"},
    {u"EN-NT", u"Marc", u"Mark"},
    {u"EN-NT", u"Luc", u"Luke"},
    {u"EN-NT", u"Jean", u"John"},
    {u"EN-NT", u"Actes", u"Acts"},
    {u"EN-NT", u"Romains", u"Romans"},
    {u"EN-NT", u"1 Corinthiens", u"1 Corinthians"},
    {u"EN-NT", u"2 Corinthiens", u"2 Corinthians"},
    {u"EN-NT", u"Galates", u"Galatians"},
    {u"EN-NT", u"Ephésiens", u"Ephesians"},
    {u"EN-NT", u"Philippiens", u"Phillippians"},
    {u"EN-NT", u"Colossiens", u"Colossians"},
    {u"EN-NT", u"1 Thessaloniciens", u"1 Thessalonians"},
    {u"EN-NT", u"2 Thessaloniciens", u"2 Thessalonians"},
    {u"EN-NT", u"1 Timothée", u"1 Timothy"},
    {u"EN-NT", u"2 Timothée", u"2 Timothy"},
    {u"EN-NT", u"Tite", u"Titus"},
    {u"EN-NT", u"Philémon", u"Philemon"},
    {u"EN-NT", u"Hébreux", u"Hebrews"},
    {u"EN-NT", u"Jacques", u"James"},
    {u"EN-NT", u"1 Pierre", u"1 Peter"},
    {u"EN-NT", u"2 Pierre", u"2 Peter"},
    {u"EN-NT", u"1 Jean", u"1 John"},
    {u"EN-NT", u"2 Jean", u"2 John"},
    {u"EN-NT", u"3 Jean", u"3 John"},
    {u"EN-NT", u"Jude", u"Jude"},
    {u"EN-NT", u"Révélation", u"Revelation"},
    // Fillion codes (73 books, the deuterocanonical ones included, under the names of that list).
    {u"BJ", u"Genèse", u"Gn"},
    {u"BJ", u"Exode", u"Ex"},
    {u"BJ", u"Lévitique", u"Lv"},
    {u"BJ", u"Nombres", u"Nb"},
    {u"BJ", u"Deutéronome", u"Dt"},
    {u"BJ", u"Josué", u"Jos"},
    {u"BJ", u"Juges", u"Jg"},
    {u"BJ", u"Ruth", u"Rt"},
    {u"BJ", u"1 Samuel", u"I S"},
    {u"BJ", u"2 Samuel", u"II S"},
    {u"BJ", u"1 Rois", u"I R"},
    {u"BJ", u"2 Rois", u"II R"},
    {u"BJ", u"1 Chroniques", u"I Ch"},
    {u"BJ", u"2 Chroniques", u"II Ch"},
    {u"BJ", u"Esdras", u"Esd"},
    {u"BJ", u"Néhémie", u"Ne"},
    {u"BJ", u"Tobie", u"Tb"},
    {u"BJ", u"Judith", u"Jdt"},
    {u"BJ", u"Esther", u"Est"},
    {u"BJ", u"1 Maccabées", u"I M"},
    {u"BJ", u"2 Maccabées", u"II M"},
    {u"BJ", u"Job", u"Jb"},
    {u"BJ", u"Psaumes", u"Ps"},
    {u"BJ", u"Proverbes", u"Pr"},
    {u"BJ", u"Ecclésiaste", u"Qo"},
    {u"BJ", u"Cantique des cantiques", u"Ct"},
    {u"BJ", u"Sagesse", u"Sg"},
    {u"BJ", u"Ecclésiastique", u"Si"},
    {u"BJ", u"Isaïe", u"Is"},
    {u"BJ", u"Jérémie", u"Jr"},
    {u"BJ", u"Lamentations", u"Lm"},
    {u"BJ", u"Baruch", u"Ba"},
    {u"BJ", u"Ezékiel", u"Ez"},
    {u"BJ", u"Daniel", u"Dn"},
    {u"BJ", u"Osée", u"Os"},
    {u"BJ", u"Joël", u"Jl"},
    {u"BJ", u"Amos", u"Am"},
    {u"BJ", u"Abdias", u"Ab"},
    {u"BJ", u"Jonas", u"Jon"},
    {u"BJ", u"Michée", u"Mi"},
    {u"BJ", u"Nahum", u"Na"},
    {u"BJ", u"Habbacuc", u"Ha"},
    {u"BJ", u"Sophonie", u"So"},
    {u"BJ", u"Aggée", u"Ag"},
    {u"BJ", u"Zacharie", u"Za"},
    {u"BJ", u"Malachie", u"Ml"},
    {u"BJ", u"Matthieu", u"Mt"},
    {u"BJ", u"Marc", u"Mc"},
    {u"BJ", u"Luc", u"Lc"},
    {u"BJ", u"Jean", u"Jn"},
    {u"BJ", u"Actes", u"Act"},
    {u"BJ", u"Romains", u"Rom"},
    {u"BJ", u"1 Corinthiens", u"I Cor"},
    {u"BJ", u"2 Corinthiens", u"II Cor"},
    {u"BJ", u"Galates", u"Gal"},
    {u"BJ", u"Ephésiens", u"Eph"},
    {u"BJ", u"Philippiens", u"Phil"},
    {u"BJ", u"Colossiens", u"Col"},
    {u"BJ", u"1 Thessaloniciens", u"I Thes"},
    {u"BJ", u"2 Thessaloniciens", u"II Thes"},
    {u"BJ", u"1 Timothée", u"I Tim"},
    {u"BJ", u"2 Timothée", u"II Tim"},
    {u"BJ", u"Tite", u"Tite"},
    {u"BJ", u"Philémon", u"Philem"},
    {u"BJ", u"Hébreux", u"Hébr"},
    {u"BJ", u"Jacques", u"Jac"},
    {u"BJ", u"1 Pierre", u"I Pet"},
    {u"BJ", u"2 Pierre", u"II Pet"},
    {u"BJ", u"1 Jean", u"I Jn"},
    {u"BJ", u"2 Jean", u"II Jn"},
    {u"BJ", u"3 Jean", u"III Jn"},
    {u"BJ", u"Jude", u"Jud"},
    {u"BJ", u"Révélation", u"Apoc"},
    // The commentary site's book codes: the 66 books and seven deuterocanonical books; two spellings
    // of Nahum share a code; "Tb" and "Jdt" keep their capitals.
    {u"SL", u"Genèse", u"ge"},
    {u"SL", u"Exode", u"ex"},
    {u"SL", u"Lévitique", u"le"},
    {u"SL", u"Nombres", u"nu"},
    {u"SL", u"Deutéronome", u"de"},
    {u"SL", u"Josué", u"jos"},
    {u"SL", u"Juges", u"jud"},
    {u"SL", u"Ruth", u"ru"},
    {u"SL", u"1 Samuel", u"1sa"},
    {u"SL", u"2 Samuel", u"2sa"},
    {u"SL", u"1 Rois", u"1ki"},
    {u"SL", u"2 Rois", u"2ki"},
    {u"SL", u"1 Chroniques", u"1ch"},
    {u"SL", u"2 Chroniques", u"2ch"},
    {u"SL", u"Esdras", u"ezr"},
    {u"SL", u"Néhémie", u"ne"},
    {u"SL", u"Tobie", u"Tb"},
    {u"SL", u"Judith", u"Jdt"},
    {u"SL", u"Esther", u"es"},
    {u"SL", u"1 Maccabées", u"1ma"},
    {u"SL", u"2 Maccabées", u"2ma"},
    {u"SL", u"Job", u"job"},
    {u"SL", u"Psaumes", u"ps"},
    {u"SL", u"Proverbes", u"pr"},
    {u"SL", u"Ecclésiaste", u"ec"},
    {u"SL", u"Cantique des cantiques", u"so"},
    {u"SL", u"Sagesse", u"wis"},
    {u"SL", u"Ecclésiastique", u"si"},
    {u"SL", u"Esaïe", u"isa"},
    {u"SL", u"Jérémie", u"jer"},
    {u"SL", u"Lamentations", u"la"},
    {u"SL", u"Baruch", u"bar"},
    {u"SL", u"Ezéchiel", u"eze"},
    {u"SL", u"Daniel", u"da"},
    {u"SL", u"Osée", u"ho"},
    {u"SL", u"Joël", u"joe"},
    {u"SL", u"Amos", u"am"},
    {u"SL", u"Abdias", u"ob"},
    {u"SL", u"Jonas", u"jon"},
    {u"SL", u"Michée", u"mic"},
    {u"SL", u"Nahoum", u"na"},
    {u"SL", u"Nahum", u"na"},
    {u"SL", u"Habaquq", u"hab"},
    {u"SL", u"Sophonie", u"zep"},
    {u"SL", u"Aggée", u"hag"},
    {u"SL", u"Zacharie", u"zec"},
    {u"SL", u"Malachie", u"mal"},
    {u"SL", u"Matthieu", u"mt"},
    {u"SL", u"Marc", u"mr"},
    {u"SL", u"Luc", u"lu"},
    {u"SL", u"Jean", u"joh"},
    {u"SL", u"Actes", u"ac"},
    {u"SL", u"Romains", u"ro"},
    {u"SL", u"1 Corinthiens", u"1co"},
    {u"SL", u"2 Corinthiens", u"2co"},
    {u"SL", u"Galates", u"ga"},
    {u"SL", u"Ephésiens", u"eph"},
    {u"SL", u"Philippiens", u"php"},
    {u"SL", u"Colossiens", u"col"},
    {u"SL", u"1 Thessaloniciens", u"1th"},
    {u"SL", u"2 Thessaloniciens", u"2th"},
    {u"SL", u"1 Timothée", u"1ti"},
    {u"SL", u"2 Timothée", u"2ti"},
    {u"SL", u"Tite", u"tit"},
    {u"SL", u"Philémon", u"phm"},
    {u"SL", u"Hébreux", u"heb"},
    {u"SL", u"Jacques", u"jas"},
    {u"SL", u"1 Pierre", u"1pe"},
    {u"SL", u"2 Pierre", u"2pe"},
    {u"SL", u"1 Jean", u"1jo"},
    {u"SL", u"2 Jean", u"2jo"},
    {u"SL", u"3 Jean", u"3jo"},
    {u"SL", u"Jude", u"jude"},
    {u"SL", u"Révélation", u"re"},
    // The folder and file name of each book's recordings on the audio site.
    {u"AUDIO", u"Genèse", u"01_genesis"},
    {u"AUDIO", u"Exode", u"02_exodus"},
    {u"AUDIO", u"Lévitique", u"03_leviticus"},
    {u"AUDIO", u"Nombres", u"04_numbers"},
    {u"AUDIO", u"Deutéronome", u"05_Deuteronomus"},
    {u"AUDIO", u"Josué", u"06_joshua"},
    {u"AUDIO", u"Juges", u"07_judges"},
    {u"AUDIO", u"Ruth", u"08_Ruth"},
    {u"AUDIO", u"1 Samuel", u"09_1-Samuel"},
    {u"AUDIO", u"2 Samuel", u"10_2-Samuel"},
    {u"AUDIO", u"1 Rois", u"11_1-Kings"},
    {u"AUDIO", u"2 Rois", u"12_2-Kings"},
    {u"AUDIO", u"1 Chroniques", u"13_1-Chronicles"},
    {u"AUDIO", u"2 Chroniques", u"14_2-Chronicles"},
    {u"AUDIO", u"Esdras", u"15_Ezra"},
    {u"AUDIO", u"Néhémie", u"16_Nehemia"},
    {u"AUDIO", u"Esther", u"17_Esther"},
    {u"AUDIO", u"Job", u"18_Job"},
    {u"AUDIO", u"Psaumes", u"19_Psalms"},
    {u"AUDIO", u"Proverbes", u"20_Proverbs"},
    {u"AUDIO", u"Ecclésiaste", u"21_Ecclesiastes"},
    {u"AUDIO", u"Cantique des cantiques", u"22_songofsolomon"},
    {u"AUDIO", u"Esaïe", u"23_Isaiah"},
    {u"AUDIO", u"Jérémie", u"24_Jeremiah"},
    {u"AUDIO", u"Lamentations", u"25_Lamentations"},
    {u"AUDIO", u"Ezéchiel", u"26_Ezekiel"},
    {u"AUDIO", u"Daniel", u"27_Daniel"},
    {u"AUDIO", u"Osée", u"28_Hosea"},
    {u"AUDIO", u"Joël", u"29_Joel"},
    {u"AUDIO", u"Amos", u"30_Amos"},
    {u"AUDIO", u"Abdias", u"31_Obadiah"},
    {u"AUDIO", u"Jonas", u"32_Jonah"},
    {u"AUDIO", u"Michée", u"33_Micah"},
    {u"AUDIO", u"Nahoum", u"34_Nahum"},
    {u"AUDIO", u"Habaquq", u"35_Habakkuk"},
    {u"AUDIO", u"Sophonie", u"36_Zephaniah"},
    {u"AUDIO", u"Aggée", u"37_Haggai"},
    {u"AUDIO", u"Zacharie", u"38_Zechariah"},
    {u"AUDIO", u"Malachie", u"39_Malachi"},
    // The word studies' New Testament book codes.
    {u"VINCENT", u"Matthieu", u"mat"},
    {u"VINCENT", u"Marc", u"mar"},
    {u"VINCENT", u"Luc", u"luk"},
    {u"VINCENT", u"Jean", u"joh"},
    {u"VINCENT", u"Actes", u"act"},
    {u"VINCENT", u"Romains", u"rom"},
    {u"VINCENT", u"1 Corinthiens", u"1co"},
    {u"VINCENT", u"2 Corinthiens", u"2co"},
    {u"VINCENT", u"Galates", u"gal"},
    {u"VINCENT", u"Ephésiens", u"eph"},
    {u"VINCENT", u"Philippiens", u"phi"},
    {u"VINCENT", u"Colossiens", u"col"},
    {u"VINCENT", u"1 Thessaloniciens", u"1the"},
    {u"VINCENT", u"2 Thessaloniciens", u"2the"},
    {u"VINCENT", u"1 Timothée", u"1tim"},
    {u"VINCENT", u"2 Timothée", u"2tim"},
    {u"VINCENT", u"Tite", u"tit"},
    {u"VINCENT", u"Philémon", u"phil"},
    {u"VINCENT", u"Hébreux", u"heb"},
    {u"VINCENT", u"Jacques", u"jam"},
    {u"VINCENT", u"1 Pierre", u"1pet"},
    {u"VINCENT", u"2 Pierre", u"2pet"},
    {u"VINCENT", u"1 Jean", u"1joh"},
    {u"VINCENT", u"2 Jean", u"2joh"},
    {u"VINCENT", u"3 Jean", u"3joh"},
    {u"VINCENT", u"Jude", u"jude"},
    {u"VINCENT", u"Révélation", u"rev"},
    // The e-Catena page names (a variant of EN-NT: no blank after the number, "3john").
    {u"ECATENA", u"Matthieu", u"Matthew"},
    {u"ECATENA", u"Marc", u"Mark"},
    {u"ECATENA", u"Luc", u"Luke"},
    {u"ECATENA", u"Jean", u"John"},
    {u"ECATENA", u"Actes", u"Acts"},
    {u"ECATENA", u"Romains", u"Romans"},
    {u"ECATENA", u"1 Corinthiens", u"1Corinthians"},
    {u"ECATENA", u"2 Corinthiens", u"2Corinthians"},
    {u"ECATENA", u"Galates", u"Galatians"},
    {u"ECATENA", u"Ephésiens", u"Ephesians"},
    {u"ECATENA", u"Philippiens", u"Phillippians"},
    {u"ECATENA", u"Colossiens", u"Colossians"},
    {u"ECATENA", u"1 Thessaloniciens", u"1Thessalonians"},
    {u"ECATENA", u"2 Thessaloniciens", u"2Thessalonians"},
    {u"ECATENA", u"1 Timothée", u"1Timothy"},
    {u"ECATENA", u"2 Timothée", u"2Timothy"},
    {u"ECATENA", u"Tite", u"Titus"},
    {u"ECATENA", u"Philémon", u"Philemon"},
    {u"ECATENA", u"Hébreux", u"Hebrews"},
    {u"ECATENA", u"Jacques", u"James"},
    {u"ECATENA", u"1 Pierre", u"1Peter"},
    {u"ECATENA", u"2 Pierre", u"2Peter"},
    {u"ECATENA", u"1 Jean", u"1John"},
    {u"ECATENA", u"2 Jean", u"2John"},
    {u"ECATENA", u"3 Jean", u"3john"},
    {u"ECATENA", u"Jude", u"Jude"},
    {u"ECATENA", u"Révélation", u"Revelation"},
    // The four gospels of the Tresmontant module: its book codes, then the evangelists' names.
    {u"TMN", u"Jean", u"Jn"},
    {u"TMN", u"Matthieu", u"Mt"},
    {u"TMN", u"Marc", u"Mc"},
    {u"TMN", u"Luc", u"Lc"},
    {u"TMN-EV", u"Jean", u"Iôhanan"},
    {u"TMN-EV", u"Matthieu", u"Mattatiah"},
    {u"TMN-EV", u"Marc", u"Iôhanan, surnommé Maqqabah (Marcus)"},
    {u"TMN-EV", u"Luc", u"Loukas Iaïros Iaïr"},
};

// Compares the text with the master names from index 39 on. The spelling must match exactly, and a
// name outside the master list is never taken for a New Testament book.
bool isNewTestamentName(QStringView name) {
    // Starts at the first New Testament row; the cast keeps the comparison between signed numbers.
    for (int i = kOldTestamentBooks; i < int(std::size(kBooks)); ++i)
        if (name == QStringView(kBooks[i].fr)) return true;
    // Old Testament names end here, and so do names such as "Tobie" or "Judith" that the master
    // list does not hold.
    return false;
}

// Returns the one hash that all look-ups share. It is constant once built, so iterators and
// references into it stay valid for the rest of the program.
const QHash<QString, Style>& styles() {
    // The lambda runs once, at the first call; C++ makes other threads that arrive meanwhile wait
    // for the finished hash.
    static const QHash<QString, Style> all = [] {
        QHash<QString, Style> out;
        for (const StyleColumn& col : kStyles) {
            // Creates the empty style in place and fills it through the reference. Nothing else
            // may be added to the hash while the reference is in use, since growth can move the
            // entries.
            Style& s = out[QString::fromUtf16(col.name)];
            for (int i = 0; i < int(std::size(kBooks)); ++i) {
                // For "E3b" and the row of Matthieu, this reads the key "Mat" and the next line
                // the code "Matthieu"; for "E3" the two are the other way round.
                const QString key = QString::fromUtf16(kBooks[i].*col.key);
                const QString code = QString::fromUtf16(kBooks[i].*col.code);
                // The first row of a key decides, as a top-down search would.
                if (!s.codes.contains(key)) s.codes.insert(key, code);
                // The index decides the testament, not the key, so this also works for "E3b",
                // whose keys are not French names.
                if (i >= kOldTestamentBooks && !s.newTestamentCodes.contains(key))
                    s.newTestamentCodes.insert(key, code);
            }
        }
        // Variants read the book table directly, not the styles built above, so they depend on no
        // earlier result.
        for (const VariantStyle& v : kVariants) {
            Style& s = out[QString::fromUtf16(v.name)];
            // Either 39 or all 66 rows. The cut relies on the Old Testament standing first in the
            // table.
            const int rows = v.oldTestamentOnly ? kOldTestamentBooks : int(std::size(kBooks));
            for (int i = 0; i < rows; ++i) {
                // Starts from the unchanged code of the base column, which remains if no renamed
                // row fits.
                QString code = QString::fromUtf16(kBooks[i].*v.base);
                // For "F3-BHS" and 1 Chroniques the code starts as "UnCr" and becomes "UnCh"; the
                // other renamed rows fail one of the two tests.
                for (const RenamedRow& r : kRenamedRows) {
                    // The views compare the characters. Comparing the pointers themselves would
                    // not do, as equal literals need not share an address.
                    const bool sameRow = QStringView(r.fr) == QStringView(kBooks[i].fr);
                    const bool sameStyle = QStringView(r.style) == QStringView(v.name);
                    // Both tests are needed: "Révélation" is renamed in two styles, and "F3-BHS"
                    // renames several books.
                    if (sameRow && sameStyle) code = QString::fromUtf16(r.code);
                }
                const QString key = QString::fromUtf16(kBooks[i].fr);
                s.codes.insert(key, code);
                // Never true for an Old Testament variant, whose loop stops before this index, so
                // its New Testament table stays empty.
                if (i >= kOldTestamentBooks) s.newTestamentCodes.insert(key, code);
            }
        }
        // Comes last because a base is fetched from the styles already stored, as "E3-LXX" does
        // with the variant "E3-OT".
        for (const OwnStyle& o : kOwnStyles) {
            // A copy, so that own rows change this style and leave the base as it was. A base name
            // not yet stored yields an empty style rather than an error.
            Style s = o.base ? out.value(QString::fromUtf16(o.base)) : Style{};
            // Remembers the names set by own rows. The style's table cannot answer that, because
            // it may already hold the same name from the base, which an own row has to replace.
            QSet<QString> own;
            for (const RenamedRow& r : kOwnRows) {
                const QString key = QString::fromUtf16(r.fr);
                // Skips rows of other styles and repeated names, so the first own row of a name
                // stands.
                if (QStringView(r.style) != QStringView(o.name) || own.contains(key)) continue;
                own.insert(key);
                // Overwrites a base row of the same name: in "EN-LXXM", "Néhémie" goes from
                // "Nehemiah" to "Nehemia", while "Genèse" keeps the "Genesis" it got from "EN-OT".
                s.codes.insert(key, QString::fromUtf16(r.code));
                // These rows have no index to tell the testament, so the name decides. In "BJ",
                // "Matthieu" enters both tables and "Tobie" only the full one, which gives 73 and
                // 27 entries.
                if (isNewTestamentName(r.fr)) s.newTestamentCodes.insert(key, QString::fromUtf16(r.code));
            }
            // Stored only when complete, after which a later own style can use it as its base.
            out.insert(QString::fromUtf16(o.name), s);
        }
        return out;
    }();
    return all;
}

}  // namespace

// Gives the 66 French names in the order of the book table. Unlike the hashes, this list keeps the
// canonical order, so it is the one to walk when order matters.
const QStringList& frenchMasterList() {
    static const QStringList list = [] {
        // Filled once and then shared; callers get a reference to the same list each time.
        QStringList out;
        for (const BookRow& b : kBooks) out << QString::fromUtf16(b.fr);
        return out;
    }();
    return list;
}

// Finds the style, then the name within it, both by exact text. With "E3", "Jean" gives "Joh". An
// unknown style, an unknown name, and an Old Testament name asked of the New Testament rows all
// give an empty string; hasBookStyle tells the first case from the others.
QString bookCode(const QString& style, const QString& name, BookRows rows) {
    const auto it = styles().constFind(style);
    // Must come before the iterator is used, since the end iterator points to no style.
    if (it == styles().constEnd()) return {};
    // Binds to the stored table without copying it. Anything other than BookRows::All selects the
    // New Testament table.
    const QHash<QString, QString>& column = rows == BookRows::All ? it->codes : it->newTestamentCodes;
    return column.value(name);
}

// Lists the different codes of a style in no dependable order, because they come out of a hash.
// For canonical order, go through frenchMasterList and ask bookCode for each name. An unknown
// style, or one without the requested rows, gives an empty list.
QStringList bookCodes(const QString& style, BookRows rows) {
    const auto it = styles().constFind(style);
    if (it == styles().constEnd()) return {};
    QStringList codes = (rows == BookRows::All ? it->codes : it->newTestamentCodes).values();
    // Several names may share a code: "SL" has 74 names but 73 codes, as "Nahoum" and "Nahum" both
    // give "na".
    codes.removeDuplicates();
    return codes;
}

// Separates an unknown style from a known one that lacks a book, which bookCode answers alike.
// Variants and own styles count as well as the plain columns.
bool hasBookStyle(const QString& style) { return styles().contains(style); }

// These rows do not take part in styles() or in the master list, so a book added here is not found
// by bookCode. The names of the Septuagint books are spelled like the keys of "E3-LXX", while the
// works of Josephus appear in no style.
const std::vector<BeyondTheBibleRow>& booksBeyondTheBible() {
    // A vector built on the first call and kept, so references to its rows remain valid.
    static const std::vector<BeyondTheBibleRow> rows = {
        // Works of Josephus.
        {u"Ant", u"Ant", u"Antiquités judaïques"},
        {u"Jwr", u"Jwr", u"Guerre des Juifs"},
        {u"Lif", u"Lif", u"Vie de FJ"},
        {u"Apn", u"Apn", u"Contre Apion"},
        // Further books of the Septuagint.
        {u"Jdt", u"Jdt", u"Judith"},
        {u"Tob", u"Tob", u"Tobie"},
        {u"1Ma", u"1Ma", u"1 Maccabées"},
        {u"2Ma", u"2Ma", u"2 Maccabées"},
        {u"3Ma", u"3Ma", u"3 Maccabées"},
        {u"4Ma", u"4Ma", u"4 Maccabées"},
        {u"Ode", u"Ode", u"Odes"},
        {u"Wis", u"Wis", u"Sagesse"},
        {u"Sir", u"Sir", u"Siracide"},
        {u"Pss", u"Pss", u"Psaume de Salomon"},
        {u"Bar", u"Bar", u"Baruch"},
        {u"Epj", u"Spj", u"Epître de Jérémie"},
        {u"Sus", u"Sus", u"Susanna"},
        {u"Bel", u"Bel", u"Bel et Draco"},
    };
    return rows;
}

}  // namespace kestrin
