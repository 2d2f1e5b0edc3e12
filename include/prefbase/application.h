/* Errors: every cdUIask* that reads a default starts the engine when it has
 * not started, and so may raise what cdUIgetDefault raises
 * (prefbase/defaults.h: CDUI_ERROR_DEFAULTS_FILE, and the preference
 * manager's errors when it is enabled). cdUIask_mnt_tree_mode,
 * cdUIaskTMPGRIDdefaults, the rebuild settings and uu334 raise nothing.
 *
 * Typed answers to single modeling defaults (the Solids module) for the
 * modeling application, the rebuild settings, and a search of integer lists
 * for older callers.
 *
 * Queries marked "once" read their default at the first call and answer the
 * remembered value for the rest of the process; later changes of the
 * defaults reach them only through their setters. */
#ifndef PREFBASE_APPLICATION_H
#define PREFBASE_APPLICATION_H

#include <stdbool.h>

#include "prefbase/export.h"

PREFBASE_BEGIN_C

/* The list slots that cdUIaskTHDoptions fills: null-terminated arrays of the
 * items as written (quotes included), or null when a default holds none.
 * The arrays belong to the caller: free each, items and all, with
 * prefbase_free_list (prefbase/boundary.h). */
typedef struct THD_cd_opts_t {
    char** methodOptions; /* Solids_THD_Symbolic_MethodOptions */
    char** formOptions;   /* Solids_THD_Symbolic_FormOptions */
} THD_cd_opts_t;

/* Always 0. */
PREFBASE_API int cdUIask_mnt_tree_mode(void);
/* Once: Solids_PropagateExpressionSuppress, 1 "on", 2 "off". */
PREFBASE_API int cdUIask_suppress_by_exp_propagation(void);
/* The thread option lists into (*opts)->methodOptions and ->formOptions:
 * new arrays, the caller's (see THD_cd_opts_t); earlier arrays in the slots
 * are not freed. */
PREFBASE_API void cdUIaskTHDoptions(THD_cd_opts_t** opts);
/* Solids_v9SculptSurfStatus, _v9SculptCurveVisible and _v9ApproxBadOffset
 * into out[0], out[1], out[2]. */
PREFBASE_API void cdUIaskV9SURFdefaults(int* out);
/* CDUI_CHECK_ON_UPDATE_PREFIX followed by the feature (the name cut at 80
 * characters); 0 when it has no value. *status receives the query result
 * (1, -1 or 0). Features beyond those the Solids table declares are read by
 * name all the same. */
#define CDUI_CHECK_ON_UPDATE_PREFIX "Solids_CheckOnUpdate_"
PREFBASE_API int cdUIaskCheckOnUpdate(const char* feature, int* status);
/* Solids_handle_CheckOnUpdate; 0 when it has no value. */
PREFBASE_API int cdUIaskhandle_Check(void);
/* Solids_output_quintic_cv. With `set` non-zero *value (0 to 2, anything
 * else counts as 0) is remembered; otherwise *value receives the remembered
 * value, which the first such call reads from the defaults. */
PREFBASE_API void cdUIaskoutput_quintic(int set, int* value);
/* Solids_edit_ff_associative as 0 or 1. With `set` non-zero (*value != 0)
 * is remembered for good; otherwise *value receives the remembered value,
 * read from the defaults when nothing was remembered yet. */
PREFBASE_API void cdUIaskoutput_editff_assoc(int set, int* value);
/* Solids_Confirm_upon_Apply: returns the query result; only when the value
 * comes from the defaults files (result 1) *on becomes whether it is "on". */
PREFBASE_API int cdUIaskConfirmUponApply(bool* on);
/* Solids_crvtrDispMode into *mode: 0 curvature comb, 1 radius comb. */
PREFBASE_API void cdUIaskCrvtrDispModedefault(int* mode);
/* Solids_DynamicUpdate: 0 none, 1 incremental, 2 continuous. With `set`
 * true a mode of 0 to 2 is remembered (another mode is ignored) and the
 * remembered mode returned. The first call without `set` reads the default:
 * only a value from the defaults files counts, otherwise the answer is 0
 * (so an earlier `set` is replaced); later calls answer the remembered mode. */
PREFBASE_API int cdUIaskDynamicUpdate(bool set, int mode);
/* Solids_ImmediateChildren, 0 first level, 1 all; as cdUIaskDynamicUpdate
 * with the modes 0 and 1. */
PREFBASE_API int cdUIaskImmediateChildren(bool set, int mode);
/* Once each: the Solids default is "on". */
PREFBASE_API bool cdUIaskPartialShading(void);
PREFBASE_API bool cdUIaskFaceAnalysis(void);
PREFBASE_API bool cdUIaskUsePartDefaultsForNewFace(void);
PREFBASE_API bool cdUIaskUseToolBodyFaceProperties(void);
/* CDUI_LINKED_EXTRACTED_DEFAULT, which no table declares: "on" (in any case)
 * is true; "off", any other text and no value are false. */
#define CDUI_LINKED_EXTRACTED_DEFAULT "Solids_usePartDefaultsForLinkedExtracted"
PREFBASE_API bool cdUIaskUsePartDefaultsForLinkedAndExtractedGeometry(void);
/* Once: Solids_translucency. */
PREFBASE_API int cdUIaskTranslucency(void);
/* Once: Solids_QKMGRTransferablePFT is "Yes" in the defaults files; false
 * when they do not give it. */
PREFBASE_API bool cdUIaskQKMGRTransferablePFT(void);
/* Does nothing; *out is left as it is. */
PREFBASE_API void cdUIaskTMPGRIDdefaults(int* out);

/* Settings for rebuilding, kept for the process: maximum degree (7 at
 * first) and maximum segments (1 at first). */
PREFBASE_API int modl_prefs_rebuild_ask_max_degree(void);
PREFBASE_API void modl_prefs_rebuild_set_max_degree(int degree);
PREFBASE_API int modl_prefs_rebuild_ask_max_segments(void);
PREFBASE_API void modl_prefs_rebuild_set_max_segments(int segments);

/* *index becomes the position of the first of the *count elements of `list`
 * equal to *value, or -1. */
PREFBASE_API void uu334(const int* count, int* list, const int* value, int* index);

PREFBASE_END_C

#endif /* PREFBASE_APPLICATION_H */
