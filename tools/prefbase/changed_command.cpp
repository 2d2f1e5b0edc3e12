// prefbase changed: every declared default whose loaded value differs from
// its built-in value, with the file and line that set it: what a site's
// defaults change.
#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "commands.h"
#include "engine_tool.h"
#include "printable.h"

namespace prefbase::tool {
namespace {

using Json = nlohmann::ordered_json;

struct Change {
    std::string name;
    std::string value;
    std::string builtIn;
    prefbase_place_s origin;
};

std::vector<Change> changes()
{
    std::vector<Change> found;
    for (Declared entry : declared_defaults_by_name()) {
        if (entry->repeat > 0)
            continue; // set together with the first of its name
        prefbase_setting_s setting = setting_of(entry);
        if (setting.set_count > 0 && differs_from_built_in(entry, setting.text))
            found.push_back({entry->full_name, setting.text, entry->built_in, setting.last});
    }
    return found;
}

void print_text(const std::vector<Change>& found)
{
    for (const Change& change : found)
        std::printf("%s: %s (built-in %s), from %s\n", change.name.c_str(), printable(change.value).c_str(),
                    change.builtIn.empty() ? "empty" : change.builtIn.c_str(), describe_place(change.origin).c_str());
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
                        {"file", change.origin.path ? Json(change.origin.path) : Json()},
                        {"line", change.origin.line}});
    Json report = {{"changed", list}};
    // Value texts come from the files in any encoding.
    std::printf("%s\n", report.dump(2, ' ', false, Json::error_handler_t::replace).c_str());
}

} // namespace

int run_changed(const ChangedOptions& options)
{
    start_engine(options.site);
    std::vector<Change> found = changes();
    if (options.format == "json")
        print_json(found);
    else
        print_text(found);
    return kExitOk;
}

} // namespace prefbase::tool
