// The public calls of safe file updates.
#include "prefbase/safe_file.h"

#include <cerrno>
#include <string_view>

#include "prefbase/boundary/guarded.h"
#include "prefbase/files/replacement_file.h"
#include "prefbase/files/update_lock.h"

using namespace prefbase::files;

extern "C" {

// Through the library's C boundary: memory running out gives ENOMEM.

int SAFEFILE_write(const char* path, const void* data, size_t size)
{
    if (path == nullptr || *path == '\0' || (data == nullptr && size > 0))
        return EINVAL;
    std::string_view text(size > 0 ? static_cast<const char*>(data) : "", size);
    return prefbase::boundary::guarded_errno([&] { return write_whole_file(path, text); });
}

int SAFEFILE_lock(const char* path)
{
    return path == nullptr ? EINVAL : prefbase::boundary::guarded_errno([&] { return lock_for_update(path); });
}

int SAFEFILE_unlock(const char* path)
{
    return path == nullptr ? EINVAL : prefbase::boundary::guarded_errno([&] { return unlock_after_update(path); });
}

} // extern "C"
