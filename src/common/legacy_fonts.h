#pragma once
#include <QString>

namespace kestrin {

// The fonts of the legacy 8-bit codings (Bwgrkn, Bwhebb, OLBHEB, OLBGRK, Grenet, SPIonic, Symbol)
// are generated at build time into one folder. Text keeps its Windows-1252 bytes; these fonts
// draw each byte as its Greek or Hebrew sign.

// Registers every .ttf of `fontsDir` with Qt, so that the legacy family names resolve to these
// fonts in widgets, ahead of any system font or alias of the same name. Call it once the
// application object exists and before any window is created. Returns false when the folder
// holds no font or a font could not be registered.
bool registerLegacyFonts(const QString& fontsDir);

// Whether `family` names one of these fonts (the names compare as Windows compares them,
// ignoring case).
bool isLegacyFontFamily(const QString& family);

// The folder the fonts are installed to: the install folder followed by "/fonts".
QString legacyFontsDir();

// Writes a fontconfig file that includes the system configuration, adds `fontsDir` and makes
// the legacy family names choose the fonts of that folder first. Returns its path (empty on
// failure); the program puts it into FONTCONFIG_FILE before the web engine starts, so that
// generated pages naming these families show them.
QString writeWebFontConfig(const QString& fontsDir);

}  // namespace kestrin
