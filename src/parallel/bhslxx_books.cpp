/*
 * Maps a book name from the parallel window to the place of its verses: a reference key and a file
 * path. One constant table feeds both functions, so a name taken from bhsLxxBooks is one that
 * fctBhsLxxDefFichier can find. The order of the rows is the order of the list.
 */
#include "parallel/bhslxx_books.h"

#include "common/install_folder.h"

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

struct ParallelBook {
    // The name as listed and compared, with its accents and any "[A]" or "[B]".
    const char16_t* livre;
    // Copied unchanged to the start of the key, including the slash in codes such as "1/3Kgs".
    const char16_t* code;
    // The file name can't be derived from the other two: "Josué [B]" has code "JoshB" but file
    // "Josue", while "Josué [A]" uses "JoshA" for both.
    const char16_t* fichier;
    bool versesOnly;  // one chapter: the key carries the verse alone
};

// In the order of the window's list: "[B]" before "[A]" for Josué, "[A]" before "[B]" for Juges.
constexpr ParallelBook kBooks[] = {
    {u"Genèse", u"Gen", u"Genese", false},
    {u"Exode", u"Exod", u"Exode", false},
    {u"Lévitique", u"Lev", u"Levitique", false},
    {u"Nombres", u"Num", u"Nombres", false},
    {u"Deutéronome", u"Deut", u"Deuteronome", false},
    {u"Josué [B]", u"JoshB", u"Josue", false},
    {u"Josué [A]", u"JoshA", u"JoshA", false},
    {u"Juges [A]", u"JudgA", u"JudgesA", false},
    {u"Juges [B]", u"JudgB", u"Juges", false},
    {u"Ruth", u"Ruth", u"Ruth", false},
    {u"1 Samuel", u"1Sam/K", u"1Samuel", false},
    {u"2 Samuel", u"2Sam/K", u"2Samuel", false},
    {u"1 Rois", u"1/3Kgs", u"1Rois", false},
    {u"2 Rois", u"2/4Kgs", u"2Rois", false},
    {u"1 Chroniques", u"1Chr", u"1Chroniques", false},
    {u"2 Chroniques", u"2Chr", u"2Chroniques", false},
    {u"Esdras", u"Ezr", u"Esdras", false},
    {u"Néhémie", u"Neh", u"Nehemie", false},
    {u"Esther", u"Esth", u"Esther", false},
    {u"Psaumes", u"Ps", u"Psaumes", false},
    {u"Psaume 151", u"Ps151", u"Ps151", true},
    {u"Proverbes", u"Prov", u"Proverbes", false},
    {u"Ecclésiaste", u"Qoh", u"Ecclesiaste", false},
    {u"Cantique des cantiques", u"Song", u"Cantiques", false},
    {u"Job", u"Job", u"Job", false},
    {u"Siracide", u"Sir", u"Sirach", false},
    {u"Osée", u"Hos", u"Osee", false},
    {u"Amos", u"Amos", u"Amos", false},
    {u"Michée", u"Mic", u"Michee", false},
    {u"Joël", u"Joel", u"Joel", false},
    {u"Abdias", u"Obad", u"Abdias", true},
    {u"Jonas", u"Jonah", u"Jonas", false},
    {u"Nahum", u"Nah", u"Nahum", false},
    {u"Habbacuc", u"Hab", u"Habbacuc", false},
    {u"Sophonie", u"Zeph", u"Sophonie", false},
    {u"Aggée", u"Hag", u"Aggee", false},
    {u"Zacharie", u"Zech", u"Zacharie", false},
    {u"Malachie", u"Mal", u"Malachie", false},
    {u"Esaïe", u"Isa", u"Esaie", false},
    {u"Jérémie", u"Jer", u"Jeremie", false},
    {u"Baruch", u"Bar", u"Baruch", false},
    {u"Lamentations", u"Lam", u"Lamentations", false},
    {u"Ezéchiel", u"Ezek", u"Ezekiel", false},
    {u"Daniel", u"Dan", u"Daniel", false},
    {u"Daniel Th", u"DanTh", u"DanielTh", false},
};

}  // namespace

QStringList bhsLxxBooks() {
    QStringList books;
    for (const ParallelBook& b : kBooks) books << QString::fromUtf16(b.livre);
    return books;
}

void fctBhsLxxDefFichier(const QString& livre, const QString& chapitre, const QString& verset, QString& cle,
                         QString& fichier) {
    for (const ParallelBook& b : kBooks) {
        // The first match ends the search, so a repeated name would hide its later row. When no
        // row matches, `cle` and `fichier` keep the values the caller passed in.
        if (livre != QString::fromUtf16(b.livre)) continue;
        const QString code = QString::fromUtf16(b.code);
        // "Genèse", "1", "3" gives "Gen 1:3"; "Abdias", "1", "4" gives "Obad 4", the chapter being
        // ignored. Chapter and verse go in as passed, without trimming or a range check.
        cle = b.versesOnly ? code + u' ' + verset : code + u' ' + chapitre + u':' + verset;
        fichier = installPath(u"\\modules\\parallel\\"_s + QString::fromUtf16(b.fichier));
        return;
    }
}

}  // namespace kestrin
