// Collecting the reference: the catalogue's descriptors in words, their
// twins and targets, and what the defaults files and validation say.
#include "tools/prefbase/reference_model.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "prefbase/defaults.h"
#include "prefbase/defaults_file.h"
#include "prefbase/engine/catalogue_internal.h"
#include "prefbase/engine/engine_internal.h"
#include "prefbase/engine/reader_internal.h"
#include "prefbase/linefont.h"
#include "tools/prefbase/block_targets.h"
#include "tools/prefbase/captured_stdout.h"
#include "tools/prefbase/engine_tool.h"

namespace prefbase::tool::reference {
namespace {

bool is_keyword_type(int type) { return type == QK_VALUE || type == QK_VALUE_BF || type == QK_COLOR; }

bool is_bounds_test(int test) { return test == QK_UPPER_BOUNDS || test == QK_LOWER_BOUNDS || test == QK_RANGE_BOUNDS; }

bool ends_with(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// ---- What a descriptor declares ---------------------------------------------

std::vector<Keyword> keywords_of(const CD_definition_s& definition)
{
    // testData is a keyword list for a set test, and for a keyword type
    // without a test (its converter reads it).
    bool keywords = definition.test == QK_SET || (is_keyword_type(definition.type) && definition.test == QK_NO_TEST);
    std::vector<Keyword> list;
    if (!keywords)
        return list;
    for (auto* entry = static_cast<const CD_keyword_s*>(definition.testData); entry && entry->keyword; ++entry)
        list.push_back({entry->keyword, entry->value});
    return list;
}

Bound bound_of(const CD_definition_s& definition, const CD_bound_s& record, bool lower)
{
    Bound bound{lower, record.inclusive != 0, record.limit, {}};
    if (definition.type != QK_FREAL) {
        // Validation compares integers with the limit rounded, halves upward.
        double rounded = std::floor(record.limit + 0.5);
        if (rounded != record.limit) {
            char text[64];
            std::snprintf(text, sizeof text, "%.0f", rounded);
            bound.compared = text;
        }
    }
    return bound;
}

std::vector<Bound> bounds_of(const CD_definition_s& definition)
{
    const auto* records = static_cast<const CD_bound_s*>(definition.testData);
    if (!is_bounds_test(definition.test) || records == nullptr)
        return {};
    if (definition.test == QK_RANGE_BOUNDS)
        return definition.type == QK_COLOR ? std::vector<Bound>{}
                                           : std::vector<Bound>{bound_of(definition, records[0], true),
                                                                bound_of(definition, records[1], false)};
    return {bound_of(definition, records[0], definition.test == QK_LOWER_BOUNDS)};
}

std::string test_of(const CD_definition_s& definition)
{
    switch (definition.test) {
    case QK_NO_TEST:
        return is_keyword_type(definition.type) ? "keywords, not validated" : "";
    case QK_SET:
        // The keywords shown are the set; only what they do not say is told.
        if (definition.testData == nullptr)
            return "one of the keywords, but none are declared";
        if (definition.type != QK_COLOR)
            return "";
        return static_cast<const CD_keyword_s*>(definition.testData)->keyword ? "or a colour number 1 to 216"
                                                                              : "a colour number 1 to 216";
    case QK_UPPER_BOUNDS:
    case QK_LOWER_BOUNDS:
    case QK_RANGE_BOUNDS:
        if (definition.type == QK_COLOR && definition.test == QK_RANGE_BOUNDS)
            return "a colour number 1 to 216";
        return definition.testData ? "" : "bounds test without bounds";
    case QK_CHECK_FUNCTIONS: {
        int count = 0;
        for (auto* node = static_cast<const CD_check_s*>(definition.testData); node; node = node->next)
            ++count;
        return count == 1 ? "a check function of the module" : std::to_string(count) + " check functions of the module";
    }
    case QK_DIR_CHECK:
        return "every item an accessible directory";
    default:
        return "unknown test " + std::to_string(definition.test);
    }
}

// ---- Twins ------------------------------------------------------------------

struct SuffixPair {
    std::string_view suffix;
    std::string_view twin;
};
constexpr SuffixPair kUnitPairs[] = {{"_EU", "_MU"}, {"_MU", "_EU"}};
constexpr SuffixPair kPlatformPairs[] = {{"_WIN", "_UNX"}, {"_UNX", "_WIN"}};

template <size_t N>
Twin twin_of(const std::string& fullName, const SuffixPair (&pairs)[N], const std::unordered_set<std::string>& declared)
{
    for (const SuffixPair& pair : pairs)
        if (ends_with(fullName, pair.suffix)) {
            std::string twin = fullName.substr(0, fullName.size() - pair.suffix.size()) + std::string(pair.twin);
            return {twin, declared.count(twin) != 0};
        }
    return {};
}

std::string unit_note(const std::string& fullName, const CD_definition_s& definition)
{
    bool english = ends_with(fullName, "_EU");
    if (!english && !ends_with(fullName, "_MU"))
        return {};
    std::string note = english ? "English units" : "metric units";
    if (definition.returnData == nullptr)
        return note;
    // Only a name whose one underscore precedes the suffix is told apart at load.
    if (engine::unit_class(definition) == 0)
        return note + "; loaded under either unit rule";
    return note + (english ? "; loaded under the English unit rule" : "; loaded under the metric unit rule");
}

std::string platform_note(const std::string& fullName)
{
    switch (engine::platform_class(fullName)) {
    case engine::Platform::This:
        return "this platform's variant (_WIN)";
    case engine::Platform::Other:
        return "another platform's variant (_UNX): never loaded here";
    default:
        return {};
    }
}

// ---- What the files set -----------------------------------------------------

void add_setting(Entry& entry, const CD_definition_s& definition,
                 const std::unordered_map<std::string, Setting>& settings)
{
    entry.setCount = definition.setCount;
    entry.set = definition.setCount > 0;
    if (!entry.set)
        return;
    entry.loaded = current_text(definition);
    entry.line = definition.lineNumber;
    if (auto found = settings.find(entry.fullName); found != settings.end()) {
        entry.file = found->second.path;
        entry.line = found->second.line;
    }
    entry.changed = differs_from_built_in(definition, entry.loaded);
}

using Warnings = std::unordered_map<const CD_definition_s*, std::vector<std::string>>;

// Runs the library's validation and keeps each warning with the descriptor
// it names.
Warnings validation_warnings(int& total)
{
    Warnings warnings;
    total = 0;
    // The observer refers to locals: it must not outlive this call, however
    // the run ends.
    struct Observing {
        ~Observing() { engine::set_finding_observer({}); }
    } observing;
    engine::set_finding_observer([&](const engine::Finding& finding) {
        if (finding.kind != engine::Finding::Kind::Warning)
            return;
        ++total;
        warnings[finding.definition].push_back(finding.problem ? finding.problem : "(no problem text)");
    });
    // The listing is not shown: the reference puts each warning beside the
    // default it names instead.
    CapturedStdout listing;
    cdUIvalidate();
    return warnings;
}

// ---- Modules ------------------------------------------------------------------

Entry entry_of(const std::string& fullName, const CD_definition_s& definition,
               const std::unordered_set<std::string>& declared)
{
    Entry entry;
    entry.fullName = fullName;
    entry.type = engine::type_display_name(definition.type);
    entry.builtIn = built_in_text(definition);
    entry.test = test_of(definition);
    entry.keywords = keywords_of(definition);
    entry.bounds = bounds_of(definition);
    entry.unitTwin = twin_of(fullName, kUnitPairs, declared);
    entry.platformTwin = twin_of(fullName, kPlatformPairs, declared);
    entry.unitNote = unit_note(fullName, definition);
    entry.platformNote = platform_note(fullName);
    entry.target = target_text(definition);
    entry.loads = definition.returnData != nullptr && engine::platform_class(fullName) != engine::Platform::Other;
    return entry;
}

// What the files set that no table declares: New keeps it under its full name.
std::vector<Entry> undeclared_entries(const std::unordered_map<std::string, Setting>& settings)
{
    std::vector<Entry> entries;
    const CD_module_s& module = engine::catalogue()[engine::kNewModule];
    for (int slot = 0; slot < 3; ++slot)
        for (int i = 0; module.tables[slot] && i < module.counts[slot]; ++i) {
            const CD_definition_s& definition = module.tables[slot][i];
            Entry entry;
            entry.fullName = definition.name ? definition.name : "";
            entry.type = engine::type_display_name(definition.type);
            entry.test = "declared by no table: kept, never validated";
            add_setting(entry, definition, settings);
            entry.changed = false;
            entries.push_back(std::move(entry));
        }
    return entries;
}

} // namespace

Site collect_site(bool withDefaults)
{
    Site site;
    site.withDefaults = withDefaults;
    std::vector<Declared> declared = declared_defaults({});
    std::unordered_set<std::string> declaredNames;
    for (const Declared& one : declared)
        declaredNames.insert(one.fullName);

    std::unordered_map<std::string, Setting> settings;
    Warnings warnings;
    if (withDefaults) {
        settings = last_settings();
        warnings = validation_warnings(site.warningCount);
        const CD_default_file_s* files = engine::default_files();
        for (int i = 0; i < CD_DEFAULT_FILE_COUNT; ++i)
            site.files.emplace_back(files[i].path);
    }

    std::map<const CD_module_s*, size_t> moduleIndex;
    for (const CD_module_s* module = engine::catalogue(); module->name[0] != '\0'; ++module) {
        moduleIndex[module] = site.modules.size();
        site.modules.push_back({module->name, {}});
    }
    for (const Declared& one : declared) {
        Entry entry = entry_of(one.fullName, *one.definition, declaredNames);
        if (withDefaults) {
            add_setting(entry, *one.definition, settings);
            if (auto found = warnings.find(one.definition); found != warnings.end())
                entry.warnings = found->second;
        }
        site.modules[moduleIndex[one.module]].entries.push_back(std::move(entry));
    }
    if (withDefaults)
        site.modules[engine::kNewModule].entries = undeclared_entries(settings);
    site.fonts = collect_fonts(withDefaults);
    return site;
}

namespace {

std::string counted_text(const char* text, int32_t length, size_t capacity)
{
    if (length <= 0)
        return {};
    return std::string(text, std::min(static_cast<size_t>(length), capacity));
}

// The value of the default that names the site's font definition file, as
// "NAME: value", or "" when no such default is known.
std::string font_definition_default()
{
    for (const char* name : {"QK_defaultFontDefinition_WIN", "QK_defaultFontDefinition"}) {
        engine::Found found = engine::find_default(name);
        if (found.definition == nullptr)
            continue;
        std::string value = current_text(*found.definition);
        if (value.empty())
            value = built_in_text(*found.definition) + " (built-in value)";
        return std::string(name) + ": " + value;
    }
    return {};
}

FontSection site_fonts()
{
    FontSection section{"site", "The site's default line-font definition", {}, {}};
    std::string named = font_definition_default();
    std::string file = counted_text(cdfcmi.definition_file_name.text, cdfcmi.definition_file_name.length,
                                    sizeof cdfcmi.definition_file_name.text);
    if (file.empty()) {
        section.note = "Loading the defaults established the built-in fonts above" +
                       (named.empty() ? std::string(".") : " (" + named + ").");
        return section;
    }
    section.note = "Loaded by the engine from the font definition file " + file +
                   (named.empty() ? std::string(".") : " (" + named + ").");
    // The default definition becomes current, so the library decomposes each
    // pattern into its element tables.
    LFD_make_cust_dflt_line_font_def_current(false);
    section.fonts = current_definition_fonts();
    return section;
}

} // namespace

std::vector<FontSection> collect_fonts(bool withDefaults)
{
    std::vector<FontSection> sections;
    sections.push_back({"builtin", "The built-in fonts",
                        "The fonts the library carries, used when the defaults name "
                        "no font definition file (\"QK DEFAULT\").",
                        built_in_fonts()});
    if (withDefaults)
        sections.push_back(site_fonts());
    return sections;
}

} // namespace prefbase::tool::reference
