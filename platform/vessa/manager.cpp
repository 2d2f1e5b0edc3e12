// The preference manager stand-in: preferences by full name in a map.
#include <cerrno>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vessa_control.h"

namespace {

// Class ids of the preference classes; the root is the plain preference.
constexpr OM_class_id_t kPrefClassId = 0x5600;
// Only the string and string-list ids are exported further down. Int, real and logical values all
// share kNumberClassId, so the class alone cannot tell those three apart.
constexpr OM_class_id_t kStringClassId = 0x5601;
constexpr OM_class_id_t kStringListClassId = 0x5602;
constexpr OM_class_id_t kNumberClassId = 0x5603;

// Keeps every value as text. views_ holds pointers into the strings of values_, and values_ is
// never changed after construction, so the pointers stay valid for the object's whole life.
class Preference : public QKS::OM::Object {
public:
    Preference(OM_class_id_t classId, std::vector<std::string> values)
        : classId_(classId), values_(std::move(values))
    {
        // Built from the member, not from the parameter: the parameter has already been moved into
        // values_ by then.
        for (const auto& value : values_)
            views_.push_back(value.c_str());
    }
    OM_class_id_t GetClassId() const override { return classId_; }
    const std::vector<std::string>& values() const { return values_; }
    const std::vector<const char*>& views() const { return views_; }
    // The blank goes in only once text is non-empty, so leading empty items vanish: {"", "b"}
    // gives "b", while {"a", "", "b"} gives "a" + " " + "" + " " + "b", which is "a  b".
    std::string joined() const
    {
        std::string text;
        for (const auto& value : values_)
            text += (text.empty() ? "" : " ") + value;
        return text;
    }

private:
    OM_class_id_t classId_;
    std::vector<std::string> values_;
    std::vector<const char*> views_;
};

// No ask below reads enabled; it is only stored by PMAN_set_enabled and reported by
// PMAN_is_enabled.
struct Manager {
    bool enabled = false;
    std::map<std::string, std::unique_ptr<Preference>> preferences;
};

Manager& manager()
{
    static Manager instance;
    return instance;
}

// Runs its registrations once per process, on the first store. PMAN_clear does not reset the flag,
// so the subclasses stay registered after a clear.
void register_classes()
{
    static bool registered = false;
    if (registered)
        return;
    OM_register_subclass(kStringClassId, kPrefClassId);
    OM_register_subclass(kStringListClassId, kPrefClassId);
    OM_register_subclass(kNumberClassId, kPrefClassId);
    registered = true;
}

// A null name stores nothing. Assigning to the map entry destroys any previous Preference of that
// name, so pointers from PMAN_lookup_pref or value arrays from PMAN_ask_loaded_pref_value for it
// are no longer valid.
void store(const char* name, OM_class_id_t classId, std::vector<std::string> values)
{
    if (name == nullptr)
        return;
    register_classes();
    manager().preferences[name] = std::make_unique<Preference>(classId, std::move(values));
}

const Preference* held(const char* name)
{
    if (name == nullptr)
        return nullptr;
    auto found = manager().preferences.find(name);
    return found == manager().preferences.end() ? nullptr : found->second.get();
}

// Marked noreturn, so its callers put no code after it for the failing case. A null name is
// printed as "(null)", for example "PMAN: no integer preference (null)".
[[noreturn]] void not_held(const char* name, const char* what)
{
    ERROR_raise(__FILE__, __LINE__, PMAN_ERROR_NOT_HELD, "PMAN: no %s preference %s", what,
                name ? name : "(null)");
}

// Needs exactly one value, so an empty list or a list of two items fails, while a one-item list
// {"3"} reads as 3. "12" passes; "12x", "" and an out-of-range "1e999" fail, and strtod accepts a
// leading blank but not a trailing one.
double ask_number(const char* name, const char* what)
{
    const Preference* pref = held(name);
    if (pref == nullptr || pref->values().size() != 1)
        not_held(name, what);
    const std::string& text = pref->values().front();
    char* end = nullptr;
    // Cleared first so that a stale ERANGE from earlier code cannot fail a good number.
    errno = 0;
    double number = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || errno == ERANGE)
        not_held(name, what);
    return number;
}

// %.17g keeps enough digits for the text to read back as the same double. For example, 0.1 is
// stored as "0.10000000000000001", which is also what PMAN_ask_string then returns.
std::string number_text(double value)
{
    char text[64];
    snprintf(text, sizeof text, "%.17g", value);
    return text;
}

} // namespace

extern "C" {

const OM_class_id_t PMAN_pref_stringClassId = kStringClassId;
const OM_class_id_t PMAN_pref_string_listClassId = kStringListClassId;

void PMAN_set_enabled(bool enabled) { manager().enabled = enabled; }

// A null text is stored as "", which any number ask then rejects.
void PMAN_set_string(const char* name, const char* text) { store(name, kStringClassId, {text ? text : ""}); }

void PMAN_set_int(const char* name, int value) { store(name, kNumberClassId, {std::to_string(value)}); }

void PMAN_set_real(const char* name, double value) { store(name, kNumberClassId, {number_text(value)}); }

void PMAN_set_logical(const char* name, bool value) { store(name, kNumberClassId, {value ? "1" : "0"}); }

// A null items array or a count of 0 or less stores an empty list. A null item becomes "".
void PMAN_set_string_list(const char* name, const char* const* items, int count)
{
    std::vector<std::string> values;
    for (int i = 0; items != nullptr && i < count; ++i)
        values.emplace_back(items[i] ? items[i] : "");
    store(name, kStringListClassId, std::move(values));
}

// The class registration also stays, since register_classes keeps its own flag.
void PMAN_clear(void) { manager().preferences.clear(); }

bool PMAN_is_enabled(void) { return manager().enabled; }

// True for any held name, whatever its class.
bool PMAN_is_known_default(const char* name) { return held(name) != nullptr; }

// The range test runs on the parsed double, and the cast then drops any fraction toward zero:
// "2.9" gives 2 and "-2.9" gives -2, while 2147483647.5 fails the test.
int PMAN_ask_int(const char* name)
{
    double number = ask_number(name, "integer");
    if (number < -2147483648.0 || number > 2147483647.0)
        not_held(name, "integer");
    return static_cast<int>(number);
}

double PMAN_ask_real(const char* name) { return ask_number(name, "real"); }

// Any non-zero number counts as true: "0.5" gives true, "0" and "-0" give false, and a text such
// as "true" raises.
bool PMAN_ask_logical(const char* name) { return ask_number(name, "logical") != 0.0; }

// Works for every class and never raises: an unknown or null name gives null. Numbers come back as
// their stored text.
char* PMAN_ask_string(const char* name)
{
    const Preference* pref = held(name);
    return pref ? SM_string_copy(pref->joined().c_str()) : nullptr;
}

TEXT_s* PMAN_ask_utf8string(const char* name)
{
    const Preference* pref = held(name);
    return pref ? TEXT_create(pref->joined().c_str()) : nullptr;
}

// Hands out the stored object itself, not a copy. It stays valid only until that name is set again
// or PMAN_clear runs.
PMAN_pref_t* PMAN_lookup_pref(const char* name)
{
    return const_cast<Preference*>(held(name));
}

// A pointer that is not a Preference, or a null values, gives 0 and leaves *values unwritten.
// Otherwise *values points into the preference's own strings, so it follows the same lifetime as
// PMAN_lookup_pref.
int PMAN_ask_loaded_pref_value(const PMAN_pref_t* pref, const char* const** values)
{
    const auto* preference = dynamic_cast<const Preference*>(pref);
    if (preference == nullptr || values == nullptr)
        return 0;
    *values = preference->views().data();
    return static_cast<int>(preference->views().size());
}

// Only the code raised by not_held counts.
bool PMAN_is_pman_error(int code) { return code == PMAN_ERROR_NOT_HELD; }

} // extern "C"
