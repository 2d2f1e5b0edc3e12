// prefbase lint: names that the defaults files set but no table declares.
// The engine keeps them in the New module and the validation report never
// shows them, so a misspelt name silently leaves its default unset.
#include <cstdio>
#include <string>
#include <vector>

#include "prefbase/engine/catalogue_internal.h"
#include "tools/prefbase/commands.h"
#include "tools/prefbase/engine_tool.h"

namespace prefbase::tool {
namespace {

void report(const Setting& setting, const std::vector<Declared>& declared)
{
    std::string where = setting.path + ":" + std::to_string(setting.line) + ": ";
    if (setting.name.empty()) {
        std::printf("%san entry without a name (a blank before the colon?)\n", where.c_str());
        return;
    }
    std::printf("%s%s is declared by no table%s\n", where.c_str(), setting.name.c_str(),
                did_you_mean(setting.name, declared).c_str());
}

} // namespace

int run_lint(const std::string& directory)
{
    start_engine(directory);
    std::vector<Declared> declared = declared_defaults({});
    int undeclared = 0;
    for_each_setting([&](const Setting& setting) {
        if (engine::find_default(setting.name).module != engine::kNewModule)
            return;
        report(setting, declared);
        ++undeclared;
    });
    if (undeclared == 0)
        std::printf("Every name that the files set is declared.\n");
    else
        std::printf("%d %s declared by no table.\n", undeclared,
                    undeclared == 1 ? "entry sets a name" : "entries set names");
    return undeclared == 0 ? kExitOk : kExitWarnings;
}

} // namespace prefbase::tool
