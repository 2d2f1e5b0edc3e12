// The public calls of safe file updates.
#include "prefbase/safe_file.h"

#include <cerrno>
#include <string_view>

#include "prefbase/files/replacement_file.h"
#include "prefbase/files/update_lock.h"

using namespace prefbase::files;

extern "C" {

int SAFEFILE_write(const char* path, const void* data, size_t size)
{
    if (path == nullptr || *path == '\0' || (data == nullptr && size > 0))
        return EINVAL;
    std::string_view text(size > 0 ? static_cast<const char*>(data) : "", size);
    return write_whole_file(path, text);
}

int SAFEFILE_lock(const char* path) { return path == nullptr ? EINVAL : lock_for_update(path); }

int SAFEFILE_unlock(const char* path) { return path == nullptr ? EINVAL : unlock_after_update(path); }

} // extern "C"
