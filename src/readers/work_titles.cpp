/*
 * Turns the French title of an ancient work into the short code that stands for it. A caller names
 * one of four groups of works, and workCode walks that group's table of title and code pairs until
 * a title is equal to the one asked for. Each table is built the first time its group is requested
 * and then kept unchanged for the rest of the run. Works split into numbered books get their rows
 * from a loop, so both the title and the code of such a row follow from the book's number.
 */
#include <utility>
#include <vector>

#include "readers/readers_ancient.h"

namespace kestrin {
namespace {

using TitleTable = std::vector<std::pair<QString, QString>>;

// A run of numbered titles: prefix + 1 .. count, with the codes made by `code(i)`.
template <typename F>
void appendNumbered(TitleTable& t, const QString& prefix, int count, F code) {
    // The number is joined straight to the prefix, so the prefix has to bring its own closing
    // blank: "Hermas - Vision " with i = 3 gives "Hermas - Vision 3". Counting starts at 1, and
    // code receives the same i that the title shows, which keeps title and code in step.
    for (int i = 1; i <= count; ++i) t.emplace_back(prefix + QString::number(i), code(i));
}

// The letter is i - 1 places after "A": 1 gives A and 12 gives L. That holds for i from 1 to 26;
// 27 would already give "[" and not a letter. The longest run coded this way has 12 titles.
QString letterCode(const QString& prefix, int i) { return prefix + QChar(u'A' + i - 1); }
QString numberCode(const QString& prefix, int i) { return prefix + QString::number(i); }

const TitleTable& apostolicFathers() {
    // The initialiser runs on the first call and its result is kept, so the returned reference
    // stays valid and later calls cost nothing. The lambda is there because the numbered rows need
    // a loop, while the finished table is const.
    static const TitleTable t = [] {
        // This local table hides the static one of the same name, so the steps below fill the
        // local one, which then becomes the static table when the lambda returns.
        TitleTable t = {
            {u"1ère de Clément"_qs, u"1Cl"_qs},
            {u"2ème de Clément"_qs, u"2Cl"_qs},
            {u"Epître de Barnabé"_qs, u"Brn"_qs},
            {u"Lettre à Diognète"_qs, u"Dio"_qs},
            {u"Ignace - 1ère Ephésiens"_qs, u"IEp"_qs},
            {u"Ignace - 2ème Ephésiens"_qs, u"IIEp"_qs},
            {u"Ignace - aux Magnésiens"_qs, u"IMg"_qs},
            {u"Ignace - aux Tralliens"_qs, u"ITr"_qs},
            {u"Ignace - aux Romains"_qs, u"IRo"_qs},
            {u"Ignace - aux Philadelphiens"_qs, u"IPh"_qs},
            {u"Ignace - aux Smyrniotes"_qs, u"ISm"_qs},
            {u"Ignace - à Polycarpe"_qs, u"IPo"_qs},
            {u"Polycarpe - aux Philippiens"_qs, u"Pol"_qs},
            {u"Martyr de Polycarpe"_qs, u"MPo"_qs},
            {u"La Didachè"_qs, u"Did"_qs},
        };
        // Gives HV1 to HV5: the visions are coded with digits, unlike the two runs after it.
        appendNumbered(t, u"Hermas - Vision "_qs, 5, [](int i) { return numberCode(u"HV"_qs, i); });
        // Letters keep these codes at three characters, where digits would need four from the
        // tenth on: title 1 is HMA, title 10 is HMJ and title 12 is HML.
        appendNumbered(t, u"Hermas - Précepte "_qs, 12, [](int i) { return letterCode(u"HM"_qs, i); });
        // Ten titles, HSA to HSJ.
        appendNumbered(t, u"Hermas - Similitudes "_qs, 10, [](int i) { return letterCode(u"HS"_qs, i); });
        return t;
    }();
    return t;
}

const TitleTable& anteNiceneFathers() {
    // Built once, like the table of the apostolic fathers, but in alternating blocks: plain rows
    // are appended with insert and numbered runs with appendNumbered, so the rows stay grouped by
    // author. The lookup does not depend on this order as long as no title occurs twice.
    static const TitleTable t = [] {
        TitleTable t = {
            {u"Justin - Apologie"_qs, u"JAP"_qs},
            {u"Justin - Dialogue avec Tryphon"_qs, u"DJT"_qs},
            {u"Justin - Discours avec les Grecs"_qs, u"JDi"_qs},
            {u"Justin - Adresse aux Grecs"_qs, u"JHG"_qs},
            {u"Justin - Sur le gouvernement de Dieu"_qs, u"JSG"_qs},
            {u"Justin - Fragments sur la Résurrection"_qs, u"FJR"_qs},
        };
        appendNumbered(t, u"Irénée - Contre les Hérésies Livre "_qs, 5,
                       [](int i) { return numberCode(u"IH"_qs, i); });
        t.insert(t.end(), {
                              {u"Tatien - Adresse aux Grecs"_qs, u"TAG"_qs},
                              {u"Théophile d'Antioche à Autolycus"_qs, u"TAA"_qs},
                              {u"Athénagore - Défense des Chrétiens"_qs, u"PCA"_qs},
                              {u"Athénagore - Sur la Résurrections des morts"_qs, u"ARD"_qs},
                              {u"Clément d'Alexandrie - Exhoration aux cieux"_qs, u"CEH"_qs},
                          });
        appendNumbered(t, u"Clément d'Alexandrie - Pédagogue Livre "_qs, 8,
                       [](int i) { return numberCode(u"CI"_qs, i); });
        appendNumbered(t, u"Clément d'Alexandrie - Stromates Livre "_qs, 8,
                       [](int i) { return numberCode(u"CS"_qs, i); });
        t.insert(t.end(), {
                              {u"Tertullien - Apologie"_qs, u"TAP"_qs},
                              {u"Tertullien - Sur l'idolâtrie"_qs, u"TID"_qs},
                              {u"Tertullien - Sur les spectacles"_qs, u"TSH"_qs},
                              {u"Tertullien - Sur le chapelet"_qs, u"TCH"_qs},
                              {u"Tertullien - A Scapula"_qs, u"TTS"_qs},
                              {u"Tertullien - Ad Nationes"_qs, u"TAD"_qs},
                              {u"Tertullien - Réponse aux Juifs"_qs, u"TAJ"_qs},
                              {u"Tertullien - Le témoignage de l'âme"_qs, u"TST"_qs},
                              {u"Tertullien - Prescription contre les hérétiques"_qs, u"TPH"_qs},
                          });
        // The five books against Marcion are TM1 to TM5 in the module.
        appendNumbered(t, u"Tertullien - Contre Marcion Livre "_qs, 5,
                       [](int i) { return numberCode(u"TM"_qs, i); });
        t.insert(t.end(), {
                              {u"Tertullien - Contre Hermogène"_qs, u"TAH"_qs},
                              {u"Tertullien - Contre les Valentiniens"_qs, u"TAV"_qs},
                              {u"Tertullien - Sur la chair du Christ"_qs, u"TFC"_qs},
                              {u"Tertullien - Sur la résurrection de la chair"_qs, u"TRF"_qs},
                              {u"Tertullien - Contre Praxeas"_qs, u"TPR"_qs},
                              {u"Tertullien - Scorpiace"_qs, u"TSC"_qs},
                              {u"Tertullien - Contre toutes les hérésies"_qs, u"AAH"_qs},
                              {u"Tertullien - Sur la repentance"_qs, u"TOR"_qs},
                              {u"Tertullien - Sur le baptême"_qs, u"TBa"_qs},
                              {u"Tertullien - Sur la prière"_qs, u"TOP"_qs},
                              {u"Tertullien - Ad martyras"_qs, u"TAM"_qs},
                              {u"Tertullien - Martyr de Perpétue et Félécie"_qs, u"TPF"_qs},
                              {u"Tertullien - Sur la patience"_qs, u"TPA"_qs},
                              {u"Tertullien - Sur le Pallium"_qs, u"TPl"_qs},
                              {u"Tertullien - Sur les ornements des femmes"_qs, u"TAW"_qs},
                              {u"Tertullien - Sur le voile des vierges"_qs, u"TVV"_qs},
                              {u"Tertullien - A sa femme"_qs, u"THW"_qs},
                              {u"Tertullien - Exhortation à la chasteté"_qs, u"TEC"_qs},
                              {u"Tertullien - Sur la monogamie"_qs, u"TOM"_qs},
                              {u"Tertullien - Sur la modestie"_qs, u"TMD"_qs},
                              {u"Tertullien - Sur les fêtes"_qs, u"TOF"_qs},
                              {u"Tertullien - De fuga in persecutione"_qs, u"TFP"_qs},
                              {u"Munucius Felix - L'Octavius"_qs, u"MFO"_qs},
                              {u"Munucius Felix - Instructions de Commodianus"_qs, u"MFC"_qs},
                              {u"Origène - Prologue"_qs, u"OPP"_qs},
                          });
        appendNumbered(t, u"Origène - De Principiis Livre "_qs, 4,
                       [](int i) { return numberCode(u"OP"_qs, i); });
        // The two "Réfutation de toutes les hérésies" rows differ in author but give the same
        // code, HRH. Title to code is therefore well defined, while a code cannot always be turned
        // back into one title.
        t.insert(t.end(), {
                              {u"Origène - Lettres"_qs, u"OLt"_qs},
                              {u"Origène - Contre Celse"_qs, u"OAC"_qs},
                              {u"Origène - Réfutation de toutes les hérésies"_qs, u"HRH"_qs},
                              {u"Anonyme - Canon de Muratori"_qs, u"TMC"_qs},
                              {u"Hippolyte - Réfutation de toutes les hérésies"_qs, u"HRH"_qs},
                          });
        return t;
    }();
    return t;
}

const TitleTable& josephus() {
    static const TitleTable t = {
        {u"Antiquités judaïques"_qs, u"Ant"_qs},
        {u"Guerre des Juifs"_qs, u"Jwr"_qs},
        {u"Vie de FJ"_qs, u"Lif"_qs},
        {u"Contre Apion"_qs, u"Apn"_qs},
    };
    return t;
}

const TitleTable& homer() {
    static const TitleTable t = {{u"Iliade"_qs, u"ILI"_qs}, {u"Odyssée"_qs, u"ODY"_qs}};
    return t;
}

// Returns a reference to a static table, so choosing a group copies nothing, and a group nobody
// asks for is not built. A new group needs its own case here, or it ends at the return after the
// switch.
const TitleTable& table(WorkTitles which) {
    switch (which) {
        case WorkTitles::ApostolicFathers: return apostolicFathers();
        case WorkTitles::AnteNiceneFathers: return anteNiceneFathers();
        case WorkTitles::Josephus: return josephus();
        case WorkTitles::Homer: return homer();
    }
    // Reached when the value matches none of the cases. It gives the function a result on that
    // path too, so such a value is looked up among the Homer titles.
    return homer();
}

}  // namespace

// The title has to match a row exactly, with its case, accents, blanks and number: "Hermas -
// Précepte 2" gives HMB, while "hermas - précepte 2" or "Hermas - Précepte 02" gives nothing. The
// code comes back with its letter case as stored, such as "Ant" or "IIEp".
QString workCode(WorkTitles which, const QString& title) {
    // The rows are read in table order and the first equal title wins, so a second row with the
    // same title would have no effect.
    for (const auto& [name, code] : table(which))
        if (name == title) return code;
    // An unknown title is answered with an empty string and no error, so the caller has to test
    // for it before using the code.
    return {};
}

}  // namespace kestrin
