#include "parallel_test_support.h"

namespace kestrin::test {}  // namespace kestrin::test
