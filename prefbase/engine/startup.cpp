// Start-up of the engine: reading the seven defaults files into the
// catalogue, once per process.
#include <cstring>

#include "prefbase/defaults.h"
#include "prefbase/engine/catalogue_internal.h"
#include "prefbase/engine/engine_internal.h"
#include "prefbase/engine/origins.h"
#include "prefbase/engine/reader_internal.h"
#include "prefbase/platform/solra.h"
#include "prefbase/platform/vessa.h"

namespace prefbase::engine {
namespace {

// Set once the files were read (or the preference manager replaced them).
bool g_loaded = false;
// Set by the first value recorded, from a file or a caller.
bool g_recorded = false;

// Reads the seven files in table order; a missing, unreadable or directory
// file stops here, keeping the files read before it.
void load_defaults_files()
{
    CD_default_file_s* files = default_files();
    cdUIgetFileNames(files);
    for (int i = 0; i < CD_DEFAULT_FILE_COUNT; ++i) {
        CD_default_file_s& file = files[i];
        StartupFile startupFile(i);
        if (CFI_is_directory(file.path))
            ERROR_raise(__FILE__, __LINE__, CDUI_ERROR_DEFAULTS_FILE, "Customer default file is a directory: %s\n",
                        file.path);
        if (cdUIloadFile(file.path) == 0)
            ERROR_raise(__FILE__, __LINE__, CDUI_ERROR_DEFAULTS_FILE, "\n could not open %s: %s\n", file.description,
                        file.path);
    }
}

// The one-time part of every start-up call.
void read_defaults_once()
{
    if (g_loaded)
        return;
    ensure_tables();
    if (!PMAN_is_enabled())
        load_defaults_files();
    g_loaded = true;
}

} // namespace

void ensure_tables()
{
    if (!tables_built())
        cdUIdbInit();
}

} // namespace prefbase::engine

using namespace prefbase::engine;

extern "C" {

PREFBASE_API void cd_ui_initialize(void)
{
    if (g_loaded)
        return;
    read_defaults_once();
    cdUIload(CDUI_UNITS_NONE);
}

PREFBASE_API void cdUIloadDefaults(int unitRule)
{
    read_defaults_once();
    cdUIload(unitRule);
}

PREFBASE_API int cdUIloadFile(char* path)
{
    FILE* stream = nullptr;
    if (path == nullptr || !cdUIopenDatabase(path, &stream))
        return 0;
    ReadingSource reading(path, -1);
    char* name = nullptr;
    char* value = nullptr;
    while (cdUIgetNameValue(stream, &name, &value))
        cdUIupdate(name, value, cdUIgetLineNumber());
    cdUIcloseDatabase(stream);
    return 1;
}

PREFBASE_API void cdUIupdate(char* name, char* value, int line)
{
    if (name == nullptr)
        return;
    ensure_tables();
    g_recorded = true;
    Found found = find_c_default(name);
    if (found.definition == nullptr) {
        // A name that no table declares is kept in New, not rejected.
        CD_module_s& newModule = catalogue()[kNewModule];
        newModule.add(&newModule, name, value ? value : "", line);
        found = find_default(name);
        if (found.definition)
            record_origin(found.module, *found.definition, line, true);
        return;
    }
    for (CD_definition_s& definition : same_named(found)) {
        bool first = definition.setCount == 0;
        set_value(definition, value, line);
        record_origin(found.module, definition, line, first);
    }
}

} // extern "C"

namespace prefbase::engine {
bool engine_loaded() { return g_loaded; }
bool values_recorded() { return g_recorded; }
} // namespace prefbase::engine
