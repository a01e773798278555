/*
 * Turns a Robinson code into a French description. The code is looked up in a text file that holds
 * each description in English on the line after its code, and the English is then translated by
 * running an ordered table of replacements over it. The caller's string carries the code in and
 * the description out, and comes back empty when none is found.
 */
#include "common/cp1252.h"
#include "common/file_error.h"
#include "common/install_folder.h"
#include "common/replacement_rows.h"
#include "common/text_file.h"
#include "common/vbstring.h"
#include "morphology_greek/greek_morphology.h"
#include "morphology_greek/robinson_code.h"

namespace kestrin {
namespace {

using namespace Qt::StringLiterals;

// In order: a later step also works on what an earlier one wrote ("verb" then "adverb" makes
// "adverbee", which the last step mends).
const ReplacementRow kReplacements[] = {
    {u"conjunctive particle", u"particule conjonctive"},
    {u"proper noun", u"nom propre"},
    {u"personal pronoun", u"pronom personnel"},
    {u"relative pronoun", u"pronom relatif"},
    {u"demonstrative pronoun", u"pronom démonstratif"},
    {u"reflexive pronoun", u"pronom réfléchi"},
    {u"personal adjective", u"adjectif personnel"},
    {u"relative adjective", u"adjectif relatif"},
    {u"demonstrative adjective", u"adjectif démonstratif"},
    {u"reflexive adjective", u"adjectif réfléchi"},
    {u"definite article", u"article défini"},
    {u"indefinite article", u"article indéfini"},
    {u"adjective", u"adjectif"},
    {u"noun", u"nom"},
    {u"verb", u"verbe"},
    {u"pronoun", u"pronom"},
    {u"adverb", u"adverbe"},
    {u"preposition", u"préposition"},
    {u"participle", u"participe"},
    {u"nominative", u"nominatif"},
    {u"accusative", u"accusatif"},
    {u"dative", u"datif"},
    {u"genitive", u"genitif"},
    {u"vocative", u"vocatif"},
    {u"masculine", u"masculin"},
    {u"feminine", u"feminin"},
    {u"neuter", u"neutre"},
    {u"singular", u"singulier"},
    {u"plural", u"pluriel"},
    {u"middle or passive", u"moyen ou passif"},
    {u"active", u"actif"},
    {u"passive", u"passif"},
    {u"middle", u"moyen"},
    {u"deponent", u"déponent"},
    {u"relative", u"relatif"},
    {u"demonstrative", u"demonstratif"},
    {u"reflexive", u"réfléchi"},
    {u"personal", u"personnel"},
    {u"interrogative", u"interrogatif"},
    {u"first person", u"1ère pers."},
    {u"second person", u"2ème pers."},
    {u"third person", u"3ème pers."},
    {u"present", u"présent"},
    {u"aorist", u"aoriste"},
    {u"future", u"futur"},
    {u"pluperfect", u"p-q-p"},
    {u"perfect", u"parfait"},
    {u"indicative", u"indicatif"},
    {u"imperative", u"imperatif"},
    {u"subjonctive", u"subjonctif"},
    {u"subjunctive", u"subjonctif"},  // the English spelling too
    {u"infinitive", u"infinitif"},
    {u"comparative", u"comparatif"},
    {u"superlative", u"superlatif"},
    {u"particle", u"particule"},
    {u"conjunction", u"conjonction "},
    {u"indefinite", u"indéfini"},
    {u"attic form", u"(forme attique)"},
    {u"contracted", u"contracte"},
    {u"inpure", u"impropre"},
    {u"irregular", u"irrégulière"},
    {u" or ", u" ou "},
    {u"form", u"forme"},
    {u"negative", u"négatif"},
    {u"indeclinable", u"indéclinable"},
    {u"definite", u"défini"},
    {u"combined", u"combiné"},
    {u"and", u"et"},
    {u"adverbee", u"adverbe"},
};

// Must stay identical to the text that the "attic form" row writes, because the split below finds
// the protected parts by it.
const QString kAtticForm = u"(forme attique)"_s;

// "form" becomes "forme" everywhere but inside the "(forme attique)" an earlier step wrote.
QString replaceOutsideAtticForm(const QString& text, const QString& find, const QString& by) {
    // Cutting the text at the protected phrase and joining it again with the same phrase leaves
    // that phrase untouched. A plain replacement would turn "(forme attique)" into "(formee
    // attique)".
    QStringList parts = text.split(kAtticForm);
    for (QString& p : parts) p = vb::Replace(p, find, by);
    return parts.join(kAtticForm);
}

}  // namespace

QString frenchRobinsonDescription(const QString& english) {
    // The search texts in the table are in lower case, so the description is brought to lower case
    // first.
    QString text = vb::LCase(english);
    // Replacements work on parts of words, so longer terms must stand before the shorter ones they
    // contain. "pluperfect" has to become "p-q-p" before the "perfect" row runs, or it would end
    // as "pluparfait"; "imperfect" has no row and becomes "imparfait" through "perfect". In full,
    // "noun, nominative singular masculine" gives "nom, nominatif singulier masculin".
    for (const ReplacementRow& r : kReplacements) {
        const QString find = QString::fromUtf16(r.find), by = QString::fromUtf16(r.by);
        text = find == u"form"_s ? replaceOutsideAtticForm(text, find, by) : vb::Replace(text, find, by);
    }
    return text;
}

void fctLireComplement(QString& code) {
    code = vb::Trim(code);
    // The code may arrive in braces, while the list is compared without them: "{N-NSM}" is looked
    // up as "N-NSM".
    code.remove(u'{');
    code.remove(u'}');
    std::optional<QString> english;
    // A missing list, or a code on the last line with no description after it, gives no
    // description, as a code the list lacks.
    runStep([&] {
        // Set when the line just read was the code, which makes the following line its
        // description.
        bool next = false;
        TextFile(installPath(u"\\lex\\Robinson.dat"_s)).forEachLine([&](QByteArrayView bytes) {
            const QString line = cp1252::decode(bytes);
            // Tested before the comparison, so the description line is taken as it stands and ends
            // the reading.
            if (next) {
                english = line;
                return false;
            }
            // The whole line must equal the code, capitals included; a line that only begins with
            // it does not count.
            next = line == code;
            return true;
        });
    });
    // The code is overwritten in both cases, so a caller that still needs it must keep a copy.
    code = english ? frenchRobinsonDescription(*english) : QString();
}

}  // namespace kestrin
