// The exported annotation blocks and the family's private settings.
#include "prefbase/accessors/ann_gbl_internal.h"
#include "prefbase/platform/solra.h"

// Zero at load: the Drafting load and the applications fill them.
extern "C" {
PREFBASE_API dimspctyp dimspc;
PREFBASE_API dmcfwptyp dmcfwp;
PREFBASE_API xhatch_s xhatch;
}

namespace prefbase::accessors {

ANN_GBL_line_width_t surfaceFinishWidth = ANN_GBL_LINE_WIDTH_NORMAL;
ANN_GBL_roughness_position_e surfaceFinishCalloutAlignment = 1;
bool xhatchAutoTextIsland = true;

bool checking_raised()
{
    return MACH__checking_level > 0;
}

} // namespace prefbase::accessors
