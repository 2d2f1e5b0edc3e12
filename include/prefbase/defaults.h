/* Loading customer defaults and asking for them by name; the validation
 * report over what the defaults files set.
 *
 * Errors. The engine starts at the first of cd_ui_initialize,
 * cdUIloadDefaults and the queries (cdUIgetDefault and its variants):
 * reading the seven files named by the variables QKII_DEFAULTS_FILE,
 * QKII_MODELING_DEFAULTS_FILE, QKII_CAM_DEFAULTS_FILE, QKII_SMD_DEFAULTS_FILE,
 * QKII_BODYDES_DEFAULTS_FILE, QKII_DIE_DEFAULTS_FILE and
 * QKII_CAEMOTION_DEFAULTS_FILE, in that order. Each of those calls raises
 * CDUI_ERROR_DEFAULTS_FILE (a QKS::Error::Exception) when a file is missing,
 * unreadable or a directory; the files before it stay read and a later call
 * tries again. With the preference manager enabled, cdUIload,
 * cdUIloadDefaults and the typed queries may raise
 * CDUI_ERROR_PREFERENCE_MISSING and CDUI_ERROR_PREFERENCE_CLASS (list
 * defaults) and the manager's own errors; cdUIgetDefaultUF answers 0 for
 * those. The other functions here raise nothing of their own. C callers use
 * the checked forms in prefbase/boundary.h.
 *
 * Threads and processes. The engine is process-wide state: call it from one
 * thread at a time. A scan, load or validation may be started from a
 * callback of another (prefbase/catalogue_view.h); the legacy reader
 * (prefbase/defaults_file.h) keeps one cursor for the process, which they
 * leave alone. After fork() the child has a copy of the engine as it was
 * and may go on using it; nothing is shared with the parent. */
#ifndef PREFBASE_DEFAULTS_H
#define PREFBASE_DEFAULTS_H

#include <stdbool.h>

#include "prefbase/catalogue.h"
#include "prefbase/export.h"

PREFBASE_BEGIN_C

/* Unit rules: 1 metric ("_MU" names), 2 English ("_EU" names), 0 none
 * given. With 0 a query tries the name itself, then its "_EU" and then its
 * "_MU" variant (cdUIgetDefaultByUnitRule asks with the rule of the current
 * part instead), and a load takes the rule from QK_initialUnits. */
#define CDUI_UNITS_NONE 0
#define CDUI_UNITS_METRIC 1
#define CDUI_UNITS_ENGLISH 2

/* Results of the queries: 1 the value came from the defaults files or the
 * preference manager, -1 the built-in value was used, 0 unknown name, type
 * mismatch or no usable value. */
#define CDUI_FROM_FILE 1
#define CDUI_BUILT_IN (-1)
#define CDUI_NOT_FOUND 0

/* Codes of the platform errors that the engine raises (the code that
 * QKS::Error::Exception::askCode answers). */
#define CDUI_ERROR_DEFAULTS_FILE 1020005      /* a defaults file is missing, unreadable or a directory */
#define CDUI_ERROR_PREFERENCE_MISSING 3550001 /* the preference manager holds no such preference */
#define CDUI_ERROR_PREFERENCE_CLASS 3550002   /* a list default held as another kind of preference */

/* Reads the seven defaults files once and loads every target for the unit
 * rule of QK_initialUnits. Raises CDUI_ERROR_DEFAULTS_FILE (above). */
PREFBASE_API void cd_ui_initialize(void);
/* Reads the files once, then loads every target for `unitRule`. Raises as
 * cd_ui_initialize. */
PREFBASE_API void cdUIloadDefaults(int unitRule);
/* Reads one defaults file into the catalogue: 1 when it could be opened. */
PREFBASE_API int cdUIloadFile(char* path);
/* Records one (name, value, line) triple as a defaults file would. The
 * texts are copied; they may be texts the library handed out (a setting's
 * text, a name of the catalogue view). */
PREFBASE_API void cdUIupdate(char* name, char* value, int line);
/* Writes every default that has a target, for `unitRule`. */
PREFBASE_API void cdUIload(int unitRule);

/* The typed value of a default; `out` has the layout of `type`. A QK_LIST or
 * QK_DIR_LIST answer is a new null-terminated array that belongs to the
 * caller: free it, items and all, with prefbase_free_list
 * (prefbase/boundary.h). A QK_NONE answer is copied into `out` unbounded:
 * see cdUIgetDefaultUF for its size. */
PREFBASE_API int cdUIgetDefault(char* name, QKUI_CD_t type, int unitRule, void* out);
/* cdUIgetDefault with the unit rule of the current part. */
PREFBASE_API int cdUIgetDefaultByUnitRule(char* name, QKUI_CD_t type, void* out);
/* cdUIgetDefault of the name's "_WIN" variant. */
PREFBASE_API int cdUIgetDefaultByPlatform(char* name, QKUI_CD_t type, int unitRule, void* out);
/* Any default as its text, into `out`, which must hold the longest text the
 * query may copy: the value text of the name or of its "_EU" or "_MU"
 * variant, or their built-in text, plus the terminator (value texts have no
 * length limit). prefbase_default_text_size (prefbase/boundary.h) tells that
 * size; prefbase_get_default_text checks it. */
PREFBASE_API int cdUIgetDefaultUF(char* name, int unitRule, char* out);

/* The saved data-manager texts, indexes 0 to 71. */
#define CDUI_QKMGR_TEXT_COUNT 72
PREFBASE_API void cdUIremoveQuotesAndSave(void);
/* The saved text at `index` (null when none, or for an index outside
 * 0..71); the library's, valid until that index is set again. */
PREFBASE_API const char* cdUIqkmgrGetDefault(int index);
/* Saves a copy of `text` (null clears) at `index`; `text` may be the text
 * saved there. */
PREFBASE_API void cdUIqkmgrSetDefault(int index, const char* text);

/* ---- Validation report ------------------------------------------------- */
typedef enum CDUI_REPORT_MODE_t {
    CDUI_REPORT_WARNINGS = 0, /* list warnings only */
    CDUI_REPORT_ALL = 1       /* also confirm each default that passed */
} CDUI_REPORT_MODE_t;

/* Writes the report of every module to the listing and sets the exit
 * status: 0 when the files are OK, 1 after warnings. */
PREFBASE_API void cdUIvalidate(void);
PREFBASE_API void cdUIsetReportMode(CDUI_REPORT_MODE_t mode);
PREFBASE_API int cdUIgetExitStatus(void);
PREFBASE_API void cdUIsetExitStatus(int status);

PREFBASE_END_C

#endif /* PREFBASE_DEFAULTS_H */
