// Fuzz target: arbitrary bytes as a translator settings file (".def"). The
// file is read, every entry is asked for, the table is written and read back:
// a table read from a file is always written, and the second read gives the
// same entries. The same bytes also fill the
// CATIA V4, CATIA V5 and Pro/ENGINEER option records, which must come out
// complete (a directory array of exactly the count it announces).
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz/fuzz_support.h"
#include "prefbase/dataexchange/dexui_internal.h"
#include "prefbase/dexui.h"
#include "prefbase/platform/solra.h"

namespace {

using prefbase::dataexchange::SettingsTable;
using prefbase::dataexchange::translator_table;
using prefbase::dataexchange::write_settings_file;
using prefbase::fuzz::require;

void check_every_entry_is_answered(int code, const SettingsTable& entries)
{
    for (const auto& [key, value] : entries) {
        char* answer = nullptr;
        bool answered = DexUI_GetSettingsValue(code, const_cast<char*>(key.c_str()), &answer);
        require(answered == !value.empty(), "an entry is answered exactly when its value is not empty");
        if (answered)
            require(value == answer, "the value answered is the value read");
        SM_free(answer);
    }
}

void check_option_records(char* path)
{
    for (int code : {DEXUI_CATIAV5_IMPORT, DEXUI_PROE_IMPORT, DEXUI_CATIAV4_IMPORT})
        require(DexUI_ReadSettingsFile(path, code) == 0, "the input reads into the option tables");
    TRANCATV5_import_o_s v5import;
    DexUI_GetCatiaV5ImportSettings(v5import);
    require(v5import.total_search_dirs >= 0, "the directory count is never negative");
    require((v5import.assembly_search_directories != nullptr) == (v5import.total_search_dirs > 0),
            "there is an array exactly when there are directories");
    for (int i = 0; i < v5import.total_search_dirs; ++i) {
        require(v5import.assembly_search_directories[i] != nullptr, "every slot holds a directory");
        SM_free(v5import.assembly_search_directories[i]);
    }
    SM_free(v5import.assembly_search_directories);
    TRANCATV5_export_o_s v5export;
    DexUI_GetCatiaV5ExportSettings(v5export);
    TRANPROE_import_o_s proe;
    DexUI_GetProeImportSettings(proe);
    TRANCAT_import_o_s v4import;
    DexUI_GetCatiav4ImportSettings(v4import);
    TRANCAT_export_o_s v4export;
    DexUI_GetCatiav4ExportSettings(v4export);
    require(v5import.version == 1 && v5export.version == 1 && proe.version == 1 && v4import.version == 1 &&
                v4export.version == 1,
            "every record is filled");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static prefbase::fuzz::MemoryFile input;
    static prefbase::fuzz::WorkDirectory work;
    static std::string written = work.file("written.def");
    input.write(data, size);

    require(DexUI_ReadSettingsFile(input.path(), DEXUI_IGES_IMPORT) == 0, "the input reads");
    SettingsTable first = translator_table(DEXUI_IGES_IMPORT)->entries;
    check_every_entry_is_answered(DEXUI_IGES_IMPORT, first);

    require(write_settings_file(DEXUI_IGES_IMPORT, written.c_str()).empty(), "a table read from a file is written");
    require(DexUI_ReadSettingsFile(written.data(), DEXUI_QKTO2D) == 0, "the written file reads");
    require(translator_table(DEXUI_QKTO2D)->entries == first, "the second read gives the same entries");

    check_option_records(input.path());
    return 0;
}
