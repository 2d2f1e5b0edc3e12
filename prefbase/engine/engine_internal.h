// State and operations of the defaults engine shared by its sources.
#ifndef PREFBASE_ENGINE_ENGINE_INTERNAL_H
#define PREFBASE_ENGINE_ENGINE_INTERNAL_H

#include "prefbase/catalogue.h"

namespace prefbase::engine {

// Whether cdUIdbInit has built the tables.
bool tables_built();

// The generic slots of the modules.
void generic_load(CD_module_s* module, int unitRule);
void generic_validate(CD_module_s* module);

} // namespace prefbase::engine

#endif // PREFBASE_ENGINE_ENGINE_INTERNAL_H
