// What the module tables may ask of the engine: installing a built table,
// knowing their place in the catalogue, and reporting from their check
// functions during a validation run. Modules reach the engine only through
// this header.
#ifndef PREFBASE_ENGINE_MODULE_SERVICES_H
#define PREFBASE_ENGINE_MODULE_SERVICES_H

#include <span>
#include <string_view>

#include "prefbase/catalogue.h"
#include "prefbase/engine/name_index.h"

namespace prefbase::engine {

// Number of modules in the catalogue; the array holds one more, empty-named
// record that ends it.
inline constexpr int kModuleCount = 20;
inline constexpr int kNewModule = 0;

// Resets and sorts `table` and makes it the module's table `slot`.
void install_table(CD_module_s* module, int slot, CD_definition_s* table, int count);
// Makes `table` the module's table `slot` as it is: a table just composed in
// name order, with no value recorded. Start-up installs every table so,
// without another pass over the descriptors.
void install_fresh_table(CD_module_s* module, int slot, CD_definition_s* table, int count);
// What is known of a module table's names when the table compiles: the
// index of its names and the positions whose name the next one repeats.
struct TableIndex {
    std::span<const NameSlot> slots;
    std::span<const uint16_t> repeats;
};
// Finds the module's names through `index` (of the names of its table 0,
// which is its only table) for as long as its tables stay as they are now.
void attach_name_index(CD_module_s* module, TableIndex index);

// The position of a module record in the catalogue (0 for New), or -1 for a
// record that is not one of the catalogue's (tests build such records).
int catalogue_position(const CD_module_s* module);
// The position of the module of that name, or -1.
int module_position(std::string_view name);

// Prints one numbered warning of the validation report about `definition`,
// whose name is shown after `prefix` (the module name and an underscore, or
// nothing for New). `problem` may be null.
void report_warning(const char* prefix, const CD_definition_s* definition, const char* problem);
// Prints a note about `definition` that the report does not number or count:
// the value still serves.
void report_note(const char* prefix, const CD_definition_s* definition, const char* problem);
// The prefix of the module being validated, for module check functions
// that report through report_warning.
const char* validation_prefix();

} // namespace prefbase::engine

#endif // PREFBASE_ENGINE_MODULE_SERVICES_H
