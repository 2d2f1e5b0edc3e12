// Angle pairs: the fields hold radians, the callers work in degrees.
#include "prefbase/accessors/ann_gbl_internal.h"

using namespace prefbase::accessors;

// The set converts degrees to radians and the ask converts back, both with the fixed constants
// from ann_gbl_internal.h. The field itself therefore always holds radians, whichever pair wrote
// it.
#define ANN_GBL_ANGLE_PAIR(ask, set, field)                                                              \
    PREFBASE_API double ask(void) { return field * kDegreesPerRadian; }                                  \
    PREFBASE_API void set(double degrees) { field = degrees * kRadiansPerDegree; }

extern "C" {

// clang-format off
ANN_GBL_ANGLE_PAIR(ANN_GBL_ask_ext_line_angle,       ANN_GBL_set_ext_line_angle,       dimspc.extLineAngle)
ANN_GBL_ANGLE_PAIR(ANN_GBL_ask_dimension_text_angle, ANN_GBL_set_dimension_text_angle, dimspc.dimensionTextAngle)
ANN_GBL_ANGLE_PAIR(ANN_GBL_ask_cl_angle,             ANN_GBL_set_cl_angle,             dimspc.clAngle)
ANN_GBL_ANGLE_PAIR(ANN_GBL_ask_target_point_angle,   ANN_GBL_set_target_point_angle,   dimspc.targetPointAngle)
ANN_GBL_ANGLE_PAIR(ANN_GBL_ask_arrowhead_angle,      ANN_GBL_set_arrowhead_angle,      dimspc.arrowheadAngle)
ANN_GBL_ANGLE_PAIR(ANN_GBL_ask_area_fill_angle,      ANN_GBL_set_area_fill_angle,      dimspc.areaFillAngle)
ANN_GBL_ANGLE_PAIR(ANN_GBL_ask_folded_radius_angle,  ANN_GBL_set_folded_radius_angle,  dimspc.foldedRadiusAngle)
ANN_GBL_ANGLE_PAIR(ANN_GBL_ask_drafting_aid_angle,   ANN_GBL_set_drafting_aid_angle,   dimspc.draftingAidAngle)
ANN_GBL_ANGLE_PAIR(ANN_GBL_ask_xhatch_angle,         ANN_GBL_set_xhatch_angle,         xhatch.angle)
// clang-format on

// The one angle ask without conversion: callers of this name want radians.
PREFBASE_API double ANN_GBL_ask_folded_angle_radius(void)
{
    // Reads the same field as ANN_GBL_ask_folded_radius_angle, without conversion. For a stored
    // 0.5, this gives 0.5 while the other gives 0.5 * 57.29577951308235, about 28.65.
    return dimspc.foldedRadiusAngle;
}

} // extern "C"
