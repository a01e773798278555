#pragma once
#include <QString>

namespace kestrin {

// The program's one settings file, at the install folder's root. The program reads it and never
// writes it. Each line "name = value" sets one value; blank lines and lines that begin with "#" or
// ";" are comments; the last line naming a value wins.
inline const QString kSettingsFile = QStringLiteral("\\kestrin.ini");

// The value of a setting, or `defaultValue` when the file or the line is missing or the file
// cannot be read.
QString setting(const QString& name, const QString& defaultValue);

}  // namespace kestrin
