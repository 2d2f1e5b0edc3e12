/* Settings files of the data-exchange translators.
 *
 * Each translator keeps its options in a ".def" file of "key = value" lines
 * ('#' and '!' start comment lines). The library holds one settings table per
 * translator, selected by the translator code (DexUI_translator_t); the two
 * codes of DXF/DWG, of CATIA V5 and of CATIA V4 select one table each.
 *
 * A table maps key texts to value texts, compared byte by byte, so it is kept
 * and written in ascending key order. A code outside 0..13 selects no table:
 * reading refuses it (-1), modifying and writing do nothing, asking a value
 * answers false and a temporary settings file is not made (null).
 *
 * Texts handed out are new and released by the caller with SM_free.
 * Paths may use '\' as the directory separator, as the CAD system writes
 * them; the library reads every '\' of a path as '/' when it opens a file.
 * Where the library joins a directory and a file name itself, it uses the
 * host's separator, so a path it hands out names the file for the caller's
 * own fopen; a '\' that comes from a variable or a customer default is kept
 * as given. */
#ifndef PREFBASE_DEXUI_H
#define PREFBASE_DEXUI_H

#include <stdbool.h>
#include <stdint.h>

#include "prefbase/export.h"

PREFBASE_BEGIN_C

/* Translator codes. */
typedef enum DexUI_translator_t {
    DEXUI_IGES_IMPORT = 0,
    DEXUI_IGES_EXPORT = 1,
    DEXUI_DXFDWG = 2, /* DXF/DWG; 3 selects the same table */
    DEXUI_DXFDWG_ALT = 3,
    DEXUI_STEP203_IMPORT = 4,
    DEXUI_STEP203_EXPORT = 5,
    DEXUI_STEP214_IMPORT = 6,
    DEXUI_STEP214_EXPORT = 7,
    DEXUI_CATIAV5_IMPORT = 8, /* CATIA V5 import and export: one table */
    DEXUI_CATIAV5_EXPORT = 9,
    DEXUI_PROE_IMPORT = 10,
    DEXUI_CATIAV4_IMPORT = 11, /* CATIA V4 import and export: one table */
    DEXUI_CATIAV4_EXPORT = 12,
    DEXUI_QKTO2D = 13, /* the 2D exchange */
    DEXUI_CODE_COUNT = 14
} DexUI_translator_t;

/* Option record of the CATIA V5 import (code 8). Flags are decided from the
 * settings named beside them; the others keep their initial values. */
typedef struct TRANCATV5_import_o_s {
    int32_t version;                    /* 1 */
    uint64_t reserved;                  /* 0 */
    bool simplify;                      /* false: "Simplify" */
    bool optimize;                      /* true: "Optimize" */
    int32_t total_search_dirs;          /* 0: directories stored below */
    char** assembly_search_directories; /* null, or total_search_dirs texts (the caller's) */
    bool units_not_millimeters;         /* false: "Convert_CATIA_Files_To" */
    bool convert_noshow_entities;       /* false: "Convert_NoShow_Entities" */
    bool option_9;                      /* true */
    bool convert_independent_wireframe; /* true: "Convert_Independent_Wireframe" */
    bool option_11;                     /* true */
    bool option_12;                     /* true */
    bool option_13;                     /* false */
} TRANCATV5_import_o_s;

/* Option record of the CATIA V5 export (code 9). */
typedef struct TRANCATV5_export_o_s {
    int32_t version;                    /* 1 */
    uint64_t reserved;                  /* 0 */
    bool convert_noshow_entities;       /* false: "Convert_NoShow_Entities" */
    bool option_4;                      /* true */
    bool convert_independent_wireframe; /* true: "Convert_Independent_Wireframe" */
    bool option_6;                      /* true */
    bool option_7;                      /* true */
    bool option_8;                      /* false */
    bool option_9;                      /* false */
    bool enable_hybrid_design;          /* true: "Enable_Hybrid_Design" */
    bool flatten;                       /* false: "Flatten" */
} TRANCATV5_export_o_s;

/* Option record of the Pro/ENGINEER import (code 10). */
typedef struct TRANPROE_import_o_s {
    int32_t version;                  /* 1 */
    bool option_2;                    /* false */
    int32_t option_3;                 /* 0 */
    uint64_t reserved;                /* 0 */
    bool option_5;                    /* false */
    bool convert_non_manifold_solids; /* false: "Convert_Non_Manifold_Solids" */
    bool heal_bodies;                 /* false: "Heal_Bodies" */
    bool simplify;                    /* false: "Simplify" */
    bool optimize;                    /* false: "Optimize" */
} TRANPROE_import_o_s;

/* Option record of the CATIA V4 import (code 11). */
typedef struct TRANCAT_import_o_s {
    int32_t version;  /* 1 */
    bool heal_bodies; /* false: "Heal_Bodies" */
    bool simplify;    /* false: "Simplify" */
    bool optimize;    /* false: "Optimize" */
} TRANCAT_import_o_s;

/* Option record of the CATIA V4 export (code 12). */
typedef struct TRANCAT_export_o_s {
    int32_t version;            /* 1 */
    bool export_solid_as_solid; /* false: "Export_Solid_As_Solid" */
} TRANCAT_export_o_s;

/* Reads a settings file into the table of `code`: 0 when the file opened (the
 * table then holds exactly what the file defines), -1 when `file` is null or
 * empty, names no regular file (a directory, FIFO or device; refused
 * without blocking) or cannot be opened, or `code` is outside 0..13
 * (the table is left as it was). Lines may be of any length. A value ends
 * before its trailing blanks, tabs and carriage returns (a CR LF line end,
 * also one with blanks written before it). The table remembers the file
 * for DexUI_WriteSettingsFile. */
PREFBASE_API int DexUI_ReadSettingsFile(char* file, int code);

/* Sets `key` to `value` in the table, adding the key when it is missing.
 * Neither text is trimmed; whether the file can hold them is decided when
 * the table is written. Null texts change nothing. */
PREFBASE_API void DexUI_ModifyValueInSettingsTable(int code, char* key, const char* value);

/* When the table holds `key` with a non-empty value, stores a new copy of the
 * value in *value and answers true; otherwise answers false and leaves
 * *value alone. */
PREFBASE_API bool DexUI_GetSettingsValue(int code, char* key, char** value);

/* Writes the table to `file`, one "key =value" line per entry in key order,
 * so that reading the file gives the table back; a table that no file can
 * give back is not written at all. Raises nothing; a refusal or a failure is
 * reported in the listing (listUIprintf) as one line, "Settings file FILE was
 * not written: REASON.", and `file` is left as it was:
 * - an entry the format cannot hold: a key with '=' or a line break, or
 *   starting with '#' or '!'; a value with a line break; a key or value
 *   starting or ending with a blank or tab, or a value ending with a
 *   carriage return (the reader trims them);
 * - the update lock cannot be taken, or the file cannot be written (the
 *   system's reason).
 * The write holds the update lock of `file`, a lock on the file's own inode
 * that every writer meets through any name, user or umask
 * (see prefbase/safe_file.h).
 * When `file` is the file last read into the table, the entries set since
 * with DexUI_ModifyValueInSettingsTable are applied to the file as it is
 * now, so that entries another process changed meanwhile are kept; the
 * table then holds what was written.
 * The text is written as SAFEFILE_write writes: to a temporary file made
 * exclusively beside the file (the file a symbolic link names; the link
 * stays), flushed, renamed over it with its owner, group and permissions.
 * Only where no temporary file can replace it (a file with more than one
 * hard link, a directory that may not be written holding a file that may,
 * an owner the temporary file cannot take) is `file` itself written, under
 * the same lock, room for the text reserved first. A FIFO, device or
 * directory, and a symbolic link whose target is missing or that loops,
 * are refused, never replaced. The listing line says what became of the
 * file: "Settings file FILE was not written: REASON." (it is as it was),
 * "... was written in place and may have lost its previous contents: ..."
 * or "... was written but may not survive a crash: ..." (the directory
 * could not be flushed after the rename).
 * A null or empty `file` writes and reports nothing. */
PREFBASE_API void DexUI_WriteSettingsFile(int code, char* file);

/* Writes the table to a new file in the directory QKII_TMP_DIR names and
 * returns its path: the directory, the host's separator unless it ends in
 * '/' or '\', a unique name and ".def". The file is created by this call
 * alone (exclusively, never through a symbolic link: the directory may be
 * shared, and a name another user takes first gives way to another one),
 * with the permissions fopen would give it, and written through that
 * descriptor; the path returned names the file it created. Codes 0 to 7, 10
 * and 13 first load their default settings file when their table was never
 * loaded. Null when the variable is not set or empty, no unique name can be
 * made or created, the path would exceed 133 characters or the file could
 * not be written (it is removed then; also null when the table holds an
 * entry the format cannot hold; see DexUI_WriteSettingsFile).
 * Raises nothing and writes nothing to the listing. */
PREFBASE_API char* DexUI_writeTempSettingsFile(int code);

/* The value of the customer default `name` + "_WIN" from the preference
 * manager, with ${NAME} references expanded. Null when the manager holds no
 * value, the expansion fails or gives nothing, or `name` is null or longer
 * than 380 characters. */
PREFBASE_API char* DexUI_getCustomerDefaultString(char* name);

/* Default settings files. Each getter loads its translator's default settings
 * file into the table (replacing what it held) and returns a copy of the
 * path of the last default settings file read for that table, or null when
 * none ever was. The path is the customer default's value when it names a
 * readable file, else the translator's directory variable, the host's
 * separator unless it ends in '/' or '\', and the fixed file name; a path
 * longer than 383 characters is not used. */
PREFBASE_API char* DexUI_getIgesImportDefaultSettingsFile(void);
PREFBASE_API char* DexUI_getIgesExportDefaultSettingsFile(void);
PREFBASE_API char* DexUI_getDxfDwgDefaultSettingsFile(void);
PREFBASE_API char* DexUI_getStep203ImportDefaultSettingsFile(void);
PREFBASE_API char* DexUI_getStep203ExportDefaultSettingsFile(void);
PREFBASE_API char* DexUI_getStep214ImportDefaultSettingsFile(void);
PREFBASE_API char* DexUI_getStep214ExportDefaultSettingsFile(void);
PREFBASE_API char* DexUI_getCatiav5DefaultSettingsFile(void);
PREFBASE_API char* DexUI_getProeDefaultSettingsFile(void);
PREFBASE_API char* DexUI_getCatiav4DefaultSettingsFile(void);
PREFBASE_API char* DexUI_getZRTo2DDefaultSettingsFile(void);

PREFBASE_END_C

#ifdef __cplusplus
#include <cstddef>
#include <string>

/* Removes leading and trailing blanks and tabs in place. */
PREFBASE_API void DexUI_StripWhiteSpace(std::string& text);

/* Option records. Each sets every member to its initial value, loads the
 * translator's default settings file when its table was never loaded, and
 * then applies the settings of the table. A flag changes only when its
 * value holds a switch word; the word that turns it off is tested first:
 * CATIA V5 "off" / "on", Pro/ENGINEER "no" / "yes", CATIA V4 "false" /
 * "true" (substrings: "none" holds "on").
 * The CATIA V5 import reads "Total_Search_Dirs" as a decimal count and, when
 * it is above 0, takes the ';'-separated items of
 * "Assembly_Search_Directories", trimmed. At most the announced count is
 * stored; total_search_dirs is set to the number stored and the array holds
 * exactly that many texts (null when none). */
PREFBASE_API void DexUI_GetCatiaV5ImportSettings(TRANCATV5_import_o_s& options);
PREFBASE_API void DexUI_GetCatiaV5ExportSettings(TRANCATV5_export_o_s& options);
PREFBASE_API void DexUI_GetProeImportSettings(TRANPROE_import_o_s& options);
PREFBASE_API void DexUI_GetCatiav4ImportSettings(TRANCAT_import_o_s& options);
PREFBASE_API void DexUI_GetCatiav4ExportSettings(TRANCAT_export_o_s& options);

static_assert(offsetof(TRANCATV5_import_o_s, reserved) == 8);
static_assert(offsetof(TRANCATV5_import_o_s, simplify) == 16);
static_assert(offsetof(TRANCATV5_import_o_s, optimize) == 17);
static_assert(offsetof(TRANCATV5_import_o_s, total_search_dirs) == 20);
static_assert(offsetof(TRANCATV5_import_o_s, assembly_search_directories) == 24);
static_assert(offsetof(TRANCATV5_import_o_s, units_not_millimeters) == 32);
static_assert(offsetof(TRANCATV5_import_o_s, option_13) == 38);
static_assert(sizeof(TRANCATV5_import_o_s) == 40);
static_assert(offsetof(TRANCATV5_export_o_s, convert_noshow_entities) == 16);
static_assert(offsetof(TRANCATV5_export_o_s, flatten) == 24);
static_assert(sizeof(TRANCATV5_export_o_s) == 32);
static_assert(offsetof(TRANPROE_import_o_s, option_2) == 4);
static_assert(offsetof(TRANPROE_import_o_s, option_3) == 8);
static_assert(offsetof(TRANPROE_import_o_s, reserved) == 16);
static_assert(offsetof(TRANPROE_import_o_s, option_5) == 24);
static_assert(offsetof(TRANPROE_import_o_s, optimize) == 28);
static_assert(sizeof(TRANPROE_import_o_s) == 32);
static_assert(offsetof(TRANCAT_import_o_s, heal_bodies) == 4);
static_assert(offsetof(TRANCAT_import_o_s, optimize) == 6);
static_assert(sizeof(TRANCAT_import_o_s) == 8);
static_assert(offsetof(TRANCAT_export_o_s, export_solid_as_solid) == 4);
static_assert(sizeof(TRANCAT_export_o_s) == 8);
#endif

#endif /* PREFBASE_DEXUI_H */
