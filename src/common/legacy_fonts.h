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

// The characters that the coding `family` draws as punctuation (a comma, a full stop, a sof pasuq,
// a maqaf), as its table in fonts/ gives them; empty for a family that is not a coding font. The
// other bytes of a coding that are punctuation in Windows-1252 draw accents, breathings or vowels.
QString codingPunctuation(const QString& family);

// The folder the fonts are installed to: the install folder followed by "/fonts".
QString legacyFontsDir();

// The fontconfig file that the build installs beside the fonts of `fontsDir` ("fonts.conf"): it
// includes the system configuration, adds that folder and makes the legacy family names choose
// its fonts first. Returns its path, empty when the folder has none. The program puts it into
// FONTCONFIG_FILE before the web engine starts, so that generated pages naming these families
// show them; nothing is written.
QString webFontConfig(const QString& fontsDir);

}  // namespace kestrin
