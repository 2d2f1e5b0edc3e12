// prefbase get: one default as cdUIgetDefault delivers it, and where the
// value came from.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "prefbase/defaults.h"
#include "prefbase/engine/catalogue_internal.h"
#include "prefbase/engine/engine_internal.h"
#include "prefbase/platform/solra.h"
#include "prefbase/platform/vessa.h"
#include "tools/prefbase/commands.h"
#include "tools/prefbase/engine_tool.h"

namespace prefbase::tool {
namespace {

// Types that converters know; 11 and 12 come only from the preference
// manager and are delivered like QK_STRING.
constexpr int kTypeCount = 11;
const char* const kEnumerators[kTypeCount] = {
    "QK_FINTEGER",    "QK_FREAL",    "QK_VALUE", "QK_STRING", "QK_LIST",  "QK_DIR_LIST",
    "QK_FINTEGER_BF", "QK_VALUE_BF", "QK_ANGLE", "QK_NONE",   "QK_COLOR",
};

bool same_ignoring_case(const std::string& left, const std::string& right)
{
    return left.size() == right.size() &&
           std::equal(left.begin(), left.end(), right.begin(),
                      [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

// The names a query tries, in the order cdUIgetDefault tries them.
std::vector<std::string> lookup_order(const std::string& name, int unitRule)
{
    if (unitRule == CDUI_UNITS_METRIC)
        return {name + "_MU"};
    if (unitRule == CDUI_UNITS_ENGLISH)
        return {name + "_EU"};
    return {name, name + "_EU", name + "_MU"};
}

std::vector<CD_definition_s*> known_definitions(const std::vector<std::string>& names)
{
    std::vector<CD_definition_s*> known;
    for (const std::string& name : names)
        if (CD_definition_s* definition = engine::find_default(name).definition)
            known.push_back(definition);
    return known;
}

// The unit rule of the site's parts: metric when its initial units are
// "Metric", else English, as cdUIgetDefaultByUnitRule takes it before a part
// sets its own units.
int site_unit_rule()
{
    char initialUnits[] = "QK_initialUnits";
    int units = 0;
    bool metric =
        cdUIgetDefault(initialUnits, QK_VALUE, CDUI_UNITS_NONE, &units) != CDUI_NOT_FOUND && units == CDUI_UNITS_METRIC;
    return metric ? CDUI_UNITS_METRIC : CDUI_UNITS_ENGLISH;
}

// Without --units, a name that only exists as "_EU"/"_MU" twins answers
// with the twin of the site's units, as the CAD system's parts see it; any
// other name is looked up as given.
int unit_rule_for(const std::string& name, int requested)
{
    if (requested != CDUI_UNITS_NONE || !known_definitions({name}).empty())
        return requested;
    if (known_definitions({name + "_EU", name + "_MU"}).empty())
        return requested;
    return site_unit_rule();
}

// Room for any text the query may copy into a character buffer.
size_t text_capacity(const std::vector<std::string>& names)
{
    size_t longest = 0;
    for (const std::string& name : names) {
        if (CD_definition_s* definition = engine::find_default(name).definition)
            longest =
                std::max({longest, current_text(*definition).size(), built_in_text(*definition).size()});
        if (PMAN_is_enabled()) {
            char* text = PMAN_ask_string(name.c_str());
            longest = std::max(longest, text ? std::strlen(text) : 0);
            SM_free(text);
        }
    }
    return longest + 1;
}

// Storage laid out as the requested type wants it.
struct Answer {
    explicit Answer(size_t capacity) : text(capacity + 1, '\0')
    {
        string = {&length, text.data(), static_cast<int32_t>(capacity)};
    }
    ~Answer()
    {
        for (char** item = list; item && *item; ++item)
            SM_free(*item);
        SM_free(list);
    }
    Answer(const Answer&) = delete;
    Answer& operator=(const Answer&) = delete;

    void* storage_for(int type)
    {
        switch (type) {
        case QK_FINTEGER:
        case QK_VALUE:
        case QK_COLOR:
            return &integer;
        case QK_FREAL:
        case QK_ANGLE:
            return &real;
        case QK_LIST:
        case QK_DIR_LIST:
            return &list;
        case QK_FINTEGER_BF:
        case QK_VALUE_BF:
            return &bits;
        case QK_NONE:
            return text.data();
        default:
            return &string;
        }
    }

    int32_t integer = 0;
    double real = 0.0;
    char** list = nullptr;
    int32_t word = 0;
    CD_bitfield_target_s bits{&word, 0, 31};
    int32_t length = 0;
    std::vector<char> text;
    CD_string_target_s string{};
};

std::string code_with_keyword(int code, const CD_definition_s* definition)
{
    const auto* keywords = definition ? static_cast<const CD_keyword_s*>(definition->testData) : nullptr;
    const bool keywordType = definition && (definition->type == QK_VALUE || definition->type == QK_VALUE_BF ||
                                            (definition->type == QK_COLOR && definition->test == QK_SET));
    const char* keyword = keywordType ? engine::keyword_for_integer(keywords, code) : nullptr;
    return keyword ? std::to_string(code) + " (" + keyword + ")" : std::to_string(code);
}

void print_answer(const Answer& answer, int type, const CD_definition_s* definition)
{
    switch (type) {
    case QK_FINTEGER:
        std::printf("%d\n", answer.integer);
        break;
    case QK_FINTEGER_BF:
        std::printf("%d\n", answer.word);
        break;
    case QK_VALUE:
    case QK_COLOR:
        std::printf("%s\n", code_with_keyword(answer.integer, definition).c_str());
        break;
    case QK_VALUE_BF:
        std::printf("%s\n", code_with_keyword(answer.word, definition).c_str());
        break;
    case QK_FREAL:
    case QK_ANGLE: // radians, as delivered
        std::printf("%.17g\n", answer.real);
        break;
    case QK_LIST:
    case QK_DIR_LIST:
        for (char** item = answer.list; item && *item; ++item)
            std::printf("%s\n", *item);
        break;
    case QK_NONE:
        std::printf("%s\n", answer.text.data());
        break;
    default: // a string target: the stored length, terminated or not
        std::printf("%.*s\n", static_cast<int>(answer.length), answer.text.data());
        break;
    }
}

// The name of the lookup order that answered: the first whose typed lookup
// gives a result, as in cdUIgetDefault.
std::string answering_name(const std::vector<std::string>& names, int type)
{
    if (PMAN_is_enabled()) {
        for (const std::string& name : names)
            if (PMAN_is_known_default(name.c_str()))
                return name;
        return names.front();
    }
    for (const std::string& name : names) {
        Answer scratch(text_capacity({name}));
        if (engine::typed_lookup(name.c_str(), type, scratch.storage_for(type)) != CDUI_NOT_FOUND)
            return name;
    }
    return names.front();
}

std::string origin_of(int result, const std::string& answeredName, int type)
{
    if (result == CDUI_BUILT_IN)
        return "from the built-in value of " + answeredName;
    if (PMAN_is_enabled())
        return "from the preference manager";
    if (std::optional<Setting> setting = last_setting(answeredName))
        return "from " + describe_origin(*setting);
    if (type > QK_COLOR)
        return "no value: the files cannot give this type, only the preference manager can";
    return "from the defaults files";
}

int explain_not_answered(const GetOptions& options, const std::vector<std::string>& names, int type)
{
    std::vector<CD_definition_s*> known = known_definitions(names);
    if (known.empty()) {
        std::fprintf(stderr, "prefbase: %s: no such default\n", names.front().c_str());
    } else if (known.front()->type != type && known.front()->type != QK_NONE && type != QK_NONE) {
        std::fprintf(stderr, "prefbase: %s is a %s default, not %s\n", options.name.c_str(),
                     engine::type_display_name(known.front()->type), engine::type_display_name(type));
    } else {
        std::fprintf(stderr, "prefbase: %s has no usable value as %s\n", options.name.c_str(),
                     engine::type_display_name(type));
    }
    return kExitWarnings;
}

} // namespace

int parse_type_name(const std::string& text)
{
    for (int type = 0; type < kTypeCount; ++type) {
        std::string enumerator = kEnumerators[type];
        if (same_ignoring_case(text, enumerator) || same_ignoring_case(text, enumerator.substr(3)) ||
            same_ignoring_case(text, engine::type_display_name(type)))
            return type;
    }
    return -1;
}

int run_get(const GetOptions& options)
{
    start_engine(options.directory);
    const int unitRule = unit_rule_for(options.name, options.unitRule);
    std::vector<std::string> names = lookup_order(options.name, unitRule);
    std::vector<CD_definition_s*> known = known_definitions(names);
    if (known.empty())
        known = known_definitions(lookup_order(options.name, CDUI_UNITS_NONE));
    if (!options.type && known.empty()) {
        std::fprintf(stderr, "prefbase: %s: no such default\n", names.front().c_str());
        return kExitWarnings;
    }
    int type = options.type.value_or(known.empty() ? QK_NONE : known.front()->type);

    Answer answer(text_capacity(names));
    std::string name = options.name;
    int result = cdUIgetDefault(name.data(), static_cast<QKUI_CD_t>(type), unitRule, answer.storage_for(type));
    if (result == CDUI_NOT_FOUND)
        return explain_not_answered(options, names, type);

    std::string answeredName = answering_name(names, type);
    print_answer(answer, type, engine::find_default(answeredName).definition);
    std::printf("%s\n", origin_of(result, answeredName, type).c_str());
    return kExitOk;
}

} // namespace prefbase::tool
