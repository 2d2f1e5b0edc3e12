// The catalogue of modules: building the tables, finding defaults by name,
// and the New module that keeps what no table declares.
#include <algorithm>
#include <functional>
#include <cstdint>
#include <cstring>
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
// Table 1's entries before this one are sorted; those from it on are the
// tail appended during the current load.
int g_newSortedCount = 0;
// The tail's names (the descriptors' own persistent copies) and their slots
// in table 1. Slots, not pointers: growing the table moves its entries.
std::unordered_map<std::string_view, int> g_newTail;

void build_new_tables(CD_module_s* module)
{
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

// ---- Name index -----------------------------------------------------------
// Every query and every loaded pair looks a full name up, so the declared
// modules share one hash index of their full names ("Module_name"), which
// gives exactly what splitting the name at its first underscore, finding the
// module and searching its tables gives. The full name is hashed in one
// pass, without splitting it or finding the module first.
//
// A module's part of the index answers only while the module's tables are
// the ones it was built from: a hit is checked against its module, a miss
// against the module the name names, and a changed table pointer or count,
// or any table installed or sorted since, rebuilds the index. New, whose
// tables change with every undeclared name, is not indexed.
class CatalogueIndex {
public:
    struct Hit {
        CD_definition_s* definition = nullptr;
        int module = -1;
    };

    // What a lookup tells of the module that the name names.
    enum class Answer {
        Holds,     // an indexed module: the hit, or no declared default
        NoModule,  // no module of the catalogue
        Unindexed, // a module that the caller searches without the index
    };

    // Looks up a full name in the declared modules.
    Hit find(std::string_view fullName, Answer& answer)
    {
        answer = Answer::Holds;
        if (!built_)
            rebuild();
        uint64_t hash = hash_of(fullName);
        for (size_t i = hash & mask_;; i = (i + 1) & mask_) {
            const Slot& slot = slots_[i];
            if (slot.entry == kEmpty)
                break;
            if (slot.tag == tag_of(hash) && matches(slot.entry, fullName)) {
                const Entry& entry = entries_[slot.entry];
                if (current(entry.module))
                    return {entry.definition, entry.module};
                rebuild();
                return find(fullName, answer);
            }
        }
        // A miss holds only for the module that the name names, as it is now.
        int module = module_of(fullName);
        if (module < 0 || !indexed_[module]) {
            answer = module < 0 ? Answer::NoModule : Answer::Unindexed;
            return {.module = module};
        }
        if (!current(module)) {
            rebuild();
            return find(fullName, answer);
        }
        return {};
    }

    // Called whenever a table is sorted in place or installed.
    static void tables_changed() { ++s_generation; }

    // The catalogue position of the module whose name ends before the first
    // underscore of `fullName`, or -1.
    static int module_of(std::string_view fullName);

private:
    // The index is small, since start-up faults in every page of it: a slot
    // is four bytes, the tag of the name's hash and the number of its entry.
    struct Slot {
        uint16_t tag = 0;
        uint16_t entry = kEmpty;
    };
    struct Entry {
        CD_definition_s* definition;
        int32_t module;
        uint32_t nameLength; // of the descriptor's name
    };
    static constexpr uint16_t kEmpty = UINT16_MAX;
    static constexpr size_t kMostEntries = kEmpty;

    // The hash's high bits; its low bits place the slot.
    static uint16_t tag_of(uint64_t hash) { return static_cast<uint16_t>(hash >> 48); }

    // Eight bytes at a time, each word multiplied on its own so that the
    // products overlap: names are a few dozen characters long and every
    // lookup hashes one. The last word overlaps the one before it.
    static uint64_t hash_of(std::string_view name)
    {
        constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
        constexpr uint64_t kSeed = 0xD6E8FEB86659FD93ull;
        const char* bytes = name.data();
        size_t size = name.size();
        uint64_t sum = size * kSeed;
        if (size >= 8) {
            uint64_t seed = kSeed;
            for (size_t i = 0; i + 8 < size; i += 8, seed += kMultiplier)
                sum += mix(word_at(bytes + i) ^ seed, kMultiplier);
            sum += mix(word_at(bytes + size - 8) ^ seed, kMultiplier);
        } else {
            uint64_t tail = 0;
            for (size_t i = 0; i < size; ++i)
                tail |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
            sum += mix(tail ^ kSeed, kMultiplier);
        }
        return mix(sum, kSeed);
    }

    static uint64_t word_at(const char* bytes)
    {
        uint64_t word;
        std::memcpy(&word, bytes, 8);
        return word;
    }

    // The two halves of the 128-bit product folded together.
    static uint64_t mix(uint64_t left, uint64_t right)
    {
        unsigned __int128 product = static_cast<unsigned __int128>(left) * right;
        return static_cast<uint64_t>(product) ^ static_cast<uint64_t>(product >> 64);
    }

    // A null name compares as the empty text.
    static const char* name_of(const CD_definition_s& definition)
    {
        return definition.name ? definition.name : "";
    }

    // The full name of an entry is its module's name, "_" and its
    // descriptor's name.
    bool matches(uint16_t number, std::string_view fullName) const
    {
        const Entry& entry = entries_[number];
        size_t moduleLength = moduleLengths_[entry.module];
        if (fullName.size() <= moduleLength || fullName[moduleLength] != '_' ||
            std::memcmp(fullName.data(), g_catalogue[entry.module].name, moduleLength) != 0)
            return false;
        std::string_view rest = fullName.substr(moduleLength + 1);
        return rest.size() == entry.nameLength && std::memcmp(name_of(*entry.definition), rest.data(), rest.size()) == 0;
    }

    bool current(int module) const
    {
        const CD_module_s& record = g_catalogue[module];
        return generation_ == s_generation && std::equal(tables_[module], tables_[module] + 3, record.tables) &&
               std::equal(counts_[module], counts_[module] + 3, record.counts);
    }

    // Which modules the index holds: the declared ones searched by the
    // generic find, each under the first module of its name. A name with an
    // underscore in it could never be the part before a full name's first
    // underscore.
    bool indexable(int module) const
    {
        const CD_module_s& record = g_catalogue[module];
        if (module == kNewModule || record.find != find_in_module || record.name[0] == '\0' ||
            std::strchr(record.name, '_') != nullptr)
            return false;
        return module_of(std::string(record.name) + "_") == module;
    }

    void rebuild()
    {
        generation_ = s_generation;
        size_t total = 0;
        for (int module = 0; module < kModuleCount; ++module) {
            std::copy(g_catalogue[module].tables, g_catalogue[module].tables + 3, tables_[module]);
            std::copy(g_catalogue[module].counts, g_catalogue[module].counts + 3, counts_[module]);
            indexed_[module] = indexable(module);
            moduleLengths_[module] = strnlen(g_catalogue[module].name, sizeof g_catalogue[module].name);
            for (int slot = 0; indexed_[module] && slot < 3; ++slot)
                total += g_catalogue[module].tables[slot] ? static_cast<size_t>(std::max(counts_[module][slot], 0)) : 0;
        }
        // At most half full: a miss (a unit fallback's first try, an
        // unknown name) probes a few slots only.
        size_t size = 8;
        while (size < 2 * total)
            size *= 2;
        slots_.assign(size, Slot{});
        mask_ = size - 1;
        entries_.clear();
        entries_.reserve(std::min(total, kMostEntries));
        // In search order, keeping the first of equal names.
        std::string fullName;
        for (int module = 0; module < kModuleCount; ++module) {
            fullName.assign(g_catalogue[module].name, moduleLengths_[module]).push_back('_');
            for (int slot = 0; indexed_[module] && slot < 3; ++slot)
                for (int i = 0; g_catalogue[module].tables[slot] && i < counts_[module][slot]; ++i) {
                    CD_definition_s* definition = &g_catalogue[module].tables[slot][i];
                    fullName.resize(moduleLengths_[module] + 1);
                    fullName.append(name_of(*definition));
                    insert(fullName, module, definition);
                }
        }
        built_ = true;
    }

    void insert(std::string_view fullName, int module, CD_definition_s* definition)
    {
        uint64_t hash = hash_of(fullName);
        size_t i = hash & mask_;
        for (; slots_[i].entry != kEmpty; i = (i + 1) & mask_)
            if (slots_[i].tag == tag_of(hash) && matches(slots_[i].entry, fullName))
                return;
        // Past the entries a slot can number, a module is left to the
        // tables' search: a miss of it is not trusted.
        if (entries_.size() >= kMostEntries) {
            indexed_[module] = false;
            return;
        }
        slots_[i] = {tag_of(hash), static_cast<uint16_t>(entries_.size())};
        size_t nameLength = fullName.size() - moduleLengths_[module] - 1;
        entries_.push_back({definition, module, static_cast<uint32_t>(nameLength)});
    }

    static inline unsigned s_generation = 1;
    bool built_ = false;
    unsigned generation_ = 0;
    CD_definition_s* tables_[kModuleCount][3] = {};
    int32_t counts_[kModuleCount][3] = {};
    bool indexed_[kModuleCount] = {};
    size_t moduleLengths_[kModuleCount] = {};
    std::vector<Slot> slots_;
    std::vector<Entry> entries_;
    size_t mask_ = 0;
};

CatalogueIndex g_index;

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


int CatalogueIndex::module_of(std::string_view fullName)
{
    size_t underscore = first_of(fullName, '_');
    return underscore < fullName.size() ? g_moduleTable.find(fullName.substr(0, underscore)) : -1;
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
    CatalogueIndex::Answer answer = CatalogueIndex::Answer::Holds;
    CatalogueIndex::Hit hit = g_index.find(fullName, answer);
    if (hit.definition)
        return {hit.definition, hit.module};
    if (answer == CatalogueIndex::Answer::Unindexed) {
        // Names are held whole, so the search key is a terminated copy of the rest.
        CD_module_s& module = g_catalogue[hit.module];
        SearchKey key(fullName.substr(std::strlen(module.name) + 1));
        if (CD_definition_s* found = module.find(&module, key.c_str()))
            return {found, hit.module};
    }
    // A name without an underscore, or of no module, is New's if anyone's.
    CD_module_s& newModule = g_catalogue[kNewModule];
    if (newModule.counts[0] == 0 && newModule.counts[1] == 0 && newModule.counts[2] == 0)
        return {}; // nothing undeclared was set
    SearchKey whole(fullName);
    if (CD_definition_s* found = newModule.find(&newModule, whole.c_str()))
        return {found, kNewModule};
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
    CatalogueIndex::tables_changed();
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
    CatalogueIndex::tables_changed();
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
