// Default settings files of the translators: found through a customer
// default, else a directory variable and a fixed file name.
#include <cstring>
#include <string>

#include "prefbase/dataexchange/dexui_internal.h"
#include "prefbase/dexui.h"
#include "prefbase/platform/solra.h"
#include "prefbase/platform/vessa.h"

namespace prefbase::dataexchange {
namespace {

// The loaders build paths in buffers of this size.
constexpr size_t kPathBuffer = 384;
// Longest customer default name asked for, before "_WIN" is appended.
constexpr size_t kNameLimit = 380;

// A path the loader may read: it fits the path buffer, names an existing
// file that is not a directory, and that file may be read.
bool is_usable_file(const std::string& path)
{
    if (path.size() < 2 || path.size() >= kPathBuffer)
        return false;
    std::string host = host_path(path);
    bool readable = false;
    return CFI_ask_file_exist(host.c_str()) != 1 &&
           CFI_is_access_permitted(host.c_str(), CFI_ACCESS_READ, &readable) == 0 && readable;
}

std::string customer_default_path(const Translator& translator)
{
    std::string name = translator.customerDefault;
    char* value = DexUI_getCustomerDefaultString(name.data());
    std::string path = value ? value : "";
    SM_free(value);
    return path;
}

// The directory variable's value and the fixed file name, joined; empty
// when the variable is not set or empty (an empty one would name the root
// directory).
std::string directory_path(const Translator& translator)
{
    const char* directory = ENV_translate_variable(translator.directoryVariable);
    if (directory == nullptr || *directory == '\0')
        return {};
    return joined_path(directory, translator.fileName);
}

std::string default_settings_path(int code)
{
    const Translator& translator = *translator_of(code);
    std::string path = customer_default_path(translator);
    if (is_usable_file(path))
        return path;
    path = directory_path(translator);
    return is_usable_file(path) ? path : std::string();
}

char* default_settings_file(int code)
{
    load_default_settings(code);
    const TranslatorTable* table = translator_table(code);
    return table->defaultFile ? SM_string_copy(table->defaultFile->c_str()) : nullptr;
}

} // namespace

void load_default_settings(int code)
{
    std::string path = default_settings_path(code);
    if (path.empty() || DexUI_ReadSettingsFile(path.data(), code) != 0)
        return;
    TranslatorTable* table = translator_table(code);
    table->loaded = true;
    table->defaultFile = path;
}

} // namespace prefbase::dataexchange

using prefbase::dataexchange::default_settings_file;

extern "C" {

char* DexUI_getCustomerDefaultString(char* name)
{
    if (name == nullptr || std::strlen(name) > prefbase::dataexchange::kNameLimit)
        return nullptr;
    std::string platformName = std::string(name) + "_WIN";
    char* answer = PMAN_ask_string(platformName.c_str());
    if (answer == nullptr)
        return nullptr;
    char* expanded = ENV_expand_name(answer);
    SM_free(answer);
    if (expanded != nullptr && *expanded == '\0') {
        SM_free(expanded);
        expanded = nullptr;
    }
    return expanded;
}

char* DexUI_getIgesImportDefaultSettingsFile(void) { return default_settings_file(DEXUI_IGES_IMPORT); }
char* DexUI_getIgesExportDefaultSettingsFile(void) { return default_settings_file(DEXUI_IGES_EXPORT); }
char* DexUI_getDxfDwgDefaultSettingsFile(void) { return default_settings_file(DEXUI_DXFDWG); }
char* DexUI_getStep203ImportDefaultSettingsFile(void) { return default_settings_file(DEXUI_STEP203_IMPORT); }
char* DexUI_getStep203ExportDefaultSettingsFile(void) { return default_settings_file(DEXUI_STEP203_EXPORT); }
char* DexUI_getStep214ImportDefaultSettingsFile(void) { return default_settings_file(DEXUI_STEP214_IMPORT); }
char* DexUI_getStep214ExportDefaultSettingsFile(void) { return default_settings_file(DEXUI_STEP214_EXPORT); }
char* DexUI_getCatiav5DefaultSettingsFile(void) { return default_settings_file(DEXUI_CATIAV5_IMPORT); }
char* DexUI_getProeDefaultSettingsFile(void) { return default_settings_file(DEXUI_PROE_IMPORT); }
char* DexUI_getCatiav4DefaultSettingsFile(void) { return default_settings_file(DEXUI_CATIAV4_IMPORT); }
char* DexUI_getZRTo2DDefaultSettingsFile(void) { return default_settings_file(DEXUI_QKTO2D); }

} // extern "C"
