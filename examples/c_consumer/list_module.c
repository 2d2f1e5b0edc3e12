/* list_module MODULE: starts the engine on the seven defaults files that the
 * QKII_*_DEFAULTS_FILE variables name, lists the defaults of one module with
 * their types and where the files set them, and validates the files,
 * counting the warnings through a callback. A start-up error comes back as
 * a code with its message; nothing is raised into this program.
 *
 * Exit status: 0 when the files are OK, 1 after warnings, 2 on an error. */
#include <stdio.h>

#include <prefbase/prefbase.h>

static void count_warning(const prefbase_finding_s* finding, void* context)
{
    int* warnings = context;
    if (finding->kind != PREFBASE_FINDING_WARNING)
        return;
    ++*warnings;
    printf("warning %d: %s (%s:%d): %s\n", finding->number, finding->full_name,
           finding->last.path ? finding->last.path : "not set", finding->last.line,
           finding->problem ? finding->problem : "");
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: list_module MODULE\n");
        return 2;
    }
    int code = prefbase_initialize();
    if (code != PREFBASE_OK) {
        fprintf(stderr, "list_module: error %d (%s): %s\n", code, ERROR_decode(code), prefbase_error_message());
        return 2;
    }
    int module = prefbase_module_index(argv[1]);
    if (module < 0) {
        fprintf(stderr, "list_module: no module %s\n", argv[1]);
        return 2;
    }
    for (int position = 0; position < prefbase_default_count(module); ++position) {
        const prefbase_default_s* entry = prefbase_default_at(module, position);
        prefbase_setting_s setting;
        if (prefbase_default_setting(entry, &setting) != PREFBASE_OK)
            return 2;
        printf("%s\t%s\t%s\t%s:%d\n", entry->full_name, prefbase_type_name(entry->type), setting.text,
               setting.last.path ? setting.last.path : "built-in", setting.last.line);
    }
    int warnings = 0;
    if (prefbase_validate(CDUI_REPORT_WARNINGS, count_warning, &warnings, NULL) != PREFBASE_OK)
        return 2;
    printf("%d warnings\n", warnings);
    return cdUIgetExitStatus() == 0 ? 0 : 1;
}
