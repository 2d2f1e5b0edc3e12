/* The density block `pxdens`: the solid density and its units as the
 * applications keep them, and the accuracy of mass-property calculations
 * that loading the Solids defaults fills. Other binaries read it by byte
 * offset, so the layout is fixed: every offset below is pinned. It starts
 * zeroed. */
#ifndef PREFBASE_DENSITY_H
#define PREFBASE_DENSITY_H

#include <stdint.h>

#include "prefbase/export.h"

PREFBASE_BEGIN_C

/* Density units codes. */
#define PXDENS_POUNDS_PER_CUBIC_INCH 1
#define PXDENS_POUNDS_PER_CUBIC_FOOT 2
#define PXDENS_GRAMS_PER_CUBIC_CENTIMETRE 3
#define PXDENS_KILOGRAMS_PER_CUBIC_METRE 4

typedef struct pxdens_s {
    double density;           /* 0: in the units below */
    double readDensity;       /* 8: what pxdens_read_pxdens hands out */
    double massPropsAccuracy; /* 16: 0 < accuracy <= 1 (Solids_MassPropsAccuracy) */
    int32_t units;            /* 24: one of the density units codes */
} pxdens_s;

PREFBASE_API extern pxdens_s pxdens;

PREFBASE_END_C

#ifdef __cplusplus
#include <cstddef>
static_assert(offsetof(pxdens_s, density) == 0);
static_assert(offsetof(pxdens_s, readDensity) == 8);
static_assert(offsetof(pxdens_s, massPropsAccuracy) == 16);
static_assert(offsetof(pxdens_s, units) == 24);
static_assert(sizeof(pxdens_s) == 32);
#endif

#endif /* PREFBASE_DENSITY_H */
