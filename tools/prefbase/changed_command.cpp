// prefbase changed: every declared default whose loaded value differs from
// its built-in value, with the file and line that set it: what a site's
// defaults change.
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "prefbase/engine/catalogue_internal.h"
#include "tools/prefbase/commands.h"
#include "tools/prefbase/engine_tool.h"

namespace prefbase::tool {
namespace {

using Json = nlohmann::ordered_json;

struct Change {
    std::string name;
    std::string value;
    std::string builtIn;
    Setting origin;
};

std::vector<Change> changes()
{
    std::unordered_map<std::string, Setting> settings = last_settings();
    std::vector<Change> found;
    for (const Declared& declared : declared_defaults({})) {
        const CD_definition_s& definition = *declared.definition;
        auto setting = settings.find(declared.fullName);
        if (definition.setCount == 0 || setting == settings.end())
            continue;
        std::string value = current_text(definition);
        if (differs_from_built_in(definition, value))
            found.push_back({declared.fullName, value, built_in_text(definition), setting->second});
    }
    return found;
}

void print_text(const std::vector<Change>& found)
{
    for (const Change& change : found)
        std::printf("%s: %s (built-in %s), from %s\n", change.name.c_str(), change.value.c_str(),
                    change.builtIn.empty() ? "empty" : change.builtIn.c_str(), describe_origin(change.origin).c_str());
    if (found.empty())
        std::printf("No default differs from its built-in value.\n");
    else
        std::printf("%zu %s from %s built-in %s.\n", found.size(),
                    found.size() == 1 ? "default differs" : "defaults differ", found.size() == 1 ? "its" : "their",
                    found.size() == 1 ? "value" : "values");
}

void print_json(const std::vector<Change>& found)
{
    Json list = Json::array();
    for (const Change& change : found)
        list.push_back({{"name", change.name},
                        {"value", change.value},
                        {"builtIn", change.builtIn},
                        {"file", change.origin.path},
                        {"line", change.origin.line}});
    Json report = {{"changed", list}};
    // Value texts come from the files in any encoding.
    std::printf("%s\n", report.dump(2, ' ', false, Json::error_handler_t::replace).c_str());
}

} // namespace

int run_changed(const ChangedOptions& options)
{
    start_engine(options.directory);
    std::vector<Change> found = changes();
    if (options.format == "json")
        print_json(found);
    else
        print_text(found);
    return kExitOk;
}

} // namespace prefbase::tool
