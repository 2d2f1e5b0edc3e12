// prefbase validate: the library's validation report over the seven
// defaults files, as text (byte for byte) or as JSON records.
#include <cstdio>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "prefbase/defaults.h"
#include "tools/prefbase/captured_stdout.h"
#include "tools/prefbase/commands.h"
#include "tools/prefbase/engine_tool.h"

namespace prefbase::tool {
namespace {

using Json = nlohmann::ordered_json;

Json line_or_null(const std::string& digits) { return digits.empty() ? Json() : Json(std::stoi(digits)); }

// The listing's lines as records: numbered warnings, and the notes that
// module checks list without counting them (a DFM item wider than the
// advisor's tables, for one). A line that fits no form of the report
// continues the problem text of the record before it.
Json parse_listing(const std::string& listing)
{
    static const std::regex warning(R"(Warning #(\d+): Customer Default \[(.*)\](?: on line (-?\d+):|: ))");
    static const std::regex note(R"(Warning: Customer Default \[(.*)\] on line (-?\d+):)");
    static const std::regex problem("\t  Problem: (.*)");
    static const std::regex passed(R"(Customer Default \[(.*)\](?: on line (-?\d+))? passed validation\.)");
    static const std::regex total(R"(Total number of warnings reported: (\d+))");

    Json warnings = Json::array();
    Json notes = Json::array();
    Json confirmed = Json::array();
    Json* last = nullptr; // the array whose last record a problem line belongs to
    std::optional<int> reportedTotal;
    std::istringstream lines(listing);
    std::smatch match;
    for (std::string line; std::getline(lines, line);) {
        if (std::regex_match(line, match, warning)) {
            warnings.push_back({{"number", std::stoi(match[1])},
                                {"name", match[2].str()},
                                {"line", line_or_null(match[3])},
                                {"problem", nullptr}});
            last = &warnings;
        } else if (std::regex_match(line, match, note)) {
            notes.push_back({{"name", match[1].str()}, {"line", line_or_null(match[2])}, {"problem", nullptr}});
            last = &notes;
        } else if (std::regex_match(line, match, problem) && last) {
            last->back()["problem"] = match[1].str();
        } else if (std::regex_match(line, match, passed)) {
            confirmed.push_back({{"name", match[1].str()}, {"line", line_or_null(match[2])}});
        } else if (std::regex_match(line, match, total)) {
            reportedTotal = std::stoi(match[1]);
        } else if (line != "Files are OK." && last && last->back()["problem"].is_string()) {
            last->back()["problem"] = last->back()["problem"].get<std::string>() + "\n" + line;
        }
    }
    int count = reportedTotal.value_or(static_cast<int>(warnings.size()));
    Json report = {{"outcome", cdUIgetExitStatus() == 0 ? "ok" : "warnings"}, {"total", count}};
    report["warnings"] = warnings;
    if (!notes.empty())
        report["notes"] = notes;
    report["passed"] = confirmed;
    return report;
}

} // namespace

int run_validate(const ValidateOptions& options)
{
    start_engine(options.directory);
    cdUIsetReportMode(options.all ? CDUI_REPORT_ALL : CDUI_REPORT_WARNINGS);
    if (options.format == "json") {
        std::string listing;
        {
            CapturedStdout capture;
            cdUIvalidate();
            listing = capture.text();
        }
        Json report = parse_listing(listing);
        if (!options.all)
            report.erase("passed");
        // Value texts come from the files in any encoding.
        std::printf("%s\n", report.dump(2, ' ', false, Json::error_handler_t::replace).c_str());
    } else {
        std::fflush(stdout);
        cdUIvalidate();
    }
    std::fflush(stdout);
    return cdUIgetExitStatus() == 0 ? kExitOk : kExitWarnings;
}

} // namespace prefbase::tool
