#pragma once
#include <QString>
#include <optional>

// The apparatus look-up: the entry of one New Testament verse cut out of its book's apparatus
// page, repaired where the page's word-processor HTML breaks a tag over two lines.
namespace kestrin {

// The entry marker of a verse: ">", the chapter, ":", the verse, "<".
QString apparatusMarker(const QString& chapitre, const QString& verset);

// The entry of the marker in a page: from the line holding the marker up to the next line that
// holds "</b>" without the marker, the page's line breaks dropped; the last occurrence wins. None
// when no line holds the marker or the page cannot be read.
std::optional<QString> apparatusEntry(const QString& page, const QString& marker);

// Completes an entry whose first line begins inside the opening tags of its paragraph, and cuts a
// span opening left dangling at its end.
QString repairApparatusEntry(const QString& entry);

// The whole text of the page shown for a verse: the repaired entry or the no-entry text, followed
// by one line end. None for a book outside the apparatus table.
std::optional<QString> apparatusPageText(const QString& livre, const QString& chapitre,
                                         const QString& verset);

}  // namespace kestrin
