// The catalogue of modules: building the tables, finding defaults by name,
// and the New module that keeps what no table declares.
#include <algorithm>
#include <cstring>
#include <string>

#include "prefbase/engine/catalogue_internal.h"
#include "prefbase/engine/engine_internal.h"
#include "prefbase/modules/modules.h"
#include "prefbase/platform/solra.h"

namespace prefbase::engine {
namespace {

void build_new_tables(CD_module_s* module);
void add_new_default(CD_module_s* module, const char* fullName, const char* text, int line);

using namespace prefbase::modules;

// clang-format off
CD_module_s g_catalogue[kModuleCount + 1] = {
    // name          buildTables                 find            load          afterLoad            add              validate
    {"New",         build_new_tables,          find_in_module, nullptr,      nullptr,             add_new_default, nullptr,          {}, {}},
    {"DFM",         build_dfm_tables,          find_in_module, generic_load, nullptr,             nullptr,         generic_validate, {}, {}},
    {"QK",          build_qk_tables,           find_in_module, generic_load, qk_after_load,       nullptr,         generic_validate, {}, {}},
    {"Model",       build_model_tables,        find_in_module, generic_load, nullptr,             nullptr,         generic_validate, {}, {}},
    {"Solids",      build_solids_tables,       find_in_module, generic_load, nullptr,             nullptr,         generic_validate, {}, {}},
    {"Sketch",      build_sketch_tables,       find_in_module, generic_load, nullptr,             nullptr,         generic_validate, {}, {}},
    {"Gdt",         build_gdt_tables,          find_in_module, generic_load, nullptr,             nullptr,         generic_validate, {}, {}},
    {"Drafting",    build_drafting_tables,     find_in_module, generic_load, drafting_after_load, nullptr,         generic_validate, {}, {}},
    {"CAM",         build_cam_tables,          find_in_module, generic_load, nullptr,             nullptr,         generic_validate, {}, {}},
    {"Axs",         build_axs_tables,          find_in_module, generic_load, nullptr,             nullptr,         generic_validate, {}, {}},
    {"Assemblies",  build_assemblies_tables,   find_in_module, generic_load, nullptr,             nullptr,         generic_validate, {}, {}},
    {"LoadOptions", build_load_options_tables, find_in_module, generic_load, nullptr,             nullptr,         nullptr,          {}, {}},
    {"SMD",         build_smd_tables,          find_in_module, generic_load, nullptr,             nullptr,         generic_validate, {}, {}},
    {"QKMGR",       build_qkmgr_tables,        find_in_module, generic_load, nullptr,             nullptr,         generic_validate, {}, {}},
    {"CAE",         build_cae_tables,          find_in_module, generic_load, nullptr,             nullptr,         generic_validate, {}, {}},
    {"DIE",         build_die_tables,          find_in_module, generic_load, nullptr,             nullptr,         generic_validate, {}, {}},
    {"REPORT",      build_report_tables,       find_in_module, generic_load, nullptr,             nullptr,         generic_validate, {}, {}},
    {"RPI",         build_rpi_tables,          find_in_module, generic_load, nullptr,             nullptr,         generic_validate, {}, {}},
    {"Analysis",    build_analysis_tables,     find_in_module, generic_load, nullptr,             nullptr,         generic_validate, {}, {}},
    {"ZRSM",        build_zrsm_tables,         find_in_module, generic_load, nullptr,             nullptr,         generic_validate, {}, {}},
    {"",            nullptr,                   nullptr,        nullptr,      nullptr,             nullptr,         nullptr,          {}, {}},
};
// clang-format on

bool g_tablesBuilt = false;

// ---- The New module ---------------------------------------------------------
// Its first 50 undeclared names live in a static array; the rest in a heap
// table that grows 50 entries at a time. Both stay sorted by name.
constexpr int kNewStep = 50;
CD_definition_s g_newStatic[kNewStep];
int g_newHeapCapacity = 0;

void build_new_tables(CD_module_s* module)
{
    module->tables[0] = g_newStatic;
    module->tables[1] = nullptr;
    module->tables[2] = nullptr;
    module->counts[0] = module->counts[1] = module->counts[2] = 0;
    g_newHeapCapacity = 0;
    reset_definitions(g_newStatic, kNewStep);
}

// Makes room in the heap table for one more descriptor.
void grow_new_heap(CD_module_s* module)
{
    if (module->counts[1] < g_newHeapCapacity)
        return;
    int capacity = g_newHeapCapacity + kNewStep;
    auto* table = static_cast<CD_definition_s*>(
        SM_realloc_persistent(module->tables[1], sizeof(CD_definition_s) * capacity));
    std::memset(table + g_newHeapCapacity, 0, sizeof(CD_definition_s) * kNewStep);
    module->tables[1] = table;
    g_newHeapCapacity = capacity;
}

void add_new_default(CD_module_s* module, const char* fullName, const char* text, int line)
{
    int slot = 0;
    if (module->counts[0] >= kNewStep) {
        slot = 1;
        grow_new_heap(module);
    }
    CD_definition_s* table = module->tables[slot];
    int count = module->counts[slot];
    CD_definition_s* place = std::upper_bound(
        table, table + count, fullName,
        [](const char* key, const CD_definition_s& entry) { return compare_names(key, entry.name) < 0; });
    std::memmove(place + 1, place, sizeof(CD_definition_s) * static_cast<size_t>(table + count - place));

    *place = CD_definition_s{};
    place->name = SM_string_copy_persistent(fullName);
    place->defaultValue = "";
    place->type = QK_NONE;
    set_value(*place, text, line);
    module->counts[slot] = count + 1;
}

} // namespace

CD_module_s* catalogue() { return g_catalogue; }

CD_module_s* module_named(std::string_view name)
{
    for (CD_module_s* module = g_catalogue; module->name[0] != '\0'; ++module)
        if (name == module->name)
            return module;
    return nullptr;
}

int compare_names(const char* left, const char* right)
{
    // strcmp compares as unsigned char, which is the order of every table.
    return std::strcmp(left ? left : "", right ? right : "");
}

CD_definition_s* find_in_module(CD_module_s* module, const char* name)
{
    for (int slot = 0; slot < 3; ++slot) {
        CD_definition_s* table = module->tables[slot];
        if (table == nullptr)
            continue;
        CD_definition_s* end = table + module->counts[slot];
        CD_definition_s* hit = std::lower_bound(
            table, end, name,
            [](const CD_definition_s& entry, const char* key) { return compare_names(entry.name, key) < 0; });
        if (hit != end && compare_names(hit->name, name) == 0)
            return hit;
    }
    return nullptr;
}

Found find_default(std::string_view fullName)
{
    std::string_view modulePart = "New";
    std::string_view rest = fullName;
    if (size_t underscore = fullName.find('_'); underscore != std::string_view::npos) {
        modulePart = fullName.substr(0, underscore);
        rest = fullName.substr(underscore + 1);
    }
    // Names are held whole, so the search key is a terminated copy of the rest.
    std::string key(rest);
    for (int index = 0; g_catalogue[index].name[0] != '\0'; ++index) {
        CD_module_s& module = g_catalogue[index];
        if (modulePart != module.name)
            continue;
        if (CD_definition_s* hit = module.find(&module, key.c_str()))
            return {hit, index};
        break;
    }
    std::string whole(fullName);
    CD_module_s& newModule = g_catalogue[kNewModule];
    if (CD_definition_s* hit = newModule.find(&newModule, whole.c_str()))
        return {hit, kNewModule};
    return {};
}

void reset_definitions(CD_definition_s* table, int count)
{
    for (int i = 0; i < count; ++i) {
        table[i].value[0] = '\0';
        table[i].longValue = nullptr;
        table[i].setCount = 0;
        table[i].lineNumber = 0;
    }
}

void sort_definitions(CD_definition_s* table, int count)
{
    std::stable_sort(table, table + count, [](const CD_definition_s& left, const CD_definition_s& right) {
        return compare_names(left.name, right.name) < 0;
    });
}

void install_table(CD_module_s* module, int slot, CD_definition_s* table, int count)
{
    reset_definitions(table, count);
    sort_definitions(table, count);
    module->tables[slot] = table;
    module->counts[slot] = count;
}

CD_definition_s* persist_table(const CD_definition_s* composed, int count)
{
    auto* table = static_cast<CD_definition_s*>(SM_alloc_persistent(sizeof(CD_definition_s) * count));
    std::copy(composed, composed + count, table);
    return table;
}

bool tables_built() { return g_tablesBuilt; }

} // namespace prefbase::engine

extern "C" PREFBASE_API void cdUIdbInit(void)
{
    using namespace prefbase::engine;
    if (g_tablesBuilt)
        return;
    for (CD_module_s* module = g_catalogue; module->name[0] != '\0'; ++module)
        module->buildTables(module);
    g_tablesBuilt = true;
}
