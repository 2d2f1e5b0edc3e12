// Typed queries of defaults by name, with the unit-rule, platform and
// built-in value fallbacks.
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "prefbase/defaults.h"
#include "prefbase/engine/catalogue_internal.h"
#include "prefbase/engine/engine_internal.h"
#include "prefbase/platform/numora.h"
#include "prefbase/platform/solra.h"
#include "prefbase/platform/vessa.h"

namespace prefbase::engine {
namespace {

// The name followed by "_MU" (rule 1) or "_EU" (rule 2), or the name itself
// for any other rule. Built on the stack for names of the usual length:
// every query with a unit rule or fallback builds one.
class UnitSuffixed {
public:
    UnitSuffixed(const char* name, int unitRule)
    {
        const char* suffix = unitRule == CDUI_UNITS_METRIC ? "_MU" : unitRule == CDUI_UNITS_ENGLISH ? "_EU" : "";
        size_t length = std::strlen(name);
        size_t suffixLength = std::strlen(suffix);
        char* text = inline_;
        if (length + suffixLength >= sizeof inline_) {
            long_.resize(length + suffixLength);
            text = long_.data();
        }
        std::memcpy(text, name, length);
        std::memcpy(text + length, suffix, suffixLength + 1);
        text_ = text;
    }
    UnitSuffixed(const UnitSuffixed&) = delete;
    UnitSuffixed& operator=(const UnitSuffixed&) = delete;
    const char* c_str() const { return text_; }

private:
    char inline_[128];
    std::string long_;
    const char* text_;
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

using Lookup = int (*)(const char* fullName, int type, void* out);

// The name itself, then its "_EU" and "_MU" variants; with the preference
// manager a variant is tried only when the manager knows it.
int lookup_with_unit_fallback(const char* name, int type, int unitRule, void* out, Lookup lookup)
{
    if (unitRule == CDUI_UNITS_METRIC || unitRule == CDUI_UNITS_ENGLISH)
        return lookup(UnitSuffixed(name, unitRule).c_str(), type, out);
    if (int result = lookup(name, type, out))
        return result;
    bool manager = PMAN_is_enabled();
    UnitSuffixed english(name, CDUI_UNITS_ENGLISH);
    if (manager && !PMAN_is_known_default(english.c_str()))
        return CDUI_NOT_FOUND;
    if (int result = lookup(english.c_str(), type, out))
        return result;
    UnitSuffixed metric(name, CDUI_UNITS_METRIC);
    if (manager && !PMAN_is_known_default(metric.c_str()))
        return CDUI_NOT_FOUND;
    return lookup(metric.c_str(), type, out);
}

int preference_text_lookup(const char* fullName, int, void* out)
{
    return preference_text_read(fullName, static_cast<char*>(out));
}

// The text query of one exact full name as cdUIgetDefaultUF makes it, into
// a string (`out` is a std::string): the files' text or the built-in one, or
// the manager's text.
int text_lookup_unbounded(const char* fullName, int, void* out)
{
    auto& text = *static_cast<std::string*>(out);
    if (PMAN_is_enabled()) {
        std::optional<std::string> read;
        int result = preference_text(fullName, read);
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

} // namespace

int typed_lookup(const char* fullName, int type, void* out)
{
    ensure_tables();
    // Load options are always answered from the catalogue.
    if (PMAN_is_enabled() && std::strstr(fullName, "LoadOptions") == nullptr)
        return preference_typed_read(fullName, type, out);
    Found found = find_default(fullName);
    if (MACH__checking_level >= 1 && found.module == kNewModule)
        ERROR_note("%s not defined in customer defaults tables\n", fullName);
    if (found.definition == nullptr)
        return CDUI_NOT_FOUND;
    CD_definition_s& definition = *found.definition;
    if (type == QK_NONE)
        return text_lookup(definition, static_cast<char*>(out));
    if (type != definition.type) {
        // A default that only the files know takes the type it is first asked as.
        if (definition.type != QK_NONE)
            return CDUI_NOT_FOUND;
        definition.type = type;
    }
    if (convert_file_value(definition, out))
        return CDUI_FROM_FILE;
    if (definition.defaultValue == nullptr || *definition.defaultValue == '\0')
        return CDUI_NOT_FOUND;
    convert(definition, definition.defaultValue, out);
    return CDUI_BUILT_IN;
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
    for (int unitRule : {CDUI_UNITS_NONE, CDUI_UNITS_ENGLISH, CDUI_UNITS_METRIC}) {
        std::string text;
        text_lookup_unbounded(UnitSuffixed(name, unitRule).c_str(), QK_NONE, &text);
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
    return lookup_with_unit_fallback(name, type, unitRule, out, typed_lookup);
}

PREFBASE_API int cdUIgetDefaultByUnitRule(char* name, QKUI_CD_t type, void* out)
{
    int unitRule = acom.units;
    if (unitRule != ACOM_UNITS_METRIC && unitRule != ACOM_UNITS_ENGLISH) {
        int units = 0;
        char initialUnits[] = "QK_initialUnits";
        bool metric = cdUIgetDefault(initialUnits, QK_VALUE, CDUI_UNITS_NONE, &units) != 0 &&
                      units == CDUI_UNITS_METRIC;
        unitRule = metric ? CDUI_UNITS_METRIC : CDUI_UNITS_ENGLISH;
    }
    return cdUIgetDefault(name, type, unitRule, out);
}

PREFBASE_API int cdUIgetDefaultByPlatform(char* name, QKUI_CD_t type, int unitRule, void* out)
{
    if (name == nullptr)
        return CDUI_NOT_FOUND;
    char* windowsName = SM_sprintf("%s_WIN", name);
    int result = cdUIgetDefault(windowsName, type, unitRule, out);
    SM_free(windowsName);
    return result;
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
