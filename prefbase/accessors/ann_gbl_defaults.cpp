// Drafting questions answered straight from the customer defaults. Each asks
// the engine for one Drafting_* default and falls back to a fixed value when
// neither the files nor the preference manager set it.
#include <cstdio>
#include <cstring>
#include <string>

#include "prefbase/accessors/ann_gbl_internal.h"
#include "prefbase/accessors/default_text.h"
#include "prefbase/defaults.h"
#include "prefbase/platform/numora.h"
#include "prefbase/platform/solra.h"

using namespace prefbase::accessors;

namespace {

// How the unit rule of a query is chosen: none (the name, then its "_EU" and
// "_MU" variants), the part units of acom (1 metric, 2 English), or the
// engine's choice from the part units and QK_initialUnits.
enum class Units { None, Part, ByUnitRule };

// The engine takes names as char* but does not change them.
int query(const char* name, QKUI_CD_t type, Units units, void* out)
{
    char* engineName = const_cast<char*>(name);
    switch (units) {
    case Units::None: return cdUIgetDefault(engineName, type, CDUI_UNITS_NONE, out);
    case Units::Part: return cdUIgetDefault(engineName, type, acom.units, out);
    case Units::ByUnitRule: return cdUIgetDefaultByUnitRule(engineName, type, out);
    }
    return CDUI_NOT_FOUND;
}

// The keyword code of a QK_VALUE default when the files or the manager set
// it, else `fallback`.
int value_or(const char* name, Units units, int fallback)
{
    int value = 0;
    return query(name, QK_VALUE, units, &value) == CDUI_FROM_FILE ? value : fallback;
}

double real_or(const char* name, Units units, double fallback)
{
    double value = 0.0;
    return query(name, QK_FREAL, units, &value) == CDUI_FROM_FILE ? value : fallback;
}

// The text of a default asked by the engine's unit rule; `answer` gets the
// query result.
std::string text_by_unit_rule(const char* name, int* answer)
{
    std::string text(text_room(name), '\0');
    *answer = query(name, QK_NONE, Units::ByUnitRule, text.data());
    text.resize(std::strlen(text.c_str()));
    return text;
}

bool tracing_annotation()
{
    return MACH__checking_level >= 1 && RDEBUG_ask_flag("ANNOT");
}

} // namespace

extern "C" {

PREFBASE_API ANN_GBL_angular_units_t ANN_GBL_ask_def_angular_tolerance_format(void)
{
    return static_cast<ANN_GBL_angular_units_t>(
        value_or("Drafting_angularToleranceUnits", Units::None, ANN_GBL_DEGREES_MINUTES));
}

PREFBASE_API ANN_GBL_angular_suppress_zeros_t ANN_GBL_ask_def_angular_suppress_zeros(void)
{
    return static_cast<ANN_GBL_angular_suppress_zeros_t>(
        value_or("Drafting_angularSuppressZeros", Units::None, ANN_GBL_DISPLAY_ZEROS));
}

PREFBASE_API double ANN_GBL_ask_def_cylindrical_cline_extension(void)
{
    return real_or("Drafting_cylCenterlineExtension", Units::Part, 0.0625);
}

PREFBASE_API int ANN_GBL_ask_def_creation_cline_flag(void)
{
    return value_or("Drafting_centerlineAutoCreate", Units::None, 0);
}

// Doubling is the rule: only an explicit setting of 0 switches it off.
PREFBASE_API bool ANN_GBL_ask_def_dim_double_flag(void)
{
    int value = 0;
    const int answer = query("Drafting_doubleDimsToSymmCenterlines", QK_VALUE, Units::None, &value);
    if (tracing_annotation()) {
        std::printf("ANN_GBL_ask_def_dim_double_flag, cd_response = %d, value = %d\n", answer, value);
        ERROR_lprintf("ANN_GBL_ask_def_dim_double_flag, cd_response = %d, value = %d\n", answer, value);
    }
    return !(answer == CDUI_FROM_FILE && value == 0);
}

// The standards are matched whole and case-sensitively, so a text longer
// than the longest standard, in lower case or with a blank matches none.
PREFBASE_API ANN_GBL_weld_symbol_standard_t ANN_GBL_ask_def_weld_sym_std(void)
{
    static const char* const kStandards[] = {"ANSI", "ISO", "DIN", "JIS", "ESKD", "GB"};
    int answer = CDUI_NOT_FOUND;
    const std::string text = text_by_unit_rule("Drafting_weldSymbolStandard", &answer);
    if (answer != CDUI_FROM_FILE)
        return ANN_GBL_WELD_STANDARD_NONE;
    for (int i = 0; i < 6; ++i)
        if (text == kStandards[i])
            return static_cast<ANN_GBL_weld_symbol_standard_t>(ANN_GBL_WELD_STANDARD_ANSI + i);
    return ANN_GBL_WELD_STANDARD_NONE;
}

PREFBASE_API double DIM_BASELINE_ask_def_baseline_offset(void)
{
    return real_or("Drafting_baselineDimensionOffset", Units::Part, 0.5);
}

PREFBASE_API double DIM_CHAIN_ask_def_chain_offset(void)
{
    return real_or("Drafting_chainDimensionOffset", Units::Part, 0.0);
}

PREFBASE_API ANN_GBL_narrow_display_type_e DIM_NARROW_ask_default_display_type(void)
{
    return static_cast<ANN_GBL_narrow_display_type_e>(
        value_or("Drafting_narrowDimensionDisplayType", Units::ByUnitRule, ANN_GBL_NARROW_DISPLAY_NONE));
}

PREFBASE_API ANN_GBL_narrow_text_orientation_e DIM_NARROW_ask_default_text_orientation(void)
{
    return static_cast<ANN_GBL_narrow_text_orientation_e>(
        value_or("Drafting_narrowDimensionTextOrientation", Units::None, ANN_GBL_NARROW_TEXT_HORIZONTAL));
}

PREFBASE_API ANN_GBL_arrowhead_and_fill_type_t DIM_NARROW_ask_default_arrow_type(void)
{
    return static_cast<ANN_GBL_arrowhead_and_fill_type_t>(
        value_or("Drafting_narrowDimensionArrowheadType", Units::None, ANN_GBL_FILLED_DOT));
}

PREFBASE_API double DIM_NARROW_ask_default_text_offset(void)
{
    return real_or("Drafting_narrowDimensionTextOffset", Units::Part, 10.0);
}

PREFBASE_API double DIM_NARROW_ask_default_leader_angle(void)
{
    return real_or("Drafting_narrowDimensionLeaderAngle", Units::None, 60.0);
}

// The built-in value counts here: only an unknown name falls back to the
// current block setting.
PREFBASE_API void drf_common_getparamdefault(int* out)
{
    if (!out)
        return;
    int value = 0;
    if (query("Drafting_dimToleranceConversion", QK_VALUE, Units::None, &value) != CDUI_NOT_FOUND)
        *out = value;
    else
        *out = dimspc.convertTolerance;
}

PREFBASE_API void ANN_GBL_ask_sf_symbol_customer_defaults(void)
{
    int value = 0;
    if (query("Drafting_SFsymbolLineWidth", QK_VALUE, Units::None, &value) != CDUI_NOT_FOUND)
        surfaceFinishWidth = static_cast<ANN_GBL_line_width_t>(value);
}

} // extern "C"
