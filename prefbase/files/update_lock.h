// The lock that a read-modify-write of a file holds, so that processes
// updating one file at once do not lose each other's changes.
//
// The lock belongs to the file itself: an exclusive flock(2) on the file's
// own inode, whatever name, link, user or umask reaches it, so no lock file
// is made and none can be planted, left behind or be too long a name. The
// file is opened without blocking and must be a regular file, so a FIFO or
// device in its place is refused at once. A symbolic link is followed to
// the file it names; one whose target is missing (ENOENT) or that loops
// (ELOOP) is an error. Once the lock is held, the name must still lead to
// the locked inode: a previous holder may have renamed a new file over it,
// and then the new file is locked instead.
//
// A file that does not exist yet is locked through its directory (an
// exclusive flock on the directory, which every writer of a missing file in
// it takes); once the lock is held the file must still be missing, else its
// inode is locked instead. The writer that creates the file, or renames a
// new file over it, hands the lock on to the new inode before it lets go of
// the old one (see adopt_replacement), so a waiter always meets it.
//
// The kernel drops a flock whose descriptors are all closed, so a crashed
// holder leaves nothing held. Locks are counted per process and belong to
// the process that took them: a forked child starts with none (it closes
// its copies of the parent's descriptors without unlocking them), so its
// own lock waits like any other process's and its unlock of the parent's
// lock fails with EINVAL. A release unlocks explicitly, so a child that
// still holds a copy of the descriptor does not keep the lock.
#ifndef PREFBASE_FILES_UPDATE_LOCK_H
#define PREFBASE_FILES_UPDATE_LOCK_H

#include <sys/stat.h>

#include <string>

#include "prefbase/safe_file.h"

namespace prefbase::files {

// How long a lock is waited for while another process holds it.
inline constexpr int kLockWaitSeconds = SAFEFILE_LOCK_WAIT_SECONDS;

// Where writing a path lands: the path of the file (as given, with a
// symbolic link in the last place followed; relative when the path is), and
// whether it exists.
struct Target {
    std::string path;
    bool exists = false;
};

// The directory part of `path`: "." for a bare name, "/" for a name in /.
std::string directory_of(const std::string& path);

// Finds the target of `path`: 0, or ENOENT for a symbolic link whose target
// is missing or a missing directory, ELOOP for a loop, EINVAL for an empty
// path, else the errno value of the look-up.
int resolve_target(const std::string& path, Target& target);

// One name for a file however it is reached (a symbolic link followed, the
// directory made absolute): two spellings of one file give the same name.
std::string file_identity(const std::string& path);

// Takes the update lock of `path`, waiting up to `waitMilliseconds` while
// another process holds it: 0, or an errno value (EWOULDBLOCK: the wait ran
// out; EINVAL: an empty path or a target that is no regular file; EISDIR:
// a directory; ENOENT/ELOOP: see resolve_target).
int lock_for_update(const std::string& path, int waitMilliseconds = kLockWaitSeconds * 1000);

// Releases one taking of the lock of `path`: 0, or EINVAL when this process
// does not hold it.
int unlock_after_update(const std::string& path);

// After the file `target` (a Target path) was replaced by renaming the file
// open at `descriptor` over it (`replaced`: the old file's status, null when
// it was missing), or created so: when this process holds the lock of that
// file, the lock moves to the new inode (locked through
// `descriptor`, which the lock then owns) and the old one is released; true
// then. False when the lock is not held; the caller keeps the descriptor.
bool adopt_replacement(const std::string& target, const struct stat* replaced, int descriptor);

// The update lock of a file for the life of the object.
class UpdateLock {
public:
    explicit UpdateLock(const std::string& path, int waitMilliseconds = kLockWaitSeconds * 1000)
        : path_(path), error_(lock_for_update(path, waitMilliseconds))
    {
    }
    ~UpdateLock()
    {
        // Released by the spelling it was taken with, which allocates
        // nothing; a destructor must not throw.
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
