// The catalogue of modules: building the tables, finding defaults by name,
// and the New module that keeps what no table declares.
#include <algorithm>
#include <functional>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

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

int catalogue_position(const CD_module_s* module)
{
    for (int position = 0; position < kModuleCount; ++position)
        if (module == &g_catalogue[position])
            return position;
    return -1;
}

int module_position(std::string_view name)
{
    CD_module_s* module = module_named(name);
    return module ? catalogue_position(module) : -1;
}

int compare_names(const char* left, const char* right)
{
    // strcmp compares as unsigned char, which is the order of every table.
    return std::strcmp(left ? left : "", right ? right : "");
}

namespace {

// The binary search of the three sorted tables: the first table that holds
// the name, and in it the first of equal names.
CD_definition_s* search_tables(const CD_module_s* module, const char* name)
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

// ---- Name index -----------------------------------------------------------
// Every query and every loaded pair looks a name up, so each declared module
// keeps, beside its sorted tables, a hash index that gives exactly what
// search_tables gives. It answers only while the module's tables are the
// ones it was built from: a changed table pointer or count, or any table
// installed or sorted since, rebuilds it. New, whose tables change with every
// undeclared name, is always searched.
class NameIndex {
public:
    // `name` holds no NUL byte.
    CD_definition_s* find(const CD_module_s& module, std::string_view name)
    {
        if (!current(module))
            rebuild(module);
        uint64_t hash = hash_of(name);
        for (size_t i = hash & mask_;; i = (i + 1) & mask_) {
            const Slot& slot = slots_[i];
            if (slot.definition == nullptr)
                return nullptr;
            if (slot.hash == hash && slot.length == name.size() &&
                std::memcmp(name_of(*slot.definition), name.data(), name.size()) == 0)
                return slot.definition;
        }
    }

    // Called whenever a table is sorted in place or installed.
    static void tables_changed() { ++s_generation; }

private:
    struct Slot {
        uint64_t hash = 0;
        size_t length = 0;
        CD_definition_s* definition = nullptr;
    };

    // Eight bytes at a time: names are a few dozen characters long and every
    // lookup hashes one.
    static uint64_t hash_of(std::string_view name)
    {
        constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
        uint64_t hash = name.size() * kMultiplier;
        size_t i = 0;
        for (; i + 8 <= name.size(); i += 8) {
            uint64_t word;
            std::memcpy(&word, name.data() + i, 8);
            hash = (hash ^ word) * kMultiplier;
            hash ^= hash >> 32;
        }
        uint64_t tail = 0;
        for (size_t shift = 0; i < name.size(); ++i, shift += 8)
            tail |= static_cast<uint64_t>(static_cast<unsigned char>(name[i])) << shift;
        hash = (hash ^ tail) * kMultiplier;
        return hash ^ (hash >> 29);
    }

    // A null name compares as the empty text.
    static const char* name_of(const CD_definition_s& definition)
    {
        return definition.name ? definition.name : "";
    }

    bool current(const CD_module_s& module) const
    {
        return generation_ == s_generation && std::equal(tables_, tables_ + 3, module.tables) &&
               std::equal(counts_, counts_ + 3, module.counts);
    }

    void rebuild(const CD_module_s& module)
    {
        std::copy(module.tables, module.tables + 3, tables_);
        std::copy(module.counts, module.counts + 3, counts_);
        generation_ = s_generation;
        size_t total = 0;
        for (int slot = 0; slot < 3; ++slot)
            total += module.tables[slot] ? static_cast<size_t>(std::max(module.counts[slot], 0)) : 0;
        size_t size = 8;
        while (size < 2 * total)
            size *= 2;
        slots_.assign(size, Slot{});
        mask_ = size - 1;
        // In search order, keeping the first of equal names.
        for (int slot = 0; slot < 3; ++slot)
            for (int i = 0; module.tables[slot] && i < module.counts[slot]; ++i)
                insert(&module.tables[slot][i]);
    }

    void insert(CD_definition_s* definition)
    {
        std::string_view name = name_of(*definition);
        uint64_t hash = hash_of(name);
        size_t i = hash & mask_;
        for (; slots_[i].definition != nullptr; i = (i + 1) & mask_)
            if (slots_[i].hash == hash && name_of(*slots_[i].definition) == name)
                return;
        slots_[i] = {hash, name.size(), definition};
    }

    static inline unsigned s_generation = 1;
    unsigned generation_ = 0;
    CD_definition_s* tables_[3] = {};
    int32_t counts_[3] = {};
    std::vector<Slot> slots_;
    size_t mask_ = 0;
};

NameIndex g_indexes[kModuleCount];

// The index of a declared module of the catalogue, or null for New and for
// module records that are not in the catalogue.
NameIndex* index_of(const CD_module_s* module)
{
    auto address = reinterpret_cast<uintptr_t>(module);
    auto first = reinterpret_cast<uintptr_t>(&g_catalogue[kNewModule + 1]);
    auto end = reinterpret_cast<uintptr_t>(&g_catalogue[kModuleCount]);
    if (address < first || address >= end || (address - first) % sizeof(CD_module_s) != 0)
        return nullptr;
    return &g_indexes[kNewModule + 1 + (address - first) / sizeof(CD_module_s)];
}

} // namespace

CD_definition_s* find_in_module(CD_module_s* module, const char* name)
{
    if (NameIndex* index = index_of(module))
        return index->find(*module, name ? name : "");
    return search_tables(module, name);
}

namespace {

// A terminated copy of a name for the search, on the stack for the names
// the catalogue holds (the engine's name buffers are 104 bytes), on the heap
// only for longer ones: lookups run for every query and every loaded pair.
class SearchKey {
public:
    explicit SearchKey(std::string_view text)
    {
        if (text.size() < sizeof inline_) {
            std::memcpy(inline_, text.data(), text.size());
            inline_[text.size()] = '\0';
            key_ = inline_;
        } else {
            long_.assign(text);
            key_ = long_.c_str();
        }
    }
    SearchKey(const SearchKey&) = delete;
    SearchKey& operator=(const SearchKey&) = delete;
    const char* c_str() const { return key_; }

private:
    char inline_[128];
    std::string long_;
    const char* key_;
};

// Byte-for-byte equality of a module name and the module part of a name,
// without measuring the module name first.
bool is_module(const CD_module_s& module, std::string_view modulePart)
{
    if (modulePart.empty() || modulePart.size() >= sizeof module.name || module.name[modulePart.size()] != '\0')
        return false;
    for (size_t i = 0; i < modulePart.size(); ++i)
        if (module.name[i] != modulePart[i])
            return false;
    return true;
}

// The catalogue position of the module of that name, or -1. Module names
// are unique, and names of one module tend to come together, so the module
// of the last match is tried before the pass over the catalogue.
int module_index(std::string_view modulePart)
{
    static int last = kNewModule;
    if (is_module(g_catalogue[last], modulePart))
        return last;
    for (int index = 0; g_catalogue[index].name[0] != '\0'; ++index)
        if (is_module(g_catalogue[index], modulePart))
            return last = index;
    return -1;
}

} // namespace

Found find_default(std::string_view fullName)
{
    std::string_view modulePart = "New";
    std::string_view rest = fullName;
    if (size_t underscore = fullName.find('_'); underscore != std::string_view::npos) {
        modulePart = fullName.substr(0, underscore);
        rest = fullName.substr(underscore + 1);
    }
    if (int index = module_index(modulePart); index >= 0) {
        CD_module_s& module = g_catalogue[index];
        if (NameIndex* nameIndex = module.find == find_in_module ? index_of(&module) : nullptr) {
            // A name ends at its first NUL byte, as the C text it came from.
            CD_definition_s* hit = nameIndex->find(module, rest);
            if (hit == nullptr && std::memchr(rest.data(), '\0', rest.size()) != nullptr)
                hit = nameIndex->find(module, rest.substr(0, strnlen(rest.data(), rest.size())));
            if (hit)
                return {hit, index};
        } else {
            // Names are held whole, so the search key is a terminated copy of the rest.
            SearchKey key(rest);
            if (CD_definition_s* hit = module.find(&module, key.c_str()))
                return {hit, index};
        }
    }
    CD_module_s& newModule = g_catalogue[kNewModule];
    if (newModule.counts[0] == 0 && newModule.counts[1] == 0 && newModule.counts[2] == 0)
        return {}; // nothing undeclared was set
    SearchKey whole(fullName);
    if (CD_definition_s* hit = newModule.find(&newModule, whole.c_str()))
        return {hit, kNewModule};
    return {};
}

std::span<CD_definition_s> same_named(const Found& found)
{
    if (found.definition == nullptr || found.module < 0)
        return {};
    const CD_module_s& module = g_catalogue[found.module];
    std::less<const CD_definition_s*> before;
    for (int slot = 0; slot < 3; ++slot) {
        CD_definition_s* table = module.tables[slot];
        CD_definition_s* end = table ? table + module.counts[slot] : nullptr;
        if (table == nullptr || before(found.definition, table) || !before(found.definition, end))
            continue;
        CD_definition_s* last = found.definition + 1;
        while (last != end && compare_names(last->name, found.definition->name) == 0)
            ++last;
        return {found.definition, last};
    }
    return {found.definition, 1};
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
    NameIndex::tables_changed();
    auto byName = [](const CD_definition_s& left, const CD_definition_s& right) {
        return compare_names(left.name, right.name) < 0;
    };
    // Tables are composed in name order; a rebuild finds them sorted.
    if (!std::is_sorted(table, table + count, byName))
        std::stable_sort(table, table + count, byName);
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
