// prefbase changed: every declared default whose loaded value differs from
// its built-in value, with the file and line that set it: what a site's
// defaults change.
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "prefbase/engine/catalogue_internal.h"
#include "prefbase/platform/solra.h"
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

// The bits a bit-field default fills: those of its target, or a whole word
// for one that is only asked for.
CD_bitfield_target_s bit_field(const CD_definition_s& definition, int32_t* word)
{
    const auto* target = static_cast<const CD_bitfield_target_s*>(definition.returnData);
    return {word, target ? target->firstBit : 0, target ? target->lastBit : 31};
}

std::optional<std::string> converted_list(const CD_definition_s& definition, const std::string& text)
{
    char** items = nullptr;
    if (!engine::convert(definition, text.c_str(), &items))
        return std::nullopt;
    std::string joined;
    for (char** item = items; item && *item; ++item) {
        joined += std::string(*item) + '\n';
        SM_free(*item);
    }
    SM_free(items);
    return joined;
}

std::optional<std::string> converted_string(const CD_definition_s& definition, const std::string& text)
{
    const auto* target = static_cast<const CD_string_target_s*>(definition.returnData);
    int32_t capacity = target ? target->capacity : static_cast<int32_t>(text.size() + 1);
    std::vector<char> buffer(static_cast<size_t>(capacity > 0 ? capacity : 0) + 1, '\0');
    int32_t length = 0;
    CD_string_target_s into{&length, buffer.data(), capacity};
    if (!engine::convert(definition, text.c_str(), &into))
        return std::nullopt;
    return std::string(buffer.data(), static_cast<size_t>(length));
}

// The value `text` gives the default, in a form that compares as loaded
// values do ("3.1750" and "3.175" alike, keywords by their codes); nothing
// when the text gives no value, so that the built-in value applies.
std::optional<std::string> loaded_form(const CD_definition_s& definition, const std::string& text)
{
    if (text.empty())
        return std::nullopt; // an empty value counts as unset
    switch (definition.type) {
    case QK_FINTEGER:
    case QK_VALUE:
    case QK_COLOR: {
        int32_t number = 0;
        return engine::convert(definition, text.c_str(), &number) ? std::optional(std::to_string(number))
                                                                  : std::nullopt;
    }
    case QK_FREAL:
    case QK_ANGLE: {
        double number = 0.0;
        return engine::convert(definition, text.c_str(), &number) ? std::optional(shortest_real(number)) : std::nullopt;
    }
    case QK_FINTEGER_BF:
    case QK_VALUE_BF: {
        int32_t word = 0;
        CD_bitfield_target_s target = bit_field(definition, &word);
        return engine::convert(definition, text.c_str(), &target) ? std::optional(std::to_string(word)) : std::nullopt;
    }
    case QK_STRING:
        return converted_string(definition, text);
    case QK_LIST:
    case QK_DIR_LIST:
        return converted_list(definition, text);
    default: // converts nothing: the text is the value
        return text;
    }
}

// The last setting of every name, in one pass over the files.
std::map<std::string, Setting> last_settings()
{
    std::map<std::string, Setting> settings;
    for_each_setting([&](const Setting& setting) { settings[setting.name] = setting; });
    return settings;
}

std::vector<Change> changes()
{
    std::map<std::string, Setting> settings = last_settings();
    std::vector<Change> found;
    for (const Declared& declared : declared_defaults({})) {
        const CD_definition_s& definition = *declared.definition;
        auto setting = settings.find(declared.fullName);
        if (definition.setCount == 0 || setting == settings.end())
            continue;
        std::string value = current_text(definition);
        std::string builtIn = built_in_text(definition);
        std::optional<std::string> loaded = loaded_form(definition, value);
        if (loaded && loaded != loaded_form(definition, builtIn))
            found.push_back({declared.fullName, value, builtIn, setting->second});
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
