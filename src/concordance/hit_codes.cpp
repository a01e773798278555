#include "concordance/hit_codes.h"

#include <QHash>

namespace kestrin {

const std::vector<HitCodeRow>& hitCodeTable() {
    static const std::vector<HitCodeRow> rows = {
        // Books of the Bible.
        {u"Gen"_qs, u"Genèse"_qs},
        {u"Exo"_qs, u"Exode"_qs},
        {u"Lev"_qs, u"Lévitique"_qs},
        {u"Num"_qs, u"Nombres"_qs},
        {u"Deu"_qs, u"Deutéronome"_qs},
        {u"Jos"_qs, u"Josué"_qs},
        {u"Jdg"_qs, u"Juges"_qs},
        {u"Rut"_qs, u"Ruth"_qs},
        {u"1Sa"_qs, u"1 Samuel"_qs},
        {u"2Sa"_qs, u"2 Samuel"_qs},
        {u"1Ki"_qs, u"1 Rois"_qs},
        {u"2Ki"_qs, u"2 Rois"_qs},
        {u"1Ch"_qs, u"1 Chroniques"_qs},
        {u"2Ch"_qs, u"2 Chroniques"_qs},
        {u"Ezr"_qs, u"Esdras"_qs},
        {u"Neh"_qs, u"Néhémie"_qs},
        {u"Est"_qs, u"Esther"_qs},
        {u"Job"_qs, u"Job"_qs},
        {u"Psa"_qs, u"Psaumes"_qs},
        {u"Pro"_qs, u"Proverbes"_qs},
        {u"Ecc"_qs, u"Ecclésiaste"_qs},
        {u"Sol"_qs, u"Cantique des cantiques"_qs},
        {u"Isa"_qs, u"Esaïe"_qs},
        {u"Jer"_qs, u"Jérémie"_qs},
        {u"Lam"_qs, u"Lamentations"_qs},
        {u"Eze"_qs, u"Ezéchiel"_qs},
        {u"Dan"_qs, u"Daniel"_qs},
        {u"Hos"_qs, u"Osée"_qs},
        {u"Joe"_qs, u"Joël"_qs},
        {u"Amo"_qs, u"Amos"_qs},
        {u"Oba"_qs, u"Abdias"_qs},
        {u"Jon"_qs, u"Jonas"_qs},
        {u"Mic"_qs, u"Michée"_qs},
        {u"Hab"_qs, u"Habaquq"_qs},
        {u"Zep"_qs, u"Sophonie"_qs},
        {u"Hag"_qs, u"Aggée"_qs},
        {u"Nah"_qs, u"Nahoum"_qs},
        {u"Zec"_qs, u"Zacharie"_qs},
        {u"Mal"_qs, u"Malachie"_qs},
        {u"Mat"_qs, u"Matthieu"_qs},
        {u"Mar"_qs, u"Marc"_qs},
        {u"Luk"_qs, u"Luc"_qs},
        {u"Joh"_qs, u"Jean"_qs},
        {u"Act"_qs, u"Actes"_qs},
        {u"Rom"_qs, u"Romains"_qs},
        {u"1Co"_qs, u"1 Corinthiens"_qs},
        {u"2Co"_qs, u"2 Corinthiens"_qs},
        {u"Gal"_qs, u"Galates"_qs},
        {u"Eph"_qs, u"Ephésiens"_qs},
        {u"Phi"_qs, u"Philippiens"_qs},
        {u"Col"_qs, u"Colossiens"_qs},
        {u"1Th"_qs, u"1 Thessaloniciens"_qs},
        {u"2Th"_qs, u"2 Thessaloniciens"_qs},
        {u"1Ti"_qs, u"1 Timothée"_qs},
        {u"2Ti"_qs, u"2 Timothée"_qs},
        {u"Tit"_qs, u"Tite"_qs},
        {u"Phm"_qs, u"Philémon"_qs},
        {u"Heb"_qs, u"Hébreux"_qs},
        {u"Jam"_qs, u"Jacques"_qs},
        {u"1Pe"_qs, u"1 Pierre"_qs},
        {u"2Pe"_qs, u"2 Pierre"_qs},
        {u"1Jo"_qs, u"1 Jean"_qs},
        {u"2Jo"_qs, u"2 Jean"_qs},
        {u"3Jo"_qs, u"3 Jean"_qs},
        {u"Jud"_qs, u"Jude"_qs},
        {u"Rev"_qs, u"Révélation"_qs},
        // Works of Josephus.
        {u"Ant"_qs, u"Antiquités judaïques"_qs},
        {u"Jwr"_qs, u"Guerre des Juifs"_qs},
        {u"Lif"_qs, u"Vie de FJ"_qs},
        {u"Apn"_qs, u"Contre Apion"_qs},
        // Further books of the Septuagint ("Epj" as the Septuagint text codes the Letter of Jeremiah).
        {u"Jdt"_qs, u"Judith"_qs},
        {u"Tob"_qs, u"Tobie"_qs},
        {u"1Ma"_qs, u"1 Maccabées"_qs},
        {u"2Ma"_qs, u"2 Maccabées"_qs},
        {u"3Ma"_qs, u"3 Maccabées"_qs},
        {u"4Ma"_qs, u"4 Maccabées"_qs},
        {u"Ode"_qs, u"Odes"_qs},
        {u"Wis"_qs, u"Sagesse"_qs},
        {u"Sir"_qs, u"Siracide"_qs},
        {u"Pss"_qs, u"Psaume de Salomon"_qs},
        {u"Bar"_qs, u"Baruch"_qs},
        {u"Epj"_qs, u"Epître de Jérémie"_qs},
        {u"Sus"_qs, u"Susanna"_qs},
        {u"Bel"_qs, u"Bel et Draco"_qs},
        // Works of the Apostolic Fathers.
        {u"1Cl"_qs, u"1ère de Clément"_qs},
        {u"2Cl"_qs, u"2ème de Clément"_qs},
        {u"Brn"_qs, u"Epître de Barnabé"_qs},
        {u"Dio"_qs, u"Lettre à Diognète"_qs},
        {u"IEp"_qs, u"Ignace - 1ère Ephésiens"_qs},
        {u"IIEp"_qs, u"Ignace - 2ème Ephésiens"_qs},
        {u"IMg"_qs, u"Ignace - aux Magnésiens"_qs},
        {u"ITr"_qs, u"Ignace - aux Tralliens"_qs},
        {u"IRo"_qs, u"Ignace - aux Romains"_qs},
        {u"IPh"_qs, u"Ignace - aux Philadelphiens"_qs},
        {u"ISm"_qs, u"Ignace - aux Smyrniotes"_qs},
        {u"IPo"_qs, u"Ignace - à Polycarpe"_qs},
        {u"Pol"_qs, u"Polycarpe - aux Philippiens"_qs},
        {u"MPo"_qs, u"Martyr de Polycarpe"_qs},
        {u"Did"_qs, u"La Didachè"_qs},
        {u"HV1"_qs, u"Hermas - Vision 1"_qs},
        {u"HV2"_qs, u"Hermas - Vision 2"_qs},
        {u"HV3"_qs, u"Hermas - Vision 3"_qs},
        {u"HV4"_qs, u"Hermas - Vision 4"_qs},
        {u"HV5"_qs, u"Hermas - Vision 5"_qs},
        {u"HMA"_qs, u"Hermas - Précepte 1"_qs},
        {u"HMB"_qs, u"Hermas - Précepte 2"_qs},
        {u"HMC"_qs, u"Hermas - Précepte 3"_qs},
        {u"HMD"_qs, u"Hermas - Précepte 4"_qs},
        {u"HME"_qs, u"Hermas - Précepte 5"_qs},
        {u"HMF"_qs, u"Hermas - Précepte 6"_qs},
        {u"HMG"_qs, u"Hermas - Précepte 7"_qs},
        {u"HMH"_qs, u"Hermas - Précepte 8"_qs},
        {u"HMI"_qs, u"Hermas - Précepte 9"_qs},
        {u"HMJ"_qs, u"Hermas - Précepte 10"_qs},
        {u"HMK"_qs, u"Hermas - Précepte 11"_qs},
        {u"HML"_qs, u"Hermas - Précepte 12"_qs},
        {u"HSA"_qs, u"Hermas - Similitudes 1"_qs},
        {u"HSB"_qs, u"Hermas - Similitudes 2"_qs},
        {u"HSC"_qs, u"Hermas - Similitudes 3"_qs},
        {u"HSD"_qs, u"Hermas - Similitudes 4"_qs},
        {u"HSE"_qs, u"Hermas - Similitudes 5"_qs},
        {u"HSF"_qs, u"Hermas - Similitudes 6"_qs},
        {u"HSG"_qs, u"Hermas - Similitudes 7"_qs},
        {u"HSH"_qs, u"Hermas - Similitudes 8"_qs},
        {u"HSI"_qs, u"Hermas - Similitudes 9"_qs},
        {u"HSJ"_qs, u"Hermas - Similitudes 10"_qs},
    };
    return rows;
}

QString hitCodeName(const QString& code) {
    for (const HitCodeRow& row : hitCodeTable())
        if (row.first == code) return row.second;
    return {};
}

const std::vector<CodedPrefixRow>& codedPrefixTable() {
    static const std::vector<CodedPrefixRow> rows = {
        {u"Gen-"_qs, u"Genèse"_qs},
        {u"Exo-"_qs, u"Exode"_qs},
        {u"Lev-"_qs, u"Lévitique"_qs},
        {u"Nom-"_qs, u"Nombres"_qs},
        {u"Deu-"_qs, u"Deutéronome"_qs},
        {u"Jos-"_qs, u"Josué"_qs},
        {u"Jug-"_qs, u"Juges"_qs},
        {u"Rut-"_qs, u"Ruth"_qs},
        {u"Samun-"_qs, u"1Samuel"_qs},
        {u"Samde-"_qs, u"2Samuel"_qs},
        {u"UnRo-"_qs, u"1Rois"_qs},
        {u"DeRo-"_qs, u"2Rois"_qs},
        {u"UnCr-"_qs, u"1Chroniques"_qs},
        {u"DeCr-"_qs, u"2Chroniques"_qs},
        {u"Esd-"_qs, u"Esdras"_qs},
        {u"Neh-"_qs, u"Néhémie"_qs},
        {u"Est-"_qs, u"Esther"_qs},
        {u"Job-"_qs, u"Job"_qs},
        {u"Psa-"_qs, u"Psaumes"_qs},
        {u"Pro-"_qs, u"Proverbes"_qs},
        {u"Ecc-"_qs, u"Ecclésiaste"_qs},
        {u"Can-"_qs, u"Cantique des cantiques"_qs},
        {u"Esa-"_qs, u"Esaïe"_qs},
        {u"Jer-"_qs, u"Jérémie"_qs},
        {u"Lam-"_qs, u"Lamentations"_qs},
        {u"Eze-"_qs, u"Ezéchiel"_qs},
        {u"Dan-"_qs, u"Daniel"_qs},
        {u"Ose-"_qs, u"Osée"_qs},
        {u"Joe-"_qs, u"Joël"_qs},
        {u"Amo-"_qs, u"Amos"_qs},
        {u"Oba-"_qs, u"Abdias"_qs},
        {u"Jon-"_qs, u"Jonas"_qs},
        {u"Mic-"_qs, u"Michée"_qs},
        {u"Hab-"_qs, u"Habaquq"_qs},
        {u"Sop-"_qs, u"Sophonie"_qs},
        {u"Agg-"_qs, u"Aggée"_qs},
        {u"Nah-"_qs, u"Nahoum"_qs},
        {u"Zac-"_qs, u"Zacharie"_qs},
        {u"Mal-"_qs, u"Malachie"_qs},
        {u"Mat-"_qs, u"Matthieu"_qs},
        {u"Mar-"_qs, u"Marc"_qs},
        {u"Luc-"_qs, u"Luc"_qs},
        {u"Jea-"_qs, u"Jean"_qs},
        {u"Act-"_qs, u"Actes"_qs},
        {u"Rom-"_qs, u"Romains"_qs},
        {u"UnCo-"_qs, u"1Corinthiens"_qs},
        {u"DeCo-"_qs, u"2Corinthiens"_qs},
        {u"Gal-"_qs, u"Galates"_qs},
        {u"Eph-"_qs, u"Ephésiens"_qs},
        {u"Php-"_qs, u"Philippiens"_qs},
        {u"Col-"_qs, u"Colossiens"_qs},
        {u"UnTh-"_qs, u"1Thessaloniciens"_qs},
        {u"DeTh-"_qs, u"2Thessaloniciens"_qs},
        {u"UnTi-"_qs, u"1Timothée"_qs},
        {u"DeTi-"_qs, u"2Timothée"_qs},
        {u"Tit-"_qs, u"Tite"_qs},
        {u"Phi-"_qs, u"Philémon"_qs},
        {u"Heb-"_qs, u"Hébreux"_qs},
        {u"Jac-"_qs, u"Jacques"_qs},
        {u"UnPi-"_qs, u"1Pierre"_qs},
        {u"DePi-"_qs, u"2Pierre"_qs},
        {u"UnJn-"_qs, u"1Jean"_qs},
        {u"DeJn-"_qs, u"2Jean"_qs},
        {u"TrJn-"_qs, u"3Jean"_qs},
        {u"Jude-"_qs, u"Jude"_qs},
        {u"Rev-"_qs, u"Révélation"_qs},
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
