// The public calls of safe file updates.
#include "prefbase/safe_file.h"

#include <cerrno>
#include <string_view>

#include "prefbase/boundary/guarded.h"
#include "prefbase/files/replacement_file.h"
#include "prefbase/files/update_lock.h"

using namespace prefbase::files;

namespace {

// Maps the writer's FileState to the public SAFEFILE_ code; a value not listed here, Unchanged
// included, falls through to SAFEFILE_UNCHANGED.
int public_state(FileState state)
{
    switch (state) {
    case FileState::MayBeCut:
        return SAFEFILE_MAY_BE_CUT;
    case FileState::NotFlushed:
        return SAFEFILE_NOT_FLUSHED;
    case FileState::Unchanged:
        break;
    }
    return SAFEFILE_UNCHANGED;
}

} // namespace

extern "C" {

// Through the library's C boundary: memory running out gives ENOMEM.

int SAFEFILE_write_reporting(const char* path, const void* data, size_t size, int* state)
{
    // Set before the argument checks, so a caller refused with EINVAL still reads that the target
    // was left untouched.
    if (state != nullptr)
        *state = SAFEFILE_UNCHANGED;
    if (path == nullptr || *path == '\0' || (data == nullptr && size > 0))
        return EINVAL;
    // An empty write may pass a null data pointer; the literal "" gives the view a valid address
    // with size 0.
    std::string_view text(size > 0 ? static_cast<const char*>(data) : "", size);
    // Starts as Unchanged, so a failure that sets no state (ENOMEM from the boundary) reports the
    // target as untouched.
    FileState outcome = FileState::Unchanged;
    int error = prefbase::boundary::guarded_errno([&] { return write_whole_file(path, text, &outcome); });
    if (state != nullptr)
        *state = public_state(outcome);
    return error;
}

int SAFEFILE_write(const char* path, const void* data, size_t size)
{
    return SAFEFILE_write_reporting(path, data, size, nullptr);
}

// The wait is converted from seconds to milliseconds: a wait of 2 seconds is passed on as 2000.
int SAFEFILE_lock(const char* path) { return SAFEFILE_lock_within(path, SAFEFILE_LOCK_WAIT_SECONDS * 1000); }

int SAFEFILE_lock_within(const char* path, int milliseconds)
{
    return path == nullptr ? EINVAL
                           : prefbase::boundary::guarded_errno([&] { return lock_for_update(path, milliseconds); });
}

int SAFEFILE_unlock(const char* path)
{
    // A null path gets the same EINVAL that unlock_after_update gives for a lock this process does
    // not hold.
    return path == nullptr ? EINVAL : prefbase::boundary::guarded_errno([&] { return unlock_after_update(path); });
}

} // extern "C"
