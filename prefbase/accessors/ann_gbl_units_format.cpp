// The units and format settings as the Drafting defaults loaded them. Most
// fields come from where the Drafting load packs its keyword defaults (bit
// fields of acom and words of cdcom); a few are asked from the engine.
#include "prefbase/accessors/ann_gbl_internal.h"
#include "prefbase/blocks.h"
#include "prefbase/defaults.h"
#include "prefbase/platform/numora.h"

namespace {

// Packed Drafting words of acom.
constexpr size_t kPlacementWord = 1884; // tolerance placement, dual method and units
constexpr size_t kDualWord = 1888;      // linear units
constexpr size_t kAngularWord = 1892;   // angular units, decimal point

// Bits first..last of a packed word, bit 0 the least significant.
int32_t bits(int32_t word, int first, int last)
{
    const auto width = static_cast<unsigned>(last - first + 1);
    return static_cast<int32_t>((static_cast<uint32_t>(word) >> first) & ((1u << width) - 1u));
}

int32_t acom_bits(size_t offset, int first, int last)
{
    return bits(*numora_field<int32_t>(acom, offset), first, last);
}

// The query's output whether or not it answered, starting false: the
// tolerance conversion is declared with a built-in value that answers.
bool flag(const char* name, int unitRule)
{
    int value = 0;
    cdUIgetDefault(const_cast<char*>(name), QK_VALUE, unitRule, &value);
    return value != 0;
}

// True only when the query answers from the files or the manager with a
// true value. The leading-zeros defaults are declared by no table: a value
// that no keyword converts leaves the keyword failure code 1 in the output,
// which must not read as true.
bool answered_flag(const char* name, int unitRule)
{
    int value = 0;
    return cdUIgetDefault(const_cast<char*>(name), QK_VALUE, unitRule, &value) == CDUI_FROM_FILE && value != 0;
}

int value_or(const char* name, int fallback)
{
    int value = 0;
    return cdUIgetDefault(const_cast<char*>(name), QK_VALUE, CDUI_UNITS_NONE, &value) == CDUI_FROM_FILE
               ? value
               : fallback;
}

} // namespace

extern "C" {

PREFBASE_API void ANN_GBL_ask_units_format_customer_defaults(ANN_GBL_units_format_preferences_s* prefs)
{
    if (!prefs)
        return;
    prefs->linearUnits = acom_bits(kDualWord, 11, 13);
    prefs->fractionType = cdcom.fractionType;
    prefs->decimalPoint = acom_bits(kAngularWord, 3, 3) + 1; // period 0 -> 1, comma 1 -> 2
    prefs->displayTrailingZeros = bits(cdcom.dimensionFlags, 10, 10) != 0;
    prefs->tolerancePlacement = acom_bits(kPlacementWord, 5, 6);
    prefs->angularUnits = acom_bits(kAngularWord, 0, 2);
    prefs->angularToleranceUnits = value_or("Drafting_angularToleranceUnits", ANN_GBL_DEGREES_MINUTES);
    prefs->dualDimensionMethod = acom_bits(kPlacementWord, 7, 9);
    prefs->dualDimensionUnits = acom_bits(kPlacementWord, 10, 12);
    prefs->dualDimensionFractions = cdcom.dualDimensionsFractions;
    prefs->toleranceConversion = flag("Drafting_dimToleranceConversion", CDUI_UNITS_NONE);
    prefs->angularZeroSuppression = value_or("Drafting_angularSuppressZeros", ANN_GBL_DISPLAY_ZEROS);
    prefs->dimLeadingZeros = answered_flag("Drafting_dimLeadingZeros", acom.units);
    prefs->tolLeadingZeros = answered_flag("Drafting_tolLeadingZeros", acom.units);
    prefs->reservedFlag = false;
    prefs->reservedInt = 360;
    for (unsigned char& byte : prefs->reservedBytes)
        byte = 0;
    prefs->reservedReal = 360.0;
}

} // extern "C"
