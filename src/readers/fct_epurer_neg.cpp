#include "readers/readers_keyed.h"

namespace kestrin {

void fctEpurerNEG(QString& /*inutilise*/) { purgeStrongTags(); }

}  // namespace kestrin
