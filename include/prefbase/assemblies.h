/* Assembly and load-option defaults as the assembly code asks for them: the
 * record that loading the Assemblies defaults fills, the record of the load
 * options, the keyword texts of the load options, yes/no switches, the
 * model-comparison settings and the reference-set names.
 *
 * Both records are shared with other binaries by byte offset; every offset
 * below is pinned.
 *
 * Errors: the queries that read defaults (the load-option texts and
 * switches, the yes/no and interpart switches, the model-comparison
 * settings, cdUIZR75LightWeightEnabled aside) may start the engine and so raise what cdUIgetDefault raises
 * (prefbase/defaults.h: CDUI_ERROR_DEFAULTS_FILE, and the preference
 * manager's errors when it is enabled).
 * cdUIaskFacetReferenceSet raises "Call to this routine is deprecated"
 * (code -1) while the lightweight switch is on. Asking for the records and
 * reading the reference sets from the manager raise nothing. */
#ifndef PREFBASE_ASSEMBLIES_H
#define PREFBASE_ASSEMBLIES_H

#include <stdbool.h>
#include <stdint.h>

#include "prefbase/export.h"

PREFBASE_BEGIN_C

/* Characters the text fields hold; a text that fills them has no
 * terminator, so read them by their length. */
#define ASSEMBLY_LONG_TEXT_CAPACITY 1023
#define ASSEMBLY_DESCRIPTIVE_NAME_CAPACITY 103
#define ASSEMBLY_REFERENCE_SET_CAPACITY 31

/* The Assemblies defaults, as the last load of the module left them. Every
 * int32 is the keyword value or number of the default it is named after.
 * The reserved stretches belong to the assembly code; this library leaves
 * them zero. */
typedef struct Assembly_CD_Data_s {
    int32_t workPartEmphasis; /* 0 */
    unsigned char reserved_4[4];
    int32_t workPartMaintain; /* 8 */
    unsigned char reserved_12[4];
    int32_t partNameFormatLength;       /* 16 */
    char partNameFormat[1024];          /* 20 */
    int32_t partNameMatchLength;        /* 1044 */
    char partNameMatch[1024];           /* 1048 */
    int32_t versionSubstitutionLength;  /* 2072 */
    char versionSubstitution[1024];     /* 2076 */
    int32_t partNameSubstitutionLength; /* 3100 */
    char partNameSubstitution[1024];    /* 3104 */
    int32_t versionType;                /* 4128 */
    int32_t updateSwitch;               /* 4132 */
    int32_t memberSelect;               /* 4136 */
    int32_t displayReadOnly;            /* 4140 */
    unsigned char reserved_4144[2092];
    int32_t clrAnlMode;                /* 6236 */
    int32_t clrAnlExclMatingPairs;     /* 6240 */
    int32_t clrAnlExclWithinComp;      /* 6244 */
    int32_t clrAnlExclWithinPart;      /* 6248 */
    int32_t clrAnlExclWithinGroup;     /* 6252 */
    int32_t clrAnlMsgHard;             /* 6256 */
    int32_t clrAnlMsgSoft;             /* 6260 */
    int32_t clrAnlMsgTouch;            /* 6264 */
    int32_t clrAnlMsgContain;          /* 6268 */
    int32_t clrAnlMsgNew;              /* 6272 */
    int32_t clrAnlSaveInterf;          /* 6276 */
    int32_t clrAnlInterfLayer;         /* 6280 */
    int32_t clrAnlInterfColor;         /* 6284 */
    int32_t clrAnlAttenColor;          /* 6288 */
    int32_t clrAnlParentColor;         /* 6292 */
    int32_t partDescriptiveNameLength; /* 6296 */
    char partDescriptiveName[104];     /* 6300 */
    unsigned char reserved_6404[32];
    int32_t generateWeightData;      /* 6436 */
    double weightDataAccuracy;       /* 6440 */
    int32_t modelReferenceSetLength; /* 6448 */
    char modelReferenceSet[32];      /* 6452 */
    unsigned char reserved_6484[44];
    int32_t additionalModelRefSetsLength; /* 6528 */
    char additionalModelRefSets[1024];    /* 6532 */
    int32_t simplifiedReferenceSetLength; /* 7556 */
    char simplifiedReferenceSet[32];      /* 7560 */
    unsigned char reserved_7592[4];
    int32_t restoreApplication;      /* 7596 */
    int32_t changeWorkPartRefSet;    /* 7600 */
    int32_t warnAutoWorkPartChange;  /* 7604 */
    int32_t updateStructureOnExpand; /* 7608 */
} Assembly_CD_Data_s;

/* The LoadOptions defaults. Keyword defaults hold their keyword value; the
 * lists are null-terminated arrays of texts (null when the default holds no
 * item) that belong to the caller. The four-byte gaps carry nothing; this
 * library leaves them zero. */
typedef struct LoadOption_CD_Data_s {
    int32_t loadLatest;     /* 0 */
    int32_t loadOption;     /* 4 */
    int32_t loadFailOption; /* 8 */
    unsigned char reserved_12[4];
    char** searchPaths;                    /* 16 */
    int32_t loadComponents;                /* 24 */
    int32_t loadFilters;                   /* 28 */
    int32_t loadFully;                     /* 32 */
    int32_t useLightweightRepresentations; /* 36 */
    int32_t loadSubstitution;              /* 40 */
    unsigned char reserved_44[4];
    char** referenceSets;    /* 48 */
    int32_t applyAllLevels;  /* 56 */
    int32_t loadKEST;        /* 60 */
    int32_t loadKESTParents; /* 64 */
    unsigned char reserved_68[4];
    char** activeVariants;                   /* 72 */
    int32_t generateMissingPFM;              /* 80 */
    int32_t bookmarkRefSets;                 /* 84 */
    int32_t bookmarkPartsLoad;               /* 88 */
    int32_t bookmarkRestoreFullyLoadedState; /* 92 */
} LoadOption_CD_Data_s;

/* ---- Records ----------------------------------------------------------- */

/* The Assemblies record as the last load left it; loads nothing. */
PREFBASE_API Assembly_CD_Data_s* cdUIgetAssemblyCDvalues(void);
/* Makes the load-option record if there is none, then fills every field
 * from the LoadOptions defaults; the record lives for the process. */
PREFBASE_API LoadOption_CD_Data_s* cdUIsetLoadOptionCDvalues(void);
/* The load-option record; filled by the first call. */
PREFBASE_API LoadOption_CD_Data_s* cdUIgetLoadOptionCDvalues(void);

/* ---- Keyword texts of the load options ------------------------------------
 * Texts of the keyword lists themselves: never written or freed. Null when
 * there is no such keyword. */

/* Position 0 to 2 of the LoadOption keywords. */
PREFBASE_API char* cdUIassGetLoadString(int position);
/* Position 0 to 4 of the LoadComponents keywords. */
PREFBASE_API char* cdUIassGetLoadComponentString(int position);
/* 0 "abort", 1 "dont_abort". */
PREFBASE_API char* cdUIassGetFailString(int position);
/* 0 "dont_allow_substitution", 1 "allow_substitution". */
PREFBASE_API char* cdUIassGetSubstitutionString(int position);
/* The first BookmarkRefSets keyword whose value is `value`. */
PREFBASE_API char* cdUIassGetBookmarkRefsetString(int value);
/* The first BookmarkPartsLoad keyword whose value is `value`. */
PREFBASE_API char* cdUIassGetBookmarkPartsLoadString(int value);

/* ---- Switches ------------------------------------------------------------
 * Each is true only when the defaults files (or the preference manager) give
 * the value; a built-in value answers false. */

/* Assemblies_AllowInterPart is 1 or 2. */
PREFBASE_API bool cdUIaskInterpart(void);
/* Assemblies_SaveDockholdVisData is "yes". */
PREFBASE_API bool cdUIaskVisoptra(void);
/* Assemblies_FormwellGenerate is "yes". */
PREFBASE_API bool cdUIisFormwellGenEnabled(void);
/* Assemblies_VerifyPFTWhileAutoRegenPFM is "yes". */
PREFBASE_API bool cdUIVerifyPFTWhileAutoRegenPFM(void);
/* Assemblies_FormwellCellSize is above 0. */
PREFBASE_API bool cdUIisFormwellEnabled(void);
/* True unless the environment variable QKII_ZR75_LIGHTWEIGHT switches it
 * off; read at the first call. */
PREFBASE_API bool cdUIZR75LightWeightEnabled(void);

/* ---- Model comparison (Analysis_MdlCmp_ defaults) --------------------------
 * Answered from the value the defaults deliver, built-in values included;
 * 0 or false when there is none. Kinds: 0 identical, 1 changed, 2 unique;
 * part 0 or 1 (the first or second part compared); `edges` picks the edge
 * settings over the face settings. Another kind or part answers false or 0
 * without asking. */
PREFBASE_API bool cdUIaskMdlCmpDisplayOn(int kind, int part, bool edges);
PREFBASE_API int cdUIaskMdlCmpColor(int kind, int part, bool edges);
PREFBASE_API bool cdUIaskMdlCmpSelectAllBodiesInPart(void);
PREFBASE_API int cdUIaskMdlCmpAccuracy(void);
PREFBASE_API bool cdUIaskMdlCmpCompareAllSamplePoints(void);
PREFBASE_API int cdUIaskMdlCmpIdentFacesRule(void);
PREFBASE_API int cdUIaskMdlCmpChngdUniqFacesRule(void);
PREFBASE_API int cdUIaskMdlCmpDisplayView(void);
PREFBASE_API bool cdUIaskMdlCmpReportIdentical(void);

/* Empties the facet reference set; later asks answer the empty string. */
PREFBASE_API void cdUIclearFacetReferenceSet(void);

PREFBASE_END_C

#ifdef __cplusplus
#include <cstddef>
#include <vector>

namespace QKS {
class UString;
}

/* ---- Reference sets ----------------------------------------------------------
 * Read from the preference manager once per process, checked as names (an
 * invalid name becomes the empty string) and upper-cased. The strings live
 * until the process ends. */
PREFBASE_API QKS::UString& cdUIaskModelReferenceSet();
PREFBASE_API QKS::UString& cdUIaskSimplifiedReferenceSet();
/* Deprecated: raises "Call to this routine is deprecated" while the
 * lightweight switch (cdUIZR75LightWeightEnabled) is on. */
PREFBASE_API QKS::UString& cdUIaskFacetReferenceSet();
/* The model reference set followed by the valid names of
 * Assemblies_AdditionalModelRefSets, upper-cased, each once; empty when
 * there is no model reference set. */
PREFBASE_API std::vector<QKS::UString>& cdUIaskModelReferenceSets();

static_assert(offsetof(Assembly_CD_Data_s, workPartEmphasis) == 0);
static_assert(offsetof(Assembly_CD_Data_s, reserved_4) == 4);
static_assert(offsetof(Assembly_CD_Data_s, workPartMaintain) == 8);
static_assert(offsetof(Assembly_CD_Data_s, partNameFormatLength) == 16);
static_assert(offsetof(Assembly_CD_Data_s, partNameFormat) == 20);
static_assert(offsetof(Assembly_CD_Data_s, partNameMatchLength) == 1044);
static_assert(offsetof(Assembly_CD_Data_s, versionSubstitutionLength) == 2072);
static_assert(offsetof(Assembly_CD_Data_s, partNameSubstitutionLength) == 3100);
static_assert(offsetof(Assembly_CD_Data_s, versionType) == 4128);
static_assert(offsetof(Assembly_CD_Data_s, updateSwitch) == 4132);
static_assert(offsetof(Assembly_CD_Data_s, memberSelect) == 4136);
static_assert(offsetof(Assembly_CD_Data_s, displayReadOnly) == 4140);
static_assert(offsetof(Assembly_CD_Data_s, reserved_4144) == 4144);
static_assert(offsetof(Assembly_CD_Data_s, clrAnlMode) == 6236);
static_assert(offsetof(Assembly_CD_Data_s, clrAnlExclMatingPairs) == 6240);
static_assert(offsetof(Assembly_CD_Data_s, clrAnlSaveInterf) == 6276);
static_assert(offsetof(Assembly_CD_Data_s, clrAnlInterfLayer) == 6280);
static_assert(offsetof(Assembly_CD_Data_s, clrAnlInterfColor) == 6284);
static_assert(offsetof(Assembly_CD_Data_s, clrAnlAttenColor) == 6288);
static_assert(offsetof(Assembly_CD_Data_s, clrAnlParentColor) == 6292);
static_assert(offsetof(Assembly_CD_Data_s, partDescriptiveNameLength) == 6296);
static_assert(offsetof(Assembly_CD_Data_s, partDescriptiveName) == 6300);
static_assert(offsetof(Assembly_CD_Data_s, generateWeightData) == 6436);
static_assert(offsetof(Assembly_CD_Data_s, weightDataAccuracy) == 6440);
static_assert(offsetof(Assembly_CD_Data_s, modelReferenceSetLength) == 6448);
static_assert(offsetof(Assembly_CD_Data_s, modelReferenceSet) == 6452);
static_assert(offsetof(Assembly_CD_Data_s, additionalModelRefSetsLength) == 6528);
static_assert(offsetof(Assembly_CD_Data_s, additionalModelRefSets) == 6532);
static_assert(offsetof(Assembly_CD_Data_s, simplifiedReferenceSetLength) == 7556);
static_assert(offsetof(Assembly_CD_Data_s, simplifiedReferenceSet) == 7560);
static_assert(offsetof(Assembly_CD_Data_s, restoreApplication) == 7596);
static_assert(offsetof(Assembly_CD_Data_s, changeWorkPartRefSet) == 7600);
static_assert(offsetof(Assembly_CD_Data_s, warnAutoWorkPartChange) == 7604);
static_assert(offsetof(Assembly_CD_Data_s, updateStructureOnExpand) == 7608);
static_assert(sizeof(Assembly_CD_Data_s) == 7616);

static_assert(offsetof(LoadOption_CD_Data_s, loadLatest) == 0);
static_assert(offsetof(LoadOption_CD_Data_s, loadOption) == 4);
static_assert(offsetof(LoadOption_CD_Data_s, loadFailOption) == 8);
static_assert(offsetof(LoadOption_CD_Data_s, searchPaths) == 16);
static_assert(offsetof(LoadOption_CD_Data_s, loadComponents) == 24);
static_assert(offsetof(LoadOption_CD_Data_s, loadFilters) == 28);
static_assert(offsetof(LoadOption_CD_Data_s, loadFully) == 32);
static_assert(offsetof(LoadOption_CD_Data_s, useLightweightRepresentations) == 36);
static_assert(offsetof(LoadOption_CD_Data_s, loadSubstitution) == 40);
static_assert(offsetof(LoadOption_CD_Data_s, referenceSets) == 48);
static_assert(offsetof(LoadOption_CD_Data_s, applyAllLevels) == 56);
static_assert(offsetof(LoadOption_CD_Data_s, loadKEST) == 60);
static_assert(offsetof(LoadOption_CD_Data_s, loadKESTParents) == 64);
static_assert(offsetof(LoadOption_CD_Data_s, activeVariants) == 72);
static_assert(offsetof(LoadOption_CD_Data_s, generateMissingPFM) == 80);
static_assert(offsetof(LoadOption_CD_Data_s, bookmarkRefSets) == 84);
static_assert(offsetof(LoadOption_CD_Data_s, bookmarkPartsLoad) == 88);
static_assert(offsetof(LoadOption_CD_Data_s, bookmarkRestoreFullyLoadedState) == 92);
static_assert(sizeof(LoadOption_CD_Data_s) == 96);
#endif /* __cplusplus */

#endif /* PREFBASE_ASSEMBLIES_H */
