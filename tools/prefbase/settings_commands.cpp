// prefbase settings show|set: the translator settings files (".def") and the
// settings store files, shown and changed through the library.
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "prefbase/dexui.h"
#include "prefbase/platform/solra.h"
#include "prefbase/trans_setting.h"
#include "commands.h"

namespace prefbase::tool {
namespace {

// The tool reads every translator settings file into the table of this code.
constexpr int kToolCode = DEXUI_IGES_IMPORT;

enum class Format { SettingsFile, Store, Unknown };

struct SettingsArguments {
    std::string file;
    std::string key;
    std::string value;
    bool store = false;
};

bool has_def_extension(const std::string& path)
{
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".def";
}

Format format_of(const SettingsArguments& arguments)
{
    if (arguments.store)
        return Format::Store;
    return has_def_extension(arguments.file) ? Format::SettingsFile : Format::Unknown;
}

int fail(const std::string& message)
{
    std::fprintf(stderr, "prefbase: %s\n", message.c_str());
    return kExitError;
}

int unknown_format(const std::string& path)
{
    return fail("cannot tell the format of " + path +
                ": translator settings files end in .def; give --store for a settings store file");
}

bool exists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::exists(path, error);
}

// ---- Translator settings files -------------------------------------------

// The entries of the tool's table in the library's order, taken from the
// file the library writes: one "key =value" line each, where the key holds
// no '=' and no line holds a line break.
bool table_entries(std::vector<std::pair<std::string, std::string>>& entries)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "prefbase-settings-XXXXXX").string();
    int descriptor = mkstemp(pattern.data());
    if (descriptor < 0)
        return false;
    close(descriptor);
    DexUI_WriteSettingsFile(kToolCode, pattern.data());
    std::ifstream written(pattern);
    std::string line;
    while (std::getline(written, line)) {
        size_t equals = line.find('=');
        if (equals == std::string::npos || equals == 0)
            continue;
        entries.emplace_back(line.substr(0, equals - 1), line.substr(equals + 1));
    }
    std::filesystem::remove(pattern);
    return true;
}

int show_settings_file(std::string path)
{
    if (DexUI_ReadSettingsFile(path.data(), kToolCode) != 0)
        return fail("cannot read " + path);
    std::vector<std::pair<std::string, std::string>> entries;
    if (!table_entries(entries))
        return fail("cannot list the entries of " + path + ": no temporary file");
    for (const auto& [key, value] : entries)
        std::printf("%s\t%s\n", key.c_str(), value.c_str());
    return kExitOk;
}

bool holds_line_break(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

// What the settings file format reads back as it was set: the key holds no
// '=' and starts no comment, and neither text breaks the line.
std::string refusal_for_settings_file(const std::string& key, const std::string& value)
{
    if (key.find('=') != std::string::npos || holds_line_break(key) || key.starts_with('#') ||
        key.starts_with('!'))
        return "a key of a translator settings file holds no '=' or line break and starts with no '#' or '!'";
    if (holds_line_break(value))
        return "a value of a translator settings file holds no line break";
    return {};
}

bool reads_back(std::string path, std::string key, const std::string& value)
{
    if (DexUI_ReadSettingsFile(path.data(), kToolCode) != 0)
        return false;
    char* found = nullptr;
    bool answered = DexUI_GetSettingsValue(kToolCode, key.data(), &found);
    bool same = answered ? value == found : value.empty();
    SM_free(found);
    return same;
}

int set_in_settings_file(std::string path, std::string key, std::string value)
{
    // The file's reader trims both texts, so they are set trimmed.
    DexUI_StripWhiteSpace(key);
    DexUI_StripWhiteSpace(value);
    if (std::string refusal = refusal_for_settings_file(key, value); !refusal.empty())
        return fail(refusal);
    if (exists(path) && DexUI_ReadSettingsFile(path.data(), kToolCode) != 0)
        return fail("cannot read " + path);
    DexUI_ModifyValueInSettingsTable(kToolCode, key.data(), value.c_str());
    DexUI_WriteSettingsFile(kToolCode, path.data());
    if (!reads_back(path, key, value))
        return fail("cannot write " + path + "; the file is as it was");
    return kExitOk;
}

// ---- Settings store files -------------------------------------------------

// Item separators are shown as the commas they stand for in the file.
std::string shown(const char* value)
{
    std::string text = value ? value : "";
    std::replace(text.begin(), text.end(), TRANS_SETTING_ITEM_SEPARATOR, ',');
    return text;
}

int show_store(const std::string& path)
{
    int status = TRANS_setting_readsettingfile(path.c_str());
    if (status != 0)
        return fail("cannot read " + path + " (status " + std::to_string(status) + ")");
    char* key = nullptr;
    char* value = nullptr;
    for (int next = 0; TRANS_setting_getnextitem(next, &key, &value) != -1; next = 1) {
        std::printf("%s\t%s\n", key, shown(value).c_str());
        SM_free(key);
        SM_free(value);
    }
    TRANS_setting_cleanupsetting();
    return kExitOk;
}

int set_in_store(const std::string& path, const std::string& key, const std::string& value)
{
    if (exists(path)) {
        int status = TRANS_setting_readsettingfile(path.c_str());
        if (status != 0)
            return fail("cannot read " + path + " (status " + std::to_string(status) + ")");
    }
    if (TRANS_setting_updatesetting(key.c_str(), value.c_str()) == -3)
        return fail("a settings store line cannot hold this key or value: keys hold no '=', ':', '!' or "
                    "line break, values no '!' or line break");
    int status = TRANS_setting_writesettingfile(path.c_str());
    TRANS_setting_cleanupsetting();
    if (status != 0)
        return fail("cannot write " + path + " (status " + std::to_string(status) +
                    "); the file is as it was");
    return kExitOk;
}

int show(const SettingsArguments& arguments)
{
    switch (format_of(arguments)) {
    case Format::SettingsFile:
        return show_settings_file(arguments.file);
    case Format::Store:
        return show_store(arguments.file);
    case Format::Unknown:
        break;
    }
    return unknown_format(arguments.file);
}

int set(const SettingsArguments& arguments)
{
    switch (format_of(arguments)) {
    case Format::SettingsFile:
        return set_in_settings_file(arguments.file, arguments.key, arguments.value);
    case Format::Store:
        return set_in_store(arguments.file, arguments.key, arguments.value);
    case Format::Unknown:
        break;
    }
    return unknown_format(arguments.file);
}

void add_store_flag(CLI::App* command, SettingsArguments& arguments)
{
    command->add_flag("--store", arguments.store,
                      "FILE is a settings store file (key=value lines, '!' comments, continuation lines); "
                      "without it FILE must be a translator settings file ending in .def");
}

} // namespace

void add_settings_commands(CLI::App& app, int& status)
{
    auto* settings =
        app.add_subcommand("settings", "Show or change a translator settings file or settings store");
    settings->require_subcommand(1);
    auto arguments = std::make_shared<SettingsArguments>();

    auto* showCommand =
        settings->add_subcommand("show", "Print the entries of FILE, one 'key<TAB>value' line "
                                         "each, in the order the library keeps them");
    showCommand->add_option("FILE", arguments->file, "settings file")->required();
    add_store_flag(showCommand, *arguments);
    showCommand->callback([arguments, &status] { status = show(*arguments); });

    auto* setCommand = settings->add_subcommand(
        "set", "Set KEY to VALUE in FILE (creating it when missing) and write FILE safely; in a store the "
               "entry changed is the first whose key contains KEY");
    setCommand->add_option("FILE", arguments->file, "settings file")->required();
    setCommand->add_option("KEY", arguments->key, "key of the entry")->required();
    setCommand->add_option("VALUE", arguments->value, "new value")->required();
    add_store_flag(setCommand, *arguments);
    setCommand->callback([arguments, &status] { status = set(*arguments); });
}

} // namespace prefbase::tool
