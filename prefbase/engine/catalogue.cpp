// The catalogue of modules: building the tables, finding defaults by name,
// and the New module that keeps what no table declares.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "prefbase/engine/catalogue_internal.h"
#include "prefbase/engine/engine_internal.h"
#include "prefbase/modules/modules.h"
#include "prefbase/platform/solra.h"

namespace prefbase::engine {
namespace {

void build_new_tables(CD_module_s* module);
void add_new_default(CD_module_s* module, const char* fullName, const char* text, int line);
CD_definition_s* find_new(CD_module_s* module, const char* name);

using namespace prefbase::modules;

// clang-format off
CD_module_s g_catalogue[kModuleCount + 1] = {
    // name          buildTables                 find            load          afterLoad            add              validate
    {"New",         build_new_tables,          find_new,       nullptr,      nullptr,             add_new_default, nullptr,          {}, {}},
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

// The binary search of one sorted table (null or not): the first of equal
// names, or null.
CD_definition_s* search_table(CD_definition_s* table, int count, const char* name)
{
    if (table == nullptr)
        return nullptr;
    CD_definition_s* end = table + count;
    CD_definition_s* hit = std::lower_bound(table, end, name, [](const CD_definition_s& entry, const char* key) {
        return compare_names(entry.name, key) < 0;
    });
    return hit != end && compare_names(hit->name, name) == 0 ? hit : nullptr;
}

// ---- The New module ---------------------------------------------------------
// Its first 50 undeclared names live in a static array (table 0); the rest in
// a heap table (table 1). Both are sorted by name whenever anyone outside a
// load looks at them.
//
// A site may set tens of thousands of names that no table declares. Putting
// each one in its sorted place moves every entry after it, which makes a
// load quadratic in the number of names. So, while a load runs, names past
// the first 50 are appended to an unsorted tail of table 1 that a hash index
// finds; when the outermost load ends, the tail is sorted and merged into
// the sorted entries before it, once. Names in New are unique (a name is
// added only when no find knows it), so the order comes out the same as
// inserting them one by one.
constexpr int kNewStep = 50;
CD_definition_s g_newStatic[kNewStep];
int g_newHeapCapacity = 0;

// Loads running (they nest: start-up loads seven files).
int g_loadDepth = 0;
// Counts the changes of New's entries, which move as names are added: an
// answer kept from before may name one that moved or miss one added.
unsigned g_newGeneration = 1;
// Table 1's entries before this one are sorted; those from it on are the
// tail appended during the current load.
int g_newSortedCount = 0;
// The tail's names (the descriptors' own persistent copies) and their slots
// in table 1. Slots, not pointers: growing the table moves its entries.
std::unordered_map<std::string_view, int> g_newTail;

void build_new_tables(CD_module_s* module)
{
    ++g_newGeneration;
    module->tables[0] = g_newStatic;
    module->tables[1] = nullptr;
    module->tables[2] = nullptr;
    module->counts[0] = module->counts[1] = module->counts[2] = 0;
    g_newHeapCapacity = 0;
    g_newSortedCount = 0;
    g_newTail.clear();
    reset_definitions(g_newStatic, kNewStep);
}

// Makes room in the heap table for one more descriptor. The capacity
// doubles (in steps of 50), so that growing costs as much as the entries
// it holds, in all.
void grow_new_heap(CD_module_s* module)
{
    if (module->counts[1] < g_newHeapCapacity)
        return;
    int added = std::max(kNewStep, g_newHeapCapacity);
    int capacity = g_newHeapCapacity + added;
    auto* table = static_cast<CD_definition_s*>(
        SM_realloc_persistent(module->tables[1], sizeof(CD_definition_s) * static_cast<size_t>(capacity)));
    std::memset(static_cast<void*>(table + g_newHeapCapacity), 0, sizeof(CD_definition_s) * static_cast<size_t>(added));
    module->tables[1] = table;
    g_newHeapCapacity = capacity;
}

bool by_name(const CD_definition_s& left, const CD_definition_s& right)
{
    return compare_names(left.name, right.name) < 0;
}

// Sorts the tail of table 1 into place, leaving the whole table sorted.
void settle_new_tail()
{
    ++g_newGeneration;
    CD_module_s& module = g_catalogue[kNewModule];
    CD_definition_s* table = module.tables[1];
    int count = module.counts[1];
    if (table != nullptr && g_newSortedCount < count) {
        std::sort(table + g_newSortedCount, table + count, by_name);
        std::inplace_merge(table, table + g_newSortedCount, table + count, by_name);
    }
    g_newSortedCount = count;
    std::unordered_map<std::string_view, int>().swap(g_newTail);
}

// The descriptor in the tail of table 1 named `name`, or null.
CD_definition_s* find_in_new_tail(const CD_module_s& module, const char* name)
{
    if (g_newTail.empty())
        return nullptr;
    auto found = g_newTail.find(name ? name : "");
    return found == g_newTail.end() ? nullptr : &module.tables[1][found->second];
}

// The descriptor for a new name, with its name and the fields of an
// undeclared default; its value fields are reset.
void init_new_default(CD_definition_s& entry, const char* persistentName)
{
    entry = CD_definition_s{};
    entry.name = persistentName;
    entry.defaultValue = "";
    entry.type = QK_NONE;
}

void add_new_default(CD_module_s* module, const char* fullName, const char* text, int line)
{
    ++g_newGeneration;
    if (module->counts[0] >= kNewStep && g_loadDepth > 0) {
        // During a load: append to the tail; the load's end sorts it in.
        grow_new_heap(module);
        int count = module->counts[1];
        const char* name = SM_string_copy_persistent(fullName);
        g_newTail.emplace(name, count);
        CD_definition_s& entry = module->tables[1][count];
        init_new_default(entry, name);
        module->counts[1] = count + 1;
        set_value(entry, text, line);
        return;
    }
    int slot = 0;
    if (module->counts[0] >= kNewStep) {
        slot = 1;
        grow_new_heap(module);
    }
    CD_definition_s* table = module->tables[slot];
    int count = module->counts[slot];
    CD_definition_s* place =
        std::upper_bound(table, table + count, fullName, [](const char* key, const CD_definition_s& entry) {
            return compare_names(key, entry.name) < 0;
        });
    const char* name = SM_string_copy_persistent(fullName);
    std::memmove(static_cast<void*>(place + 1), place,
                 sizeof(CD_definition_s) * static_cast<size_t>(table + count - place));
    init_new_default(*place, name);
    set_value(*place, text, line);
    module->counts[slot] = count + 1;
    if (slot == 1)
        g_newSortedCount = count + 1;
}

// New's find: the binary search of its sorted tables, then, during a load,
// the index of the tail.
CD_definition_s* find_new(CD_module_s* module, const char* name)
{
    if (CD_definition_s* found = search_table(module->tables[0], module->counts[0], name))
        return found;
    if (CD_definition_s* found = search_table(module->tables[1], g_newSortedCount, name))
        return found;
    return find_in_new_tail(*module, name);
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
    for (int slot = 0; slot < 3; ++slot)
        if (CD_definition_s* hit = search_table(module->tables[slot], module->counts[slot], name))
            return hit;
    return nullptr;
}

// ---- Name indexes ---------------------------------------------------------
// Every query and every loaded pair looks a full name up ("Module_name").
// Each declared module's table comes with the index of its names, worked
// out when the module's rows compile (name_index.h). An index answers only
// while its module's tables are the ones it came with: the same table
// pointers and counts, none installed into the module and its table not
// sorted since. Otherwise, as for New and for tables that tests install,
// the module's own find searches its tables.
struct AttachedIndex {
    std::span<const NameSlot> slots; // empty: the index no longer answers
    std::span<const uint16_t> repeats;
    TablesSnapshot tables;
};

AttachedIndex g_nameIndexes[kModuleCount];

bool answers(const AttachedIndex& index, const CD_module_s& module)
{
    return !index.slots.empty() && module.find == find_in_module && index.tables.same_as(module);
}

// Counts the tables installed, sorted and given an index: an answer kept
// from before may name descriptors of a table that is gone.
unsigned g_catalogueEpoch = 1;

// A table sorted in place may hold its names at other positions.
void forget_indexes_of(const CD_definition_s* table)
{
    for (AttachedIndex& index : g_nameIndexes)
        if (table != nullptr && index.tables.tables[0] == table)
            index.slots = {};
}

// The descriptors from `first` (in the indexed table) that repeat its name,
// known without comparing names: every loaded pair asks.
std::span<CD_definition_s> repeated_in_index(const AttachedIndex& index, CD_definition_s* first)
{
    auto position = static_cast<uint16_t>(first - index.tables.tables[0]);
    size_t count = 1;
    while (std::binary_search(index.repeats.begin(), index.repeats.end(), position + count - 1))
        ++count;
    return {first, count};
}

// A module's declared default of that name, through its index.
CD_definition_s* find_indexed(const AttachedIndex& index, std::string_view name)
{
    CD_definition_s* table = index.tables.tables[0];
    int position = find_in_name_index(index.slots, name, [table](int at) {
        return table[at].name ? table[at].name : ""; // a null name is the empty one
    });
    return position >= 0 ? &table[position] : nullptr;
}

} // namespace

CD_definition_s* find_in_module(CD_module_s* module, const char* name) { return search_tables(module, name); }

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

// The catalogue positions of the modules by name. Module names are unique
// and fixed, so the table is built once, on first use; each lookup probes a
// slot or two instead of comparing every module's name.
class ModuleTable {
public:
    // The catalogue position of the module of that name, or -1.
    int find(std::string_view modulePart)
    {
        if (!built_)
            build();
        if (modulePart.empty())
            return -1;
        for (size_t i = slot_of(modulePart);; i = (i + 1) % kSlots) {
            int position = slots_[i];
            if (position < 0 || is_module(g_catalogue[position], modulePart))
                return position;
        }
    }

private:
    // Twice the number of modules and more: probes stay short.
    static constexpr size_t kSlots = 64;
    static_assert(kSlots >= 2 * (kModuleCount + 1));

    static size_t slot_of(std::string_view part)
    {
        auto first = static_cast<unsigned char>(part.front());
        auto last = static_cast<unsigned char>(part.back());
        return (part.size() * 31 + first * 7 + last) % kSlots;
    }

    void build()
    {
        std::fill(std::begin(slots_), std::end(slots_), -1);
        for (int position = 0; g_catalogue[position].name[0] != '\0'; ++position) {
            size_t i = slot_of(g_catalogue[position].name);
            while (slots_[i] >= 0)
                i = (i + 1) % kSlots;
            slots_[i] = static_cast<int8_t>(position);
        }
        built_ = true;
    }

    bool built_ = false;
    int8_t slots_[kSlots] = {};
};

ModuleTable g_moduleTable;

// The position of the first `c` in `text`, or its size.
size_t first_of(std::string_view text, char c)
{
    const void* found = std::memchr(text.data(), c, text.size());
    return found ? static_cast<size_t>(static_cast<const char*>(found) - text.data()) : text.size();
}

// A full name split at its first underscore: the catalogue position of the
// module it names (-1 for none) and the name inside the module.
struct SplitName {
    int module = -1;
    std::string_view name;
};

SplitName split_name(std::string_view fullName)
{
    // Module names are short: a loop finds the underscore sooner than memchr.
    size_t underscore = 0;
    while (underscore < fullName.size() && fullName[underscore] != '_')
        ++underscore;
    if (underscore == fullName.size())
        return {};
    return {g_moduleTable.find(fullName.substr(0, underscore)), fullName.substr(underscore + 1)};
}

// The module's default of that name: through its index while it answers,
// else by the module's own find, which takes a terminated name.
CD_definition_s* find_in_declared(int position, std::string_view name, FindBasis& basis)
{
    CD_module_s& module = g_catalogue[position];
    if (position != kNewModule && answers(g_nameIndexes[position], module))
        return find_indexed(g_nameIndexes[position], name);
    basis.lasting = false; // tables searched without an index may change unseen
    SearchKey key(name);
    return module.find(&module, key.c_str());
}

} // namespace

Found find_default(std::string_view fullName)
{
    // A name ends at its first NUL byte, as the C text it came from.
    if (size_t terminator = first_of(fullName, '\0'); terminator < fullName.size())
        fullName = fullName.substr(0, terminator);
    return find_c_default(fullName);
}

Found find_c_default(std::string_view fullName)
{
    FindBasis ignored;
    return find_c_default(fullName, ignored);
}

Found find_c_default(std::string_view fullName, FindBasis& basis)
{
    basis.epoch = g_catalogueEpoch;
    if (SplitName split = split_name(fullName); split.module >= 0) {
        basis.module = split.module;
        if (CD_definition_s* found = find_in_declared(split.module, split.name, basis))
            return {found, split.module};
    }
    // A name without an underscore, or of no module, is New's if anyone's.
    CD_module_s& newModule = g_catalogue[kNewModule];
    basis.newGeneration = g_newGeneration;
    basis.newTables = TablesSnapshot(newModule);
    if (newModule.counts[0] == 0 && newModule.counts[1] == 0 && newModule.counts[2] == 0)
        return {}; // nothing undeclared was set
    SearchKey whole(fullName);
    if (CD_definition_s* found = newModule.find(&newModule, whole.c_str()))
        return {found, kNewModule};
    return {};
}

bool basis_holds(const FindBasis& basis)
{
    return basis.lasting && basis.epoch == g_catalogueEpoch &&
           (basis.module < 0 || answers(g_nameIndexes[basis.module], g_catalogue[basis.module])) &&
           (basis.newGeneration == 0 ||
            (basis.newGeneration == g_newGeneration && basis.newTables.same_as(g_catalogue[kNewModule])));
}

std::span<CD_definition_s> same_named(const Found& found)
{
    if (found.definition == nullptr || found.module < 0)
        return {};
    const CD_module_s& module = g_catalogue[found.module];
    std::less<const CD_definition_s*> before;
    if (const AttachedIndex& index = g_nameIndexes[found.module];
        found.module != kNewModule && answers(index, module) && !before(found.definition, module.tables[0]) &&
        before(found.definition, module.tables[0] + module.counts[0]))
        return repeated_in_index(index, found.definition);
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
    ++g_catalogueEpoch;
    forget_indexes_of(table);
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
    install_fresh_table(module, slot, table, count);
}

void install_fresh_table(CD_module_s* module, int slot, CD_definition_s* table, int count)
{
    ++g_catalogueEpoch;
    if (int position = catalogue_position(module); position > kNewModule)
        g_nameIndexes[position].slots = {};
    forget_indexes_of(table);
    module->tables[slot] = table;
    module->counts[slot] = count;
}

void attach_name_index(CD_module_s* module, TableIndex index)
{
    int position = catalogue_position(module);
    if (position <= kNewModule)
        return; // New changes with every undeclared name; records of tests are not the catalogue's
    ++g_catalogueEpoch;
    AttachedIndex& attached = g_nameIndexes[position];
    attached.slots = index.slots;
    attached.repeats = index.repeats;
    attached.tables = TablesSnapshot(*module);
}

CD_definition_s* persist_table(const CD_definition_s* composed, int count)
{
    auto* table = static_cast<CD_definition_s*>(SM_alloc_persistent(sizeof(CD_definition_s) * count));
    std::copy(composed, composed + count, table);
    return table;
}

bool tables_built() { return g_tablesBuilt; }

UndeclaredLoad::UndeclaredLoad() { ++g_loadDepth; }

UndeclaredLoad::~UndeclaredLoad()
{
    if (--g_loadDepth == 0)
        settle_new_tail();
}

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
