// Value texts judged as loading judges them: whether a text gives a value,
// whether two texts give the same one, and what the default's test says.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "prefbase/boundary/guarded.h"
#include "prefbase/catalogue_view.h"
#include "prefbase/engine/catalogue_internal.h"
#include "prefbase/engine/engine_internal.h"
#include "prefbase/platform/solra.h"
#include "prefbase/view/view_internal.h"

namespace prefbase::view {
namespace {

// A real in its shortest form that reads back exactly, so that equal values
// compare equal as text.
std::string shortest_real(double value)
{
    char text[64];
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        if (std::strtod(text, nullptr) == value)
            break;
    }
    return text;
}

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
    bool converted = engine::convert(definition, text.c_str(), &items);
    std::string joined;
    for (char** item = items; item && *item; ++item) {
        joined += std::string(*item) + '\n';
        SM_free(*item);
    }
    SM_free(items);
    return converted ? std::optional(joined) : std::nullopt;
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
// values do; nothing when the text gives no value.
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

// The value loading gives for `text`: its own, or the built-in one.
std::optional<std::string> effective_form(const CD_definition_s& definition, const char* text)
{
    if (std::optional<std::string> form = loaded_form(definition, text))
        return form;
    return loaded_form(definition, definition.defaultValue ? definition.defaultValue : "");
}

} // namespace
} // namespace prefbase::view

using namespace prefbase::view;
using prefbase::boundary::fail;
using prefbase::boundary::guarded;

extern "C" {

PREFBASE_API int prefbase_value_converts(const prefbase_default_s* entry, const char* text)
{
    return prefbase::boundary::guarded_value(-1, [&] {
        CD_definition_s* definition = definition_of(entry);
        if (definition == nullptr || text == nullptr)
            return -1;
        return loaded_form(*definition, text) ? 1 : 0;
    });
}

PREFBASE_API int prefbase_same_value(const prefbase_default_s* entry, const char* left, const char* right)
{
    return prefbase::boundary::guarded_value(-1, [&] {
        CD_definition_s* definition = definition_of(entry);
        if (definition == nullptr || left == nullptr || right == nullptr)
            return -1;
        return effective_form(*definition, left) == effective_form(*definition, right) ? 1 : 0;
    });
}

PREFBASE_API int prefbase_check_value(const prefbase_default_s* entry, const char* text, prefbase_problem_fn problem,
                                      void* context, int* count)
{
    return guarded([&] {
        if (entry == nullptr || text == nullptr)
            return fail(PREFBASE_ERROR_NULL_ARGUMENT);
        CD_definition_s* definition = definition_of(entry);
        if (definition == nullptr)
            return fail(PREFBASE_ERROR_UNKNOWN_DEFAULT);
        std::vector<std::string> problems = prefbase::engine::test_problems(*definition, text);
        for (const std::string& each : problems)
            if (problem)
                problem(each.c_str(), context);
        if (count)
            *count = static_cast<int>(problems.size());
        return PREFBASE_OK;
    });
}

} // extern "C"
