// Update locks: flock(2) on a lock file beside the file, counted per process.
#include "prefbase/files/update_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <map>
#include <thread>

#include "prefbase/files/replacement_file.h"

namespace prefbase::files {
namespace {

struct HeldLock {
    int descriptor = -1;
    int takings = 0;
    std::string lockFile; // removed on release; empty when the file itself is locked
};

// The locks this process holds, by the file they guard.
std::map<std::string, HeldLock>& held_locks()
{
    static std::map<std::string, HeldLock> locks;
    return locks;
}

bool same_file(int descriptor, const std::string& path)
{
    struct stat held;
    struct stat named;
    return fstat(descriptor, &held) == 0 && stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

// Waits for the exclusive lock of `descriptor`: 0, or an errno value.
int wait_for_lock(int descriptor)
{
    using namespace std::chrono;
    auto deadline = steady_clock::now() + seconds(kLockWaitSeconds);
    milliseconds pause(1);
    while (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR)
            return errno;
        if (steady_clock::now() >= deadline)
            return EWOULDBLOCK;
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, milliseconds(32));
    }
    return 0;
}

// Opens the file to lock: the lock file, made when missing, or the guarded
// file itself where its directory takes no new file.
int open_lock_target(const std::string& key, std::string& lockFile)
{
    lockFile = key + ".lock";
    int descriptor = open(lockFile.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (descriptor >= 0 || (errno != EACCES && errno != EROFS && errno != EPERM))
        return descriptor;
    lockFile.clear();
    return open(key.c_str(), O_RDONLY | O_CLOEXEC);
}

// Locks the lock file (or the file) for this process. A holder that released
// it in the meantime removed the lock file, or renamed a new file over the
// one locked: then the lock is taken again on the file now named.
int take_lock(const std::string& key, HeldLock& lock)
{
    for (;;) {
        int descriptor = open_lock_target(key, lock.lockFile);
        if (descriptor < 0)
            return errno;
        if (int error = wait_for_lock(descriptor); error != 0) {
            close(descriptor);
            return error;
        }
        if (same_file(descriptor, lock.lockFile.empty() ? key : lock.lockFile)) {
            lock.descriptor = descriptor;
            return 0;
        }
        close(descriptor);
    }
}

} // namespace

std::string file_identity(const std::string& path)
{
    // Made absolute first: a relative path whose file is still missing would
    // stay relative, and name the file differently once it is made.
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(resolved_target(path), error);
    if (error)
        return path;
    std::filesystem::path identity = std::filesystem::weakly_canonical(absolute, error);
    return error ? absolute.string() : identity.string();
}

int lock_for_update(const std::string& path)
{
    if (path.empty())
        return EINVAL;
    std::string key = file_identity(path);
    auto& locks = held_locks();
    if (auto held = locks.find(key); held != locks.end()) {
        ++held->second.takings;
        return 0;
    }
    HeldLock lock;
    if (int error = take_lock(key, lock); error != 0)
        return error;
    lock.takings = 1;
    locks.emplace(key, std::move(lock));
    return 0;
}

int unlock_after_update(const std::string& path)
{
    auto& locks = held_locks();
    auto held = path.empty() ? locks.end() : locks.find(file_identity(path));
    if (held == locks.end())
        return EINVAL;
    if (--held->second.takings > 0)
        return 0;
    // Removed while still locked: a waiter that opened it finds it gone
    // and takes a new one.
    if (!held->second.lockFile.empty())
        unlink(held->second.lockFile.c_str());
    close(held->second.descriptor);
    locks.erase(held);
    return 0;
}

} // namespace prefbase::files
