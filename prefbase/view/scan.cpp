// Reading a defaults file as the engine reads it, without loading it: the
// entries, and what the reader drops.
#include <sys/stat.h>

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

// The observer is the reader's, for the one file it reads: it goes with the
// file however the reading ends.
class Observing {
public:
    explicit Observing(Listener* listener)
    {
        if (listener->dropped)
            engine::set_dropped_text_observer(tell_dropped, listener);
    }
    ~Observing() { engine::set_dropped_text_observer(nullptr, nullptr); }
    Observing(const Observing&) = delete;
    Observing& operator=(const Observing&) = delete;
};

// Why a path gives no file to read; empty when it can be opened.
std::string unreadable(const char* path)
{
    struct stat info;
    if (stat(path, &info) != 0)
        return std::strerror(errno);
    if (S_ISDIR(info.st_mode))
        return std::strerror(EISDIR);
    return {};
}

} // namespace
} // namespace prefbase::view

using namespace prefbase::view;
using prefbase::boundary::fail;
using prefbase::boundary::guarded;

namespace prefbase::view {
namespace {

// Tells the entries of a stream the reader was started on, then closes it.
void read_entries(FILE* stream, prefbase_entry_fn entry, prefbase_dropped_fn dropped, void* context)
{
    Listener listener{dropped, context};
    Observing observing(&listener);
    char* name = nullptr;
    char* value = nullptr;
    while (cdUIgetNameValue(stream, &name, &value)) {
        prefbase_entry_s told{name, value, cdUIgetLineNumber()};
        if (entry)
            entry(&told, context);
    }
    cdUIcloseDatabase(stream);
}

} // namespace
} // namespace prefbase::view

extern "C" PREFBASE_API int prefbase_scan_file(const char* path, prefbase_entry_fn entry, prefbase_dropped_fn dropped,
                                               void* context)
{
    return guarded([&] {
        if (path == nullptr)
            return fail(PREFBASE_ERROR_NULL_ARGUMENT);
        std::string problem = unreadable(path);
        FILE* stream = nullptr;
        if (problem.empty() && !cdUIopenDatabase(path, &stream))
            problem = std::strerror(errno);
        if (!problem.empty())
            return fail(PREFBASE_ERROR_CANNOT_OPEN, std::string(path) + ": " + problem);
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
        if (stream == nullptr)
            return fail(PREFBASE_ERROR_INTERNAL, std::strerror(errno));
        prefbase::engine::start_reading(stream);
        read_entries(stream, entry, dropped, context);
        return PREFBASE_OK;
    });
}
