/* The drafting preference blocks that loading the customer defaults fills:
 * `cdcom`, the customer-defaults copy of the drafting settings, and `drawui`,
 * the drawing-sheet settings. Other binaries read them by byte offset, so the
 * layout is fixed: every offset below is pinned.
 *
 * cdcom grows as modules name more of its fields. Each field that a module
 * writes but that has no name yet is held by a reserved array of exactly its
 * width at its offset (reserved_<offset>), so naming it replaces one line.
 * The other reserved stretches belong to the applications. */
#ifndef PREFBASE_BLOCKS_H
#define PREFBASE_BLOCKS_H

#include <stdint.h>

#include "prefbase/export.h"

PREFBASE_BEGIN_C

/* Character settings of one kind of annotation text. */
typedef struct cdcom_text_s {
    double charSize;
    double aspectRatio;
    double spaceFactor;
    double lineFactor;
} cdcom_text_s;

/* Colour number, line-font code and width code of one annotation kind. */
typedef struct cdcom_cfw_s {
    int32_t colour;
    int32_t font;
    int32_t width;
} cdcom_cfw_s;

/* Colour and width only, for kinds drawn in their own font. */
typedef struct cdcom_cw_s {
    int32_t colour;
    int32_t width;
} cdcom_cw_s;

typedef struct cdcom_s {
    /* 0..40: six reals set to 0.0 after every QK load; what they hold is
     * the applications' business. */
    double qkClearedReals[6];
    unsigned char reserved_48[40];
    double undoFileSize;                /* 88 */
    double solidDensity;                /* 96, in the units of solidDensityUnits */
    unsigned char reserved_104[16];
    double frameSize;                   /* 120 */
    double runoutArrowFilledDistance;   /* 128 */
    double pointLine2;                  /* 136 */
    double centerlineExtension;         /* 144 */
    double centerlineGap;               /* 152 */
    double centerlineXsize;             /* 160 */
    double centerlineAngle;             /* 168, radians */
    double intersectExtension;          /* 176 */
    double targetPointSize;             /* 184 */
    double targetPointAngle;            /* 192, radians */
    double toleranceUpperValueSI;       /* 200 */
    double toleranceLowerValueSI;       /* 208 */
    double filledDistance;              /* 216 */
    double includedAngle;               /* 224, radians */
    double dotDiameter;                 /* 232 */
    /* 240, 248: set to 1.0 after every Drafting load; what they scale is
     * the applications' business. */
    double draftingFactor1;
    double draftingFactor2;
    unsigned char reserved_256[48];
    double symbolSize;                  /* 304 */
    cdcom_text_s dimTextLettering;      /* 312 */
    cdcom_text_s tolTextLettering;      /* 344 */
    cdcom_text_s appTextLettering;      /* 376 */
    cdcom_text_s draftTextLettering;    /* 408 */
    double diaRadSymAndDimTextDistance; /* 440 */
    unsigned char reserved_448[44];
    int32_t qkClearedWord;              /* 492: 0 after every QK load */
    int32_t surfaceGridU;               /* 496: grid lines in U */
    int32_t surfaceGridV;               /* 500: grid lines in V */
    unsigned char reserved_504[4];
    int32_t qkWordTwo;                  /* 508: 2 after every QK load */
    int32_t fractionType;               /* 512 */
    int32_t dualDimensionsFractions;    /* 516 */
    unsigned char reserved_520[12];
    /* 532: twelve letter cells of three characters (checked by ca53, the
     * default list after every QK load), then 36 zero bytes. Not
     * terminated. */
    char letterCells[72];
    unsigned char reserved_604[168];
    int32_t smoothEdges;                /* 772: 1 visible, 2 invisible */
    int32_t silhouette;                 /* 776: 1 visible, 2 invisible */
    /* 780: 1 visible, 2 invisible, 3 dashed, 4 gray thin */
    int32_t hiddenEdge;
    /* 784: 1 pounds per cubic inch, 2 pounds per cubic foot, 3 grams per
     * cubic centimetre, 4 kilograms per cubic metre */
    int32_t solidDensityUnits;
    unsigned char reserved_788[4];
    int32_t translucency;               /* 792: percent, 0 to 100 */
    unsigned char reserved_796[20];
    int32_t arrowDisplay;               /* 816 */
    int32_t widthDisplay;               /* 820: 1 on, 2 off */
    /* 824: bit 2 runout arrow filled, bits 4..6 arrowhead 2 type, bit 7
     * radius display, bit 8 filled arrowheads, bit 10 trailing zeros, bit 11
     * dimension line between extension lines (bit 0 least significant). */
    int32_t dimensionFlags;
    unsigned char reserved_828[4];
    int32_t symbolDisplay;              /* 832: 1 complete, 2 outline */
    unsigned char reserved_836[4];
    cdcom_cfw_s extensionLine1;         /* 840 */
    cdcom_cfw_s extensionLine2;         /* 852 */
    cdcom_cfw_s arrowLine1;             /* 864 */
    cdcom_cfw_s arrowLine2;             /* 876 */
    cdcom_cfw_s arrowHead1;             /* 888 */
    cdcom_cfw_s arrowHead2;             /* 900 */
    cdcom_cfw_s gdt;                    /* 912 */
    cdcom_cfw_s idSymbol;               /* 924 */
    cdcom_cw_s centerline;              /* 936 */
    cdcom_cfw_s intersection;           /* 944 */
    cdcom_cfw_s targetPoint;            /* 956 */
    cdcom_cfw_s userDefSym;             /* 968 */
    cdcom_cw_s crosshatch;              /* 980 */
    cdcom_cfw_s dimText;                /* 988; font always 1 after a load */
    cdcom_cfw_s tolText;                /* 1000; font always 1 after a load */
    cdcom_cfw_s appText;                /* 1012; font always 1 after a load */
    cdcom_cfw_s draftText;              /* 1024; font always 1 after a load */
    int32_t offsetCenterPointDisplay;   /* 1036 */
} cdcom_s;

/* Drawing-sheet settings of new drawings. */
typedef struct drawui_s {
    int32_t drawingUnits;               /* 1 inch, 2 metric */
    int32_t projectionAngle;            /* 1 first angle, 2 third angle */
    double scaleNumerator;
    double scaleDenominator;
    double sheetHeight;
    double sheetWidth;
    int32_t drawingNameLength;          /* characters used in drawingName */
    char drawingName[32];               /* not terminated when all 32 are used */
} drawui_s;

PREFBASE_API extern cdcom_s cdcom;
PREFBASE_API extern drawui_s drawui;

PREFBASE_END_C

#ifdef __cplusplus
#include <cstddef>
static_assert(offsetof(cdcom_s, qkClearedReals) == 0);
static_assert(offsetof(cdcom_s, qkClearedReals[5]) == 40);
static_assert(offsetof(cdcom_s, undoFileSize) == 88);
static_assert(offsetof(cdcom_s, solidDensity) == 96);
static_assert(offsetof(cdcom_s, frameSize) == 120);
static_assert(offsetof(cdcom_s, runoutArrowFilledDistance) == 128);
static_assert(offsetof(cdcom_s, pointLine2) == 136);
static_assert(offsetof(cdcom_s, centerlineExtension) == 144);
static_assert(offsetof(cdcom_s, centerlineGap) == 152);
static_assert(offsetof(cdcom_s, centerlineXsize) == 160);
static_assert(offsetof(cdcom_s, centerlineAngle) == 168);
static_assert(offsetof(cdcom_s, intersectExtension) == 176);
static_assert(offsetof(cdcom_s, targetPointSize) == 184);
static_assert(offsetof(cdcom_s, targetPointAngle) == 192);
static_assert(offsetof(cdcom_s, toleranceUpperValueSI) == 200);
static_assert(offsetof(cdcom_s, toleranceLowerValueSI) == 208);
static_assert(offsetof(cdcom_s, filledDistance) == 216);
static_assert(offsetof(cdcom_s, includedAngle) == 224);
static_assert(offsetof(cdcom_s, dotDiameter) == 232);
static_assert(offsetof(cdcom_s, draftingFactor1) == 240);
static_assert(offsetof(cdcom_s, draftingFactor2) == 248);
static_assert(offsetof(cdcom_s, symbolSize) == 304);
static_assert(offsetof(cdcom_s, dimTextLettering.charSize) == 312);
static_assert(offsetof(cdcom_s, dimTextLettering.aspectRatio) == 320);
static_assert(offsetof(cdcom_s, dimTextLettering.spaceFactor) == 328);
static_assert(offsetof(cdcom_s, dimTextLettering.lineFactor) == 336);
static_assert(offsetof(cdcom_s, tolTextLettering) == 344);
static_assert(offsetof(cdcom_s, appTextLettering) == 376);
static_assert(offsetof(cdcom_s, draftTextLettering) == 408);
static_assert(offsetof(cdcom_s, diaRadSymAndDimTextDistance) == 440);
static_assert(offsetof(cdcom_s, qkClearedWord) == 492);
static_assert(offsetof(cdcom_s, surfaceGridU) == 496);
static_assert(offsetof(cdcom_s, surfaceGridV) == 500);
static_assert(offsetof(cdcom_s, qkWordTwo) == 508);
static_assert(offsetof(cdcom_s, fractionType) == 512);
static_assert(offsetof(cdcom_s, dualDimensionsFractions) == 516);
static_assert(offsetof(cdcom_s, letterCells) == 532);
static_assert(sizeof(cdcom_s::letterCells) == 72);
static_assert(offsetof(cdcom_s, smoothEdges) == 772);
static_assert(offsetof(cdcom_s, silhouette) == 776);
static_assert(offsetof(cdcom_s, hiddenEdge) == 780);
static_assert(offsetof(cdcom_s, solidDensityUnits) == 784);
static_assert(offsetof(cdcom_s, translucency) == 792);
static_assert(offsetof(cdcom_s, arrowDisplay) == 816);
static_assert(offsetof(cdcom_s, widthDisplay) == 820);
static_assert(offsetof(cdcom_s, dimensionFlags) == 824);
static_assert(offsetof(cdcom_s, symbolDisplay) == 832);
static_assert(offsetof(cdcom_s, extensionLine1) == 840);
static_assert(offsetof(cdcom_s, extensionLine1.font) == 844);
static_assert(offsetof(cdcom_s, extensionLine1.width) == 848);
static_assert(offsetof(cdcom_s, extensionLine2) == 852);
static_assert(offsetof(cdcom_s, arrowLine1) == 864);
static_assert(offsetof(cdcom_s, arrowLine2) == 876);
static_assert(offsetof(cdcom_s, arrowHead1) == 888);
static_assert(offsetof(cdcom_s, arrowHead2) == 900);
static_assert(offsetof(cdcom_s, gdt) == 912);
static_assert(offsetof(cdcom_s, idSymbol) == 924);
static_assert(offsetof(cdcom_s, centerline.colour) == 936);
static_assert(offsetof(cdcom_s, centerline.width) == 940);
static_assert(offsetof(cdcom_s, intersection) == 944);
static_assert(offsetof(cdcom_s, targetPoint) == 956);
static_assert(offsetof(cdcom_s, userDefSym) == 968);
static_assert(offsetof(cdcom_s, crosshatch.colour) == 980);
static_assert(offsetof(cdcom_s, crosshatch.width) == 984);
static_assert(offsetof(cdcom_s, dimText.colour) == 988);
static_assert(offsetof(cdcom_s, dimText.font) == 992);
static_assert(offsetof(cdcom_s, dimText.width) == 996);
static_assert(offsetof(cdcom_s, tolText.font) == 1004);
static_assert(offsetof(cdcom_s, appText.font) == 1016);
static_assert(offsetof(cdcom_s, draftText.font) == 1028);
static_assert(offsetof(cdcom_s, draftText.width) == 1032);
static_assert(offsetof(cdcom_s, offsetCenterPointDisplay) == 1036);
static_assert(sizeof(cdcom_s) == 1040);

static_assert(offsetof(drawui_s, drawingUnits) == 0);
static_assert(offsetof(drawui_s, projectionAngle) == 4);
static_assert(offsetof(drawui_s, scaleNumerator) == 8);
static_assert(offsetof(drawui_s, scaleDenominator) == 16);
static_assert(offsetof(drawui_s, sheetHeight) == 24);
static_assert(offsetof(drawui_s, sheetWidth) == 32);
static_assert(offsetof(drawui_s, drawingNameLength) == 40);
static_assert(offsetof(drawui_s, drawingName) == 44);
static_assert(sizeof(drawui_s) == 80);
#endif

#endif /* PREFBASE_BLOCKS_H */
