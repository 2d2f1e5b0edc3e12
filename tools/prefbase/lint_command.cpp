// prefbase lint: what the files hold that no default receives: lines the
// reader drops, and names that no table declares. The engine keeps such
// names apart and the validation report never shows them, so a misspelt name
// silently leaves its default unset.
#include <cstdio>
#include <string>
#include <vector>

#include "commands.h"
#include "engine_tool.h"
#include "site_checks.h"

namespace prefbase::tool {

int run_lint(const SiteOptions& site, const std::string& format)
{
    std::vector<SiteFinding> findings = lint_findings(start_engine(site));
    if (format == "json") {
        nlohmann::ordered_json report = {{"total", findings.size()}, {"findings", findings_json(findings)}};
        std::printf("%s\n", report.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace).c_str());
        return findings.empty() ? kExitOk : kExitWarnings;
    }
    for (const SiteFinding& finding : findings)
        std::printf("%s\n", finding_line(finding).c_str());
    if (findings.empty())
        std::printf("Every line of the files is an entry of a declared name.\n");
    else
        std::printf("%zu %s.\n", findings.size(),
                    findings.size() == 1 ? "line holds what no default receives" : "lines hold what no default receives");
    return findings.empty() ? kExitOk : kExitWarnings;
}

} // namespace prefbase::tool
