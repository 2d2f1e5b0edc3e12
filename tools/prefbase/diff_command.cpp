// prefbase diff: what two sites, or two defaults files, load differently.
// A site is a directory of the seven standard defaults files; every
// declared default whose loaded value differs is told with the file and
// line on each side, and the names that no table declares apart. A file one
// site has and the other lacks is a difference of its own.
//
// The engine loads one site per process, so each side is read the way
// start-up reads it, without loading: a site's files in table order through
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
#include "input_files.h"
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

// One side of the comparison: a site's seven files, or one defaults file.
struct SiteSettings {
    std::string path;                          // the directory or file as given
    std::map<std::string, SideSetting> byName; // the last setting of each name
    std::vector<std::string> missing;          // the standard files a site lacks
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

void read_into(SiteSettings& site, const std::string& path)
{
    FileReading reading{&site, &path};
    if (prefbase_scan_file(path.c_str(), keep_entry, nullptr, &reading) != PREFBASE_OK)
        throw std::runtime_error(prefbase_error_message());
}

bool is_missing(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) != 0 && errno == ENOENT;
}

// The seven files of a site read as start-up reads them. A file that is not
// there is a difference to report, not a reason to stop: the other site may
// have it. One that is there and cannot be read is an error.
SiteSettings read_site(const std::string& directory)
{
    SiteSettings site{directory, {}, {}};
    for (const char* fileName : kStandardFileNames) {
        const std::string path = (std::filesystem::path(directory) / fileName).string();
        if (is_missing(path))
            site.missing.push_back(fileName);
        else
            read_into(site, path);
    }
    return site;
}

SiteSettings read_single_file(const std::string& path)
{
    require_readable_file(path);
    SiteSettings file{path, {}, {}};
    read_into(file, path);
    return file;
}

bool is_directory(const std::string& path)
{
    struct stat info;
    if (stat(path.c_str(), &info) != 0)
        throw UnusablePath(path + ": " + std::strerror(errno));
    return S_ISDIR(info.st_mode);
}

// Two directories are two sites, two files two defaults files; a site
// against one file would compare six files with nothing.
bool compares_sites(const std::string& left, const std::string& right)
{
    bool leftIsSite = is_directory(left);
    if (leftIsSite == is_directory(right))
        return leftIsSite;
    const std::string& site = leftIsSite ? left : right;
    const std::string& file = leftIsSite ? right : left;
    throw UnusablePath("diff compares two sites or two defaults files: " + site + " is a directory, " + file +
                       " is not");
}

// ---- Files one site lacks ----------------------------------------------------

struct MissingFile {
    std::string name; // "cam.dft"
    bool fromLeft;    // missing from the first site, else from the second
};

bool lacks(const SiteSettings& site, const std::string& fileName)
{
    return std::find(site.missing.begin(), site.missing.end(), fileName) != site.missing.end();
}

// A file both sites lack is no difference between them.
std::vector<MissingFile> missing_files(const SiteSettings& left, const SiteSettings& right)
{
    std::vector<MissingFile> found;
    for (const char* fileName : kStandardFileNames)
        if (lacks(left, fileName) != lacks(right, fileName))
            found.push_back({fileName, lacks(left, fileName)});
    return found;
}

std::string missing_path(const SiteSettings& left, const SiteSettings& right, const MissingFile& missing)
{
    return (std::filesystem::path(missing.fromLeft ? left.path : right.path) / missing.name).string();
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

// As diff -r says it: "Only in site-a: cam.dft (site-b/cam.dft is missing)".
void print_missing_files(const SiteSettings& left, const SiteSettings& right, const std::vector<MissingFile>& missing)
{
    for (const MissingFile& file : missing)
        std::printf("Only in %s: %s (%s is missing)\n", printable(file.fromLeft ? right.path : left.path).c_str(),
                    file.name.c_str(), printable(missing_path(left, right, file)).c_str());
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

struct Comparison {
    bool sites = true;
    std::vector<MissingFile> missing;
    std::vector<Difference> found;
    std::vector<Undeclared> undeclared;

    bool differ() const
    {
        return !missing.empty() || !found.empty() ||
               std::any_of(undeclared.begin(), undeclared.end(), [](const Undeclared& name) { return !name.same(); });
    }
};

void print_json(const SiteSettings& left, const SiteSettings& right, const Comparison& comparison)
{
    const std::vector<Difference>& found = comparison.found;
    const std::vector<Undeclared>& undeclared = comparison.undeclared;
    Json missing = Json::array();
    for (const MissingFile& file : comparison.missing)
        missing.push_back({{"file", missing_path(left, right, file)}, {"side", file.fromLeft ? "a" : "b"}});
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
    Json report = {{"compared", comparison.sites ? "sites" : "files"},
                   {"a", left.path},
                   {"b", right.path},
                   {"missingFiles", missing},
                   {"total", found.size()},
                   {"differ", differ},
                   {"undeclared", names}};
    // Value texts come from the files in any encoding.
    std::printf("%s\n", report.dump(2, ' ', false, Json::error_handler_t::replace).c_str());
}

int run_diff(const DiffOptions& options)
{
    Comparison comparison;
    comparison.sites = compares_sites(options.left, options.right);
    auto read = comparison.sites ? read_site : read_single_file;
    SiteSettings left = read(options.left);
    SiteSettings right = read(options.right);
    comparison.missing = missing_files(left, right);
    comparison.found = differences(left, right);
    comparison.undeclared = undeclared_names(left, right);
    if (options.format == "json") {
        print_json(left, right, comparison);
    } else {
        print_missing_files(left, right, comparison.missing);
        print_text(comparison.found, comparison.undeclared);
    }
    return comparison.differ() ? kExitWarnings : kExitOk;
}

} // namespace

void add_diff_command(CLI::App& app, int& status)
{
    auto options = std::make_shared<DiffOptions>();
    auto* command = app.add_subcommand(
        "diff", "Compare two sites, each a directory of the seven standard defaults files, or two defaults files: "
                "every declared default whose loaded value differs, with the file and line on each side, then the "
                "names no table declares; a file one site lacks is a difference (exit 0: the same, 1: they differ, "
                "2: error)");
    command->add_option("PATH_A", options->left, "the first site's directory, or a defaults file")->required();
    command->add_option("PATH_B", options->right, "the second site's directory, or a defaults file")->required();
    add_format_option(command, options->format);
    command->callback([options, &status] { status = checked_output(run_diff(*options)); });
}

} // namespace prefbase::tool
