#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "common/codings.h"

// The Hebrew Old Testament readers of the main window.
namespace kestrin {

// "BHS": reference verse line of \modules\BHSv\wtt.txt (Bwhebb coding, display order), E3 codes of
// the 39 Old Testament books, last match. Turns on the passage box's right-to-left flag, writes the
// verse's words one per line to the BHS word list \tools\temp.txt when the verse is found, shows
// "ƒ" as "-", sets "Bwhebb" 18 and the reference.
void fctLireBHSV(QString& livre, QString& chapitre, QString& verset);

// "TM": coded verse record of \modules\bhs\bhs.txt with F3-BHS codes, first match. Sets "OLBHEB"
// 14, reverses the verse, turns it into the OLBHEB coding with the BHS letter table, puts ":" in
// front and right-aligns the box. A book outside the Old Testament shows a message box instead.
void fctLireBHS(QString& livre, QString& chapitre, QString& verset);

// ---- WHM

// The setting naming the key of the enciphered WHM modules, and its default.
inline const QString kWhmKeySetting = QStringLiteral("WHMKey");
inline const QString kWhmDefaultKey = QStringLiteral("k3s");

// The line decipher of the WHM modules: each byte minus the key byte at its position (the key
// restarting at its first character), plus 255 when negative. Bytes are Windows-1252.
QByteArray whmDecipherBytes(QByteArrayView line, QByteArrayView key);
QString fctdecrypter(const QString& texte, const QString& cle);

// The two-letter WHM code of a French Old Testament book name; empty for any other name.
QString whmBookCode(const QString& livre);

// One verse read from a WHM module.
struct WhmVerse {
    bool opened = false;  // the module file was found and read
    QStringList forms;    // each word's Bwhebb form (the window's word list)
    QStringList rests;    // each word line after its second field (the analysis list)
    QString richPrefix;   // put in front of the verse box's text: the last word first
    QString parseText1;   // the rests, each after CR LF
    QString parseText;    // the Bwhebb forms and "@" codes, each after CR LF
};

// Reads chapter:verse of a book from \modules\WHM\<code>.whm, deciphering each line with the key
// of the settings file. `livre` becomes its WHM code when the name is an Old Testament book; any
// other name reads no file. When the module was read, the three channel files
// \modules\WHM\temp.txt, temp2.txt and temp3.txt are written (one empty line each for a verse
// not found); a write the system refuses is kept in memory in the file's place (writeScratchChannel),
// and the verse is returned all the same. A word line without its two blanks or its
// "@" is skipped.
WhmVerse readWhmVerse(QString& livre, const QString& chapitre, const QString& verset);

// "WHM": empties the parse buffers and the two word lists of the Hebrew morphology window frmWHM,
// reads the verse (readWhmVerse), fills the lists, puts the words in front of the window's verse
// box, leaves the analysis texts and the forms with their codes in frmParse2.Text1 and .Text, and
// shows the window. When no module was read (a book outside the table, a missing file) the window
// is not shown. `livre` becomes its WHM code.
void fctLireWHM(QString& livre, QString& chapitre, QString& verset);

}  // namespace kestrin
