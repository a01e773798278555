#include "concordance/hit_codes.h"

#include <QHash>

#include "common/book_tables.h"

using namespace Qt::StringLiterals;

namespace kestrin {

const std::vector<HitCodeRow>& hitCodeTable() {
    static const std::vector<HitCodeRow> rows = [] {
        std::vector<HitCodeRow> bible = {
            // Books of the Bible.
            {u"Gen"_s, u"Genèse"_s},
            {u"Exo"_s, u"Exode"_s},
            {u"Lev"_s, u"Lévitique"_s},
            {u"Num"_s, u"Nombres"_s},
            {u"Deu"_s, u"Deutéronome"_s},
            {u"Jos"_s, u"Josué"_s},
            {u"Jdg"_s, u"Juges"_s},
            {u"Rut"_s, u"Ruth"_s},
            {u"1Sa"_s, u"1 Samuel"_s},
            {u"2Sa"_s, u"2 Samuel"_s},
            {u"1Ki"_s, u"1 Rois"_s},
            {u"2Ki"_s, u"2 Rois"_s},
            {u"1Ch"_s, u"1 Chroniques"_s},
            {u"2Ch"_s, u"2 Chroniques"_s},
            {u"Ezr"_s, u"Esdras"_s},
            {u"Neh"_s, u"Néhémie"_s},
            {u"Est"_s, u"Esther"_s},
            {u"Job"_s, u"Job"_s},
            {u"Psa"_s, u"Psaumes"_s},
            {u"Pro"_s, u"Proverbes"_s},
            {u"Ecc"_s, u"Ecclésiaste"_s},
            {u"Sol"_s, u"Cantique des cantiques"_s},
            {u"Isa"_s, u"Esaïe"_s},
            {u"Jer"_s, u"Jérémie"_s},
            {u"Lam"_s, u"Lamentations"_s},
            {u"Eze"_s, u"Ezéchiel"_s},
            {u"Dan"_s, u"Daniel"_s},
            {u"Hos"_s, u"Osée"_s},
            {u"Joe"_s, u"Joël"_s},
            {u"Amo"_s, u"Amos"_s},
            {u"Oba"_s, u"Abdias"_s},
            {u"Jon"_s, u"Jonas"_s},
            {u"Mic"_s, u"Michée"_s},
            {u"Hab"_s, u"Habaquq"_s},
            {u"Zep"_s, u"Sophonie"_s},
            {u"Hag"_s, u"Aggée"_s},
            {u"Nah"_s, u"Nahoum"_s},
            {u"Zec"_s, u"Zacharie"_s},
            {u"Mal"_s, u"Malachie"_s},
            {u"Mat"_s, u"Matthieu"_s},
            {u"Mar"_s, u"Marc"_s},
            {u"Luk"_s, u"Luc"_s},
            {u"Joh"_s, u"Jean"_s},
            {u"Act"_s, u"Actes"_s},
            {u"Rom"_s, u"Romains"_s},
            {u"1Co"_s, u"1 Corinthiens"_s},
            {u"2Co"_s, u"2 Corinthiens"_s},
            {u"Gal"_s, u"Galates"_s},
            {u"Eph"_s, u"Ephésiens"_s},
            {u"Phi"_s, u"Philippiens"_s},
            {u"Col"_s, u"Colossiens"_s},
            {u"1Th"_s, u"1 Thessaloniciens"_s},
            {u"2Th"_s, u"2 Thessaloniciens"_s},
            {u"1Ti"_s, u"1 Timothée"_s},
            {u"2Ti"_s, u"2 Timothée"_s},
            {u"Tit"_s, u"Tite"_s},
            {u"Phm"_s, u"Philémon"_s},
            {u"Heb"_s, u"Hébreux"_s},
            {u"Jam"_s, u"Jacques"_s},
            {u"1Pe"_s, u"1 Pierre"_s},
            {u"2Pe"_s, u"2 Pierre"_s},
            {u"1Jo"_s, u"1 Jean"_s},
            {u"2Jo"_s, u"2 Jean"_s},
            {u"3Jo"_s, u"3 Jean"_s},
            {u"Jud"_s, u"Jude"_s},
            {u"Rev"_s, u"Révélation"_s},
        };
        // Works of Josephus and further books of the Septuagint, by the code their modules write.
        for (const BeyondTheBibleRow& row : booksBeyondTheBible())
            bible.emplace_back(QString::fromUtf16(row.code), QString::fromUtf16(row.name));
        const std::vector<HitCodeRow> fathers = {
            // Works of the Apostolic Fathers.
            {u"1Cl"_s, u"1ère de Clément"_s},
            {u"2Cl"_s, u"2ème de Clément"_s},
            {u"Brn"_s, u"Epître de Barnabé"_s},
            {u"Dio"_s, u"Lettre à Diognète"_s},
            {u"IEp"_s, u"Ignace - 1ère Ephésiens"_s},
            {u"IIEp"_s, u"Ignace - 2ème Ephésiens"_s},
            {u"IMg"_s, u"Ignace - aux Magnésiens"_s},
            {u"ITr"_s, u"Ignace - aux Tralliens"_s},
            {u"IRo"_s, u"Ignace - aux Romains"_s},
            {u"IPh"_s, u"Ignace - aux Philadelphiens"_s},
            {u"ISm"_s, u"Ignace - aux Smyrniotes"_s},
            {u"IPo"_s, u"Ignace - à Polycarpe"_s},
            {u"Pol"_s, u"Polycarpe - aux Philippiens"_s},
            {u"MPo"_s, u"Martyr de Polycarpe"_s},
            {u"Did"_s, u"La Didachè"_s},
            {u"HV1"_s, u"Hermas - Vision 1"_s},
            {u"HV2"_s, u"Hermas - Vision 2"_s},
            {u"HV3"_s, u"Hermas - Vision 3"_s},
            {u"HV4"_s, u"Hermas - Vision 4"_s},
            {u"HV5"_s, u"Hermas - Vision 5"_s},
            {u"HMA"_s, u"Hermas - Précepte 1"_s},
            {u"HMB"_s, u"Hermas - Précepte 2"_s},
            {u"HMC"_s, u"Hermas - Précepte 3"_s},
            {u"HMD"_s, u"Hermas - Précepte 4"_s},
            {u"HME"_s, u"Hermas - Précepte 5"_s},
            {u"HMF"_s, u"Hermas - Précepte 6"_s},
            {u"HMG"_s, u"Hermas - Précepte 7"_s},
            {u"HMH"_s, u"Hermas - Précepte 8"_s},
            {u"HMI"_s, u"Hermas - Précepte 9"_s},
            {u"HMJ"_s, u"Hermas - Précepte 10"_s},
            {u"HMK"_s, u"Hermas - Précepte 11"_s},
            {u"HML"_s, u"Hermas - Précepte 12"_s},
            {u"HSA"_s, u"Hermas - Similitudes 1"_s},
            {u"HSB"_s, u"Hermas - Similitudes 2"_s},
            {u"HSC"_s, u"Hermas - Similitudes 3"_s},
            {u"HSD"_s, u"Hermas - Similitudes 4"_s},
            {u"HSE"_s, u"Hermas - Similitudes 5"_s},
            {u"HSF"_s, u"Hermas - Similitudes 6"_s},
            {u"HSG"_s, u"Hermas - Similitudes 7"_s},
            {u"HSH"_s, u"Hermas - Similitudes 8"_s},
            {u"HSI"_s, u"Hermas - Similitudes 9"_s},
            {u"HSJ"_s, u"Hermas - Similitudes 10"_s},
        };
        bible.insert(bible.end(), fathers.begin(), fathers.end());
        return bible;
    }();
    return rows;
}

QString hitCodeName(const QString& code) {
    for (const HitCodeRow& row : hitCodeTable())
        if (row.first == code) return row.second;
    return {};
}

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
        for (const CodedPrefixRow& row : codedPrefixTable()) h.insert(row.first, row.second + u' ');
        return h;
    }();
    constexpr qsizetype kShortest = 4, kLongest = 6;  // "Gen-" .. "Samun-"
    QString out;
    qsizetype copied = 0;
    for (qsizetype dash = texte.indexOf(u'-'); dash >= 0; dash = texte.indexOf(u'-', dash + 1)) {
        for (qsizetype len = kShortest; len <= kLongest; ++len) {
            const qsizetype begin = dash + 1 - len;
            if (begin < copied) break;
            const auto it = names.constFind(texte.sliced(begin, len));
            if (it == names.constEnd()) continue;
            out += QStringView(texte).sliced(copied, begin - copied);
            out += *it;
            copied = dash + 1;
            break;
        }
    }
    if (copied == 0) return;
    out += QStringView(texte).sliced(copied);
    texte = out;
}

}  // namespace kestrin
