// prefbase describe and list: what the catalogue declares about defaults.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "closest_names.h"
#include "commands.h"
#include "engine_tool.h"
#include "printable.h"

namespace prefbase::tool {
namespace {

using Json = nlohmann::ordered_json;

// Reports what the catalogue declares about defaults, for the describe and list commands, as plain
// text or as JSON. run_describe reads defaults files only when the site names them, then looks up
// the name, and only if that is not declared, its "_EU" and "_MU" forms. A name no table declares
// is still shown when the files set it. The text and JSON forms share test_text, loading_text and
// counted, so both report the same counts in the same words. run_list shows each declared name
// once, at its first declaration.
bool is_keyword_type(int type) { return type == QK_VALUE || type == QK_VALUE_BF || type == QK_COLOR; }

// Walks the keyword array up to the first entry with a null keyword; a null array or an empty one
// gives "(none)", and two keywords give e.g. "A = 1, B = 2".
std::string keyword_list(const CD_keyword_s* keywords)
{
    std::string text;
    for (const CD_keyword_s* entry = keywords; entry && entry->keyword; ++entry)
        text += (text.empty() ? "" : ", ") + std::string(entry->keyword) + " = " + std::to_string(entry->value);
    return text.empty() ? "(none)" : text;
}

// A limit as validation compares it: integer types round it, halves upward.
std::string limit_text(Declared entry, const CD_bound_s& bound, bool lower)
{
    // The bound's inclusive flag chooses between the strict and non-strict sign, and `lower`
    // chooses the direction.
    std::string relation = lower ? (bound.inclusive ? ">=" : ">") : (bound.inclusive ? "<=" : "<");
    char number[64];
    // A real prints in its shortest form; any other type is rounded by floor(x + 0.5), so 2.5
    // prints as 3 and -2.5 as -2.
    if (entry->type == QK_FREAL)
        std::snprintf(number, sizeof number, "%s", shortest_real(bound.limit).c_str());
    else
        std::snprintf(number, sizeof number, "%.0f", std::floor(bound.limit + 0.5));
    return relation + " " + number;
}

std::string test_text(Declared entry)
{
    switch (entry->test) {
    case QK_NO_TEST:
        return "none";
    case QK_SET: {
        std::string text = "one of " + keyword_list(entry->keywords);
        // Colour sets also accept a plain colour number besides their keywords.
        return entry->type == QK_COLOR ? text + ", or a colour number 1 to 216" : text;
    }
    case QK_UPPER_BOUNDS:
        // Only the first bound is shown; with no bound at all the test is still named.
        return entry->bound_count ? "upper bound " + limit_text(entry, entry->bounds[0], false)
                                  : "upper bound (none given)";
    case QK_LOWER_BOUNDS:
        return entry->bound_count ? "lower bound " + limit_text(entry, entry->bounds[0], true)
                                  : "lower bound (none given)";
    case QK_RANGE_BOUNDS:
        // A colour range is described by the colour numbers, not by the declared bounds.
        if (entry->type == QK_COLOR)
            return "range: a colour number 1 to 216";
        // A range is shown only when exactly two bounds are given, the first read as the lower and
        // the second as the upper.
        return entry->bound_count == 2 ? "range " + limit_text(entry, entry->bounds[0], true) + " and " +
                                             limit_text(entry, entry->bounds[1], false)
                                       : "range (none given)";
    case QK_CHECK_FUNCTIONS:
        return "check functions of the module";
    case QK_DIR_CHECK:
        return "directory check: every item must be an accessible directory";
    default:
        return "unknown test " + std::to_string(entry->test);
    }
}

// A text loading does not take as written: " (loads as 3; ',5' is
// ignored)"; "" for any other.
std::string loading_text(Declared entry, const std::string& text)
{
    // A partly numeric text is checked first, so a text that is both partly numeric and too long
    // for its field is reported as a partial number.
    if (std::optional<PartialNumber> partial = partial_number(entry, text))
        return partial->text();
    if (std::optional<CutText> cut = cut_text(entry, text))
        return "loads as \"" + cut->loads + "\": its field takes " + std::to_string(cut->capacity) + " characters";
    return {};
}

std::string loading_note(Declared entry, const std::string& text)
{
    std::string note = loading_text(entry, text);
    // An empty note stays empty, so the value line gets no trailing parentheses.
    return note.empty() ? note : " (" + printable(note) + ")";
}

std::string setting_text(const prefbase_setting_s& setting)
{
    // Only a count above one adds the repeat count and the first place, e.g. "(set 3 times, first
    // at ...)".
    if (setting.set_count == 0)
        return "not set by the files";
    std::string where = describe_place(setting.last);
    if (setting.set_count > 1)
        where += " (set " + std::to_string(setting.set_count) + " times, first at " +
                 describe_place(setting.first) + ")";
    return where;
}

// What the files set for `name`. The library counts the settings by their
// line numbers, so two files setting a name on lines of the same number
// count once; the files' entries are counted here instead.
prefbase_setting_s counted(prefbase_setting_s setting, const std::string& name, const std::vector<DefaultsFile>& files)
{
    if (setting.set_count == 0)
        return setting;
    int entries = 0;
    for_each_setting(files, [&](const Setting& found) { entries += found.name == name ? 1 : 0; });
    setting.set_count = std::max(setting.set_count, entries);
    return setting;
}

// `files` is null when no defaults files were read.
void describe_one(Declared entry, const std::vector<DefaultsFile>* files)
{
    std::printf("name: %s\n", entry->full_name);
    std::printf("module: %s\n", entry->module);
    std::printf("type: %s\n", type_name(entry->type).c_str());
    std::printf("built-in value: %s\n", entry->built_in);
    std::printf("test: %s\n", test_text(entry).c_str());
    // Keywords get their own line only when test_text has not already listed them as a set.
    if (is_keyword_type(entry->type) && entry->test != QK_SET)
        std::printf("keywords: %s\n", keyword_list(entry->keywords).c_str());
    std::string target = target_place(entry);
    std::printf("load target: %s\n", target.empty() ? "none (only queried)" : target.c_str());
    // Without files, only what the catalogue declares is printed, and the value and set-by lines
    // say why nothing was read.
    if (files == nullptr) {
        std::printf("value: (no defaults files were read)\n");
        std::printf("set by: nothing: none of the seven QKII_*_DEFAULTS_FILE variables is set "
                    "(give --defaults DIR to read a set of files)\n");
        return;
    }
    prefbase_setting_s setting = counted(setting_of(entry), entry->full_name, *files);
    std::printf("value: %s%s\n", printable(setting.text).c_str(), loading_note(entry, setting.text).c_str());
    std::printf("set by: %s\n", setting_text(setting).c_str());
}

std::string undeclared_module_text(const std::string& name)
{
    // The note tells apart a name the library reads by name from one that nothing reads.
    return prefbase_read_by_name(name.c_str()) ? "none (declared by no table; the library reads it by name)"
                                               : "none (declared by no table: no part of the system reads it)";
}

void describe_undeclared(const std::string& name, const prefbase_setting_s& setting)
{
    std::printf("name: %s\nmodule: %s\n", printable(name).c_str(), undeclared_module_text(name).c_str());
    std::printf("value: %s\nset by: %s\n", printable(setting.text).c_str(), setting_text(setting).c_str());
}

// ---- JSON: the same fields, in the same words ---------------------------------

Json place_json(const prefbase_place_s& place)
{
    // A place without a path gives a null file, and its line is kept.
    return {{"file", place.path ? Json(place.path) : Json()}, {"line", place.line}};
}

// Where the files set a value: null when they do not.
Json set_by_json(const prefbase_setting_s& setting)
{
    // When the name is set, the object holds the last place's file and line, the count and the
    // first place.
    if (setting.set_count == 0)
        return Json();
    Json setBy = place_json(setting.last);
    setBy["count"] = setting.set_count;
    setBy["first"] = place_json(setting.first);
    return setBy;
}

Json keywords_json(const CD_keyword_s* keywords)
{
    Json list = Json::array();
    for (const CD_keyword_s* entry = keywords; entry && entry->keyword; ++entry)
        list.push_back({{"keyword", entry->keyword}, {"value", entry->value}});
    return list;
}

Json declared_json(Declared entry, const std::vector<DefaultsFile>* files)
{
    // When no files were read, value, loading and setBy are all null, so a reader can tell "not
    // read" from an empty value.
    const bool filesRead = files != nullptr;
    std::string target = target_place(entry);
    Json shown = {{"name", entry->full_name},
                  {"module", entry->module},
                  {"declared", true},
                  {"type", type_name(entry->type)},
                  {"builtIn", entry->built_in},
                  {"test", test_text(entry)},
                  {"keywords", keywords_json(entry->keywords)},
                  {"loadTarget", target.empty() ? Json() : Json(target)}};
    prefbase_setting_s setting =
        filesRead ? counted(setting_of(entry), entry->full_name, *files) : prefbase_setting_s{};
    shown["value"] = filesRead ? Json(setting.text) : Json();
    std::string loading = filesRead ? loading_text(entry, setting.text) : std::string();
    shown["loading"] = loading.empty() ? Json() : Json(loading);
    shown["setBy"] = filesRead ? set_by_json(setting) : Json();
    return shown;
}

Json undeclared_json(const std::string& name, const prefbase_setting_s& setting)
{
    // readByName is true only when the call returns exactly 1.
    return {{"name", name},          {"module", nullptr},
            {"declared", false},     {"readByName", prefbase_read_by_name(name.c_str()) == 1},
            {"value", setting.text}, {"setBy", set_by_json(setting)}};
}

// Indents by two spaces; with ensure_ascii off, non-ASCII text is written as it is.
void print_json(const Json& report)
{
    // Value texts come from the files in any encoding.
    std::printf("%s\n", report.dump(2, ' ', false, Json::error_handler_t::replace).c_str());
}

} // namespace

int run_describe(const SiteOptions& site, const std::string& name, const std::string& format)
{
    // Any format other than exactly "json" gives the text form.
    const bool json = format == "json";
    // What the catalogue declares needs no files: without any, it is told.
    bool filesRead = names_defaults_files(site);
    std::vector<DefaultsFile> read;
    // The engine is started only when defaults files are named, and `read` stays empty otherwise.
    if (filesRead)
        read = start_engine(site);
    const std::vector<DefaultsFile>* files = filesRead ? &read : nullptr;
    // A name declared only with unit suffixes is described in both forms.
    Json described = Json::array();
    // The exact name is tried first and ends the loop when declared, so the suffixed forms are
    // described only when the bare name is not: "X" alone gives one entry; "X_EU" and "X_MU" give
    // two.
    for (const std::string& candidate : {name, name + "_EU", name + "_MU"}) {
        Declared entry = prefbase_find_default(candidate.c_str());
        if (entry == nullptr)
            continue;
        if (!json) {
            // A blank line separates consecutive text descriptions.
            if (!described.empty())
                std::printf("\n");
            describe_one(entry, files);
        }
        // The JSON record is built in text mode too; it is the count of what was found, and it is
        // printed only for JSON.
        described.push_back(declared_json(entry, files));
        if (candidate == name)
            break;
    }
    if (described.empty()) {
        // An undeclared name can only be found through the files, so without files it is not
        // looked for.
        if (std::optional<prefbase_setting_s> found = filesRead ? undeclared_setting(name) : std::nullopt) {
            prefbase_setting_s setting = counted(*found, name, read);
            if (!json)
                describe_undeclared(name, setting);
            described.push_back(undeclared_json(name, setting));
        }
    }
    // Neither a declaration nor a setting was found; the result of tell_no_such_default becomes
    // the exit code.
    if (described.empty())
        return tell_no_such_default(name, json);
    if (json)
        print_json({{"name", name}, {"filesRead", filesRead}, {"defaults", described}});
    return kExitOk;
}

namespace {

// A name a module declares more than once is one default to a user: it is
// listed once, as its first declaration.
std::vector<Declared> listed_defaults(const std::vector<std::string>& modules)
{
    std::vector<Declared> listed;
    // Later declarations of a repeated name have a nonzero repeat and are skipped.
    for (Declared entry : declared_defaults_by_name(modules))
        if (entry->repeat == 0)
            listed.push_back(entry);
    return listed;
}

} // namespace

int run_list(const std::vector<std::string>& modules, const std::string& format)
{
    if (format == "json") {
        Json list = Json::array();
        for (Declared entry : listed_defaults(modules))
            list.push_back({{"name", entry->full_name},
                            {"module", entry->module},
                            {"type", type_name(entry->type)},
                            {"builtIn", entry->built_in}});
        print_json({{"defaults", list}});
        return kExitOk;
    }
    // Text output is one tab-separated line per default: its name, type and built-in value.
    for (Declared entry : listed_defaults(modules))
        std::printf("%s\t%s\t%s\n", entry->full_name, type_name(entry->type).c_str(), entry->built_in);
    return kExitOk;
}

} // namespace prefbase::tool
