// The plot tolerance: read once from the defaults unless set first.
#include <cmath>

#include "prefbase/catalogue.h"
#include "prefbase/defaults.h"
#include "prefbase/services.h"

namespace prefbase::services {
namespace {

double storedTolerance = PLOT_DEFAULT_TOLERANCE;
bool toleranceLoaded = false;

// Tolerances below the smallest one, NaN included, would stall or break the
// plot; they are stored as the smallest.
void store_tolerance(double tolerance)
{
    storedTolerance = tolerance >= PLOT_SMALLEST_TOLERANCE ? tolerance : PLOT_SMALLEST_TOLERANCE;
    toleranceLoaded = true;
}

// A site may ask for a finer tolerance than a caller may set: any positive
// finite value from the defaults is kept. Only what no plot can use is
// replaced.
void store_tolerance_from_defaults(double tolerance)
{
    storedTolerance = tolerance > 0.0 && std::isfinite(tolerance) ? tolerance : PLOT_SMALLEST_TOLERANCE;
    toleranceLoaded = true;
}

double tolerance_from_defaults()
{
    char name[] = "QK_plot_tolerance";
    double tolerance = 0.0;
    if (cdUIgetDefault(name, QK_FREAL, CDUI_UNITS_NONE, &tolerance) == CDUI_NOT_FOUND)
        return PLOT_DEFAULT_TOLERANCE;
    return tolerance;
}

} // namespace
} // namespace prefbase::services

using namespace prefbase::services;

extern "C" {

PREFBASE_API double plot_ask_tolerance(void)
{
    if (!toleranceLoaded)
        store_tolerance_from_defaults(tolerance_from_defaults());
    return storedTolerance;
}

PREFBASE_API void plot_set_tolerance(double tolerance) { store_tolerance(tolerance); }

} // extern "C"
