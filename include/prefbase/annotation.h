/* Annotation global preferences: the blocks dimspc, dmcfwp and xhatch that
 * the drafting and annotation applications share by layout, and the
 * ANN_GBL_ask_* / ANN_GBL_set_* accessors over them.
 *
 * Errors: the accessors that read the customer defaults themselves (the
 * ANN_GBL_ask_def_* family, DIM_BASELINE_ask_def_baseline_offset,
 * DIM_CHAIN_ask_def_chain_offset, the DIM_NARROW_ask_default_* family,
 * drf_common_getparamdefault, ANN_GBL_ask_sf_symbol_customer_defaults and
 * ANN_GBL_ask_units_format_customer_defaults) may start the engine and so raise what cdUIgetDefault raises
 * (prefbase/defaults.h: CDUI_ERROR_DEFAULTS_FILE, and the preference
 * manager's errors when it is enabled). The
 * asks and sets of the blocks raise nothing.
 *
 * The accessors are storage, not policy: an ask returns what the last set,
 * the Drafting load or a direct write into the block stored. Angles are held
 * in radians and asked and set in degrees. Enumerated values are passed
 * through unchanged; only the enumerations defined as enums below are
 * produced or tested by this library, the others are plain integers whose
 * codes belong to the applications.
 *
 * Callers reach the blocks by byte offset, so field order, widths and the
 * reserved stretches (fields of the applications) are fixed; the offsets are
 * pinned at the end of this header. */
#ifndef PREFBASE_ANNOTATION_H
#define PREFBASE_ANNOTATION_H

#include <stdbool.h>
#include <stdint.h>

#include "prefbase/export.h"

/* In C++ every enum below holds any 32-bit value, as callers may pass codes
 * this library does not name. */
#ifdef __cplusplus
#define ANN_GBL_ENUM(tag) enum tag : int32_t
#else
#define ANN_GBL_ENUM(tag) enum tag
#endif

PREFBASE_BEGIN_C

/* ---- Enumerations this library produces or tests ------------------------ */

typedef ANN_GBL_ENUM(ANN_GBL_vertical_text_just_e){
    ANN_GBL_TEXT_TOP = 1,
    ANN_GBL_TEXT_MIDDLE = 2,
    ANN_GBL_TEXT_BOTTOM = 3,
} ANN_GBL_vertical_text_just_t;

typedef ANN_GBL_ENUM(ANN_GBL_fill_status_e){
    ANN_GBL_ARROW_FILLED = 1,
    ANN_GBL_ARROW_NOT_FILLED = 2,
} ANN_GBL_fill_status_t;

/* Arrowhead type as the blocks hold it; 7 to 15 are further types of the
 * applications that the arrow-type maps below translate. */
typedef ANN_GBL_ENUM(ANN_GBL_arrowhead_type_e){
    ANN_GBL_ARROWHEAD_CLOSED = 1,
    ANN_GBL_ARROWHEAD_OPEN = 2,
    ANN_GBL_ARROWHEAD_CROSS = 3,
    ANN_GBL_ARROWHEAD_DOT = 4,
    ANN_GBL_ARROWHEAD_ORIGIN_SYMBOL = 5,
    ANN_GBL_ARROWHEAD_NONE = 6,
} ANN_GBL_arrowhead_type_t;

/* Arrowhead type with its fill folded in; -2 and 14 to 19 arise from the
 * arrow-type maps. */
typedef ANN_GBL_ENUM(ANN_GBL_arrowhead_and_fill_type_e){
    ANN_GBL_FILLED_DOT = -1,
    ANN_GBL_FILLED_ARROW = 0,
    ANN_GBL_CLOSED_ARROW = 1,
    ANN_GBL_OPEN_ARROW = 2,
    ANN_GBL_CROSS_ARROW = 3,
    ANN_GBL_DOT_ARROW = 4,
    ANN_GBL_ORIGIN_SYMBOL_ARROW = 5,
    ANN_GBL_NO_ARROW = 6,
} ANN_GBL_arrowhead_and_fill_type_t;

typedef ANN_GBL_ENUM(ANN_GBL_angular_units_e){
    ANN_GBL_FRACTIONAL_DEGREES = 1,
    ANN_GBL_WHOLE_DEGREES = 2,
    ANN_GBL_DEGREES_MINUTES = 3,
    ANN_GBL_DEGREES_MINUTES_SECONDS = 4,
} ANN_GBL_angular_units_t;

typedef ANN_GBL_ENUM(ANN_GBL_angular_suppress_zeros_e){
    ANN_GBL_DISPLAY_ZEROS = 0,
    ANN_GBL_SUPPRESS_LEADING_ZEROS = 1,
    ANN_GBL_SUPPRESS_ANY_ZEROS = 2,
    ANN_GBL_SUPPRESS_TRAILING_ZEROS = 3,
} ANN_GBL_angular_suppress_zeros_t;

typedef ANN_GBL_ENUM(ANN_GBL_weld_symbol_standard_e){
    ANN_GBL_WELD_STANDARD_NONE = 0,
    ANN_GBL_WELD_STANDARD_ANSI = 1,
    ANN_GBL_WELD_STANDARD_ISO = 2,
    ANN_GBL_WELD_STANDARD_DIN = 3,
    ANN_GBL_WELD_STANDARD_JIS = 4,
    ANN_GBL_WELD_STANDARD_ESKD = 5,
    ANN_GBL_WELD_STANDARD_GB = 6,
} ANN_GBL_weld_symbol_standard_t;

typedef ANN_GBL_ENUM(ANN_GBL_line_width_e){
    ANN_GBL_LINE_WIDTH_NORMAL = 1,
    ANN_GBL_LINE_WIDTH_THICK = 2,
    ANN_GBL_LINE_WIDTH_THIN = 3,
} ANN_GBL_line_width_t;

typedef ANN_GBL_ENUM(ANN_GBL_narrow_display_type_e){
    ANN_GBL_NARROW_DISPLAY_NONE = 0,
    ANN_GBL_NARROW_DISPLAY_NO_LEADER = 1,
    ANN_GBL_NARROW_DISPLAY_WITH_LEADER_NO_STUB = 2,
    ANN_GBL_NARROW_DISPLAY_TEXT_ABOVE_STUB = 3,
    ANN_GBL_NARROW_DISPLAY_TEXT_AFTER_STUB = 4,
} ANN_GBL_narrow_display_type_e;

typedef ANN_GBL_ENUM(ANN_GBL_narrow_text_orientation_e){
    ANN_GBL_NARROW_TEXT_HORIZONTAL = 0,
    ANN_GBL_NARROW_TEXT_PARALLEL = 1,
} ANN_GBL_narrow_text_orientation_e;

/* ---- Enumerations passed through (codes of the applications) ----------- */

typedef int32_t ANN_GBL_text_arrow_placement_t;
typedef int32_t ANN_GBL_leader_orientation_t;
typedef int32_t ANN_GBL_extension_line_display_t;
typedef int32_t ANN_GBL_dual_dim_mode_t;
typedef int32_t ANN_GBL_fraction_denominator_t;
typedef int32_t ANN_GBL_linear_units_t;
typedef int32_t ANN_GBL_fraction_type_t;
typedef int32_t ANN_GBL_tolerance_type_t;
typedef int32_t ANN_GBL_text_entry_mode_t;
typedef int32_t ANN_GBL_appended_text_placement_t;
typedef int32_t ANN_GBL_text_orientation_t;
typedef int32_t ANN_GBL_text_just_t;
typedef int32_t ANN_GBL_dia_rad_placement_t;
typedef int32_t ANN_GBL_tol_placement_t;
typedef int32_t ANN_GBL_decimal_point_char_t;
typedef int32_t ANN_GBL_size_relation_t;
typedef int32_t ANN_GBL_align_position_t;
typedef int32_t ANN_GBL_display_status_t;
typedef int32_t ANN_GBL_arrow_display_t;
typedef int32_t ANN_GBL_radius_dim_type_t;
typedef int32_t ANN_GBL_area_fill_material_t;
typedef int32_t ANN_GBL_cl_display_mode_t;
typedef int32_t ANN_GBL_trailing_zeros_display_t;
typedef int32_t ANN_GBL_status_t;
typedef int32_t ANN_GBL_dim_flip_t;
typedef int32_t ANN_GBL_roughness_position_e;

/* ---- Records ------------------------------------------------------------ */

/* Colour number, line-font number and line-width code of one annotation
 * kind; not interpreted here. */
typedef struct ANN_GBL_cfw_s {
    int32_t color;
    int32_t font;
    int32_t width;
} ANN_GBL_cfw_s;

/* Entry of dmcfwp that holds only colour and width. */
typedef struct dmcfwp_cw_s {
    int32_t color;
    int32_t width;
} dmcfwp_cw_s;

typedef struct ANN_GBL_user_symbol_preferences_s {
    double scale;
    double aspectRatio;
    double height;
    double length;
} ANN_GBL_user_symbol_preferences_s;

#define ANN_GBL_HATCH_FILE_NAME_SIZE 249
#define ANN_GBL_HATCH_PATTERN_NAME_SIZE 31

typedef struct ANN_GBL_hatch_fill_preferences_s {
    double spacing;
    double angle; /* degrees */
    double tolerance;
    char fileName[ANN_GBL_HATCH_FILE_NAME_SIZE];       /* NUL-terminated */
    char patternName[ANN_GBL_HATCH_PATTERN_NAME_SIZE]; /* NUL-terminated */
    int32_t areaFillMaterial;
    double areaFillScale;
    double areaFillAngle; /* degrees */
    int32_t color;
    int32_t width;
    int32_t autoTextIsland; /* 1 or 0 */
    double margin;
    int32_t apparentMode; /* 1 or 0 */
} ANN_GBL_hatch_fill_preferences_s;

/* The units and format settings of the Drafting defaults, as loaded. */
typedef struct ANN_GBL_units_format_preferences_s {
    int32_t linearUnits;            /* 1 mm, 2 meters, 3 inches, 4/5 feet-inch */
    int32_t fractionType;           /* 1 decimal ... 4 common */
    int32_t decimalPoint;           /* 1 period, 2 comma */
    bool displayTrailingZeros;
    int32_t tolerancePlacement;     /* 1 below, 2 after, 3 above */
    int32_t angularUnits;           /* ANN_GBL_angular_units_t codes */
    int32_t angularToleranceUnits;  /* the same codes */
    int32_t dualDimensionMethod;    /* 1 below ... 4 before, 5 non-dual */
    int32_t dualDimensionUnits;     /* linear unit codes */
    int32_t dualDimensionFractions; /* fraction type codes */
    bool toleranceConversion;
    int32_t angularZeroSuppression; /* ANN_GBL_angular_suppress_zeros_t codes */
    bool dimLeadingZeros;
    bool tolLeadingZeros;
    bool reservedFlag;             /* always false */
    int32_t reservedInt;           /* always 360 */
    unsigned char reservedBytes[8]; /* always zero */
    double reservedReal;           /* always 360.0 */
} ANN_GBL_units_format_preferences_s;

/* ---- The blocks --------------------------------------------------------- */

/* Dimension and annotation preferences. Zero at load. */
typedef struct dimspctyp {
    double extLineAngle; /* radians */
    double upperEnglishTol;
    double lowerEnglishTol;
    double dimensionTextAngle; /* radians */
    double charSize;
    double idSymbolSize;
    double symbolArrowSize;
    double textToLineDist;
    double extLine1Dist;
    double linePastArrowDist;
    double stubSize;
    unsigned char reserved0[64];
    double frameSize;
    double gdtArrowFillDist;
    double extLine2Dist;
    double clExtDistance;
    double clGapSize;
    double clCrossSize;
    double clAngle; /* radians */
    double intersectionDist;
    double targetPointSize;
    double targetPointAngle; /* radians */
    double upperMetricTol;
    double lowerMetricTol;
    double arrowheadFillDist;
    double arrowheadAngle; /* radians */
    double arrowheadDotDiam;
    double udSymbolScale;
    double udAspectRatio;
    double udSymbolLength;
    double udSymbolHeight;
    double charAspectRatio;
    double charGapFactor;
    double lineSpacingFactor;
    double areaFillScale;
    double areaFillAngle;     /* radians */
    double foldedRadiusAngle; /* radians */
    unsigned char reserved1[32];
    double clOffsetDistance;
    double radToTextSpace;
    unsigned char reserved2[32];
    int32_t textArrowPlacement;
    int32_t leaderOrientation;
    int32_t extLineDisplay;
    int32_t dualDimMode;
    int32_t decimalPlaces;
    int32_t tolPrecision;
    int32_t fractionDenom;
    int32_t dualDimPrecision;
    int32_t dualTolPrecision;
    int32_t dualFractionDenom;
    int32_t linearUnits;
    int32_t dualLinearUnits;
    int32_t fractionType;
    int32_t dualFractionType;
    int32_t toleranceType;
    int32_t textEntryMode;
    int32_t appTextPlacement;
    int32_t textOrientation;
    int32_t horizTextJust;
    int32_t diaRadPlacement;
    int32_t tolPlacement;
    int32_t angularUnits;
    int32_t decimalPointChar;
    int32_t charFont;
    int32_t charWidth;
    int32_t sizeRelation;
    int32_t arrowhead1Type;
    unsigned char reserved3[16];
    int32_t alignPosition;
    unsigned char reserved4[16];
    int32_t originModes[2];
    unsigned char reserved5[16];
    int32_t tolvCompositeGdt; /* composite when exactly 1 */
    int32_t allAroundSymbol;
    int32_t gdtFillArrowhead;
    int32_t arcLengthSymbol;
    int32_t arrowDisplay;
    int32_t arrowhead2Type;
    int32_t radiusDimType;
    int32_t filledArrowhead;
    int32_t udSymbolSizeFlag; /* 1: sized by length and height */
    int32_t areaFillMaterial;
    int32_t verticalTextJust;
    int32_t clDisplayMode;
    int32_t trailingZerosMode;
    int32_t lineBetweenArrows;
    int32_t convertTolerance;
    int32_t dimFlipStatus;
    unsigned char reserved6[64];
    double draftingAidAngle; /* radians */
    int32_t angularDimPrecision;
    int32_t angularTolPrecision;
    double upperAngularTol;
    double lowerAngularTol;
    bool xhatchApparentMode;
    bool inheritClineAngleFromAuxView;
    unsigned char reserved7[6];
    double xhatchMargin;
} dimspctyp;

/* Colour, font and width of the annotation line and text kinds. Zero at
 * load. */
typedef struct dmcfwptyp {
    unsigned char reserved0[64];
    ANN_GBL_cfw_s extLine1;
    ANN_GBL_cfw_s extLine2;
    ANN_GBL_cfw_s arrowLine1;
    ANN_GBL_cfw_s arrowLine2;
    ANN_GBL_cfw_s arrowhead1;
    ANN_GBL_cfw_s arrowhead2;
    ANN_GBL_cfw_s gdt;
    ANN_GBL_cfw_s idSymbol;
    dmcfwp_cw_s centerline;
    ANN_GBL_cfw_s intersection;
    ANN_GBL_cfw_s targetPoint;
    ANN_GBL_cfw_s udSymbol;
    dmcfwp_cw_s xhatch;
    ANN_GBL_cfw_s dimText;
    ANN_GBL_cfw_s tolText;
    ANN_GBL_cfw_s appendedText;
    ANN_GBL_cfw_s draftingText;
} dmcfwptyp;

#define XHATCH_FILE_NAME_AREA 260
#define XHATCH_PATTERN_NAME_AREA 32

/* Crosshatch preferences. The names are counted: a length, then the
 * characters without a terminator. Zero at load. */
typedef struct xhatch_s {
    double angle; /* radians */
    double distance;
    double tolerance;
    int32_t fileNameLength;
    char fileName[XHATCH_FILE_NAME_AREA];
    int32_t patternNameLength;
    char patternName[XHATCH_PATTERN_NAME_AREA];
    unsigned char reserved0[4];
} xhatch_s;

PREFBASE_API extern dimspctyp dimspc;
PREFBASE_API extern dmcfwptyp dmcfwp;
PREFBASE_API extern xhatch_s xhatch;

/* ---- Plain pairs over dimspc -------------------------------------------- */

PREFBASE_API double ANN_GBL_ask_upper_english_tol(void);
PREFBASE_API void ANN_GBL_set_upper_english_tol(double value);
PREFBASE_API double ANN_GBL_ask_lower_english_tol(void);
PREFBASE_API void ANN_GBL_set_lower_english_tol(double value);
PREFBASE_API double ANN_GBL_ask_id_symbol_size(void);
PREFBASE_API void ANN_GBL_set_id_symbol_size(double value);
PREFBASE_API double ANN_GBL_ask_symbol_arrow_size(void);
PREFBASE_API void ANN_GBL_set_symbol_arrow_size(double value);
PREFBASE_API double ANN_GBL_ask_text_to_line_dist(void);
PREFBASE_API void ANN_GBL_set_text_to_line_dist(double value);
PREFBASE_API double ANN_GBL_ask_pos_ext_line1_dist(void);
PREFBASE_API void ANN_GBL_set_pos_ext_line1_dist(double value);
PREFBASE_API double ANN_GBL_ask_line_past_arrow_dis(void);
PREFBASE_API void ANN_GBL_set_line_past_arrow_dis(double value);
PREFBASE_API double ANN_GBL_ask_stub_size(void);
PREFBASE_API void ANN_GBL_set_stub_size(double value);
PREFBASE_API double ANN_GBL_ask_frame_size(void);
PREFBASE_API void ANN_GBL_set_frame_size(double value);
PREFBASE_API double ANN_GBL_ask_fp_arrow_fill_dist(void);
PREFBASE_API void ANN_GBL_set_gdt_arrow_fill_dist(double value);
PREFBASE_API double ANN_GBL_ask_pos_ext_line2_dist(void);
PREFBASE_API void ANN_GBL_set_pos_ext_line2_dist(double value);
PREFBASE_API double ANN_GBL_ask_cl_ext_distance(void);
PREFBASE_API void ANN_GBL_set_cl_ext_distance(double value);
PREFBASE_API double ANN_GBL_ask_cl_gap_size(void);
PREFBASE_API void ANN_GBL_set_cl_gap_size(double value);
PREFBASE_API double ANN_GBL_ask_cl_cross_size(void);
PREFBASE_API void ANN_GBL_set_cl_cross_size(double value);
PREFBASE_API double ANN_GBL_ask_intersection_dist(void);
PREFBASE_API void ANN_GBL_set_intersection_dist(double value);
PREFBASE_API double ANN_GBL_ask_target_point_size(void);
PREFBASE_API void ANN_GBL_set_target_point_size(double value);
PREFBASE_API double ANN_GBL_ask_upper_metric_tol(void);
PREFBASE_API void ANN_GBL_set_upper_metric_tol(double value);
PREFBASE_API double ANN_GBL_ask_lower_metric_tol(void);
PREFBASE_API void ANN_GBL_set_lower_metric_tol(double value);
PREFBASE_API double ANN_GBL_ask_arrowhead_fill_dist(void);
PREFBASE_API void ANN_GBL_set_arrowhead_fill_dist(double value);
PREFBASE_API double ANN_GBL_ask_arrowhead_dot_diam(void);
PREFBASE_API void ANN_GBL_set_arrowhead_dot_diam(double value);
PREFBASE_API double ANN_GBL_ask_area_fill_scale(void);
PREFBASE_API void ANN_GBL_set_area_fill_scale(double value);
PREFBASE_API double ANN_GBL_ask_cl_offset_distance(void);
PREFBASE_API void ANN_GBL_set_cl_offset_distance(double value);
PREFBASE_API double ANN_GBL_ask_rad_to_text_space(void);
PREFBASE_API void ANN_GBL_set_rad_to_text_space(double value);
PREFBASE_API double ANN_GBL_ask_upper_angular_tol(void);
PREFBASE_API void ANN_GBL_set_upper_angular_tol(double value);
PREFBASE_API double ANN_GBL_ask_lower_angular_tol(void);
PREFBASE_API void ANN_GBL_set_lower_angular_tol(double value);

PREFBASE_API ANN_GBL_text_arrow_placement_t ANN_GBL_ask_text_arrow_place(void);
PREFBASE_API void ANN_GBL_set_text_arrow_place(ANN_GBL_text_arrow_placement_t value);
PREFBASE_API ANN_GBL_leader_orientation_t ANN_GBL_ask_leader_orientation(void);
PREFBASE_API void ANN_GBL_set_leader_orientation(ANN_GBL_leader_orientation_t value);
PREFBASE_API ANN_GBL_extension_line_display_t ANN_GBL_ask_ext_line_display(void);
PREFBASE_API void ANN_GBL_set_ext_line_display(ANN_GBL_extension_line_display_t value);
PREFBASE_API ANN_GBL_dual_dim_mode_t ANN_GBL_ask_dual_dim_mode(void);
PREFBASE_API void ANN_GBL_set_dual_dim_mode(ANN_GBL_dual_dim_mode_t value);
PREFBASE_API int ANN_GBL_ask_decimal_places(void);
PREFBASE_API void ANN_GBL_set_decimal_places(int value);
PREFBASE_API int ANN_GBL_ask_tol_precision(void);
PREFBASE_API void ANN_GBL_set_tol_precision(int value);
PREFBASE_API ANN_GBL_fraction_denominator_t ANN_GBL_ask_fraction_denom(void);
PREFBASE_API void ANN_GBL_set_fraction_denom(ANN_GBL_fraction_denominator_t value);
PREFBASE_API int ANN_GBL_ask_dual_dim_precision(void);
PREFBASE_API void ANN_GBL_set_dual_dim_precision(int value);
PREFBASE_API int ANN_GBL_ask_dual_tol_precision(void);
PREFBASE_API void ANN_GBL_set_dual_tol_precision(int value);
PREFBASE_API ANN_GBL_fraction_denominator_t ANN_GBL_ask_dual_fraction_denom(void);
PREFBASE_API void ANN_GBL_set_dual_fraction_denom(ANN_GBL_fraction_denominator_t value);
PREFBASE_API int ANN_GBL_ask_linear_units(void);
PREFBASE_API void ANN_GBL_set_linear_units(ANN_GBL_linear_units_t value);
PREFBASE_API ANN_GBL_linear_units_t ANN_GBL_ask_dual_linear_units(void);
PREFBASE_API void ANN_GBL_set_dual_linear_units(ANN_GBL_linear_units_t value);
PREFBASE_API ANN_GBL_fraction_type_t ANN_GBL_ask_fraction_type(void);
PREFBASE_API void ANN_GBL_set_fraction_type(ANN_GBL_fraction_type_t value);
PREFBASE_API ANN_GBL_fraction_type_t ANN_GBL_ask_dual_fraction_type(void);
PREFBASE_API void ANN_GBL_set_dual_fraction_type(ANN_GBL_fraction_type_t value);
PREFBASE_API ANN_GBL_tolerance_type_t ANN_GBL_ask_tolerance_type(void);
PREFBASE_API void ANN_GBL_set_tolerance_type(ANN_GBL_tolerance_type_t value);
PREFBASE_API ANN_GBL_text_entry_mode_t ANN_GBL_ask_text_entry_mode(void);
PREFBASE_API void ANN_GBL_set_text_entry_mode(ANN_GBL_text_entry_mode_t value);
PREFBASE_API ANN_GBL_appended_text_placement_t ANN_GBL_ask_app_text_placement(void);
PREFBASE_API void ANN_GBL_set_app_text_placement(ANN_GBL_appended_text_placement_t value);
PREFBASE_API ANN_GBL_text_orientation_t ANN_GBL_ask_text_orientation(void);
PREFBASE_API void ANN_GBL_set_text_orientation(ANN_GBL_text_orientation_t value);
PREFBASE_API int ANN_GBL_ask_text_just(void);
PREFBASE_API void ANN_GBL_set_horiz_text_just(ANN_GBL_text_just_t value);
PREFBASE_API ANN_GBL_dia_rad_placement_t ANN_GBL_ask_dia_rad_placement(void);
PREFBASE_API void ANN_GBL_set_dia_rad_placement(ANN_GBL_dia_rad_placement_t value);
PREFBASE_API ANN_GBL_tol_placement_t ANN_GBL_ask_tol_placement(void);
PREFBASE_API void ANN_GBL_set_tol_placement(ANN_GBL_tol_placement_t value);
PREFBASE_API ANN_GBL_angular_units_t ANN_GBL_ask_angular_units(void);
PREFBASE_API void ANN_GBL_set_angular_units(ANN_GBL_angular_units_t value);
PREFBASE_API int ANN_GBL_ask_decimal_point(void);
PREFBASE_API void ANN_GBL_set_decimal_point_char(ANN_GBL_decimal_point_char_t value);
PREFBASE_API ANN_GBL_size_relation_t ANN_GBL_ask_size_relation(void);
PREFBASE_API void ANN_GBL_set_size_relation(ANN_GBL_size_relation_t value);
PREFBASE_API ANN_GBL_arrowhead_type_t ANN_GBL_ask_arrowhead1_type(void);
PREFBASE_API void ANN_GBL_set_arrowhead1_type(ANN_GBL_arrowhead_type_t value);
PREFBASE_API ANN_GBL_align_position_t ANN_GBL_ask_align_position(void);
PREFBASE_API void ANN_GBL_set_align_position(ANN_GBL_align_position_t value);
PREFBASE_API ANN_GBL_display_status_t ANN_GBL_ask_all_around_symbol(void);
PREFBASE_API void ANN_GBL_set_all_around_symbol(ANN_GBL_display_status_t value);
PREFBASE_API int ANN_GBL_ask_fill_fp_arrowheads(void);
PREFBASE_API void ANN_GBL_set_gdt_fill_arrowhead(ANN_GBL_display_status_t value);
PREFBASE_API ANN_GBL_display_status_t ANN_GBL_ask_arc_length_symbol(void);
PREFBASE_API void ANN_GBL_set_arc_length_symbol(ANN_GBL_display_status_t value);
PREFBASE_API ANN_GBL_arrow_display_t ANN_GBL_ask_arrow_display(void);
PREFBASE_API void ANN_GBL_set_arrow_display(ANN_GBL_arrow_display_t value);
PREFBASE_API ANN_GBL_arrowhead_type_t ANN_GBL_ask_arrowhead2_type(void);
PREFBASE_API void ANN_GBL_set_arrowhead2_type(ANN_GBL_arrowhead_type_t value);
PREFBASE_API ANN_GBL_radius_dim_type_t ANN_GBL_ask_radius_dim_type(void);
PREFBASE_API void ANN_GBL_set_radius_dim_type(ANN_GBL_radius_dim_type_t value);
PREFBASE_API ANN_GBL_fill_status_t ANN_GBL_ask_filled_arrowhead(void);
PREFBASE_API void ANN_GBL_set_filled_arrowhead(ANN_GBL_fill_status_t value);
PREFBASE_API int ANN_GBL_ask_ud_symbol_size_flag(void);
PREFBASE_API void ANN_GBL_set_ud_symbol_size_flag(int value);
PREFBASE_API ANN_GBL_area_fill_material_t ANN_GBL_ask_area_fill_material(void);
PREFBASE_API void ANN_GBL_set_area_fill_material(ANN_GBL_area_fill_material_t value);
PREFBASE_API ANN_GBL_vertical_text_just_t ANN_GBL_ask_vertical_text_just(void);
PREFBASE_API ANN_GBL_cl_display_mode_t ANN_GBL_ask_cl_display_mode(void);
PREFBASE_API void ANN_GBL_set_cl_display_mode(ANN_GBL_cl_display_mode_t value);
PREFBASE_API ANN_GBL_trailing_zeros_display_t ANN_GBL_ask_trailing_zeros_mode(void);
PREFBASE_API void ANN_GBL_set_trailing_zeros_mode(ANN_GBL_trailing_zeros_display_t value);
PREFBASE_API ANN_GBL_display_status_t ANN_GBL_ask_line_between_arrows(void);
PREFBASE_API void ANN_GBL_set_line_between_arrows(ANN_GBL_display_status_t value);
PREFBASE_API ANN_GBL_status_t ANN_GBL_ask_convert_tolerance(void);
PREFBASE_API void ANN_GBL_set_convert_tolerance(ANN_GBL_status_t value);
PREFBASE_API ANN_GBL_dim_flip_t ANN_GBL_ask_dim_flip_status(void);
PREFBASE_API void ANN_GBL_set_dim_flip_status(ANN_GBL_dim_flip_t value);
PREFBASE_API int ANN_GBL_ask_angular_dim_precision(void);
PREFBASE_API void ANN_GBL_set_angular_dim_precision(int value);
PREFBASE_API int ANN_GBL_ask_angular_tol_precision(void);
PREFBASE_API void ANN_GBL_set_angular_tol_precision(int value);

PREFBASE_API bool ANN_GBL_ask_inherit_cline_angle_from_aux_view(void);
PREFBASE_API void ANN_GBL_set_inherit_cline_angle_from_aux_view(bool value);

/* Fields that only the applications and the Drafting load write. */
PREFBASE_API double ANN_GBL_ask_char_size(void);
PREFBASE_API double ANN_GBL_ask_aspect_ratio(void);
PREFBASE_API double ANN_GBL_ask_gap_factor(void);
PREFBASE_API double ANN_GBL_ask_line_spacing_factor(void);
PREFBASE_API int ANN_GBL_ask_char_font(void);
PREFBASE_API int ANN_GBL_ask_char_width(void);
/* True when the composite GD&T tolv flag is exactly 1. */
PREFBASE_API bool ANN_GBL_is_tolv_composite_gdt(void);

/* ---- Angle pairs: radians stored, degrees asked and set ------------------ */

PREFBASE_API double ANN_GBL_ask_ext_line_angle(void);
PREFBASE_API void ANN_GBL_set_ext_line_angle(double degrees);
PREFBASE_API double ANN_GBL_ask_dimension_text_angle(void);
PREFBASE_API void ANN_GBL_set_dimension_text_angle(double degrees);
PREFBASE_API double ANN_GBL_ask_cl_angle(void);
PREFBASE_API void ANN_GBL_set_cl_angle(double degrees);
PREFBASE_API double ANN_GBL_ask_target_point_angle(void);
PREFBASE_API void ANN_GBL_set_target_point_angle(double degrees);
PREFBASE_API double ANN_GBL_ask_arrowhead_angle(void);
PREFBASE_API void ANN_GBL_set_arrowhead_angle(double degrees);
PREFBASE_API double ANN_GBL_ask_area_fill_angle(void);
PREFBASE_API void ANN_GBL_set_area_fill_angle(double degrees);
PREFBASE_API double ANN_GBL_ask_folded_radius_angle(void);
PREFBASE_API void ANN_GBL_set_folded_radius_angle(double degrees);
PREFBASE_API double ANN_GBL_ask_drafting_aid_angle(void);
PREFBASE_API void ANN_GBL_set_drafting_aid_angle(double degrees);
PREFBASE_API double ANN_GBL_ask_xhatch_angle(void);
PREFBASE_API void ANN_GBL_set_xhatch_angle(double degrees);
/* The folded-radius angle in radians, unconverted. */
PREFBASE_API double ANN_GBL_ask_folded_angle_radius(void);

/* ---- Checked sets: at a raised checking level a failed test is reported;
 * the value is stored in every case ------------------------------------- */

PREFBASE_API double ANN_GBL_ask_ud_symbol_scale(void);
PREFBASE_API void ANN_GBL_set_ud_symbol_scale(double scale);
PREFBASE_API double ANN_GBL_ask_ud_aspect_ratio(void);
PREFBASE_API void ANN_GBL_set_ud_aspect_ratio(double ratio);
PREFBASE_API double ANN_GBL_ask_ud_symbol_length(void);
PREFBASE_API void ANN_GBL_set_ud_symbol_length(double length);
PREFBASE_API double ANN_GBL_ask_ud_symbol_height(void);
PREFBASE_API void ANN_GBL_set_ud_symbol_height(double height);
/* Stores 1, 2 or 3; any other value stores ANN_GBL_TEXT_TOP. */
PREFBASE_API void ANN_GBL_set_vertical_text_just(ANN_GBL_vertical_text_just_t text_just);

/* ---- Pairs over xhatch ------------------------------------------------- */

PREFBASE_API double ANN_GBL_ask_xhatch_distance(void);
PREFBASE_API void ANN_GBL_set_xhatch_distance(double value);
PREFBASE_API double ANN_GBL_ask_xhatch_tol(void);
PREFBASE_API void ANN_GBL_set_xhatch_tol(double value);
/* The stored length and exactly that many characters, no terminator. A
 * stored length outside 0..XHATCH_FILE_NAME_AREA (a direct write into the
 * block) is given and copied as the nearest bound. */
PREFBASE_API void ANN_GBL_ask_xhatch_filename(int* length, char* buffer);
/* Stores `length` (bounded to the area) and copies at most that many
 * characters of `name`, padding a shorter name with NULs up to the length. */
PREFBASE_API void ANN_GBL_set_xhatch_filename(int length, const char* name);

/* ---- Colour/font/width pairs over dmcfwp ---------------------------------
 * The asks copy the entry into the caller's record, the sets copy it back; a
 * null record does nothing. The centerline and crosshatch entries hold no
 * font: their asks give font 0 and their sets ignore it. The dimension and
 * drafting text sets also store the font and width as the character font
 * and width of dimspc. */

PREFBASE_API void ANN_GBL_ask_ext_line1_cfw(ANN_GBL_cfw_s* cfw);
PREFBASE_API void ANN_GBL_set_ext_line1_cfw(ANN_GBL_cfw_s* cfw);
PREFBASE_API void ANN_GBL_ask_ext_line2_cfw(ANN_GBL_cfw_s* cfw);
PREFBASE_API void ANN_GBL_set_ext_line2_cfw(ANN_GBL_cfw_s* cfw);
PREFBASE_API void ANN_GBL_ask_arrow_line1_cfw(ANN_GBL_cfw_s* cfw);
PREFBASE_API void ANN_GBL_set_arrow_line1_cfw(ANN_GBL_cfw_s* cfw);
PREFBASE_API void ANN_GBL_ask_arrow_line2_cfw(ANN_GBL_cfw_s* cfw);
PREFBASE_API void ANN_GBL_set_arrow_line2_cfw(ANN_GBL_cfw_s* cfw);
PREFBASE_API void ANN_GBL_ask_arrowhead1_cfw(ANN_GBL_cfw_s* cfw);
PREFBASE_API void ANN_GBL_set_arrowhead1_cfw(ANN_GBL_cfw_s* cfw);
PREFBASE_API void ANN_GBL_ask_arrowhead2_cfw(ANN_GBL_cfw_s* cfw);
PREFBASE_API void ANN_GBL_set_arrowhead2_cfw(ANN_GBL_cfw_s* cfw);
PREFBASE_API void ANN_GBL_ask_gdt_cfw(ANN_GBL_cfw_s* cfw);
PREFBASE_API void ANN_GBL_set_gdt_cfw(ANN_GBL_cfw_s* cfw);
PREFBASE_API void ANN_GBL_ask_id_symbol_cfw(ANN_GBL_cfw_s* cfw);
PREFBASE_API void ANN_GBL_set_id_symbol_cfw(ANN_GBL_cfw_s* cfw);
PREFBASE_API void ANN_GBL_ask_centerline_cfw(ANN_GBL_cfw_s* cfw);
PREFBASE_API void ANN_GBL_set_centerline_cfw(ANN_GBL_cfw_s* cfw);
PREFBASE_API void ANN_GBL_ask_intersection_cfw(ANN_GBL_cfw_s* cfw);
PREFBASE_API void ANN_GBL_set_intersection_cfw(ANN_GBL_cfw_s* cfw);
PREFBASE_API void ANN_GBL_ask_target_point_cfw(ANN_GBL_cfw_s* cfw);
PREFBASE_API void ANN_GBL_set_target_point_cfw(ANN_GBL_cfw_s* cfw);
PREFBASE_API void ANN_GBL_ask_ud_symbol_cfw(ANN_GBL_cfw_s* cfw);
PREFBASE_API void ANN_GBL_set_ud_symbol_cfw(ANN_GBL_cfw_s* cfw);
PREFBASE_API void ANN_GBL_ask_xhatch_cfw(ANN_GBL_cfw_s* cfw);
PREFBASE_API void ANN_GBL_set_xhatch_cfw(ANN_GBL_cfw_s* cfw);
PREFBASE_API void ANN_GBL_ask_dim_text_cfw(ANN_GBL_cfw_s* cfw);
PREFBASE_API void ANN_GBL_set_dim_text_cfw(ANN_GBL_cfw_s* cfw);
PREFBASE_API void ANN_GBL_ask_tol_text_cfw(ANN_GBL_cfw_s* cfw);
PREFBASE_API void ANN_GBL_set_tol_text_cfw(ANN_GBL_cfw_s* cfw);
PREFBASE_API void ANN_GBL_ask_appended_text_cfw(ANN_GBL_cfw_s* cfw);
PREFBASE_API void ANN_GBL_set_appended_text_cfw(ANN_GBL_cfw_s* cfw);
PREFBASE_API void ANN_GBL_ask_drafting_text_cfw(ANN_GBL_cfw_s* cfw);
PREFBASE_API void ANN_GBL_set_drafting_text_cfw(ANN_GBL_cfw_s* cfw);

/* ---- Compound accessors and records (a null argument does nothing) ------- */

/* The extension line 1 distance and the line past arrow distance. */
PREFBASE_API void ANN_GBL_ask_leader_parameters(double* line1_distance, double* past_arrow);
PREFBASE_API void ANN_GBL_ask_origin_modes(int modes[2]);
PREFBASE_API void ANN_GBL_set_origin_modes(int modes[2]);
/* Sized by length and height (flag 1): scale and aspect ratio 1.0 with the
 * stored height and length; otherwise the stored scale and aspect ratio with
 * height and length 0.0. */
PREFBASE_API void ANN_GBL_ask_user_symbol_preferences(ANN_GBL_user_symbol_preferences_s* prefs);
PREFBASE_API void ANN_GBL_ask_hatch_fill_preferences(ANN_GBL_hatch_fill_preferences_s* prefs);
PREFBASE_API void ANN_GBL_set_hatch_fill_preferences(ANN_GBL_hatch_fill_preferences_s* prefs);
/* The units and format settings that the Drafting defaults loaded. */
PREFBASE_API void ANN_GBL_ask_units_format_customer_defaults(ANN_GBL_units_format_preferences_s* prefs);

/* ---- Arrow-type maps ----------------------------------------------------- */

PREFBASE_API ANN_GBL_arrowhead_and_fill_type_t ANN_GBL_map_arrow_type_to_ann(ANN_GBL_arrowhead_type_t type,
                                                                             ANN_GBL_fill_status_t fill);
/* The arrowhead type of `value`; writes its fill status into *fill. */
PREFBASE_API ANN_GBL_arrowhead_type_t ANN_GBL_map_arrow_type_to_db(ANN_GBL_arrowhead_and_fill_type_t value,
                                                                   ANN_GBL_fill_status_t* fill);

/* ---- Library-private settings -------------------------------------------- */

/* Initially ANN_GBL_LINE_WIDTH_NORMAL. */
PREFBASE_API ANN_GBL_line_width_t ANN_GBL_ask_surface_finish_width(void);
PREFBASE_API void ANN_GBL_set_surface_finish_width(ANN_GBL_line_width_t width);
/* Initially 1. */
PREFBASE_API ANN_GBL_roughness_position_e ANN_GBL_ask_surface_finish_callout_alignment(void);
PREFBASE_API void ANN_GBL_set_surface_finish_callout_alignment(ANN_GBL_roughness_position_e alignment);

/* ---- Answers from the Drafting customer defaults --------------------------
 * Each asks the defaults engine for one Drafting_* default and falls back to
 * the value given when the files and the preference manager do not set it. */

/* "Drafting_angularToleranceUnits"; else ANN_GBL_DEGREES_MINUTES. */
PREFBASE_API ANN_GBL_angular_units_t ANN_GBL_ask_def_angular_tolerance_format(void);
/* "Drafting_angularSuppressZeros"; else ANN_GBL_DISPLAY_ZEROS. */
PREFBASE_API ANN_GBL_angular_suppress_zeros_t ANN_GBL_ask_def_angular_suppress_zeros(void);
/* "Drafting_cylCenterlineExtension" in part units; else 0.0625. */
PREFBASE_API double ANN_GBL_ask_def_cylindrical_cline_extension(void);
/* "Drafting_centerlineAutoCreate"; else 0. */
PREFBASE_API int ANN_GBL_ask_def_creation_cline_flag(void);
/* "Drafting_doubleDimsToSymmCenterlines": false only when set to 0. */
PREFBASE_API bool ANN_GBL_ask_def_dim_double_flag(void);
/* "Drafting_weldSymbolStandard" as text: "ANSI" ... "GB" exactly; else 0. */
PREFBASE_API ANN_GBL_weld_symbol_standard_t ANN_GBL_ask_def_weld_sym_std(void);
/* "Drafting_baselineDimensionOffset" in part units; else 0.5. */
PREFBASE_API double DIM_BASELINE_ask_def_baseline_offset(void);
/* "Drafting_chainDimensionOffset" in part units; else 0.0. */
PREFBASE_API double DIM_CHAIN_ask_def_chain_offset(void);
/* "Drafting_narrowDimensionDisplayType"; else ANN_GBL_NARROW_DISPLAY_NONE. */
PREFBASE_API ANN_GBL_narrow_display_type_e DIM_NARROW_ask_default_display_type(void);
/* "Drafting_narrowDimensionTextOrientation"; else horizontal. */
PREFBASE_API ANN_GBL_narrow_text_orientation_e DIM_NARROW_ask_default_text_orientation(void);
/* "Drafting_narrowDimensionArrowheadType"; else ANN_GBL_FILLED_DOT. */
PREFBASE_API ANN_GBL_arrowhead_and_fill_type_t DIM_NARROW_ask_default_arrow_type(void);
/* "Drafting_narrowDimensionTextOffset" in part units; else 10.0. */
PREFBASE_API double DIM_NARROW_ask_default_text_offset(void);
/* "Drafting_narrowDimensionLeaderAngle" (degrees); else 60.0. */
PREFBASE_API double DIM_NARROW_ask_default_leader_angle(void);
/* "Drafting_dimToleranceConversion", built-in value included; else the
 * tolerance-conversion field of dimspc. */
PREFBASE_API void drf_common_getparamdefault(int* out);
/* Loads "Drafting_SFsymbolLineWidth" (built-in value included) as the
 * surface-finish line width; changes nothing when the name is unknown. */
PREFBASE_API void ANN_GBL_ask_sf_symbol_customer_defaults(void);

PREFBASE_END_C

#ifdef __cplusplus

namespace QKS::Gateway::FontList {
enum FontType : int32_t {
    ZrFonts = 0,
    StandardFonts = 1,
    AllFonts = 9,
};
} // namespace QKS::Gateway::FontList

namespace QKS::Annot::GlobalPreference {

/* The fonts the drafting text may use, from the preference manager's
 * "Drafting_fontListOption" (0: all, 1: standard, other: ZR fonts); at a
 * raised checking level the debug flags "Annot::TextDisplay::UseZrFonts"
 * and "Annot::TextDisplay::UseStandardFonts" override it. */
PREFBASE_API QKS::Gateway::FontList::FontType GetFontTypeAllowed();

PREFBASE_API bool ANN_GBL_AskXhatchApparentMode();
PREFBASE_API void ANN_GBL_SetXhatchApparentMode(bool apparent);
PREFBASE_API double ANN_GBL_AskXhatchMargin();
PREFBASE_API void ANN_GBL_SetXhatchMargin(double margin);
/* Initially true. */
PREFBASE_API bool ANN_GBL_AskXhatchAutoTextIsland();
PREFBASE_API void ANN_GBL_SetXhatchAutoTextIsland(bool island);

} // namespace QKS::Annot::GlobalPreference

#include <cstddef>

/* ---- Layout pins --------------------------------------------------------- */

static_assert(sizeof(ANN_GBL_cfw_s) == 12);
static_assert(sizeof(dmcfwp_cw_s) == 8);

static_assert(offsetof(dimspctyp, extLineAngle) == 0);
static_assert(offsetof(dimspctyp, upperEnglishTol) == 8);
static_assert(offsetof(dimspctyp, lowerEnglishTol) == 16);
static_assert(offsetof(dimspctyp, dimensionTextAngle) == 24);
static_assert(offsetof(dimspctyp, charSize) == 32);
static_assert(offsetof(dimspctyp, idSymbolSize) == 40);
static_assert(offsetof(dimspctyp, symbolArrowSize) == 48);
static_assert(offsetof(dimspctyp, textToLineDist) == 56);
static_assert(offsetof(dimspctyp, extLine1Dist) == 64);
static_assert(offsetof(dimspctyp, linePastArrowDist) == 72);
static_assert(offsetof(dimspctyp, stubSize) == 80);
static_assert(offsetof(dimspctyp, reserved0) == 88);
static_assert(offsetof(dimspctyp, frameSize) == 152);
static_assert(offsetof(dimspctyp, gdtArrowFillDist) == 160);
static_assert(offsetof(dimspctyp, extLine2Dist) == 168);
static_assert(offsetof(dimspctyp, clExtDistance) == 176);
static_assert(offsetof(dimspctyp, clGapSize) == 184);
static_assert(offsetof(dimspctyp, clCrossSize) == 192);
static_assert(offsetof(dimspctyp, clAngle) == 200);
static_assert(offsetof(dimspctyp, intersectionDist) == 208);
static_assert(offsetof(dimspctyp, targetPointSize) == 216);
static_assert(offsetof(dimspctyp, targetPointAngle) == 224);
static_assert(offsetof(dimspctyp, upperMetricTol) == 232);
static_assert(offsetof(dimspctyp, lowerMetricTol) == 240);
static_assert(offsetof(dimspctyp, arrowheadFillDist) == 248);
static_assert(offsetof(dimspctyp, arrowheadAngle) == 256);
static_assert(offsetof(dimspctyp, arrowheadDotDiam) == 264);
static_assert(offsetof(dimspctyp, udSymbolScale) == 272);
static_assert(offsetof(dimspctyp, udAspectRatio) == 280);
static_assert(offsetof(dimspctyp, udSymbolLength) == 288);
static_assert(offsetof(dimspctyp, udSymbolHeight) == 296);
static_assert(offsetof(dimspctyp, charAspectRatio) == 304);
static_assert(offsetof(dimspctyp, charGapFactor) == 312);
static_assert(offsetof(dimspctyp, lineSpacingFactor) == 320);
static_assert(offsetof(dimspctyp, areaFillScale) == 328);
static_assert(offsetof(dimspctyp, areaFillAngle) == 336);
static_assert(offsetof(dimspctyp, foldedRadiusAngle) == 344);
static_assert(offsetof(dimspctyp, reserved1) == 352);
static_assert(offsetof(dimspctyp, clOffsetDistance) == 384);
static_assert(offsetof(dimspctyp, radToTextSpace) == 392);
static_assert(offsetof(dimspctyp, reserved2) == 400);
static_assert(offsetof(dimspctyp, textArrowPlacement) == 432);
static_assert(offsetof(dimspctyp, leaderOrientation) == 436);
static_assert(offsetof(dimspctyp, extLineDisplay) == 440);
static_assert(offsetof(dimspctyp, dualDimMode) == 444);
static_assert(offsetof(dimspctyp, decimalPlaces) == 448);
static_assert(offsetof(dimspctyp, tolPrecision) == 452);
static_assert(offsetof(dimspctyp, fractionDenom) == 456);
static_assert(offsetof(dimspctyp, dualDimPrecision) == 460);
static_assert(offsetof(dimspctyp, dualTolPrecision) == 464);
static_assert(offsetof(dimspctyp, dualFractionDenom) == 468);
static_assert(offsetof(dimspctyp, linearUnits) == 472);
static_assert(offsetof(dimspctyp, dualLinearUnits) == 476);
static_assert(offsetof(dimspctyp, fractionType) == 480);
static_assert(offsetof(dimspctyp, dualFractionType) == 484);
static_assert(offsetof(dimspctyp, toleranceType) == 488);
static_assert(offsetof(dimspctyp, textEntryMode) == 492);
static_assert(offsetof(dimspctyp, appTextPlacement) == 496);
static_assert(offsetof(dimspctyp, textOrientation) == 500);
static_assert(offsetof(dimspctyp, horizTextJust) == 504);
static_assert(offsetof(dimspctyp, diaRadPlacement) == 508);
static_assert(offsetof(dimspctyp, tolPlacement) == 512);
static_assert(offsetof(dimspctyp, angularUnits) == 516);
static_assert(offsetof(dimspctyp, decimalPointChar) == 520);
static_assert(offsetof(dimspctyp, charFont) == 524);
static_assert(offsetof(dimspctyp, charWidth) == 528);
static_assert(offsetof(dimspctyp, sizeRelation) == 532);
static_assert(offsetof(dimspctyp, arrowhead1Type) == 536);
static_assert(offsetof(dimspctyp, reserved3) == 540);
static_assert(offsetof(dimspctyp, alignPosition) == 556);
static_assert(offsetof(dimspctyp, reserved4) == 560);
static_assert(offsetof(dimspctyp, originModes) == 576);
static_assert(offsetof(dimspctyp, reserved5) == 584);
static_assert(offsetof(dimspctyp, tolvCompositeGdt) == 600);
static_assert(offsetof(dimspctyp, allAroundSymbol) == 604);
static_assert(offsetof(dimspctyp, gdtFillArrowhead) == 608);
static_assert(offsetof(dimspctyp, arcLengthSymbol) == 612);
static_assert(offsetof(dimspctyp, arrowDisplay) == 616);
static_assert(offsetof(dimspctyp, arrowhead2Type) == 620);
static_assert(offsetof(dimspctyp, radiusDimType) == 624);
static_assert(offsetof(dimspctyp, filledArrowhead) == 628);
static_assert(offsetof(dimspctyp, udSymbolSizeFlag) == 632);
static_assert(offsetof(dimspctyp, areaFillMaterial) == 636);
static_assert(offsetof(dimspctyp, verticalTextJust) == 640);
static_assert(offsetof(dimspctyp, clDisplayMode) == 644);
static_assert(offsetof(dimspctyp, trailingZerosMode) == 648);
static_assert(offsetof(dimspctyp, lineBetweenArrows) == 652);
static_assert(offsetof(dimspctyp, convertTolerance) == 656);
static_assert(offsetof(dimspctyp, dimFlipStatus) == 660);
static_assert(offsetof(dimspctyp, reserved6) == 664);
static_assert(offsetof(dimspctyp, draftingAidAngle) == 728);
static_assert(offsetof(dimspctyp, angularDimPrecision) == 736);
static_assert(offsetof(dimspctyp, angularTolPrecision) == 740);
static_assert(offsetof(dimspctyp, upperAngularTol) == 744);
static_assert(offsetof(dimspctyp, lowerAngularTol) == 752);
static_assert(offsetof(dimspctyp, xhatchApparentMode) == 760);
static_assert(offsetof(dimspctyp, inheritClineAngleFromAuxView) == 761);
static_assert(offsetof(dimspctyp, reserved7) == 762);
static_assert(offsetof(dimspctyp, xhatchMargin) == 768);
static_assert(sizeof(dimspctyp) == 776);

static_assert(offsetof(dmcfwptyp, reserved0) == 0);
static_assert(offsetof(dmcfwptyp, extLine1) == 64);
static_assert(offsetof(dmcfwptyp, extLine2) == 76);
static_assert(offsetof(dmcfwptyp, arrowLine1) == 88);
static_assert(offsetof(dmcfwptyp, arrowLine2) == 100);
static_assert(offsetof(dmcfwptyp, arrowhead1) == 112);
static_assert(offsetof(dmcfwptyp, arrowhead2) == 124);
static_assert(offsetof(dmcfwptyp, gdt) == 136);
static_assert(offsetof(dmcfwptyp, idSymbol) == 148);
static_assert(offsetof(dmcfwptyp, centerline) == 160);
static_assert(offsetof(dmcfwptyp, intersection) == 168);
static_assert(offsetof(dmcfwptyp, targetPoint) == 180);
static_assert(offsetof(dmcfwptyp, udSymbol) == 192);
static_assert(offsetof(dmcfwptyp, xhatch) == 204);
static_assert(offsetof(dmcfwptyp, dimText) == 212);
static_assert(offsetof(dmcfwptyp, tolText) == 224);
static_assert(offsetof(dmcfwptyp, appendedText) == 236);
static_assert(offsetof(dmcfwptyp, draftingText) == 248);
static_assert(sizeof(dmcfwptyp) == 260);

static_assert(offsetof(xhatch_s, angle) == 0);
static_assert(offsetof(xhatch_s, distance) == 8);
static_assert(offsetof(xhatch_s, tolerance) == 16);
static_assert(offsetof(xhatch_s, fileNameLength) == 24);
static_assert(offsetof(xhatch_s, fileName) == 28);
static_assert(offsetof(xhatch_s, patternNameLength) == 288);
static_assert(offsetof(xhatch_s, patternName) == 292);
static_assert(offsetof(xhatch_s, reserved0) == 324);
static_assert(sizeof(xhatch_s) == 328);

static_assert(offsetof(ANN_GBL_hatch_fill_preferences_s, fileName) == 24);
static_assert(offsetof(ANN_GBL_hatch_fill_preferences_s, patternName) == 273);
static_assert(offsetof(ANN_GBL_hatch_fill_preferences_s, areaFillMaterial) == 304);
static_assert(offsetof(ANN_GBL_hatch_fill_preferences_s, areaFillScale) == 312);
static_assert(offsetof(ANN_GBL_hatch_fill_preferences_s, color) == 328);
static_assert(offsetof(ANN_GBL_hatch_fill_preferences_s, margin) == 344);
static_assert(sizeof(ANN_GBL_hatch_fill_preferences_s) == 360);

static_assert(offsetof(ANN_GBL_units_format_preferences_s, displayTrailingZeros) == 12);
static_assert(offsetof(ANN_GBL_units_format_preferences_s, toleranceConversion) == 40);
static_assert(offsetof(ANN_GBL_units_format_preferences_s, dimLeadingZeros) == 48);
static_assert(offsetof(ANN_GBL_units_format_preferences_s, reservedInt) == 52);
static_assert(offsetof(ANN_GBL_units_format_preferences_s, reservedBytes) == 56);
static_assert(offsetof(ANN_GBL_units_format_preferences_s, reservedReal) == 64);
static_assert(sizeof(ANN_GBL_units_format_preferences_s) == 72);

#endif /* __cplusplus */

#endif /* PREFBASE_ANNOTATION_H */
