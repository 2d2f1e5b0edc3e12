// prefbase changed: every declared default whose loaded value differs from
// its built-in value, with the file and line that set it: what a site's
// defaults change.
#include <cstdio>
#include <optional>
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
    std::string value; // what loads, as a file would write it
    std::string text;  // what the file says, when that is not what loads
    std::string builtIn;
    prefbase_place_s origin;
};

// A setting the engine refused: the built-in value loads instead.
struct Refusal {
    std::string name;
    std::string text;
    std::string reason;
    std::string builtIn;
    prefbase_place_s origin;
};

struct SiteChanges {
    std::vector<Change> changed;
    std::vector<Refusal> refused;
};

// The value loading takes from a text: "3" for "3,5"; the text itself
// when loading takes it whole.
std::string loaded_text(Declared entry, const std::string& text)
{
    if (std::optional<PartialNumber> partial = partial_number(entry, text))
        return partial->loads;
    if (std::optional<CutText> cut = cut_text(entry, text))
        return cut->loads;
    return text;
}

SiteChanges changes()
{
    SiteChanges found;
    for (Declared entry : declared_defaults_by_name()) {
        if (entry->repeat > 0)
            continue; // set together with the first of its name
        prefbase_setting_s setting = setting_of(entry);
        if (setting.set_count == 0)
            continue;
        std::string loads = loaded_text(entry, setting.text);
        if (differs_from_built_in(entry, setting.text))
            found.changed.push_back(
                {entry->full_name, loads, loads == setting.text ? "" : setting.text, entry->built_in, setting.last});
        else if (refuses(entry, setting.text))
            found.refused.push_back(
                {entry->full_name, setting.text, refusal_of(entry, setting.text), entry->built_in, setting.last});
    }
    return found;
}

std::string built_in_text(const std::string& builtIn) { return builtIn.empty() ? "empty" : builtIn; }

void print_text(const SiteChanges& found)
{
    for (const Change& change : found.changed) {
        std::string written = change.text.empty() ? "" : ", written \"" + printable(change.text) + "\"";
        std::printf("%s: %s (built-in %s%s), from %s\n", change.name.c_str(), printable(change.value).c_str(),
                    built_in_text(change.builtIn).c_str(), written.c_str(), describe_place(change.origin).c_str());
    }
    for (const Refusal& refusal : found.refused)
        std::printf("%s: \"%s\" refused (%s): the built-in %s loads, from %s\n", refusal.name.c_str(),
                    printable(refusal.text).c_str(), refusal.reason.c_str(), built_in_text(refusal.builtIn).c_str(),
                    describe_place(refusal.origin).c_str());
    size_t count = found.changed.size();
    size_t refused = found.refused.size();
    if (count == 0)
        std::printf("No default differs from its built-in value%s", refused > 0 ? ", but " : ".\n");
    else
        std::printf("%zu %s from %s built-in %s%s", count, count == 1 ? "default differs" : "defaults differ",
                    count == 1 ? "its" : "their", count == 1 ? "value" : "values", refused > 0 ? "; " : ".\n");
    // A site whose edits were all refused changes nothing, and must not
    // read as a site that asked for nothing.
    if (refused > 0)
        std::printf("%zu %s refused: the built-in %s instead.\n", refused, refused == 1 ? "setting is" : "settings are",
                    refused == 1 ? "value loads" : "values load");
}

Json file_json(const prefbase_place_s& place) { return place.path ? Json(place.path) : Json(); }

void print_json(const SiteChanges& found)
{
    Json list = Json::array();
    for (const Change& change : found.changed)
        list.push_back({{"name", change.name},
                        {"value", change.value},
                        {"written", change.text.empty() ? Json() : Json(change.text)},
                        {"builtIn", change.builtIn},
                        {"file", file_json(change.origin)},
                        {"line", change.origin.line}});
    Json refused = Json::array();
    for (const Refusal& refusal : found.refused)
        refused.push_back({{"name", refusal.name},
                           {"value", refusal.text},
                           {"reason", refusal.reason},
                           {"builtIn", refusal.builtIn},
                           {"file", file_json(refusal.origin)},
                           {"line", refusal.origin.line}});
    Json report = {{"changed", list}, {"refused", refused}};
    // Value texts come from the files in any encoding.
    std::printf("%s\n", report.dump(2, ' ', false, Json::error_handler_t::replace).c_str());
}

} // namespace

int run_changed(const ChangedOptions& options)
{
    start_engine(options.site);
    SiteChanges found = changes();
    if (options.format == "json")
        print_json(found);
    else
        print_text(found);
    return kExitOk;
}

} // namespace prefbase::tool
