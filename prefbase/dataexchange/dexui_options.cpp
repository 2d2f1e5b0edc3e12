// Option records of the CATIA V4, CATIA V5 and Pro/ENGINEER translators,
// filled from their settings tables.
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "prefbase/dataexchange/dexui_internal.h"
#include "prefbase/dexui.h"
#include "prefbase/platform/solra.h"

namespace prefbase::dataexchange {
namespace {

// The words that switch a flag; the one that turns it off is tested first.
struct SwitchWords {
    const char* off;
    const char* on;
};
constexpr SwitchWords kCatiaV5Words{"off", "on"};
constexpr SwitchWords kProeWords{"no", "yes"};
constexpr SwitchWords kCatiaV4Words{"false", "true"};

void load_unless_loaded(int code)
{
    if (!translator_table(code)->loaded)
        load_default_settings(code);
}

// The non-empty value of `key`, as DexUI_GetSettingsValue answers it.
std::optional<std::string> setting(int code, const char* key)
{
    char* value = nullptr;
    if (!DexUI_GetSettingsValue(code, const_cast<char*>(key), &value))
        return std::nullopt;
    std::string text = value;
    SM_free(value);
    return text;
}

void apply_switch(int code, const char* key, SwitchWords words, bool& flag)
{
    std::optional<std::string> value = setting(code, key);
    if (!value)
        return;
    if (value->find(words.off) != std::string::npos)
        flag = false;
    else if (value->find(words.on) != std::string::npos)
        flag = true;
}

// A decimal count as "%d" reads it (leading white space, a sign); 0 when the
// text does not start with a number, INT_MAX or INT_MIN when it overflows.
int32_t decimal_count(const std::string& text)
{
    errno = 0;
    char* end = nullptr;
    long count = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str())
        return 0;
    if (count > INT_MAX)
        return INT_MAX;
    if (count < INT_MIN)
        return INT_MIN;
    return static_cast<int32_t>(count);
}

// At most `limit` items of a ';'-separated list, each trimmed. After a ';'
// the next item starts at the first character that is not a blank or tab;
// the list ends when nothing else follows.
std::vector<std::string> directory_items(const std::string& list, size_t limit)
{
    std::vector<std::string> items;
    size_t start = 0;
    while (items.size() < limit) {
        size_t separator = list.find(';', start);
        std::string item = list.substr(start, separator == std::string::npos ? separator : separator - start);
        DexUI_StripWhiteSpace(item);
        items.push_back(item);
        if (separator == std::string::npos)
            break;
        start = list.find_first_not_of(" \t", separator + 1);
        if (start == std::string::npos)
            break;
    }
    return items;
}

// Stores at most the announced number of directories; the count becomes the
// number stored, so the array never holds an undefined slot.
void read_search_directories(TRANCATV5_import_o_s& options)
{
    int32_t announced = 0;
    if (std::optional<std::string> count = setting(DEXUI_CATIAV5_IMPORT, "Total_Search_Dirs"))
        announced = decimal_count(*count);
    options.total_search_dirs = 0;
    if (announced <= 0)
        return;
    std::optional<std::string> list = setting(DEXUI_CATIAV5_IMPORT, "Assembly_Search_Directories");
    if (!list)
        return;
    std::vector<std::string> items = directory_items(*list, static_cast<size_t>(announced));
    options.assembly_search_directories = static_cast<char**>(SM_alloc(items.size() * sizeof(char*)));
    for (size_t i = 0; i < items.size(); ++i)
        options.assembly_search_directories[i] = SM_string_copy(items[i].c_str());
    options.total_search_dirs = static_cast<int32_t>(items.size());
}

} // namespace
} // namespace prefbase::dataexchange

using namespace prefbase::dataexchange;

void DexUI_GetCatiaV5ImportSettings(TRANCATV5_import_o_s& options)
{
    options = TRANCATV5_import_o_s{};
    options.version = 1;
    options.optimize = true;
    options.option_9 = true;
    options.convert_independent_wireframe = true;
    options.option_11 = true;
    options.option_12 = true;
    load_unless_loaded(DEXUI_CATIAV5_IMPORT);
    apply_switch(DEXUI_CATIAV5_IMPORT, "Simplify", kCatiaV5Words, options.simplify);
    apply_switch(DEXUI_CATIAV5_IMPORT, "Optimize", kCatiaV5Words, options.optimize);
    read_search_directories(options);
    if (std::optional<std::string> units = setting(DEXUI_CATIAV5_IMPORT, "Convert_CATIA_Files_To"))
        options.units_not_millimeters = units->find("millimeters") == std::string::npos;
    apply_switch(DEXUI_CATIAV5_IMPORT, "Convert_NoShow_Entities", kCatiaV5Words,
                 options.convert_noshow_entities);
    apply_switch(DEXUI_CATIAV5_IMPORT, "Convert_Independent_Wireframe", kCatiaV5Words,
                 options.convert_independent_wireframe);
}

void DexUI_GetCatiaV5ExportSettings(TRANCATV5_export_o_s& options)
{
    options = TRANCATV5_export_o_s{};
    options.version = 1;
    options.option_4 = true;
    options.convert_independent_wireframe = true;
    options.option_6 = true;
    options.option_7 = true;
    options.enable_hybrid_design = true;
    load_unless_loaded(DEXUI_CATIAV5_EXPORT);
    apply_switch(DEXUI_CATIAV5_EXPORT, "Convert_NoShow_Entities", kCatiaV5Words,
                 options.convert_noshow_entities);
    apply_switch(DEXUI_CATIAV5_EXPORT, "Convert_Independent_Wireframe", kCatiaV5Words,
                 options.convert_independent_wireframe);
    apply_switch(DEXUI_CATIAV5_EXPORT, "Enable_Hybrid_Design", kCatiaV5Words, options.enable_hybrid_design);
    apply_switch(DEXUI_CATIAV5_EXPORT, "Flatten", kCatiaV5Words, options.flatten);
}

void DexUI_GetProeImportSettings(TRANPROE_import_o_s& options)
{
    options = TRANPROE_import_o_s{};
    options.version = 1;
    load_unless_loaded(DEXUI_PROE_IMPORT);
    apply_switch(DEXUI_PROE_IMPORT, "Convert_Non_Manifold_Solids", kProeWords,
                 options.convert_non_manifold_solids);
    apply_switch(DEXUI_PROE_IMPORT, "Heal_Bodies", kProeWords, options.heal_bodies);
    apply_switch(DEXUI_PROE_IMPORT, "Simplify", kProeWords, options.simplify);
    apply_switch(DEXUI_PROE_IMPORT, "Optimize", kProeWords, options.optimize);
}

void DexUI_GetCatiav4ImportSettings(TRANCAT_import_o_s& options)
{
    options = TRANCAT_import_o_s{};
    options.version = 1;
    load_unless_loaded(DEXUI_CATIAV4_IMPORT);
    apply_switch(DEXUI_CATIAV4_IMPORT, "Heal_Bodies", kCatiaV4Words, options.heal_bodies);
    apply_switch(DEXUI_CATIAV4_IMPORT, "Simplify", kCatiaV4Words, options.simplify);
    apply_switch(DEXUI_CATIAV4_IMPORT, "Optimize", kCatiaV4Words, options.optimize);
}

void DexUI_GetCatiav4ExportSettings(TRANCAT_export_o_s& options)
{
    options = TRANCAT_export_o_s{};
    options.version = 1;
    load_unless_loaded(DEXUI_CATIAV4_EXPORT);
    apply_switch(DEXUI_CATIAV4_EXPORT, "Export_Solid_As_Solid", kCatiaV4Words, options.export_solid_as_solid);
}
