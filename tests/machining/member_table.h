// The machining accessors' member table as data for the tests: each row with
// a call of its exported function, and the names a row asks for under given
// part units.
#ifndef PREFBASE_TESTS_MACHINING_MEMBER_TABLE_H
#define PREFBASE_TESTS_MACHINING_MEMBER_TABLE_H

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "prefbase/accessors/ccd_query.h"
#include "prefbase/machining.h"

namespace prefbase::testing {

using accessors::ccd::Kind;
using accessors::ccd::none;

struct Member {
    const char* function;
    char result; // 'I', 'B', 'R', 'G' or 'S'
    Kind kind;
    const char* name;             // as the row gives it
    std::optional<double> preset; // catalogue kinds only
    // Calls the accessor: its value, or for 'S' its status (text into buffer).
    double (*ask)(char* buffer);
};

struct Forward {
    const char* function;
    const char* accessor;
    // Whether the function stores exactly what the accessor returns, and
    // leaves a null pointer alone.
    bool (*storesAccessorValue)();
};

namespace member_rows {

inline std::optional<double> preset_of(accessors::ccd::NoPreset) { return std::nullopt; }
inline std::optional<double> preset_of(double preset) { return preset; }

template <typename Result> double answer(Result (*accessor)(), char*) { return static_cast<double>(accessor()); }
inline double answer(int (*accessor)(char*), char* buffer) { return accessor(buffer); }

template <typename Value> bool stores_value_of(void (*forward)(Value*), Value (*accessor)())
{
    Value value{};
    forward(&value);
    forward(nullptr);
    return value == accessor();
}

// clang-format off
#define CCD_MEMBER(function, result, kind, name, preset) \
    {#function, #result[0], Kind::kind, name, preset_of(preset), [](char* buffer) { return answer(function, buffer); }},
#define CCD_FORWARD(function, accessor)
inline const std::vector<Member> kMembers = {
#include "prefbase/accessors/ccd_members.h"
};
#undef CCD_MEMBER
#undef CCD_FORWARD

#define CCD_MEMBER(function, result, kind, name, preset)
#define CCD_FORWARD(function, accessor) {#function, #accessor, [] { return stores_value_of(function, accessor); }},
inline const std::vector<Forward> kForwards = {
#include "prefbase/accessors/ccd_members.h"
};
#undef CCD_MEMBER
#undef CCD_FORWARD
// clang-format on

} // namespace member_rows

inline const std::vector<Member>& machining_members() { return member_rows::kMembers; }
inline const std::vector<Forward>& machining_forwards() { return member_rows::kForwards; }

inline bool asks_catalogue(const Member& member) { return !accessors::ccd::asks_manager(member.kind); }

// The full name a member's query reads under `partUnits` (for the catalogue
// kinds, the one a unit rule of 1 or 2 reads).
inline std::string asked_name(const Member& member, int partUnits)
{
    const std::string name = member.name;
    const bool metric = partUnits == 1;
    switch (member.kind) {
    case Kind::P2:
    case Kind::R2:
    case Kind::C1u_EU:
        return name + (metric ? "_MU" : "_EU");
    case Kind::C1u:
        return name + (metric ? "_MU" : partUnits == 2 ? "_EU" : "");
    case Kind::W:
        return name + "_WIN";
    default:
        return name;
    }
}

// Every full name a member may ask the catalogue for.
inline std::vector<std::string> catalogue_names(const Member& member)
{
    const std::string name = member.name;
    switch (member.kind) {
    case Kind::C1u:
    case Kind::C1u_EU:
        return {name + "_EU", name + "_MU"};
    case Kind::W:
        return {name + "_WIN"};
    default:
        return {name};
    }
}

} // namespace prefbase::testing

#endif // PREFBASE_TESTS_MACHINING_MEMBER_TABLE_H
