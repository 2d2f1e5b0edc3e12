/* A C program, built as C projects build (no exception support asked for),
 * that meets the library's errors through the checked calls and reads the
 * catalogue through its public view. Run with no defaults variables set;
 * argv[1] is a directory holding the seven example defaults files. */
#define _POSIX_C_SOURCE 200809L
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "prefbase/prefbase.h"

static const char* const kVariables[CD_DEFAULT_FILE_COUNT] = {
    "QKII_DEFAULTS_FILE",         "QKII_MODELING_DEFAULTS_FILE", "QKII_CAM_DEFAULTS_FILE",
    "QKII_SMD_DEFAULTS_FILE",     "QKII_BODYDES_DEFAULTS_FILE",  "QKII_DIE_DEFAULTS_FILE",
    "QKII_CAEMOTION_DEFAULTS_FILE"};
static const char* const kFiles[CD_DEFAULT_FILE_COUNT] = {"main.dft", "modeling.dft", "cam.dft",      "smd.dft",
                                                          "bodydes.dft", "die.dft",   "caemotion.dft"};

static int g_failures = 0;

#define CHECK(condition)                                                                                              \
    do {                                                                                                              \
        if (!(condition)) {                                                                                           \
            fprintf(stderr, "%s:%d: failed: %s\n", __FILE__, __LINE__, #condition);                                   \
            ++g_failures;                                                                                             \
        }                                                                                                             \
    } while (0)

static void point_variables_at(const char* directory, const char* mainFile)
{
    char path[1024];
    for (int i = 0; i < CD_DEFAULT_FILE_COUNT; ++i) {
        snprintf(path, sizeof path, "%s/%s", directory, i == 0 && mainFile ? mainFile : kFiles[i]);
        setenv(kVariables[i], path, 1);
    }
}

struct Tally {
    int warnings;
    int lastNumber;
    int onFile0;
};

static void count_finding(const prefbase_finding_s* finding, void* context)
{
    struct Tally* tally = context;
    if (finding->kind != PREFBASE_FINDING_WARNING)
        return;
    ++tally->warnings;
    tally->lastNumber = finding->number;
    if (finding->last.file == 0 && finding->last.line > 0 && finding->last.path != NULL)
        ++tally->onFile0;
}

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const char* examples = argv[1];

    /* Before anything is loaded there is nothing to validate. */
    CHECK(prefbase_validate(CDUI_REPORT_WARNINGS, count_finding, NULL, NULL) == PREFBASE_ERROR_NOT_LOADED);
    CHECK(strcmp(ERROR_decode(PREFBASE_ERROR_NOT_LOADED), "No customer defaults were loaded") == 0);

    /* A missing main file: the code and the message come back, no abort. */
    point_variables_at(examples, "no-such-main.dft");
    int code = prefbase_initialize();
    CHECK(code == CDUI_ERROR_DEFAULTS_FILE);
    CHECK(prefbase_error_code() == CDUI_ERROR_DEFAULTS_FILE);
    CHECK(strstr(prefbase_error_message(), "no-such-main.dft") != NULL);
    CHECK(strcmp(ERROR_decode(code), "Unknown error") != 0);

    /* A query that would start the engine fails the same way. */
    double arrow = 0.0;
    int result = 7;
    CHECK(prefbase_get_default("Drafting_arrowSize", QK_FREAL, CDUI_UNITS_METRIC, &arrow, &result) ==
          CDUI_ERROR_DEFAULTS_FILE);
    CHECK(result == 7);

    /* With the files in place, start-up succeeds on the next try. */
    point_variables_at(examples, NULL);
    CHECK(prefbase_initialize() == PREFBASE_OK);
    CHECK(prefbase_get_default("Drafting_arrowSize", QK_FREAL, CDUI_UNITS_METRIC, &arrow, &result) == PREFBASE_OK);
    CHECK(result == CDUI_FROM_FILE && arrow == 3.175);

    /* The text query into a buffer of the caller's size. */
    size_t size = 0;
    CHECK(prefbase_default_text_size("QK_initialUnits", &size) == PREFBASE_OK && size >= sizeof "English");
    char text[4];
    CHECK(prefbase_get_default_text("QK_initialUnits", 0, text, sizeof text, &result) ==
          PREFBASE_ERROR_BUFFER_TOO_SMALL);
    char roomy[64];
    CHECK(prefbase_get_default_text("QK_initialUnits", 0, roomy, sizeof roomy, &result) == PREFBASE_OK);
    CHECK(strcmp(roomy, "English") == 0 && result == CDUI_FROM_FILE);

    /* The catalogue: the Drafting module in declaration order. */
    int drafting = prefbase_module_index("Drafting");
    CHECK(drafting >= 0 && strcmp(prefbase_module_name(drafting), "Drafting") == 0);
    int count = prefbase_default_count(drafting);
    CHECK(count > 400);
    const prefbase_default_s* first = prefbase_default_at(drafting, 0);
    CHECK(first != NULL && first->position == 0 && first->module_index == drafting);
    CHECK(prefbase_default_at(drafting, count) == NULL && prefbase_default_count(-1) == -1);
    const prefbase_default_s* arrowSize = prefbase_find_default("Drafting_arrowSize_MU");
    CHECK(arrowSize != NULL && arrowSize->type == QK_FREAL);
    CHECK(arrowSize != NULL && strcmp(arrowSize->unit_twin, "Drafting_arrowSize_EU") == 0);
    CHECK(prefbase_find_default("Drafting_noSuchDefault") == NULL);

    /* Where its value came from: the main file. */
    prefbase_setting_s setting;
    CHECK(prefbase_default_setting(arrowSize, &setting) == PREFBASE_OK);
    CHECK(setting.last.file == 0 && setting.last.line > 0 && setting.set_count == 1);
    CHECK(strcmp(setting.text, "3.175") == 0);

    /* Validation through the callback: the examples pass; a bad value is one
     * warning on its file and line, and the exit status follows. */
    struct Tally tally = {0, 0, 0};
    int warnings = -1;
    CHECK(prefbase_validate(CDUI_REPORT_WARNINGS, count_finding, &tally, &warnings) == PREFBASE_OK);
    CHECK(warnings == 0 && tally.warnings == 0 && cdUIgetExitStatus() == 0);
    char name[] = "Drafting_arrowSize_MU";
    char value[] = "-1";
    cdUIupdate(name, value, setting.last.line);
    CHECK(prefbase_validate(CDUI_REPORT_WARNINGS, count_finding, &tally, &warnings) == PREFBASE_OK);
    CHECK(warnings == 1 && tally.warnings == 1 && tally.lastNumber == 1 && cdUIgetExitStatus() == 1);

    if (g_failures == 0)
        printf("checked calls and the catalogue view serve a C caller\n");
    return g_failures == 0 ? 0 : 1;
}
