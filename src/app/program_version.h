/*
 * Keeps the version as three integers and joins them with dots, without zero padding, into the
 * version text.
 */
#pragma once
#include <QString>

namespace kestrin {

constexpr int kVersionMajor = 2;
constexpr int kVersionMinor = 6;
constexpr int kVersionRevision = 4;

// "2.6.4"
inline QString programVersionNumber() {
    return QString::number(kVersionMajor) + u'.' + QString::number(kVersionMinor) + u'.' +
           QString::number(kVersionRevision);
}

}  // namespace kestrin
