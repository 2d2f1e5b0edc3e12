// The solid density of pxdens as the applications read it, its conversion
// between units and the check of a density against the customer defaults.
#include <cmath>

#include "prefbase/blocks.h"
#include "prefbase/density.h"
#include "prefbase/platform/solra.h"
#include "prefbase/services.h"

namespace prefbase::services {
namespace {

constexpr int kUnitsCount = 4;

bool is_units_code(int units) { return units >= PXDENS_POUNDS_PER_CUBIC_INCH && units <= kUnitsCount; }

// Factor from the units of the row to the units of the column (codes 1 to 4:
// lb/in3, lb/ft3, g/cm3, kg/m3). These are the constants callers have always
// got, kept literally rather than computed so that conversions match bit for
// bit. The diagonal is never used.
constexpr double kFactors[kUnitsCount][kUnitsCount] = {
    {1.0, 1728.0, 27.679899962366484, 27679.899962366486},
    {0.0005787037037037037, 1.0, 0.01601846062636949, 16.01846062636949},
    {0.036127298196872, 62.42797128419483, 1.0, 1000.0},
    {3.6127298196871995e-5, 0.06242797128419483, 0.001, 1.0},
};

// A density must be a number of matter: positive and normal, or no matter.
bool acceptable_density(double density)
{
    MACH_real_classification_t kind = MACH_classify_double(density);
    return kind == MACH_REAL_POSITIVE_NORMAL || kind == MACH_REAL_ZERO;
}

} // namespace
} // namespace prefbase::services

using namespace prefbase::services;

extern "C" {

PREFBASE_API void pxdens_read_pxdens(double* density)
{
    if (density != nullptr)
        *density = pxdens.readDensity;
}

PREFBASE_API void pxdens_read_qkdens(int* units, double* density)
{
    if (units != nullptr)
        *units = pxdens.units;
    if (density != nullptr)
        *density = pxdens.density;
}

PREFBASE_API void apx005(int* units)
{
    if (units == nullptr)
        return;
    int from = pxdens.units;
    int to = *units;
    pxdens.units = to;
    if (from != to && is_units_code(from) && is_units_code(to))
        pxdens.density *= kFactors[from - 1][to - 1];
}

PREFBASE_API bool PXDENS_validate_density(double density, int /*units*/, double* valid_density, int* valid_units)
{
    if (!acceptable_density(density))
        return false;
    if (valid_density != nullptr)
        *valid_density = std::fabs(cdcom.solidDensity);
    if (valid_units != nullptr)
        *valid_units = is_units_code(cdcom.solidDensityUnits) ? cdcom.solidDensityUnits : PXDENS_POUNDS_PER_CUBIC_INCH;
    return true;
}

} // extern "C"
