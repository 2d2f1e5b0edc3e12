/* The catalogue of customer defaults: modules, default descriptors, value
 * types and validation tests. Nothing here raises. */
#ifndef PREFBASE_CATALOGUE_H
#define PREFBASE_CATALOGUE_H

#include <stdbool.h>
#include <stdint.h>

#include "prefbase/export.h"

PREFBASE_BEGIN_C

/* Value type of a default: fixes how its text converts and the layout of
 * the storage that receives it. */
typedef enum QKUI_CD_t {
    QK_FINTEGER = 0,    /* int32: decimal integer */
    QK_FREAL = 1,       /* double: decimal real */
    QK_VALUE = 2,       /* int32: keyword of testData, stored as its value */
    QK_STRING = 3,      /* CD_string_target_s: text into a fixed buffer */
    QK_LIST = 4,        /* char**: null-terminated array of items */
    QK_DIR_LIST = 5,    /* char**: directory items, quotes removed, expanded */
    QK_FINTEGER_BF = 6, /* CD_bitfield_target_s: integer into a bit field */
    QK_VALUE_BF = 7,    /* CD_bitfield_target_s: keyword into a bit field */
    QK_ANGLE = 8,       /* double: degrees in the text, radians stored */
    QK_NONE = 9,        /* char buffer: the text itself (queries only) */
    QK_COLOR = 10,      /* int32: keyword of testData or colour number 1..216 */
    /* CD_string_target_s: a UTF-8 text that only the preference manager
     * serves; never converted from the defaults files. */
    QK_UTF8_STRING = 11,
    QK_UTF8_STRING_ALT = 12 /* served as QK_UTF8_STRING */
} QKUI_CD_t;

/* Validation test of a default (CD_definition_s.test). */
enum {
    QK_NO_TEST = 0,
    QK_SET = 1,             /* testData: CD_keyword_s list of allowed texts */
    QK_UPPER_BOUNDS = 2,    /* testData: one CD_bound_s */
    QK_LOWER_BOUNDS = 3,    /* testData: one CD_bound_s */
    QK_RANGE_BOUNDS = 4,    /* testData: two CD_bound_s, lower then upper */
    QK_CHECK_FUNCTIONS = 5, /* testData: first CD_check_s node */
    QK_DIR_CHECK = 6        /* testData: none */
};

/* A keyword and its value; a list ends with a null keyword. */
typedef struct CD_keyword_s {
    const char* keyword;
    int32_t value;
} CD_keyword_s;

/* One limit of a bounds test; `inclusive` non-zero allows the limit itself. */
typedef struct CD_bound_s {
    unsigned char inclusive;
    double limit;
} CD_bound_s;

typedef struct CD_definition_s CD_definition_s;

/* A node of a chain of check functions; their results are ignored. */
typedef struct CD_check_s {
    int (*check)(CD_definition_s* definition, const char* text);
    struct CD_check_s* next;
} CD_check_s;

/* Target of a QK_STRING default: the stored length goes to *length, the
 * characters to buffer[0 .. capacity). */
typedef struct CD_string_target_s {
    int32_t* length;
    char* buffer;
    int32_t capacity;
} CD_string_target_s;

/* Target of a bit-field default: bits firstBit..lastBit of *word, numbered
 * from 0 as the least significant bit. */
typedef struct CD_bitfield_target_s {
    int32_t* word;
    int32_t firstBit;
    int32_t lastBit;
} CD_bitfield_target_s;

/* Characters of a value text held inside the descriptor; longer texts go to
 * the heap. */
#define CD_VALUE_SIZE 80

/* One default of a module. The first six fields are declared by the module
 * tables; the rest record what the defaults files set. */
struct CD_definition_s {
    const char* name;         /* name inside the module; the sort key */
    const char* defaultValue; /* built-in value text; may be null or empty */
    int32_t type;             /* QKUI_CD_t */
    void* returnData;         /* target of load, or null */
    int32_t test;             /* validation test kind */
    void* testData;           /* keywords, bounds or check chain */
    char value[CD_VALUE_SIZE];/* value text when shorter than 80 characters */
    char* longValue;          /* value text of 80 characters or more, or null */
    int32_t setCount;         /* times the files set this default */
    int32_t lineNumber;       /* line that last set it, 0 for none */
};

typedef struct CD_module_s CD_module_s;

/* A module of the catalogue and its operations. */
struct CD_module_s {
    char name[64];
    void (*buildTables)(CD_module_s* module);
    CD_definition_s* (*find)(CD_module_s* module, const char* name);
    void (*load)(CD_module_s* module, int unitRule);
    void (*afterLoad)(CD_module_s* module);
    void (*add)(CD_module_s* module, const char* fullName, const char* text, int line);
    void (*validate)(CD_module_s* module);
    CD_definition_s* tables[3];
    int32_t counts[3];
};

/* Builds every module's tables, once per process. */
PREFBASE_API void cdUIdbInit(void);

/* Turns a value text of the named default into its stored form (keyword
 * types become their integer). On success *out receives a new text that the
 * caller frees with SM_free. Does not build the tables. */
PREFBASE_API bool cdUIConvertValue(const char* name, const char* text, char** out);

PREFBASE_END_C

#ifdef __cplusplus
#include <cstddef>
static_assert(offsetof(CD_definition_s, name) == 0);
static_assert(offsetof(CD_definition_s, defaultValue) == 8);
static_assert(offsetof(CD_definition_s, type) == 16);
static_assert(offsetof(CD_definition_s, returnData) == 24);
static_assert(offsetof(CD_definition_s, test) == 32);
static_assert(offsetof(CD_definition_s, testData) == 40);
static_assert(offsetof(CD_definition_s, value) == 48);
static_assert(offsetof(CD_definition_s, longValue) == 128);
static_assert(offsetof(CD_definition_s, setCount) == 136);
static_assert(offsetof(CD_definition_s, lineNumber) == 140);
static_assert(sizeof(CD_definition_s) == 144);
static_assert(offsetof(CD_module_s, buildTables) == 64);
static_assert(offsetof(CD_module_s, tables) == 112);
static_assert(offsetof(CD_module_s, counts) == 136);
static_assert(offsetof(CD_bound_s, limit) == 8);
#endif

#endif /* PREFBASE_CATALOGUE_H */
