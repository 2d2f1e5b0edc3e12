/* The C error boundary: checked forms of the calls that may raise.
 *
 * The library reports a fatal condition by raising a platform error, a C++
 * exception of class QKS::Error::Exception (prefbase/platform/solra.h) whose
 * askCode() is a numeric code. The first call that starts the engine raises
 * CDUI_ERROR_DEFAULTS_FILE when one of the seven defaults files is missing,
 * unreadable or a directory; with the preference manager, typed reads may
 * raise CDUI_ERROR_PREFERENCE_MISSING and CDUI_ERROR_PREFERENCE_CLASS. Each
 * family header says which of its functions may raise.
 *
 * A C++ caller catches the exception. A C caller cannot, and a C compiler need
 * not even make the caller's frames unwindable. The functions below call one
 * library function each, catch whatever it raises inside the library, and
 * return instead: 0 (PREFBASE_OK) on success, else the error's code. They
 * never raise. The message of the last failure stays available through
 * prefbase_error_message(); ERROR_decode(code) gives the text of a code.
 *
 * A C program calls prefbase_initialize() (or prefbase_load_defaults()) first.
 * Once that has succeeded, the engine is started and the plain functions of
 * the interface no longer raise for the defaults files; only the preference
 * manager's errors remain, for callers that enable it.
 *
 * Every function of this header and of prefbase/catalogue_view.h runs
 * behind one catch that takes everything, memory running out included
 * (PREFBASE_ERROR_OUT_OF_MEMORY); nothing reaches the caller as an exception.
 *
 * The library is called from one thread at a time; so is the last error.
 * After fork() the child holds its own copy of the engine and may use it. */
#ifndef PREFBASE_BOUNDARY_H
#define PREFBASE_BOUNDARY_H

#include <stddef.h>

#include "prefbase/catalogue.h"
#include "prefbase/export.h"
#include "prefbase/platform/solra.h" /* ERROR_decode */

PREFBASE_BEGIN_C

/* Success. */
#define PREFBASE_OK 0

/* Codes of the library's own, besides the platform's (CDUI_ERROR_DEFAULTS_FILE
 * and the others of prefbase/defaults.h). ERROR_decode knows all of them once
 * any function of this header or of prefbase/catalogue_view.h has run. */
#define PREFBASE_ERROR_NULL_ARGUMENT 1020101    /* a required argument is null */
#define PREFBASE_ERROR_UNKNOWN_DEFAULT 1020102  /* no declared default of that name */
#define PREFBASE_ERROR_NOT_LOADED 1020103       /* nothing was loaded yet */
#define PREFBASE_ERROR_BUFFER_TOO_SMALL 1020104 /* the caller's buffer cannot hold the answer */
#define PREFBASE_ERROR_INTERNAL 1020105         /* a failure inside the library that is no platform error */
#define PREFBASE_ERROR_CANNOT_OPEN 1020106      /* a file cannot be read (the message says why) */
#define PREFBASE_ERROR_OUT_OF_MEMORY 1020107    /* memory ran out; the library is intact, a later call may work */
#define PREFBASE_ERROR_NEEDS_SIZE 1020108       /* the type's answer has no fixed size: use prefbase_get_default_text */
#define PREFBASE_ERROR_ALREADY_STARTED 1020109  /* the defaults files were read already in this process */

/* The version of the library the program runs with, as
 * PREFBASE_VERSION_STRING of prefbase/version.h (included by
 * prefbase/prefbase.h) gives it at build time. A
 * text of the library's; never freed. */
PREFBASE_API const char* prefbase_version(void);

/* Frees a whole QK_LIST or QK_DIR_LIST answer of cdUIgetDefault or
 * prefbase_get_default (the array and each of its items), or an array of
 * texts of the application queries that prefbase/application.h says the
 * caller frees. Null is ignored. */
PREFBASE_API void prefbase_free_list(char** list);

/* The message of the last failed call of this header or of
 * prefbase/catalogue_view.h: the raised error's text, or the library's own.
 * "" before any failure. Valid until the next failure. */
PREFBASE_API const char* prefbase_error_message(void);
/* The code of that failure; PREFBASE_OK before any. */
PREFBASE_API int prefbase_error_code(void);

/* cd_ui_initialize: reads the seven defaults files named by the variables
 * QKII_DEFAULTS_FILE, QKII_MODELING_DEFAULTS_FILE, QKII_CAM_DEFAULTS_FILE,
 * QKII_SMD_DEFAULTS_FILE, QKII_BODYDES_DEFAULTS_FILE, QKII_DIE_DEFAULTS_FILE
 * and QKII_CAEMOTION_DEFAULTS_FILE once, and loads every target. Returns
 * CDUI_ERROR_DEFAULTS_FILE when a file is missing, unreadable or a directory
 * (the files before it stay read; a later call tries again). */
PREFBASE_API int prefbase_initialize(void);

/* Starts the engine as prefbase_initialize does, but on the seven files at
 * paths[0..6] (in the order of the variables above) instead of the paths the
 * variables name. Returns CDUI_ERROR_DEFAULTS_FILE, with a message naming
 * the file and what is wrong, when one is missing, unreadable or no regular
 * file; PREFBASE_ERROR_ALREADY_STARTED once the files were read. After a
 * failure a later start (either kind) tries again. The paths are copied. */
PREFBASE_API int prefbase_start_with_files(const char* const* paths);

/* The same on the seven standard files of a site directory: main.dft,
 * modeling.dft, cam.dft, smd.dft, bodydes.dft, die.dft and caemotion.dft. */
PREFBASE_API int prefbase_start_in_directory(const char* directory);

/* cdUIloadDefaults(unitRule): as prefbase_initialize, then a load for the
 * unit rule. */
PREFBASE_API int prefbase_load_defaults(int unitRule);

/* cdUIloadFile(path): reads one more defaults file into the catalogue.
 * *opened (when not null) receives 1 when the file could be opened, else 0;
 * a file that does not exist or cannot be opened is no error. A path that
 * names a directory, a FIFO, a device or a socket gives
 * PREFBASE_ERROR_CANNOT_OPEN (it is never opened for reading, so nothing
 * blocks); a read that fails part-way gives CDUI_ERROR_DEFAULTS_FILE, the
 * lines before it kept. */
PREFBASE_API int prefbase_load_file(const char* path, int* opened);

/* cdUIload(unitRule): writes every default that has a target. */
PREFBASE_API int prefbase_load(int unitRule);

/* cdUIgetDefault(name, type, unitRule, out), which starts the engine when
 * it is not started: *result (when not null) receives the query's result
 * (CDUI_FROM_FILE, CDUI_BUILT_IN or CDUI_NOT_FOUND). `out` has the layout of
 * the type, as for cdUIgetDefault: an int32 or a double, or a target that
 * carries its own capacity (CD_string_target_s, CD_bitfield_target_s); a
 * QK_LIST or QK_DIR_LIST answer is a new array the caller frees with
 * prefbase_free_list. QK_NONE, whose text has no bound this call could
 * know, is refused with PREFBASE_ERROR_NEEDS_SIZE and `out` left alone: ask
 * it with prefbase_get_default_text. */
PREFBASE_API int prefbase_get_default(const char* name, QKUI_CD_t type, int unitRule, void* out, int* result);

/* cdUIgetDefaultUF(name, unitRule, out) into a buffer of `size` bytes: the
 * default as its text. PREFBASE_ERROR_BUFFER_TOO_SMALL, with `out` left
 * alone, when the text and its terminator do not fit;
 * prefbase_default_text_size tells the size needed. */
PREFBASE_API int prefbase_get_default_text(const char* name, int unitRule, char* out, size_t size, int* result);

/* The size of the buffer that cdUIgetDefaultUF(name, unitRule, out) may
 * fill under any unit rule: the longest text it can copy for the name or its
 * "_EU" and "_MU" variants (value or built-in text; with the preference
 * manager, any text the manager may give), plus the terminator. Starts the
 * engine when needed. */
PREFBASE_API int prefbase_default_text_size(const char* name, size_t* size);

PREFBASE_END_C

#endif /* PREFBASE_BOUNDARY_H */
