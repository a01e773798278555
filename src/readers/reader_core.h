#pragma once

#include <QString>
#include <optional>

#include "common/replacement_rows.h"
#include "platform/controls.h"

// The reader core: what every text-module reader does the same way.
//
// A reader turns a passage request (book name, chapter, verse, all text) into the verse shown in the
// main window:
//   1. it looks the book name up in its style of the book table set (common/book_tables.h);
//   2. it builds the verse key of its module format (verseLineKey, codedRecordKey, na26Key);
//   3. it scans its module file with findVerse, which returns the text that follows the key in the
//      matching record, or nothing;
//   4. it converts that text (tildesToCommas, replaceRows of common/replacement_rows.h) and writes
//      it, the font and the reference into the main window (showVerse, setPassageFont,
//      showReference).
//
// Module files are Windows-1252 bytes, read whole, with no index. A record is one of:
//   - RecordRead::Line: a whole line, commas included (the reference verse line);
//   - RecordRead::Field: one comma-delimited field, as the field-read primitive gives it
//     (fieldAt of common/text_file.h): blanks before the field are skipped; a field that begins
//     with a double quote runs to the next double quote, across commas and line ends; any other
//     field runs to the next comma or line end. Such modules store every "," of their text as "~".
// Lines end at CR LF, at a lone CR or at a lone LF; the last line needs no line end.
//
// A record matches when its first characters, as many as the key has, equal the key exactly (case
// counts); the verse text is the rest of the record. Match::First stops at the first such record,
// Match::Last reads to the end of the file and keeps the last one.
//
// The scan searches the raw bytes for the key and checks only the places where it occurs, so a
// request costs about one pass of a byte search over the file; only the text found is decoded.
//
// Failures: findVerse throws FileError when the file cannot be opened or read, or holds no record at
// all (an empty file). A reader lets it pass ("stops where it failed"); the load-passage operation
// catches it at its step boundary, so the passage box keeps what the reader had written.
namespace kestrin {

enum class RecordRead { Line, Field };
enum class Match { First, Last };

// Scans the module file `path` (as the data writes it: "\modules\lsg\lsgfr.txt") for `key`.
// Returns the decoded verse text after the key (with its "~" as stored), or nothing when no record
// matches. A key holding a character that has no Windows-1252 byte matches nothing.
std::optional<QString> findVerse(const QString& path, const QString& key, RecordRead read, Match match);

// Verse keys of the module formats. The chapter and verse are used exactly as given.
// Reference verse line: "Gen 1:1 " (code, blank, chapter, ":", verse, blank).
QString verseLineKey(const QString& code, const QString& chapitre, const QString& verset);
// Coded verse record: "Gen-1-1-" (code, "-", chapter, "-", verse, "-").
QString codedRecordKey(const QString& code, const QString& chapitre, const QString& verset);
// NA26 record: "Mat-01-01 " (code, "-", chapter, "-", verse, blank); the caller pads the numbers.
QString na26Key(const QString& code, const QString& chapitre, const QString& verset);

// The NA26 form of a chapter or verse: the value of the number the text starts with (blanks are
// ignored, no number gives 0), with a leading "0" below 10 ("1" gives "01", " 1" gives "01",
// "" gives "00", "12" gives "12").
QString twoDigitNumber(const QString& text);

// Every "~" of a stored text back to ",".
QString tildesToCommas(const QString& text);

// The readers' one way to the main window `frmBible`: only reader_core.cpp includes it.
void showVerse(const QString& text);                            // text of txtPassage
QString passageText();                                          // what txtPassage holds
void setPassageFont(const QString& fontName, double fontSize);  // size, then name, of txtPassage
void setPassageFontName(const QString& fontName);
void setPassageFontSize(double fontSize);
void setPassageAlignment(Alignment alignment);
void setPassageRightToLeft(bool rightToLeft);
// Caption of lblchapitre: livre, a blank, chapitre, ":" and verset.
void showReference(const QString& livre, const QString& chapitre, const QString& verset);
// The version name of cboversion.
QString versionName();
// The book box cbolivre, and the chapter and verse boxes as typed.
void setBookBoxText(const QString& livre);
QString chapterBoxText();
QString verseBoxText();
// The main window's title.
void setMainCaption(const QString& caption);

}  // namespace kestrin
