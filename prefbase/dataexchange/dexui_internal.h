// The translator settings tables, shared by the settings file routines, the
// default loaders and the option records.
#ifndef PREFBASE_DATAEXCHANGE_DEXUI_INTERNAL_H
#define PREFBASE_DATAEXCHANGE_DEXUI_INTERNAL_H

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace prefbase::dataexchange {

inline constexpr int kTranslatorCodes = 14;

// Keys compare byte by byte, so iteration runs in ascending byte order.
using SettingsTable = std::map<std::string, std::string>;

struct TranslatorTable {
    SettingsTable entries;
    bool loaded = false;                    // a file was read into it
    std::optional<std::string> defaultFile; // last default settings file read
};

// The table of a translator code; null outside 0..13. Paired codes share.
TranslatorTable* translator_table(int code);

// Writes the table of `code` to `file` through a temporary file beside it;
// false when nothing was written.
bool write_settings_file(int code, const char* file);

// Runs the default loader of the table of `code` (which must be valid).
void load_default_settings(int code);

// The path as the host names it: the CAD system's '\' separators become '/'.
std::string host_path(std::string_view path);

} // namespace prefbase::dataexchange

#endif // PREFBASE_DATAEXCHANGE_DEXUI_INTERNAL_H
