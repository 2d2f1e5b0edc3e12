// The tool's own checks of a site's defaults files, beyond the library's
// validation report: what the reader drops, values that do not convert
// where no test says so, names no table declares, another platform's
// variants, settings the report does not count, and values a variable
// overrides. Each finding has a file and a line.
#ifndef PREFBASE_TOOL_SITE_CHECKS_H
#define PREFBASE_TOOL_SITE_CHECKS_H

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine_tool.h"

namespace prefbase::tool {

struct SiteFinding {
    std::string kind; // "dropped-line", "no-name", "byte-order-mark", "nul-byte", "no-conversion",
                      // "partial-number", "text-cut", "undeclared", "other-platform", "duplicate",
                      // "variable-override"
    std::string path;
    int line = 0;
    std::string name; // the default concerned, when there is one
    std::string problem;
};

// Lines of the seven files that hold text the reader drops, entries without
// a name, and names that no table declares (with the closest declared
// names), in file and line order.
std::vector<SiteFinding> lint_findings(const std::vector<DefaultsFile>& files);

// Everything the strict validation adds to the library's report: the lint
// findings and the checks of the loaded values, in file and line order.
std::vector<SiteFinding> strict_findings(const std::vector<DefaultsFile>& files, const SiteOptions& site);

// "PATH:LINE: PROBLEM"
std::string finding_line(const SiteFinding& finding);

// The findings as JSON: each {kind, file, line, name, problem, suggestions};
// line and name are null where a finding has none; suggestions holds the
// declared names closest to an undeclared one (the problem's "did you
// mean"), and is empty for any other finding.
nlohmann::ordered_json findings_json(const std::vector<SiteFinding>& findings);

} // namespace prefbase::tool

#endif // PREFBASE_TOOL_SITE_CHECKS_H
