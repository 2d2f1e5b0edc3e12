// Checked forms of the calls that may raise, for callers in C.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "prefbase/boundary.h"
#include "prefbase/boundary/guarded.h"
#include "prefbase/defaults.h"
#include "prefbase/defaults_file.h"
#include "prefbase/engine/engine_internal.h"
#include "prefbase/platform/solra.h"
#include "prefbase/version.h"

namespace prefbase::boundary {
namespace {

// The code and message of the latest recorded failure. It is a single process-wide object, not one
// per thread, and only record_failure writes it.
struct LastError {
    int code = PREFBASE_OK;
    std::string message;
};

LastError g_last;

// The texts of the codes the boundary hands out: the engine's, which the
// platform does not know, and the boundary's own.
const ERROR_message_s kEngineMessages[] = {
    {CDUI_ERROR_DEFAULTS_FILE, "A customer defaults file is missing, unreadable or a directory"},
    {0, nullptr},
};
// Each table ends with a {0, nullptr} row. The two real rows here match the count of 2 given in
// g_codeTables.
const ERROR_message_s kManagerMessages[] = {
    {CDUI_ERROR_PREFERENCE_MISSING, "The preference manager holds no such preference"},
    {CDUI_ERROR_PREFERENCE_CLASS, "The preference is neither a string nor a list of strings"},
    {0, nullptr},
};
// The count registered in g_codeTables runs from NULL_ARGUMENT to ALREADY_STARTED inclusive. A
// code placed outside that range gets no text unless the count expression changes.
const ERROR_message_s kBoundaryMessages[] = {
    {PREFBASE_ERROR_NULL_ARGUMENT, "A required argument is null"},
    {PREFBASE_ERROR_UNKNOWN_DEFAULT, "No declared default has that name"},
    {PREFBASE_ERROR_NOT_LOADED, "No customer defaults were loaded"},
    {PREFBASE_ERROR_BUFFER_TOO_SMALL, "The buffer is too small for the answer"},
    {PREFBASE_ERROR_INTERNAL, "An unexpected failure inside the defaults library"},
    {PREFBASE_ERROR_CANNOT_OPEN, "The file cannot be read"},
    {PREFBASE_ERROR_OUT_OF_MEMORY, "The library ran out of memory"},
    {PREFBASE_ERROR_NEEDS_SIZE, "That type has no fixed size: ask the text with prefbase_get_default_text"},
    {PREFBASE_ERROR_ALREADY_STARTED, "The defaults files were read already in this process"},
    {0, nullptr},
};

// The names of the seven files in a site directory, in table order.
const char* const kStandardFileNames[CD_DEFAULT_FILE_COUNT] = {
    "main.dft", "modeling.dft", "cam.dft", "smd.dft", "bodydes.dft", "die.dft", "caemotion.dft",
};

// Starts the engine on the seven files, once per process.
int start_on(const std::vector<std::string>& files)
{
    // A second start in the same process is refused rather than repeated. The vector holds
    // CD_DEFAULT_FILE_COUNT paths because both callers build it that way.
    if (prefbase::engine::engine_started())
        return fail(PREFBASE_ERROR_ALREADY_STARTED);
    prefbase::engine::start_with_files(files);
    return PREFBASE_OK;
}

// base and count give the range of codes the decoder answers for. registered stops the same range
// from being registered twice.
struct CodeTable {
    int base;
    int count;
    const ERROR_message_s* messages;
    bool registered;
};

CodeTable g_codeTables[] = {
    {CDUI_ERROR_DEFAULTS_FILE, 1, kEngineMessages, false},
    {CDUI_ERROR_PREFERENCE_MISSING, 2, kManagerMessages, false},
    {PREFBASE_ERROR_NULL_ARGUMENT, PREFBASE_ERROR_ALREADY_STARTED - PREFBASE_ERROR_NULL_ARGUMENT + 1, kBoundaryMessages,
     false},
};

} // namespace

// This may be called any number of times: tables already taken are skipped, and a table whose
// registration raised stays unmarked, so the next call retries it.
void register_codes()
{
    // Each table is marked only once the platform took it.
    for (CodeTable& table : g_codeTables) {
        if (table.registered)
            continue;
        ERROR_register_decoder_fn(table.base, table.count, ERROR_decode_in_table, table.messages);
        table.registered = true;
    }
}

// Assigning the string may throw bad_alloc, and the catch keeps this noexcept. A null message
// stores an empty text. The code is returned so that callers can write return fail(...).
int record_failure(int code, const char* message) noexcept
{
    g_last.code = code;
    try {
        g_last.message = message ? message : "";
    } catch (...) {
        g_last.message.clear(); // the code alone still tells what failed
    }
    return code;
}

int fail(int code, const std::string& message) { return record_failure(code, message.c_str()); }

// The message is ERROR_decode's text for the code, which for the codes in the tables above comes
// from those tables once they are registered.
int fail(int code) { return record_failure(code, ERROR_decode(code)); }

} // namespace prefbase::boundary

using namespace prefbase::boundary;

extern "C" {

PREFBASE_API const char* prefbase_version(void) { return PREFBASE_VERSION_STRING; }

// The list ends at a null item. Each item and the array itself are released with SM_free, so all
// of them must come from that allocator.
PREFBASE_API void prefbase_free_list(char** list)
{
    if (list == nullptr)
        return;
    for (char** item = list; *item != nullptr; ++item)
        SM_free(*item);
    SM_free(list);
}

// The pointer stays valid only until the next recorded failure replaces the message.
PREFBASE_API const char* prefbase_error_message(void) { return g_last.message.c_str(); }

PREFBASE_API int prefbase_error_code(void) { return g_last.code; }

PREFBASE_API int prefbase_initialize(void)
{
    return guarded([] {
        cd_ui_initialize();
        return PREFBASE_OK;
    });
}

PREFBASE_API int prefbase_start_with_files(const char* const* paths)
{
    return guarded([&] {
        // paths must hold at least CD_DEFAULT_FILE_COUNT pointers and all of them must be
        // non-null. No terminator entry is read.
        if (paths == nullptr || std::any_of(paths, paths + CD_DEFAULT_FILE_COUNT, [](auto* p) { return !p; }))
            return fail(PREFBASE_ERROR_NULL_ARGUMENT);
        return start_on(std::vector<std::string>(paths, paths + CD_DEFAULT_FILE_COUNT));
    });
}

PREFBASE_API int prefbase_start_in_directory(const char* directory)
{
    return guarded([&] {
        if (directory == nullptr)
            return fail(PREFBASE_ERROR_NULL_ARGUMENT);
        std::vector<std::string> files;
        // The paths are built in table order with a "/" separator: "/site" gives "/site/main.dft".
        for (const char* name : kStandardFileNames)
            files.push_back(std::string(directory) + "/" + name);
        return start_on(files);
    });
}

PREFBASE_API int prefbase_load_defaults(int unitRule)
{
    return guarded([&] {
        cdUIloadDefaults(unitRule);
        return PREFBASE_OK;
    });
}

PREFBASE_API int prefbase_load_file(const char* path, int* opened)
{
    return guarded([&] {
        if (path == nullptr)
            return fail(PREFBASE_ERROR_NULL_ARGUMENT);
        // errno is cleared so that a value left over from earlier calls cannot be mistaken for
        // this load's failure.
        errno = 0;
        int result = cdUIloadFile(const_cast<char*>(path));
        // opened receives the raw result even when the call goes on to report a failure.
        if (opened)
            *opened = result;
        // A missing file is no error; a path that names no regular file is.
        if (result == 0 && (errno == EISDIR || errno == EINVAL))
            return fail(PREFBASE_ERROR_CANNOT_OPEN,
                        std::string(path) + ": " + (errno == EISDIR ? std::strerror(errno) : "not a regular file"));
        return PREFBASE_OK;
    });
}

PREFBASE_API int prefbase_load(int unitRule)
{
    return guarded([&] {
        cdUIload(unitRule);
        return PREFBASE_OK;
    });
}

PREFBASE_API int prefbase_get_default(const char* name, QKUI_CD_t type, int unitRule, void* out, int* result)
{
    return guarded([&] {
        if (name == nullptr || out == nullptr)
            return fail(PREFBASE_ERROR_NULL_ARGUMENT);
        // The text of QK_NONE has no bound this call could know.
        if (type == QK_NONE)
            return fail(PREFBASE_ERROR_NEEDS_SIZE);
        // out must have room for a value of the given type; that room is not checked here.
        int answer = cdUIgetDefault(const_cast<char*>(name), type, unitRule, out);
        if (result)
            *result = answer;
        return PREFBASE_OK;
    });
}

PREFBASE_API int prefbase_default_text_size(const char* name, size_t* size)
{
    return guarded([&] {
        if (name == nullptr || size == nullptr)
            return fail(PREFBASE_ERROR_NULL_ARGUMENT);
        *size = prefbase::engine::default_text_size(name);
        return PREFBASE_OK;
    });
}

PREFBASE_API int prefbase_get_default_text(const char* name, int unitRule, char* out, size_t size, int* result)
{
    return guarded([&] {
        if (name == nullptr || out == nullptr)
            return fail(PREFBASE_ERROR_NULL_ARGUMENT);
        // The text is first read into a buffer the engine sizes for it, so the whole text fits,
        // and only then checked against size. A 10-character text needs a size of 11. When it does
        // not fit, out and result are left untouched.
        std::string text(prefbase::engine::default_text_size(name), '\0');
        int answer = cdUIgetDefaultUF(const_cast<char*>(name), unitRule, text.data());
        size_t length = std::strlen(text.c_str());
        if (length >= size)
            return fail(PREFBASE_ERROR_BUFFER_TOO_SMALL);
        std::memcpy(out, text.c_str(), length + 1);
        if (result)
            *result = answer;
        return PREFBASE_OK;
    });
}

} // extern "C"
