#include "readers/readers_keyed.h"

namespace kestrin {

void fctEpurerLSG(QString& /*inutilise*/) { purgeStrongTags(); }

}  // namespace kestrin
