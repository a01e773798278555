#include "app/version_list.h"

namespace kestrin {

const QStringList& versionList() {
    static const QStringList list = {
        u"WHM"_qs, u"BHS+"_qs, u"BHS"_qs, u"TM"_qs, u"BHS/LXX"_qs, u"WLC"_qs, u"--"_qs,
        u"LXX"_qs, u"NA26+"_qs, u"NA27"_qs, u"WH+"_qs, u"Tischendorf+"_qs, u"W/H & Strong"_qs,
        u"Stephanus"_qs, u"Scrivener"_qs, u"--"_qs,
        u"APF-G"_qs, u"APF-F"_qs, u"APF-E"_qs, u"Lightfoot"_qs, u"ANF"_qs, u"--"_qs,
        u"Vulgate"_qs, u"--"_qs,
        u"LSG"_qs, u"LSG & Strong"_qs, u"Tresmontant"_qs, u"Fillion"_qs, u"Ostervald"_qs, u"Crampon"_qs,
        u"Darby"_qs, u"Martin"_qs, u"Chouraqui"_qs, u"TOB"_qs, u"JER"_qs, u"NEG+"_qs, u"BFC"_qs, u"--"_qs,
        u"NET"_qs, u"DIAGLOTT"_qs, u"ASV"_qs, u"KJV"_qs, u"YLT"_qs, u"WEB"_qs, u"JPS"_qs, u"BBE"_qs,
        u"DR"_qs, u"WBST"_qs, u"--"_qs,
        u"Flavius Josèphe"_qs, u"Flavius Josèphe - En"_qs, u"Flavius Josèphe - Fr"_qs,
    };
    return list;
}

}  // namespace kestrin
