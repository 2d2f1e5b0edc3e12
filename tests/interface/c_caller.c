/* A C11 caller of libprefbase: the public headers compile as C, the entry
 * points link with C linkage, and C sees the records as the library lays
 * them out. */
#include <errno.h>
#include <stdio.h>
#include <string.h>

#include "prefbase/prefbase.h"

_Static_assert(sizeof(CD_default_file_s) == 526, "defaults file record");
_Static_assert(sizeof(CD_definition_s) == 144, "descriptor");
/* The error codes callers compare against keep their numbers. */
_Static_assert(CDUI_ERROR_DEFAULTS_FILE == 1020005, "defaults file error");
_Static_assert(CDUI_ERROR_PREFERENCE_MISSING == 3550001, "missing preference error");
_Static_assert(CDUI_ERROR_PREFERENCE_CLASS == 3550002, "preference class error");

int main(void)
{
    CD_default_file_s files[CD_DEFAULT_FILE_COUNT];
    cdUIdbInit();
    cdUIgetDefaultFileInfo(files);
    for (int i = 0; i < CD_DEFAULT_FILE_COUNT; ++i)
        printf("%s %s \"%s\"\n", files[i].option, files[i].envVariable, files[i].description);
    if (strcmp(files[0].option, "-g") != 0 || strcmp(files[6].envVariable, "QKII_CAEMOTION_DEFAULTS_FILE") != 0)
        return 1;

    char number[FORMAT_BUFFER_SIZE];
    int names[CA53_LIST_LENGTH / 4] = {0};
    int error = 0;
    FORMAT_real(0.5, number);
    ca53(names, &error);
    if (strcmp(number + 31, "0.5000000000000000") != 0 || error != 1 || memcmp(names, "A  B  ", 6) != 0)
        return 1;

    /* A locked read-modify-write of a file through the safe-file calls. */
    const char* updated = "interface_c_caller.txt";
    if (SAFEFILE_lock(updated) != 0 || SAFEFILE_write(updated, "x\n", 2) != 0 || SAFEFILE_unlock(updated) != 0 ||
        SAFEFILE_unlock(updated) != EINVAL)
        return 1;
    remove(updated);
    return 0;
}
