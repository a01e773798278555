// Tables of text replacements applied in order: each row replaces every occurrence of its find text,
// left to right without overlap, in what the rows before it wrote, so a table's order is part of what
// it means.
#pragma once

#include <QString>
#include <cstddef>

#include "common/vbstring.h"

namespace kestrin {

struct ReplacementRow {
    const char16_t* find;
    const char16_t* by;
};

inline QString replaceRow(const QString& text, const ReplacementRow& row) {
    return vb::Replace(text, QString::fromUtf16(row.find), QString::fromUtf16(row.by));
}

template <std::size_t N>
QString replaceRows(QString text, const ReplacementRow (&rows)[N]) {
    for (const ReplacementRow& row : rows) text = replaceRow(text, row);
    return text;
}

}  // namespace kestrin
