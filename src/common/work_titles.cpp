/*
 * Holds the fixed table of works outside the Bible and answers questions about it: the code for a
 * title, the titles to show for a corpus, and the PDF page of a work. The three lookups scan the
 * same rows in order and filter by corpus first. The table is built on the first call and does not
 * change afterwards. The verse key shapes also draw their codes from it, so a row serves both the
 * title lookups and the recognition of verse lines.
 */
#include "common/work_titles.h"

namespace kestrin {

// Each row gives the corpus, the title, the code that opens the work's verse lines, whether
// workList shows it and, for some, a PDF page; rows without a page take the field's default.
// Titles are unique within a corpus, but codes are not: HRH stands on a listed row under Hippolyte
// and an unlisted one under Origène, so a code alone does not lead back to one title. Codes may
// differ in length (IIEp has four characters), and numbered parts may use letters to stay at
// three, as HMJ does for Précepte 10.
const std::vector<WorkTitle>& workTitles() {
    // clang-format off
    static const std::vector<WorkTitle> rows = {
        {WorkCorpus::ApostolicFathers, u"1ère de Clément", u"1Cl", true},
        {WorkCorpus::ApostolicFathers, u"2ème de Clément", u"2Cl", true},
        {WorkCorpus::ApostolicFathers, u"Epître de Barnabé", u"Brn", true},
        {WorkCorpus::ApostolicFathers, u"Ignace - 1ère Ephésiens", u"IEp", true},
        {WorkCorpus::ApostolicFathers, u"Ignace - 2ème Ephésiens", u"IIEp", true},
        {WorkCorpus::ApostolicFathers, u"Ignace - aux Magnésiens", u"IMg", true},
        {WorkCorpus::ApostolicFathers, u"Ignace - aux Tralliens", u"ITr", true},
        {WorkCorpus::ApostolicFathers, u"Ignace - aux Romains", u"IRo", true},
        {WorkCorpus::ApostolicFathers, u"Ignace - aux Philadelphiens", u"IPh", true},
        {WorkCorpus::ApostolicFathers, u"Ignace - aux Smyrniotes", u"ISm", true},
        {WorkCorpus::ApostolicFathers, u"Ignace - à Polycarpe", u"IPo", true},
        {WorkCorpus::ApostolicFathers, u"Polycarpe - aux Philippiens", u"Pol", true},
        {WorkCorpus::ApostolicFathers, u"Martyr de Polycarpe", u"MPo", true},
        {WorkCorpus::ApostolicFathers, u"La Didachè", u"Did", true},
        {WorkCorpus::ApostolicFathers, u"Hermas - Vision 1", u"HV1", true},
        {WorkCorpus::ApostolicFathers, u"Hermas - Vision 2", u"HV2", true},
        {WorkCorpus::ApostolicFathers, u"Hermas - Vision 3", u"HV3", true},
        {WorkCorpus::ApostolicFathers, u"Hermas - Vision 4", u"HV4", true},
        {WorkCorpus::ApostolicFathers, u"Hermas - Vision 5", u"HV5", true},
        {WorkCorpus::ApostolicFathers, u"Hermas - Précepte 1", u"HMA", true},
        {WorkCorpus::ApostolicFathers, u"Hermas - Précepte 2", u"HMB", true},
        {WorkCorpus::ApostolicFathers, u"Hermas - Précepte 3", u"HMC", true},
        {WorkCorpus::ApostolicFathers, u"Hermas - Précepte 4", u"HMD", true},
        {WorkCorpus::ApostolicFathers, u"Hermas - Précepte 5", u"HME", true},
        {WorkCorpus::ApostolicFathers, u"Hermas - Précepte 6", u"HMF", true},
        {WorkCorpus::ApostolicFathers, u"Hermas - Précepte 7", u"HMG", true},
        {WorkCorpus::ApostolicFathers, u"Hermas - Précepte 8", u"HMH", true},
        {WorkCorpus::ApostolicFathers, u"Hermas - Précepte 9", u"HMI", true},
        {WorkCorpus::ApostolicFathers, u"Hermas - Précepte 10", u"HMJ", true},
        {WorkCorpus::ApostolicFathers, u"Hermas - Précepte 11", u"HMK", true},
        {WorkCorpus::ApostolicFathers, u"Hermas - Précepte 12", u"HML", true},
        {WorkCorpus::ApostolicFathers, u"Hermas - Similitudes 1", u"HSA", true},
        {WorkCorpus::ApostolicFathers, u"Hermas - Similitudes 2", u"HSB", true},
        {WorkCorpus::ApostolicFathers, u"Hermas - Similitudes 3", u"HSC", true},
        {WorkCorpus::ApostolicFathers, u"Hermas - Similitudes 4", u"HSD", true},
        {WorkCorpus::ApostolicFathers, u"Hermas - Similitudes 5", u"HSE", true},
        {WorkCorpus::ApostolicFathers, u"Hermas - Similitudes 6", u"HSF", true},
        {WorkCorpus::ApostolicFathers, u"Hermas - Similitudes 7", u"HSG", true},
        {WorkCorpus::ApostolicFathers, u"Hermas - Similitudes 8", u"HSH", true},
        {WorkCorpus::ApostolicFathers, u"Hermas - Similitudes 9", u"HSI", true},
        {WorkCorpus::ApostolicFathers, u"Hermas - Similitudes 10", u"HSJ", true},
        {WorkCorpus::ApostolicFathers, u"Lettre à Diognète", u"Dio", false},
        {WorkCorpus::AnteNiceneFathers, u"Justin - Apologie", u"JAP", true},
        {WorkCorpus::AnteNiceneFathers, u"Justin - Dialogue avec Tryphon", u"DJT", true},
        {WorkCorpus::AnteNiceneFathers, u"Justin - Discours avec les Grecs", u"JDi", true},
        {WorkCorpus::AnteNiceneFathers, u"Justin - Adresse aux Grecs", u"JHG", true},
        {WorkCorpus::AnteNiceneFathers, u"Justin - Sur le gouvernement de Dieu", u"JSG", true},
        {WorkCorpus::AnteNiceneFathers, u"Justin - Fragments sur la Résurrection", u"FJR", true},
        {WorkCorpus::AnteNiceneFathers, u"Irénée - Contre les Hérésies Livre 1", u"IH1", true},
        {WorkCorpus::AnteNiceneFathers, u"Irénée - Contre les Hérésies Livre 2", u"IH2", true},
        {WorkCorpus::AnteNiceneFathers, u"Irénée - Contre les Hérésies Livre 3", u"IH3", true},
        {WorkCorpus::AnteNiceneFathers, u"Irénée - Contre les Hérésies Livre 4", u"IH4", true},
        {WorkCorpus::AnteNiceneFathers, u"Irénée - Contre les Hérésies Livre 5", u"IH5", true},
        {WorkCorpus::AnteNiceneFathers, u"Tatien - Adresse aux Grecs", u"TAG", true},
        {WorkCorpus::AnteNiceneFathers, u"Théophile d'Antioche à Autolycus", u"TAA", true},
        {WorkCorpus::AnteNiceneFathers, u"Athénagore - Défense des Chrétiens", u"PCA", true},
        {WorkCorpus::AnteNiceneFathers, u"Athénagore - Sur la Résurrections des morts", u"ARD", true},
        {WorkCorpus::AnteNiceneFathers, u"Clément d'Alexandrie - Exhoration aux cieux", u"CEH", true},
        {WorkCorpus::AnteNiceneFathers, u"Clément d'Alexandrie - Pédagogue Livre 1", u"CI1", true},
        {WorkCorpus::AnteNiceneFathers, u"Clément d'Alexandrie - Pédagogue Livre 2", u"CI2", true},
        {WorkCorpus::AnteNiceneFathers, u"Clément d'Alexandrie - Pédagogue Livre 3", u"CI3", true},
        {WorkCorpus::AnteNiceneFathers, u"Clément d'Alexandrie - Stromates Livre 1", u"CS1", true},
        {WorkCorpus::AnteNiceneFathers, u"Clément d'Alexandrie - Stromates Livre 2", u"CS2", true},
        {WorkCorpus::AnteNiceneFathers, u"Clément d'Alexandrie - Stromates Livre 3", u"CS3", true},
        {WorkCorpus::AnteNiceneFathers, u"Clément d'Alexandrie - Stromates Livre 4", u"CS4", true},
        {WorkCorpus::AnteNiceneFathers, u"Clément d'Alexandrie - Stromates Livre 5", u"CS5", true},
        {WorkCorpus::AnteNiceneFathers, u"Clément d'Alexandrie - Stromates Livre 6", u"CS6", true},
        {WorkCorpus::AnteNiceneFathers, u"Clément d'Alexandrie - Stromates Livre 7", u"CS7", true},
        {WorkCorpus::AnteNiceneFathers, u"Clément d'Alexandrie - Stromates Livre 8", u"CS8", true},
        {WorkCorpus::AnteNiceneFathers, u"Tertullien - Apologie", u"TAP", true},
        {WorkCorpus::AnteNiceneFathers, u"Tertullien - Sur l'idolâtrie", u"TID", true},
        {WorkCorpus::AnteNiceneFathers, u"Tertullien - Sur les spectacles", u"TSH", true},
        {WorkCorpus::AnteNiceneFathers, u"Tertullien - Sur le chapelet", u"TCH", true},
        {WorkCorpus::AnteNiceneFathers, u"Tertullien - A Scapula", u"TTS", true},
        {WorkCorpus::AnteNiceneFathers, u"Tertullien - Ad Nationes", u"TAD", true},
        {WorkCorpus::AnteNiceneFathers, u"Tertullien - Réponse aux Juifs", u"TAJ", true},
        {WorkCorpus::AnteNiceneFathers, u"Tertullien - Le témoignage de l'âme", u"TST", true},
        {WorkCorpus::AnteNiceneFathers, u"Tertullien - Prescription contre les hérétiques", u"TPH", true},
        {WorkCorpus::AnteNiceneFathers, u"Tertullien - Contre Marcion Livre 1", u"TM1", true},
        {WorkCorpus::AnteNiceneFathers, u"Tertullien - Contre Marcion Livre 2", u"TM2", true},
        {WorkCorpus::AnteNiceneFathers, u"Tertullien - Contre Marcion Livre 3", u"TM3", true},
        {WorkCorpus::AnteNiceneFathers, u"Tertullien - Contre Marcion Livre 4", u"TM4", true},
        {WorkCorpus::AnteNiceneFathers, u"Tertullien - Contre Marcion Livre 5", u"TM5", true},
        {WorkCorpus::AnteNiceneFathers, u"Tertullien - Contre Hermogène", u"TAH", true},
        {WorkCorpus::AnteNiceneFathers, u"Tertullien - Contre les Valentiniens", u"TAV", true},
        {WorkCorpus::AnteNiceneFathers, u"Tertullien - Sur la chair du Christ", u"TFC", true},
        {WorkCorpus::AnteNiceneFathers, u"Tertullien - Sur la résurrection de la chair", u"TRF", true},
        {WorkCorpus::AnteNiceneFathers, u"Tertullien - Contre Praxeas", u"TPR", true},
        {WorkCorpus::AnteNiceneFathers, u"Tertullien - Scorpiace", u"TSC", true},
        {WorkCorpus::AnteNiceneFathers, u"Tertullien - Contre toutes les hérésies", u"AAH", true},
        {WorkCorpus::AnteNiceneFathers, u"Tertullien - Sur la repentance", u"TOR", true},
        {WorkCorpus::AnteNiceneFathers, u"Tertullien - Sur le baptême", u"TBa", true},
        {WorkCorpus::AnteNiceneFathers, u"Tertullien - Sur la prière", u"TOP", true},
        {WorkCorpus::AnteNiceneFathers, u"Tertullien - Ad martyras", u"TAM", true},
        {WorkCorpus::AnteNiceneFathers, u"Tertullien - Martyr de Perpétue et Félécie", u"TPF", true},
        {WorkCorpus::AnteNiceneFathers, u"Tertullien - Sur la patience", u"TPA", true},
        {WorkCorpus::AnteNiceneFathers, u"Tertullien - Sur le Pallium", u"TPl", true},
        {WorkCorpus::AnteNiceneFathers, u"Tertullien - Sur les ornements des femmes", u"TAW", true},
        {WorkCorpus::AnteNiceneFathers, u"Tertullien - Sur le voile des vierges", u"TVV", true},
        {WorkCorpus::AnteNiceneFathers, u"Tertullien - A sa femme", u"THW", true},
        {WorkCorpus::AnteNiceneFathers, u"Tertullien - Exhortation à la chasteté", u"TEC", true},
        {WorkCorpus::AnteNiceneFathers, u"Tertullien - Sur la monogamie", u"TOM", true},
        {WorkCorpus::AnteNiceneFathers, u"Tertullien - Sur la modestie", u"TMD", true},
        {WorkCorpus::AnteNiceneFathers, u"Tertullien - Sur les fêtes", u"TOF", true},
        {WorkCorpus::AnteNiceneFathers, u"Tertullien - De fuga in persecutione", u"TFP", true},
        {WorkCorpus::AnteNiceneFathers, u"Munucius Felix - L'Octavius", u"MFO", true},
        {WorkCorpus::AnteNiceneFathers, u"Munucius Felix - Instructions de Commodianus", u"MFC", true},
        {WorkCorpus::AnteNiceneFathers, u"Origène - Prologue", u"OPP", true},
        {WorkCorpus::AnteNiceneFathers, u"Origène - De Principiis Livre 1", u"OP1", true},
        {WorkCorpus::AnteNiceneFathers, u"Origène - De Principiis Livre 2", u"OP2", true},
        {WorkCorpus::AnteNiceneFathers, u"Origène - De Principiis Livre 3", u"OP3", true},
        {WorkCorpus::AnteNiceneFathers, u"Origène - De Principiis Livre 4", u"OP4", true},
        {WorkCorpus::AnteNiceneFathers, u"Origène - Lettres", u"OLt", true},
        {WorkCorpus::AnteNiceneFathers, u"Origène - Contre Celse", u"OAC", true},
        {WorkCorpus::AnteNiceneFathers, u"Hippolyte - Réfutation de toutes les hérésies", u"HRH", true},
        {WorkCorpus::AnteNiceneFathers, u"Anonyme - Canon de Muratori", u"TMC", true},
        {WorkCorpus::AnteNiceneFathers, u"Clément d'Alexandrie - Pédagogue Livre 4", u"CI4", false},
        {WorkCorpus::AnteNiceneFathers, u"Clément d'Alexandrie - Pédagogue Livre 5", u"CI5", false},
        {WorkCorpus::AnteNiceneFathers, u"Clément d'Alexandrie - Pédagogue Livre 6", u"CI6", false},
        {WorkCorpus::AnteNiceneFathers, u"Clément d'Alexandrie - Pédagogue Livre 7", u"CI7", false},
        {WorkCorpus::AnteNiceneFathers, u"Clément d'Alexandrie - Pédagogue Livre 8", u"CI8", false},
        {WorkCorpus::AnteNiceneFathers, u"Origène - Réfutation de toutes les hérésies", u"HRH", false},
        {WorkCorpus::Josephus, u"Antiquités judaïques", u"Ant", true, 603},
        {WorkCorpus::Josephus, u"Guerre des Juifs", u"Jwr", true, 22},
        {WorkCorpus::Josephus, u"Vie de FJ", u"Lif", true},
        {WorkCorpus::Josephus, u"Contre Apion", u"Apn", true, 1318},
        {WorkCorpus::Homer, u"Iliade", u"ILI", true},
        {WorkCorpus::Homer, u"Odyssée", u"ODY", true},
    };
    // clang-format on
    return rows;
}

// Turns a title into its code within one corpus: "Iliade" gives "ILI" for Homer and an empty
// string for Josephus. It does not look at `listed`, so a work left out of workList, such as
// "Lettre à Diognète", still gives its code, "Dio".
QString workCode(WorkCorpus corpus, const QString& title) {
    // The comparison is exact, accents and case included. A title changed in the table is no
    // longer found by a caller that still holds the old spelling, so both have to change together.
    for (const WorkTitle& w : workTitles())
        if (w.corpus == corpus && title == QStringView(w.title)) return QString::fromUtf16(w.code);
    // An empty string marks an unknown title; no row has an empty code, so the two cannot be
    // confused.
    return {};
}

// The titles come out in table order, not sorted, so moving a row in the table moves it in the
// list too. For Homer the result is "Iliade", then "Odyssée".
QStringList workList(WorkCorpus corpus) {
    QStringList out;
    // Rows with `listed` false are skipped here only. The Pédagogue books 4 to 8 are such rows:
    // they do not appear in the list, yet workCode resolves their titles and their codes still
    // count as verse keys. Removing such a row instead of leaving it unlisted would lose both.
    for (const WorkTitle& w : workTitles())
        if (w.corpus == corpus && w.listed) out << QString::fromUtf16(w.title);
    // The strings are the very titles that the other two lookups compare, so an entry of this list
    // can be passed back to them unchanged, together with the same corpus.
    return out;
}

// Finds the row as workCode does, by corpus and exact title, and reads its page: "Guerre des
// Juifs" of Josephus gives 22 and "Contre Apion" 1318.
int workPdfPage(WorkCorpus corpus, const QString& title) {
    // The first row that matches decides, even when it states no page of its own; the search does
    // not go on to look for another.
    for (const WorkTitle& w : workTitles())
        if (w.corpus == corpus && title == QStringView(w.title)) return w.pdfPage;
    // 0 is the answer for a title that the corpus does not hold; the pages written in the table
    // are all above it.
    return 0;
}

}  // namespace kestrin
