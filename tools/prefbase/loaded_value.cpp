// Whether a value from the files changes a default: values compare as the
// engine loads them, not as they are written.
#include <optional>
#include <string>
#include <vector>

#include "prefbase/engine/catalogue_internal.h"
#include "prefbase/platform/solra.h"
#include "tools/prefbase/engine_tool.h"

namespace prefbase::tool {
namespace {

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
// values do; nothing when the text gives no value, so that the built-in
// value applies.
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

} // namespace

bool differs_from_built_in(const CD_definition_s& definition, const std::string& value)
{
    std::optional<std::string> loaded = loaded_form(definition, value);
    return loaded && loaded != loaded_form(definition, built_in_text(definition));
}

} // namespace prefbase::tool
