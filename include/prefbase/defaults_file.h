/* The seven customer defaults files and the reader of their text. A file
 * that cannot be opened is a false result; only a read that fails part-way
 * (and memory running out) raises, from cdUIgetNameValue. */
#ifndef PREFBASE_DEFAULTS_FILE_H
#define PREFBASE_DEFAULTS_FILE_H

#include <stdbool.h>
#include <stdio.h>

#include "prefbase/export.h"

PREFBASE_BEGIN_C

#define CD_DEFAULT_FILE_COUNT 7
#define CD_DEFAULT_FILE_PATH_SIZE 257

/* One defaults file; every text is terminated within its field. */
typedef struct CD_default_file_s {
    char option[3];                          /* "-g" and so on */
    char envVariable[133];                   /* variable holding the path */
    char path[CD_DEFAULT_FILE_PATH_SIZE];    /* empty until filled */
    char description[133];                   /* name used in messages */
} CD_default_file_s;

/* Copies the seven records of the defaults file table into files[0..6]. */
PREFBASE_API void cdUIgetDefaultFileInfo(CD_default_file_s* files);

/* Fills each of files[0..6].path from its environment variable. An unset
 * variable, or a value too long for the field (256 characters at most), leaves
 * the path empty: a cut path could name another file. */
PREFBASE_API void cdUIgetFileNames(CD_default_file_s* files);

/* Opens a defaults file for reading and starts the reader on it. Only a
 * regular file opens: false for a directory, a FIFO, a device or a socket,
 * which are never opened for reading, so nothing blocks. The stream belongs
 * to the caller until cdUIcloseDatabase. */
PREFBASE_API bool cdUIopenDatabase(const char* path, FILE** stream);

/* Reads the next name and value. On true, *name and *value point to the
 * reader's buffers, valid until the next call or the close; on false there is
 * no further pair and both point to empty texts. A read that fails raises
 * CDUI_ERROR_DEFAULTS_FILE (prefbase/defaults.h) after closing the stream.
 *
 * These four functions share one cursor for the process: one file at a time.
 * The library's own reading (cdUIloadFile, start-up, scans and validation of
 * prefbase/catalogue_view.h) reads with readers of its own and leaves the
 * cursor where it was, also when called between two of these calls. */
PREFBASE_API bool cdUIgetNameValue(FILE* stream, char** name, char** value);

/* The line on which the name of the last pair was read (its colon); lines
 * past INT_MAX count as INT_MAX. */
PREFBASE_API int cdUIgetLineNumber(void);

/* Closes the stream and releases the reader's value buffer. */
PREFBASE_API void cdUIcloseDatabase(FILE* stream);

PREFBASE_END_C

#ifdef __cplusplus
#include <cstddef>
static_assert(offsetof(CD_default_file_s, envVariable) == 3);
static_assert(offsetof(CD_default_file_s, path) == 136);
static_assert(offsetof(CD_default_file_s, description) == 393);
static_assert(sizeof(CD_default_file_s) == 526);
#endif

#endif /* PREFBASE_DEFAULTS_FILE_H */
