/* The modeling preference blocks that loading the Solids defaults fills:
 * `simpsurf`, the free-form construction setting, and `midsrf`, the colours
 * of midsurface features. Other binaries read them by byte offset, so the
 * layout is fixed: every offset below is pinned. Both start zeroed. */
#ifndef PREFBASE_MODELING_H
#define PREFBASE_MODELING_H

#include <stdint.h>

#include "prefbase/export.h"

PREFBASE_BEGIN_C

typedef struct simpsurf_s {
    /* 0: what free-form construction makes, 0 or 1
     * (Solids_FreeFormConstructionResult) */
    int32_t freeFormConstructionResult;
} simpsurf_s;

/* The colour that leaves a midsurface in the colour it would have anyway. */
#define MIDSRF_DEFAULT_COLOR 2147483647

/* Colour numbers 1 to 216. */
typedef struct MIDSRF_customer_defaults_s {
    int32_t sideOneColor;    /* 0 */
    int32_t sideTwoColor;    /* 4 */
    int32_t defFaceOneColor; /* 8 */
    int32_t defFaceTwoColor; /* 12 */
    int32_t midsurfaceColor; /* 16; or MIDSRF_DEFAULT_COLOR */
} MIDSRF_customer_defaults_s;

PREFBASE_API extern simpsurf_s simpsurf;
PREFBASE_API extern MIDSRF_customer_defaults_s midsrf;

PREFBASE_END_C

#ifdef __cplusplus
#include <cstddef>
static_assert(offsetof(simpsurf_s, freeFormConstructionResult) == 0);
static_assert(sizeof(simpsurf_s) == 4);
static_assert(offsetof(MIDSRF_customer_defaults_s, sideOneColor) == 0);
static_assert(offsetof(MIDSRF_customer_defaults_s, sideTwoColor) == 4);
static_assert(offsetof(MIDSRF_customer_defaults_s, defFaceOneColor) == 8);
static_assert(offsetof(MIDSRF_customer_defaults_s, defFaceTwoColor) == 12);
static_assert(offsetof(MIDSRF_customer_defaults_s, midsurfaceColor) == 16);
static_assert(sizeof(MIDSRF_customer_defaults_s) == 20);
#endif

#endif /* PREFBASE_MODELING_H */
