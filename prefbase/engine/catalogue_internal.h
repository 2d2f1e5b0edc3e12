// Operations on the catalogue that the engine and the module tables share.
#ifndef PREFBASE_ENGINE_CATALOGUE_INTERNAL_H
#define PREFBASE_ENGINE_CATALOGUE_INTERNAL_H

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "prefbase/catalogue.h"
#include "prefbase/engine/module_services.h"

namespace prefbase::engine {

// The catalogue, in its fixed order, ended by an empty-named record.
CD_module_s* catalogue();
CD_module_s* module_named(std::string_view name);

// A descriptor found by full name and the index of the module that holds it:
// -1 when not found, 0 (the New module) when only the files define it.
struct Found {
    CD_definition_s* definition = nullptr;
    int module = -1;
};
Found find_default(std::string_view fullName);
// The same for a name that holds no NUL byte (measured as a C text).
Found find_c_default(std::string_view fullName);

// A module's table pointers and counts as they were, to tell whether
// anyone installed, replaced or shortened a table since.
struct TablesSnapshot {
    CD_definition_s* tables[3] = {};
    int32_t counts[3] = {};

    TablesSnapshot() = default;
    explicit TablesSnapshot(const CD_module_s& module)
        : tables{module.tables[0], module.tables[1], module.tables[2]}, counts{module.counts[0], module.counts[1],
                                                                               module.counts[2]}
    {
    }
    // Field by field: every lookup asks this, and a call to memcmp costs more.
    bool same_as(const CD_module_s& module) const
    {
        return tables[0] == module.tables[0] && counts[0] == module.counts[0] && tables[1] == module.tables[1] &&
               counts[1] == module.counts[1] && tables[2] == module.tables[2] && counts[2] == module.counts[2];
    }
};

// What the answer of a find rests on, so that a caller may keep it: the
// state of the catalogue's tables, the module whose index answered, New's
// entries when New was asked, and whether a table that can change unseen
// (one searched without an index) took part.
struct FindBasis {
    unsigned epoch = 0;
    int module = -1;
    unsigned newGeneration = 0; // 0: New was not asked
    TablesSnapshot newTables;
    bool lasting = true;
};
// find_c_default, adding to `basis` what the answer rests on.
Found find_c_default(std::string_view fullName, FindBasis& basis);
// Whether a find with that basis would answer the same now.
bool basis_holds(const FindBasis& basis);

// The generic find of every module: binary search over its three tables.
CD_definition_s* find_in_module(CD_module_s* module, const char* name);

// Held while a load sets values from files: names that no table declares are
// gathered unsorted in New while it lasts (its find still sees them) and
// sorted into place when the outermost one ends, so that a load does not
// cost the square of the names it adds. Nothing but the load's own updates
// may walk New's tables meanwhile.
class UndeclaredLoad {
public:
    UndeclaredLoad();
    ~UndeclaredLoad();
    UndeclaredLoad(const UndeclaredLoad&) = delete;
    UndeclaredLoad& operator=(const UndeclaredLoad&) = delete;
};

// A module may declare a name more than once (one default serving several
// features, each with its own target). The descriptors of the name that
// `found` holds: the found one and those of the same name after it in its
// table. What a file sets for the name, it sets for each of them.
std::span<CD_definition_s> same_named(const Found& found);

// Table mechanics for the module builders.
void reset_definitions(CD_definition_s* table, int count);
void sort_definitions(CD_definition_s* table, int count);
// A process-lifetime copy of a table composed at build time.
CD_definition_s* persist_table(const CD_definition_s* composed, int count);
// Byte-order comparison of names, the sort and search key of every table.
int compare_names(const char* left, const char* right);

// The current value text: the long value when there is one, else `value`.
const char* current_value(const CD_definition_s& definition);

// Records a value text that a file set on `line`.
void set_value(CD_definition_s& definition, const char* text, int line);

// strtod in the C locale and rounding to nearest, whatever the process's
// number locale and rounding mode: the one reading of a real in a value.
double parse_real(const char* text, char** end);

// The type's text rule applied to `text`, result into `target`.
bool convert(const CD_definition_s& definition, const char* text, void* target);

// The rule applied to the value the files set, into `target`. A default
// that no file set has no value of its own: its empty text never counts as
// converted, not even where the keyword list holds the empty keyword, so
// that it takes its built-in value. (The rule still runs, leaving in the
// target what a failed conversion leaves.)
bool convert_file_value(const CD_definition_s& definition, void* target);

// The keyword rule of QK_VALUE, QK_VALUE_BF and QK_COLOR; false for others.
bool keyword_to_integer(const CD_definition_s& definition, const char* text, int* out);

// The keyword of the first entry with `value`, or null.
const char* keyword_for_integer(const CD_keyword_s* keywords, int value);

// Display name of a value type; "INVALID" for values without one.
const char* type_display_name(int type);

// 2 for a name whose only underscore is followed by "EU" at its end, 1 for
// "MU", else 0.
int unit_class(const CD_definition_s& definition);

enum class Platform { Neither, This, Other };
// "_WIN" names are this platform's, "_UNX" names another's.
Platform platform_class(std::string_view fullName);

// Colour numbers "1" to "216" as a keyword list (built on first use).
const CD_keyword_s* colour_numbers();

} // namespace prefbase::engine

#endif // PREFBASE_ENGINE_CATALOGUE_INTERNAL_H
