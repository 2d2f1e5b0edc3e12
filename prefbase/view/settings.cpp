// What the defaults files set: the value text of a default and the files
// and lines behind it, and the names that no table declares.
#include <algorithm>
#include <cstring>
#include <vector>

#include "prefbase/boundary/guarded.h"
#include "prefbase/catalogue_view.h"
#include "prefbase/engine/catalogue_internal.h"
#include "prefbase/engine/engine_internal.h"
#include "prefbase/engine/origins.h"
#include "prefbase/view/view_internal.h"

namespace prefbase::view {
namespace {

prefbase_place_s place_of(const engine::Place& place)
{
    if (place.line == 0 && place.source < 0)
        return {-1, 0, nullptr};
    engine::Source source = engine::source(place.source);
    return {source.tableFile, place.line, source.path};
}

// The undeclared defaults in name order. New keeps two tables, each sorted;
// the merged order is made again only when a name was added.
const std::vector<const CD_definition_s*>& undeclared()
{
    static std::vector<const CD_definition_s*> sorted;
    // Starting at -1 means the first call never matches real counts and always builds the list.
    static int32_t counted[3] = {-1, -1, -1};
    const CD_module_s& module = engine::catalogue()[engine::kNewModule];
    // Equal counts mean no name was added since the last sort, so the cached list is returned as
    // it is.
    if (std::equal(counted, counted + 3, module.counts))
        return sorted;
    sorted.clear();
    for (int slot = 0; slot < 3; ++slot)
        for (int i = 0; module.tables[slot] && i < module.counts[slot]; ++i)
            sorted.push_back(&module.tables[slot][i]);
    // Sorted with the engine's own name comparison, so the order matches how the engine compares
    // names.
    std::sort(sorted.begin(), sorted.end(), [](const CD_definition_s* left, const CD_definition_s* right) {
        return engine::compare_names(left->name, right->name) < 0;
    });
    // The counts are recorded only after the sort, so a sort that throws leaves the cache to be
    // rebuilt on the next call.
    std::copy(module.counts, module.counts + 3, counted);
    return sorted;
}

} // namespace

prefbase_setting_s setting_of(int module, const CD_definition_s& definition)
{
    prefbase_setting_s setting{};
    setting.text = engine::current_value(definition);
    setting.set_count = definition.setCount;
    engine::Origin origin = engine::origin_of(module, definition);
    setting.last = place_of(origin.last);
    setting.first = place_of(origin.first);
    return setting;
}

} // namespace prefbase::view

using namespace prefbase::view;
using prefbase::boundary::fail;
using prefbase::boundary::guarded;

extern "C" {

PREFBASE_API int prefbase_default_setting(const prefbase_default_s* entry, prefbase_setting_s* setting)
{
    return guarded([&] {
        if (entry == nullptr || setting == nullptr)
            return fail(PREFBASE_ERROR_NULL_ARGUMENT);
        CD_definition_s* definition = definition_of(entry);
        if (definition == nullptr)
            return fail(PREFBASE_ERROR_UNKNOWN_DEFAULT);
        // The engine's module number is looked up again by full name: it may differ from
        // entry.module_index, since the view leaves New out.
        int module = prefbase::engine::find_default(entry->full_name).module;
        *setting = setting_of(module, *definition);
        return PREFBASE_OK;
    });
}

PREFBASE_API int prefbase_undeclared_count(void)
{
    return prefbase::boundary::guarded_value(-1, [] {
        // The tables must exist before New's tables are read.
        prefbase::engine::ensure_tables();
        return static_cast<int>(undeclared().size());
    });
}

PREFBASE_API int prefbase_undeclared_setting(int index, const char** full_name, prefbase_setting_s* setting)
{
    return guarded([&] {
        if (full_name == nullptr || setting == nullptr)
            return fail(PREFBASE_ERROR_NULL_ARGUMENT);
        prefbase::engine::ensure_tables();
        const auto& names = undeclared();
        // The index is a position in name order, which shifts when names are added.
        if (index < 0 || static_cast<size_t>(index) >= names.size())
            return fail(PREFBASE_ERROR_UNKNOWN_DEFAULT, "No undeclared default has that index");
        *full_name = names[index]->name;
        *setting = setting_of(prefbase::engine::kNewModule, *names[index]);
        return PREFBASE_OK;
    });
}

PREFBASE_API int prefbase_is_loaded(void)
{
    // Either a full engine load or recorded values count as loaded.
    return prefbase::engine::engine_loaded() || prefbase::engine::values_recorded();
}

} // extern "C"
