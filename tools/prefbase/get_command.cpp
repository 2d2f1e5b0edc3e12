// prefbase get: one default as cdUIgetDefault delivers it, and where the
// value came from: a file and line, the built-in value (and why, when the
// files set one that was refused), or a name that no table declares.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "closest_names.h"
#include "commands.h"
#include "engine_tool.h"
#include "printable.h"
#include "template_text.h"
#include "prefbase/boundary.h"
#include "prefbase/defaults.h"
#include "prefbase/platform/solra.h"
#include "prefbase/platform/vessa.h"

namespace prefbase::tool {
namespace {

using Json = nlohmann::ordered_json;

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

// A name the engine knows: declared, or set by the files though no table
// declares it.
struct Known {
    std::string name;
    Declared entry = nullptr; // null for an undeclared name
};

std::vector<Known> known_names(const std::vector<std::string>& names)
{
    std::vector<Known> known;
    for (const std::string& name : names) {
        if (Declared entry = prefbase_find_default(name.c_str()))
            known.push_back({name, entry});
        else if (undeclared_setting(name))
            known.push_back({name, nullptr});
    }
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
    if (requested != CDUI_UNITS_NONE || !known_names({name}).empty())
        return requested;
    if (known_names({name + "_EU", name + "_MU"}).empty())
        return requested;
    return site_unit_rule();
}

// Room for any text the query may copy into a character buffer.
size_t text_capacity(const std::string& name)
{
    size_t size = 1;
    if (prefbase_default_text_size(name.c_str(), &size) != PREFBASE_OK)
        size = 1;
    return size;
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

bool is_keyword_type(int type) { return type == QK_VALUE || type == QK_VALUE_BF || type == QK_COLOR; }

// The keyword whose code a keyword type delivers; null for a code no
// keyword of the default has.
const char* keyword_of(int code, Declared entry)
{
    const bool keywordType = entry && is_keyword_type(entry->type);
    for (const CD_keyword_s* keyword = keywordType ? entry->keywords : nullptr; keyword && keyword->keyword; ++keyword)
        if (keyword->value == code)
            return keyword->keyword;
    return nullptr;
}

std::string code_with_keyword(int code, Declared entry)
{
    const char* keyword = keyword_of(code, entry);
    return std::to_string(code) + (keyword ? std::string(" (") + keyword + ")" : std::string());
}

int delivered_code(const Answer& answer, int type) { return type == QK_VALUE_BF ? answer.word : answer.integer; }

// The answer of a type that is no list, as one text.
std::string answer_text(const Answer& answer, int type, Declared entry)
{
    switch (type) {
    case QK_FINTEGER:
        return std::to_string(answer.integer);
    case QK_FINTEGER_BF:
        return std::to_string(answer.word);
    case QK_VALUE:
    case QK_COLOR:
    case QK_VALUE_BF:
        return code_with_keyword(delivered_code(answer, type), entry);
    case QK_FREAL:
    case QK_ANGLE: // radians, as delivered
        return shortest_real(answer.real);
    case QK_NONE:
        return answer.text.data();
    default: // a string target: the stored length, terminated or not
        return std::string(answer.text.data(), static_cast<size_t>(std::max(answer.length, 0)));
    }
}

// The answer as printed, one line per item of a list.
std::string answer_lines(const Answer& answer, int type, Declared entry)
{
    if (type == QK_LIST || type == QK_DIR_LIST) {
        std::string items;
        for (char** item = answer.list; item && *item; ++item)
            items += std::string(*item) + "\n";
        return items.empty() ? "\n" : items; // a list set empty: one empty line
    }
    return answer_text(answer, type, entry) + "\n";
}

// Lines shown on a terminal: each escaped, the line ends kept.
std::string printable_lines(const std::string& lines)
{
    std::string shown;
    for (size_t start = 0, end = 0; start < lines.size(); start = end + 1) {
        end = lines.find('\n', start);
        if (end == std::string::npos)
            end = lines.size();
        shown += printable(std::string_view(lines).substr(start, end - start));
        if (end < lines.size())
            shown += '\n';
    }
    return shown;
}

// Whether the typed lookup of exactly `known` answers a query of `type`: the
// types agree (an undeclared name takes the type it is first asked as) and
// some value is usable.
bool answers(const Known& known, int type)
{
    if (known.entry == nullptr || type == QK_NONE)
        return true;
    if (known.entry->type != type)
        return false;
    prefbase_setting_s setting = setting_of(known.entry);
    return prefbase_value_converts(known.entry, setting.text) == 1 || known.entry->built_in[0] != '\0';
}

// Whether a file sets the answering default to an empty text that loading
// takes. The query answers such a text with no value, or with the built-in
// value where that is empty as well; either way the file set it, as git
// config answers a key set empty with an empty line.
bool set_empty_by_a_file(const Known& answered, int type)
{
    if (answered.entry == nullptr || answered.entry->type != type || PMAN_is_enabled())
        return false;
    prefbase_setting_s setting = setting_of(answered.entry);
    return setting.set_count > 0 && setting.text[0] == '\0' && !refuses(answered.entry, setting.text);
}

// The name of the lookup order that answered, as in cdUIgetDefault.
Known answering_name(const std::vector<std::string>& names, int type)
{
    std::vector<Known> known = known_names(names);
    for (const Known& candidate : known)
        if (answers(candidate, type))
            return candidate;
    return known.empty() ? Known{names.front(), nullptr} : known.front();
}

// Why the built-in value answered although the files set the default.
std::string refusal(Declared entry)
{
    prefbase_setting_s setting = setting_of(entry);
    if (setting.set_count == 0 || !refuses(entry, setting.text))
        return {};
    return ": the files set \"" + printable(setting.text) + "\" (" + describe_place(setting.last) +
           "), which gives no " + type_name(entry->type) + " (" + refusal_of(entry, setting.text) + ")";
}

// What loading makes of a text it does not take whole, said beside the
// answer: the answer alone would hide that the file says something else.
std::string partial_note(Declared entry, const std::string& text)
{
    if (std::optional<PartialNumber> partial = partial_number(entry, text))
        return "; \"" + printable(text) + "\" " + partial->text();
    if (std::optional<CutText> cut = cut_text(entry, text))
        return "; the text is cut to its field of " + std::to_string(cut->capacity) + " characters";
    return {};
}

std::string origin_of(int result, const Known& answered, int type)
{
    if (result == CDUI_BUILT_IN)
        return "from the built-in value of " + answered.name + (answered.entry ? refusal(answered.entry) : "");
    if (PMAN_is_enabled())
        return "from the preference manager";
    if (answered.entry == nullptr) {
        std::optional<prefbase_setting_s> setting = undeclared_setting(answered.name);
        std::string where = setting ? "from " + describe_place(setting->last) : "from the defaults files";
        return where + " (declared by no table: " + answered.name + " is no default of the catalogue" +
               did_you_mean(answered.name) + ")";
    }
    prefbase_setting_s setting = setting_of(answered.entry);
    if (setting.set_count > 0)
        return "from " + describe_place(setting.last) + partial_note(answered.entry, setting.text);
    if (type > QK_COLOR)
        return "no value: the files cannot give this type, only the preference manager can";
    return "from the defaults files";
}

// ---- JSON: the answer and its origin in the words of the text ----------------

// A keyword type's code as a number (its keyword goes apart), a list as
// its items, any other answer as its text.
Json value_json(const Answer& answer, int type, Declared entry)
{
    if (is_keyword_type(type))
        return delivered_code(answer, type);
    if (type != QK_LIST && type != QK_DIR_LIST)
        return answer_text(answer, type, entry);
    Json items = Json::array();
    for (char** item = answer.list; item && *item; ++item)
        items.push_back(*item);
    return items;
}

Json place_json(const prefbase_place_s& place)
{
    return {{"file", place.path ? Json(place.path) : Json()}, {"line", place.line == 0 ? Json() : Json(place.line)}};
}

// The refused text behind a built-in answer, or null.
Json refused_json(Declared entry)
{
    prefbase_setting_s setting = setting_of(entry);
    if (setting.set_count == 0 || !refuses(entry, setting.text))
        return Json();
    Json refused = {{"value", setting.text}};
    refused.update(place_json(setting.last));
    refused["reason"] = refusal_of(entry, setting.text);
    return refused;
}

// {source, file, line, refused}: source is "file", "built-in", "preference
// manager" or "none" (a type that only the preference manager gives).
Json origin_json(int result, const Known& answered, int type)
{
    Json origin = {{"source", "file"}, {"file", nullptr}, {"line", nullptr}, {"refused", nullptr}};
    if (result == CDUI_BUILT_IN) {
        origin["source"] = "built-in";
        if (answered.entry)
            origin["refused"] = refused_json(answered.entry);
    } else if (PMAN_is_enabled()) {
        origin["source"] = "preference manager";
    } else if (answered.entry == nullptr) {
        if (std::optional<prefbase_setting_s> setting = undeclared_setting(answered.name))
            origin.update(place_json(setting->last));
    } else if (prefbase_setting_s setting = setting_of(answered.entry); setting.set_count > 0) {
        origin.update(place_json(setting.last));
    } else if (type > QK_COLOR) {
        origin["source"] = "none";
    }
    return origin;
}

void print_json(const GetOptions& options, const Answer& answer, int type, int result, const Known& answered)
{
    Json report = {{"name", options.name},
                   {"answered", answered.name},
                   {"declared", answered.entry != nullptr},
                   {"type", type_name(type)},
                   {"value", value_json(answer, type, answered.entry)}};
    const char* keyword = is_keyword_type(type) ? keyword_of(delivered_code(answer, type), answered.entry) : nullptr;
    report["keyword"] = keyword ? Json(keyword) : Json();
    report.update(origin_json(result, answered, type));
    // The declared names closest to one no table declares, as the text's
    // "did you mean".
    report["suggestions"] = answered.entry ? std::vector<std::string>() : closest_declared_names(answered.name);
    std::string note = result != CDUI_BUILT_IN && answered.entry && !PMAN_is_enabled()
                           ? partial_note(answered.entry, setting_of(answered.entry).text)
                           : std::string();
    report["note"] = note.empty() ? Json() : Json(note.substr(2)); // without its "; "
    // Value texts come from the files in any encoding.
    std::printf("%s\n", report.dump(2, ' ', false, Json::error_handler_t::replace).c_str());
}

// The text a defaults file carries for the answer: the file's own text
// when it answered, the built-in value as a template writes it when that
// did (a built-in " (" in the quotes a file needs to keep its blank), so
// that setting it again changes nothing. A keyword's code or a real in
// radians would not read back as the same value.
std::string carried_text(const Answer& answer, int type, int result, const Known& answered)
{
    if (PMAN_is_enabled())
        return answer_lines(answer, type, answered.entry);
    if (answered.entry == nullptr) {
        std::optional<prefbase_setting_s> setting = undeclared_setting(answered.name);
        return (setting ? std::string(setting->text) : answer_text(answer, QK_NONE, nullptr)) + "\n";
    }
    if (result == CDUI_BUILT_IN)
        return template_value(answered.entry).text + "\n";
    return std::string(setting_of(answered.entry).text) + "\n";
}

// A name that carries its unit suffix already, asked with --units: the
// query would try NAME_MU_EU, which no table declares.
std::optional<std::string> unit_suffix_conflict(const GetOptions& options)
{
    if (options.unitRule == CDUI_UNITS_NONE)
        return std::nullopt;
    for (const char* suffix : {"_EU", "_MU"})
        if (options.name.size() > 3 && options.name.ends_with(suffix)) {
            std::string stem = options.name.substr(0, options.name.size() - 3);
            std::string wanted = stem + (options.unitRule == CDUI_UNITS_METRIC ? "_MU" : "_EU");
            return options.name + " names its units already: ask for " + wanted + ", or for " + stem + " with --units";
        }
    return std::nullopt;
}

int explain_not_answered(const GetOptions& options, const std::vector<std::string>& names, int type)
{
    std::vector<Known> known = known_names(names);
    if (known.empty())
        return tell_no_such_default(names.front(), options.format == "json");
    Declared entry = known.front().entry;
    if (entry && entry->type != type && type != QK_NONE) {
        std::fprintf(stderr, "prefbase: %s is a %s default, not %s\n", options.name.c_str(),
                     type_name(entry->type).c_str(), type_name(type).c_str());
    } else {
        std::fprintf(stderr, "prefbase: %s has no usable value as %s\n", options.name.c_str(),
                     type_name(type).c_str());
    }
    return kExitWarnings;
}

} // namespace

int parse_type_name(const std::string& text)
{
    for (int type = 0; type < kTypeCount; ++type) {
        std::string enumerator = kEnumerators[type];
        if (same_ignoring_case(text, enumerator) || same_ignoring_case(text, enumerator.substr(3)) ||
            same_ignoring_case(text, type_name(type)))
            return type;
    }
    return -1;
}

std::vector<std::string> type_words()
{
    std::vector<std::string> names;
    for (const char* enumerator : kEnumerators)
        names.push_back(enumerator + std::strlen("QK_"));
    return names;
}

int run_get(const GetOptions& options)
{
    start_engine(options.site);
    if (std::optional<std::string> conflict = unit_suffix_conflict(options)) {
        std::fprintf(stderr, "prefbase: %s\n", conflict->c_str());
        return kExitWarnings;
    }
    const int unitRule = unit_rule_for(options.name, options.unitRule);
    std::vector<std::string> names = lookup_order(options.name, unitRule);
    std::vector<Known> known = known_names(names);
    if (known.empty())
        known = known_names(lookup_order(options.name, CDUI_UNITS_NONE));
    if (!options.type && known.empty())
        return tell_no_such_default(names.front(), options.format == "json");
    int type = options.type.value_or(known.empty() || known.front().entry == nullptr ? QK_NONE
                                                                                      : known.front().entry->type);

    Answer answer(text_capacity(options.name));
    std::string name = options.name;
    int result = cdUIgetDefault(name.data(), static_cast<QKUI_CD_t>(type), unitRule, answer.storage_for(type));

    Known answered = answering_name(names, type);
    if (set_empty_by_a_file(answered, type))
        result = CDUI_FROM_FILE;
    else if (result == CDUI_NOT_FOUND)
        return explain_not_answered(options, names, type);
    if (options.valueOnly) { // for scripts: the bytes a file carries
        std::string carried = carried_text(answer, type, result, answered);
        if (options.format == "json")
            std::printf("%s\n", Json(carried.substr(0, carried.size() - 1))
                                    .dump(-1, ' ', false, Json::error_handler_t::replace)
                                    .c_str());
        else
            std::fputs(carried.c_str(), stdout);
        return kExitOk;
    }
    if (options.format == "json") {
        print_json(options, answer, type, result, answered);
        return kExitOk;
    }
    std::string lines = answer_lines(answer, type, answered.entry);
    std::fputs(printable_lines(lines).c_str(), stdout);
    std::printf("%s\n", origin_of(result, answered, type).c_str());
    return kExitOk;
}

} // namespace prefbase::tool
