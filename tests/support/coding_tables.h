#pragma once
#include <QMap>
#include <QString>

namespace kestrin::test {

// One row of a coding's table in fonts/tables: what the glyph of a byte draws and how.
struct CodingGlyph {
    QString unicode;  // the code points the glyph draws
    QString kind;     // "base", "composite", "mark" or "space"
};

// The table of a coding font family ("Bwgrkn", "Bwhebb"...), by Windows-1252 character; empty for
// an unknown family.
QMap<QChar, CodingGlyph> codingTable(const QString& family);

// The Unicode text that a coding font draws for `text`, in reading order: each letter with the
// marks stored after it; for a right-to-left coding stored in display order (Hebrew) the letters
// are taken from the right. A byte without a glyph gives U+FFFD. The result is in NFC.
QString drawnText(const QString& family, const QString& text, bool rightToLeft = false);

}  // namespace kestrin::test
