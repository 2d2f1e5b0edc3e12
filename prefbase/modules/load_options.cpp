// The LoadOptions module: the 18 defaults of how the component parts of an
// assembly are loaded, the record that hands them to the assembly code, and
// the keyword texts of the load options.
//
// No default has a target: the record is filled by typed queries when it is
// asked for. The module has no validation of its own.
#include <cstring>
#include <iterator>

#include "prefbase/assemblies.h"
#include "prefbase/defaults.h"
#include "prefbase/modules/keyword_sets.h"
#include "prefbase/modules/modules.h"
#include "prefbase/modules/table_rows.h"
#include "prefbase/platform/solra.h"

namespace prefbase::modules {
namespace {

using namespace keywords;

// ---- Keyword lists ------------------------------------------------------------
// The first five component keywords and the lists of the load, failure,
// substitution and bookmark options are also the texts that the lookups
// below hand out, by position or by value.

constexpr CD_keyword_s kComponentLoads[] = {
    {"load_no_components", 0},
    {"load_all_components", 1},
    {"use_last_set", 2},
    {"use_last_filter", 3},
    {"use_specified_filter", 4},
    {"yes", 1},
    {"no", 0},
    {},
};
constexpr CD_keyword_s kLoadOptions[] = {
    {"load_from_dir", 0},
    {"load_from_search_dirs", 1},
    {"load_as_saved", 2},
    {},
};
constexpr CD_keyword_s kFailOptions[] = {{"abort", 0}, {"dont_abort", 1}, {"create_temp", 1}, {}};
constexpr CD_keyword_s kSubstitutions[] = {{"dont_allow_substitution", 0}, {"allow_substitution", 1}, {}};
constexpr CD_keyword_s kKestParents[] = {{"none", 0}, {"immediate", 1}, {"all", 2}, {}};
constexpr CD_keyword_s kBookmarkRefSets[] = {{"Import", 0}, {"Import_and_Optimize", 1}, {"No_Change", 2}, {}};
constexpr CD_keyword_s kBookmarkPartsLoads[] = {
    {"Load_Visible", 0},
    {"Load_Loaded", 1},
    {"Load_Loaded_and_NonDisp", 2},
    {},
};

// How many leading keywords of a list the positional lookups hand out.
constexpr unsigned kLoadOptionPositions = 3;
constexpr unsigned kComponentLoadPositions = 5;
constexpr unsigned kFailPositions = 2;
constexpr unsigned kSubstitutionPositions = 2;

// ---- The table -----------------------------------------------------------------

// clang-format off
constexpr Row kLoadOptionsTable[] = {
    // name                              built-in                   type          target   test
    {"LoadComponents",                   "load_all_components",     QK_VALUE,     nullptr, one_of(kComponentLoads)},
    {"LoadFilters",                      "load_no_components",      QK_VALUE,     nullptr, one_of(kComponentLoads)},
    {"LoadLatest",                       "no",                      QK_VALUE,     nullptr, one_of(kYesNo)},
    {"LoadOption",                       "load_from_dir",           QK_VALUE,     nullptr, one_of(kLoadOptions)},
    {"LoadFailOption",                   "dont_abort",              QK_VALUE,     nullptr, one_of(kFailOptions)},
    {"LoadSubstitution",                 "dont_allow_substitution", QK_VALUE,     nullptr, one_of(kSubstitutions)},
    {"SearchPaths",                      "",                        QK_DIR_LIST,  nullptr, nullptr},
    {"LoadFully",                        "no",                      QK_VALUE,     nullptr, one_of(kYesNo)},
    {"UseLightweightRepresentations",    "no",                      QK_VALUE,     nullptr, one_of(kYesNo)},
    {"LoadKEST",                         "no",                      QK_VALUE,     nullptr, one_of(kYesNo)},
    {"LoadKESTParents",                  "none",                    QK_VALUE,     nullptr, one_of(kKestParents)},
    {"ReferenceSets",                    "",                        QK_LIST,      nullptr, nullptr},
    {"ApplyAllLevels",                   "no",                      QK_VALUE,     nullptr, one_of(kYesNo)},
    {"ActiveVariants",                   "",                        QK_LIST,      nullptr, nullptr},
    {"GenerateMissingPFM",               "yes",                     QK_VALUE,     nullptr, one_of(kYesNo)},
    {"BookmarkRefSets",                  "Import",                  QK_VALUE,     nullptr, one_of(kBookmarkRefSets)},
    {"BookmarkPartsLoad",                "Load_Visible",            QK_VALUE,     nullptr, one_of(kBookmarkPartsLoads)},
    {"BookmarkRestoreFullyLoadedState",  "no",                      QK_VALUE,     nullptr, one_of(kYesNo)},
};
// clang-format on
static_assert(std::size(kLoadOptionsTable) == 18);

CD_definition_s* g_table = nullptr;

// ---- The record -----------------------------------------------------------------

LoadOption_CD_Data_s* g_record = nullptr;

template <typename T> void ask(const char* name, QKUI_CD_t type, T* field)
{
    // The status is of no use here: a field keeps what it held when the
    // query delivers nothing.
    cdUIgetDefault(const_cast<char*>(name), type, CDUI_UNITS_NONE, field);
}

void fill(LoadOption_CD_Data_s& record)
{
    ask("LoadOptions_LoadComponents", QK_VALUE, &record.loadComponents);
    ask("LoadOptions_LoadFilters", QK_VALUE, &record.loadFilters);
    ask("LoadOptions_LoadLatest", QK_VALUE, &record.loadLatest);
    ask("LoadOptions_LoadOption", QK_VALUE, &record.loadOption);
    ask("LoadOptions_LoadFailOption", QK_VALUE, &record.loadFailOption);
    ask("LoadOptions_LoadSubstitution", QK_VALUE, &record.loadSubstitution);
    ask("LoadOptions_SearchPaths", QK_DIR_LIST, &record.searchPaths);
    ask("LoadOptions_LoadFully", QK_VALUE, &record.loadFully);
    ask("LoadOptions_UseLightweightRepresentations", QK_VALUE, &record.useLightweightRepresentations);
    ask("LoadOptions_LoadKEST", QK_VALUE, &record.loadKEST);
    ask("LoadOptions_LoadKESTParents", QK_VALUE, &record.loadKESTParents);
    ask("LoadOptions_ReferenceSets", QK_LIST, &record.referenceSets);
    ask("LoadOptions_ApplyAllLevels", QK_VALUE, &record.applyAllLevels);
    ask("LoadOptions_ActiveVariants", QK_LIST, &record.activeVariants);
    ask("LoadOptions_GenerateMissingPFM", QK_VALUE, &record.generateMissingPFM);
    ask("LoadOptions_BookmarkRefSets", QK_VALUE, &record.bookmarkRefSets);
    ask("LoadOptions_BookmarkPartsLoad", QK_VALUE, &record.bookmarkPartsLoad);
    ask("LoadOptions_BookmarkRestoreFullyLoadedState", QK_VALUE, &record.bookmarkRestoreFullyLoadedState);
}

// ---- Keyword texts ----------------------------------------------------------------

// Negative positions compare as large unsigned numbers and so fall outside.
char* keyword_at(const CD_keyword_s* keywords, unsigned count, int position)
{
    unsigned index = static_cast<unsigned>(position);
    return index < count ? const_cast<char*>(keywords[index].keyword) : nullptr;
}

char* keyword_of(const CD_keyword_s* keywords, int value)
{
    for (const CD_keyword_s* entry = keywords; entry->keyword; ++entry)
        if (entry->value == value)
            return const_cast<char*>(entry->keyword);
    return nullptr;
}

} // namespace

void build_load_options_tables(CD_module_s* module) { install_rows(module, kLoadOptionsTable, g_table); }

std::span<const Row> load_options_rows() { return kLoadOptionsTable; }

} // namespace prefbase::modules

using namespace prefbase::modules;

extern "C" {

PREFBASE_API LoadOption_CD_Data_s* cdUIsetLoadOptionCDvalues(void)
{
    if (g_record == nullptr) {
        // Zeroed, so a field whose query delivers nothing holds 0 or null.
        g_record = static_cast<LoadOption_CD_Data_s*>(SM_alloc_persistent(sizeof(LoadOption_CD_Data_s)));
        std::memset(g_record, 0, sizeof *g_record);
    }
    fill(*g_record);
    return g_record;
}

PREFBASE_API LoadOption_CD_Data_s* cdUIgetLoadOptionCDvalues(void)
{
    return g_record != nullptr ? g_record : cdUIsetLoadOptionCDvalues();
}

PREFBASE_API char* cdUIassGetLoadString(int position)
{
    return keyword_at(kLoadOptions, kLoadOptionPositions, position);
}

PREFBASE_API char* cdUIassGetLoadComponentString(int position)
{
    return keyword_at(kComponentLoads, kComponentLoadPositions, position);
}

PREFBASE_API char* cdUIassGetFailString(int position) { return keyword_at(kFailOptions, kFailPositions, position); }

PREFBASE_API char* cdUIassGetSubstitutionString(int position)
{
    return keyword_at(kSubstitutions, kSubstitutionPositions, position);
}

PREFBASE_API char* cdUIassGetBookmarkRefsetString(int value) { return keyword_of(kBookmarkRefSets, value); }

PREFBASE_API char* cdUIassGetBookmarkPartsLoadString(int value) { return keyword_of(kBookmarkPartsLoads, value); }

} // extern "C"
