/*
 * Holds the one call list that the recording controls share.
 */
#include "support/recorders.h"

namespace kestrin::test {

QStringList& viewerCalls() {
    static QStringList calls;
    return calls;
}

}  // namespace kestrin::test
