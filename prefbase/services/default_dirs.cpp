// The start directories of file dialogs and translators: from an environment
// variable, else from a customer default, found once per entry and kept for
// the life of the process.
#include <string>

#include "prefbase/catalogue.h"
#include "prefbase/defaults.h"
#include "prefbase/platform/solra.h"
#include "prefbase/services.h"

namespace prefbase::services {
namespace {

// Where an entry's directory comes from; null where the entry has none.
struct DirectorySource {
    // Name of the environment variable asked first; its value wins over the customer default.
    const char* variable;
    const char* defaultName; // asked in its "_WIN" variant
};

// Indexed by the id passed to CD_ask_default_dir. An entry whose two fields are both null always
// yields the empty text; for example, entry 10 reads only IGES_DIR and gives "" when that is
// unset.
constexpr DirectorySource kSources[CD_MAX_ID_TABLE] = {
    {nullptr, nullptr},                                               // 0
    {nullptr, "QK_initialPartDir"},                                   // 1
    {"QKII_INITIAL_TOLV_DIR", "QK_initialTolvDir"},                   // 2
    {"QKII_INITIAL_UFUN_DIR", "QK_initialUFunDir"},                   // 3
    {"QKII_INITIAL_MACRO_DIR", "QK_initialMacroDir"},                 // 4
    {"QKII_DEFAULT_USRT_DIR", "QK_default_usrt_dir"},                 // 5
    {"QKII_DEFAULT_CAM_DIR", nullptr},                                // 6
    {nullptr, nullptr},                                               // 7
    {nullptr, nullptr},                                               // 8
    {nullptr, nullptr},                                               // 9
    {"IGES_DIR", nullptr},                                            // 10
    {"STEP203QK_DIR", nullptr},                                       // 11
    {"STEP214QK_DIR", nullptr},                                       // 12
    {"DXFTOQK_DIR", nullptr},                                         // 13
    {"QKTODXF_DIR", nullptr},                                         // 14
    {nullptr, nullptr},                                               // 15
    {"QKII_ROUTING_APP_VIEW_DIR", "Routing_ApplicationViewDir"},      // 16
    {"QKII_ROUTING_TABLE_DIR", "Routing_PartTableDir"},               // 17
    {"QKII_ROUTING_PART_LIB_VIEW_DIR", "Routing_PartLibraryViewDir"}, // 18
    {"QKII_UTIL", nullptr},                                           // 19
    {"QKII_ANNOTATION_DIR", nullptr},                                 // 20
    {"QKII_FORMBOARD_SAVE_DIR", nullptr},                             // 21
    {"QKII_PATDIR", nullptr},                                         // 22
    {nullptr, nullptr},                                               // 23
    {"QKII_CATIA_DIR", nullptr},                                      // 24
    {"QKII_CAE_REPORT_TEMPLATES_DIR", nullptr},                       // 25
    {"QKII_CATIAV5_DIR", nullptr},                                    // 26
    {"QKII_ZRPROE_DIR", nullptr},                                     // 27
};

// Each entry's directory once found; persistent texts, never freed.
const char* cachedDirectories[CD_MAX_ID_TABLE] = {};

// The first directory of the default's list, as a persistent copy; null
// when the defaults do not set it. The list belongs to the caller.
const char* first_listed_directory(const char* defaultName)
{
    // Copied because cdUIgetDefaultByPlatform takes a modifiable name.
    std::string name = defaultName;
    char** list = nullptr;
    // Only a value read from a defaults file counts; any other result leaves the answer null, even
    // when a list came back.
    bool set = cdUIgetDefaultByPlatform(name.data(), QK_DIR_LIST, CDUI_UNITS_NONE, &list) == CDUI_FROM_FILE;
    // Copied before the list is freed, so the answer outlives it.
    const char* first = set && list && list[0] ? SM_string_copy_persistent(list[0]) : nullptr;
    // Each item and then the array are freed, whether or not the default was set.
    for (char** item = list; item && *item; ++item)
        SM_free(*item);
    SM_free(list);
    return first;
}

const char* find_directory(const DirectorySource& source)
{
    // Any value the variable translates to is returned, before the default is asked.
    if (source.variable != nullptr)
        if (const char* value = ENV_translate_variable(source.variable))
            return SM_string_copy_persistent(value);
    if (source.defaultName != nullptr)
        if (const char* first = first_listed_directory(source.defaultName))
            return first;
    // When no source gives a value, an empty persistent text is returned. It is cached like any
    // other, so that entry's sources are not asked again.
    return SM_string_copy_persistent("");
}

bool arguments_usable(int index, const char** dir)
{
    bool inTable = index >= 0 && index < CD_MAX_ID_TABLE;
    // Assertions are raised only when checking is on. The arguments are refused either way, so a
    // bad index never reaches the tables.
    if (MACH__checking_level > 0) {
        if (!inTable)
            ERROR_assertion_failed(__FILE__, __LINE__, "%s", "cus_def_index >= 0 && cus_def_index < CD_MAX_ID_TABLE");
        if (dir == nullptr)
            ERROR_assertion_failed(__FILE__, __LINE__, "%s", "def_dir != NULL");
    }
    return inTable && dir != nullptr;
}

} // namespace
} // namespace prefbase::services

using namespace prefbase::services;

extern "C" PREFBASE_API void CD_ask_default_dir(int index, const char** dir)
{
    // A refused index with a usable out pointer yields the empty literal; a null out pointer is
    // left alone.
    if (!arguments_usable(index, dir)) {
        if (dir != nullptr)
            *dir = "";
        return;
    }
    // The first ask settles the entry for the process; later changes to the environment or the
    // defaults are not seen. Every later call returns the same pointer.
    if (cachedDirectories[index] == nullptr)
        cachedDirectories[index] = find_directory(kSources[index]);
    *dir = cachedDirectories[index];
}
