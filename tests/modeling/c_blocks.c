/* The blocks that the Solids defaults load, read by a C caller: through the
 * members the public headers name, and srfc1 of the math library by byte
 * offset. */
#include "tests/modeling/c_blocks.h"

#include <string.h>

#include "prefbase/blocks.h"
#include "prefbase/density.h"
#include "prefbase/modeling.h"
#include "prefbase/platform/numora.h"

/* Each member is copied from the global blocks into out, so out must point to a writable struct.
   Because this file is compiled as C, the offsets used here are a C compiler's reading of the
   public headers. The C++ tests compare these values with reads at pinned byte offsets. */
void modeling_c_read(struct modeling_c_values* out)
{
    out->smoothEdges = cdcom.smoothEdges;
    out->silhouette = cdcom.silhouette;
    out->hiddenEdge = cdcom.hiddenEdge;
    out->solidDensityUnits = cdcom.solidDensityUnits;
    out->translucency = cdcom.translucency;
    out->undoFileSize = cdcom.undoFileSize;
    out->solidDensity = cdcom.solidDensity;
    out->massPropsAccuracy = pxdens.massPropsAccuracy;
    /* srfc1 is read as raw bytes: bytes 0 to 7 hold the distance tolerance and bytes 8 to 15 the
       angle tolerance. memcpy copies them without needing any member of srfc1's type, matching the
       byte offsets 0 and 8 that load_test.cpp reads. */
    memcpy(&out->distanceTolerance, (const unsigned char*)&srfc1 + 0, sizeof(double));
    memcpy(&out->angleTolerance, (const unsigned char*)&srfc1 + 8, sizeof(double));
    out->freeFormConstructionResult = simpsurf.freeFormConstructionResult;
    /* The five colours fill the array in midsrf's field order, which the pinned layout places at
       offsets 0, 4, 8, 12 and 16. In load_test.cpp the built-in 98, file value 12, built-in 98, 83
       and "default" arrive here as indexes 0 to 4. */
    out->midsurfaceColours[0] = midsrf.sideOneColor;
    out->midsurfaceColours[1] = midsrf.sideTwoColor;
    out->midsurfaceColours[2] = midsrf.defFaceOneColor;
    out->midsurfaceColours[3] = midsrf.defFaceTwoColor;
    out->midsurfaceColours[4] = midsrf.midsurfaceColor;
}

/* clang-format off */
#define FIELD(type, member) {#type "." #member, offsetof(type, member)}
/* clang-format on */

const struct modeling_c_offset modeling_c_offsets[] = {
    FIELD(cdcom_s, undoFileSize),
    FIELD(cdcom_s, solidDensity),
    FIELD(cdcom_s, smoothEdges),
    FIELD(cdcom_s, silhouette),
    FIELD(cdcom_s, hiddenEdge),
    FIELD(cdcom_s, solidDensityUnits),
    FIELD(cdcom_s, translucency),
    FIELD(pxdens_s, density),
    FIELD(pxdens_s, readDensity),
    FIELD(pxdens_s, massPropsAccuracy),
    FIELD(pxdens_s, units),
    FIELD(simpsurf_s, freeFormConstructionResult),
    FIELD(MIDSRF_customer_defaults_s, sideOneColor),
    FIELD(MIDSRF_customer_defaults_s, sideTwoColor),
    FIELD(MIDSRF_customer_defaults_s, defFaceOneColor),
    FIELD(MIDSRF_customer_defaults_s, defFaceTwoColor),
    FIELD(MIDSRF_customer_defaults_s, midsurfaceColor),
    {"sizeof cdcom_s", sizeof(cdcom_s)},
    {"sizeof pxdens_s", sizeof(pxdens_s)},
    {"sizeof simpsurf_s", sizeof(simpsurf_s)},
    {"sizeof MIDSRF_customer_defaults_s", sizeof(MIDSRF_customer_defaults_s)},
    {NULL, 0},
};
