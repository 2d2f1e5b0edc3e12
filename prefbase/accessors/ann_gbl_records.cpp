// Accessors that fill or read several fields at once. A null argument does
// nothing.
#include <algorithm>
#include <cstring>

#include "prefbase/accessors/ann_gbl_internal.h"

using namespace prefbase::accessors;

namespace {

// A stored name length bounded to what the area and the caller's buffer can
// hold; the applications may write any length into the block.
int32_t bounded_length(int32_t stored, int32_t limit)
{
    // Clamps the length to the range 0 to limit: a stored -4 gives 0, and a stored 80 with a limit
    // of 63 gives 63.
    return std::clamp(stored, 0, limit);
}

// Copies `length` characters and a terminator.
void copy_terminated(char* out, const char* text, int32_t length)
{
    // The caller must size out for length + 1 bytes, and length must not be negative because it is
    // cast to size_t. The callers here pass lengths that are already bounded.
    std::memcpy(out, text, static_cast<size_t>(length));
    out[length] = '\0';
}

void ask_hatch_names(ANN_GBL_hatch_fill_preferences_s& prefs)
{
    // The minus one keeps room for the terminator in prefs.fileName. The min keeps the read inside
    // xhatch.fileName. A longer stored name is cut to fit.
    const int32_t fileLimit = std::min(ANN_GBL_HATCH_FILE_NAME_SIZE - 1, XHATCH_FILE_NAME_AREA);
    copy_terminated(prefs.fileName, xhatch.fileName, bounded_length(xhatch.fileNameLength, fileLimit));

    // The pattern name is bounded the same way as the file name, by both the caller's buffer and
    // the area.
    const int32_t patternLimit = std::min(ANN_GBL_HATCH_PATTERN_NAME_SIZE - 1, XHATCH_PATTERN_NAME_AREA);
    copy_terminated(prefs.patternName, xhatch.patternName,
                    bounded_length(xhatch.patternNameLength, patternLimit));
}

// The pattern name is kept with its terminator, which the area has room for.
void set_hatch_pattern_name(const char* name)
{
    // A name with no terminator within ANN_GBL_HATCH_PATTERN_NAME_SIZE gives exactly that length.
    // The copy then writes SIZE + 1 bytes, which the static_assert below fits into the area.
    const auto length = static_cast<int32_t>(strnlen(name, ANN_GBL_HATCH_PATTERN_NAME_SIZE));
    copy_terminated(xhatch.patternName, name, length);
    // The stored length counts the characters only, not the terminator.
    xhatch.patternNameLength = length;
}

static_assert(ANN_GBL_HATCH_PATTERN_NAME_SIZE < XHATCH_PATTERN_NAME_AREA);

} // namespace

extern "C" {

PREFBASE_API void ANN_GBL_ask_leader_parameters(double* line1_distance, double* past_arrow)
{
    if (line1_distance)
        *line1_distance = dimspc.extLine1Dist;
    if (past_arrow)
        *past_arrow = dimspc.linePastArrowDist;
}

// Exactly two ints are copied. The array parameter is only a pointer, so the caller must supply
// two.
PREFBASE_API void ANN_GBL_ask_origin_modes(int modes[2])
{
    if (modes)
        std::copy_n(dimspc.originModes, 2, modes);
}

PREFBASE_API void ANN_GBL_set_origin_modes(int modes[2])
{
    if (modes)
        std::copy_n(modes, 2, dimspc.originModes);
}

// The length and the buffer are each optional. The buffer receives count bytes and no terminator,
// so a call with a null buffer tells how much room a second call needs.
PREFBASE_API void ANN_GBL_ask_xhatch_filename(int* length, char* buffer)
{
    const int32_t count = bounded_length(xhatch.fileNameLength, XHATCH_FILE_NAME_AREA);
    if (length)
        *length = count;
    if (buffer)
        std::memcpy(buffer, xhatch.fileName, static_cast<size_t>(count));
}

// A negative length stores 0. strncpy stops at the name's terminator and pads the rest with zeros,
// so a null name stores count zero bytes. The stored length is the clamped requested length, not
// the name's own length.
PREFBASE_API void ANN_GBL_set_xhatch_filename(int length, const char* name)
{
    const int32_t count = bounded_length(length, XHATCH_FILE_NAME_AREA);
    std::strncpy(xhatch.fileName, name ? name : "", static_cast<size_t>(count));
    xhatch.fileNameLength = count;
}

PREFBASE_API void ANN_GBL_ask_user_symbol_preferences(ANN_GBL_user_symbol_preferences_s* prefs)
{
    if (!prefs)
        return;
    // Only a flag of exactly 1 reports height and length, with scale and aspect fixed at 1.0. Any
    // other flag reports scale and aspect, with height and length left at 0.0.
    if (dimspc.udSymbolSizeFlag == 1)
        *prefs = {1.0, 1.0, dimspc.udSymbolHeight, dimspc.udSymbolLength};
    else
        *prefs = {dimspc.udSymbolScale, dimspc.udAspectRatio, 0.0, 0.0};
}

PREFBASE_API void ANN_GBL_ask_hatch_fill_preferences(ANN_GBL_hatch_fill_preferences_s* prefs)
{
    if (!prefs)
        return;
    // The record is read through the single-field accessors, so it matches what those calls return
    // one by one.
    prefs->spacing = ANN_GBL_ask_xhatch_distance();
    prefs->angle = ANN_GBL_ask_xhatch_angle();
    prefs->tolerance = ANN_GBL_ask_xhatch_tol();
    ask_hatch_names(*prefs);
    prefs->areaFillMaterial = ANN_GBL_ask_area_fill_material();
    prefs->areaFillScale = ANN_GBL_ask_area_fill_scale();
    prefs->areaFillAngle = ANN_GBL_ask_area_fill_angle();
    prefs->color = dmcfwp.xhatch.color;
    prefs->width = dmcfwp.xhatch.width;
    // The two booleans are reported as 0 or 1.
    prefs->autoTextIsland = xhatchAutoTextIsland ? 1 : 0;
    prefs->margin = dimspc.xhatchMargin;
    prefs->apparentMode = dimspc.xhatchApparentMode ? 1 : 0;
}

PREFBASE_API void ANN_GBL_set_hatch_fill_preferences(ANN_GBL_hatch_fill_preferences_s* prefs)
{
    if (!prefs)
        return;
    ANN_GBL_set_xhatch_distance(prefs->spacing);
    ANN_GBL_set_xhatch_angle(prefs->angle);
    ANN_GBL_set_xhatch_tol(prefs->tolerance);
    // prefs->fileName need not be terminated, because strnlen stops at the field size. The setter
    // then clamps the length again to the area.
    ANN_GBL_set_xhatch_filename(static_cast<int>(strnlen(prefs->fileName, ANN_GBL_HATCH_FILE_NAME_SIZE)),
                                prefs->fileName);
    set_hatch_pattern_name(prefs->patternName);
    ANN_GBL_set_area_fill_material(prefs->areaFillMaterial);
    ANN_GBL_set_area_fill_scale(prefs->areaFillScale);
    ANN_GBL_set_area_fill_angle(prefs->areaFillAngle);
    dmcfwp.xhatch = dmcfwp_cw_s{prefs->color, prefs->width};
    // Only the value 1 sets the flag: an autoTextIsland of 2 stores false, although the ask side
    // reports any true value as 1.
    xhatchAutoTextIsland = prefs->autoTextIsland == 1;
    dimspc.xhatchMargin = prefs->margin;
    dimspc.xhatchApparentMode = prefs->apparentMode == 1;
}

} // extern "C"
