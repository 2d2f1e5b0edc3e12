/* System services of the CAD platform (libsolra): what libprefbase calls.
 *
 * The library is built against these declarations only; the stand-in in
 * platform/solra implements them and could be replaced by the real library.
 * Plain functions have C linkage; the classes and the functions that take or
 * give them live in the QKS namespaces with C++ linkage. */
#ifndef PREFBASE_PLATFORM_SOLRA_H
#define PREFBASE_PLATFORM_SOLRA_H

#include <stdarg.h>
#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#if defined(__GNUC__)
#define SOLRA_API __attribute__((visibility("default")))
#define SOLRA_NORETURN __attribute__((noreturn))
#define SOLRA_PRINTF(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define SOLRA_API
#define SOLRA_NORETURN
#define SOLRA_PRINTF(fmt, args)
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Memory ------------------------------------------------------------
 * No allocation returns null: running out of memory raises a platform error.
 * Texts handed out are released with SM_free (null is accepted). The
 * persistent variants serve data that lives for the whole process. */
SOLRA_API void* SM_alloc(size_t size);
SOLRA_API void* SM_realloc(void* block, size_t size);
SOLRA_API void SM_free(void* block);
SOLRA_API char* SM_sprintf(const char* format, ...) SOLRA_PRINTF(1, 2);
SOLRA_API char* SM_string_copy(const char* text);
SOLRA_API char* SM_string_ncopy(const char* text, size_t count);
/* Reallocates `text` to hold `text` followed by `tail`; null `text` starts empty. */
SOLRA_API char* SM_string_append(char* text, const char* tail);

SOLRA_API void* SM_alloc_persistent(size_t size);
SOLRA_API void* SM_realloc_persistent(void* block, size_t size);
SOLRA_API char* SM_string_copy_persistent(const char* text);
SOLRA_API char* SM_string_ncopy_persistent(const char* text, size_t count);
SOLRA_API char* SM_sprintf_persistent(const char* format, ...) SOLRA_PRINTF(1, 2);

/* ---- Text ---------------------------------------------------------------
 * A TEXT_s holds UTF-8 bytes. It is opaque to callers. */
typedef struct TEXT_s TEXT_s;

SOLRA_API TEXT_s* TEXT_create(const char* utf8);
SOLRA_API void TEXT_free(TEXT_s* text);
/* Bytes of the text, without terminator. */
SOLRA_API size_t TEXT_strlen(const TEXT_s* text);
/* The text's bytes, terminated; valid while the text lives. */
SOLRA_API const char* TEXT_ask_utf8(const TEXT_s* text);
/* A new heap copy (SM_free) of the text in the locale's encoding; the
 * platform runs in UTF-8, so this is a copy of the bytes. */
SOLRA_API char* TEXT_to_locale(const TEXT_s* text);

/* Case-insensitive comparison of ASCII letters; 0 when equal, otherwise the
 * sign of the first difference, like strcmp. */
SOLRA_API int STR_compare_i(const char* left, const char* right);

/* ---- Files -------------------------------------------------------------- */
/* True when `path` names an existing directory. */
SOLRA_API bool CFI_is_directory(const char* path);

/* File-name routines of older callers: every argument by
 * reference, the file specification as a counted text (int32 length, then
 * at most 256 characters). `option` selects the check (100: a directory).
 * fm1801 sets *status to 0 when the name is of something that
 * exists, non-zero otherwise; fm1500 sets 0 when it is a directory that can
 * be read and searched, -4 when it is one that can be read but is empty,
 * and another value when it cannot be used. */
SOLRA_API void fm1801(const void* countedPath, const int* option, int* status);
SOLRA_API void fm1500(const void* countedPath, const int* option, int* status);

/* ---- Environment --------------------------------------------------------
 * ENV_translate_variable: the variable's value (owned by the environment),
 * or null when it is not set.
 * ENV_expand_name: a new text (SM_free) with every ${NAME} replaced by the
 * variable's value and every "$$" turned into "$"; null when a referenced
 * variable is not set or a reference is not closed. A "$" followed by
 * anything else stays as it is. */
SOLRA_API const char* ENV_translate_variable(const char* name);
SOLRA_API char* ENV_expand_name(const char* text);

/* ---- Errors -------------------------------------------------------------
 * ERROR_raise and ERROR_internal throw QKS::Error::Exception and do not
 * return. ERROR_note, ERROR_assertion_failed and ERROR_lprintf write to
 * standard error and return. */
SOLRA_API SOLRA_NORETURN void ERROR_raise(const char* source, int line, int code,
                                          const char* format, ...) SOLRA_PRINTF(4, 5);
SOLRA_API SOLRA_NORETURN void ERROR_internal(const char* source, int line,
                                             const char* format, ...) SOLRA_PRINTF(3, 4);
SOLRA_API void ERROR_note(const char* format, ...) SOLRA_PRINTF(1, 2);
SOLRA_API void ERROR_assertion_failed(const char* source, int line,
                                      const char* format, ...) SOLRA_PRINTF(3, 4);
SOLRA_API void ERROR_lprintf(const char* format, ...) SOLRA_PRINTF(1, 2);

/* Code of the error raised when memory runs out. */
#define SOLRA_ERROR_NO_MEMORY 1000001

/* Checking level: 0 normally; 1 or more switches on argument checks, notes
 * and traces. Starts from the environment variable PREFBASE_CHECKING_LEVEL. */
SOLRA_API extern int MACH__checking_level;

/* ---- Machine ------------------------------------------------------------
 * MACH_classify_double: the class of a double. Both zeros are
 * MACH_REAL_ZERO; numbers too small to be normal are the subnormal classes.
 * MACH_ask_host_name: the name of the machine the process runs on, with its
 * terminator, into name[0..size-1]. Returns 0, or non-zero when the name is
 * unknown or does not fit (then name is the empty text when size > 0). */
typedef enum MACH_real_classification_t {
    MACH_REAL_NAN = 0,
    MACH_REAL_POSITIVE_NORMAL = 1,
    MACH_REAL_NEGATIVE_NORMAL = 2,
    MACH_REAL_ZERO = 3,
    MACH_REAL_POSITIVE_SUBNORMAL = 4,
    MACH_REAL_NEGATIVE_SUBNORMAL = 5,
    MACH_REAL_POSITIVE_INFINITY = 6,
    MACH_REAL_NEGATIVE_INFINITY = 7
} MACH_real_classification_t;
SOLRA_API MACH_real_classification_t MACH_classify_double(double value);
SOLRA_API int MACH_ask_host_name(char* name, size_t size);

/* ---- Listing and traces -------------------------------------------------
 * listUIprintf writes to standard output. RDEBUG_ask_flag answers true for
 * the names listed, comma-separated, in PREFBASE_DEBUG_FLAGS. The trace
 * calls write one line each to standard error. */
SOLRA_API int listUIprintf(const char* format, ...) SOLRA_PRINTF(1, 2);
SOLRA_API bool RDEBUG_ask_flag(const char* name);
SOLRA_API void DEBUG_routine(const char* routine);
SOLRA_API void RDEBUG_print_enter(const char* routine, const char* format, ...)
    SOLRA_PRINTF(2, 3);
SOLRA_API void RDEBUG_print_note(const char* format, ...) SOLRA_PRINTF(1, 2);
SOLRA_API void RDEBUG_print_message(const char* format, ...) SOLRA_PRINTF(1, 2);
SOLRA_API void RDEBUG_print_returning(const char* routine, const char* format, ...)
    SOLRA_PRINTF(2, 3);

/* ---- Characters, message tables and line files ---------------------------
 * Characters of a text are its UTF-8 sequences; a byte that does not start
 * a well-formed sequence counts as one character of its own. A character
 * read as a rune is its 16-bit code: characters beyond 0xFFFF and malformed
 * bytes read as 0xFFFD.
 * TEXT_count_characters: the number of characters (0 for null).
 * TEXT_to_rune: the rune of the character that starts at `utf8` (0 at the
 * terminator). TEXT_skip_characters: the position after `count` characters,
 * never beyond the terminator.
 * TEXT_to_upper: a new text (TEXT_free) with the letters a-z upper-cased;
 * every other byte is kept, so the byte length does not change.
 * TEXT_first_in_set: the first character of `text` that is one of the
 * characters of `set`, or null; null `set` or text finds nothing.
 * TEXT_is_null_text: true when there is no text at all. */
SOLRA_API int TEXT_count_characters(const TEXT_s* text);
SOLRA_API uint16_t TEXT_to_rune(const char* utf8);
SOLRA_API const char* TEXT_skip_characters(const char* utf8, int count);
SOLRA_API TEXT_s* TEXT_to_upper(const TEXT_s* text);
SOLRA_API const char* TEXT_first_in_set(const TEXT_s* text, const char* set);
SOLRA_API bool TEXT_is_null_text(const TEXT_s* text);

/* Message tables: an array of (code, message) ended by code 0. A decoder
 * registered for `count` codes from `base` answers ERROR_decode for them;
 * a later registration of an overlapping range takes precedence.
 * ERROR_decode_in_table: the table's message for `code`, or null.
 * ERROR_decode: the message of any code; "Unknown error" when no decoder
 * knows it. Never null. */
typedef struct ERROR_message_s {
    int code;
    const char* message;
} ERROR_message_s;
typedef const char* (*ERROR_decoder_fn_t)(int code, const void* data);
SOLRA_API void ERROR_register_decoder_fn(int base, int count, ERROR_decoder_fn_t decoder, const void* data);
SOLRA_API const char* ERROR_decode_in_table(int code, const void* table);
SOLRA_API const char* ERROR_decode(int code);

/* Text files read line by line. Each call returns 0 or one of the
 * CFI_ERROR_ codes below, which ERROR_decode knows.
 * CFI_open_file: opens `path` for reading; `access`, `kind` and `mode` are
 * accepted as the platform's file kinds and do not change what is read.
 * CFI_read_line: the next line without its line end ("\n" or "\r\n") as a
 * new text (SM_free) in *line; CFI_ERROR_END_OF_FILE after the last one.
 * A line holding a NUL byte ends there.
 * CFI_close_file: closes the file and nulls *handle; `mode` is unused.
 * CFI_get_simple_name: the part of `path` after its last '/' as a new text
 * (SM_free); `kind` is unused. */
typedef struct CFI_file_s CFI_file_s;
#define CFI_ERROR_CANNOT_OPEN 1030001
#define CFI_ERROR_END_OF_FILE 1030002
#define CFI_ERROR_READ_FAILED 1030003
#define CFI_ERROR_BAD_HANDLE 1030004
#define CFI_ERROR_BAD_FILE_NAME 1030005
SOLRA_API int CFI_open_file(const char* path, int access, int kind, int mode, CFI_file_s** handle);
SOLRA_API int CFI_read_line(CFI_file_s* handle, char** line);
SOLRA_API int CFI_close_file(CFI_file_s** handle, int mode);
SOLRA_API int CFI_get_simple_name(const char* path, int kind, char** name);

/* ---- Translator settings files and text-line files -----------------------
 * Paths are the host's, with '/' separators.
 * CFI_create_unique_filename: a name (no directory, no extension) such that
 * `directory` (null: the working directory) holds nothing called the name
 * followed by `extension` (null: none); written with its terminator into
 * name[0..size-1]. Returns 0, or non-zero when no such name fits.
 * CFI_ask_file_exist: 0 when `path` names an existing file that is not a
 * directory, 1 when it names nothing or a directory.
 * CFI_is_access_permitted: stores in *permitted whether the process may use
 * `path` in `mode` (the sum of CFI_ACCESS_READ, CFI_ACCESS_WRITE and
 * CFI_ACCESS_EXECUTE); returns 0, non-zero for a null argument. */
#define CFI_ACCESS_READ 4
#define CFI_ACCESS_WRITE 2
#define CFI_ACCESS_EXECUTE 1
SOLRA_API int CFI_create_unique_filename(const char* directory, const char* extension, char* name,
                                         size_t size);
SOLRA_API int CFI_ask_file_exist(const char* path);
SOLRA_API int CFI_is_access_permitted(const char* path, int mode, bool* permitted);

/* Text-line files, addressed by a handle (negative: not open).
 * CFI_get_file_type: 0 and the type of `path` in *type (every non-empty path
 * is CFI_FILE_TYPE_TEXT), non-zero for a null or empty path.
 * CFI_validate_file_specification: 0 when `path` can name a file of `type`:
 * not empty, no longer than CFI_PATH_LIMIT bytes, no name in it longer than
 * CFI_NAME_LIMIT bytes, and not ending in '/'; non-zero otherwise.
 * CFI_open_iti_text: opens `path` for reading (CFI_ITI_READ) or for writing
 * (CFI_ITI_WRITE: created or emptied) and stores the handle; returns 0, or
 * non-zero with a handle of -1 (a directory never opens).
 * CFI_read_iti_line: the next line without its "\n" as a new text (SM_free)
 * in *line, ending early at a NUL byte; returns 0, 1 after the last line,
 * -1 on a read error or a bad handle (then *line is null).
 * CFI_write_iti_line: writes `line` and "\n"; 0, or non-zero when the write
 * failed.
 * fm1400: closes the file of *handle and sets *status to 0, or to non-zero
 * when the handle was not open or the file could not be completed (a
 * buffered write failed). */
#define CFI_FILE_TYPE_TEXT 1
#define CFI_PATH_LIMIT 4095
#define CFI_NAME_LIMIT 255
#define CFI_ITI_READ 1
#define CFI_ITI_WRITE 3
SOLRA_API int CFI_get_file_type(const char* path, int* type);
SOLRA_API int CFI_validate_file_specification(const char* path, int type);
SOLRA_API int CFI_open_iti_text(const char* path, int mode, int type, int* handle);
SOLRA_API int CFI_read_iti_line(int handle, char** line);
SOLRA_API int CFI_write_iti_line(int handle, const char* line);
SOLRA_API void fm1400(const int* handle, int* status);

/* ---- Object system ------------------------------------------------------
 * Classes are numbered; OM_register_subclass records that `child` derives
 * directly from `parent`, which QKS::OM::IsSubClass then follows. */
typedef int OM_class_id_t;
SOLRA_API void OM_register_subclass(OM_class_id_t child, OM_class_id_t parent);

/* ---- Packed words -------------------------------------------------------
 * mbtin: inserts the low (last - first + 1) bits of `value` into bits
 * first..last of `*word`. Bits are numbered from 0, the least significant
 * bit, to 31; the other bits of the word are kept. A range outside 0..31 or
 * with first > last changes nothing. */
SOLRA_API void mbtin(int32_t* word, int32_t first, int32_t last, int32_t value);

/* ---- Packed integer lists -----------------------------------------------
 * xlsa: stores in *element the element `index` of the integer list `list`.
 * A list is a plain array of int32, element 0 first; the caller keeps
 * `index` within it. A null list or element, or a negative index, leaves
 * *element as it is. */
SOLRA_API void xlsa(const int32_t* list, int32_t index, int32_t* element);

#ifdef __cplusplus
} /* extern "C" */

#include <exception>
#include <string>

namespace QKS {

namespace Error {
/* A raised platform error: what() is the formatted message, askCode() the
 * numeric code. */
class SOLRA_API Exception : public std::exception {
public:
    Exception(int code, std::string message);
    const char* what() const noexcept override;
    int askCode() const noexcept;
    [[noreturn]] void Rethrow() const;

private:
    int code_;
    std::string message_;
};

/* A severe error: an exception whose cause lies outside the caller. */
class SOLRA_API Severe : public Exception {
public:
    using Exception::Exception;
    /* Defined in the library, so that its class data lives there only and
     * callers that throw it do not export copies of it. */
    ~Severe() override;
};
} // namespace Error

/* A string of the platform that owns a TEXT_s. */
class SOLRA_API UString {
public:
    UString() = default;
    explicit UString(const char* utf8);
    UString(const UString& other);
    UString& operator=(const UString& other);
    ~UString();

    /* Hands the owned text to the caller (who frees it with TEXT_free);
     * the string is empty afterwards. */
    TEXT_s* release();
    /* Takes ownership of `text`, freeing what was held before. */
    void attach(TEXT_s* text);
    const char* utf8() const; /* "" when empty */
    /* Removes the blanks at the end of the text; no text stays no text. */
    void trim_trailing();

private:
    TEXT_s* text_ = nullptr;
};

namespace OM {
/* Root of the platform's objects. */
class SOLRA_API Object {
public:
    virtual ~Object();
    virtual OM_class_id_t GetClassId() const = 0;
};
/* True when `child` is `parent` or derives from it. */
SOLRA_API bool IsSubClass(OM_class_id_t child, OM_class_id_t parent);
} // namespace OM

namespace System {
/* Opens a C stream as fopen does; null when the file cannot be opened. */
SOLRA_API FILE* SYSS_fopen(const char* path, const char* mode);
/* Whether texts may hold characters beyond the single-byte range. On by
 * default; SetUtf8Mode switches it, for tests. */
SOLRA_API bool InUtf8Mode();
SOLRA_API void SetUtf8Mode(bool on);

/* A switch of the process environment, read once when the object is made.
 * It is disabled when the variable is set to "0", "no", "false" or "off"
 * (letters in any case); unset, empty or set to anything else, it is not. */
class SOLRA_API EnvironmentVariable {
public:
    explicit EnvironmentVariable(const char* name);
    bool IsDisabled() const;

private:
    bool disabled_ = false;
};
} // namespace System

/* The string of a fixed-length character buffer of older callers: the first
 * *length bytes of `text` (none when the length is negative), ending early
 * at a NUL byte. Trailing blanks are kept. */
class SOLRA_API TemporaryNameUString : public UString {
public:
    TemporaryNameUString(const int* text, const int* length);
};

/* The bytes of a string for copying back into such a buffer. */
class SOLRA_API TemporaryNameString {
public:
    explicit TemporaryNameString(const UString& string);
    const char* data() const;
    size_t size() const;
    /* Copies the bytes into `buffer` of `length` bytes, at most `length` of
     * them; the rest of the buffer is left as it is. */
    void copyTo(int* buffer, int length) const;

private:
    std::string bytes_;
};

} // namespace QKS
#endif /* __cplusplus */

#endif /* PREFBASE_PLATFORM_SOLRA_H */
