#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

namespace kestrin::test {

// The bytes of one entry of a ZIP file (stored or deflated), found through the file's central
// directory; none when the file cannot be read, holds no such entry or the entry is damaged.
std::optional<QByteArray> zipEntry(const QString& zipPath, const QString& name);

}  // namespace kestrin::test
