// The precision usage of listings: whether system precision is used and how
// many decimals are listed without it. Each is read from the customer
// defaults the first time it is needed, unless it was set before.
#include "prefbase/defaults.h"
#include "prefbase/format.h"
#include "prefbase/format/format_internal.h"

namespace prefbase::format {
namespace {

// Listing decimals when the defaults give none.
constexpr int kDefaultListingDecimals = 11;
// The "off" code of the on/off keywords ("on" is 1).
constexpr int kOffKeyword = 2;

struct State {
    int useSystemPrecision = 1;
    int decimals = kDefaultListingDecimals;
    bool flagLoaded = false;
    bool decimalsLoaded = false;
};

State& state()
{
    static State state;
    return state;
}

void load_flag()
{
    State& s = state();
    if (s.flagLoaded)
        return;
    char name[] = "QK_listingUseSystemPrecision";
    int value = 0;
    bool answered = cdUIgetDefault(name, QK_VALUE, CDUI_UNITS_NONE, &value) == CDUI_FROM_FILE;
    s.useSystemPrecision = answered && value == kOffKeyword ? 0 : 1;
    s.flagLoaded = true;
}

// The "_EU" or "_MU" variant of the current part units.
void load_decimals()
{
    State& s = state();
    if (s.decimalsLoaded)
        return;
    char name[] = "QK_listingDecimalPlaces";
    int value = 0;
    bool answered = cdUIgetDefaultByUnitRule(name, QK_FINTEGER, &value) == CDUI_FROM_FILE;
    if (!answered || value < 0)
        s.decimals = kDefaultListingDecimals;
    else if (value == 0)
        s.decimals = 1;
    else
        s.decimals = value > FORMAT_SYSTEM_DIGITS ? FORMAT_SYSTEM_DIGITS : value;
    s.decimalsLoaded = true;
}

int checked_decimal_places(int decimals)
{
    if (decimals == 0)
        return 1;
    if (decimals > FORMAT_SYSTEM_DIGITS || decimals < -FORMAT_SYSTEM_DIGITS)
        return FORMAT_SYSTEM_DIGITS;
    return decimals < 0 ? -decimals : decimals;
}

} // namespace

PrecisionUsage current_precision_usage()
{
    load_flag();
    load_decimals();
    return {state().useSystemPrecision != 0, state().decimals};
}

bool stored_use_system_precision() { return state().useSystemPrecision != 0; }

} // namespace prefbase::format

using namespace prefbase::format;

extern "C" {

PREFBASE_API int FORMAT_ask_precision_usage(int* decimals)
{
    load_flag();
    load_decimals();
    if (decimals != nullptr)
        *decimals = state().decimals;
    return state().useSystemPrecision;
}

PREFBASE_API void FORMAT_set_precision_usage(int use_system, int decimals)
{
    load_decimals();
    State& s = state();
    s.useSystemPrecision = use_system;
    // What is set here holds: the defaults are not read over it later.
    s.flagLoaded = true;
    FORMAT_check_decimal_places(decimals, &s.decimals);
}

PREFBASE_API int FORMAT_check_decimal_places(int decimals, int* checked)
{
    int valid = checked_decimal_places(decimals);
    if (checked != nullptr)
        *checked = valid;
    return valid == decimals ? 1 : 0;
}

} // extern "C"
