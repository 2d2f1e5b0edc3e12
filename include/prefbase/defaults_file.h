/* The seven customer defaults files and the reader of their text. Nothing
 * here raises; a file that cannot be opened is a false result. */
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

/* Opens a defaults file for reading and starts the reader on it. */
PREFBASE_API bool cdUIopenDatabase(const char* path, FILE** stream);

/* Reads the next name and value. On true, *name and *value point to the
 * reader's buffers, valid until the next call or the close; on false there is
 * no further pair and both point to empty texts. */
PREFBASE_API bool cdUIgetNameValue(FILE* stream, char** name, char** value);

/* The line on which the name of the last pair was read (its colon). */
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
