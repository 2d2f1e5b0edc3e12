// Translator settings tables and their ".def" files: reading, single values,
// writing, and the temporary settings file of a translator run.
#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <cstring>

#include "prefbase/dataexchange/dexui_internal.h"
#include "prefbase/dataexchange/replacement_file.h"
#include "prefbase/dexui.h"
#include "prefbase/platform/solra.h"

namespace prefbase::dataexchange {
namespace {

// Eleven tables over the fourteen codes: 2 and 3, 8 and 9, 11 and 12 share.
constexpr std::array<int, kTranslatorCodes> kTableOfCode = {0, 1, 2, 2, 3, 4, 5, 6, 7, 7, 8, 9, 9, 10};
constexpr int kTableCount = 11;

// A line is read into a buffer of this size, so it holds 1023 characters.
constexpr size_t kLineBuffer = 1024;

// The temporary path is built in a buffer of this size.
constexpr size_t kTempPathBuffer = 134;

std::array<TranslatorTable, kTableCount>& tables()
{
    static std::array<TranslatorTable, kTableCount> all;
    return all;
}

enum class LineRead { Line, LastLine, End };

// Reads one line into `buffer`: Line, LastLine when it was longer than the
// buffer holds (its first 1023 characters are kept), End when none is left.
LineRead read_line(FILE* stream, char (&buffer)[kLineBuffer])
{
    size_t length = 0;
    int c = 0;
    while (length < kLineBuffer - 1 && (c = std::getc(stream)) != EOF && c != '\n')
        buffer[length++] = static_cast<char>(c);
    buffer[length] = '\0';
    if (length == kLineBuffer - 1) {
        c = std::getc(stream);
        return (c == '\n' || c == EOF) ? LineRead::Line : LineRead::LastLine;
    }
    return (c == EOF && length == 0) ? LineRead::End : LineRead::Line;
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Applies the format rules to one line (up to its first NUL byte).
void apply_line(const char* line, SettingsTable& entries)
{
    const char* start = line;
    while (is_blank(*start))
        ++start;
    if (*start == '\0' || *start == '#' || *start == '!')
        return;
    const char* equals = std::strchr(line, '=');
    if (equals == nullptr)
        return;
    std::string key(line, equals);
    std::string value(equals + 1);
    DexUI_StripWhiteSpace(key);
    DexUI_StripWhiteSpace(value);
    entries[key] = value;
}

void read_entries(FILE* stream, SettingsTable& entries)
{
    char buffer[kLineBuffer];
    for (;;) {
        LineRead read = read_line(stream, buffer);
        if (read == LineRead::End)
            return;
        apply_line(buffer, entries);
        if (read == LineRead::LastLine)
            return;
    }
}

// Opens a settings file for reading; a directory does not count as one.
FILE* open_settings_file(const char* file)
{
    std::string path = host_path(file);
    struct stat info;
    if (stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
        return nullptr;
    return std::fopen(path.c_str(), "r");
}

bool write_entries(const std::string& path, const SettingsTable& entries)
{
    FILE* stream = std::fopen(path.c_str(), "w");
    if (stream == nullptr)
        return false;
    bool written = true;
    for (const auto& [key, value] : entries)
        written = written && std::fprintf(stream, "%s =%s\n", key.c_str(), value.c_str()) >= 0;
    written = std::ferror(stream) == 0 && written;
    return std::fclose(stream) == 0 && written;
}

// The directory of the temporary settings files; null when it is not set.
const char* temp_directory()
{
    const char* directory = ENV_translate_variable("QKII_TMP_DIR");
    return (directory && *directory) ? directory : nullptr;
}

bool uses_default_loader_first(int code) { return code <= 7 || code == 10 || code == 13; }

// The path of a new temporary settings file, or empty when none can be made.
std::string temp_settings_path()
{
    const char* directory = temp_directory();
    if (directory == nullptr)
        return {};
    char unique[kTempPathBuffer];
    if (CFI_create_unique_filename(host_path(directory).c_str(), ".def", unique, sizeof unique) != 0)
        return {};
    std::string path = directory;
    if (path.back() != '\\')
        path += '\\';
    path += unique;
    path += ".def";
    return path.size() < kTempPathBuffer ? path : std::string();
}

} // namespace

TranslatorTable* translator_table(int code)
{
    if (code < 0 || code >= kTranslatorCodes)
        return nullptr;
    return &tables()[static_cast<size_t>(kTableOfCode[static_cast<size_t>(code)])];
}

std::string host_path(std::string_view path)
{
    std::string host(path);
    for (char& c : host)
        if (c == '\\')
            c = '/';
    return host;
}

bool write_settings_file(int code, const char* file)
{
    const TranslatorTable* table = translator_table(code);
    if (table == nullptr || file == nullptr || *file == '\0')
        return false;
    ReplacementFile replacement(host_path(file));
    return replacement.reserved() && write_entries(replacement.path(), table->entries) &&
           replacement.commit();
}

} // namespace prefbase::dataexchange

using namespace prefbase::dataexchange;

void DexUI_StripWhiteSpace(std::string& text)
{
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        text.clear();
        return;
    }
    size_t last = text.find_last_not_of(" \t");
    text = text.substr(first, last - first + 1);
}

extern "C" {

int DexUI_ReadSettingsFile(char* file, int code)
{
    TranslatorTable* table = translator_table(code);
    if (table == nullptr || file == nullptr || *file == '\0')
        return -1;
    FILE* stream = open_settings_file(file);
    if (stream == nullptr)
        return -1;
    table->loaded = true;
    table->entries.clear();
    read_entries(stream, table->entries);
    std::fclose(stream);
    return 0;
}

void DexUI_ModifyValueInSettingsTable(int code, char* key, const char* value)
{
    TranslatorTable* table = translator_table(code);
    if (table != nullptr && key != nullptr && value != nullptr)
        table->entries[key] = value;
}

bool DexUI_GetSettingsValue(int code, char* key, char** value)
{
    const TranslatorTable* table = translator_table(code);
    if (table == nullptr || key == nullptr || value == nullptr)
        return false;
    auto found = table->entries.find(key);
    if (found == table->entries.end() || found->second.empty())
        return false;
    *value = SM_string_copy(found->second.c_str());
    return true;
}

void DexUI_WriteSettingsFile(int code, char* file) { write_settings_file(code, file); }

char* DexUI_writeTempSettingsFile(int code)
{
    TranslatorTable* table = translator_table(code);
    if (table == nullptr)
        return nullptr;
    if (uses_default_loader_first(code) && !table->loaded)
        load_default_settings(code);
    std::string path = temp_settings_path();
    if (path.empty() || !write_settings_file(code, path.c_str()))
        return nullptr;
    return SM_string_copy(path.c_str());
}

} // extern "C"
