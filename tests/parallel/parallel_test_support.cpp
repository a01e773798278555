#include "parallel_test_support.h"

namespace kestrin::test {

QStringList& viewerCalls() {
    static QStringList calls;
    return calls;
}

}  // namespace kestrin::test
