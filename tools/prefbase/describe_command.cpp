// prefbase describe and list: what the catalogue declares about defaults.
#include <cmath>
#include <cstdio>
#include <string>

#include "prefbase/engine/catalogue_internal.h"
#include "tools/prefbase/commands.h"
#include "tools/prefbase/engine_tool.h"

namespace prefbase::tool {
namespace {

bool is_keyword_type(int type) { return type == QK_VALUE || type == QK_VALUE_BF || type == QK_COLOR; }

std::string keyword_list(const CD_keyword_s* keywords)
{
    std::string text;
    for (const CD_keyword_s* entry = keywords; entry && entry->keyword; ++entry)
        text +=
            (text.empty() ? "" : ", ") + std::string(entry->keyword) + " = " + std::to_string(entry->value);
    return text.empty() ? "(none)" : text;
}

// A limit as validation compares it: integer types round it, halves upward.
std::string limit_text(const CD_definition_s& definition, const CD_bound_s& bound, bool lower)
{
    std::string relation = lower ? (bound.inclusive ? ">=" : ">") : (bound.inclusive ? "<=" : "<");
    char number[64];
    if (definition.type == QK_FREAL)
        std::snprintf(number, sizeof number, "%s", shortest_real(bound.limit).c_str());
    else
        std::snprintf(number, sizeof number, "%.0f", std::floor(bound.limit + 0.5));
    return relation + " " + number;
}

std::string test_text(const CD_definition_s& definition)
{
    const auto* bounds = static_cast<const CD_bound_s*>(definition.testData);
    switch (definition.test) {
    case QK_NO_TEST:
        return "none";
    case QK_SET: {
        std::string text = "one of " + keyword_list(static_cast<const CD_keyword_s*>(definition.testData));
        return definition.type == QK_COLOR ? text + ", or a colour number 1 to 216" : text;
    }
    case QK_UPPER_BOUNDS:
        return bounds ? "upper bound " + limit_text(definition, bounds[0], false)
                      : "upper bound (none given)";
    case QK_LOWER_BOUNDS:
        return bounds ? "lower bound " + limit_text(definition, bounds[0], true) : "lower bound (none given)";
    case QK_RANGE_BOUNDS:
        if (definition.type == QK_COLOR)
            return "range: a colour number 1 to 216";
        return bounds ? "range " + limit_text(definition, bounds[0], true) + " and " +
                            limit_text(definition, bounds[1], false)
                      : "range (none given)";
    case QK_CHECK_FUNCTIONS: {
        int count = 0;
        for (auto* node = static_cast<const CD_check_s*>(definition.testData); node; node = node->next)
            ++count;
        return "check functions (" + std::to_string(count) + ")";
    }
    case QK_DIR_CHECK:
        return "directory check: every item must be an accessible directory";
    default:
        return "unknown test " + std::to_string(definition.test);
    }
}

std::string setting_text(const std::string& fullName, const CD_definition_s& definition)
{
    if (definition.setCount == 0)
        return "not set by the files";
    std::optional<Setting> setting = last_setting(fullName);
    std::string where = setting ? describe_origin(*setting) : "line " + std::to_string(definition.lineNumber);
    if (definition.setCount > 1)
        where += " (set " + std::to_string(definition.setCount) + " times)";
    return where;
}

void describe_one(const std::string& fullName, const engine::Found& found, bool filesRead)
{
    const CD_definition_s& definition = *found.definition;
    bool undeclared = found.module == engine::kNewModule;
    std::printf("name: %s\n", fullName.c_str());
    std::printf("module: %s\n",
                undeclared ? "New (declared by no table)" : engine::catalogue()[found.module].name);
    std::printf("type: %s\n", engine::type_display_name(definition.type));
    std::printf("built-in value: %s\n", built_in_text(definition).c_str());
    std::printf("test: %s\n", test_text(definition).c_str());
    if (is_keyword_type(definition.type) && definition.test != QK_SET)
        std::printf("keywords: %s\n",
                    keyword_list(static_cast<const CD_keyword_s*>(definition.testData)).c_str());
    std::printf("load target: %s\n", definition.returnData ? "yes" : "no");
    if (!filesRead) {
        std::printf("value: (no defaults files were read)\n");
        std::printf("set by: nothing: none of the seven QKII_*_DEFAULTS_FILE variables is set "
                    "(give --defaults DIR to read a set of files)\n");
        return;
    }
    std::printf("value: %s\n", current_text(definition).c_str());
    std::printf("set by: %s\n", setting_text(fullName, definition).c_str());
}

} // namespace

int run_describe(const std::string& directory, const std::string& name)
{
    // What the catalogue declares needs no files: without any, it is told.
    bool filesRead = names_defaults_files(directory);
    if (filesRead)
        start_engine(directory);
    else
        build_tables();
    // A name declared only with unit suffixes is described in both forms.
    bool any = false;
    for (const std::string& candidate : {name, name + "_EU", name + "_MU"}) {
        engine::Found found = engine::find_default(candidate);
        if (found.definition == nullptr)
            continue;
        if (any)
            std::printf("\n");
        describe_one(candidate, found, filesRead);
        any = true;
        if (candidate == name)
            break;
    }
    if (!any) {
        std::fprintf(stderr, "prefbase: %s: no such default%s\n", name.c_str(),
                     did_you_mean(name, declared_defaults({})).c_str());
        return kExitWarnings;
    }
    return kExitOk;
}

int run_list(const std::vector<std::string>& modules)
{
    for (const Declared& declared : declared_defaults(modules))
        std::printf("%s\t%s\t%s\n", declared.fullName.c_str(),
                    engine::type_display_name(declared.definition->type),
                    built_in_text(*declared.definition).c_str());
    return kExitOk;
}

} // namespace prefbase::tool
