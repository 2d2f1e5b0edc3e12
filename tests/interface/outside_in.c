/* An outside caller of the installed package, written from its headers
 * alone and run under valgrind: asks every declared default by its declared
 * type into exactly sized and undersized buffers, nests scans and
 * validations, hands the library's texts back to it, switches the number
 * locale between queries, and starts on a site directory after a failed
 * start.
 *
 * The same source builds as C and as C++.
 *
 * Usage: outside_in SITE_DIR [LOCALE]
 * LOCALE names an LC_NUMERIC locale whose decimal point is a comma. Prints
 * "outside-in: OK" and exits 0 when every check holds. */
#define _POSIX_C_SOURCE 200809L

#include <locale.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <prefbase/prefbase.h>

/* Counts failed checks; CHECK never stops the run, so every failing check is reported and main
   turns the count into the exit status. */
static int g_failures = 0;

/* The variadic arguments form a printf message printed after the line number; the do/while(0) lets
   the macro stand as one statement after an if. */
#define CHECK(condition, ...)                                                                                          \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            fprintf(stderr, "outside-in: line %d: ", __LINE__);                                                        \
            fprintf(stderr, __VA_ARGS__);                                                                              \
            fprintf(stderr, "\n");                                                                                     \
            ++g_failures;                                                                                              \
        }                                                                                                              \
    } while (0)

/* ---- Every default by its declared type ------------------------------------ */

static void ask_text(const prefbase_default_s* entry)
{
    size_t size = 0;
    /* The size reported here is used as the whole buffer size, so it must cover every byte the
       text call writes. */
    CHECK(prefbase_default_text_size(entry->full_name, &size) == PREFBASE_OK, "%s: text size", entry->full_name);
    /* The buffer is allocated at exactly that size so that valgrind flags a write even one byte
       past it. */
    char* exact = (char*)malloc(size);
    int result = 0;
    CHECK(prefbase_get_default_text(entry->full_name, CDUI_UNITS_NONE, exact, size, &result) == PREFBASE_OK,
          "%s: exactly sized text", entry->full_name);
    /* One byte short of the reported size must be refused rather than filled. */
    CHECK(prefbase_get_default_text(entry->full_name, CDUI_UNITS_NONE, exact, size - 1, &result) ==
              PREFBASE_ERROR_BUFFER_TOO_SMALL,
          "%s: undersized text", entry->full_name);
    /* The checked typed call cannot know the size of a text: it refuses. */
    CHECK(prefbase_get_default(entry->full_name, QK_NONE, CDUI_UNITS_NONE, exact, &result) == PREFBASE_ERROR_NEEDS_SIZE,
          "%s: unsized text", entry->full_name);
    free(exact);
}

static void ask_string(const prefbase_default_s* entry)
{
    /* The target carries its capacity: a text longer than it is cut, never
     * written past. One byte is enough to show it. */
    int32_t capacities[] = {1, 132};
    /* Capacities of 1 and 132 bytes; each buffer is heap-allocated at exactly its capacity, so any
       write past it shows under valgrind. */
    for (int i = 0; i < 2; ++i) {
        int32_t length = -1;
        char* buffer = (char*)malloc((size_t)capacities[i]);
        CD_string_target_s target = {&length, buffer, capacities[i]};
        /* A NULL result pointer asks for the value without its source. */
        int code = prefbase_get_default(entry->full_name, (QKUI_CD_t)entry->type, CDUI_UNITS_NONE, &target, NULL);
        CHECK(code == PREFBASE_OK, "%s: string into %d bytes: %d", entry->full_name, capacities[i], code);
        /* The length the library reports must never exceed the capacity it was given. */
        CHECK(length <= capacities[i], "%s: length %d past %d", entry->full_name, length, capacities[i]);
        free(buffer);
    }
}

static void ask_typed(const prefbase_default_s* entry)
{
    QKUI_CD_t type = (QKUI_CD_t)entry->type;
    int code = PREFBASE_OK;
    /* A declared type not listed here leaves code at PREFBASE_OK, so the check after the switch
       passes for it. */
    switch (type) {
    case QK_NONE:
        ask_text(entry);
        return;
    case QK_STRING:
    case QK_UTF8_STRING:
    case QK_UTF8_STRING_ALT:
        ask_string(entry);
        return;
    case QK_FINTEGER:
    case QK_VALUE:
    case QK_COLOR: {
        /* The value is heap-allocated at exactly its type's size, so a write wider than that type
           shows under valgrind. */
        int32_t* value = (int32_t*)malloc(sizeof *value);
        code = prefbase_get_default(entry->full_name, type, CDUI_UNITS_NONE, value, NULL);
        free(value);
        break;
    }
    case QK_FREAL:
    case QK_ANGLE: {
        double* value = (double*)malloc(sizeof *value);
        code = prefbase_get_default(entry->full_name, type, CDUI_UNITS_NONE, value, NULL);
        free(value);
        break;
    }
    case QK_FINTEGER_BF:
    case QK_VALUE_BF: {
        int32_t* word = (int32_t*)malloc(sizeof *word);
        *word = 0;
        CD_bitfield_target_s target = {word, 0, 7};
        code = prefbase_get_default(entry->full_name, type, CDUI_UNITS_NONE, &target, NULL);
        free(word);
        break;
    }
    case QK_LIST:
    case QK_DIR_LIST: {
        char** items = NULL;
        /* The list comes back through the library's own free call rather than free(). */
        code = prefbase_get_default(entry->full_name, type, CDUI_UNITS_NONE, &items, NULL);
        prefbase_free_list(items);
        break;
    }
    }
    /* The library's message is printed with the failing code for diagnosis. */
    CHECK(code == PREFBASE_OK, "%s: type %d: %d %s", entry->full_name, entry->type, code, prefbase_error_message());
}

static void walk_every_default(void)
{
    int asked = 0;
    /* Every default is reached through the catalogue by module index and position, so the walk
       needs no names from outside the headers. */
    for (int module = 0; module < prefbase_module_count(); ++module)
        for (int i = 0; i < prefbase_default_count(module); ++i, ++asked)
            ask_typed(prefbase_default_at(module, i));
    /* Guards against an empty catalogue, where the walk would pass without asking anything. */
    CHECK(asked > 0, "no default was asked");
}

/* ---- Nested runs ----------------------------------------------------------------- */

struct nested {
    /* Number of outer callbacks seen. */
    int outer;
    /* Inner count: entries from nested scans, or the warning count from a nested validation. */
    int inner;
    /* Outer entries whose name was unchanged after a nested scan ran inside their callback. */
    int kept;
};

static void count_entry(const prefbase_entry_s* entry, void* context)
{
    (void)entry;
    ++((struct nested*)context)->inner;
}

static void scan_inside(const prefbase_entry_s* entry, void* context)
{
    struct nested* run = (struct nested*)context;
    /* The outer name is copied before the nested scan so it can be compared afterwards; a later
       scan must not overwrite the entry still being handled. */
    char name[128];
    snprintf(name, sizeof name, "%s", entry->name);
    static const char inner[] = "x: 1\ny: 2\n";
    /* The inner text holds two entries, so three outer entries add 6 to inner. */
    prefbase_scan_text(inner, sizeof inner - 1, count_entry, NULL, context);
    run->kept += strcmp(name, entry->name) == 0;
    ++run->outer;
}

static void validate_inside(const prefbase_finding_s* finding, void* context)
{
    struct nested* run = (struct nested*)context;
    if (finding->kind != PREFBASE_FINDING_WARNING)
        return;
    /* Only the first warning starts a nested validation, so validations nest one level deep. */
    if (run->outer++ == 0)
        prefbase_validate(CDUI_REPORT_WARNINGS, NULL, NULL, &run->inner);
}

static void nest_runs(void)
{
    /* Three entries; sizeof minus one leaves out the terminating NUL. */
    static const char outer[] = "a: 1\nb: 2\nc: 3\n";
    struct nested scan = {0, 0, 0};
    CHECK(prefbase_scan_text(outer, sizeof outer - 1, scan_inside, NULL, &scan) == PREFBASE_OK, "nested scan");
    CHECK(scan.outer == 3 && scan.inner == 6 && scan.kept == 3, "nested scan: %d outer, %d inner, %d kept", scan.outer,
          scan.inner, scan.kept);

    int plain = 0;
    /* A plain validation first gives the warning count that the nested run is checked against. */
    prefbase_validate(CDUI_REPORT_WARNINGS, NULL, NULL, &plain);
    /* Inner starts at -1 so that a nested validation that never ran cannot look like one that
       found nothing. */
    struct nested validation = {0, -1, 0};
    int outerWarnings = 0;
    CHECK(prefbase_validate(CDUI_REPORT_WARNINGS, validate_inside, &validation, &outerWarnings) == PREFBASE_OK,
          "nested validation");
    /* With plain at 2, for example, the outer callback sees 2 warnings, the first one runs one
       nested validation, and that validation must also report 2; with no warnings the nested run
       never starts, so inner stays unchecked. */
    CHECK(outerWarnings == plain && validation.outer == plain && (plain == 0 || validation.inner == plain),
          "nested validation: %d outer, %d inner, %d plain", outerWarnings, validation.inner, plain);
}

/* ---- Texts handed back in ------------------------------------------------------------ */

static void hand_texts_back(void)
{
    cdUIqkmgrSetDefault(0, "a saved data-manager text of some length, past the small sizes");
    /* Sets the saved text from the pointer the library itself returned; the stored text must
       survive being handed its own storage. */
    cdUIqkmgrSetDefault(0, cdUIqkmgrGetDefault(0));
    CHECK(strcmp(cdUIqkmgrGetDefault(0), "a saved data-manager text of some length, past the small sizes") == 0,
          "saved text set to itself");

    const prefbase_default_s* entry = prefbase_find_default("Drafting_arrowSize_MU");
    prefbase_setting_s setting;
    CHECK(entry && prefbase_default_setting(entry, &setting) == PREFBASE_OK, "setting of arrowSize_MU");
    if (entry) {
        /* The setting's text is stored under a new name first, then under the default it came
           from, which may replace the very text being passed. */
        cdUIupdate((char*)"Aa_handedBack", (char*)setting.text, 1);
        cdUIupdate((char*)entry->full_name, (char*)setting.text, 2);
        char text[64];
        prefbase_get_default_text("Aa_handedBack", CDUI_UNITS_NONE, text, sizeof text, NULL);
        /* The first copy must still read as the original value after its source was replaced. */
        CHECK(strcmp(text, "3.175") == 0, "handed-back text stored as [%s]", text);
    }
}

/* ---- The number locale ------------------------------------------------------------------ */

static void switch_locale(const char* locale)
{
    double before = 0;
    double after = 0;
    /* Read in the starting locale, before any switch. */
    prefbase_get_default("Drafting_arrowSize_MU", QK_FREAL, CDUI_UNITS_NONE, &before, NULL);
    /* With no locale given, or one that cannot be set, the switch is skipped; this is reported,
       not counted as a failure. */
    if (locale == NULL || setlocale(LC_NUMERIC, locale) == NULL) {
        fprintf(stderr, "outside-in: no decimal-comma locale; the locale switch is not tried\n");
        return;
    }
    /* The same default read again under the comma locale must give the same number. */
    prefbase_get_default("Drafting_arrowSize_MU", QK_FREAL, CDUI_UNITS_NONE, &after, NULL);
    double fresh = 0;
    /* The other unit's real is read for the first time under the comma locale; the dot in the
       file's text must still parse. */
    prefbase_get_default("Drafting_arrowSize_EU", QK_FREAL, CDUI_UNITS_NONE, &fresh, NULL);
    /* C is restored before strtod so that the comparison text is parsed with a dot. */
    setlocale(LC_NUMERIC, "C");
    char text[64] = "";
    prefbase_get_default_text("Drafting_arrowSize_EU", CDUI_UNITS_NONE, text, sizeof text, NULL);
    double freshInC = strtod(text, NULL);
    CHECK(before == 3.175 && after == before, "kept real across the locale switch: %g then %g", before, after);
    CHECK(fresh == freshInC, "fresh real in the comma locale: %g, its text %s", fresh, text);
}

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: %s SITE_DIR [LOCALE]\n", argv[0]);
        return 2;
    }
    /* A failed start, then a start on the site. */
    CHECK(prefbase_start_in_directory("/nonexistent") == CDUI_ERROR_DEFAULTS_FILE, "start on a missing site");
    CHECK(strstr(prefbase_error_message(), "/nonexistent/main.dft") != NULL, "message [%s]", prefbase_error_message());
    /* The platform's text of the code: the headers send callers to libsolra,
     * which the package links for them. */
    CHECK(strcmp(ERROR_decode(CDUI_ERROR_DEFAULTS_FILE), "Unknown error") != 0, "code without a text");
    /* After the failed start, starting on the real site must still succeed. */
    int code = prefbase_start_in_directory(argv[1]);
    CHECK(code == PREFBASE_OK, "start on %s: %s", argv[1], prefbase_error_message());
    if (code != PREFBASE_OK)
        return 1;
    /* A start that has already succeeded is refused rather than repeated. */
    CHECK(prefbase_start_in_directory(argv[1]) == PREFBASE_ERROR_ALREADY_STARTED, "second start");

    /* These run in order on the started site; switch_locale comes last because it changes the
       process locale. */
    walk_every_default();
    nest_runs();
    hand_texts_back();
    switch_locale(argc > 2 ? argv[2] : NULL);
    if (g_failures == 0)
        printf("outside-in: OK\n");
    return g_failures == 0 ? 0 : 1;
}
