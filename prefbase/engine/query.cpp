// Typed queries of defaults by name, with the unit-rule, platform and
// built-in value fallbacks.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "prefbase/defaults.h"
#include "prefbase/engine/catalogue_internal.h"
#include "prefbase/engine/engine_internal.h"
#include "prefbase/engine/name_index.h"
#include "prefbase/platform/numora.h"
#include "prefbase/platform/solra.h"
#include "prefbase/platform/vessa.h"

namespace prefbase::engine {
namespace {

// A queried name and its "_EU"/"_MU" variants. The name is measured once
// and copied only when a variant is asked for, on the stack for names of
// the usual length: every query with a unit rule or fallback asks one.
class UnitVariants {
public:
    explicit UnitVariants(const char* name) : name_(name), length_(std::strlen(name)) {}
    UnitVariants(const UnitVariants&) = delete;
    UnitVariants& operator=(const UnitVariants&) = delete;

    // The name itself for any other rule. Terminated.
    std::string_view with(int unitRule)
    {
        const char* suffix = unitRule == CDUI_UNITS_METRIC ? "_MU" : unitRule == CDUI_UNITS_ENGLISH ? "_EU" : nullptr;
        if (suffix == nullptr)
            return {name_, length_};
        if (variant_ == nullptr) {
            variant_ = inline_;
            if (length_ + kSuffixLength >= sizeof inline_) {
                long_.resize(length_ + kSuffixLength);
                variant_ = long_.data();
            }
            std::memcpy(variant_, name_, length_);
        }
        std::memcpy(variant_ + length_, suffix, kSuffixLength + 1);
        return {variant_, length_ + kSuffixLength};
    }

private:
    static constexpr size_t kSuffixLength = 3;
    const char* name_;
    size_t length_;
    char* variant_ = nullptr;
    char inline_[128];
    std::string long_;
};

int text_lookup(const CD_definition_s& definition, char* out)
{
    const char* text = current_value(definition);
    if (*text != '\0') {
        std::strcpy(out, text);
        return CDUI_FROM_FILE;
    }
    std::strcpy(out, definition.defaultValue ? definition.defaultValue : "");
    return CDUI_BUILT_IN;
}

// `fullName` is terminated.
using Lookup = int (*)(std::string_view fullName, int type, void* out);

// The name itself, then its "_EU" and "_MU" variants; with the preference
// manager a variant is tried only when the manager knows it.
int lookup_with_unit_fallback(const char* name, int type, int unitRule, void* out, Lookup lookup)
{
    UnitVariants variants(name);
    if (unitRule == CDUI_UNITS_METRIC || unitRule == CDUI_UNITS_ENGLISH)
        return lookup(variants.with(unitRule), type, out);
    if (int result = lookup(variants.with(CDUI_UNITS_NONE), type, out))
        return result;
    bool manager = PMAN_is_enabled();
    for (int rule : {CDUI_UNITS_ENGLISH, CDUI_UNITS_METRIC}) {
        std::string_view variant = variants.with(rule);
        if (manager && !PMAN_is_known_default(variant.data()))
            return CDUI_NOT_FOUND;
        if (int result = lookup(variant, type, out); result || rule == CDUI_UNITS_METRIC)
            return result;
    }
    return CDUI_NOT_FOUND;
}

int preference_text_lookup(std::string_view fullName, int, void* out)
{
    return preference_text_read(fullName.data(), static_cast<char*>(out));
}

// The text query of one exact full name as cdUIgetDefaultUF makes it, into
// a string (`out` is a std::string): the files' text or the built-in one, or
// the manager's text.
int text_lookup_unbounded(std::string_view fullName, int, void* out)
{
    auto& text = *static_cast<std::string*>(out);
    if (PMAN_is_enabled()) {
        std::optional<std::string> read;
        int result = preference_text(fullName.data(), read);
        if (read)
            text = std::move(*read);
        return result;
    }
    Found found = find_default(fullName);
    if (found.definition == nullptr)
        return CDUI_NOT_FOUND;
    const char* value = current_value(*found.definition);
    if (*value != '\0') {
        text = value;
        return CDUI_FROM_FILE;
    }
    text = found.definition->defaultValue ? found.definition->defaultValue : "";
    return CDUI_BUILT_IN;
}

void start_engine()
{
    if (!engine_loaded())
        cd_ui_initialize();
}

// ---- Kept values ----------------------------------------------------------
// Queries run far more often than files load, and most ask a default whose
// file text converted before. The answer of a scalar type (an int32 or a
// double, the whole of what the query writes) is kept beside the text it
// came from. A kept answer counts only while everything the conversion read
// is unchanged: the descriptor, its type, its keyword list and its text,
// compared byte for byte. So a load, an update, a set or a clear that changes
// the text makes it stale without telling anyone, as does a direct write
// into the descriptor.
bool g_keepValues = true;

// Texts longer than this are converted each time (values are short).
constexpr size_t kKeptTextSize = 24;
// Direct-mapped by descriptor address; a collision replaces the older one.
constexpr size_t kKeptSlots = 1024;

// Zero in every byte when empty (no descriptor), as the resolved names
// below: the tables are then zero-filled memory, whose pages take room only
// once a query writes them. Initial values other than zero would place them
// among the library's initialised data, which the system maps in blocks of
// pages around every variable a start-up touches.
struct KeptValue {
    const CD_definition_s* definition = nullptr;
    const void* testData = nullptr;
    int32_t type = 0;
    uint32_t length = 0;
    char text[kKeptTextSize] = {}; // terminated after `length` characters
    union {
        int32_t integer;
        double real;
    } answer = {};
};

KeptValue g_kept[kKeptSlots];

bool keeps_type(int type)
{
    return type == QK_FINTEGER || type == QK_FREAL || type == QK_ANGLE || type == QK_VALUE || type == QK_COLOR;
}

size_t answer_size(int type) { return type == QK_FREAL || type == QK_ANGLE ? sizeof(double) : sizeof(int32_t); }

KeptValue& kept_slot(const CD_definition_s& definition)
{
    auto address = reinterpret_cast<uintptr_t>(&definition) / sizeof(CD_definition_s);
    return g_kept[(address ^ (address >> 12)) % kKeptSlots];
}

// The kept answer of a file value into `out`; false when there is none or
// it is stale.
bool kept_answer(const CD_definition_s& definition, void* out)
{
    const KeptValue& kept = kept_slot(definition);
    if (kept.definition != &definition || kept.type != definition.type || kept.testData != definition.testData ||
        definition.longValue != nullptr || definition.setCount <= 0)
        return false;
    for (uint32_t i = 0; i <= kept.length; ++i)
        if (definition.value[i] != kept.text[i])
            return false;
    std::memcpy(out, &kept.answer, answer_size(kept.type));
    return true;
}

// Keeps the answer that the file value of `definition` just wrote to `out`.
void keep_answer(const CD_definition_s& definition, const void* out)
{
    if (!g_keepValues || !keeps_type(definition.type) || definition.longValue != nullptr)
        return;
    size_t length = strnlen(definition.value, kKeptTextSize);
    if (length >= kKeptTextSize)
        return;
    KeptValue& kept = kept_slot(definition);
    kept.definition = &definition;
    kept.type = definition.type;
    kept.testData = definition.testData;
    kept.length = static_cast<uint32_t>(length);
    std::memcpy(kept.text, definition.value, length + 1);
    std::memcpy(&kept.answer, out, answer_size(definition.type));
}

} // namespace

void keep_query_answers(bool keep)
{
    g_keepValues = keep;
    for (KeptValue& kept : g_kept)
        kept = KeptValue{};
}

namespace {

// The typed answer of the default found by `fullName` (terminated).
int typed_answer(const Found& found, std::string_view fullName, int type, void* out)
{
    if (MACH__checking_level >= 1 && found.module == kNewModule)
        ERROR_note("%s not defined in customer defaults tables\n", fullName.data());
    CD_definition_s& definition = *found.definition;
    if (type == QK_NONE)
        return text_lookup(definition, static_cast<char*>(out));
    if (type != definition.type) {
        // A default that only the files know takes the type it is first asked as.
        if (definition.type != QK_NONE)
            return CDUI_NOT_FOUND;
        definition.type = type;
    }
    if (g_keepValues && kept_answer(definition, out))
        return CDUI_FROM_FILE;
    if (convert_file_value(definition, out)) {
        keep_answer(definition, out);
        return CDUI_FROM_FILE;
    }
    if (definition.defaultValue == nullptr || *definition.defaultValue == '\0')
        return CDUI_NOT_FOUND;
    convert(definition, definition.defaultValue, out);
    return CDUI_BUILT_IN;
}

// The catalogue's answer to one exact full name (terminated), the tables
// built.
int catalogue_lookup(std::string_view fullName, int type, void* out)
{
    Found found = find_c_default(fullName);
    return found.definition ? typed_answer(found, fullName, type, out) : CDUI_NOT_FOUND;
}

// ---- Resolved names ---------------------------------------------------------
// A program asks the same few hundred names again and again, many of them
// through a unit variant ("arrowSize" answered by "arrowSize_EU"). What a
// name resolves to (the descriptor of each name tried, in the order tried)
// is kept by the name's hash, so that a repeated query hashes and compares
// the name once instead of splitting it, probing a module's index and
// building its variants. A resolution is used only while the catalogue
// answers as it did (basis_holds): tables installed, sorted, replaced or
// changed by hand, or a name added to New, make it stale.

// Which names a unit rule tries: the name, then "_EU", then "_MU"; or one
// variant only.
enum class Tries : int32_t { All, English, Metric };

Tries tries_of(int unitRule)
{
    return unitRule == CDUI_UNITS_ENGLISH ? Tries::English : unitRule == CDUI_UNITS_METRIC ? Tries::Metric : Tries::All;
}

// Longer names are resolved each time.
constexpr size_t kResolvedNameSize = 64;
// Two ways for each hash, so that two names of one program that meet in a
// set do not push each other out at every query; a third replaces the one
// used less recently.
constexpr size_t kResolvedSets = 128;
constexpr size_t kResolvedWays = 2;

// Zero in every byte when empty, as a kept value; resolve() starts a slot
// afresh.
struct ResolvedName {
    uint32_t length = 0;
    Tries tries = Tries::All;
    char name[kResolvedNameSize] = {}; // empty: the slot holds nothing
    FindBasis basis{.epoch = 0, .module = 0, .newGeneration = 0, .newTables = {}, .lasting = false};
    Found found[3] = {{nullptr, 0}, {nullptr, 0}, {nullptr, 0}}; // for each name tried, in order

    bool holds(const char* text, size_t textLength, Tries asked) const
    {
        return length == textLength && tries == asked && length != 0 && std::memcmp(name, text, length) == 0 &&
               basis_holds(basis);
    }
};

ResolvedName g_resolved[kResolvedSets][kResolvedWays];

// Fills an empty slot with what the name resolves to now.
void resolve(ResolvedName& slot, const char* name, size_t length, Tries tries)
{
    slot.basis = FindBasis{};
    std::ranges::fill(slot.found, Found{});
    UnitVariants variants(name);
    if (tries == Tries::All) {
        int rules[] = {CDUI_UNITS_NONE, CDUI_UNITS_ENGLISH, CDUI_UNITS_METRIC};
        for (int i = 0; i < 3; ++i)
            slot.found[i] = find_c_default(variants.with(rules[i]), slot.basis);
    } else {
        slot.found[0] =
            find_c_default(variants.with(tries == Tries::English ? CDUI_UNITS_ENGLISH : CDUI_UNITS_METRIC), slot.basis);
    }
    std::memcpy(slot.name, name, length);
    slot.length = static_cast<uint32_t>(length);
    slot.tries = tries;
}

// What the name resolves to: kept, or resolved now into the first way of
// its set (the other moved along, so that the first way is the one used
// last).
const ResolvedName& resolution_of(const char* name, size_t length, Tries tries)
{
    uint64_t hash = NameHash::of({name, length}) + static_cast<uint64_t>(tries);
    ResolvedName(&ways)[kResolvedWays] = g_resolved[hash % kResolvedSets];
    for (const ResolvedName& way : ways)
        if (way.holds(name, length, tries))
            return way;
    std::move_backward(ways, ways + kResolvedWays - 1, ways + kResolvedWays);
    resolve(ways[0], name, length, tries);
    return ways[0];
}

// The typed query without the preference manager, the tables built.
int catalogue_query(const char* name, int type, int unitRule, void* out)
{
    size_t length = std::strlen(name);
    Tries tries = tries_of(unitRule);
    if (length == 0 || length >= kResolvedNameSize)
        return lookup_with_unit_fallback(name, type, unitRule, out, catalogue_lookup);
    const ResolvedName& slot = resolution_of(name, length, tries);
    // New's entries, and tables searched without their index, are asked
    // afresh each time: a notice about an undeclared name names the variant
    // that the files set.
    bool fromNew = std::ranges::any_of(slot.found, [](const Found& found) { return found.module == kNewModule; });
    if (!slot.basis.lasting || fromNew)
        return lookup_with_unit_fallback(name, type, unitRule, out, catalogue_lookup);
    for (const Found& found : slot.found)
        if (found.definition != nullptr)
            if (int result = typed_answer(found, name, type, out))
                return result;
    return CDUI_NOT_FOUND;
}

} // namespace

int typed_lookup(const char* fullName, int type, void* out)
{
    return typed_lookup(std::string_view(fullName), type, out);
}

int typed_lookup(std::string_view fullName, int type, void* out)
{
    ensure_tables();
    // Load options are always answered from the catalogue.
    if (PMAN_is_enabled() && fullName.find("LoadOptions") == std::string_view::npos)
        return preference_typed_read(fullName.data(), type, out);
    return catalogue_lookup(fullName, type, out);
}

int default_text(const char* name, int unitRule, std::string& out)
{
    start_engine();
    return lookup_with_unit_fallback(name, QK_NONE, unitRule, &out, text_lookup_unbounded);
}

size_t default_text_size(const char* name)
{
    start_engine();
    size_t longest = 0;
    UnitVariants variants(name);
    for (int unitRule : {CDUI_UNITS_NONE, CDUI_UNITS_ENGLISH, CDUI_UNITS_METRIC}) {
        std::string text;
        text_lookup_unbounded(variants.with(unitRule), QK_NONE, &text);
        longest = std::max(longest, text.size());
    }
    return longest + 1;
}

} // namespace prefbase::engine

using namespace prefbase::engine;

extern "C" {

PREFBASE_API int cdUIgetDefault(char* name, QKUI_CD_t type, int unitRule, void* out)
{
    if (name == nullptr || out == nullptr)
        return CDUI_NOT_FOUND;
    start_engine();
    // Without the preference manager every try is the catalogue's: the
    // manager and the tables are asked about once, not at every variant.
    if (PMAN_is_enabled())
        return lookup_with_unit_fallback(name, type, unitRule, out, typed_lookup);
    ensure_tables();
    return catalogue_query(name, type, unitRule, out);
}

PREFBASE_API int cdUIgetDefaultByUnitRule(char* name, QKUI_CD_t type, void* out)
{
    int unitRule = acom.units;
    if (unitRule != ACOM_UNITS_METRIC && unitRule != ACOM_UNITS_ENGLISH) {
        int units = 0;
        char initialUnits[] = "QK_initialUnits";
        bool metric =
            cdUIgetDefault(initialUnits, QK_VALUE, CDUI_UNITS_NONE, &units) != 0 && units == CDUI_UNITS_METRIC;
        unitRule = metric ? CDUI_UNITS_METRIC : CDUI_UNITS_ENGLISH;
    }
    return cdUIgetDefault(name, type, unitRule, out);
}

PREFBASE_API int cdUIgetDefaultByPlatform(char* name, QKUI_CD_t type, int unitRule, void* out)
{
    if (name == nullptr)
        return CDUI_NOT_FOUND;
    // Owned here, so that a query that raises does not leak it.
    std::string windowsName = std::string(name) + "_WIN";
    return cdUIgetDefault(windowsName.data(), type, unitRule, out);
}

PREFBASE_API int cdUIgetDefaultUF(char* name, int unitRule, char* out)
{
    if (name == nullptr || out == nullptr)
        return CDUI_NOT_FOUND;
    if (!PMAN_is_enabled())
        return cdUIgetDefault(name, QK_NONE, unitRule, out);
    start_engine();
    return lookup_with_unit_fallback(name, QK_NONE, unitRule, out, preference_text_lookup);
}

} // extern "C"
