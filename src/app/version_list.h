#pragma once
#include <QStringList>

namespace kestrin {

// The entries of the main window's version list, in order; "--" lines separate the groups.
const QStringList& versionList();

}  // namespace kestrin
