// prefbase describe and list: what the catalogue declares about defaults.
#include <cmath>
#include <cstdio>
#include <string>

#include "commands.h"
#include "engine_tool.h"

namespace prefbase::tool {
namespace {

bool is_keyword_type(int type) { return type == QK_VALUE || type == QK_VALUE_BF || type == QK_COLOR; }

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
    std::string relation = lower ? (bound.inclusive ? ">=" : ">") : (bound.inclusive ? "<=" : "<");
    char number[64];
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
        return entry->type == QK_COLOR ? text + ", or a colour number 1 to 216" : text;
    }
    case QK_UPPER_BOUNDS:
        return entry->bound_count ? "upper bound " + limit_text(entry, entry->bounds[0], false)
                                  : "upper bound (none given)";
    case QK_LOWER_BOUNDS:
        return entry->bound_count ? "lower bound " + limit_text(entry, entry->bounds[0], true)
                                  : "lower bound (none given)";
    case QK_RANGE_BOUNDS:
        if (entry->type == QK_COLOR)
            return "range: a colour number 1 to 216";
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

std::string setting_text(const prefbase_setting_s& setting)
{
    if (setting.set_count == 0)
        return "not set by the files";
    std::string where = describe_place(setting.last);
    if (setting.set_count > 1)
        where += " (set " + std::to_string(setting.set_count) + " times, first at " +
                 describe_place(setting.first) + ")";
    return where;
}

void describe_one(Declared entry, bool filesRead)
{
    std::printf("name: %s\n", entry->full_name);
    std::printf("module: %s\n", entry->module);
    std::printf("type: %s\n", type_name(entry->type).c_str());
    std::printf("built-in value: %s\n", entry->built_in);
    std::printf("test: %s\n", test_text(entry).c_str());
    if (is_keyword_type(entry->type) && entry->test != QK_SET)
        std::printf("keywords: %s\n", keyword_list(entry->keywords).c_str());
    std::printf("load target: %s\n", entry->target.kind != PREFBASE_TARGET_NONE ? "yes" : "no");
    if (!filesRead) {
        std::printf("value: (no defaults files were read)\n");
        std::printf("set by: nothing: none of the seven QKII_*_DEFAULTS_FILE variables is set "
                    "(give --defaults DIR to read a set of files)\n");
        return;
    }
    prefbase_setting_s setting = setting_of(entry);
    std::printf("value: %s\n", setting.text);
    std::printf("set by: %s\n", setting_text(setting).c_str());
}

} // namespace

int run_describe(const SiteOptions& site, const std::string& name)
{
    // What the catalogue declares needs no files: without any, it is told.
    bool filesRead = names_defaults_files(site);
    if (filesRead)
        start_engine(site);
    // A name declared only with unit suffixes is described in both forms.
    bool any = false;
    for (const std::string& candidate : {name, name + "_EU", name + "_MU"}) {
        Declared entry = prefbase_find_default(candidate.c_str());
        if (entry == nullptr)
            continue;
        if (any)
            std::printf("\n");
        describe_one(entry, filesRead);
        any = true;
        if (candidate == name)
            break;
    }
    if (any)
        return kExitOk;
    if (std::optional<prefbase_setting_s> setting = filesRead ? undeclared_setting(name) : std::nullopt) {
        std::printf("name: %s\nmodule: none (declared by no table: no part of the system reads it)\n", name.c_str());
        std::printf("value: %s\nset by: %s\n", setting->text, setting_text(*setting).c_str());
        return kExitOk;
    }
    std::fprintf(stderr, "prefbase: %s: no such default%s\n", name.c_str(), did_you_mean(name).c_str());
    return kExitWarnings;
}

int run_list(const std::vector<std::string>& modules)
{
    for (Declared entry : declared_defaults_by_name(modules))
        std::printf("%s\t%s\t%s\n", entry->full_name, type_name(entry->type).c_str(), entry->built_in);
    return kExitOk;
}

} // namespace prefbase::tool
