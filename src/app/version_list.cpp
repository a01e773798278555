/*
 * Supplies the fixed texts of the version list. They double as identifiers: the double-click chain
 * compares the chosen text with its own names exactly, so a changed spelling here sends that
 * version to another row.
 */
#include "app/version_list.h"

using namespace Qt::StringLiterals;

namespace kestrin {

// Hands out a reference to one shared list, which lives until the program ends.
const QStringList& versionList() {
    // Built on the first call. "--" occurs six times, so searching for that text finds just the
    // first separator.
    static const QStringList list = {
        u"WHM"_s,
        u"BHS+"_s,
        u"BHS"_s,
        u"TM"_s,
        u"BHS/LXX"_s,
        u"WLC"_s,
        u"--"_s,
        u"LXX"_s,
        u"NA26+"_s,
        u"NA27"_s,
        u"WH+"_s,
        u"Tischendorf+"_s,
        u"W/H & Strong"_s,
        u"Stephanus"_s,
        u"Scrivener"_s,
        u"--"_s,
        u"APF-G"_s,
        u"APF-F"_s,
        u"APF-E"_s,
        u"Lightfoot"_s,
        u"ANF"_s,
        u"--"_s,
        u"Vulgate"_s,
        u"--"_s,
        u"LSG"_s,
        u"LSG & Strong"_s,
        u"Tresmontant"_s,
        u"Fillion"_s,
        u"Ostervald"_s,
        u"Crampon"_s,
        u"Darby"_s,
        u"Martin"_s,
        u"Chouraqui"_s,
        u"TOB"_s,
        u"JER"_s,
        u"NEG+"_s,
        u"BFC"_s,
        u"--"_s,
        u"NET"_s,
        u"DIAGLOTT"_s,
        u"ASV"_s,
        u"KJV"_s,
        u"YLT"_s,
        u"WEB"_s,
        u"JPS"_s,
        u"BBE"_s,
        u"DR"_s,
        u"WBST"_s,
        u"--"_s,
        u"Flavius Josèphe"_s,
        u"Flavius Josèphe - En"_s,
        u"Flavius Josèphe - Fr"_s,
    };
    return list;
}

}  // namespace kestrin
