// Shared pieces of the annotation accessors.
#ifndef PREFBASE_ACCESSORS_ANN_GBL_INTERNAL_H
#define PREFBASE_ACCESSORS_ANN_GBL_INTERNAL_H

#include "prefbase/annotation.h"

namespace prefbase::accessors {

// Degrees per radian and radians per degree as the applications have always
// converted annotation angles. They are these literals, not 180/pi and pi/180
// worked out at run time: the two differ in the last bits, and angles must
// round-trip exactly as they did.
inline constexpr double kDegreesPerRadian = 57.29577951308235;
inline constexpr double kRadiansPerDegree = 0.01745329251994328;

// Settings of the family that are not part of any exported block.
extern ANN_GBL_line_width_t surfaceFinishWidth;
extern ANN_GBL_roughness_position_e surfaceFinishCalloutAlignment;
extern bool xhatchAutoTextIsland;

// Whether argument checks and notes are switched on.
bool checking_raised();

} // namespace prefbase::accessors

#endif // PREFBASE_ACCESSORS_ANN_GBL_INTERNAL_H
