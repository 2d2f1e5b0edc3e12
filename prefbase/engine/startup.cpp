// Start-up of the engine: reading the seven defaults files into the
// catalogue, once per process.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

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
// Set once cd_ui_initialize has also loaded every target: a start that
// failed after reading the files loads them again the next time.
bool g_started = false;
// Set by the first value recorded, from a file or a caller.
bool g_recorded = false;

// Paths a caller gave for the seven files instead of the variables; empty
// when the variables name them.
std::vector<std::string> g_explicitPaths;

// Fills the paths of the table: from the caller's list, else from the
// variables.
void fill_paths(CD_default_file_s* files)
{
    if (g_explicitPaths.empty()) {
        cdUIgetFileNames(files);
        return;
    }
    for (int i = 0; i < CD_DEFAULT_FILE_COUNT; ++i) {
        const std::string& path = g_explicitPaths[static_cast<size_t>(i)];
        bool fits = path.size() < sizeof files[i].path;
        std::memcpy(files[i].path, path.c_str(), fits ? path.size() + 1 : 1);
        files[i].path[fits ? path.size() : 0] = '\0';
    }
}

// Where the path of file `file` came from, for a message: the variable, or
// the caller.
std::string path_source(const CD_default_file_s& file)
{
    if (g_explicitPaths.empty())
        return std::string("variable ") + file.envVariable;
    return "the path given for it";
}

// Why the path of `file` is empty: the variable is unset, or the path is
// too long for the table.
[[noreturn]] void raise_no_path(int index, const CD_default_file_s& file)
{
    const char* given = g_explicitPaths.empty() ? ENV_translate_variable(file.envVariable)
                                                : g_explicitPaths[static_cast<size_t>(index)].c_str();
    if (given == nullptr || *given == '\0')
        ERROR_raise(__FILE__, __LINE__, CDUI_ERROR_DEFAULTS_FILE, "%s: %s is not set; it must name the file",
                    file.description, path_source(file).c_str());
    ERROR_raise(__FILE__, __LINE__, CDUI_ERROR_DEFAULTS_FILE, "%s: %s holds a path of %zu characters; at most %zu fit",
                file.description, path_source(file).c_str(), std::strlen(given), sizeof file.path - 1);
}

// Reads the seven files in table order; a missing, unreadable or directory
// file stops here, keeping the files read before it.
void load_defaults_files()
{
    CD_default_file_s* files = default_files();
    fill_paths(files);
    // Undeclared names of all seven files are sorted into New once, at the end.
    UndeclaredLoad load;
    for (int i = 0; i < CD_DEFAULT_FILE_COUNT; ++i) {
        CD_default_file_s& file = files[i];
        StartupFile startupFile(i);
        if (file.path[0] == '\0')
            raise_no_path(i, file);
        if (CFI_is_directory(file.path))
            ERROR_raise(__FILE__, __LINE__, CDUI_ERROR_DEFAULTS_FILE, "%s is a directory: %s (from %s)",
                        file.description, file.path, path_source(file).c_str());
        errno = 0;
        if (cdUIloadFile(file.path) == 0)
            ERROR_raise(__FILE__, __LINE__, CDUI_ERROR_DEFAULTS_FILE, "could not open %s %s (from %s): %s",
                        file.description, file.path, path_source(file).c_str(),
                        errno == EINVAL ? "not a regular file" : std::strerror(errno));
    }
}

// Whether `text` lies in the storage of the descriptor's own value.
bool holds_text(const CD_definition_s& definition, const char* text)
{
    std::less_equal<const char*> at_or_before;
    auto inside = [&](const char* begin, size_t size) {
        return at_or_before(begin, text) && std::less<const char*>()(text, begin + size);
    };
    return inside(definition.value, sizeof definition.value) ||
           (definition.longValue && inside(definition.longValue, std::strlen(definition.longValue) + 1));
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
    if (g_started)
        return;
    read_defaults_once();
    cdUIload(CDUI_UNITS_NONE);
    g_started = true;
}

PREFBASE_API void cdUIloadDefaults(int unitRule)
{
    read_defaults_once();
    cdUIload(unitRule);
    g_started = true;
}

PREFBASE_API int cdUIloadFile(char* path)
{
    FILE* stream = path ? open_defaults_file(path) : nullptr;
    if (stream == nullptr)
        return 0;
    ReadingSource source(path, -1);
    UndeclaredLoad load;
    PairReader reader(stream);
    char* name = nullptr;
    char* value = nullptr;
    try {
        while (reader.next(&name, &value))
            cdUIupdate(name, value, reader.line());
    } catch (const QKS::Error::Exception& error) {
        ERROR_raise(__FILE__, __LINE__, error.askCode(), "%s: %s", path, error.what());
    }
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
        // Adding it may move the entries of New (inserting in name order,
        // growing the table), whose names and values the caller may have
        // been handed: work on copies.
        std::string nameCopy(name);
        std::string valueCopy(value ? value : "");
        CD_module_s& newModule = catalogue()[kNewModule];
        newModule.add(&newModule, nameCopy.c_str(), valueCopy.c_str(), line);
        found = find_default(nameCopy);
        if (found.definition)
            record_origin(found.module, *found.definition, line, true);
        return;
    }
    std::span<CD_definition_s> named = same_named(found);
    // A value handed out by the library is freed or overwritten by storing
    // the new one: store a copy.
    std::optional<std::string> valueCopy;
    if (value && std::ranges::any_of(named, [&](const CD_definition_s& each) { return holds_text(each, value); }))
        value = valueCopy.emplace(value).data();
    for (CD_definition_s& definition : named) {
        bool first = definition.setCount == 0;
        set_value(definition, value, line);
        record_origin(found.module, definition, line, first);
    }
}

} // extern "C"

namespace prefbase::engine {
bool engine_loaded() { return g_loaded; }
bool engine_started() { return g_started; }

void start_with_files(const std::vector<std::string>& paths)
{
    g_explicitPaths = paths;
    cd_ui_initialize();
}
bool values_recorded() { return g_recorded; }
} // namespace prefbase::engine
