// Checked forms of the calls that may raise, for callers in C.
#include <cstring>
#include <string>

#include "prefbase/boundary.h"
#include "prefbase/boundary/guarded.h"
#include "prefbase/defaults.h"
#include "prefbase/engine/engine_internal.h"
#include "prefbase/platform/solra.h"

namespace prefbase::boundary {
namespace {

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
const ERROR_message_s kManagerMessages[] = {
    {CDUI_ERROR_PREFERENCE_MISSING, "The preference manager holds no such preference"},
    {CDUI_ERROR_PREFERENCE_CLASS, "The preference is neither a string nor a list of strings"},
    {0, nullptr},
};
const ERROR_message_s kBoundaryMessages[] = {
    {PREFBASE_ERROR_NULL_ARGUMENT, "A required argument is null"},
    {PREFBASE_ERROR_UNKNOWN_DEFAULT, "No declared default has that name"},
    {PREFBASE_ERROR_NOT_LOADED, "No customer defaults were loaded"},
    {PREFBASE_ERROR_BUFFER_TOO_SMALL, "The buffer is too small for the answer"},
    {PREFBASE_ERROR_INTERNAL, "An unexpected failure inside the defaults library"},
    {PREFBASE_ERROR_CANNOT_OPEN, "The file cannot be read"},
    {0, nullptr},
};

} // namespace

void register_codes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    ERROR_register_decoder_fn(CDUI_ERROR_DEFAULTS_FILE, 1, ERROR_decode_in_table, kEngineMessages);
    ERROR_register_decoder_fn(CDUI_ERROR_PREFERENCE_MISSING, 2, ERROR_decode_in_table, kManagerMessages);
    ERROR_register_decoder_fn(PREFBASE_ERROR_NULL_ARGUMENT, 6, ERROR_decode_in_table, kBoundaryMessages);
}

int fail(int code, const std::string& message)
{
    g_last = {code, message};
    return code;
}

int fail(int code) { return fail(code, ERROR_decode(code)); }

} // namespace prefbase::boundary

using namespace prefbase::boundary;

extern "C" {

PREFBASE_API const char* prefbase_error_message(void) { return g_last.message.c_str(); }

PREFBASE_API int prefbase_error_code(void) { return g_last.code; }

PREFBASE_API int prefbase_initialize(void)
{
    return guarded([] {
        cd_ui_initialize();
        return PREFBASE_OK;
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
        int result = cdUIloadFile(const_cast<char*>(path));
        if (opened)
            *opened = result;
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
