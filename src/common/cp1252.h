#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace kestrin::cp1252 {

// Windows-1252, lossless: every byte maps to one QChar and back. The five bytes the code page
// leaves undefined map to the C1 control characters of the same value.
QChar toChar(unsigned char byte);
// The byte of a character, or '?' when the character has none.
char toByte(QChar c);
bool hasByte(QChar c);
// Whether every character of the text has a byte: the text encodes without loss.
bool hasBytes(QStringView text);

QString decode(QByteArrayView bytes);
// Decodes into `out`, which has room for one character a byte.
void decodeInto(QByteArrayView bytes, QChar* out);
QByteArray encode(const QString& text);

}  // namespace kestrin::cp1252
