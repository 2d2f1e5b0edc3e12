/* The annotation header compiled as C: the offsets a C caller computes for
 * the blocks, compared by the tests with the pinned layout. */
#include <stddef.h>

#include "prefbase/annotation.h"

/* Each entry pairs a "type.member" label, made by stringizing both macro arguments, with the
   member's offset as the C compiler lays it out; for example, FIELD(xhatch_s, fileName) gives
   {"xhatch_s.fileName", offsetof(xhatch_s, fileName)}. */
#define FIELD(type, member) {#type "." #member, offsetof(type, member)}

/* Member offsets come first, then whole-struct sizes labelled "sizeof ...". The table ends with a
   {NULL, 0} entry, so a reader walks it until field is null and needs no separate count. */
const struct ann_c_offset {
    /* Names the type and member, or the type alone for a size entry; it is null only in the last
       entry. */
    const char* field;
    /* The byte offset from offsetof, or the struct's size for the sizeof entries. */
    size_t offset;
} ann_c_offsets[] = {
    FIELD(dimspctyp, extLineAngle),
    FIELD(dimspctyp, stubSize),
    FIELD(dimspctyp, frameSize),
    FIELD(dimspctyp, foldedRadiusAngle),
    FIELD(dimspctyp, clOffsetDistance),
    FIELD(dimspctyp, radToTextSpace),
    FIELD(dimspctyp, textArrowPlacement),
    FIELD(dimspctyp, arrowhead1Type),
    FIELD(dimspctyp, alignPosition),
    FIELD(dimspctyp, originModes),
    FIELD(dimspctyp, tolvCompositeGdt),
    FIELD(dimspctyp, dimFlipStatus),
    FIELD(dimspctyp, draftingAidAngle),
    FIELD(dimspctyp, angularTolPrecision),
    FIELD(dimspctyp, lowerAngularTol),
    FIELD(dimspctyp, xhatchApparentMode),
    FIELD(dimspctyp, inheritClineAngleFromAuxView),
    FIELD(dimspctyp, xhatchMargin),
    FIELD(dmcfwptyp, extLine1),
    FIELD(dmcfwptyp, centerline),
    FIELD(dmcfwptyp, intersection),
    FIELD(dmcfwptyp, xhatch),
    FIELD(dmcfwptyp, draftingText),
    FIELD(xhatch_s, fileNameLength),
    FIELD(xhatch_s, fileName),
    FIELD(xhatch_s, patternNameLength),
    FIELD(xhatch_s, patternName),
    FIELD(ANN_GBL_hatch_fill_preferences_s, patternName),
    FIELD(ANN_GBL_hatch_fill_preferences_s, areaFillMaterial),
    FIELD(ANN_GBL_hatch_fill_preferences_s, apparentMode),
    FIELD(ANN_GBL_units_format_preferences_s, displayTrailingZeros),
    FIELD(ANN_GBL_units_format_preferences_s, tolLeadingZeros),
    FIELD(ANN_GBL_units_format_preferences_s, reservedReal),
    {"sizeof dimspctyp", sizeof(dimspctyp)},
    {"sizeof dmcfwptyp", sizeof(dmcfwptyp)},
    {"sizeof xhatch_s", sizeof(xhatch_s)},
    {"sizeof ANN_GBL_hatch_fill_preferences_s", sizeof(ANN_GBL_hatch_fill_preferences_s)},
    {"sizeof ANN_GBL_units_format_preferences_s", sizeof(ANN_GBL_units_format_preferences_s)},
    {NULL, 0},
};
