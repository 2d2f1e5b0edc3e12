// The translators and their settings tables, shared by the settings file
// routines, the default loaders and the option records.
#ifndef PREFBASE_DATAEXCHANGE_DEXUI_INTERNAL_H
#define PREFBASE_DATAEXCHANGE_DEXUI_INTERNAL_H

#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "prefbase/dexui.h"
#include "prefbase/files/replacement_file.h"

namespace prefbase::dataexchange {

// One translator: the codes that select its settings table (a translator
// with one code names it twice) and where its default settings file is.
struct Translator {
    DexUI_translator_t codes[2];
    const char* customerDefault;
    const char* directoryVariable;
    const char* fileName; // in the directory the variable names
    // A temporary settings file is written from the default settings when
    // the table was never loaded; the others write their table as it stands.
    bool loadsBeforeTemporaryFile;
};

// One row per translator; the row's position is its table's.
inline constexpr Translator kTranslators[] = {
    {{DEXUI_IGES_IMPORT, DEXUI_IGES_IMPORT}, "QK_IGESImport_SettingsFile", "IGES_DIR", "igesimport.def", true},
    {{DEXUI_IGES_EXPORT, DEXUI_IGES_EXPORT}, "QK_IGESExport_SettingsFile", "IGES_DIR", "igesexport.def", true},
    {{DEXUI_DXFDWG, DEXUI_DXFDWG_ALT}, "QK_DXFDWG_SettingsFile", "DXFDWG_DIR", "dxfdwg.def", true},
    {{DEXUI_STEP203_IMPORT, DEXUI_STEP203_IMPORT},
     "QK_STEP203Import_SettingsFile",
     "STEP203QK_DIR",
     "step203qk.def",
     true},
    {{DEXUI_STEP203_EXPORT, DEXUI_STEP203_EXPORT},
     "QK_STEP203Export_SettingsFile",
     "STEP203QK_DIR",
     "qkstep203.def",
     true},
    {{DEXUI_STEP214_IMPORT, DEXUI_STEP214_IMPORT},
     "QK_STEP214Import_SettingsFile",
     "STEP214QK_DIR",
     "step214qk.def",
     true},
    {{DEXUI_STEP214_EXPORT, DEXUI_STEP214_EXPORT},
     "QK_STEP214Export_SettingsFile",
     "STEP214QK_DIR",
     "qkstep214.def",
     true},
    {{DEXUI_CATIAV5_IMPORT, DEXUI_CATIAV5_EXPORT}, "QK_CATIAV5_SettingsFile", "QKII_CATIAV5_DIR", "catiav5.def", false},
    {{DEXUI_PROE_IMPORT, DEXUI_PROE_IMPORT}, "QK_ZRPROE_SettingsFile", "QKII_ZRPROE_DIR", "zrproe.def", true},
    {{DEXUI_CATIAV4_IMPORT, DEXUI_CATIAV4_EXPORT}, "QK_CATIAV4_SettingsFile", "QKII_CATIA_DIR", "catiav4.def", false},
    {{DEXUI_QKTO2D, DEXUI_QKTO2D}, "QK_QKTO2D_SettingsFile", "QKTO2D_DIR", "qkto2d.def", true},
};
inline constexpr size_t kTranslatorCount = std::size(kTranslators);

// The translator of a code; null for a code outside 0..13.
const Translator* translator_of(int code);

// Keys compare byte by byte, so iteration runs in ascending byte order.
using SettingsTable = std::map<std::string, std::string>;

struct TranslatorTable {
    SettingsTable entries;
    bool loaded = false;                    // a file was read into it
    std::optional<std::string> defaultFile; // last default settings file read
    // The file last read into the table (by its identity) and the keys set
    // since: a write back to that file applies these to the file as it is
    // then, so that another process's changes to other keys are kept.
    std::optional<std::string> source;
    std::set<std::string> changedKeys;
};

// The table of a translator code; null outside 0..13. Paired codes share.
TranslatorTable* translator_table(int code);

// Why an entry cannot be written so that it reads back as it is (a line
// break, a '=' in the key, blanks the reader trims, ...); empty when it can.
std::string unwritable_entry_reason(const std::string& key, const std::string& value);

// Writes the table of `code` to `file` safely (see files::write_whole_file)
// under the file's update lock: empty when it was written whole, else why
// not, with what became of the file in `*state` when given.
std::string write_settings_file(int code, const char* file, files::FileState* state = nullptr);

// Runs the default loader of the table of `code` (which must be valid).
void load_default_settings(int code);

// The path as the host names it: the CAD system's '\' separators become '/'.
std::string host_path(std::string_view path);

// The directory separator of the host, which the library puts between a
// directory and a file name that it joins itself.
#ifdef _WIN32
inline constexpr char kHostSeparator = '\\';
#else
inline constexpr char kHostSeparator = '/';
#endif

// `directory` and `name` joined by the host's separator, unless the
// directory already ends in a separator of either kind (kept as given).
std::string joined_path(std::string_view directory, std::string_view name);

} // namespace prefbase::dataexchange

#endif // PREFBASE_DATAEXCHANGE_DEXUI_INTERNAL_H
