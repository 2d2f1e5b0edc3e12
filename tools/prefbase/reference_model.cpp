// Collecting the reference: the catalogue's descriptors in words, their
// twins and targets, and what the defaults files and validation say.
#include "reference_model.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine_tool.h"
#include "prefbase/defaults.h"
#include "prefbase/linefont.h"

namespace prefbase::tool::reference {
namespace {

// The three types whose values are written as keywords; test_of uses this to say that such a
// default without a test still lists keywords but never checks them.
bool is_keyword_type(int type) { return type == QK_VALUE || type == QK_VALUE_BF || type == QK_COLOR; }

bool ends_with(std::string_view text, std::string_view suffix)
{
    // The size check comes first so substr never starts before the text. For example, "A_EU" with
    // "_EU" compares substr(1), which is "_EU".
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// ---- What a descriptor declares ---------------------------------------------

std::vector<Keyword> keywords_of(Declared entry)
{
    std::vector<Keyword> list;
    // The keyword array ends at the first record whose text is null. A null keywords pointer gives
    // an empty list.
    for (const CD_keyword_s* keyword = entry->keywords; keyword && keyword->keyword; ++keyword)
        list.push_back({keyword->keyword, keyword->value});
    return list;
}

Bound bound_of(Declared entry, const CD_bound_s& record, bool lower)
{
    // compared stays empty unless the rounding below changes the limit, so the page names a second
    // number only when validation really uses one.
    Bound bound{lower, record.inclusive != 0, record.limit, {}};
    if (entry->type != QK_FREAL) {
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

std::vector<Bound> bounds_of(Declared entry)
{
    // With two bounds, the first is the lower one and the second the upper. A single bound counts
    // as lower only under QK_LOWER_BOUNDS, so under an upper or range test it is an upper bound.
    // Any other count gives no bounds.
    if (entry->bound_count == 2)
        return {bound_of(entry, entry->bounds[0], true), bound_of(entry, entry->bounds[1], false)};
    if (entry->bound_count == 1)
        return {bound_of(entry, entry->bounds[0], entry->test == QK_LOWER_BOUNDS)};
    return {};
}

std::string test_of(Declared entry)
{
    switch (entry->test) {
    case QK_NO_TEST:
        // A keyword type with no test still shows its keywords, so the words warn that they are
        // not checked. Other types with no test show nothing.
        return is_keyword_type(entry->type) ? "keywords, not validated" : "";
    case QK_SET:
        // The keywords shown are the set; only what they do not say is told.
        if (entry->type != QK_COLOR)
            return entry->keywords ? "" : "one of the keywords, but none are declared";
        // A colour set also takes a colour number, so with declared keywords the number is offered
        // as an alternative.
        return entry->keywords ? "or a colour number 1 to 216" : "a colour number 1 to 216";
    case QK_UPPER_BOUNDS:
    case QK_LOWER_BOUNDS:
    case QK_RANGE_BOUNDS:
        // A colour under a range test is described by the colour-number range. Other bounds tests
        // say nothing when bounds exist, because the bounds are listed, and name the gap when none
        // are declared.
        if (entry->type == QK_COLOR && entry->test == QK_RANGE_BOUNDS)
            return "a colour number 1 to 216";
        return entry->bound_count ? "" : "bounds test without bounds";
    case QK_CHECK_FUNCTIONS:
        return "check functions of the module";
    case QK_DIR_CHECK:
        return "every item an accessible directory";
    default:
        // An unrecognised test is shown with its number rather than dropped.
        return "unknown test " + std::to_string(entry->test);
    }
}

// ---- Twins and targets ---------------------------------------------------------

Twin twin_of(const std::string& fullName, const char* declaredTwin, std::string_view suffix, std::string_view twin)
{
    // A twin named by the descriptor wins and is marked declared. Otherwise the suffix is swapped
    // and the twin is marked undeclared: "X_EU" with "_EU"→"_MU" gives "X_MU". A name without the
    // suffix gives an empty Twin.
    if (declaredTwin)
        return {declaredTwin, true};
    if (!ends_with(fullName, suffix))
        return {};
    return {fullName.substr(0, fullName.size() - suffix.size()) + std::string(twin), false};
}

Twin unit_twin(Declared entry)
{
    std::string name = entry->full_name;
    Twin twin = twin_of(name, entry->unit_twin, "_EU", "_MU");
    // An empty full name means the first swap did not apply, so the opposite direction is tried. A
    // name with neither suffix and no declared twin ends with an empty Twin.
    return twin.fullName.empty() ? twin_of(name, entry->unit_twin, "_MU", "_EU") : twin;
}

Twin platform_twin(Declared entry)
{
    std::string name = entry->full_name;
    Twin twin = twin_of(name, entry->platform_twin, "_WIN", "_UNX");
    return twin.fullName.empty() ? twin_of(name, entry->platform_twin, "_UNX", "_WIN") : twin;
}

std::string unit_note(Declared entry)
{
    // Only names ending in _EU or _MU get a note. A default with no load target gets just the unit
    // words, since no rule loads it.
    bool english = ends_with(entry->full_name, "_EU");
    if (!english && !ends_with(entry->full_name, "_MU"))
        return {};
    std::string note = english ? "English units" : "metric units";
    if (entry->target.kind == PREFBASE_TARGET_NONE)
        return note;
    // Only a name whose one underscore precedes the suffix is told apart at load.
    if (entry->unit_rule == 0)
        return note + "; loaded under either unit rule";
    return note + (english ? "; loaded under the English unit rule" : "; loaded under the metric unit rule");
}

std::string platform_note(Declared entry)
{
    // Only the two platform values get a note; any other value returns empty.
    switch (entry->platform) {
    case PREFBASE_PLATFORM_THIS:
        return "this platform's variant (_WIN)";
    case PREFBASE_PLATFORM_OTHER:
        return "another platform's variant (_UNX): never loaded here";
    default:
        return {};
    }
}

std::string target_text(Declared entry)
{
    const prefbase_target_s& target = entry->target;
    // Every layout starts with the block and offset. A text target also names where its length is
    // kept, and a negative length_offset means library storage. A bits target reads, for example,
    // "..., bits 3..5". Other kinds, including none, return empty.
    std::string place = block_place(target.block, target.offset);
    switch (target.kind) {
    case PREFBASE_TARGET_INT32:
        return place + ", int32";
    case PREFBASE_TARGET_DOUBLE:
        return place + (entry->type == QK_ANGLE ? ", double (radians)" : ", double");
    case PREFBASE_TARGET_BITS:
        return place + ", bits " + std::to_string(target.first_bit) + ".." + std::to_string(target.last_bit);
    case PREFBASE_TARGET_TEXT:
        return place + ", " + std::to_string(target.capacity) + " characters (length at " +
               (target.length_offset >= 0 ? block_place(target.block, target.length_offset) : "library storage") + ")";
    default:
        return {};
    }
}

// ---- What the files set -----------------------------------------------------

void add_setting(Entry& entry, const prefbase_setting_s& setting)
{
    entry.setCount = setting.set_count;
    entry.set = setting.set_count > 0;
    if (!entry.set)
        return;
    entry.loaded = setting.text;
    entry.line = setting.last.line;
    entry.file = setting.last.path ? setting.last.path : "";
}

void add_conversion(Entry& entry, Declared declared)
{
    // Refused and changed exclude each other: a refused value is never also marked changed, and an
    // unset entry is neither.
    entry.refused = entry.set && refuses(declared, entry.loaded);
    if (entry.refused)
        entry.refusal = refusal_of(declared, entry.loaded);
    else
        entry.changed = entry.set && differs_from_built_in(declared, entry.loaded);
}

using Warnings = std::unordered_map<Declared, std::vector<std::string>>;

struct Validation {
    Warnings warnings;
    int total = 0;
};

// Called once per finding, with the Validation passed at the validate call as context. Findings
// other than warnings are dropped. A warning without text still counts and is shown with a
// placeholder.
void keep_warning(const prefbase_finding_s* finding, void* context)
{
    if (finding->kind != PREFBASE_FINDING_WARNING)
        return;
    auto& validation = *static_cast<Validation*>(context);
    ++validation.total;
    validation.warnings[finding->entry].push_back(finding->problem ? finding->problem : "(no problem text)");
}

// The library's validation, each warning kept with the default it names;
// nothing is printed: the reference puts each warning beside its default.
Validation validation_warnings()
{
    Validation validation;
    prefbase_validate(CDUI_REPORT_WARNINGS, keep_warning, &validation, nullptr);
    return validation;
}

// ---- Modules ------------------------------------------------------------------

Entry entry_of(Declared declared)
{
    // Only the declaration side is filled here; collect_site adds the files' values. A default
    // loads when it has a target and is not another platform's variant.
    Entry entry;
    entry.fullName = declared->full_name;
    entry.type = type_name(declared->type);
    entry.builtIn = declared->built_in;
    entry.test = test_of(declared);
    entry.keywords = keywords_of(declared);
    entry.bounds = bounds_of(declared);
    entry.unitTwin = unit_twin(declared);
    entry.platformTwin = platform_twin(declared);
    entry.unitNote = unit_note(declared);
    entry.platformNote = platform_note(declared);
    entry.target = target_text(declared);
    entry.place = target_place(declared);
    entry.loads = declared->target.kind != PREFBASE_TARGET_NONE && declared->platform != PREFBASE_PLATFORM_OTHER;
    return entry;
}

// A name a module declares again is one default, one row: the row tells
// every place loading writes it to.
void add_repeat(Module& module, Declared declared)
{
    // A repeat with no earlier row of its name adds nothing. Targets join with "; " and places
    // with a space, each only when not already present as a substring. For example, "acom +184,
    // int32" and "bcom +8, double" become "acom +184, int32; bcom +8, double". loads becomes true
    // if either declaration loads.
    auto first = std::find_if(module.entries.begin(), module.entries.end(),
                              [&](const Entry& entry) { return entry.fullName == declared->full_name; });
    if (first == module.entries.end())
        return;
    Entry again = entry_of(declared);
    if (!again.target.empty() && first->target.find(again.target) == std::string::npos)
        first->target += (first->target.empty() ? "" : "; ") + again.target;
    if (!again.place.empty() && first->place.find(again.place) == std::string::npos)
        first->place += (first->place.empty() ? "" : " ") + again.place;
    first->loads = first->loads || again.loads;
}

// What the files set that no table declares.
std::vector<Entry> undeclared_entries()
{
    std::vector<Entry> entries;
    // Undeclared settings are fetched by index from 0 to count-1. An index whose lookup fails is
    // skipped rather than ending the loop.
    for (int i = 0; i < prefbase_undeclared_count(); ++i) {
        const char* name = nullptr;
        prefbase_setting_s setting{};
        if (prefbase_undeclared_setting(i, &name, &setting) != PREFBASE_OK)
            continue;
        Entry entry;
        entry.fullName = name;
        entry.type = type_name(QK_NONE);
        entry.test = prefbase_read_by_name(name) ? "declared by no table, but read by name: never validated"
                                                 : "declared by no table: kept, never validated";
        add_setting(entry, setting);
        entries.push_back(std::move(entry));
    }
    return entries;
}

// What New shows: the names the files set that no table declares, then the
// names the library reads by name that the files do not set, so that the
// search finds them as prefbase search does.
std::vector<Entry> new_entries(bool withDefaults)
{
    // Without defaults files, New holds only the names read by name. A name already listed from
    // the files is skipped, so each name appears once and keeps its setting.
    std::vector<Entry> entries = withDefaults ? undeclared_entries() : std::vector<Entry>{};
    for (const std::string& name : read_by_name_defaults()) {
        auto named = [&name](const Entry& entry) { return entry.fullName == name; };
        if (std::any_of(entries.begin(), entries.end(), named))
            continue;
        Entry entry;
        entry.fullName = name;
        entry.type = type_name(QK_NONE);
        entry.test = "declared by no table, but read by name: never validated";
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace

Site collect_site(const std::vector<DefaultsFile>* files)
{
    Site site;
    site.withDefaults = files != nullptr;
    Validation validation;
    // Validation runs once, before any setting is read. Without files, no validation runs,
    // warningCount stays 0 and every entry is left unset.
    if (site.withDefaults) {
        validation = validation_warnings();
        site.warningCount = validation.total;
        for (const DefaultsFile& file : *files)
            site.files.push_back(file.path);
    }
    // New, which keeps what no table declares, comes first in the catalogue.
    site.modules.push_back({"New", new_entries(site.withDefaults)});
    for (const std::string& module : declaring_module_names()) {
        Module shown{module, {}};
        for (Declared declared : declared_defaults({module})) {
            // A repeated declaration is merged into its first row. It gets no setting, conversion
            // or warnings of its own, and warnings are matched by descriptor.
            if (declared->repeat > 0) {
                add_repeat(shown, declared);
                continue;
            }
            Entry entry = entry_of(declared);
            if (site.withDefaults) {
                add_setting(entry, setting_of(declared));
                add_conversion(entry, declared);
                if (auto found = validation.warnings.find(declared); found != validation.warnings.end())
                    entry.warnings = found->second;
            }
            shown.entries.push_back(std::move(entry));
        }
        site.modules.push_back(std::move(shown));
    }
    // Fonts are collected after the modules; with defaults, site_fonts makes the default font
    // definition current.
    site.fonts = collect_fonts(site.withDefaults);
    return site;
}

namespace {

std::string counted_text(const char* text, int32_t length, size_t capacity)
{
    // A length of zero or below gives empty text. A longer one is clipped to the capacity, so a
    // length of 300 with capacity 256 yields 256 characters.
    if (length <= 0)
        return {};
    return std::string(text, std::min(static_cast<size_t>(length), capacity));
}

// The value of the default that names the site's font definition file, as
// "NAME: value", or "" when no such default is known.
std::string font_definition_default()
{
    // The _WIN name is tried before the plain one, and the first declared name is used even if the
    // files never set it. An empty set text falls back to the built-in value, marked as such.
    for (const char* name : {"QK_defaultFontDefinition_WIN", "QK_defaultFontDefinition"}) {
        Declared entry = prefbase_find_default(name);
        if (entry == nullptr)
            continue;
        std::string value = setting_of(entry).text;
        if (value.empty())
            value = std::string(entry->built_in) + " (built-in value)";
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
    // Without a definition file name, the section keeps only its note and lists no fonts, so the
    // page shows just the built-in section's table.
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
    // The built-in section always comes first; the site's section is added only with defaults
    // files.
    sections.push_back({"builtin", "The built-in fonts",
                        "The fonts the library carries, used when the defaults name "
                        "no font definition file (\"QK DEFAULT\").",
                        built_in_fonts()});
    if (withDefaults)
        sections.push_back(site_fonts());
    return sections;
}

} // namespace prefbase::tool::reference
