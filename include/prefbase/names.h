/* Validation of object names, titles and templates that users type. Every
 * check returns 0 for a valid text or one of the NAME_ERR_ codes, and writes
 * the text's character and byte counts. Nothing here raises. */
#ifndef PREFBASE_NAMES_H
#define PREFBASE_NAMES_H

#include <stdbool.h>

#include "prefbase/export.h"

typedef struct TEXT_s TEXT_s;

PREFBASE_BEGIN_C

/* The library's error codes; ERROR_decode gives their messages once
 * NAME_init_module has run. */
#define NAME_VALID 0
#define NAME_ERR_BASE 1515000
#define NAME_ERR_NON_PRINTABLE 1515000
#define NAME_ERR_TOO_LONG 1515001 /* raw result of the core check */
#define NAME_ERR_NAME_TOO_LONG 1515002
#define NAME_ERR_TITLE_TOO_LONG 1515003
#define NAME_ERR_EMPTY 1515004
#define NAME_ERR_NULL_TEXT 1515005
#define NAME_ERR_INVALID_CHARACTER 1515006 /* raw result of the core check */
#define NAME_ERR_NAME_INVALID_CHARACTER 1515007
#define NAME_ERR_TEMPLATE_INVALID_CHARACTER 1515008
#define NAME_ERR_MULTIBYTE 1515009
#define NAME_ERR_LEADING_BLANK 1515010
#define NAME_ERR_TRAILING_BLANK 1515011
#define NAME_ERR_AT_SIGN_NAME_INVALID_CHARACTER 1515012
#define NAME_ERR_INDEX_TOO_LARGE 1515013
#define NAME_ERR_CANNOT_DELETE 1515014
#define NAME_ERR_DUPLICATE_REFERENCE_SET 1515015
#define NAME_ERR_DUPLICATE_VIEW 1515016
#define NAME_ERR_DUPLICATE_TOLERANCE_FEATURE 1515017
#define NAME_ERR_DUPLICATE_DATUM_FRAME 1515018

/* Maximum characters of names and templates, and of titles. */
#define NAME_MAX_NAME_CHARACTERS 30
#define NAME_MAX_TITLE_CHARACTERS 50

/* The core check: empty text, more than `max_chars` characters, a character
 * of `forbidden` (null: none forbidden), non-printable characters, leading
 * and trailing blanks or tabs, and, unless `allow_multibyte` or the platform
 * is in UTF-8 mode, characters from 0x10FB up. */
PREFBASE_API int NAME_validate_with_exceptions(TEXT_s* text, const char* forbidden, bool allow_multibyte,
                                               int max_chars, int* n_chars, int* n_bytes);

/* Names: at most 30 characters, none of !@*?":<>`|\ . */
PREFBASE_API int NAME_validate_name(TEXT_s* name, int* n_chars, int* n_bytes);
/* Names that may hold an at-sign: none of !*? . */
PREFBASE_API int NAME_validate_name_allow_at_sign(TEXT_s* name, int* n_chars, int* n_bytes);
/* Titles: at most 50 characters of any kind. */
PREFBASE_API int NAME_validate_title(TEXT_s* title, int* n_chars, int* n_bytes);
/* Templates: at most 30 characters, none of !@":<>`|\ . */
PREFBASE_API int NAME_validate_template(TEXT_s* name, int* n_chars, int* n_bytes);

/* Replace *name by its upper-case form (the old text is freed), whether or
 * not it is valid, then check it. */
PREFBASE_API int NAME_validate_and_uppercase_name(TEXT_s** name, int* n_chars, int* n_bytes);
PREFBASE_API int NAME_validate_and_uppercase_title(TEXT_s** title, int* n_chars, int* n_bytes);
PREFBASE_API int NAME_validate_and_uppercase_template(TEXT_s** name, int* n_chars, int* n_bytes);

/* Registers the messages of the codes 1515000 to 1515018 with the
 * platform's error decoder; later calls do nothing. */
PREFBASE_API void NAME_init_module(void);

PREFBASE_END_C

#ifdef __cplusplus
namespace QKS {
class UString;
}

/* The checks on a platform string. Each takes the text out of the string,
 * answers NAME_ERR_EMPTY with both counts 0 when it holds none, and gives
 * the (possibly upper-cased) text back, also when the check throws; a
 * standard-library exception comes out as QKS::Error::Severe. */
PREFBASE_API int NAME_validate_with_exceptions(QKS::UString& text, const char* forbidden,
                                               bool allow_multibyte, int max_chars, int* n_chars,
                                               int* n_bytes);
PREFBASE_API int NAME_validate_name(QKS::UString& name, int* n_chars, int* n_bytes);
PREFBASE_API int NAME_validate_name_allow_at_sign(QKS::UString& name, int* n_chars, int* n_bytes);
PREFBASE_API int NAME_validate_title(QKS::UString& title, int* n_chars, int* n_bytes);
PREFBASE_API int NAME_validate_template(QKS::UString& name, int* n_chars, int* n_bytes);
PREFBASE_API int NAME_validate_and_uppercase_name(QKS::UString& name, int* n_chars, int* n_bytes);
PREFBASE_API int NAME_validate_and_uppercase_title(QKS::UString& title, int* n_chars, int* n_bytes);
PREFBASE_API int NAME_validate_and_uppercase_template(QKS::UString& name, int* n_chars, int* n_bytes);

/* Older callers select the check by kind: 1 and 3 template (the string is
 * upper-cased), 2 name allowing the at-sign and 4 plain name (both on an
 * upper-cased copy), anything else the upper-casing name check. Returns 1
 * when the name is invalid, 0 when it is valid or empty. */
PREFBASE_API int uu332(QKS::UString& name, int kind);
/* The same on a fixed-length buffer of *length bytes (the text ends early
 * at a NUL byte); for kinds other than 2 and 4 the upper-cased text is
 * copied back, at most *length bytes. */
PREFBASE_API void uu332(const int* length, int* text, const int* kind, int* invalid);

/* Removes trailing blanks from `name`, then checks it: kinds 1 and 3 as a
 * template, 2 without !*? or multi-byte characters in at most 30, anything
 * else as a plain name. Returns the character count when the name is valid,
 * empty or ends in a tab, else 0. */
PREFBASE_API int NAME_validate_like_uu333(QKS::UString& name, int kind);
/* The same on a buffer of `length` bytes; the trimmed text is copied back. */
PREFBASE_API int NAME_validate_like_uu333(int length, int* text, int kind);
/* NAME_validate_like_uu333 of the upper-cased name. */
PREFBASE_API int uu333(QKS::UString& name, int kind);
/* The same on a buffer; it is rewritten only when upper-casing changed it. */
PREFBASE_API void uu333(const int* length, int* text, const int* kind, int* result);
#endif /* __cplusplus */

#endif /* PREFBASE_NAMES_H */
