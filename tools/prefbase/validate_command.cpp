// prefbase validate: the library's validation report over the seven
// defaults files, with the file and line behind each warning; with
// --strict, the tool's own checks of the files as well.
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "commands.h"
#include "engine_tool.h"
#include "prefbase/defaults.h"
#include "printable.h"
#include "site_checks.h"

namespace prefbase::tool {
namespace {

using Json = nlohmann::ordered_json;

// A finding of the library's validation, kept beyond the callback.
struct Finding {
    int kind = PREFBASE_FINDING_WARNING;
    int number = 0;
    std::string name;    // full name
    std::string ownName; // the name inside its module, as "passed" lines show it
    std::string problem;
    bool hasProblem = false;
    std::string lastPath;
    int lastLine = 0;
    std::string firstPath;
    int firstLine = 0;
};

void keep_finding(const prefbase_finding_s* told, void* context)
{
    Finding finding;
    finding.kind = told->kind;
    finding.number = told->number;
    finding.name = told->full_name;
    finding.ownName = told->entry ? told->entry->name : told->full_name;
    finding.hasProblem = told->problem != nullptr;
    finding.problem = told->problem ? told->problem : "";
    finding.lastPath = told->last.path ? told->last.path : "";
    finding.lastLine = told->last.line;
    finding.firstPath = told->first.path ? told->first.path : "";
    finding.firstLine = told->first.line;
    static_cast<std::vector<Finding>*>(context)->push_back(std::move(finding));
}

std::vector<Finding> library_findings(bool all, int& warnings)
{
    std::vector<Finding> findings;
    int code = prefbase_validate(all ? CDUI_REPORT_ALL : CDUI_REPORT_WARNINGS, keep_finding, &findings, &warnings);
    if (code != PREFBASE_OK)
        throw std::runtime_error(prefbase_error_message());
    return findings;
}

std::string place_text(const std::string& path, int line)
{
    return (path.empty() ? std::string("(no file)") : path) + ", line " + std::to_string(line);
}

// The report's text of a default set more than once.
constexpr const char* kDuplicateProblem = "This is a duplicate record entry.";

// A duplicate names where it was first set as well as where it is set last.
bool set_elsewhere_first(const Finding& finding)
{
    return finding.problem == kDuplicateProblem && finding.firstLine != 0 &&
           (finding.firstPath != finding.lastPath || finding.firstLine != finding.lastLine);
}

// ---- Text -----------------------------------------------------------------------

void print_files(const std::vector<DefaultsFile>& files)
{
    std::printf("Files read:\n");
    for (const DefaultsFile& file : files)
        std::printf("  %s %s: %s (from %s)\n", file.option.c_str(), file.description.c_str(), file.path.c_str(),
                    file.source.c_str());
}

// The library's lines of a finding, byte for byte, then where it stands.
void print_finding(const Finding& finding)
{
    if (finding.kind == PREFBASE_FINDING_PASSED) {
        if (finding.lastLine != 0)
            std::printf("Customer Default [%s] on line %d passed validation.\n", finding.ownName.c_str(),
                        finding.lastLine);
        else
            std::printf("Customer Default [%s] passed validation.\n", finding.ownName.c_str());
        return;
    }
    std::string heading = finding.kind == PREFBASE_FINDING_NOTE ? "Warning" : "Warning #" + std::to_string(finding.number);
    if (finding.lastLine != 0)
        std::printf("%s: Customer Default [%s] on line %d:\n", heading.c_str(), finding.name.c_str(),
                    finding.lastLine);
    else
        std::printf("%s: Customer Default [%s]: \n", heading.c_str(), finding.name.c_str());
    // The problem quotes the file's value, escaped for the terminal (the
    // listing format keeps the library's bytes).
    if (finding.hasProblem)
        std::printf("\t  Problem: %s\n", printable(finding.problem).c_str());
    if (finding.lastLine == 0)
        return;
    std::string where = place_text(finding.lastPath, finding.lastLine);
    if (set_elsewhere_first(finding))
        where += " (first set in " + place_text(finding.firstPath, finding.firstLine) + ")";
    std::printf("\t  File: %s\n", where.c_str());
}

// The report's text of a default that no file sets.
constexpr const char* kMissingProblem = "Default is missing from the file.";

bool is_missing(const Finding& finding)
{
    return finding.kind == PREFBASE_FINDING_WARNING && finding.lastLine == 0 && finding.problem == kMissingProblem;
}

std::string module_of(const Finding& finding) { return finding.name.substr(0, finding.name.find('_')); }

// Defaults that no file sets come in runs, module by module: an empty file
// gives a thousand of them. A run is told once, its names on one line.
size_t print_missing_run(const std::vector<Finding>& findings, size_t first)
{
    std::string module = module_of(findings[first]);
    size_t end = first;
    std::string names;
    while (end < findings.size() && is_missing(findings[end]) && module_of(findings[end]) == module) {
        names += (names.empty() ? "" : ", ") + findings[end].name;
        ++end;
    }
    if (end - first == 1) {
        print_finding(findings[first]);
        return end;
    }
    std::printf("Warnings #%d to #%d: %zu defaults of %s are missing: none of the files read sets them:\n",
                findings[first].number, findings[end - 1].number, end - first, module.c_str());
    std::printf("\t  %s\n", names.c_str());
    return end;
}

void print_text(const std::vector<DefaultsFile>& files, const std::vector<Finding>& findings, int warnings,
                const std::vector<SiteFinding>* strict)
{
    print_files(files);
    for (size_t at = 0; at < findings.size();) {
        if (is_missing(findings[at])) {
            at = print_missing_run(findings, at);
        } else {
            print_finding(findings[at]);
            ++at;
        }
    }
    if (warnings != 0)
        std::printf("Total number of warnings reported: %d\n", warnings);
    else
        std::printf("Files are OK.\n");
    if (strict == nullptr)
        return;
    for (const SiteFinding& finding : *strict)
        std::printf("%s\n", finding_line(finding).c_str());
    if (strict->empty())
        std::printf("Strict checks: nothing more to report.\n");
    else
        std::printf("Strict checks: %zu %s.\n", strict->size(), strict->size() == 1 ? "finding" : "findings");
}

// ---- JSON -----------------------------------------------------------------------

Json text_or_null(const std::string& text) { return text.empty() ? Json() : Json(text); }
Json line_or_null(int line) { return line == 0 ? Json() : Json(line); }

Json json_of(const Finding& finding)
{
    Json record;
    if (finding.kind == PREFBASE_FINDING_WARNING)
        record["number"] = finding.number;
    record["name"] = finding.name;
    record["file"] = text_or_null(finding.lastPath);
    record["line"] = line_or_null(finding.lastLine);
    if (finding.kind == PREFBASE_FINDING_PASSED)
        return record;
    record["problem"] = finding.hasProblem ? Json(finding.problem) : Json();
    record["first"] = set_elsewhere_first(finding)
                          ? Json{{"file", text_or_null(finding.firstPath)}, {"line", finding.firstLine}}
                          : Json();
    return record;
}

Json json_files(const std::vector<DefaultsFile>& files)
{
    Json list = Json::array();
    for (const DefaultsFile& file : files)
        list.push_back({{"option", file.option},
                        {"description", file.description},
                        {"variable", file.variable},
                        {"path", file.path},
                        {"source", file.source}});
    return list;
}

void print_json(const std::vector<DefaultsFile>& files, const std::vector<Finding>& findings, int warnings, bool all,
                const std::vector<SiteFinding>* strict, int status)
{
    // The outcome is the exit status in words: strict findings fail a run
    // as warnings do.
    Json report = {{"files", json_files(files)},
                   {"outcome", status == kExitOk ? "ok" : "warnings"},
                   {"exitStatus", status},
                   {"total", warnings}};
    Json list = Json::array(), notes = Json::array(), passed = Json::array();
    for (const Finding& finding : findings)
        (finding.kind == PREFBASE_FINDING_WARNING ? list
         : finding.kind == PREFBASE_FINDING_NOTE  ? notes
                                                  : passed)
            .push_back(json_of(finding));
    report["warnings"] = list;
    if (!notes.empty())
        report["notes"] = notes;
    if (all)
        report["passed"] = passed;
    if (strict)
        report["strict"] = findings_json(*strict);
    // Value texts come from the files in any encoding.
    std::printf("%s\n", report.dump(2, ' ', false, Json::error_handler_t::replace).c_str());
}

} // namespace

int run_validate(const ValidateOptions& options)
{
    // The listing is the library's report byte for byte, which has no room
    // for the tool's findings: a run that asked for them and printed none
    // would pass a site that fails.
    if (options.strict && options.format == "listing")
        throw std::runtime_error("--strict cannot be given with --format listing: the listing is the library's report "
                                 "byte for byte and has no place for the strict findings (use --format text or json)");
    std::vector<DefaultsFile> files = start_engine(options.site);
    if (options.format == "listing") {
        // The library's own listing, byte for byte, for scripts that read it.
        std::fflush(stdout);
        cdUIsetReportMode(options.all ? CDUI_REPORT_ALL : CDUI_REPORT_WARNINGS);
        cdUIvalidate();
        std::fflush(stdout);
        return cdUIgetExitStatus() == 0 ? kExitOk : kExitWarnings;
    }
    int warnings = 0;
    std::vector<Finding> findings = library_findings(options.all, warnings);
    std::vector<SiteFinding> strict;
    if (options.strict)
        strict = strict_findings(files, options.site);
    const std::vector<SiteFinding>* strictShown = options.strict ? &strict : nullptr;
    int status = warnings == 0 && strict.empty() ? kExitOk : kExitWarnings;
    if (options.format == "json")
        print_json(files, findings, warnings, options.all, strictShown, status);
    else
        print_text(files, findings, warnings, strictShown);
    return status;
}

} // namespace prefbase::tool
