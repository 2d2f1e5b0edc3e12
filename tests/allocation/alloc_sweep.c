/* Memory running out at any allocation of any C-callable function of the
 * library: the call answers its out-of-memory form (a code, or the failure
 * answer of a function that answers no code) instead of aborting, and the
 * same call made again works. Built as a C project builds, without
 * exception support, so that nothing the library raises could be caught
 * here.
 *
 * Usage: alloc_sweep EXAMPLES_DIR SCRATCH_DIR NAME...
 * NAME are the library's exported functions of the checked, view, line-font
 * and safe-file families, as its symbol list gives them; a name this program
 * has no call for fails the run, so that no function joins the interface
 * without being swept. Each failure point runs in a child process of its
 * own, on a fresh copy of the library's state. */
#define _POSIX_C_SOURCE 200809L

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include "prefbase/prefbase.h"
#include "tests/allocation/failing_alloc.h"

enum answer { ANSWERED = 0, OUT_OF_MEMORY = 1, WRONG = 2 };

static const char* g_examples;
static char g_scratch[512];
static char g_written[600];
static char g_bad[600]; /* a defaults file with one bad value */

static enum answer coded(int code)
{
    if (code == PREFBASE_OK)
        return ANSWERED;
    return code == PREFBASE_ERROR_OUT_OF_MEMORY ? OUT_OF_MEMORY : WRONG;
}

/* A function that answers no code tells a failure by its failure answer;
 * the last error then says why. */
static enum answer counted(int count, int expected)
{
    if (count == expected)
        return ANSWERED;
    return count == -1 && prefbase_error_code() == PREFBASE_ERROR_OUT_OF_MEMORY ? OUT_OF_MEMORY : WRONG;
}

static enum answer pointed(const void* pointer)
{
    if (pointer != NULL)
        return ANSWERED;
    return prefbase_error_code() == PREFBASE_ERROR_OUT_OF_MEMORY ? OUT_OF_MEMORY : WRONG;
}

static enum answer errno_coded(int code)
{
    if (code == 0)
        return ANSWERED;
    return code == ENOMEM ? OUT_OF_MEMORY : WRONG;
}

static const prefbase_default_s* arrow_size(void) { return prefbase_find_default("Drafting_arrowSize_MU"); }

/* ---- One call of each function --------------------------------------------- */

static enum answer call_initialize(void) { return coded(prefbase_initialize()); }
static enum answer call_start_in_directory(void) { return coded(prefbase_start_in_directory(g_examples)); }
static enum answer call_start_with_files(void)
{
    static const char* const names[7] = {"main.dft",    "modeling.dft", "cam.dft",      "smd.dft",
                                         "bodydes.dft", "die.dft",      "caemotion.dft"};
    char paths[7][512];
    const char* given[7];
    for (int i = 0; i < 7; ++i) {
        snprintf(paths[i], sizeof paths[i], "%s/%s", g_examples, names[i]);
        given[i] = paths[i];
    }
    return coded(prefbase_start_with_files(given));
}
static enum answer call_load_defaults(void) { return coded(prefbase_load_defaults(CDUI_UNITS_METRIC)); }
static enum answer call_load(void) { return coded(prefbase_load(CDUI_UNITS_METRIC)); }
static enum answer call_load_file(void)
{
    char path[600];
    snprintf(path, sizeof path, "%s/main.dft", g_examples);
    int opened = 0;
    enum answer answer = coded(prefbase_load_file(path, &opened));
    return answer == ANSWERED && opened != 1 ? WRONG : answer;
}
static enum answer call_get_default(void)
{
    double value = 0;
    int result = 0;
    enum answer answer =
        coded(prefbase_get_default("Drafting_arrowSize", QK_FREAL, CDUI_UNITS_METRIC, &value, &result));
    return answer == ANSWERED && value != 3.175 ? WRONG : answer;
}
static enum answer call_get_default_text(void)
{
    char text[64];
    int result = 0;
    enum answer answer =
        coded(prefbase_get_default_text("Drafting_arrowSize", CDUI_UNITS_METRIC, text, sizeof text, &result));
    return answer == ANSWERED && strcmp(text, "3.175") != 0 ? WRONG : answer;
}
static enum answer call_default_text_size(void)
{
    size_t size = 0;
    return coded(prefbase_default_text_size("Drafting_arrowSize", &size));
}
static enum answer call_module_count(void) { return counted(prefbase_module_count(), 19); }
static enum answer call_module_name(void) { return pointed(prefbase_module_name(0)); }
static enum answer call_module_index(void) { return counted(prefbase_module_index("Drafting") >= 0 ? 1 : -1, 1); }
static enum answer call_default_count(void) { return counted(prefbase_default_count(0) > 0 ? 1 : -1, 1); }
static enum answer call_default_at(void) { return pointed(prefbase_default_at(0, 0)); }
static enum answer call_find_default(void) { return pointed(arrow_size()); }
static enum answer call_block_count(void) { return counted(prefbase_block_count() > 0 ? 1 : -1, 1); }
static enum answer call_block_at(void) { return pointed(prefbase_block_at(0)); }
static enum answer call_value_converts(void)
{
    const prefbase_default_s* entry = arrow_size();
    return entry ? counted(prefbase_value_converts(entry, "2.5"), 1) : pointed(entry);
}
static enum answer call_same_value(void)
{
    const prefbase_default_s* entry = arrow_size();
    return entry ? counted(prefbase_same_value(entry, "3.1750", "3.175"), 1) : pointed(entry);
}
/* A check that ran out of memory leaves validation whole: a file with a bad
 * value still gets its warning. */
static enum answer call_check_value(void)
{
    const prefbase_default_s* entry = arrow_size();
    if (entry == NULL)
        return pointed(entry);
    int count = -1;
    int code = prefbase_check_value(entry, "wide", NULL, NULL, &count);
    if (code != PREFBASE_OK)
        return coded(code);
    int opened = 0;
    code = prefbase_load_file(g_bad, &opened);
    if (code != PREFBASE_OK)
        return coded(code);
    int warnings = 0;
    code = prefbase_validate(CDUI_REPORT_WARNINGS, NULL, NULL, &warnings);
    if (code != PREFBASE_OK)
        return coded(code);
    return count >= 1 && opened == 1 && warnings >= 1 ? ANSWERED : WRONG;
}
static enum answer call_default_setting(void)
{
    const prefbase_default_s* entry = arrow_size();
    prefbase_setting_s setting;
    return entry ? coded(prefbase_default_setting(entry, &setting)) : pointed(entry);
}
static enum answer call_undeclared_count(void) { return counted(prefbase_undeclared_count() >= 0 ? 1 : -1, 1); }
static enum answer call_undeclared_setting(void)
{
    const char* name = NULL;
    prefbase_setting_s setting;
    int code = prefbase_undeclared_setting(0, &name, &setting);
    return code == PREFBASE_ERROR_UNKNOWN_DEFAULT ? ANSWERED : coded(code);
}
static enum answer call_scan_file(void)
{
    char path[600];
    snprintf(path, sizeof path, "%s/main.dft", g_examples);
    return coded(prefbase_scan_file(path, NULL, NULL, NULL));
}
static enum answer call_scan_text(void)
{
    static const char text[] = "Drafting_arrowSize: 4\nname: value\n";
    return coded(prefbase_scan_text(text, sizeof text - 1, NULL, NULL, NULL));
}
static enum answer call_validate(void)
{
    int warnings = -1;
    return coded(prefbase_validate(CDUI_REPORT_WARNINGS, NULL, NULL, &warnings));
}
static enum answer call_linefont_check_line(void)
{
    char reason[PREFBASE_LINEFONT_REASON_SIZE];
    int position = 0;
    /* Out of memory it answers LFD_invalid_data, as for a line it rejects. */
    LFD_status_t status = prefbase_linefont_check_line("dashed - --", false, reason, sizeof reason, &position);
    return status == LFD_success || status == LFD_invalid_data ? ANSWERED : WRONG;
}
static enum answer call_linefont_check_pattern(void)
{
    char reason[PREFBASE_LINEFONT_REASON_SIZE];
    int position = 0;
    LFD_status_t status = prefbase_linefont_check_pattern(" - ------", false, reason, sizeof reason, &position);
    return status == LFD_success || status == LFD_invalid_data ? ANSWERED : WRONG;
}
static enum answer call_safefile_write(void) { return errno_coded(SAFEFILE_write(g_written, "a: 1\n", 5)); }
static enum answer call_safefile_write_reporting(void)
{
    int state = SAFEFILE_UNCHANGED;
    int code = SAFEFILE_write_reporting(g_written, "a: 1\n", 5, &state);
    /* Out of memory before anything was written: the file is as it was. */
    if (code == ENOMEM && state != SAFEFILE_UNCHANGED)
        return WRONG;
    return errno_coded(code);
}
static enum answer call_safefile_lock_within(void)
{
    enum answer answer = errno_coded(SAFEFILE_lock_within(g_written, 0));
    if (answer == ANSWERED)
        SAFEFILE_unlock(g_written);
    return answer;
}
static enum answer call_safefile_lock(void)
{
    enum answer answer = errno_coded(SAFEFILE_lock(g_written));
    if (answer == ANSWERED)
        SAFEFILE_unlock(g_written);
    return answer;
}
static enum answer call_safefile_unlock(void)
{
    /* Unlocking a file this process does not hold is refused, not failed. */
    int code = SAFEFILE_unlock(g_written);
    return code == ENOMEM ? OUT_OF_MEMORY : ANSWERED;
}
/* Functions that allocate nothing: still called, so that an allocation
 * added to them later meets the sweep. */
static enum answer call_error_message(void) { return pointed(prefbase_error_message()); }
static enum answer call_error_code(void) { return prefbase_error_code() >= 0 ? ANSWERED : WRONG; }
static enum answer call_version(void) { return pointed(prefbase_version()); }
static enum answer call_type_name(void) { return pointed(prefbase_type_name(QK_FREAL)); }
static enum answer call_is_loaded(void) { return prefbase_is_loaded() ? ANSWERED : WRONG; }
static enum answer call_read_by_name(void) { return prefbase_read_by_name(NULL) == 0 ? ANSWERED : WRONG; }
static enum answer call_free_list(void)
{
    prefbase_free_list(NULL);
    return ANSWERED;
}
static enum answer call_linefont_status_name(void) { return pointed(prefbase_linefont_status_name(LFD_success)); }
static enum answer call_linefont_element_name(void) { return pointed(prefbase_linefont_element_name(1)); }

struct call {
    const char* name;
    enum answer (*run)(void);
    int started; /* 1: the engine is started before the call */
};

static const struct call kCalls[] = {
    {"prefbase_initialize", call_initialize, 0},
    {"prefbase_start_in_directory", call_start_in_directory, 0},
    {"prefbase_start_with_files", call_start_with_files, 0},
    {"prefbase_load_defaults", call_load_defaults, 0},
    {"prefbase_load", call_load, 1},
    {"prefbase_load_file", call_load_file, 1},
    {"prefbase_get_default", call_get_default, 1},
    {"prefbase_get_default_text", call_get_default_text, 1},
    {"prefbase_default_text_size", call_default_text_size, 1},
    {"prefbase_module_count", call_module_count, 0},
    {"prefbase_module_name", call_module_name, 0},
    {"prefbase_module_index", call_module_index, 0},
    {"prefbase_default_count", call_default_count, 0},
    {"prefbase_default_at", call_default_at, 0},
    {"prefbase_find_default", call_find_default, 0},
    {"prefbase_block_count", call_block_count, 0},
    {"prefbase_block_at", call_block_at, 0},
    {"prefbase_value_converts", call_value_converts, 1},
    {"prefbase_same_value", call_same_value, 1},
    {"prefbase_check_value", call_check_value, 1},
    {"prefbase_default_setting", call_default_setting, 1},
    {"prefbase_undeclared_count", call_undeclared_count, 1},
    {"prefbase_undeclared_setting", call_undeclared_setting, 1},
    {"prefbase_scan_file", call_scan_file, 0},
    {"prefbase_scan_text", call_scan_text, 0},
    {"prefbase_validate", call_validate, 1},
    {"prefbase_linefont_check_line", call_linefont_check_line, 0},
    {"prefbase_linefont_check_pattern", call_linefont_check_pattern, 0},
    {"SAFEFILE_write", call_safefile_write, 0},
    {"SAFEFILE_write_reporting", call_safefile_write_reporting, 0},
    {"SAFEFILE_lock", call_safefile_lock, 0},
    {"SAFEFILE_lock_within", call_safefile_lock_within, 0},
    {"SAFEFILE_unlock", call_safefile_unlock, 0},
    {"prefbase_error_message", call_error_message, 0},
    {"prefbase_error_code", call_error_code, 0},
    {"prefbase_version", call_version, 0},
    {"prefbase_type_name", call_type_name, 0},
    {"prefbase_is_loaded", call_is_loaded, 1},
    {"prefbase_read_by_name", call_read_by_name, 0},
    {"prefbase_free_list", call_free_list, 0},
    {"prefbase_linefont_status_name", call_linefont_status_name, 0},
    {"prefbase_linefont_element_name", call_linefont_element_name, 0},
};

static const struct call* call_named(const char* name)
{
    for (size_t i = 0; i < sizeof kCalls / sizeof kCalls[0]; ++i)
        if (strcmp(kCalls[i].name, name) == 0)
            return &kCalls[i];
    return NULL;
}

/* ---- The sweep ------------------------------------------------------------------ */

enum outcome { WHOLE = 0, FAILED_WELL = 1, BAD = 2 };

/* In a child: the call with its `nth` allocation failed (0: none). WHOLE
 * when no allocation was failed and the call answered; FAILED_WELL when one
 * was, the call answered out of memory or whole, and the call made again
 * answered whole; BAD otherwise. Writes the allocations of a whole call to
 * *calls. */
static enum outcome try_failing(const struct call* call, long nth, long* calls)
{
    int channel[2];
    if (pipe(channel) != 0)
        return BAD;
    pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        failing_alloc_arm(nth);
        enum answer first = call->run();
        int failed = failing_alloc_disarm();
        long made = failing_alloc_calls();
        if (write(channel[1], &made, sizeof made) != (ssize_t)sizeof made)
            _exit(BAD);
        if (!failed)
            _exit(first == ANSWERED ? WHOLE : BAD);
        if (first == WRONG) {
            fprintf(stderr, "%s: allocation %ld failed: wrong answer (%d %s)\n", call->name, nth, prefbase_error_code(),
                    prefbase_error_message());
            _exit(BAD);
        }
        enum answer again = call->run();
        if (again != ANSWERED) {
            fprintf(stderr, "%s: allocation %ld failed: the next call does not work (%d %s)\n", call->name, nth,
                    prefbase_error_code(), prefbase_error_message());
            _exit(BAD);
        }
        _exit(FAILED_WELL);
    }
    close(channel[1]);
    *calls = 0;
    if (read(channel[0], calls, sizeof *calls) != (ssize_t)sizeof *calls)
        *calls = 0;
    close(channel[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return BAD;
    if (!WIFEXITED(status)) {
        fprintf(stderr, "%s: allocation %ld failed: the process died (signal %d)\n", call->name, nth,
                WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        return BAD;
    }
    return (enum outcome)WEXITSTATUS(status);
}

/* Every failure point up to 32, then points ever further apart, to the last
 * allocation of the call. */
static int sweep_points(const struct call* call)
{
    long total = 0;
    if (try_failing(call, 0, &total) != WHOLE) {
        fprintf(stderr, "%s: does not answer without failures\n", call->name);
        return 1;
    }
    int bad = 0;
    long made = 0;
    for (long nth = 1; nth <= total; nth += nth < 32 ? 1 : nth / 2)
        bad |= try_failing(call, nth, &made) == BAD;
    if (total > 0)
        bad |= try_failing(call, total, &made) == BAD;
    printf("%-34s %6ld allocations%s\n", call->name, total, bad ? "  FAILED" : "");
    return bad;
}

/* In a process of its own that starts the engine first where the call
 * needs it, so that every failure point begins from the same state. */
static int sweep(const struct call* call)
{
    fflush(stdout);
    pid_t child = fork();
    if (child == 0) {
        if (call->started && prefbase_initialize() != PREFBASE_OK) {
            fprintf(stderr, "%s: the engine does not start: %s\n", call->name, prefbase_error_message());
            _exit(1);
        }
        int bad = sweep_points(call);
        fflush(stdout);
        _exit(bad);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return 1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

int main(int argc, char** argv)
{
    if (argc < 4) {
        fprintf(stderr, "usage: %s EXAMPLES_DIR SCRATCH_DIR NAME...\n", argv[0]);
        return 2;
    }
    g_examples = argv[1];
    snprintf(g_scratch, sizeof g_scratch, "%s", argv[2]);
    snprintf(g_written, sizeof g_written, "%s/written.dft", g_scratch);
    snprintf(g_bad, sizeof g_bad, "%s/bad.dft", g_scratch);
    FILE* bad = fopen(g_bad, "w");
    if (bad == NULL || fputs("Drafting_arrowSize_MU: wide\n", bad) < 0 || fclose(bad) != 0) {
        perror(g_bad);
        return 2;
    }
    static const char* const variables[7] = {"QKII_DEFAULTS_FILE",          "QKII_MODELING_DEFAULTS_FILE",
                                             "QKII_CAM_DEFAULTS_FILE",      "QKII_SMD_DEFAULTS_FILE",
                                             "QKII_BODYDES_DEFAULTS_FILE",  "QKII_DIE_DEFAULTS_FILE",
                                             "QKII_CAEMOTION_DEFAULTS_FILE"};
    static const char* const names[7] = {"main.dft",    "modeling.dft", "cam.dft",      "smd.dft",
                                         "bodydes.dft", "die.dft",      "caemotion.dft"};
    for (int i = 0; i < 7; ++i) {
        char path[600];
        snprintf(path, sizeof path, "%s/%s", g_examples, names[i]);
        setenv(variables[i], path, 1);
    }
    fflush(stdout);
    int failures = 0;
    for (int i = 3; i < argc; ++i) {
        const struct call* call = call_named(argv[i]);
        if (call == NULL) {
            fprintf(stderr, "%s is exported but not swept: add a call for it\n", argv[i]);
            ++failures;
            continue;
        }
        failures += sweep(call);
        fflush(stdout);
    }
    return failures == 0 ? 0 : 1;
}
