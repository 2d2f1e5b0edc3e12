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

// A line is read into a buffer of this size, so it holds 1023 characters.
constexpr size_t kLineBuffer = 1024;

// The temporary path is built in a buffer of this size.
constexpr size_t kTempPathBuffer = 134;

// One table per translator, in the order of the translator rows.
std::array<TranslatorTable, kTranslatorCount>& tables()
{
    static std::array<TranslatorTable, kTranslatorCount> all;
    return all;
}

enum class LineRead { Line, LastLine, End };

// Settings files also come from a platform whose text files end their lines
// in CR LF: carriage returns that end a line are no part of it.
size_t without_line_end_returns(const char* line, size_t length)
{
    while (length > 0 && line[length - 1] == '\r')
        --length;
    return length;
}

// After a full buffer: whether the line ends there, carriage returns aside.
bool line_ends_here(FILE* stream)
{
    int c = 0;
    while ((c = std::getc(stream)) == '\r') {
    }
    return c == '\n' || c == EOF;
}

// Reads one line into `buffer`: Line, LastLine when it was longer than the
// buffer holds (its first 1023 characters are kept), End when none is left.
LineRead read_line(FILE* stream, char (&buffer)[kLineBuffer])
{
    size_t length = 0;
    int c = 0;
    while (length < kLineBuffer - 1 && (c = std::getc(stream)) != EOF && c != '\n')
        buffer[length++] = static_cast<char>(c);
    if (length == 0 && c == EOF)
        return LineRead::End;
    LineRead read =
        (length == kLineBuffer - 1 && !line_ends_here(stream)) ? LineRead::LastLine : LineRead::Line;
    if (read == LineRead::Line)
        length = without_line_end_returns(buffer, length);
    buffer[length] = '\0';
    return read;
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

// The file text of a table: one "key =value" line per entry, in key order.
std::string settings_text(const SettingsTable& entries)
{
    std::string text;
    for (const auto& [key, value] : entries)
        text += key + " =" + value + "\n";
    return text;
}

bool write_text(const std::string& path, const std::string& text)
{
    FILE* stream = std::fopen(path.c_str(), "w");
    if (stream == nullptr)
        return false;
    bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    written = std::ferror(stream) == 0 && written;
    return std::fclose(stream) == 0 && written;
}

// The directory of the temporary settings files; null when it is not set.
const char* temp_directory()
{
    const char* directory = ENV_translate_variable("QKII_TMP_DIR");
    return (directory && *directory) ? directory : nullptr;
}

// The path of a new temporary settings file, or empty when none can be made.
std::string temp_settings_path()
{
    const char* directory = temp_directory();
    if (directory == nullptr)
        return {};
    char unique[kTempPathBuffer];
    if (CFI_create_unique_filename(host_path(directory).c_str(), ".def", unique, sizeof unique) != 0)
        return {};
    std::string path = joined_path(directory, std::string(unique) + ".def");
    return path.size() < kTempPathBuffer ? path : std::string();
}

} // namespace

const Translator* translator_of(int code)
{
    for (const Translator& translator : kTranslators)
        if (translator.codes[0] == code || translator.codes[1] == code)
            return &translator;
    return nullptr;
}

TranslatorTable* translator_table(int code)
{
    const Translator* translator = translator_of(code);
    if (translator == nullptr)
        return nullptr;
    return &tables()[static_cast<size_t>(translator - kTranslators)];
}

std::string host_path(std::string_view path)
{
    std::string host(path);
    for (char& c : host)
        if (c == '\\')
            c = '/';
    return host;
}

std::string joined_path(std::string_view directory, std::string_view name)
{
    std::string path(directory);
    if (path.empty() || (path.back() != '/' && path.back() != '\\'))
        path += kHostSeparator;
    return path.append(name);
}

bool write_settings_file(int code, const char* file)
{
    const TranslatorTable* table = translator_table(code);
    if (table == nullptr || file == nullptr || *file == '\0')
        return false;
    // The whole text first: a file written in place is short only while it
    // is written.
    std::string text = settings_text(table->entries);
    ReplacementFile replacement(host_path(file));
    return replacement.reserved() && write_text(replacement.path(), text) && replacement.commit();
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
    if (translator_of(code)->loadsBeforeTemporaryFile && !table->loaded)
        load_default_settings(code);
    std::string path = temp_settings_path();
    if (path.empty() || !write_settings_file(code, path.c_str()))
        return nullptr;
    return SM_string_copy(path.c_str());
}

} // extern "C"
