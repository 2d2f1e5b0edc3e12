// Plain ask/set pairs: the ask returns the stored field, the set stores its
// argument. One line per pair; the pairs whose names differ share a field
// (for example ANN_GBL_ask_text_just / ANN_GBL_set_horiz_text_just).
#include "prefbase/accessors/ann_gbl_internal.h"

using namespace prefbase::accessors;

// AskType is what the ask returns, SetType what the set takes.
#define ANN_GBL_PAIR(AskType, ask, SetType, set, field)                                                  \
    PREFBASE_API AskType ask(void) { return static_cast<AskType>(field); }                               \
    PREFBASE_API void set(SetType value) { field = value; }

// Ask-only form of the pair, for fields this file never sets. Character font and width do change
// here: the dimension-text and drafting-text colour/font/width sets in ann_gbl_cfw.cpp write
// dimspc.charFont and dimspc.charWidth, and the asks below then return those values.
#define ANN_GBL_ASK(Type, ask, field)                                                                    \
    PREFBASE_API Type ask(void) { return static_cast<Type>(field); }

extern "C" {

// clang-format off
ANN_GBL_PAIR(double, ANN_GBL_ask_upper_english_tol,   double, ANN_GBL_set_upper_english_tol,   dimspc.upperEnglishTol)
ANN_GBL_PAIR(double, ANN_GBL_ask_lower_english_tol,   double, ANN_GBL_set_lower_english_tol,   dimspc.lowerEnglishTol)
ANN_GBL_PAIR(double, ANN_GBL_ask_id_symbol_size,      double, ANN_GBL_set_id_symbol_size,      dimspc.idSymbolSize)
ANN_GBL_PAIR(double, ANN_GBL_ask_symbol_arrow_size,   double, ANN_GBL_set_symbol_arrow_size,   dimspc.symbolArrowSize)
ANN_GBL_PAIR(double, ANN_GBL_ask_text_to_line_dist,   double, ANN_GBL_set_text_to_line_dist,   dimspc.textToLineDist)
ANN_GBL_PAIR(double, ANN_GBL_ask_pos_ext_line1_dist,  double, ANN_GBL_set_pos_ext_line1_dist,  dimspc.extLine1Dist)
ANN_GBL_PAIR(double, ANN_GBL_ask_line_past_arrow_dis, double, ANN_GBL_set_line_past_arrow_dis, dimspc.linePastArrowDist)
ANN_GBL_PAIR(double, ANN_GBL_ask_stub_size,           double, ANN_GBL_set_stub_size,           dimspc.stubSize)
ANN_GBL_PAIR(double, ANN_GBL_ask_frame_size,          double, ANN_GBL_set_frame_size,          dimspc.frameSize)
ANN_GBL_PAIR(double, ANN_GBL_ask_fp_arrow_fill_dist,  double, ANN_GBL_set_gdt_arrow_fill_dist, dimspc.gdtArrowFillDist)
ANN_GBL_PAIR(double, ANN_GBL_ask_pos_ext_line2_dist,  double, ANN_GBL_set_pos_ext_line2_dist,  dimspc.extLine2Dist)
ANN_GBL_PAIR(double, ANN_GBL_ask_cl_ext_distance,     double, ANN_GBL_set_cl_ext_distance,     dimspc.clExtDistance)
ANN_GBL_PAIR(double, ANN_GBL_ask_cl_gap_size,         double, ANN_GBL_set_cl_gap_size,         dimspc.clGapSize)
ANN_GBL_PAIR(double, ANN_GBL_ask_cl_cross_size,       double, ANN_GBL_set_cl_cross_size,       dimspc.clCrossSize)
ANN_GBL_PAIR(double, ANN_GBL_ask_intersection_dist,   double, ANN_GBL_set_intersection_dist,   dimspc.intersectionDist)
ANN_GBL_PAIR(double, ANN_GBL_ask_target_point_size,   double, ANN_GBL_set_target_point_size,   dimspc.targetPointSize)
ANN_GBL_PAIR(double, ANN_GBL_ask_upper_metric_tol,    double, ANN_GBL_set_upper_metric_tol,    dimspc.upperMetricTol)
ANN_GBL_PAIR(double, ANN_GBL_ask_lower_metric_tol,    double, ANN_GBL_set_lower_metric_tol,    dimspc.lowerMetricTol)
ANN_GBL_PAIR(double, ANN_GBL_ask_arrowhead_fill_dist, double, ANN_GBL_set_arrowhead_fill_dist, dimspc.arrowheadFillDist)
ANN_GBL_PAIR(double, ANN_GBL_ask_arrowhead_dot_diam,  double, ANN_GBL_set_arrowhead_dot_diam,  dimspc.arrowheadDotDiam)
ANN_GBL_PAIR(double, ANN_GBL_ask_area_fill_scale,     double, ANN_GBL_set_area_fill_scale,     dimspc.areaFillScale)
ANN_GBL_PAIR(double, ANN_GBL_ask_cl_offset_distance,  double, ANN_GBL_set_cl_offset_distance,  dimspc.clOffsetDistance)
ANN_GBL_PAIR(double, ANN_GBL_ask_rad_to_text_space,   double, ANN_GBL_set_rad_to_text_space,   dimspc.radToTextSpace)
ANN_GBL_PAIR(double, ANN_GBL_ask_upper_angular_tol,   double, ANN_GBL_set_upper_angular_tol,   dimspc.upperAngularTol)
ANN_GBL_PAIR(double, ANN_GBL_ask_lower_angular_tol,   double, ANN_GBL_set_lower_angular_tol,   dimspc.lowerAngularTol)

ANN_GBL_PAIR(ANN_GBL_text_arrow_placement_t,    ANN_GBL_ask_text_arrow_place,     ANN_GBL_text_arrow_placement_t,    ANN_GBL_set_text_arrow_place,     dimspc.textArrowPlacement)
ANN_GBL_PAIR(ANN_GBL_leader_orientation_t,      ANN_GBL_ask_leader_orientation,   ANN_GBL_leader_orientation_t,      ANN_GBL_set_leader_orientation,   dimspc.leaderOrientation)
ANN_GBL_PAIR(ANN_GBL_extension_line_display_t,  ANN_GBL_ask_ext_line_display,     ANN_GBL_extension_line_display_t,  ANN_GBL_set_ext_line_display,     dimspc.extLineDisplay)
ANN_GBL_PAIR(ANN_GBL_dual_dim_mode_t,           ANN_GBL_ask_dual_dim_mode,        ANN_GBL_dual_dim_mode_t,           ANN_GBL_set_dual_dim_mode,        dimspc.dualDimMode)
ANN_GBL_PAIR(int,                               ANN_GBL_ask_decimal_places,       int,                               ANN_GBL_set_decimal_places,       dimspc.decimalPlaces)
ANN_GBL_PAIR(int,                               ANN_GBL_ask_tol_precision,        int,                               ANN_GBL_set_tol_precision,        dimspc.tolPrecision)
ANN_GBL_PAIR(ANN_GBL_fraction_denominator_t,    ANN_GBL_ask_fraction_denom,       ANN_GBL_fraction_denominator_t,    ANN_GBL_set_fraction_denom,       dimspc.fractionDenom)
ANN_GBL_PAIR(int,                               ANN_GBL_ask_dual_dim_precision,   int,                               ANN_GBL_set_dual_dim_precision,   dimspc.dualDimPrecision)
ANN_GBL_PAIR(int,                               ANN_GBL_ask_dual_tol_precision,   int,                               ANN_GBL_set_dual_tol_precision,   dimspc.dualTolPrecision)
ANN_GBL_PAIR(ANN_GBL_fraction_denominator_t,    ANN_GBL_ask_dual_fraction_denom,  ANN_GBL_fraction_denominator_t,    ANN_GBL_set_dual_fraction_denom,  dimspc.dualFractionDenom)
ANN_GBL_PAIR(int,                               ANN_GBL_ask_linear_units,         ANN_GBL_linear_units_t,            ANN_GBL_set_linear_units,         dimspc.linearUnits)
ANN_GBL_PAIR(ANN_GBL_linear_units_t,            ANN_GBL_ask_dual_linear_units,    ANN_GBL_linear_units_t,            ANN_GBL_set_dual_linear_units,    dimspc.dualLinearUnits)
ANN_GBL_PAIR(ANN_GBL_fraction_type_t,           ANN_GBL_ask_fraction_type,        ANN_GBL_fraction_type_t,           ANN_GBL_set_fraction_type,        dimspc.fractionType)
ANN_GBL_PAIR(ANN_GBL_fraction_type_t,           ANN_GBL_ask_dual_fraction_type,   ANN_GBL_fraction_type_t,           ANN_GBL_set_dual_fraction_type,   dimspc.dualFractionType)
ANN_GBL_PAIR(ANN_GBL_tolerance_type_t,          ANN_GBL_ask_tolerance_type,       ANN_GBL_tolerance_type_t,          ANN_GBL_set_tolerance_type,       dimspc.toleranceType)
ANN_GBL_PAIR(ANN_GBL_text_entry_mode_t,         ANN_GBL_ask_text_entry_mode,      ANN_GBL_text_entry_mode_t,         ANN_GBL_set_text_entry_mode,      dimspc.textEntryMode)
ANN_GBL_PAIR(ANN_GBL_appended_text_placement_t, ANN_GBL_ask_app_text_placement,   ANN_GBL_appended_text_placement_t, ANN_GBL_set_app_text_placement,   dimspc.appTextPlacement)
ANN_GBL_PAIR(ANN_GBL_text_orientation_t,        ANN_GBL_ask_text_orientation,     ANN_GBL_text_orientation_t,        ANN_GBL_set_text_orientation,     dimspc.textOrientation)
ANN_GBL_PAIR(int,                               ANN_GBL_ask_text_just,            ANN_GBL_text_just_t,               ANN_GBL_set_horiz_text_just,      dimspc.horizTextJust)
ANN_GBL_PAIR(ANN_GBL_dia_rad_placement_t,       ANN_GBL_ask_dia_rad_placement,    ANN_GBL_dia_rad_placement_t,       ANN_GBL_set_dia_rad_placement,    dimspc.diaRadPlacement)
ANN_GBL_PAIR(ANN_GBL_tol_placement_t,           ANN_GBL_ask_tol_placement,        ANN_GBL_tol_placement_t,           ANN_GBL_set_tol_placement,        dimspc.tolPlacement)
ANN_GBL_PAIR(ANN_GBL_angular_units_t,           ANN_GBL_ask_angular_units,        ANN_GBL_angular_units_t,           ANN_GBL_set_angular_units,        dimspc.angularUnits)
ANN_GBL_PAIR(int,                               ANN_GBL_ask_decimal_point,        ANN_GBL_decimal_point_char_t,      ANN_GBL_set_decimal_point_char,   dimspc.decimalPointChar)
ANN_GBL_PAIR(ANN_GBL_size_relation_t,           ANN_GBL_ask_size_relation,        ANN_GBL_size_relation_t,           ANN_GBL_set_size_relation,        dimspc.sizeRelation)
ANN_GBL_PAIR(ANN_GBL_arrowhead_type_t,          ANN_GBL_ask_arrowhead1_type,      ANN_GBL_arrowhead_type_t,          ANN_GBL_set_arrowhead1_type,      dimspc.arrowhead1Type)
ANN_GBL_PAIR(ANN_GBL_align_position_t,          ANN_GBL_ask_align_position,       ANN_GBL_align_position_t,          ANN_GBL_set_align_position,       dimspc.alignPosition)
ANN_GBL_PAIR(ANN_GBL_display_status_t,          ANN_GBL_ask_all_around_symbol,    ANN_GBL_display_status_t,          ANN_GBL_set_all_around_symbol,    dimspc.allAroundSymbol)
ANN_GBL_PAIR(int,                               ANN_GBL_ask_fill_fp_arrowheads,   ANN_GBL_display_status_t,          ANN_GBL_set_gdt_fill_arrowhead,   dimspc.gdtFillArrowhead)
ANN_GBL_PAIR(ANN_GBL_display_status_t,          ANN_GBL_ask_arc_length_symbol,    ANN_GBL_display_status_t,          ANN_GBL_set_arc_length_symbol,    dimspc.arcLengthSymbol)
ANN_GBL_PAIR(ANN_GBL_arrow_display_t,           ANN_GBL_ask_arrow_display,        ANN_GBL_arrow_display_t,           ANN_GBL_set_arrow_display,        dimspc.arrowDisplay)
ANN_GBL_PAIR(ANN_GBL_arrowhead_type_t,          ANN_GBL_ask_arrowhead2_type,      ANN_GBL_arrowhead_type_t,          ANN_GBL_set_arrowhead2_type,      dimspc.arrowhead2Type)
ANN_GBL_PAIR(ANN_GBL_radius_dim_type_t,         ANN_GBL_ask_radius_dim_type,      ANN_GBL_radius_dim_type_t,         ANN_GBL_set_radius_dim_type,      dimspc.radiusDimType)
ANN_GBL_PAIR(ANN_GBL_fill_status_t,             ANN_GBL_ask_filled_arrowhead,     ANN_GBL_fill_status_t,             ANN_GBL_set_filled_arrowhead,     dimspc.filledArrowhead)
ANN_GBL_PAIR(int,                               ANN_GBL_ask_ud_symbol_size_flag,  int,                               ANN_GBL_set_ud_symbol_size_flag,  dimspc.udSymbolSizeFlag)
ANN_GBL_PAIR(ANN_GBL_area_fill_material_t,      ANN_GBL_ask_area_fill_material,   ANN_GBL_area_fill_material_t,      ANN_GBL_set_area_fill_material,   dimspc.areaFillMaterial)
ANN_GBL_PAIR(ANN_GBL_cl_display_mode_t,         ANN_GBL_ask_cl_display_mode,      ANN_GBL_cl_display_mode_t,         ANN_GBL_set_cl_display_mode,      dimspc.clDisplayMode)
ANN_GBL_PAIR(ANN_GBL_trailing_zeros_display_t,  ANN_GBL_ask_trailing_zeros_mode,  ANN_GBL_trailing_zeros_display_t,  ANN_GBL_set_trailing_zeros_mode,  dimspc.trailingZerosMode)
ANN_GBL_PAIR(ANN_GBL_display_status_t,          ANN_GBL_ask_line_between_arrows,  ANN_GBL_display_status_t,          ANN_GBL_set_line_between_arrows,  dimspc.lineBetweenArrows)
ANN_GBL_PAIR(ANN_GBL_status_t,                  ANN_GBL_ask_convert_tolerance,    ANN_GBL_status_t,                  ANN_GBL_set_convert_tolerance,    dimspc.convertTolerance)
ANN_GBL_PAIR(ANN_GBL_dim_flip_t,                ANN_GBL_ask_dim_flip_status,      ANN_GBL_dim_flip_t,                ANN_GBL_set_dim_flip_status,      dimspc.dimFlipStatus)
ANN_GBL_PAIR(int,                               ANN_GBL_ask_angular_dim_precision, int,                              ANN_GBL_set_angular_dim_precision, dimspc.angularDimPrecision)
ANN_GBL_PAIR(int,                               ANN_GBL_ask_angular_tol_precision, int,                              ANN_GBL_set_angular_tol_precision, dimspc.angularTolPrecision)

ANN_GBL_PAIR(bool, ANN_GBL_ask_inherit_cline_angle_from_aux_view, bool, ANN_GBL_set_inherit_cline_angle_from_aux_view, dimspc.inheritClineAngleFromAuxView)

ANN_GBL_PAIR(double, ANN_GBL_ask_xhatch_distance, double, ANN_GBL_set_xhatch_distance, xhatch.distance)
ANN_GBL_PAIR(double, ANN_GBL_ask_xhatch_tol,      double, ANN_GBL_set_xhatch_tol,      xhatch.tolerance)

ANN_GBL_PAIR(ANN_GBL_line_width_t,         ANN_GBL_ask_surface_finish_width,             ANN_GBL_line_width_t,         ANN_GBL_set_surface_finish_width,             surfaceFinishWidth)
ANN_GBL_PAIR(ANN_GBL_roughness_position_e, ANN_GBL_ask_surface_finish_callout_alignment, ANN_GBL_roughness_position_e, ANN_GBL_set_surface_finish_callout_alignment, surfaceFinishCalloutAlignment)

// Fields that the applications and the Drafting load write.
ANN_GBL_ASK(double, ANN_GBL_ask_char_size,           dimspc.charSize)
ANN_GBL_ASK(double, ANN_GBL_ask_aspect_ratio,        dimspc.charAspectRatio)
ANN_GBL_ASK(double, ANN_GBL_ask_gap_factor,          dimspc.charGapFactor)
ANN_GBL_ASK(double, ANN_GBL_ask_line_spacing_factor, dimspc.lineSpacingFactor)
ANN_GBL_ASK(int,    ANN_GBL_ask_char_font,           dimspc.charFont)
ANN_GBL_ASK(int,    ANN_GBL_ask_char_width,          dimspc.charWidth)
// clang-format on

PREFBASE_API bool ANN_GBL_is_tolv_composite_gdt(void)
{
    // Only a stored 1 counts as composite: 0, 2 or any other value gives false, unlike a plain
    // truth test of the field.
    return dimspc.tolvCompositeGdt == 1;
}

} // extern "C"
