/* Math library of the CAD platform (libnumora): the shared blocks that
 * libprefbase reads and writes. Other binaries read these blocks by byte
 * offset, so their sizes and the offsets below are fixed. */
#ifndef PREFBASE_PLATFORM_NUMORA_H
#define PREFBASE_PLATFORM_NUMORA_H

#include <stddef.h>
#include <stdint.h>

#if defined(__GNUC__)
#define NUMORA_API __attribute__((visibility("default")))
#else
#define NUMORA_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Part units of the current part: 1 metric, 2 English. */
#define ACOM_UNITS_METRIC 1
#define ACOM_UNITS_ENGLISH 2

/* The general math block, 2048 bytes. Only the leading words are named;
 * every other field lives at its documented byte offset inside `words`. */
typedef struct acom_s {
    int32_t units;              /* offset 0: part units (1 metric, 2 English) */
    int32_t decimalPlacesLimit; /* offset 4: most decimal places shown */
    int32_t plotWord;           /* offset 8: tested when plotting ends */
    int32_t reserved0;          /* offset 12 */
    union {                     /* offset 16: the rest, 8-byte aligned */
        unsigned char bytes[2032];
        double alignment_[254];
    } rest;
} acom_s;

/* Surface tolerances block, 64 bytes. */
typedef struct srfc1_s {
    union {
        unsigned char bytes[64];
        double alignment_[8];
    } data;
} srfc1_s;

NUMORA_API extern acom_s acom;
NUMORA_API extern srfc1_s srfc1;

#ifdef __cplusplus
} /* extern "C" */

static_assert(sizeof(acom_s) == 2048, "acom is 2048 bytes");
static_assert(offsetof(acom_s, units) == 0);
static_assert(offsetof(acom_s, decimalPlacesLimit) == 4);
static_assert(offsetof(acom_s, plotWord) == 8);
static_assert(sizeof(srfc1_s) == 64, "srfc1 is 64 bytes");

/* The field of type T at byte `offset` of a shared block. */
template <typename T, typename Block>
inline T* numora_field(Block& block, size_t offset)
{
    return reinterpret_cast<T*>(reinterpret_cast<unsigned char*>(&block) + offset);
}
#endif

#endif /* PREFBASE_PLATFORM_NUMORA_H */
