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

/* File-specification routines of older callers: every argument by
 * reference, the file specification as a counted text (int32 length, then
 * at most 256 characters). `option` selects the check (100: a directory).
 * fm1801 sets *status to 0 when the specification names something that
 * exists, non-zero otherwise; fm1500 sets 0 when it is a directory that can
 * be read and searched, -4 when it is one that can be read but is empty,
 * and another value when it cannot be used. */
SOLRA_API void fm1801(const void* countedSpecification, const int* option, int* status);
SOLRA_API void fm1500(const void* countedSpecification, const int* option, int* status);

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
} // namespace System

} // namespace QKS
#endif /* __cplusplus */

#endif /* PREFBASE_PLATFORM_SOLRA_H */
