// Reading a defaults file as the engine reads it, without loading it: the
// entries, and what the reader drops.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "prefbase/boundary/guarded.h"
#include "prefbase/catalogue_view.h"
#include "prefbase/defaults_file.h"
#include "prefbase/engine/reader_internal.h"

namespace prefbase::view {
namespace {

struct Listener {
    prefbase_dropped_fn dropped;
    void* context;
};

void tell_dropped(const engine::DroppedText& text, void* context)
{
    const auto* listener = static_cast<const Listener*>(context);
    prefbase_dropped_s dropped{
        text.kind == engine::DroppedText::Kind::Name ? PREFBASE_DROPPED_NAME : PREFBASE_DROPPED_CHARACTER, text.line,
        text.text};
    listener->dropped(&dropped, listener->context);
}

// Why a path gives no file to read, from the errno of a failed open.
std::string unreadable(int error) { return error == EINVAL ? "not a regular file" : std::strerror(error); }

} // namespace
} // namespace prefbase::view

using namespace prefbase::view;
using prefbase::boundary::fail;
using prefbase::boundary::guarded;

namespace prefbase::view {
namespace {

// Tells the entries of a stream, then closes it. The reading is this
// scan's own: a callback may start another scan or a load.
void read_entries(FILE* stream, prefbase_entry_fn entry, prefbase_dropped_fn dropped, void* context)
{
    Listener listener{dropped, context};
    engine::PairReader reader(stream, dropped ? tell_dropped : nullptr, &listener);
    char* name = nullptr;
    char* value = nullptr;
    while (reader.next(&name, &value)) {
        prefbase_entry_s told{name, value, reader.line()};
        if (entry)
            entry(&told, context);
    }
}

} // namespace
} // namespace prefbase::view

extern "C" PREFBASE_API int prefbase_scan_file(const char* path, prefbase_entry_fn entry, prefbase_dropped_fn dropped,
                                               void* context)
{
    return guarded([&] {
        if (path == nullptr)
            return fail(PREFBASE_ERROR_NULL_ARGUMENT);
        FILE* stream = prefbase::engine::open_defaults_file(path);
        if (stream == nullptr)
            return fail(PREFBASE_ERROR_CANNOT_OPEN, std::string(path) + ": " + unreadable(errno));
        read_entries(stream, entry, dropped, context);
        return PREFBASE_OK;
    });
}

extern "C" PREFBASE_API int prefbase_scan_text(const char* text, size_t size, prefbase_entry_fn entry,
                                               prefbase_dropped_fn dropped, void* context)
{
    return guarded([&] {
        if (text == nullptr && size != 0)
            return fail(PREFBASE_ERROR_NULL_ARGUMENT);
        if (size == 0)
            return PREFBASE_OK; // no entries, nothing dropped
        FILE* stream = fmemopen(const_cast<char*>(text), size, "r");
        if (stream == nullptr) // only memory can be missing for a stream on memory
            return fail(PREFBASE_ERROR_OUT_OF_MEMORY);
        read_entries(stream, entry, dropped, context);
        return PREFBASE_OK;
    });
}
