/*
 * Searches the Hebrew-French lexicon in either direction and puts the first matching record into
 * the lexicon window. Both look-ups give their own test to one scanner, which cuts each record
 * into four fields and answers Missing, NoMatch or Match. The window's case box chooses between
 * equality with the whole field and a case-blind search inside it. The Hebrew look-up ends at a
 * failure, while the French one can loop with the case box cleared.
 */
#include <functional>

#include "common/file_error.h"
#include "common/install_folder.h"
#include "common/text_file.h"
#include "common/vbstring.h"
#include "lexicons/frm_dico_hebreu.h"
#include "lexicons/hebrew_lexicon.h"
#include "lexicons/user_lexicons.h"
#include "platform/services.h"
#include "readers/module_scan.h"

namespace kestrin {
namespace {

using namespace Qt::StringLiterals;

// Commas are stored as '~' in the French and notes fields: "roi~ prince" is shown as "roi,
// prince".
QString shown(const QString& stored) {
    QString s = stored;
    s.replace(u'~', u',');
    return s;
}

// An empty `mot` is contained in any field, so it would match the first readable record.
bool containsNoCase(const QString& field, const QString& mot) {
    return vb::LCase(field).contains(vb::LCase(mot));
}

// Missing covers an absent file and a failed read alike. It is kept apart from NoMatch so that the
// French look-up offers a wider search only when the lexicon was really searched.
enum class Scan { Missing, NoMatch, Match };

// Scans the lexicon for the first entry that `matches`; the notes box reads "Pas de résultat !" as
// soon as a record fails. A lexicon that cannot be read changes nothing.
Scan scan(const std::function<bool(const HebrewEntry&)>& matches, HebrewEntry& found) {
    const QString path = installPath(kLexiqueHebreu);
    QStringList records;
    try {
        if (!fileExists(path)) return Scan::Missing;
        records = moduleFields(path, EmptyModule::HasNoLines);
    } catch (const FileError&) {
        return Scan::Missing;
    }
    FrmDicoHebreu& w = *frmDicoHebreu;
    for (const QString& record : records) {
        const std::optional<HebrewEntry> e = cutHebrewRecord(record);
        if (e && matches(*e)) {
            // `found` is written only on a match; after Missing or NoMatch it still holds what the
            // caller put there.
            found = *e;
            return Scan::Match;
        }
        w.txtNotes->setText(kPasDeResultat);
    }
    w.txtNotes->setText(kPasDeResultat);
    return Scan::NoMatch;
}

// `writeHebrew` is false after an exact Hebrew search, where the entry's Hebrew equals the word
// searched for.
void show(const HebrewEntry& e, bool writeHebrew) {
    FrmDicoHebreu& w = *frmDicoHebreu;
    w.txtPrononciation->setText(e.prononciation);
    w.txtFrancais->setText(shown(e.francais));
    w.txtNotes->setText(shown(e.notes));
    if (writeHebrew) w.txtHebreu->setText(e.hebreu);
}

}  // namespace

std::optional<HebrewEntry> cutHebrewRecord(const QString& record) {
    const qsizetype p1 = record.indexOf(u"1/"_s), p2 = record.indexOf(u"2/"_s), p3 = record.indexOf(u"3/"_s);
    // Each marker must start at or after the end of the one before, which keeps the lengths below
    // from going negative. "ab1/av2/pere3/S1" has its markers at 2, 6 and 12 and gives "ab", "av",
    // "pere" and "S1".
    if (p1 < 0 || p2 < p1 + 2 || p3 < p2 + 2) return std::nullopt;
    return HebrewEntry{record.left(p1), record.mid(p1 + 2, p2 - p1 - 2), record.mid(p2 + 2, p3 - p2 - 2),
                       record.mid(p3 + 2)};
}

void fctHebreuFrancais(QString& mot) {
    const bool exact = frmDicoHebreu->chkCase->Value();
    const QString word = mot;
    HebrewEntry e;
    const Scan r = scan(
        [&](const HebrewEntry& x) { return exact ? x.hebreu == word : containsNoCase(x.hebreu, word); }, e);
    if (r == Scan::Match) show(e, !exact);
}

void fctFrancaisHebreu(QString& mot) {
    const QString word = mot;
    // The offer is made again after every search that finds nothing, until the user says No.
    while (true) {
        // Read again on each round, because a Yes below clears the box and so makes the next pass
        // case-blind.
        const bool exact = frmDicoHebreu->chkCase->Value();
        HebrewEntry e;
        const Scan r = scan(
            [&](const HebrewEntry& x) {
                // The test runs on the displayed form, so a comma typed by the user matches a
                // stored '~'.
                const QString francais = shown(x.francais);
                return exact ? francais == word : containsNoCase(francais, word);
            },
            e);
        if (r == Scan::Missing) return;
        if (r == Scan::Match) {
            show(e, true);
            return;
        }
        const int answer = MsgBox(
            u"Pas de résultat pour ce terme !\nSouhaitez-vous lancer une recherche étendue ? "
            u"(Ne pas respecter la casse)"_s,
            vbYesNo + vbInformation, u"Aucune entrée dans le lexique"_s);
        // The window may have been closed meanwhile: then there is nothing left to fill.
        if (!frmDicoHebreu.exists()) return;
        FrmDicoHebreu& w = *frmDicoHebreu;
        if (answer == vbYes) {
            w.chkCase->setValue(false);
            w.txtFrancais->setText(word);
            continue;
        }
        // Timer1 reruns the search, so left running it could ask the same question again just
        // after a No.
        w.Timer1->setEnabled(false);
        w.txtNotes->setText(QString());
        w.txtFrancais->setText(word);
        return;
    }
}

}  // namespace kestrin
