#pragma once
#include <QString>

// String helpers with the semantics the stored data and the windows rely on: 1-based positions,
// blanks-only trimming, Windows-1252 case mapping, and the numeric prefix reading of Val.
namespace kestrin {

// The line break of the text boxes and of the files: CR LF.
inline const QString kCrLf = QStringLiteral("\r\n");

}  // namespace kestrin

namespace kestrin::vb {

QString Trim(const QString& s);  // removes leading and trailing blanks (U+0020) only
QString LTrim(const QString& s);
QString RTrim(const QString& s);

QString UCase(const QString& s);  // Windows-1252 letters, accented ones included
QString LCase(const QString& s);
QChar UCaseChar(QChar c);
QChar LCaseChar(QChar c);
// Case-insensitive equality over Windows-1252 letters.
bool equalsNoCase(const QString& a, const QString& b);

// Mid(s, start, length): start is 1-based; length < 0 means to the end. Out-of-range parts are empty.
QString Mid(const QString& s, qsizetype start, qsizetype length = -1);
QString Left(const QString& s, qsizetype length);
QString Right(const QString& s, qsizetype length);

// InStr: 1-based position of find in s searching from start, 0 when absent. An empty find
// returns start (when start <= Len(s)+1).
qsizetype InStr(qsizetype start, const QString& s, const QString& find);
inline qsizetype InStr(const QString& s, const QString& find) { return InStr(1, s, find); }
qsizetype InStrRev(const QString& s, const QString& find);

// Replaces every occurrence of find, left to right without overlap. An empty find changes nothing.
QString Replace(const QString& s, const QString& find, const QString& replacement);

// Val: reads the longest number at the start of s, skipping blanks, tabs and line feeds anywhere;
// an optional sign, digits, a decimal point, an exponent; "&H"/"&O" prefixes. No number gives 0.
double Val(const QString& s);

// The whole number at the start of s: an optional minus sign and digits (no blanks), 0 when
// the text does not start with one. Saturates at the limits of a 64-bit integer.
qint64 LeadingInteger(const QString& s);

}  // namespace kestrin::vb
