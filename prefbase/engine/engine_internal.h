// State and operations of the defaults engine shared by its sources.
#ifndef PREFBASE_ENGINE_ENGINE_INTERNAL_H
#define PREFBASE_ENGINE_ENGINE_INTERNAL_H

#include <string>
#include <vector>

#include "prefbase/catalogue.h"

namespace prefbase::engine {

// Whether cdUIdbInit has built the tables.
bool tables_built();
// Whether the defaults files were read (or the manager replaced them).
bool engine_loaded();
// Builds the tables when they are not built yet.
void ensure_tables();

// The generic slots of the modules.
void generic_load(CD_module_s* module, int unitRule);
void generic_validate(CD_module_s* module);

// The typed lookup of one exact full name: 1 from the files or the
// preference manager, -1 built-in value, 0 unknown, mismatch or no value.
int typed_lookup(const char* fullName, int type, void* out);

// Reads from the preference manager (when it replaces the defaults files).
int preference_typed_read(const char* fullName, int type, void* out);
int preference_text_read(const char* fullName, char* out);

// Prints one numbered warning of the validation report about `definition`,
// whose name is shown after `prefix` (the module name and an underscore, or
// nothing for New). `problem` may be null.
void report_warning(const char* prefix, const CD_definition_s* definition, const char* problem);
// The prefix of the module being validated, for module check functions
// that report through report_warning.
const char* validation_prefix();
// The problems that the default's validation test finds in `text`, in the
// order the report would print them; nothing is printed or counted.
std::vector<std::string> test_problems(CD_definition_s& definition, const char* text);

} // namespace prefbase::engine

#endif // PREFBASE_ENGINE_ENGINE_INTERNAL_H
