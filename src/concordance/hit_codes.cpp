/*
 * Translates book and work codes into French names, by two independent routes. hitCodeName
 * searches a list assembled from the shared book and work tables and wants the whole code to
 * match. fctRemettrePassageLSG instead rewrites a running text in place, looking up each
 * hyphen-ended prefix in a hash made from codedPrefixTable. The two tables and the hash are built
 * on first use and stay unchanged, so references to them remain valid.
 */
#include "concordance/hit_codes.h"

#include <QHash>

#include "common/book_tables.h"
#include "common/work_titles.h"

using namespace Qt::StringLiterals;

namespace kestrin {

const std::vector<HitCodeRow>& hitCodeTable() {
    // The order of the groups is also their precedence: hitCodeName stops at the first match, so a
    // code present in two groups gives the name from the earlier one.
    static const std::vector<HitCodeRow> rows = [] {
        std::vector<HitCodeRow> out;
        // Books of the Bible by their E3 code.
        const QString e3 = QString::fromUtf16(kStyleE3);
        for (const QString& name : frenchMasterList()) out.emplace_back(bookCode(e3, name), name);
        // Works of Josephus and further books of the Septuagint, by the code their modules write.
        for (const BeyondTheBibleRow& row : booksBeyondTheBible())
            out.emplace_back(QString::fromUtf16(row.code), QString::fromUtf16(row.name));
        // Works of the Apostolic Fathers.
        for (const WorkTitle& w : workTitles())
            if (w.corpus == WorkCorpus::ApostolicFathers)
                out.emplace_back(QString::fromUtf16(w.code), QString::fromUtf16(w.title));
        return out;
    }();
    return rows;
}

QString hitCodeName(const QString& code) {
    for (const HitCodeRow& row : hitCodeTable())
        if (row.first == code) return row.second;
    return {};
}

// Each key ends in a hyphen and has four to six characters, the lengths fctRemettrePassageLSG
// tries. A longer key would not be found until kLongest is raised, and a key equal to the tail of
// another would win over it, because shorter lengths are tried first.
const std::vector<CodedPrefixRow>& codedPrefixTable() {
    static const std::vector<CodedPrefixRow> rows = {
        {u"Gen-"_s, u"Genèse"_s},
        {u"Exo-"_s, u"Exode"_s},
        {u"Lev-"_s, u"Lévitique"_s},
        {u"Nom-"_s, u"Nombres"_s},
        {u"Deu-"_s, u"Deutéronome"_s},
        {u"Jos-"_s, u"Josué"_s},
        {u"Jug-"_s, u"Juges"_s},
        {u"Rut-"_s, u"Ruth"_s},
        {u"Samun-"_s, u"1Samuel"_s},
        {u"Samde-"_s, u"2Samuel"_s},
        {u"UnRo-"_s, u"1Rois"_s},
        {u"DeRo-"_s, u"2Rois"_s},
        {u"UnCr-"_s, u"1Chroniques"_s},
        {u"DeCr-"_s, u"2Chroniques"_s},
        {u"Esd-"_s, u"Esdras"_s},
        {u"Neh-"_s, u"Néhémie"_s},
        {u"Est-"_s, u"Esther"_s},
        {u"Job-"_s, u"Job"_s},
        {u"Psa-"_s, u"Psaumes"_s},
        {u"Pro-"_s, u"Proverbes"_s},
        {u"Ecc-"_s, u"Ecclésiaste"_s},
        {u"Can-"_s, u"Cantique des cantiques"_s},
        {u"Esa-"_s, u"Esaïe"_s},
        {u"Jer-"_s, u"Jérémie"_s},
        {u"Lam-"_s, u"Lamentations"_s},
        {u"Eze-"_s, u"Ezéchiel"_s},
        {u"Dan-"_s, u"Daniel"_s},
        {u"Ose-"_s, u"Osée"_s},
        {u"Joe-"_s, u"Joël"_s},
        {u"Amo-"_s, u"Amos"_s},
        {u"Oba-"_s, u"Abdias"_s},
        {u"Jon-"_s, u"Jonas"_s},
        {u"Mic-"_s, u"Michée"_s},
        {u"Hab-"_s, u"Habaquq"_s},
        {u"Sop-"_s, u"Sophonie"_s},
        {u"Agg-"_s, u"Aggée"_s},
        {u"Nah-"_s, u"Nahoum"_s},
        {u"Zac-"_s, u"Zacharie"_s},
        {u"Mal-"_s, u"Malachie"_s},
        {u"Mat-"_s, u"Matthieu"_s},
        {u"Mar-"_s, u"Marc"_s},
        {u"Luc-"_s, u"Luc"_s},
        {u"Jea-"_s, u"Jean"_s},
        {u"Act-"_s, u"Actes"_s},
        {u"Rom-"_s, u"Romains"_s},
        {u"UnCo-"_s, u"1Corinthiens"_s},
        {u"DeCo-"_s, u"2Corinthiens"_s},
        {u"Gal-"_s, u"Galates"_s},
        {u"Eph-"_s, u"Ephésiens"_s},
        {u"Php-"_s, u"Philippiens"_s},
        {u"Col-"_s, u"Colossiens"_s},
        {u"UnTh-"_s, u"1Thessaloniciens"_s},
        {u"DeTh-"_s, u"2Thessaloniciens"_s},
        {u"UnTi-"_s, u"1Timothée"_s},
        {u"DeTi-"_s, u"2Timothée"_s},
        {u"Tit-"_s, u"Tite"_s},
        {u"Phi-"_s, u"Philémon"_s},
        {u"Heb-"_s, u"Hébreux"_s},
        {u"Jac-"_s, u"Jacques"_s},
        {u"UnPi-"_s, u"1Pierre"_s},
        {u"DePi-"_s, u"2Pierre"_s},
        {u"UnJn-"_s, u"1Jean"_s},
        {u"DeJn-"_s, u"2Jean"_s},
        {u"TrJn-"_s, u"3Jean"_s},
        {u"Jude-"_s, u"Jude"_s},
        {u"Rev-"_s, u"Révélation"_s},
    };
    return rows;
}

void fctRemettrePassageLSG(QString& texte) {
    // One pass: no prefix occurs inside another prefix or inside a name, and names hold no "-", so
    // replacing each prefix where it ends (at a "-") gives what replacing row after row gives.
    static const QHash<QString, QString> names = [] {
        QHash<QString, QString> h;
        // The blank that replaces the hyphen is stored with the name, so "Gen-1:1" becomes "Genèse
        // 1:1" without a separate step.
        for (const CodedPrefixRow& row : codedPrefixTable()) h.insert(row.first, row.second + u' ');
        return h;
    }();
    constexpr qsizetype kShortest = 4, kLongest = 6;  // "Gen-" .. "Samun-"
    QString out;
    qsizetype copied = 0;
    for (qsizetype dash = texte.indexOf(u'-'); dash >= 0; dash = texte.indexOf(u'-', dash + 1)) {
        // For "UnRo-8:2" the hyphen is at 4: length 4 tries "nRo-" from position 1 and fails,
        // length 5 tries "UnRo-" from 0 and gives "1Rois ".
        for (qsizetype len = kShortest; len <= kLongest; ++len) {
            const qsizetype begin = dash + 1 - len;
            // One test covers both the start of the text and the end of the last replaced prefix;
            // longer lengths would only reach further left, so the loop ends.
            if (begin < copied) break;
            const auto it = names.constFind(texte.sliced(begin, len));
            if (it == names.constEnd()) continue;
            out += QStringView(texte).sliced(copied, begin - copied);
            out += *it;
            // An ordinary hyphen leaves this unchanged, so its text goes out with the next piece
            // copied.
            copied = dash + 1;
            break;
        }
    }
    // A replacement leaves this at 4 or more, so zero means that no prefix was found and the text
    // stays as it is.
    if (copied == 0) return;
    out += QStringView(texte).sliced(copied);
    texte = out;
}

}  // namespace kestrin
