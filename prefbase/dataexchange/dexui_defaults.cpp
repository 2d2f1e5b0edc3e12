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

struct DefaultSettingsFile {
    const char* customerDefault;
    const char* directoryVariable;
    const char* fileName;
};

// By translator code; paired codes name the same file.
constexpr DefaultSettingsFile kDefaultFiles[kTranslatorCodes] = {
    {"QK_IGESImport_SettingsFile", "IGES_DIR", "igesimport.def"},
    {"QK_IGESExport_SettingsFile", "IGES_DIR", "igesexport.def"},
    {"QK_DXFDWG_SettingsFile", "DXFDWG_DIR", "dxfdwg.def"},
    {"QK_DXFDWG_SettingsFile", "DXFDWG_DIR", "dxfdwg.def"},
    {"QK_STEP203Import_SettingsFile", "STEP203QK_DIR", "step203qk.def"},
    {"QK_STEP203Export_SettingsFile", "STEP203QK_DIR", "qkstep203.def"},
    {"QK_STEP214Import_SettingsFile", "STEP214QK_DIR", "step214qk.def"},
    {"QK_STEP214Export_SettingsFile", "STEP214QK_DIR", "qkstep214.def"},
    {"QK_CATIAV5_SettingsFile", "QKII_CATIAV5_DIR", "catiav5.def"},
    {"QK_CATIAV5_SettingsFile", "QKII_CATIAV5_DIR", "catiav5.def"},
    {"QK_ZRPROE_SettingsFile", "QKII_ZRPROE_DIR", "zrproe.def"},
    {"QK_CATIAV4_SettingsFile", "QKII_CATIA_DIR", "catiav4.def"},
    {"QK_CATIAV4_SettingsFile", "QKII_CATIA_DIR", "catiav4.def"},
    {"QK_QKTO2D_SettingsFile", "QKTO2D_DIR", "qkto2d.def"},
};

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

std::string customer_default_path(const DefaultSettingsFile& file)
{
    std::string name = file.customerDefault;
    char* value = DexUI_getCustomerDefaultString(name.data());
    std::string path = value ? value : "";
    SM_free(value);
    return path;
}

// The directory variable's value, '\' unless it ends in one, and the fixed
// file name; empty when the variable is not set or empty (an empty one would
// name the root directory).
std::string directory_path(const DefaultSettingsFile& file)
{
    const char* directory = ENV_translate_variable(file.directoryVariable);
    if (directory == nullptr || *directory == '\0')
        return {};
    std::string path = directory;
    if (path.back() != '\\')
        path += '\\';
    return path + file.fileName;
}

std::string default_settings_path(int code)
{
    const DefaultSettingsFile& file = kDefaultFiles[code];
    std::string path = customer_default_path(file);
    if (is_usable_file(path))
        return path;
    path = directory_path(file);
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

char* DexUI_getIgesImportDefaultSettingsFile(void) { return default_settings_file(0); }
char* DexUI_getIgesExportDefaultSettingsFile(void) { return default_settings_file(1); }
char* DexUI_getDxfDwgDefaultSettingsFile(void) { return default_settings_file(2); }
char* DexUI_getStep203ImportDefaultSettingsFile(void) { return default_settings_file(4); }
char* DexUI_getStep203ExportDefaultSettingsFile(void) { return default_settings_file(5); }
char* DexUI_getStep214ImportDefaultSettingsFile(void) { return default_settings_file(6); }
char* DexUI_getStep214ExportDefaultSettingsFile(void) { return default_settings_file(7); }
char* DexUI_getCatiav5DefaultSettingsFile(void) { return default_settings_file(8); }
char* DexUI_getProeDefaultSettingsFile(void) { return default_settings_file(10); }
char* DexUI_getCatiav4DefaultSettingsFile(void) { return default_settings_file(11); }
char* DexUI_getZRTo2DDefaultSettingsFile(void) { return default_settings_file(13); }

} // extern "C"
