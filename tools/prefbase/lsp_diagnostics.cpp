// Diagnostics of a site: the findings of the strict validation, each on the
// name or the value it concerns, and hints on entries a later file of the
// site overrides.
#include <map>

#include "lsp_server.h"
#include "lsp_text.h"

namespace prefbase::tool::lsp {
namespace {

enum Severity { kError = 1, kWarning = 2, kInformation = 3, kHint = 4 };
// Shown faded by editors: the entry has no effect.
constexpr int kUnnecessary = 1;

// A finding of the checks, whatever its kind.
struct Finding {
    std::string kind; // the strict kinds, "validation" and "note" for the library's report
    std::string path;
    int line = 0;
    std::string name;
    std::string problem;
    bool duplicate = false; // the report names where it was set first
    int firstLine = 0;      // a duplicate within the file: where it was set first
};

std::string text_or_empty(const Json& value) { return value.is_string() ? value.get<std::string>() : std::string(); }
int number_or_zero(const Json& value) { return value.is_number_integer() ? value.get<int>() : 0; }

Finding finding_of(const Json& record, const std::string& kind, const StagedSite& staged)
{
    Finding finding{
        kind,
        staged.original(text_or_empty(record.value("file", Json()))),
        number_or_zero(record.value("line", Json())),
        text_or_empty(record.value("name", Json())),
        staged.with_original_paths(text_or_empty(record.value("problem", Json()))),
    };
    const Json first = record.value("first", Json());
    finding.duplicate = first.is_object();
    if (finding.duplicate && staged.original(text_or_empty(first.value("file", Json()))) == finding.path)
        finding.firstLine = number_or_zero(first.value("line", Json()));
    return finding;
}

std::vector<Finding> findings_of(const std::string& report, const StagedSite& staged)
{
    Json parsed = Json::parse(report, nullptr, false);
    std::vector<Finding> findings;
    if (!parsed.is_object())
        return findings;
    auto add = [&](const char* list, const std::string& kind) {
        for (const Json& record : parsed.value(list, Json::array()))
            if (record.is_object())
                findings.push_back(
                    finding_of(record, kind.empty() ? text_or_empty(record.value("kind", Json())) : kind, staged));
    };
    add("warnings", "validation");
    add("notes", "note");
    add("strict", "");
    return findings;
}

// Kinds of findings about the value rather than the name.
bool about_value(const Finding& finding)
{
    return (finding.kind == "validation" && !finding.duplicate) || finding.kind == "no-conversion";
}

int severity_of(const Finding& finding)
{
    return finding.kind == "note" || finding.kind == "variable-override" ? kInformation : kWarning;
}

// The name of the entry on `line`, or its value after the colon through
// its last joined line; the whole line where neither is found (a dropped
// line, an entry without a name).
Json range_of(const std::string& text, int line, const std::string& name, bool onValue)
{
    std::string_view shown = line_of(text, line);
    size_t nameAt = name.empty() ? std::string_view::npos : shown.find(name);
    if (nameAt == std::string_view::npos)
        return whole_line(text, line);
    size_t nameEnd = nameAt + name.size();
    if (onValue) {
        size_t colon = shown.find(':', nameEnd);
        size_t first = colon == std::string_view::npos ? colon : shown.find_first_not_of(" \t", colon + 1);
        if (first != std::string_view::npos && shown[first] != '!') {
            size_t start = static_cast<size_t>(shown.data() - text.data()) + first;
            return offset_range(text, start, value_end(text, start));
        }
    }
    return line_range(text, line, nameAt, nameEnd);
}

std::string message_of(const Finding& finding)
{
    if (finding.firstLine != 0)
        return finding.name + ": " + finding.problem + " (first set on line " + std::to_string(finding.firstLine) + ")";
    if (finding.kind == "validation" || finding.kind == "note")
        return finding.name + ": " + finding.problem;
    return finding.problem;
}

Json diagnostic_of(const Finding& finding, const std::string& text)
{
    Json data = {{"kind", finding.kind}, {"name", finding.name}};
    if (finding.firstLine != 0)
        data["firstLine"] = finding.firstLine;
    return {{"range", range_of(text, finding.line - 1, finding.name, about_value(finding))},
            {"severity", severity_of(finding)},
            {"source", "prefbase"},
            {"code", finding.kind},
            {"message", message_of(finding)},
            {"data", data}};
}

// The place of the setting that wins for each name: the last in loading
// order.
struct Place {
    std::string path;
    int line = 0;
};

void add_override_hints(const Site& site, const std::map<std::string, std::string>& texts,
                        const std::map<std::string, std::vector<Entry>>& entries,
                        std::map<std::string, Json>& diagnostics)
{
    std::map<std::string, std::pair<int, Place>> winners; // name: file position, place
    for (size_t i = 0; i < site.paths.size(); ++i)
        for (const Entry& entry : entries.at(site.paths[i]))
            winners[entry.name] = {static_cast<int>(i), {site.paths[i], entry.line}};
    for (size_t i = 0; i < site.paths.size(); ++i) {
        const std::string& path = site.paths[i];
        const std::string& text = texts.at(path);
        for (const Entry& entry : entries.at(path)) {
            const auto& [position, winner] = winners[entry.name];
            if (entry.name.empty() || position <= static_cast<int>(i))
                continue;
            diagnostics[path].push_back(
                {{"range", range_of(text, entry.line - 1, entry.name, false)},
                 {"severity", kHint},
                 {"tags", {kUnnecessary}},
                 {"source", "prefbase"},
                 {"code", "overridden"},
                 {"message", entry.name + " is overridden by " + winner.path + ", line " + std::to_string(winner.line)},
                 {"data", {{"kind", "overridden"}, {"name", entry.name}}}});
        }
    }
}

} // namespace

std::map<std::string, Json> site_diagnostics(const Server& server, const Site& site, const SiteCheck& check)
{
    std::map<std::string, Json> diagnostics;
    std::map<std::string, std::string> texts;
    std::map<std::string, std::vector<Entry>> entries;
    for (const std::string& path : site.paths) {
        diagnostics[path] = Json::array();
        texts[path] = server.text_of(path);
        entries[path] = entries_of(texts[path]);
    }
    StagedSite staged(site, [&](const std::string& path) { return texts[path]; });
    std::optional<std::string> report = staged.ready() && check ? check(staged) : std::nullopt;
    if (report)
        for (const Finding& finding : findings_of(*report, staged))
            if (diagnostics.count(finding.path) && finding.line > 0)
                diagnostics[finding.path].push_back(diagnostic_of(finding, texts[finding.path]));
    if (!site.alone())
        add_override_hints(site, texts, entries, diagnostics);
    return diagnostics;
}

} // namespace prefbase::tool::lsp
