/* Line fonts: the pattern language of the definable fonts, the current and
 * default line-font definitions (blocks lfdcom and cdfcmi) and the font
 * definition files that set them.
 *
 * Line fonts are numbered 1 to 7 (1 solid, 2 dashed, 3 phantom, 4
 * centerline, 5 dotted, 6 long dashed, 7 dotted dashed). Fonts 2 to 7 are
 * definable; inside this family they are addressed by their definable font
 * number 1 to 6, the line font number minus one.
 *
 * Errors: the functions of this family report through their LFD_status_t
 * or platform codes and raise nothing of their own; only running out of
 * memory raises, as anywhere. */
#ifndef PREFBASE_LINEFONT_H
#define PREFBASE_LINEFONT_H

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#include "prefbase/export.h"

PREFBASE_BEGIN_C

#define FONT_NUM_DEFINABLE 6
/* Characters of a pattern, and so elements of a decomposed pattern. */
#define LFD_MAX_ELEMENTS 132
/* Characters of a font name. */
#define LFD_MAX_NAME_LENGTH 30
/* Characters of a symbol name inside '<' and '>'. */
#define LFD_MAX_SYMBOL_NAME 8

typedef enum LFD_status_t {
    LFD_success = 0,
    LFD_symbol_not_found = 1, /* a symbol is unknown while a part is open */
    LFD_invalid_data = 2      /* the pattern, line or file breaks a rule */
} LFD_status_t;

/* Kinds of the elements of a decomposed pattern. */
enum { LFD_ELEMENT_SPACE = 1, LFD_ELEMENT_DASH = 2, LFD_ELEMENT_DOT = 3, LFD_ELEMENT_SYMBOL = 4 };

typedef enum LFD_where_to_load_font_definition_t {
    LFD_validate_only = -1,
    LFD_load_to_current_definition = 1,
    LFD_load_to_default_definition = 2
} LFD_where_to_load_font_definition_t;

/* Counted texts of the blocks: a length, then that many characters of the
 * field in use, without terminator. */
typedef struct LFD_text256_s {
    int32_t length;
    char text[256];
} LFD_text256_s;

typedef struct LFD_text60_s {
    int32_t length;
    char text[60];
} LFD_text60_s;

typedef struct LFD_text64_s {
    int32_t length;
    char text[64];
} LFD_text64_s;

/* The current definition. Per-font members are indexed by definable font
 * number minus one, except font_name and font_name_length, which are
 * indexed by line font number minus one (entry 0, solid, stays empty).
 * Names are upper case, at most 30 characters; patterns at most 132. */
typedef struct lfdcom_s {
    double magnitude[FONT_NUM_DEFINABLE][LFD_MAX_ELEMENTS];
    uint32_t tag[FONT_NUM_DEFINABLE][LFD_MAX_ELEMENTS];
    int32_t element_type[FONT_NUM_DEFINABLE][LFD_MAX_ELEMENTS];
    int32_t num_elements[FONT_NUM_DEFINABLE];
    char font_name[FONT_NUM_DEFINABLE + 1][32];
    char font_pattern[FONT_NUM_DEFINABLE][132];
    int32_t font_flag[FONT_NUM_DEFINABLE]; /* 1 'Y', 0 'N', 2 built in */
    int32_t font_name_length[FONT_NUM_DEFINABLE + 1];
    int32_t font_pattern_length[FONT_NUM_DEFINABLE];
    LFD_text256_s definition_file_name; /* simple name; 0 for the built-in fonts */
    LFD_text256_s symbol_file_name;     /* handed to the symbol lookup */
} lfdcom_s;

/* The default definition that the customer defaults establish. */
typedef struct cdfcmi_s {
    char font_name[FONT_NUM_DEFINABLE][60];
    char font_pattern[FONT_NUM_DEFINABLE][264];
    int32_t font_flag[FONT_NUM_DEFINABLE];
    int32_t font_name_length[FONT_NUM_DEFINABLE];
    int32_t font_pattern_length[FONT_NUM_DEFINABLE];
    LFD_text60_s definition_file_name;
    LFD_text64_s symbol_file_name; /* from the default defaultSymbolFont */
} cdfcmi_s;

PREFBASE_API extern lfdcom_s lfdcom;
PREFBASE_API extern cdfcmi_s cdfcmi;

/* ---- The host's symbol lookup ------------------------------------------
 * A symbol '<' NAME '>' of a pattern is looked up through the host: the
 * name (upper case, NUL-terminated, `len` characters), the symbol font file
 * of the current definition and whether a part is open. A symbol that is
 * found gives an object tag and a factor, which become the element's tag
 * and magnitude. */
typedef struct LFD_symbol_name_s {
    int32_t len;
    char name[LFD_MAX_SYMBOL_NAME + 1];
} LFD_symbol_name_s;

typedef bool (*sbf_find_symbol_fn_t)(const LFD_symbol_name_s* symbol_name, const LFD_text256_s* symbol_file,
                                     bool isPartOpen, uint32_t* sb_object, double* symbol_factor);

/* The hooks a host registers; the library keeps only sbf_find_symbol_fp. */
typedef struct PREFBASE_frustrum_s {
    sbf_find_symbol_fn_t sbf_find_symbol_fp;
} PREFBASE_frustrum_s;

/* Registering again replaces the lookup; null switches it off, and then
 * every symbol is invalid data. */
PREFBASE_API void PREFBASE_register_frustrum(const PREFBASE_frustrum_s* hooks);

/* ---- Patterns and definition lines -------------------------------------- */

/* Validates a pattern and, for definable font 1 to 6, makes its elements the
 * font's current element tables. -1 validates only. Any other font number
 * is invalid data and stores nothing. */
PREFBASE_API LFD_status_t LFD_make_line_font_pattern_current(int font_number, char* font_pattern,
                                                             bool isPartOpen);

/* Splits one definition line (name, pattern in double quotes, Y or N) and
 * validates it. font_name needs room for 31 bytes, font_pattern for 133;
 * both are meaningful only on success. The name part of font_line is
 * upper-cased in place. */
PREFBASE_API LFD_status_t LFD_decompose_line_font_and_validate(char* const font_line, bool isPartOpen,
                                                               char* const font_name, char* font_pattern,
                                                               bool* flag);

/* ---- Definitions -------------------------------------------------------- */

/* Resets the current definition to the built-in fonts. */
PREFBASE_API void LFD_make_qk_dflt_line_font_def_current(bool isPartOpen);
/* Resets the default definition to the built-in fonts. */
PREFBASE_API void lfd005(void);
/* Copies the default definition into the current one. */
PREFBASE_API void LFD_make_cust_dflt_line_font_def_current(bool isPartOpen);
/* Copies the default symbol font file name into the current definition;
 * "dummy.sbf" when the default's length is not 1 to 64. */
PREFBASE_API void LFD_load_symbol_file_name_from_cust_dflts(void);
/* LFD_make_line_font_pattern_current of the first *pattern_length
 * characters of `pattern` (a NUL is written after them, so the buffer needs
 * room for it); the status goes to *status. A negative length is invalid
 * data and writes nothing. */
PREFBASE_API void lfd021(const int* font_number, int* pattern_length, int* pattern, bool isPartOpen,
                         int* status);
/* The name of line font *index + 1 of the current definition (no NUL);
 * length 0 for index 0 (solid) and for indexes outside 0 to 6. */
PREFBASE_API void lfd030(int* index, int* name_length, int* name);

/* ---- Checking with the reason ------------------------------------------
 * prefbase_linefont_check_line checks one definition line exactly as
 * LFD_decompose_line_font_and_validate does (the line itself is left as it
 * is); prefbase_linefont_check_pattern one pattern as
 * LFD_make_line_font_pattern_current with font number -1 does. Both return
 * the same status as those, and tell why a check fails: `reason` receives
 * the text of the first rule broken, as the trace of this family writes it
 * ("LFD_invalid_data: Found an unexpected character [%c]", "Invalid
 * repeat_count = %d", "LFD_invalid_data: Could not find second double
 * quote", ...), cut to reason_size - 1 bytes and NUL-terminated, and
 * *position the 1-based byte position in the checked text where the fault
 * stands, 0 when it concerns the text as a whole. On success the reason is
 * "" and the position 0. `reason` may be null when reason_size is 0, and
 * `position` null. A character quoted in the reason is the text's byte as
 * it is: a caller that shows it escapes control bytes. A symbol is looked
 * up through the registered hook, as in validation. Raise nothing but an
 * exhausted memory. PREFBASE_LINEFONT_REASON_SIZE holds any reason. */
#define PREFBASE_LINEFONT_REASON_SIZE 160
PREFBASE_API LFD_status_t prefbase_linefont_check_line(const char* font_line, bool isPartOpen, char* reason,
                                                     size_t reason_size, int* position);
PREFBASE_API LFD_status_t prefbase_linefont_check_pattern(const char* font_pattern, bool isPartOpen,
                                                        char* reason, size_t reason_size, int* position);

/* ---- Names for display ------------------------------------------------
 * prefbase_linefont_status_name: "LFD_success", "LFD_symbol_not_found",
 * "LFD_invalid_data", or "Not an LFD code" for any other value.
 * prefbase_linefont_element_name: "SPACE", "DASH", "DOT", "SYMBOL" for the
 * LFD_ELEMENT_ kinds, or "unknown". */
PREFBASE_API const char* prefbase_linefont_status_name(int status);
PREFBASE_API const char* prefbase_linefont_element_name(int kind);

PREFBASE_END_C

#ifdef __cplusplus
/* Loads a font definition file: a header line, then six definition lines
 * for definable fonts 1 to 6. The whole file is validated before anything is
 * stored, so a file with a bad or missing line changes nothing. Returns 0,
 * LFD_symbol_not_found, LFD_invalid_data or the platform's error code of the
 * failed file call. The simple file name is kept as definition_file_name,
 * shortened to the field when longer. */
PREFBASE_API int LFD_load_font_definition_file(LFD_where_to_load_font_definition_t where_to_load,
                                               const char* file_path, bool isPartOpen);
/* The same for a counted path: the length word, then the characters; a NUL
 * is written after them (the buffer needs room for it). A negative length
 * is invalid data. */
PREFBASE_API int LFD_load_font_definition_file(LFD_where_to_load_font_definition_t where_to_load,
                                               int* file_path, bool isPartOpen);

#include <cstddef>
static_assert(offsetof(lfdcom_s, magnitude) == 0);
static_assert(offsetof(lfdcom_s, tag) == 6336);
static_assert(offsetof(lfdcom_s, element_type) == 9504);
static_assert(offsetof(lfdcom_s, num_elements) == 12672);
static_assert(offsetof(lfdcom_s, font_name) == 12696);
static_assert(offsetof(lfdcom_s, font_pattern) == 12920);
static_assert(offsetof(lfdcom_s, font_flag) == 13712);
static_assert(offsetof(lfdcom_s, font_name_length) == 13736);
static_assert(offsetof(lfdcom_s, font_pattern_length) == 13764);
static_assert(offsetof(lfdcom_s, definition_file_name) == 13788);
static_assert(offsetof(lfdcom_s, symbol_file_name) == 14048);
static_assert(sizeof(lfdcom_s) == 14312);
static_assert(offsetof(cdfcmi_s, font_name) == 0);
static_assert(offsetof(cdfcmi_s, font_pattern) == 360);
static_assert(offsetof(cdfcmi_s, font_flag) == 1944);
static_assert(offsetof(cdfcmi_s, font_name_length) == 1968);
static_assert(offsetof(cdfcmi_s, font_pattern_length) == 1992);
static_assert(offsetof(cdfcmi_s, definition_file_name) == 2016);
static_assert(offsetof(cdfcmi_s, symbol_file_name) == 2080);
static_assert(offsetof(cdfcmi_s, symbol_file_name.text) == 2084);
static_assert(sizeof(cdfcmi_s) == 2148);
static_assert(offsetof(LFD_symbol_name_s, name) == 4);
#endif

#endif /* PREFBASE_LINEFONT_H */
