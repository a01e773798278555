#pragma once
#include <QByteArrayView>
#include <QString>

namespace kestrin {

// The French Strong dictionaries \modules\Strong\sgf.dat (Greek) and shf.dat (Hebrew). A record is
// a key line (the number in five digits, "00430"), a header line holding the lemma between " \" and
// "\n", then definition lines up to the next key line.

// The key form of a number: the value of its leading digits, zero-padded to five digits ("430",
// "0430" and "00430" give "00430"; a longer value is kept as it is; no leading digit gives "00000").
QString strongKeyForm(const QString& numero);
// The key form with its leading zeros cut as shown after "Strong : " ("00430" gives "430").
QString strongDisplayForm(const QString& key);

// One record of a Strong dictionary as stored: the lemma in the dictionary's letter notation (the
// text between " \" and the following "\n", backslashes removed, trimmed) and the definition lines
// joined with no separator. `found` is false when no key line equals the key.
struct StrongRecord {
    bool found = false;
    QString lemma;
    QString definition;
};
StrongRecord findStrongRecord(QByteArrayView dictionary, const QString& key);

// The definition as shown and as written to the channel: trimmed, "\\" and "#" dropped, a line break
// before every sense marker ("1a)" ... "3f)", "1)" ... "6)") with one blank after it, double blanks
// made single.
QString formatStrongDefinition(const QString& definition);
// The lemma notations turned into the Bwgrkn and Bwhebb codings (the Greek one drops the lemma's
// first character; the Hebrew one keeps it, the caller drops it).
QString convertGreekLemma(const QString& lemma);
QString convertHebrewLemma(const QString& lemma);

// Greek look-up: outside the New Testament (unless the version is "LXX") the number goes to the
// Hebrew look-up. Fills and shows frmResultatStrong and writes the definition to \tools\temp2.txt;
// `numero` comes back in key form. A missing dictionary throws FileError.
void fctLireStrongFrN(QString& numero);
// Hebrew look-up, as above on shf.dat; an empty `numero` does nothing.
void fctLireATFrN(QString& numero);

// Word-to-Strong look-ups through the verse token list of \tools\temp2.txt.
// French word of "LSG & Strong": its dictionary entry, or the message "Mot inconnu".
void fctLireStrongLSG2(QString& mot);
// Hebrew word of "BHS+": its Hebrew entry, or nothing.
void fctStrongBHSPlus(QString& mot);
// The number of the last line where the word is followed by " <", or empty; no window.
void fctLireStrongC(QString& mot);

// Whether the verse analyser frmAutomatos is shown. The first reading creates it, hidden, and its
// creation step reloads the passage; nothing shows it, so the look-ups show their result window.
bool isVerseAnalyserVisible();

}  // namespace kestrin

namespace kestrin {

// The O-key of a Strong number in \modules\Thayer\thayer.txt and the Greek-Hebrew equivalence
// files: every "0" written "O", left-padded with "O" to five characters; empty for a number of
// none or more than four characters.
QString oKeyOf(const QString& numeroWithOs);

// The English Thayer entry of a Greek number: frmParse2.Text1 gets the key field, then for each
// body field a blank, CR LF and the field, up to the next field that begins with "O"; empty when
// the key is empty or not found, or the file is missing. `numero` comes back with its zeros as
// "O", `entree` with the key.
void fctLireThayer(QString& numero, QString& entree);

}  // namespace kestrin
