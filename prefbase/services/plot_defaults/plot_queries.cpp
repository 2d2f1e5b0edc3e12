// Plot defaults answered from the customer defaults, and the tolerance forms
// of older callers.
#include <cstdint>
#include <string>

#include "prefbase/catalogue.h"
#include "prefbase/defaults.h"
#include "prefbase/plot.h"
#include "prefbase/services.h"

namespace prefbase::plot {
namespace {

int ask_keyword(const char* defaultName)
{
    std::string name = defaultName;
    int32_t code = 0;
    // A keyword that is not set reads as 0, the same as a set keyword whose code is 0.
    return cdUIgetDefault(name.data(), QK_VALUE, CDUI_UNITS_NONE, &code) == CDUI_NOT_FOUND ? 0 : code;
}

double ask_real(const char* defaultName, int unitRule, double fallback)
{
    // Copied because cdUIgetDefault takes a modifiable name.
    std::string name = defaultName;
    double value = 0.0;
    // unitRule is handed to the read. Only CDUI_NOT_FOUND gives the fallback; any other result
    // returns the value as read.
    return cdUIgetDefault(name.data(), QK_FREAL, unitRule, &value) == CDUI_NOT_FOUND ? fallback : value;
}

void ask_origin(const char* xName, const char* yName, int unitRule, PLOTCOORD* origin)
{
    if (origin == nullptr)
        return;
    // Each coordinate falls back to 0.0 on its own, so one can be set while the other is not.
    origin->x = ask_real(xName, unitRule, 0.0);
    origin->y = ask_real(yName, unitRule, 0.0);
}

} // namespace
} // namespace prefbase::plot

using namespace prefbase::plot;

extern "C" {

PREFBASE_API int plot_ask_banner_default(void) { return ask_keyword("QK_bannerDefaultBanner"); }

PREFBASE_API int plot_ask_pen_default(void) { return ask_keyword("QK_plotPenType"); }

PREFBASE_API int plot_ask_source_default(void) { return ask_keyword("QK_plotSource"); }

PREFBASE_API void PLOT_ask_plotterOrig_default(int unit_rule, PLOTCOORD* origin)
{
    ask_origin("QK_plotterOriginDX", "QK_plotterOriginDY", unit_rule, origin);
}

PREFBASE_API void plot_ask_drawingOrig_default(int unit_rule, PLOTCOORD* origin)
{
    ask_origin("QK_drawingOriginX", "QK_drawingOriginY", unit_rule, origin);
}

PREFBASE_API void plot_set_tolerance_default(void)
{
    // Read without unit conversion; PLOT_DEFAULT_TOLERANCE is used when the default is not set.
    plot_set_tolerance(ask_real("QK_plotTolerance", CDUI_UNITS_NONE, PLOT_DEFAULT_TOLERANCE));
}

// Pointer forms for callers that pass by reference; a null pointer is ignored.
PREFBASE_API void plot_ftn_ask_tolerance(double* tolerance)
{
    if (tolerance != nullptr)
        *tolerance = plot_ask_tolerance();
}

PREFBASE_API void plot_ftn_set_tolerance(double* tolerance)
{
    if (tolerance != nullptr)
        plot_set_tolerance(*tolerance);
}

} // extern "C"
