// Translator settings tables and their ".def" files: reading, single values,
// writing, and the temporary settings file of a translator run.
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "prefbase/dataexchange/dexui_internal.h"
#include "prefbase/dexui.h"
#include "prefbase/files/regular_file.h"
#include "prefbase/files/replacement_file.h"
#include "prefbase/files/update_lock.h"
#include "prefbase/platform/solra.h"

namespace prefbase::dataexchange {
namespace {

// The temporary path is built in a buffer of this size.
constexpr size_t kTempPathBuffer = 134;

// One table per translator, in the order of the translator rows.
std::array<TranslatorTable, kTranslatorCount>& tables()
{
    static std::array<TranslatorTable, kTranslatorCount> all;
    return all;
}

// Reads one line of any length into `line`, without its newline and the
// carriage returns that end it (settings files also come from a platform
// whose text files end their lines in CR LF). False when none is left.
bool read_line(FILE* stream, std::string& line)
{
    line.clear();
    int c = 0;
    while ((c = std::getc(stream)) != EOF && c != '\n')
        line += static_cast<char>(c);
    if (line.empty() && c == EOF)
        return false;
    while (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// A value ends before its trailing blanks, tabs and carriage returns: a
// carriage return among the blanks at the end of a line is part of a CR LF
// line end that blanks were written into.
void trim_value_end(std::string& value)
{
    while (!value.empty() && (is_blank(value.back()) || value.back() == '\r'))
        value.pop_back();
}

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
    trim_value_end(value);
    entries[key] = value;
}

void read_entries(FILE* stream, SettingsTable& entries)
{
    std::string line;
    while (read_line(stream, line))
        apply_line(line.c_str(), entries);
}

// Opens a settings file for reading: a regular file only, so that a
// directory, a FIFO or a device is no settings file and nothing blocks.
FILE* open_settings_file(const char* file) { return files::open_regular_file(host_path(file)); }

// The file text of a table: one "key =value" line per entry, in key order.
std::string settings_text(const SettingsTable& entries)
{
    std::string text;
    for (const auto& [key, value] : entries)
        text += key + " =" + value + "\n";
    return text;
}

// The first entry of the table that cannot be written so that it reads
// back, and why; empty when every one can.
std::string unwritable_table_reason(const SettingsTable& entries)
{
    for (const auto& [key, value] : entries)
        if (std::string reason = unwritable_entry_reason(key, value); !reason.empty())
            return reason;
    return {};
}

// A text for a message: control characters and bytes above 126 escaped, at
// most 60 of the text's characters.
std::string shown(const std::string& text)
{
    constexpr size_t kShownLength = 60;
    std::string out;
    for (size_t i = 0; i < text.size() && i < kShownLength; ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c >= ' ' && c < 127 && c != '\\') {
            out += static_cast<char>(c);
            continue;
        }
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
        out += escaped;
    }
    return text.size() > kShownLength ? out + "..." : out;
}

// The table as the file at `path` holds it now with the keys set since it
// was read applied, when the table was read from that file: another
// process may have changed the file meanwhile. A file that cannot be read
// now leaves the table as it is.
void apply_changes_to_current_file(TranslatorTable& table, const std::string& path)
{
    if (!table.source || *table.source != files::file_identity(path))
        return;
    FILE* stream = open_settings_file(path.c_str());
    if (stream == nullptr)
        return;
    SettingsTable current;
    read_entries(stream, current);
    std::fclose(stream);
    for (const std::string& key : table.changedKeys)
        current[key] = table.entries.at(key);
    table.entries = std::move(current);
}

// The directory of the temporary settings files; null when it is not set.
const char* temp_directory()
{
    const char* directory = ENV_translate_variable("QKII_TMP_DIR");
    return (directory && *directory) ? directory : nullptr;
}

// A unique name for a temporary settings file in `directory`, or empty
// when none can be made.
std::string temp_settings_path(const char* directory)
{
    char unique[kTempPathBuffer];
    if (CFI_create_unique_filename(host_path(directory).c_str(), ".def", unique, sizeof unique) != 0)
        return {};
    std::string path = joined_path(directory, std::string(unique) + ".def");
    return path.size() < kTempPathBuffer ? path : std::string();
}

// Creates a new temporary settings file exclusively and without following
// a symbolic link: the directory is shared, and a name found free may be
// taken (or planted as a link) by anyone before it is created. A name taken
// meanwhile gives way to another. The descriptor, with its path in `path`,
// or -1.
int create_temp_settings_file(std::string& path)
{
    constexpr int kAttempts = 100;
    const char* directory = temp_directory();
    for (int attempt = 0; directory != nullptr && attempt < kAttempts; ++attempt) {
        path = temp_settings_path(directory);
        if (path.empty())
            return -1;
        int descriptor = open(host_path(path).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}

// What became of a settings file whose write failed, for the listing.
const char* what_became_of(files::FileState state)
{
    switch (state) {
    case files::FileState::MayBeCut:
        return "was written in place and may have lost its previous contents";
    case files::FileState::NotFlushed:
        return "was written but may not survive a crash";
    case files::FileState::Unchanged:
        break;
    }
    return "was not written";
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

std::string unwritable_entry_reason(const std::string& key, const std::string& value)
{
    auto why = [&](const char* what) { return "the entry \"" + shown(key) + "\" " + what; };
    if (key.find('\n') != std::string::npos)
        return why("has a line break in its key");
    if (value.find('\n') != std::string::npos)
        return why("has a line break in its value");
    if (key.find('=') != std::string::npos)
        return why("has a '=' in its key");
    if (!key.empty() && (is_blank(key.front()) || is_blank(key.back())))
        return why("has a blank or tab at an end of its key");
    if (!key.empty() && (key.front() == '#' || key.front() == '!'))
        return why("has a key starting with '#' or '!', which starts a comment line");
    if (!value.empty() && (is_blank(value.front()) || is_blank(value.back()) || value.back() == '\r'))
        return why("has a value starting with a blank or tab, or ending with a blank, tab or carriage return");
    return {};
}

std::string write_settings_file(int code, const char* file, files::FileState* state)
{
    TranslatorTable* table = translator_table(code);
    if (table == nullptr)
        return "no translator has the code " + std::to_string(code);
    if (file == nullptr || *file == '\0')
        return "no file is named";
    std::string path = host_path(file);
    files::UpdateLock lock(path);
    if (lock.error() != 0)
        return std::string("its update lock cannot be taken: ") + std::strerror(lock.error());
    apply_changes_to_current_file(*table, path);
    if (std::string reason = unwritable_table_reason(table->entries); !reason.empty())
        return reason + ", which the file cannot hold";
    if (int error = files::write_whole_file(path, settings_text(table->entries), state); error != 0)
        return std::strerror(error);
    if (table->source && *table->source == files::file_identity(path))
        table->changedKeys.clear();
    return {};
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
    table->source = prefbase::files::file_identity(host_path(file));
    table->changedKeys.clear();
    read_entries(stream, table->entries);
    std::fclose(stream);
    return 0;
}

void DexUI_ModifyValueInSettingsTable(int code, char* key, const char* value)
{
    TranslatorTable* table = translator_table(code);
    if (table == nullptr || key == nullptr || value == nullptr)
        return;
    table->entries[key] = value;
    table->changedKeys.insert(key);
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

void DexUI_WriteSettingsFile(int code, char* file)
{
    // No table or no file: nothing was asked that could be written.
    if (translator_table(code) == nullptr || file == nullptr || *file == '\0')
        return;
    prefbase::files::FileState state = prefbase::files::FileState::Unchanged;
    std::string reason = write_settings_file(code, file, &state);
    if (!reason.empty())
        listUIprintf("Settings file %s %s: %s.\n", shown(file).c_str(), what_became_of(state), reason.c_str());
}

char* DexUI_writeTempSettingsFile(int code)
{
    TranslatorTable* table = translator_table(code);
    if (table == nullptr)
        return nullptr;
    if (translator_of(code)->loadsBeforeTemporaryFile && !table->loaded)
        load_default_settings(code);
    if (!unwritable_table_reason(table->entries).empty())
        return nullptr;
    std::string path;
    int descriptor = create_temp_settings_file(path);
    if (descriptor < 0)
        return nullptr;
    if (prefbase::files::write_and_close(descriptor, settings_text(table->entries)) != 0) {
        unlink(host_path(path).c_str());
        return nullptr;
    }
    return SM_string_copy(path.c_str());
}

} // extern "C"
