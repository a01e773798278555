#pragma once
#include <QString>
#include <optional>

// The two lexicons a user adds entries to: \tools\lexiqueheb.dic (the Hebrew-French lexicon
// window) and \tools\lexiquegr.dic (the NT lexicon window). Each entry is one quoted record on its
// own line; an entry is appended whole or not at all, and nothing else rewrites these files.
namespace kestrin {

inline const QString kLexiqueHebreu = QStringLiteral("\\tools\\lexiqueheb.dic");
inline const QString kLexiqueGrecUtilisateur = QStringLiteral("\\tools\\lexiquegr.dic");

inline const QString kEntreeRefusee =
    QStringLiteral("Entrée refusée : un champ contient un guillemet ou une marque 1/, 2/, 3/ interdite.");
inline const QString kCaractereRefuse =
    QStringLiteral("Entrée refusée : un champ contient un caractère que le lexique ne peut pas enregistrer.");
inline const QString kAjoutImpossible = QStringLiteral("Impossible d'ajouter cette entrée au lexique.");

// A box's text on one line: each line break (CR LF, CR or LF) becomes one blank.
QString onOneLine(const QString& text);

// The record text of a Hebrew lexicon entry: Hebrew "1/" pronunciation "2/" French "3/" notes, the
// commas of the French text and the notes stored as "~", line breaks as blanks. None when the
// record would not read back as written: a field holds a double quote, the Hebrew field one of
// the markers "1/", "2/", "3/", the pronunciation "2/" or "3/", the French field "3/".
std::optional<QString> hebrewLexiconRecord(const QString& hebreu, const QString& prononciation,
                                           const QString& francais, const QString& notes);

// The record text of an NT lexicon entry: the Greek word, two blanks, the gloss, "    3/", the
// notes, commas of the gloss and the notes stored as "~", line breaks as blanks. None when a field
// holds a double quote, or the word or the gloss the marker "3/".
std::optional<QString> greekLexiconRecord(const QString& grec, const QString& francais, const QString& notes);

// Appends the record, between double quotes and followed by CR LF, to the user lexicon `path`.
// A refused record shows kEntreeRefusee, a record holding a character that Windows-1252 has no
// byte for shows kCaractereRefuse, and neither writes anything; a failed append leaves the file as
// it was and shows kAjoutImpossible (exclamation boxes). Returns whether the entry was written.
bool appendUserLexiconEntry(const QString& path, const std::optional<QString>& record);

// The setting that holds the SHA-256 digest (hexadecimal) of the Hebrew lexicon's edit password.
inline const QString kEditPasswordSetting = QStringLiteral("mot_de_passe_lexique_sha256");
// The digest of the program's built-in edit password (the password itself is not kept).
inline const QString kBuiltInEditPasswordDigest =
    QStringLiteral("3701dbb09881814039412ff7a627bdca960d4304b6c7a317d3abe2856416a45b");
// The digest a typed password must give: the setting's value in lower case, or without the setting
// the built-in digest.
QString lexiconEditPasswordDigest();
// Whether `typed` is the edit password: the digest of its UTF-8 bytes is lexiconEditPasswordDigest().
bool isLexiconEditPassword(const QString& typed);

}  // namespace kestrin
