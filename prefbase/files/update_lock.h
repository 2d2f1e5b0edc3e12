// The lock that a read-modify-write of a file holds, so that processes
// updating one file at once do not lose each other's changes.
//
// The lock is an exclusive flock(2) on "FILE.lock" beside the file, made when
// it is taken and removed when it is released; the kernel releases it when
// its process ends, so a crashed holder leaves at most a lock file that the
// next one takes over. Where no lock file can be made (a directory the
// process may not write), the file itself is locked.
//
// Locks are counted per process: taking a lock the process holds already
// succeeds at once, and it is released when every taking is.
#ifndef PREFBASE_FILES_UPDATE_LOCK_H
#define PREFBASE_FILES_UPDATE_LOCK_H

#include <string>

#include "prefbase/safe_file.h"

namespace prefbase::files {

// How long a lock is waited for while another process holds it.
inline constexpr int kLockWaitSeconds = SAFEFILE_LOCK_WAIT_SECONDS;

// One name for a file however it is reached (a symbolic link followed, the
// directory made absolute): two spellings of one file give the same name.
std::string file_identity(const std::string& path);

// Takes the update lock of `path`: 0, or an errno value (EWOULDBLOCK: another
// process held it for kLockWaitSeconds; EINVAL: an empty path).
int lock_for_update(const std::string& path);

// Releases one taking of the lock of `path`: 0, or EINVAL when the process
// does not hold it.
int unlock_after_update(const std::string& path);

// The update lock of a file for the life of the object.
class UpdateLock {
public:
    explicit UpdateLock(const std::string& path) : path_(path), error_(lock_for_update(path)) {}
    ~UpdateLock()
    {
        if (error_ == 0)
            unlock_after_update(path_);
    }
    UpdateLock(const UpdateLock&) = delete;
    UpdateLock& operator=(const UpdateLock&) = delete;

    // 0 when the lock is held, else why not (an errno value).
    int error() const { return error_; }

private:
    std::string path_;
    int error_;
};

} // namespace prefbase::files

#endif // PREFBASE_FILES_UPDATE_LOCK_H
