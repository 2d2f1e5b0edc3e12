// The tool's checks of a site's defaults files, through the library's
// reader and its view of the loaded values.
#include "site_checks.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string_view>
#include <tuple>

#include "closest_names.h"
#include "prefbase/defaults.h"
#include "printable.h"
#include "template_text.h"

namespace prefbase::tool {
namespace {

// The lines of a file as written, for showing what the reader drops.
std::vector<std::string> raw_lines(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream stream(path, std::ios::binary);
    for (std::string line; std::getline(stream, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string raw_line(const std::vector<std::string>& lines, int line)
{
    return line >= 1 && static_cast<size_t>(line) <= lines.size() ? lines[line - 1] : std::string();
}

bool starts_with_blank(const std::string& text) { return !text.empty() && (text[0] == ' ' || text[0] == '\t'); }

// ---- What reading one file shows ---------------------------------------------

struct FileReading {
    const DefaultsFile* file;
    std::vector<std::string> lines;
    std::vector<SiteFinding>* findings;
    std::set<int> toldLines; // lines whose form was told already
    bool byteOrderMarkTold = false;
};

bool starts_with_byte_order_mark(const FileReading& reading)
{
    return !reading.lines.empty() && reading.lines.front().starts_with(kByteOrderMark);
}

// A line as the reader sees it: a byte-order mark before the first name is
// skipped like any stray byte between entries.
std::string line_text(const FileReading& reading, int line)
{
    std::string text = raw_line(reading.lines, line);
    if (line == 1 && starts_with_byte_order_mark(reading))
        text.erase(0, kByteOrderMark.size());
    return text;
}

bool starts_with_colon(const std::string& text)
{
    size_t first = text.find_first_not_of(" \t");
    return first != std::string::npos && text[first] == ':';
}

// A line that looks continued is told as such, whatever the reader made
// of it: only a backslash at the end of a value's line continues the value.
void tell_line(FileReading& reading, int line, const std::string& kind, const std::string& problem)
{
    if (!reading.toldLines.insert(line).second)
        return;
    std::string text = line_text(reading, line);
    if (starts_with_blank(text))
        reading.findings->push_back({"dropped-line", reading.file->path, line, {},
                                     "\"" + text + "\" looks like a continued value, but only a backslash at the "
                                                   "end of the value's line continues it: the reader drops the line"});
    else
        reading.findings->push_back({kind, reading.file->path, line, {}, problem});
}

void tell_dropped_line(FileReading& reading, int line)
{
    std::string text = line_text(reading, line);
    if (starts_with_colon(text))
        tell_line(reading, line, "no-name", "\"" + text + "\" has no name before its colon: the reader drops the line");
    else
        tell_line(reading, line, "dropped-line",
                  "\"" + text + "\" is no entry (no colon after a name): the reader drops it");
}

// Windows editors begin a file with a byte-order mark. The reader skips
// its three bytes as it skips any byte that starts no entry, so the first
// entry still reads as written; the mark is told once, as what it is.
bool tell_byte_order_mark(FileReading& reading, const prefbase_dropped_s* dropped)
{
    if (dropped->kind != PREFBASE_DROPPED_CHARACTER || dropped->line != 1 || !starts_with_byte_order_mark(reading))
        return false;
    if (kByteOrderMark.find(dropped->text[0]) == std::string_view::npos)
        return false;
    if (!reading.byteOrderMarkTold)
        reading.findings->push_back({"byte-order-mark",
                                     reading.file->path,
                                     1,
                                     {},
                                     "the file begins with a UTF-8 byte-order mark, which the reader skips; "
                                     "the first line reads as if it were not there"});
    reading.byteOrderMarkTold = true;
    return true;
}

void on_dropped(const prefbase_dropped_s* dropped, void* context)
{
    auto& reading = *static_cast<FileReading*>(context);
    if (!tell_byte_order_mark(reading, dropped))
        tell_dropped_line(reading, dropped->line);
}

// A NUL byte in a value ends it for the reader's callers, who take the
// value as a C text: whatever follows it on the line is lost.
void tell_nul_bytes(FileReading& reading)
{
    for (size_t index = 0; index < reading.lines.size(); ++index) {
        const std::string& text = reading.lines[index];
        size_t nul = text.find('\0');
        size_t colon = text.find(':');
        bool inValue = nul != std::string::npos && colon < nul && text.find('!', colon) > nul;
        if (!inValue)
            continue;
        reading.findings->push_back({"nul-byte",
                                     reading.file->path,
                                     static_cast<int>(index + 1),
                                     {},
                                     "a NUL byte at column " + std::to_string(nul + 1) +
                                         " ends the text the reader keeps: \"" + text.substr(nul + 1) +
                                         "\" after it is dropped"});
    }
}

void on_entry(const prefbase_entry_s* entry, void* context)
{
    auto& reading = *static_cast<FileReading*>(context);
    std::string name = entry->name;
    if (name.empty()) {
        tell_line(reading, entry->line, "no-name",
                  "an entry without a name: a blank ends a name, so \"" + line_text(reading, entry->line) +
                      "\" gives an empty name and the rest of the line is read apart");
        return;
    }
    if (prefbase_find_default(name.c_str()) == nullptr && !prefbase_read_by_name(name.c_str()))
        reading.findings->push_back(
            {"undeclared", reading.file->path, entry->line, name, name + " is declared by no table" + did_you_mean(name)});
}

void read_file(const DefaultsFile& file, std::vector<SiteFinding>& findings)
{
    if (file.path.empty())
        return;
    FileReading reading{&file, raw_lines(file.path), &findings, {}};
    prefbase_scan_file(file.path.c_str(), on_entry, on_dropped, &reading);
    tell_nul_bytes(reading);
}

// ---- The loaded values -----------------------------------------------------------

std::string path_of(const prefbase_place_s& place) { return place.path ? place.path : "(no file)"; }

// The defaults the library's validation warns about. A module without a
// validation step is never looked at by the report, whatever its
// defaults' tests would say of a value.
std::set<Declared> warned_defaults()
{
    std::set<Declared> warned;
    prefbase_validate(
        CDUI_REPORT_WARNINGS,
        [](const prefbase_finding_s* finding, void* context) {
            if (finding->kind == PREFBASE_FINDING_WARNING && finding->entry != nullptr)
                static_cast<std::set<Declared>*>(context)->insert(finding->entry);
        },
        &warned, nullptr);
    return warned;
}

// Whether the library's report already tells that the value is refused: it
// warns about the default, and the default's test catches the value.
bool validation_reports(Declared entry, const prefbase_setting_s& setting, const std::set<Declared>& warned)
{
    if (warned.count(entry) == 0)
        return false;
    int problems = 0;
    return prefbase_check_value(entry, setting.text, nullptr, nullptr, &problems) == PREFBASE_OK && problems > 0;
}

// A value that converts to nothing under its type loads the built-in value;
// the report says so only when the default's test catches it, and only in a
// module the report validates.
void check_conversion(Declared entry, const prefbase_setting_s& setting, const std::set<Declared>& warned,
                      std::vector<SiteFinding>& findings)
{
    if (!refuses(entry, setting.text) || validation_reports(entry, setting, warned))
        return;
    std::string builtIn = entry->built_in[0] ? "\"" + std::string(entry->built_in) + "\"" : "(empty)";
    std::string text = setting.text[0] ? "\"" + std::string(setting.text) + "\"" : "the empty value";
    findings.push_back({"no-conversion", path_of(setting.last), setting.last.line, entry->full_name,
                        entry->full_name + std::string(": ") + text + " gives no " + type_name(entry->type) + " (" +
                            refusal_of(entry, setting.text) + "); the built-in value " + builtIn + " is used"});
}

// A number loading does not take whole passes validation, whose numeric
// check allows any of its characters: "3,5" loads 3.
void check_partial_number(Declared entry, const prefbase_setting_s& setting, std::vector<SiteFinding>& findings)
{
    std::optional<PartialNumber> partial = partial_number(entry, setting.text);
    if (!partial)
        return;
    findings.push_back({"partial-number", path_of(setting.last), setting.last.line, entry->full_name,
                        std::string(entry->full_name) + ": \"" + setting.text + "\" " + partial->text()});
}

// Loading copies a text into a field of fixed size and drops the rest.
void check_cut_text(Declared entry, const prefbase_setting_s& setting, std::vector<SiteFinding>& findings)
{
    std::optional<CutText> cut = cut_text(entry, setting.text);
    if (!cut)
        return;
    findings.push_back({"text-cut", path_of(setting.last), setting.last.line, entry->full_name,
                        std::string(entry->full_name) + ": the value has " +
                            std::to_string(std::string(setting.text).size()) + " characters, its field takes " +
                            std::to_string(cut->capacity) + ": loads as \"" + cut->loads + "\""});
}

// A site's files may serve both platforms, so setting another platform's
// variant is no mistake in itself; changing it while this platform's twin
// keeps its built-in value most likely meant the twin.
void check_platform(Declared entry, const prefbase_setting_s& setting, std::vector<SiteFinding>& findings)
{
    if (entry->platform != PREFBASE_PLATFORM_OTHER || !differs_from_built_in(entry, setting.text))
        return;
    Declared twin = entry->platform_twin ? prefbase_find_default(entry->platform_twin) : nullptr;
    if (twin && differs_from_built_in(twin, setting_of(twin).text))
        return;
    std::string problem = entry->full_name + std::string(" serves another platform and is never loaded here");
    if (twin)
        problem += std::string("; this platform reads ") + twin->full_name + ", which keeps its built-in value \"" +
                   twin->built_in + "\"";
    findings.push_back({"other-platform", path_of(setting.last), setting.last.line, entry->full_name, problem});
}

// Set twice on lines of the same number in two files, a default is not
// counted as a duplicate by the report; the later file wins all the same.
void check_uncounted_duplicate(Declared entry, const prefbase_setting_s& setting, std::vector<SiteFinding>& findings)
{
    if (setting.set_count != 1 || setting.first.path == nullptr || setting.last.path == nullptr ||
        std::string(setting.first.path) == setting.last.path)
        return;
    findings.push_back({"duplicate", path_of(setting.last), setting.last.line, entry->full_name,
                        entry->full_name + std::string(" is set again here; the first setting, in ") +
                            describe_place(setting.first) + ", is overridden"});
}

// ---- Variables that name a file instead of the --defaults directory ---------------

std::map<std::string, std::pair<std::string, int>> last_values(const std::string& path)
{
    std::map<std::string, std::pair<std::string, int>> values;
    prefbase_scan_file(
        path.c_str(),
        [](const prefbase_entry_s* entry, void* context) {
            (*static_cast<std::map<std::string, std::pair<std::string, int>>*>(context))[entry->name] = {
                entry->value, entry->line};
        },
        nullptr, &values);
    return values;
}

void check_override(const DefaultsFile& file, const SiteOptions& site, std::vector<SiteFinding>& findings)
{
    if (!file.overridden)
        return;
    std::string standard = (std::filesystem::path(site.directory) / kStandardFileNames[file.index]).string();
    auto ours = last_values(standard);
    auto theirs = last_values(file.path);
    for (const auto& [name, value] : theirs) {
        auto same = ours.find(name);
        if (same != ours.end() && same->second.first == value.first)
            continue;
        std::string instead = same == ours.end() ? standard + " does not set it"
                                                 : standard + " gives \"" + same->second.first + "\"";
        findings.push_back({"variable-override", file.path, value.second, name,
                            name + ": \"" + value.first + "\" through " + file.variable + "; " + instead});
    }
    for (const auto& [name, value] : ours)
        if (theirs.find(name) == theirs.end())
            findings.push_back({"variable-override", standard, value.second, name,
                                name + ": \"" + value.first + "\" is not read: " + file.variable + " names " +
                                    file.path + ", which does not set it"});
}

void sort_by_place(std::vector<SiteFinding>& findings, const std::vector<DefaultsFile>& files)
{
    auto order = [&](const SiteFinding& finding) {
        for (const DefaultsFile& file : files)
            if (file.path == finding.path)
                return file.index;
        return CD_DEFAULT_FILE_COUNT;
    };
    std::stable_sort(findings.begin(), findings.end(), [&](const SiteFinding& left, const SiteFinding& right) {
        return std::make_tuple(order(left), left.path, left.line) < std::make_tuple(order(right), right.path, right.line);
    });
}

} // namespace

std::vector<SiteFinding> lint_findings(const std::vector<DefaultsFile>& files)
{
    std::vector<SiteFinding> findings;
    for (const DefaultsFile& file : files)
        read_file(file, findings);
    sort_by_place(findings, files);
    return findings;
}

std::vector<SiteFinding> strict_findings(const std::vector<DefaultsFile>& files, const SiteOptions& site)
{
    std::vector<SiteFinding> findings = lint_findings(files);
    std::set<Declared> warned = warned_defaults();
    for (Declared entry : declared_defaults()) {
        prefbase_setting_s setting = setting_of(entry);
        if (entry->repeat > 0 || setting.set_count == 0)
            continue;
        check_conversion(entry, setting, warned, findings);
        check_partial_number(entry, setting, findings);
        check_cut_text(entry, setting, findings);
        check_platform(entry, setting, findings);
        check_uncounted_duplicate(entry, setting, findings);
    }
    for (const DefaultsFile& file : files)
        check_override(file, site, findings);
    sort_by_place(findings, files);
    return findings;
}

std::string finding_line(const SiteFinding& finding)
{
    // The problem may quote the file's text.
    return finding.path + ":" + std::to_string(finding.line) + ": " + printable(finding.problem);
}

nlohmann::ordered_json findings_json(const std::vector<SiteFinding>& findings)
{
    using Json = nlohmann::ordered_json;
    Json list = Json::array();
    for (const SiteFinding& finding : findings)
        list.push_back({{"kind", finding.kind},
                        {"file", finding.path},
                        {"line", finding.line == 0 ? Json() : Json(finding.line)},
                        {"name", finding.name.empty() ? Json() : Json(finding.name)},
                        {"problem", finding.problem},
                        {"suggestions", finding.kind == "undeclared" ? closest_declared_names(finding.name)
                                                                     : std::vector<std::string>()}});
    return list;
}

} // namespace prefbase::tool
