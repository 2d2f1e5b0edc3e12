// The catalogue as the view hands it out: the declared defaults of every
// module in declaration order, each described once, for the process.
#include <cstring>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "prefbase/boundary/guarded.h"
#include "prefbase/application.h"
#include "prefbase/catalogue_view.h"
#include "prefbase/defaults.h"
#include "prefbase/engine/catalogue_internal.h"
#include "prefbase/engine/engine_internal.h"
#include "prefbase/modules/table_rows.h"
#include "prefbase/plot.h"
#include "prefbase/view/view_internal.h"

namespace prefbase::view {
namespace {

bool is_keyword_type(int type) { return type == QK_VALUE || type == QK_VALUE_BF || type == QK_COLOR; }

// A text shorter than the suffix never matches, so substr is never asked for a start past the end.
bool ends_with(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// One catalogue module as the view hands it out; each entry's position field equals its index in
// entries, which is its declaration order.
struct Module {
    const char* name;
    std::vector<prefbase_default_s> entries; // declaration order
    std::vector<CD_definition_s*> definitions; // parallel to entries
};

// Built once by view() and never changed afterwards, so the addresses kept in the two maps and
// handed to callers stay valid for the process.
class View {
public:
    View() { build(); }

    // Catalogue order without the New module; an index into this vector is what entry.module_index
    // and the C API's module numbers mean.
    std::vector<Module> modules;

    // Gives null for a definition outside the declared modules, such as any held by New.
    const prefbase_default_s* entry_of(const CD_definition_s* definition) const
    {
        auto found = byDefinition_.find(definition);
        return found == byDefinition_.end() ? nullptr : found->second;
    }

    // Looks up by address, so only pointers into this view's own entries are found; a copied entry
    // gives null.
    CD_definition_s* definition_of(const prefbase_default_s* entry) const
    {
        auto found = byEntry_.find(entry);
        return found == byEntry_.end() ? nullptr : found->second;
    }

private:
    // Texts that the records point to; a deque keeps them in place.
    const char* keep(std::string text) { return texts_.emplace_back(std::move(text)).c_str(); }

    void build()
    {
        // The engine's tables must exist before the catalogue is walked.
        engine::ensure_tables();
        // The catalogue ends at a record with an empty name; New is skipped, so the index passed
        // to module_of counts only the modules kept.
        for (CD_module_s* module = engine::catalogue(); module->name[0] != '\0'; ++module)
            if (module != &engine::catalogue()[engine::kNewModule])
                modules.push_back(module_of(*module, static_cast<int>(modules.size())));
        // The maps are filled only once every module is in place, since they point into the
        // entries vectors.
        for (const Module& module : modules)
            for (size_t i = 0; i < module.entries.size(); ++i) {
                byDefinition_.emplace(module.definitions[i], &module.entries[i]);
                byEntry_.emplace(&module.entries[i], module.definitions[i]);
            }
        // Twins are found last: declared_twin goes through entry_of, which needs the definition
        // map complete for every module.
        for (Module& module : modules)
            for (prefbase_default_s& entry : module.entries)
                find_twins(entry);
    }

    // The table's descriptors in declaration order: the rows the table was
    // composed from tell each descriptor's position.
    static std::vector<CD_definition_s*> in_declaration_order(CD_module_s& module)
    {
        std::vector<CD_definition_s*> ordered;
        // positions[i] is the declared position of the i-th row of the first table.
        std::span<const uint16_t> positions = modules::declared_positions(module.name);
        // Positions are used only when they cover every row of a module held in the first table
        // alone; e.g. positions {2,0,1} put row 0 third, row 1 first and row 2 second.
        if (positions.size() == static_cast<size_t>(module.counts[0]) && module.tables[1] == nullptr &&
            module.tables[2] == nullptr) {
            ordered.resize(positions.size());
            for (size_t i = 0; i < positions.size(); ++i)
                ordered[positions[i]] = &module.tables[0][i];
            return ordered;
        }
        // Otherwise the tables are joined slot by slot as they stand, and a null table is skipped
        // whatever its count.
        for (int slot = 0; slot < 3; ++slot)
            for (int i = 0; module.tables[slot] && i < module.counts[slot]; ++i)
                ordered.push_back(&module.tables[slot][i]);
        return ordered;
    }

    Module module_of(CD_module_s& record, int index)
    {
        Module module{record.name, {}, in_declaration_order(record)};
        std::unordered_map<std::string_view, int> seen;
        for (CD_definition_s* definition : module.definitions) {
            prefbase_default_s entry = describe(record, *definition);
            entry.module_index = index;
            entry.position = static_cast<int32_t>(module.entries.size());
            // Counts earlier entries with the same short name in this module: the first gets 0,
            // the next 1, so a name declared twice still tells its entries apart.
            entry.repeat = seen[entry.name]++;
            module.entries.push_back(entry);
        }
        return module;
    }

    prefbase_default_s describe(const CD_module_s& module, const CD_definition_s& definition)
    {
        prefbase_default_s entry{};
        std::string name = definition.name ? definition.name : "";
        // The full name is the module name, an underscore and the short name, e.g. ABC and SIZE
        // give ABC_SIZE; it is a new string, so keep() holds it for the process.
        entry.full_name = keep(std::string(module.name) + "_" + name);
        entry.module = module.name;
        entry.name = definition.name ? definition.name : "";
        // A null built-in value is told as empty text, so callers never get null here.
        entry.built_in = definition.defaultValue ? definition.defaultValue : "";
        entry.type = definition.type;
        entry.test = definition.test;
        describe_test(definition, entry);
        entry.unit_rule = engine::unit_class(definition);
        // Judged by the full name; any class other than This or Other is told as any platform.
        switch (engine::platform_class(entry.full_name)) {
        case engine::Platform::This:
            entry.platform = PREFBASE_PLATFORM_THIS;
            break;
        case engine::Platform::Other:
            entry.platform = PREFBASE_PLATFORM_OTHER;
            break;
        default:
            entry.platform = PREFBASE_PLATFORM_ANY;
        }
        entry.target = target_of(definition);
        return entry;
    }

    // testData serves the converter and the test: a keyword list for a set
    // test and for a keyword type without a test, bound records for a bounds
    // test (but a colour's range, which the colour numbers make up).
    static void describe_test(const CD_definition_s& definition, prefbase_default_s& entry)
    {
        bool keywords = definition.test == QK_SET || (is_keyword_type(definition.type) && definition.test == QK_NO_TEST);
        const auto* list = static_cast<const CD_keyword_s*>(definition.testData);
        // Only a list with a first keyword is handed out; otherwise entry.keywords stays null.
        if (keywords && list && list->keyword)
            entry.keywords = list;
        // The same testData pointer is read again as bounds; only the test decides which reading
        // is used, and any other test leaves bound_count at zero.
        const auto* bounds = static_cast<const CD_bound_s*>(definition.testData);
        if (bounds == nullptr)
            return;
        if (definition.test == QK_LOWER_BOUNDS || definition.test == QK_UPPER_BOUNDS) {
            entry.bound_count = 1;
            entry.bounds[0] = bounds[0];
        } else if (definition.test == QK_RANGE_BOUNDS && definition.type != QK_COLOR) {
            entry.bound_count = 2;
            entry.bounds[0] = bounds[0];
            entry.bounds[1] = bounds[1];
        }
    }

    // The full name of the declared default named like fullName with suffix swapped for
    // twinSuffix, e.g. ABC_SIZE_EU gives ABC_SIZE_MU; null when the suffix is absent, no such
    // default exists, or it lives only in New.
    const char* declared_twin(std::string_view fullName, std::string_view suffix, std::string_view twinSuffix)
    {
        if (!ends_with(fullName, suffix))
            return nullptr;
        std::string twin = std::string(fullName.substr(0, fullName.size() - suffix.size())) + std::string(twinSuffix);
        engine::Found found = engine::find_default(twin);
        if (found.definition == nullptr || found.module == engine::kNewModule)
            return nullptr;
        const prefbase_default_s* other = entry_of(found.definition);
        // The text returned is the twin entry's kept full_name, so it lives as long as the view.
        return other ? other->full_name : nullptr;
    }

    void find_twins(prefbase_default_s& entry)
    {
        const char* unit = declared_twin(entry.full_name, "_EU", "_MU");
        // The other direction is tried only when the first finds nothing; a name ending in neither
        // suffix gets null.
        entry.unit_twin = unit ? unit : declared_twin(entry.full_name, "_MU", "_EU");
        const char* platform = declared_twin(entry.full_name, "_WIN", "_UNX");
        entry.platform_twin = platform ? platform : declared_twin(entry.full_name, "_UNX", "_WIN");
    }

    std::deque<std::string> texts_;
    std::unordered_map<const CD_definition_s*, const prefbase_default_s*> byDefinition_;
    std::unordered_map<const prefbase_default_s*, CD_definition_s*> byEntry_;
};

const View& view()
{
    // A constructor that throws leaves this static uninitialised, so the next call runs the build
    // again; concurrent first calls wait for a single build.
    static const View built;
    return built;
}

const Module* module_at(int module)
{
    const std::vector<Module>& modules = view().modules;
    // A negative or past-the-end index gives null.
    return module >= 0 && static_cast<size_t>(module) < modules.size() ? &modules[module] : nullptr;
}

} // namespace

const prefbase_default_s* entry_of(const CD_definition_s* definition) { return view().entry_of(definition); }

CD_definition_s* definition_of(const prefbase_default_s* entry) { return view().definition_of(entry); }

} // namespace prefbase::view

using namespace prefbase::view;
using prefbase::boundary::guarded_value;
namespace engine = prefbase::engine;

extern "C" {

// Building the view allocates: each call goes through the boundary, and a
// failed build is tried again by the next call.

PREFBASE_API int prefbase_module_count(void)
{
    // -1 means the view could not be built.
    return guarded_value(-1, [] { return static_cast<int>(view().modules.size()); });
}

PREFBASE_API const char* prefbase_module_name(int module)
{
    return guarded_value<const char*>(nullptr, [&]() -> const char* {
        const Module* found = module_at(module);
        return found ? found->name : nullptr;
    });
}

PREFBASE_API int prefbase_module_index(const char* name)
{
    // A null name is refused before the boundary, with the same -1 as an unknown name.
    if (name == nullptr)
        return -1;
    return guarded_value(-1, [&] {
        const std::vector<Module>& modules = view().modules;
        // Linear search by exact name; the first match wins.
        for (size_t i = 0; i < modules.size(); ++i)
            if (std::string_view(modules[i].name) == name)
                return static_cast<int>(i);
        return -1;
    });
}

PREFBASE_API int prefbase_default_count(int module)
{
    return guarded_value(-1, [&] {
        const Module* found = module_at(module);
        // -1 for an unknown module as for a failed build.
        return found ? static_cast<int>(found->entries.size()) : -1;
    });
}

PREFBASE_API const prefbase_default_s* prefbase_default_at(int module, int position)
{
    return guarded_value<const prefbase_default_s*>(nullptr, [&]() -> const prefbase_default_s* {
        const Module* found = module_at(module);
        if (found == nullptr || position < 0 || static_cast<size_t>(position) >= found->entries.size())
            return nullptr;
        return &found->entries[position];
    });
}

PREFBASE_API const prefbase_default_s* prefbase_find_default(const char* full_name)
{
    if (full_name == nullptr)
        return nullptr;
    return guarded_value<const prefbase_default_s*>(nullptr, [&]() -> const prefbase_default_s* {
        // The view is built before the lookup so that entry_of can answer.
        const View& built = view();
        engine::Found found = engine::find_default(full_name);
        // Defaults found only in New have no entry and give null.
        if (found.definition == nullptr || found.module == engine::kNewModule)
            return nullptr;
        return built.entry_of(found.definition);
    });
}

PREFBASE_API const char* prefbase_type_name(int type)
{
    // The validation report has no name for the manager-only text types;
    // a caller listing the catalogue needs one.
    if (type == QK_UTF8_STRING || type == QK_UTF8_STRING_ALT)
        return "QK UTF8 String";
    // Every other type takes the engine's display name.
    return engine::type_display_name(type);
}

} // extern "C"

namespace {

// Names read by the library's own queries although no table declares them.
const char* const kReadNames[] = {
    CDUI_LINKED_EXTRACTED_DEFAULT,
#ifdef PREFBASE_WITH_PLOT_DEFAULTS
    PLOT_NODE_NAME_DEFAULT,
    PLOT_PLOTTER_NAME_DEFAULT,
#endif
};
const char* const kReadPrefixes[] = {CDUI_CHECK_ON_UPDATE_PREFIX};

} // namespace

// Gives 1 for a name in kReadNames or a name strictly longer than one of the prefixes that starts
// with it; a name equal to a prefix alone gives 0.
extern "C" PREFBASE_API int prefbase_read_by_name(const char* full_name)
{
    if (full_name == nullptr)
        return 0;
    std::string_view name = full_name;
    for (const char* read : kReadNames)
        if (name == read)
            return 1;
    for (const char* prefix : kReadPrefixes)
        if (name.size() > std::strlen(prefix) && name.substr(0, std::strlen(prefix)) == prefix)
            return 1;
    return 0;
}
