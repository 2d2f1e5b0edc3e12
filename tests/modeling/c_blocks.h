/* What the C translation unit c_blocks.c reads from the blocks that the
 * Solids defaults load, for the C++ tests to compare. */
#ifndef PREFBASE_TESTS_MODELING_C_BLOCKS_H
#define PREFBASE_TESTS_MODELING_C_BLOCKS_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

struct modeling_c_values {
    int32_t smoothEdges;
    int32_t silhouette;
    int32_t hiddenEdge;
    int32_t solidDensityUnits;
    int32_t translucency;
    double undoFileSize;
    double solidDensity;
    double massPropsAccuracy;
    double distanceTolerance; /* srfc1, by byte offset */
    double angleTolerance;
    int32_t freeFormConstructionResult;
    int32_t midsurfaceColours[5]; /* side one, side two, face one, face two, midsurface */
};

/* The values as a C caller reads them through the public headers. */
void modeling_c_read(struct modeling_c_values* out);

/* The offsets a C compiler gives the members, ended by a null name. */
struct modeling_c_offset {
    const char* field;
    size_t offset;
};
extern const struct modeling_c_offset modeling_c_offsets[];

#ifdef __cplusplus
}
#endif

#endif /* PREFBASE_TESTS_MODELING_C_BLOCKS_H */
