// How a machining accessor asks for its default: the query kinds of the
// member table (ccd_members.h), the maps of preference codes, and the text
// queries.
#ifndef PREFBASE_ACCESSORS_CCD_QUERY_H
#define PREFBASE_ACCESSORS_CCD_QUERY_H

#include <cstdint>
#include <string>
#include <type_traits>

#include "prefbase/defaults.h"
#include "prefbase/machining.h"
#include "prefbase/platform/numora.h"
#include "prefbase/platform/vessa.h"

namespace prefbase::accessors::ccd {

// The kinds that ask the preference manager come first.
enum class Kind {
    P,       // PMAN_ask_int
    P1,      // PMAN_ask_int == 1
    P2,      // PMAN_ask_int of the part-units variant
    PF,      // PMAN_ask_int as a face selection-intent mask
    PC,      // PMAN_ask_int as a curve selection-intent mask
    PG,      // PMAN_ask_int as a geometry type
    L,       // PMAN_ask_logical
    R,       // PMAN_ask_real
    R2,      // PMAN_ask_real of the part-units variant
    C0,      // catalogue QK_FINTEGER, no unit rule
    C0_0to3, // C0 kept within 0..3, else the preset
    C1,      // catalogue QK_FREAL, no unit rule
    C1u,     // catalogue QK_FREAL, the part units as unit rule
    C1u_EU,  // catalogue QK_FREAL, metric on a metric part, else English
    C2,      // catalogue QK_VALUE, no unit rule
    C2col,   // catalogue QK_COLOR, no unit rule (a colour code)
    T,       // catalogue text
    W,       // catalogue text of the "_WIN" variant
};

constexpr bool asks_manager(Kind kind) { return kind <= Kind::R2; }

// The preset column of the kinds that have none.
struct NoPreset {};
inline constexpr NoPreset none{};

// Preference codes to what the applications use; codes outside the maps
// give 1 (the rules) or 6 (the geometry types).
int face_rule_mask(int code);
int curve_rule_mask(int code);
CCD_GEOMETRY_type_t geometry_type(int code);

// `name` with "_MU" on a metric part, else with "_EU".
std::string part_units_name(const char* name);

// The text of the default `name` (or of its "_WIN" variant) into `buffer`,
// which holds CCD_DEFAULT_TEXT_SIZE bytes: the query's answer, or 0 with the
// buffer untouched when there is no text or it does not fit.
int text_into(const char* name, bool windowsVariant, char* buffer);

// Whether an accessor of `kind` may return Result (a wrong result letter in
// the member table does not compile).
template <typename Result> constexpr bool result_fits(Kind kind)
{
    switch (kind) {
    case Kind::P1:
    case Kind::C2:
        return std::is_same_v<Result, int> || std::is_same_v<Result, bool>;
    case Kind::PG:
        return std::is_same_v<Result, CCD_GEOMETRY_type_t>;
    case Kind::L:
        return std::is_same_v<Result, bool>;
    case Kind::R:
    case Kind::R2:
    case Kind::C1:
    case Kind::C1u:
    case Kind::C1u_EU:
        return std::is_same_v<Result, double>;
    case Kind::T:
    case Kind::W:
        return false; // through ask_text
    default:
        return std::is_same_v<Result, int>;
    }
}

// The catalogue's value of `name`, or `preset` when the query leaves it
// untouched. The preset takes the query's type exactly (braces: an integer
// preset for a real query, or the reverse, does not compile).
template <typename Value, typename Preset>
Value catalogue_value(const char* name, QKUI_CD_t type, int unitRule, Preset preset)
{
    Value value{preset};
    cdUIgetDefault(const_cast<char*>(name), type, unitRule, &value);
    return value;
}

inline int part_units() { return acom.units; }

template <Kind kind, typename Result, typename Preset> Result ask(const char* name, Preset preset)
{
    static_assert(std::is_same_v<Preset, NoPreset> == asks_manager(kind),
                  "catalogue kinds have a preset, manager kinds none");
    static_assert(result_fits<Result>(kind), "result letter does not fit the kind");
    if constexpr (kind == Kind::P)
        return PMAN_ask_int(name);
    else if constexpr (kind == Kind::P1)
        return PMAN_ask_int(name) == 1;
    else if constexpr (kind == Kind::P2)
        return PMAN_ask_int(part_units_name(name).c_str());
    else if constexpr (kind == Kind::PF)
        return face_rule_mask(PMAN_ask_int(name));
    else if constexpr (kind == Kind::PC)
        return curve_rule_mask(PMAN_ask_int(name));
    else if constexpr (kind == Kind::PG)
        return geometry_type(PMAN_ask_int(name));
    else if constexpr (kind == Kind::L)
        return PMAN_ask_logical(name);
    else if constexpr (kind == Kind::R)
        return PMAN_ask_real(name);
    else if constexpr (kind == Kind::R2)
        return PMAN_ask_real(part_units_name(name).c_str());
    else if constexpr (kind == Kind::C0)
        return catalogue_value<int32_t>(name, QK_FINTEGER, CDUI_UNITS_NONE, preset);
    else if constexpr (kind == Kind::C0_0to3) {
        int32_t mode = catalogue_value<int32_t>(name, QK_FINTEGER, CDUI_UNITS_NONE, preset);
        return mode >= 0 && mode <= 3 ? mode : preset;
    } else if constexpr (kind == Kind::C1)
        return catalogue_value<double>(name, QK_FREAL, CDUI_UNITS_NONE, preset);
    else if constexpr (kind == Kind::C1u)
        return catalogue_value<double>(name, QK_FREAL, part_units(), preset);
    else if constexpr (kind == Kind::C1u_EU) {
        // Part units other than 1 and 2 still read the English variant.
        int rule = part_units() == ACOM_UNITS_METRIC ? CDUI_UNITS_METRIC : CDUI_UNITS_ENGLISH;
        return catalogue_value<double>(name, QK_FREAL, rule, preset);
    } else if constexpr (kind == Kind::C2)
        return static_cast<Result>(catalogue_value<int32_t>(name, QK_VALUE, CDUI_UNITS_NONE, preset));
    else if constexpr (kind == Kind::C2col)
        return catalogue_value<int32_t>(name, QK_COLOR, CDUI_UNITS_NONE, preset);
}

template <Kind kind> int ask_text(const char* name, NoPreset, char* buffer)
{
    static_assert(kind == Kind::T || kind == Kind::W, "only T and W fill a buffer");
    return text_into(name, kind == Kind::W, buffer);
}

} // namespace prefbase::accessors::ccd

#endif // PREFBASE_ACCESSORS_CCD_QUERY_H
