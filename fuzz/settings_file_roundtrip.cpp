// Fuzz target: a translator settings table built from arbitrary keys and
// values (the input split at NUL bytes into key, value, key, value, ...) and
// written over an existing file. Either the write succeeds and reading the
// file back gives exactly the table, or it is refused, the file keeps its
// previous bytes, and the refusal was needed: the same text written by hand
// does not read back as the table.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "prefbase/dataexchange/dexui_internal.h"
#include "prefbase/dexui.h"

namespace {

using prefbase::dataexchange::SettingsTable;
using prefbase::dataexchange::translator_table;
using prefbase::dataexchange::write_settings_file;
using prefbase::fuzz::contents;
using prefbase::fuzz::overwrite;
using prefbase::fuzz::require;

constexpr int kWrittenCode = DEXUI_STEP203_IMPORT;
constexpr int kReadCode = DEXUI_STEP203_EXPORT;
constexpr std::string_view kPreviousText = "Previous = contents\n";

SettingsTable table_from(std::string_view input)
{
    SettingsTable table;
    while (!input.empty()) {
        size_t keyEnd = std::min(input.find('\0'), input.size());
        std::string key(input.substr(0, keyEnd));
        input.remove_prefix(std::min(keyEnd + 1, input.size()));
        size_t valueEnd = std::min(input.find('\0'), input.size());
        table[key] = std::string(input.substr(0, valueEnd));
        input.remove_prefix(std::min(valueEnd + 1, input.size()));
    }
    return table;
}

// Whether the table, written as the writer would write it, reads back as it
// is: a refusal must be of a table that does not.
bool reads_back_when_written_anyway(const SettingsTable& table, const std::string& path)
{
    std::string text;
    for (const auto& [key, value] : table)
        text += key + " =" + value + "\n";
    overwrite(path, text);
    require(DexUI_ReadSettingsFile(const_cast<char*>(path.c_str()), kReadCode) == 0, "the text reads");
    return translator_table(kReadCode)->entries == table;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static prefbase::fuzz::WorkDirectory work;
    static const std::string file = work.file("settings.def");
    static const std::string scratch = work.file("scratch.def");

    SettingsTable table = table_from({reinterpret_cast<const char*>(data), size});
    translator_table(kWrittenCode)->entries.clear();
    for (const auto& [key, value] : table)
        DexUI_ModifyValueInSettingsTable(kWrittenCode, const_cast<char*>(key.c_str()), value.c_str());
    require(translator_table(kWrittenCode)->entries == table, "the table holds what was set");

    overwrite(file, kPreviousText);
    std::string refusal = write_settings_file(kWrittenCode, file.c_str());
    if (!refusal.empty()) {
        require(contents(file) == kPreviousText, "a refused write leaves the file");
        require(!reads_back_when_written_anyway(table, scratch), "only what does not read back is refused");
        return 0;
    }
    require(DexUI_ReadSettingsFile(const_cast<char*>(file.c_str()), kReadCode) == 0, "the written file reads");
    require(translator_table(kReadCode)->entries == table, "the written file reads back as the table");
    return 0;
}
