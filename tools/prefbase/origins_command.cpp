// prefbase origins: every declared default with the value a site loads and
// where that value came from: a file and line, the built-in value, or the
// built-in value because the file's text was refused. One line a default,
// so that grep and sort find what a site sets and what it leaves alone.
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

enum class Source { File, BuiltIn, Refused };

struct Origin {
    Declared entry = nullptr;
    Source source = Source::BuiltIn;
    std::string value;   // as it loads, as a file would write it
    std::string written; // the file's text, when it is not what loads
    std::string reason;  // why the file's text was refused
    prefbase_place_s place{};
};

Origin origin_of(Declared entry)
{
    prefbase_setting_s setting = setting_of(entry);
    Origin origin{entry, Source::BuiltIn, entry->built_in, {}, {}, setting.last};
    if (setting.set_count == 0)
        return origin;
    std::string text = setting.text;
    if (refuses(entry, text)) {
        origin.source = Source::Refused;
        origin.written = text;
        origin.reason = refusal_of(entry, text);
        return origin;
    }
    origin.source = Source::File;
    origin.value = text;
    if (std::optional<PartialNumber> partial = partial_number(entry, text))
        origin.value = partial->loads;
    else if (std::optional<CutText> cut = cut_text(entry, text))
        origin.value = cut->loads;
    if (origin.value != text)
        origin.written = text;
    return origin;
}

std::vector<Origin> origins()
{
    std::vector<Origin> found;
    for (Declared entry : declared_defaults_by_name())
        if (entry->repeat == 0) // set together with the first of its name
            found.push_back(origin_of(entry));
    return found;
}

// "PATH:LINE", "built-in", or "refused PATH:LINE "TEXT" (why)".
std::string origin_text(const Origin& origin)
{
    switch (origin.source) {
    case Source::File:
        return location(origin.place) +
               (origin.written.empty() ? "" : " (written \"" + printable(origin.written) + "\")");
    case Source::Refused:
        return "refused " + location(origin.place) + " \"" + printable(origin.written) + "\" (" + origin.reason + ")";
    default:
        return "built-in";
    }
}

const char* source_name(Source source)
{
    return source == Source::File ? "file" : source == Source::Refused ? "refused" : "built-in";
}

void print_text(const std::vector<Origin>& found)
{
    for (const Origin& origin : found)
        std::printf("%s\t%s: %s\n", origin_text(origin).c_str(), origin.entry->full_name,
                    printable(origin.value).c_str());
}

void print_json(const std::vector<Origin>& found)
{
    Json list = Json::array();
    for (const Origin& origin : found) {
        bool fromFile = origin.source != Source::BuiltIn;
        list.push_back({{"name", origin.entry->full_name},
                        {"value", origin.value},
                        {"source", source_name(origin.source)},
                        {"file", fromFile && origin.place.path ? Json(origin.place.path) : Json()},
                        {"line", fromFile ? Json(origin.place.line) : Json()},
                        {"written", origin.written.empty() ? Json() : Json(origin.written)},
                        {"reason", origin.reason.empty() ? Json() : Json(origin.reason)}});
    }
    // Value texts come from the files in any encoding.
    std::printf("%s\n", Json{{"defaults", list}}.dump(2, ' ', false, Json::error_handler_t::replace).c_str());
}

} // namespace

int run_origins(const SiteOptions& site, const std::string& format)
{
    start_engine(site);
    std::vector<Origin> found = origins();
    if (format == "json")
        print_json(found);
    else
        print_text(found);
    return kExitOk;
}

} // namespace prefbase::tool
