// The maps from the preference manager's codes to the selection-intent rule
// masks and geometry types of the machining applications.
#include <iterator>

#include "prefbase/accessors/ccd_query.h"

namespace prefbase::accessors::ccd {
namespace {

// Masks of preference codes 1 to 10. Codes 6 and 7 give 64 and 32: the
// rules were numbered before their masks were.
constexpr int kFaceRuleMasks[] = {1, 2, 4, 8, 16, 64, 32, 512, 1024, 2048};
// Masks of preference codes 1 to 8.
constexpr int kCurveRuleMasks[] = {1, 2, 4, 128, 8, 16, 256, 512};
constexpr int kOtherRule = 1;

// Geometry types of preference codes 0 to 9.
constexpr int kGeometryTypes[] = {0, 1, 3, 4, 5, 6, 7, 8, 10, 12};
constexpr int kOtherGeometry = 6;

template <size_t N> int mapped(const int (&map)[N], int first, int code, int other)
{
    const long index = static_cast<long>(code) - first;
    return index >= 0 && index < static_cast<long>(std::size(map)) ? map[index] : other;
}

} // namespace

int face_rule_mask(int code) { return mapped(kFaceRuleMasks, 1, code, kOtherRule); }

int curve_rule_mask(int code) { return mapped(kCurveRuleMasks, 1, code, kOtherRule); }

CCD_GEOMETRY_type_t geometry_type(int code)
{
    return static_cast<CCD_GEOMETRY_type_t>(mapped(kGeometryTypes, 0, code, kOtherGeometry));
}

} // namespace prefbase::accessors::ccd
