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

// Prints one numbered warning of the validation report about `definition`,
// whose name is shown after `prefix` (the module name and an underscore, or
// nothing for New). `problem` may be null. Module check functions report
// through it.
void report_warning(const char* prefix, const CD_definition_s* definition, const char* problem);

} // namespace prefbase::engine

#endif // PREFBASE_ENGINE_ENGINE_INTERNAL_H
