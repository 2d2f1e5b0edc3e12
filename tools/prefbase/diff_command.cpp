// prefbase diff: what two sites load differently. Each site is a directory
// of the seven standard defaults files; every declared default whose loaded
// value differs is told with the file and line on each side, and the names
// that no table declares apart.
//
// The engine loads one site per process, so each site is read the way
// start-up reads it, without loading: its seven files in table order through
// the library's reader, the last setting of a name in effect, as start-up
// records it. Values are then compared as loading converts them, as
// "changed" compares a value with the built-in one.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "commands.h"
#include "engine_tool.h"
#include "printable.h"
#include "template_text.h"

namespace prefbase::tool {
namespace {

using Json = nlohmann::ordered_json;

struct DiffOptions {
    std::string left;
    std::string right;
    std::string format = "text";
};

// The setting of a name in effect on one side.
struct SideSetting {
    std::string text;
    std::string path;
    int line = 0;
};

struct SiteSettings {
    std::string directory;
    std::map<std::string, SideSetting> byName; // the last setting of each name
};

struct FileReading {
    SiteSettings* site;
    const std::string* path;
};

void keep_entry(const prefbase_entry_s* entry, void* context)
{
    auto* reading = static_cast<FileReading*>(context);
    reading->site->byName[entry->name] = {entry->value, *reading->path, entry->line};
}

void require_directory(const std::string& directory)
{
    struct stat info;
    if (stat(directory.c_str(), &info) != 0)
        throw std::runtime_error(directory + ": " + std::strerror(errno));
    if (!S_ISDIR(info.st_mode))
        throw std::runtime_error(directory + ": " + std::strerror(ENOTDIR));
}

// The seven files of a site read as start-up reads them; a file that
// cannot be read is an error, as it stops start-up.
SiteSettings read_site(const std::string& directory)
{
    require_directory(directory);
    SiteSettings site{directory, {}};
    for (const char* fileName : kStandardFileNames) {
        const std::string path = (std::filesystem::path(directory) / fileName).string();
        FileReading reading{&site, &path};
        if (prefbase_scan_file(path.c_str(), keep_entry, nullptr, &reading) != PREFBASE_OK)
            throw std::runtime_error(prefbase_error_message());
    }
    return site;
}

const SideSetting* setting_in(const SiteSettings& site, const std::string& name)
{
    auto found = site.byName.find(name);
    return found == site.byName.end() ? nullptr : &found->second;
}

// ---- Declared defaults ---------------------------------------------------------

// What a side sets for a default, if anything, and whether loading refuses
// it (the built-in value loads instead).
struct Side {
    const SideSetting* setting = nullptr;
    bool refused = false;
};

struct Difference {
    Declared entry;
    Side left;
    Side right;
};

// The text as it loads: the form a template writes for a built-in value no
// file can carry stands for that value.
std::string loading_text(Declared entry, const SideSetting* setting)
{
    if (setting == nullptr || setting->text == template_value(entry).text)
        return entry->built_in;
    return setting->text;
}

Side side_of(Declared entry, const SideSetting* setting)
{
    return {setting, setting != nullptr && refuses(entry, setting->text)};
}

std::vector<Difference> differences(const SiteSettings& left, const SiteSettings& right)
{
    std::vector<Difference> found;
    for (Declared entry : declared_defaults_by_name()) {
        if (entry->repeat > 0)
            continue; // set together with the first of its name
        const SideSetting* leftSetting = setting_in(left, entry->full_name);
        const SideSetting* rightSetting = setting_in(right, entry->full_name);
        if (leftSetting == nullptr && rightSetting == nullptr)
            continue;
        std::string leftText = loading_text(entry, leftSetting);
        std::string rightText = loading_text(entry, rightSetting);
        if (prefbase_same_value(entry, leftText.c_str(), rightText.c_str()) == 1)
            continue;
        found.push_back({entry, side_of(entry, leftSetting), side_of(entry, rightSetting)});
    }
    return found;
}

// ---- Names no table declares ----------------------------------------------------

struct Undeclared {
    std::string name;
    const SideSetting* left = nullptr;
    const SideSetting* right = nullptr;
    bool same() const { return left && right && left->text == right->text; }
};

void collect_undeclared(const SiteSettings& site, std::map<std::string, Undeclared>& names, bool left)
{
    for (const auto& [name, setting] : site.byName) {
        if (prefbase_find_default(name.c_str()) != nullptr)
            continue;
        Undeclared& undeclared = names.emplace(name, Undeclared{name}).first->second;
        (left ? undeclared.left : undeclared.right) = &setting;
    }
}

std::vector<Undeclared> undeclared_names(const SiteSettings& left, const SiteSettings& right)
{
    std::map<std::string, Undeclared> names;
    collect_undeclared(left, names, true);
    collect_undeclared(right, names, false);
    std::vector<Undeclared> list;
    for (auto& [name, undeclared] : names)
        list.push_back(undeclared);
    return list;
}

// ---- Text -------------------------------------------------------------------------

std::string place_text(const SideSetting& setting) { return setting.path + ", line " + std::to_string(setting.line); }

std::string built_in_text(Declared entry)
{
    return entry->built_in[0] ? std::string(entry->built_in) : std::string("empty");
}

// "5 (b/main.dft, line 4)", "3.175 (built-in)", "wide (a/main.dft, line 3;
// refused: built-in 3.175)".
std::string side_text(Declared entry, const Side& side)
{
    if (side.setting == nullptr)
        return built_in_text(entry) + " (built-in)";
    std::string text = printable(side.setting->text) + " (" + place_text(*side.setting);
    if (side.refused)
        text += "; refused: built-in " + built_in_text(entry);
    return text + ")";
}

std::string undeclared_side_text(const SideSetting* setting)
{
    return setting ? printable(setting->text) + " (" + place_text(*setting) + ")" : "(not set)";
}

void print_text(const std::vector<Difference>& found, const std::vector<Undeclared>& undeclared)
{
    for (const Difference& difference : found)
        std::printf("%s: %s -> %s\n", difference.entry->full_name, side_text(difference.entry, difference.left).c_str(),
                    side_text(difference.entry, difference.right).c_str());
    if (found.empty())
        std::printf("No default differs.\n");
    else
        std::printf("%zu %s.\n", found.size(), found.size() == 1 ? "default differs" : "defaults differ");
    if (undeclared.empty())
        return;
    std::printf("\nNames no table declares (no default receives them):\n");
    size_t differing = 0;
    for (const Undeclared& name : undeclared) {
        if (name.same()) {
            std::printf("%s: %s (the same on both sides)\n", printable(name.name).c_str(), printable(name.left->text).c_str());
            continue;
        }
        ++differing;
        std::printf("%s: %s -> %s\n", printable(name.name).c_str(), undeclared_side_text(name.left).c_str(),
                    undeclared_side_text(name.right).c_str());
    }
    std::printf("%zu %s no table declares, %zu %s.\n", undeclared.size(), undeclared.size() == 1 ? "name" : "names",
                differing, differing == 1 ? "differs" : "differ");
}

// ---- JSON ---------------------------------------------------------------------------

Json setting_json(const SideSetting* setting)
{
    if (setting == nullptr)
        return Json();
    return {{"value", setting->text}, {"file", setting->path}, {"line", setting->line}};
}

Json side_json(Declared entry, const Side& side)
{
    return {{"value", side.setting ? side.setting->text : std::string(entry->built_in)},
            {"file", side.setting ? Json(side.setting->path) : Json()},
            {"line", side.setting ? Json(side.setting->line) : Json()},
            {"refused", side.refused}};
}

void print_json(const SiteSettings& left, const SiteSettings& right, const std::vector<Difference>& found,
                const std::vector<Undeclared>& undeclared)
{
    Json differ = Json::array();
    for (const Difference& difference : found)
        differ.push_back({{"name", difference.entry->full_name},
                          {"builtIn", difference.entry->built_in},
                          {"a", side_json(difference.entry, difference.left)},
                          {"b", side_json(difference.entry, difference.right)}});
    Json names = Json::array();
    for (const Undeclared& name : undeclared)
        names.push_back({{"name", name.name},
                         {"same", name.same()},
                         {"a", setting_json(name.left)},
                         {"b", setting_json(name.right)}});
    Json report = {{"a", left.directory},
                   {"b", right.directory},
                   {"total", found.size()},
                   {"differ", differ},
                   {"undeclared", names}};
    // Value texts come from the files in any encoding.
    std::printf("%s\n", report.dump(2, ' ', false, Json::error_handler_t::replace).c_str());
}

int run_diff(const DiffOptions& options)
{
    SiteSettings left = read_site(options.left);
    SiteSettings right = read_site(options.right);
    std::vector<Difference> found = differences(left, right);
    std::vector<Undeclared> undeclared = undeclared_names(left, right);
    if (options.format == "json")
        print_json(left, right, found, undeclared);
    else
        print_text(found, undeclared);
    bool undeclaredDiffer =
        std::any_of(undeclared.begin(), undeclared.end(), [](const Undeclared& name) { return !name.same(); });
    return found.empty() && !undeclaredDiffer ? kExitOk : kExitWarnings;
}

} // namespace

void add_diff_command(CLI::App& app, int& status)
{
    auto options = std::make_shared<DiffOptions>();
    auto* command = app.add_subcommand(
        "diff", "Compare two sites, each a directory of the seven standard defaults files: every declared default "
                "whose loaded value differs, with the file and line on each side, then the names no table declares "
                "(exit 0: the same, 1: they differ, 2: error)");
    command->add_option("DIR_A", options->left, "the first site's directory")->required();
    command->add_option("DIR_B", options->right, "the second site's directory")->required();
    add_format_option(command, options->format);
    command->callback([options, &status] { status = checked_output(run_diff(*options)); });
}

} // namespace prefbase::tool
