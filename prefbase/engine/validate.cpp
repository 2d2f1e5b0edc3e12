// The validation report: what the defaults files set, checked against what
// the catalogue declares.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "prefbase/defaults.h"
#include "prefbase/engine/catalogue_internal.h"
#include "prefbase/engine/dir_list.h"
#include "prefbase/engine/engine_internal.h"
#include "prefbase/platform/solra.h"

namespace prefbase::engine {
namespace {

// Longest directory text the platform's counted file-name routines take.
constexpr size_t kDirectoryItemLimit = 256;

// What the legacy interface keeps for the process: the report mode that
// cdUIsetReportMode sets and the exit status of the last run.
int g_reportMode = CDUI_REPORT_WARNINGS;
int g_exitStatus = 1;

// The state of one validation run (or one check of a value). A run started
// from a callback of another has its own, so neither counts or lists the
// other's findings.
struct ValidationRun {
    int warnings = 0;
    bool warned = false;
    bool quiet = false;
    std::string prefix;
    int module = -1; // catalogue position of the module being validated
    // While a test runs for test_problems, its problems go here instead of
    // to the report.
    std::vector<std::string>* captured = nullptr;
    FindingObserver observer;
};

// The run the module checks report to; outside every run, an idle one.
ValidationRun g_idle;
ValidationRun* g_current = &g_idle;

// Makes `run` the current one for its scope, however the scope ends.
class CurrentRun {
public:
    explicit CurrentRun(ValidationRun& run) : saved_(g_current) { g_current = &run; }
    ~CurrentRun() { g_current = saved_; }
    CurrentRun(const CurrentRun&) = delete;
    CurrentRun& operator=(const CurrentRun&) = delete;

private:
    ValidationRun* saved_;
};

void warn(const CD_definition_s& definition, const std::string& problem)
{
    report_warning(g_current->prefix.c_str(), &definition, problem.c_str());
}

std::string format(const char* pattern, const char* text, const std::string& limit)
{
    char* formatted = SM_sprintf(pattern, text, limit.c_str());
    std::string result = formatted;
    SM_free(formatted);
    return result;
}

// ---- QK_SET -----------------------------------------------------------------

std::string set_text(const CD_keyword_s* keywords)
{
    std::string set;
    for (const CD_keyword_s* entry = keywords; entry->keyword; ++entry)
        set += (set.empty() ? "\"" : ",\"") + std::string(entry->keyword) + "\"";
    return set;
}

bool in_keywords(const CD_keyword_s* keywords, const char* text)
{
    for (const CD_keyword_s* entry = keywords; entry->keyword; ++entry)
        if (STR_compare_i(entry->keyword, text) == 0)
            return true;
    return false;
}

bool is_colour_number(const char* text) { return in_keywords(colour_numbers(), text); }

void test_set(const CD_definition_s& definition, const char* text)
{
    if (definition.type == QK_LIST || definition.type == QK_DIR_LIST) {
        warn(definition, std::string(type_display_name(definition.type)) + " is not a valid type for test QK_SET.");
        return;
    }
    const auto* keywords = static_cast<const CD_keyword_s*>(definition.testData);
    if (keywords == nullptr) {
        warn(definition, "No set defined for QK_SET.");
        return;
    }
    if (in_keywords(keywords, text) || (definition.type == QK_COLOR && is_colour_number(text)))
        return;
    warn(definition, "Value [" + std::string(text) + "] is not a member of the set [" + set_text(keywords) + "].");
}

// ---- Bounds -----------------------------------------------------------------

bool rejects_bounds(int type)
{
    return type == QK_VALUE || type == QK_STRING || type == QK_LIST || type == QK_DIR_LIST || type == QK_VALUE_BF;
}

bool is_numeric(const char* text)
{
    for (; *text; ++text)
        if (!std::strchr("0123456789+,-.Ee", *text))
            return false;
    return true;
}

enum class Side { Lower, Upper };

// Integer limits round to the nearest integer, halves upward.
int rounded_limit(double limit)
{
    double rounded = std::floor(limit + 0.5);
    if (!(rounded > INT32_MIN))
        return INT32_MIN;
    if (!(rounded < INT32_MAX))
        return INT32_MAX;
    return static_cast<int>(rounded);
}

const char* bound_problem(Side side, bool inclusive, bool real)
{
    if (side == Side::Upper)
        return inclusive ? "Value [%s] is not less than or equal to %s" : "Value [%s] is not less than %s";
    if (inclusive)
        return "Value [%s] is not greater than or equal to %s";
    // The real form has always carried two blanks; reports are compared as text.
    return real ? "Value [%s] is not greater than  %s" : "Value [%s] is not greater than %s";
}

template <typename Number>
bool within(Number value, Number limit, Side side, bool inclusive)
{
    if (side == Side::Upper)
        return inclusive ? value <= limit : value < limit;
    return inclusive ? value >= limit : value > limit;
}

void compare_bound(const CD_definition_s& definition, const char* text, const CD_bound_s& bound, Side side)
{
    bool inclusive = bound.inclusive != 0;
    bool real = definition.type == QK_FREAL;
    bool passed;
    std::string limitText;
    if (real) {
        passed = within(parse_real(text, nullptr), bound.limit, side, inclusive);
        char formatted[512];
        std::snprintf(formatted, sizeof formatted, "%f", bound.limit);
        limitText = formatted;
    } else {
        int limit = rounded_limit(bound.limit);
        passed = within<long>(std::strtol(text, nullptr, 10), limit, side, inclusive);
        limitText = std::to_string(limit);
    }
    if (!passed)
        warn(definition, format(bound_problem(side, inclusive, real), text, limitText));
}

void test_bounds(const CD_definition_s& definition, const char* text, const char* testName, bool lower, bool upper)
{
    if (rejects_bounds(definition.type)) {
        warn(definition, std::string(type_display_name(definition.type)) + " is an invalid type for test " + testName);
        return;
    }
    // A colour's range is the colour numbers; it needs no bound records.
    if (lower && upper && definition.type == QK_COLOR) {
        if (!is_colour_number(text))
            warn(definition, "Value [" + std::string(text) + "] is not a valid value for QK_COLOR.");
        return;
    }
    const auto* bounds = static_cast<const CD_bound_s*>(definition.testData);
    if (bounds == nullptr)
        return;
    if (!is_numeric(text)) {
        warn(definition, "Value [" + std::string(text) + "] is not a valid numeric value.");
        return;
    }
    if (lower)
        compare_bound(definition, text, bounds[0], Side::Lower);
    if (upper)
        compare_bound(definition, text, bounds[lower ? 1 : 0], Side::Upper);
}

// ---- Checks and directories -------------------------------------------------

void run_checks(CD_definition_s& definition, const char* text)
{
    for (auto* node = static_cast<const CD_check_s*>(definition.testData); node; node = node->next)
        if (node->check)
            node->check(&definition, text);
}

// The platform's check of one directory, given as a counted text.
bool accessible_directory(const std::string& item)
{
    struct {
        int32_t length;
        char text[kDirectoryItemLimit];
    } counted = {};
    counted.length = static_cast<int32_t>(item.size());
    std::memcpy(counted.text, item.data(), item.size());
    int option = 100;
    int status = 0;
    fm1801(&counted, &option, &status);
    if (status != 0)
        return false;
    status = 0;
    fm1500(&counted, &option, &status);
    return status == 0 || status == -4;
}

void test_directories(const CD_definition_s& definition, const char* text)
{
    for (const DirectoryItem& item : directory_items(text)) {
        // An item may end in "...": the directory is what precedes it.
        std::string directory = item.text.substr(0, item.text.find("..."));
        bool passed = item.expanded && directory.size() <= kDirectoryItemLimit && accessible_directory(directory);
        if (!passed)
            warn(definition, "Item [" + directory + "] in the directory list [" + text +
                                 "] is not an accessible directory on this system.");
    }
}

void run_test(CD_definition_s& definition, const char* text)
{
    switch (definition.test) {
    case QK_SET:
        test_set(definition, text);
        break;
    case QK_UPPER_BOUNDS:
        test_bounds(definition, text, "UPPER BOUNDS", false, true);
        break;
    case QK_LOWER_BOUNDS:
        test_bounds(definition, text, "LOWER BOUNDS", true, false);
        break;
    case QK_RANGE_BOUNDS:
        test_bounds(definition, text, "RANGE BOUNDS", true, true);
        break;
    case QK_CHECK_FUNCTIONS:
        run_checks(definition, text);
        break;
    case QK_DIR_CHECK:
        test_directories(definition, text);
        break;
    default:
        break;
    }
}

// Whether two descriptors of one name declare the same test of the same
// built-in value, so that checking one checks both.
bool same_test(const CD_definition_s& left, const CD_definition_s& right)
{
    return left.type == right.type && left.test == right.test && left.testData == right.testData &&
           compare_names(left.defaultValue, right.defaultValue) == 0;
}

void check_target_invariant(const CD_definition_s& definition)
{
    if (MACH__checking_level == 0 || definition.returnData == nullptr)
        return;
    if (definition.type == QK_NONE || definition.type == QK_LIST || definition.type == QK_DIR_LIST)
        ERROR_assertion_failed(__FILE__, __LINE__, "%s",
                               "!(entry->returnData != NULL && (entry->type == QK_NONE || entry->type == QK_LIST "
                               "|| entry->type == QK_DIR_LIST))");
}

void tell(Finding::Kind kind, const char* prefix, const CD_definition_s* definition, const char* problem)
{
    if (g_current->observer)
        g_current->observer({kind, kind == Finding::Kind::Warning ? g_current->warnings : 0, g_current->module,
                             prefix ? prefix : "", definition, problem});
}

void confirm_passed(const CD_definition_s& definition)
{
    tell(Finding::Kind::Passed, g_current->prefix.c_str(), &definition, nullptr);
    if (g_current->quiet)
        return;
    if (definition.lineNumber != 0)
        listUIprintf("Customer Default [%s] on line %d passed validation.\n", definition.name,
                     definition.lineNumber);
    else
        listUIprintf("Customer Default [%s] passed validation.\n", definition.name);
}

// The checks of one descriptor. A repeat of a name declared more than once
// in the module holds the same setting as the first of the name (a file sets
// them together), so the name is counted once: only the first reports it
// missing or set twice, and a repeat runs its test only when it declares
// another one.
void validate_definition(CD_definition_s& definition, const CD_definition_s* firstOfName)
{
    g_current->warned = false;
    check_target_invariant(definition);
    const char* text = current_value(definition);
    bool repeat = firstOfName != nullptr;
    if (definition.setCount == 0 && !repeat)
        warn(definition, "Default is missing from the file.");
    bool testRuns = definition.test != QK_NO_TEST && !(repeat && same_test(definition, *firstOfName));
    if (definition.setCount > 0 && testRuns)
        run_test(definition, text);
    // The built-in value is checked too, unless it is the text just checked.
    bool builtIn = definition.defaultValue && *definition.defaultValue;
    bool justTested = definition.setCount > 0 && std::strcmp(definition.defaultValue ? definition.defaultValue : "",
                                                             text) == 0;
    if (builtIn && testRuns && !justTested)
        run_test(definition, definition.defaultValue);
    if (definition.setCount > 1 && !repeat)
        warn(definition, "This is a duplicate record entry.");
    if (!g_current->warned && !repeat && g_reportMode == CDUI_REPORT_ALL)
        confirm_passed(definition);
}

} // namespace

void report_warning(const char* prefix, const CD_definition_s* definition, const char* problem)
{
    if (g_current->captured) {
        g_current->captured->push_back(problem ? problem : "");
        return;
    }
    g_current->warned = true;
    ++g_current->warnings;
    const char* name = definition && definition->name ? definition->name : "";
    prefix = prefix ? prefix : "";
    if (!g_current->quiet) {
        if (definition && definition->lineNumber != 0)
            listUIprintf("Warning #%d: Customer Default [%s%s] on line %d:\n", g_current->warnings, prefix, name,
                         definition->lineNumber);
        else
            listUIprintf("Warning #%d: Customer Default [%s%s]: \n", g_current->warnings, prefix, name);
        if (problem)
            listUIprintf("\t  Problem: %s\n", problem);
    }
    tell(Finding::Kind::Warning, prefix, definition, problem);
}

void report_note(const char* prefix, const CD_definition_s* definition, const char* problem)
{
    // Checking a value outside a run (test_problems) reports nothing of it.
    if (g_current->captured)
        return;
    prefix = prefix ? prefix : "";
    if (!g_current->quiet) {
        listUIprintf("Warning: Customer Default [%s%s] on line %d:\n", prefix,
                     definition && definition->name ? definition->name : "", definition ? definition->lineNumber : 0);
        listUIprintf("\t  Problem: %s\n", problem ? problem : "");
    }
    tell(Finding::Kind::Note, prefix, definition, problem);
}

int report_mode() { return g_reportMode; }

const char* validation_prefix() { return g_current->prefix.c_str(); }

std::vector<std::string> test_problems(CD_definition_s& definition, const char* text)
{
    std::vector<std::string> problems;
    ValidationRun run;
    run.captured = &problems;
    CurrentRun current(run);
    run_test(definition, text ? text : "");
    return problems;
}

void generic_validate(CD_module_s* module)
{
    g_current->prefix = std::string(module->name) + "_";
    g_current->module = catalogue_position(module);
    for (int slot = 0; slot < 3; ++slot) {
        CD_definition_s* table = module->tables[slot];
        // Equal names stand together in a sorted table.
        const CD_definition_s* firstOfName = nullptr;
        for (int i = 0; table && i < module->counts[slot]; ++i) {
            bool repeat = firstOfName != nullptr && compare_names(firstOfName->name, table[i].name) == 0;
            if (!repeat)
                firstOfName = &table[i];
            validate_definition(table[i], repeat ? firstOfName : nullptr);
        }
    }
    g_current->prefix.clear();
    g_current->module = -1;
}

void run_validation(bool quiet, FindingObserver observer)
{
    ensure_tables();
    ValidationRun run;
    run.quiet = quiet;
    run.observer = std::move(observer);
    CurrentRun current(run);
    for (CD_module_s* module = catalogue(); module->name[0] != '\0'; ++module)
        if (module->validate)
            module->validate(module);
    if (run.warnings != 0) {
        if (!quiet)
            listUIprintf("Total number of warnings reported: %d\n", run.warnings);
        g_exitStatus = 1;
    } else {
        if (!quiet)
            listUIprintf("Files are OK.\n");
        g_exitStatus = 0;
    }
}

} // namespace prefbase::engine

using namespace prefbase::engine;

extern "C" {

PREFBASE_API void cdUIvalidate(void) { run_validation(false, {}); }

PREFBASE_API void cdUIsetReportMode(CDUI_REPORT_MODE_t mode)
{
    g_reportMode = mode == CDUI_REPORT_ALL ? CDUI_REPORT_ALL : CDUI_REPORT_WARNINGS;
}

PREFBASE_API int cdUIgetExitStatus(void) { return g_exitStatus; }

PREFBASE_API void cdUIsetExitStatus(int status) { g_exitStatus = status; }

} // extern "C"
