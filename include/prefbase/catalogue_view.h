/* A read-only view of the catalogue of defaults and of what the defaults
 * files set: for tools and programs that list, describe, compare or check
 * defaults without reaching into the library.
 *
 * Modules are numbered 0 .. prefbase_module_count() - 1 in catalogue order
 * (the modules that declare defaults; names that no table declares are
 * walked with prefbase_undeclared_*). A module's defaults are numbered in
 * declaration order. Records handed out belong to the library and live for
 * the process; callers never allocate or copy them, so that fields can be
 * added at their end in later versions.
 *
 * Functions that return a pointer return null for an unknown name, an index
 * out of range or a null argument; counts are -1 for an index out of range.
 * Functions that return int return PREFBASE_OK or an error code of
 * prefbase/boundary.h, with its message in prefbase_error_message(). None of
 * them raises, and none starts the engine: load first (prefbase_initialize
 * or the plain start-up calls). When memory runs out, a pointer is null, a
 * count -1 and a code PREFBASE_ERROR_OUT_OF_MEMORY, with
 * prefbase_error_code() telling it; a later call may work.
 *
 * Callbacks (entries, dropped text, problems, findings) may call any function
 * of the library, including another scan or validation, which runs as a run
 * of its own; the outer run goes on whole afterwards. A callback must return
 * normally: a C++ exception thrown from one ends the run with
 * PREFBASE_ERROR_INTERNAL, the file closed. */
#ifndef PREFBASE_CATALOGUE_VIEW_H
#define PREFBASE_CATALOGUE_VIEW_H

#include <stddef.h>
#include <stdint.h>

#include "prefbase/boundary.h"
#include "prefbase/catalogue.h"
#include "prefbase/export.h"

PREFBASE_BEGIN_C

/* ---- Where loading writes a default ------------------------------------- */

typedef enum prefbase_target_kind_t {
    PREFBASE_TARGET_NONE = 0,   /* only queried: loading writes nothing */
    PREFBASE_TARGET_INT32 = 1,  /* QK_FINTEGER, QK_VALUE, QK_COLOR */
    PREFBASE_TARGET_DOUBLE = 2, /* QK_FREAL, QK_ANGLE (radians) */
    PREFBASE_TARGET_BITS = 3,   /* QK_FINTEGER_BF, QK_VALUE_BF: bits of an int32 */
    PREFBASE_TARGET_TEXT = 4    /* QK_STRING: counted text */
} prefbase_target_kind_t;

typedef struct prefbase_target_s {
    int32_t kind;         /* prefbase_target_kind_t */
    /* The block that holds the value: an exported data block ("cdcom",
     * "drawui", ...), a block of the math library ("acom", "srfc1"), or
     * storage of the library's own ("QKMGR data-manager texts"); null for a
     * field private to its module, and for no target. */
    const char* block;
    int32_t exported;     /* 1 when other binaries read the block by offset */
    int32_t offset;       /* byte offset of the value (the word, the characters) */
    int32_t first_bit;    /* BITS: bits first_bit..last_bit, 0 the least significant */
    int32_t last_bit;
    int32_t capacity;     /* TEXT: characters the buffer takes */
    int32_t length_offset; /* TEXT: byte offset of the int32 length in the same block, or -1 */
} prefbase_target_s;

/* The blocks that targets lie in, in the order named above. */
typedef struct prefbase_block_s {
    const char* name;
    size_t size;      /* bytes */
    int32_t exported; /* 1 when other binaries read it by offset */
} prefbase_block_s;
PREFBASE_API int prefbase_block_count(void);
PREFBASE_API const prefbase_block_s* prefbase_block_at(int index);

/* ---- Declared defaults -------------------------------------------------- */

typedef enum prefbase_platform_t {
    PREFBASE_PLATFORM_ANY = 0,   /* no platform suffix */
    PREFBASE_PLATFORM_THIS = 1,  /* "_WIN": loaded */
    PREFBASE_PLATFORM_OTHER = 2  /* "_UNX": never loaded on this platform */
} prefbase_platform_t;

typedef struct prefbase_default_s {
    const char* full_name;  /* "Drafting_arrowSize_EU" */
    const char* module;     /* "Drafting" */
    const char* name;       /* "arrowSize_EU", the name inside the module */
    const char* built_in;   /* the built-in value text; "" when there is none */
    int32_t module_index;   /* the module's number in this view */
    int32_t position;       /* declaration position in its module, from 0 */
    int32_t type;           /* QKUI_CD_t */
    int32_t test;           /* QK_NO_TEST .. QK_DIR_CHECK */
    /* The keywords of a keyword type (QK_VALUE, QK_VALUE_BF, QK_COLOR) or of
     * a QK_SET test, ended by a null keyword; null when there are none. */
    const CD_keyword_s* keywords;
    /* The limits of a bounds test: one for QK_LOWER_BOUNDS or
     * QK_UPPER_BOUNDS, two (lower, then upper) for QK_RANGE_BOUNDS; none for
     * a colour range, which the colour numbers 1 to 216 make up. */
    int32_t bound_count;
    CD_bound_s bounds[2];
    int32_t unit_rule;         /* CDUI_UNITS_ENGLISH for "_EU", CDUI_UNITS_METRIC for "_MU", else 0 */
    const char* unit_twin;     /* full name of the other of an "_EU"/"_MU" pair, or null */
    int32_t platform;          /* prefbase_platform_t */
    const char* platform_twin; /* full name of the other of a "_WIN"/"_UNX" pair, or null */
    /* A module may declare a name more than once, each with its own target;
     * a file that sets the name sets them all. 0 for the first declaration,
     * 1, 2, ... for the repeats. */
    int32_t repeat;
    prefbase_target_s target;
} prefbase_default_s;

/* Modules that declare defaults, and their names ("DFM", "QK", ...). */
PREFBASE_API int prefbase_module_count(void);
PREFBASE_API const char* prefbase_module_name(int module);
/* The number of the module of that name (exact, case matters), or -1. */
PREFBASE_API int prefbase_module_index(const char* name);

/* A module's defaults in declaration order. */
PREFBASE_API int prefbase_default_count(int module);
PREFBASE_API const prefbase_default_s* prefbase_default_at(int module, int position);

/* The declared default of that full name (exact, case matters; the first
 * declaration of a repeated name), or null. */
PREFBASE_API const prefbase_default_s* prefbase_find_default(const char* full_name);

/* 1 when the library itself reads `full_name` by name although no table
 * declares it (the plot node and plotter names, the switch of linked and
 * extracted geometry, the check-on-update switch of any feature); 0 for
 * any other name. Such a name is no misspelling when a file sets it. */
PREFBASE_API int prefbase_read_by_name(const char* full_name);

/* "Finteger", "Freal", "QK Value", ...: how reports name a type; "QK UTF8
 * String" for QK_UTF8_STRING and QK_UTF8_STRING_ALT; "INVALID" for a value
 * that is no type. */
PREFBASE_API const char* prefbase_type_name(int type);

/* ---- Values -------------------------------------------------------------- */

/* 1 when `text` gives the default a value as loading converts it, 0 when it
 * does not (the built-in value is loaded instead); -1 for a null argument.
 * The empty text gives no value. */
PREFBASE_API int prefbase_value_converts(const prefbase_default_s* entry, const char* text);

/* 1 when the two texts load the same value ("3.1750" and "3.175", a keyword
 * in other case, texts equal up to the target's capacity, lists of the same
 * items), 0 when they differ, -1 for a null argument. A text that does not
 * convert loads the built-in value, and is compared as that. */
PREFBASE_API int prefbase_same_value(const prefbase_default_s* entry, const char* left, const char* right);

/* Runs the default's validation test on `text` and hands each problem the
 * validation report would print to `problem` (may be null), in order;
 * *count (when not null) receives their number. Prints nothing. */
typedef void (*prefbase_problem_fn)(const char* problem, void* context);
PREFBASE_API int prefbase_check_value(const prefbase_default_s* entry, const char* text, prefbase_problem_fn problem,
                                      void* context, int* count);

/* ---- What the files set --------------------------------------------------- */

/* One setting: which file set a value, and on which line. */
typedef struct prefbase_place_s {
    /* The file's position in the defaults file table (0 to 6, as
     * cdUIgetDefaultFileInfo lists them), or -1 for another file read with
     * cdUIloadFile, or for a value recorded by cdUIupdate outside a file. */
    int32_t file;
    int32_t line;       /* 0 when nothing set it */
    const char* path;   /* the file read; null when no file set it */
} prefbase_place_s;

typedef struct prefbase_setting_s {
    /* The value text the files set, "" when none did; valid until the next
     * load or update of the defaults. */
    const char* text;
    int32_t set_count;      /* times the files set it, as validation counts them */
    prefbase_place_s last;  /* the setting in effect */
    prefbase_place_s first; /* the first setting; the same as `last` when set once */
} prefbase_setting_s;

/* What the files set for a declared default. Not set: text "", set_count 0,
 * file -1, line 0, path null. */
PREFBASE_API int prefbase_default_setting(const prefbase_default_s* entry, prefbase_setting_s* setting);

/* Names that the files set but no table declares, in name order. */
PREFBASE_API int prefbase_undeclared_count(void);
PREFBASE_API int prefbase_undeclared_setting(int index, const char** full_name, prefbase_setting_s* setting);

/* ---- Reading a defaults file without loading it ------------------------- */

typedef struct prefbase_entry_s {
    const char* name;  /* as the reader gives it: at most 80 characters, maybe empty */
    const char* value; /* trailing white space removed, escapes and continuations resolved */
    int32_t line;      /* the line of its colon */
} prefbase_entry_s;

typedef enum prefbase_dropped_kind_t {
    PREFBASE_DROPPED_NAME = 0,     /* a name whose line (or the file) ended without a colon */
    PREFBASE_DROPPED_CHARACTER = 1 /* a character between entries that starts none (one at a time) */
} prefbase_dropped_kind_t;

typedef struct prefbase_dropped_s {
    int32_t kind; /* prefbase_dropped_kind_t */
    int32_t line;
    const char* text; /* the name, or the character */
} prefbase_dropped_s;

typedef void (*prefbase_entry_fn)(const prefbase_entry_s* entry, void* context);
typedef void (*prefbase_dropped_fn)(const prefbase_dropped_s* dropped, void* context);

/* Reads the file at `path` as the engine reads a defaults file, and tells
 * each entry in file order and each piece of text the reader drops; loads
 * nothing. Either function may be null. The texts are valid during the
 * call, also across a scan or load started from it.
 * PREFBASE_ERROR_CANNOT_OPEN, with the reason in the message ("Is a
 * directory", "not a regular file", "Permission denied", ...), when the file
 * cannot be opened; a FIFO or a device is never opened for reading.
 * CDUI_ERROR_DEFAULTS_FILE when a read fails part-way, after the entries
 * before it were told. */
PREFBASE_API int prefbase_scan_file(const char* path, prefbase_entry_fn entry, prefbase_dropped_fn dropped,
                                    void* context);

/* The same for a text in memory of `size` bytes, read as a file holding
 * them. */
PREFBASE_API int prefbase_scan_text(const char* text, size_t size, prefbase_entry_fn entry, prefbase_dropped_fn dropped,
                                    void* context);

/* 1 once the defaults files were read (or the preference manager replaced
 * them) or any value was recorded; else 0. */
PREFBASE_API int prefbase_is_loaded(void);

/* ---- Validation ------------------------------------------------------------ */

typedef enum prefbase_finding_kind_t {
    PREFBASE_FINDING_WARNING = 0, /* a numbered warning of the report */
    PREFBASE_FINDING_NOTE = 1,    /* a note the report does not number or count */
    PREFBASE_FINDING_PASSED = 2   /* a default that passed (with CDUI_REPORT_ALL only) */
} prefbase_finding_kind_t;

typedef struct prefbase_finding_s {
    int32_t kind;                     /* prefbase_finding_kind_t */
    int32_t number;                   /* the warning's number; 0 for the others */
    const char* full_name;            /* module, underscore and name, as warnings show it */
    const prefbase_default_s* entry;  /* the declared default, or null */
    const char* problem;              /* the problem text; null for none */
    prefbase_place_s last;            /* where the value in question was set (line 0: not set) */
    prefbase_place_s first;           /* the first setting; differs from `last` for a duplicate */
} prefbase_finding_s;

/* Told each finding in report order. The pointers are valid during the
 * call. The function must return normally. */
typedef void (*prefbase_finding_fn)(const prefbase_finding_s* finding, void* context);

/* The validation that cdUIvalidate runs, handing each finding to `finding`
 * instead of printing: it prints nothing, and sets the exit status that
 * cdUIgetExitStatus returns exactly as cdUIvalidate would. `mode` is a
 * CDUI_REPORT_MODE_t for this run (the process's report mode is kept).
 * *warnings (when not null) receives the number of warnings.
 * PREFBASE_ERROR_NOT_LOADED, with nothing told and the exit status kept,
 * before anything was loaded. */
PREFBASE_API int prefbase_validate(int mode, prefbase_finding_fn finding, void* context, int* warnings);

PREFBASE_END_C

#ifdef __cplusplus
#include <cstddef>
static_assert(offsetof(prefbase_target_s, block) == 8);
static_assert(offsetof(prefbase_target_s, exported) == 16);
static_assert(offsetof(prefbase_target_s, length_offset) == 36);
static_assert(sizeof(prefbase_target_s) == 40);
static_assert(offsetof(prefbase_block_s, size) == 8);
static_assert(offsetof(prefbase_block_s, exported) == 16);
static_assert(offsetof(prefbase_default_s, built_in) == 24);
static_assert(offsetof(prefbase_default_s, module_index) == 32);
static_assert(offsetof(prefbase_default_s, keywords) == 48);
static_assert(offsetof(prefbase_default_s, bound_count) == 56);
static_assert(offsetof(prefbase_default_s, bounds) == 64);
static_assert(offsetof(prefbase_default_s, unit_rule) == 96);
static_assert(offsetof(prefbase_default_s, unit_twin) == 104);
static_assert(offsetof(prefbase_default_s, platform) == 112);
static_assert(offsetof(prefbase_default_s, platform_twin) == 120);
static_assert(offsetof(prefbase_default_s, repeat) == 128);
static_assert(offsetof(prefbase_default_s, target) == 136);
static_assert(sizeof(prefbase_default_s) == 176);
static_assert(offsetof(prefbase_place_s, path) == 8);
static_assert(offsetof(prefbase_setting_s, last) == 16);
static_assert(offsetof(prefbase_setting_s, first) == 32);
static_assert(offsetof(prefbase_entry_s, line) == 16);
static_assert(offsetof(prefbase_dropped_s, text) == 8);
static_assert(offsetof(prefbase_finding_s, full_name) == 8);
static_assert(offsetof(prefbase_finding_s, last) == 32);
static_assert(offsetof(prefbase_finding_s, first) == 48);
#endif

#endif /* PREFBASE_CATALOGUE_VIEW_H */
