// The units and format settings as the Drafting defaults loaded them. Most
// fields come from where the Drafting load packs its keyword defaults (bit
// fields of acom and words of cdcom); a few are asked from the engine.
#include "prefbase/accessors/ann_gbl_internal.h"
#include "prefbase/blocks.h"
#include "prefbase/defaults.h"
#include "prefbase/modules/block_fields.h"

namespace {

using prefbase::blocks::read_bits;
namespace acom_fields = prefbase::blocks::acom_fields;
namespace cdcom_fields = prefbase::blocks::cdcom_fields;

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
    return cdUIgetDefault(const_cast<char*>(name), QK_VALUE, CDUI_UNITS_NONE, &value) == CDUI_FROM_FILE ? value
                                                                                                        : fallback;
}

} // namespace

extern "C" {

PREFBASE_API void ANN_GBL_ask_units_format_customer_defaults(ANN_GBL_units_format_preferences_s* prefs)
{
    if (!prefs)
        return;
    prefs->linearUnits = read_bits(acom_fields::linearUnits);
    prefs->fractionType = cdcom.fractionType;
    prefs->decimalPoint = read_bits(acom_fields::decimalPoint) + 1; // period 0 -> 1, comma 1 -> 2
    prefs->displayTrailingZeros = read_bits(cdcom_fields::dimTrailingZeros) != 0;
    prefs->tolerancePlacement = read_bits(acom_fields::tolerancePlacementSite);
    prefs->angularUnits = read_bits(acom_fields::angularUnits);
    prefs->angularToleranceUnits = value_or("Drafting_angularToleranceUnits", ANN_GBL_DEGREES_MINUTES);
    prefs->dualDimensionMethod = read_bits(acom_fields::dualDimensionsMethod);
    prefs->dualDimensionUnits = read_bits(acom_fields::dualDimensionsUnits);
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
