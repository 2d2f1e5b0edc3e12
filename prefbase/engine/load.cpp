// Writing loaded values into the targets of the modules' defaults.
#include "prefbase/engine/engine_internal.h"

namespace prefbase::engine {

void generic_load(CD_module_s*, int) {}

void generic_validate(CD_module_s*) {}

} // namespace prefbase::engine
