/*
 * Defines the category object behind the header's declaration, once for the program.
 */
#include "common/program_log.h"

namespace kestrin {

Q_LOGGING_CATEGORY(lcKestrin, "kestrin")

}  // namespace kestrin
