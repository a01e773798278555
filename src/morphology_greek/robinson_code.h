#pragma once
#include <QString>

namespace kestrin {

// An English description of a Robinson code, lower-cased, turned into French by the ordered list
// of replacements (each one on the whole text before the next).
QString frenchRobinsonDescription(const QString& english);

}  // namespace kestrin
