// Update locks: flock(2) on the file's own inode (or on its directory while
// the file is missing), counted per process, owned by the process that took
// them.
#include "prefbase/files/update_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

namespace prefbase::files {
namespace {

using Clock = std::chrono::steady_clock;

struct InodeKey {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const InodeKey&) const = default;
};

InodeKey key_of(const struct stat& info) { return {info.st_dev, info.st_ino}; }

// A directory locked for the files missing in it; shared by every lock of
// this process on a missing file there, since a second flock of the same
// directory by this process would wait for the first.
struct DirectoryHold {
    InodeKey directory;
    int descriptor = -1;
    int users = 0;
};

struct HeldLock {
    std::string target; // Target::path
    std::vector<std::string> spellings;
    int takings = 0;
    int descriptor = -1;               // the locked file; -1 while it is missing
    InodeKey inode;                    // of the locked file
    std::optional<InodeKey> missingIn; // the directory held while the file is missing
};

struct HeldLocks {
    pid_t owner = 0;
    std::vector<HeldLock> files;
    std::vector<DirectoryHold> directories;
};

// The locks of this process. A forked child inherits the descriptors but
// not the holds: it closes its copies without unlocking (which would
// release the parent's lock) and starts with none.
HeldLocks& held_locks()
{
    static HeldLocks held;
    if (held.owner != getpid()) {
        for (const HeldLock& lock : held.files)
            if (lock.descriptor >= 0)
                close(lock.descriptor);
        for (const DirectoryHold& hold : held.directories)
            close(hold.descriptor);
        held = HeldLocks{getpid(), {}, {}};
    }
    return held;
}

std::string canonical(const std::string& path, int& error)
{
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved) == nullptr) {
        error = errno;
        return {};
    }
    error = 0;
    return resolved;
}

// Waits until `deadline` for the exclusive lock of `descriptor`: 0, or an
// errno value.
int wait_for_lock(int descriptor, Clock::time_point deadline)
{
    using namespace std::chrono;
    milliseconds pause(1);
    while (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR)
            return errno;
        if (Clock::now() >= deadline)
            return EWOULDBLOCK;
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, milliseconds(32));
    }
    return 0;
}

// Why a file of this kind is neither read nor written; 0 for a regular file.
int kind_error(const struct stat& info)
{
    if (S_ISREG(info.st_mode))
        return 0;
    return S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
}

// Opens the existing regular file `path` to lock it, without blocking on a
// FIFO and without following a link swapped in since it was resolved
// (ELOOP then). -1 with errno set.
int open_file_to_lock(const std::string& path, struct stat& info)
{
    if (stat(path.c_str(), &info) == 0 && kind_error(info) != 0) {
        errno = kind_error(info);
        return -1;
    }
    constexpr int kFlags = O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;
    int descriptor = open(path.c_str(), O_RDONLY | kFlags);
    if (descriptor < 0 && errno == EACCES) // a file the caller may write but not read
        descriptor = open(path.c_str(), O_WRONLY | kFlags);
    if (descriptor < 0)
        return -1;
    if (int error = fstat(descriptor, &info) != 0 ? errno : kind_error(info); error != 0) {
        close(descriptor);
        errno = error;
        return -1;
    }
    return descriptor;
}

DirectoryHold* directory_hold(HeldLocks& held, const InodeKey& directory)
{
    for (DirectoryHold& hold : held.directories)
        if (hold.directory == directory)
            return &hold;
    return nullptr;
}

void release_directory(HeldLocks& held, const InodeKey& directory)
{
    DirectoryHold* hold = directory_hold(held, directory);
    if (hold == nullptr || --hold->users > 0)
        return;
    flock(hold->descriptor, LOCK_UN);
    close(hold->descriptor);
    held.directories.erase(held.directories.begin() + (hold - held.directories.data()));
}

// Locks the directory of the missing file `target` (or counts one more user
// of this process's hold on it). 0 or an errno value.
int hold_directory(HeldLocks& held, const std::string& target, Clock::time_point deadline, InodeKey& directory)
{
    int descriptor = open(directory_of(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat info;
    if (descriptor < 0 || fstat(descriptor, &info) != 0) {
        int error = errno;
        if (descriptor >= 0)
            close(descriptor);
        return error;
    }
    directory = key_of(info);
    if (DirectoryHold* hold = directory_hold(held, directory)) {
        close(descriptor);
        ++hold->users;
        return 0;
    }
    // Room first: once the directory is locked, nothing may fail before
    // the hold is recorded, or the lock would outlive every record of it.
    held.directories.reserve(held.directories.size() + 1);
    if (int error = wait_for_lock(descriptor, deadline); error != 0) {
        close(descriptor);
        return error;
    }
    held.directories.push_back({directory, descriptor, 1});
    return 0;
}

void release(HeldLocks& held, HeldLock& lock)
{
    if (lock.descriptor >= 0) {
        flock(lock.descriptor, LOCK_UN);
        close(lock.descriptor);
        lock.descriptor = -1;
    }
    if (lock.missingIn) {
        release_directory(held, *lock.missingIn);
        lock.missingIn.reset();
    }
}

bool holds(const HeldLock& lock, const Target& target);

// Whether `path` still leads where it led when `lock` was taken: still the
// locked inode, or still the same missing file.
bool still_names(const std::string& path, const HeldLock& lock)
{
    Target now;
    if (resolve_target(path, now) != 0 || now.exists == bool(lock.missingIn))
        return false;
    struct stat info;
    if (now.exists)
        return lstat(now.path.c_str(), &info) == 0 && key_of(info) == lock.inode;
    return holds(lock, now);
}

// The open found another file than the name led to a moment before.
constexpr int kNameChanged = -1;
// Tries made after the wait ran out, so that a try-lock (no wait) still
// follows a file that was replaced as it was opened.
constexpr int kTriesAfterTheWait = 3;

// Locks what `target` names now: its inode, or its directory while it is
// missing. 0, kNameChanged, or an errno value.
int lock_what_is_named(HeldLocks& held, const Target& target, Clock::time_point deadline, HeldLock& lock)
{
    if (!target.exists) {
        InodeKey directory;
        if (int error = hold_directory(held, target.path, deadline, directory); error != 0)
            return error;
        lock.missingIn = directory;
        return 0;
    }
    struct stat info;
    lock.descriptor = open_file_to_lock(target.path, info);
    if (lock.descriptor < 0)
        return errno == ELOOP || errno == ENOENT ? kNameChanged : errno;
    lock.inode = key_of(info);
    return wait_for_lock(lock.descriptor, deadline);
}

// Takes the lock of `path` for this process, again and again while another
// holder replaces, creates or removes the file meanwhile. 0 or an errno
// value.
int take_lock(HeldLocks& held, const std::string& path, Clock::time_point deadline, HeldLock& lock)
{
    for (int attempt = 0;; ++attempt) {
        Target target;
        if (int error = resolve_target(path, target); error != 0)
            return error;
        lock = HeldLock{target.path, {path}, 1, -1, {}, std::nullopt};
        int error = 0;
        bool named = false;
        try {
            error = lock_what_is_named(held, target, deadline, lock);
            named = error == 0 && still_names(path, lock);
        } catch (...) { // memory ran out while the lock was held
            release(held, lock);
            throw;
        }
        if (named)
            return 0;
        release(held, lock);
        if (error != 0 && error != kNameChanged)
            return error;
        if (Clock::now() >= deadline && attempt >= kTriesAfterTheWait)
            return EWOULDBLOCK;
    }
}

bool same_inode(const HeldLock& lock, const Target& target)
{
    struct stat info;
    return target.exists && lock.descriptor >= 0 && stat(target.path.c_str(), &info) == 0 && key_of(info) == lock.inode;
}

std::string_view name_part(const std::string& path) { return std::string_view(path).substr(path.rfind('/') + 1); }

// The directory that holds the missing file `path`, by inode.
std::optional<InodeKey> directory_key(const std::string& path)
{
    struct stat info;
    if (stat(directory_of(path).c_str(), &info) != 0)
        return std::nullopt;
    return key_of(info);
}

// Whether `lock` is the lock of what `target` is now: the same inode (any
// name of it), or the same name in the same directory while it is missing.
// Files are told apart by inode, not by a spelling of their path, so a path
// relative to a directory of any depth or permissions serves.
bool holds(const HeldLock& lock, const Target& target)
{
    if (target.exists)
        return same_inode(lock, target);
    return lock.missingIn && name_part(lock.target) == name_part(target.path) &&
           directory_key(target.path) == lock.missingIn;
}

// Where a held lock is looked for.
enum class Match {
    WhatTheNameLeadsTo, // to take a lock: only a hold on the file the name leads to now counts
    OrTheSpelling,      // to release one: also the spelling it was taken with
};

// The lock of this process on what `path` leads to now. A lock taken through
// `path` when it led to another file (a link repointed, a file renamed over
// it) is not that file's lock: holding it must not let this process write a
// file whose lock another process holds. Only a release finds it by the
// spelling it was taken with.
HeldLock* find_held(HeldLocks& held, const std::string& path, Match match)
{
    // A release by a spelling the lock was taken with is found first, and
    // without allocating, so that letting a lock go never fails for want
    // of memory; the latest lock first, as a name may have led to another
    // file each time it was locked.
    if (match == Match::OrTheSpelling)
        for (auto lock = held.files.rbegin(); lock != held.files.rend(); ++lock)
            if (std::find(lock->spellings.begin(), lock->spellings.end(), path) != lock->spellings.end())
                return &*lock;
    Target target;
    if (resolve_target(path, target) == 0)
        for (HeldLock& lock : held.files)
            if (holds(lock, target))
                return &lock;
    if (match == Match::OrTheSpelling)
        for (auto lock = held.files.rbegin(); lock != held.files.rend(); ++lock)
            if (std::find(lock->spellings.begin(), lock->spellings.end(), path) != lock->spellings.end())
                return &*lock;
    return nullptr;
}

} // namespace

std::string directory_of(const std::string& path)
{
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Links followed before a name counts as a loop, as the system counts them.
constexpr int kMostLinksFollowed = 40;

int resolve_target(const std::string& path, Target& target)
{
    if (path.empty())
        return EINVAL;
    // The path is used as given (relative stays relative), so that a file
    // that a plain open reaches is reached whatever the depth of the
    // working directory or the permissions of the directories above it.
    // Only a symbolic link in the last place is followed here, to the file
    // that a rename must replace.
    std::string name = path;
    struct stat info;
    for (int links = 0; lstat(name.c_str(), &info) == 0; ++links) {
        if (!S_ISLNK(info.st_mode)) {
            target = {name, true};
            return 0;
        }
        if (links == kMostLinksFollowed)
            return ELOOP;
        std::string link(static_cast<size_t>(info.st_size > 0 ? info.st_size : PATH_MAX) + 1, '\0');
        ssize_t length = readlink(name.c_str(), link.data(), link.size());
        if (length < 0)
            return errno;
        link.resize(static_cast<size_t>(length));
        if (link.empty())
            return ENOENT;
        name = link.front() == '/' || name.find('/') == std::string::npos ? link : directory_of(name) + "/" + link;
    }
    if (errno != ENOENT)
        return errno;
    if (name != path)
        return ENOENT; // a link whose target is missing is not a file to make
    std::string_view last = name_part(path);
    if (last.empty() || last == "." || last == "..")
        return EINVAL;
    if (stat(directory_of(path).c_str(), &info) != 0)
        return errno;
    if (!S_ISDIR(info.st_mode))
        return ENOTDIR;
    target = {path, false};
    return 0;
}

std::string file_identity(const std::string& path)
{
    // One absolute spelling where there is one; a path that has none (a
    // working directory too deep, a directory above it that cannot be
    // searched) stands for itself.
    int error = 0;
    struct stat info;
    std::string identity;
    if (lstat(path.c_str(), &info) == 0) {
        identity = canonical(path, error);
    } else if (std::string directory = canonical(directory_of(path), error); error == 0) {
        identity = (directory == "/" ? "" : directory) + "/" + std::string(name_part(path));
    }
    if (error == 0)
        return identity;
    std::error_code failure;
    std::filesystem::path absolute = std::filesystem::absolute(path, failure);
    return failure ? path : absolute.lexically_normal().string();
}

int lock_for_update(const std::string& path, int waitMilliseconds)
{
    if (path.empty())
        return EINVAL;
    HeldLocks& held = held_locks();
    if (HeldLock* lock = find_held(held, path, Match::WhatTheNameLeadsTo)) {
        // The spelling is recorded before the taking is counted: running
        // out of memory leaves the count as it was.
        if (std::find(lock->spellings.begin(), lock->spellings.end(), path) == lock->spellings.end())
            lock->spellings.push_back(path);
        ++lock->takings;
        return 0;
    }
    auto deadline = Clock::now() + std::chrono::milliseconds(std::max(waitMilliseconds, 0));
    held.files.reserve(held.files.size() + 1); // see hold_directory
    HeldLock lock;
    if (int error = take_lock(held, path, deadline, lock); error != 0)
        return error;
    held.files.push_back(std::move(lock));
    return 0;
}

int unlock_after_update(const std::string& path)
{
    HeldLocks& held = held_locks();
    HeldLock* lock = path.empty() ? nullptr : find_held(held, path, Match::OrTheSpelling);
    if (lock == nullptr)
        return EINVAL;
    if (--lock->takings > 0)
        return 0;
    release(held, *lock);
    held.files.erase(held.files.begin() + (lock - held.files.data()));
    return 0;
}

bool adopt_replacement(const std::string& target, const struct stat* replaced, int descriptor)
{
    HeldLocks& held = held_locks();
    // The lock of the file that was replaced (or of the missing file), not
    // an older hold of this process on another file once at that name.
    auto lock = std::find_if(held.files.begin(), held.files.end(), [&](const HeldLock& candidate) {
        if (replaced != nullptr)
            return candidate.descriptor >= 0 && candidate.inode == key_of(*replaced);
        return holds(candidate, Target{target, false});
    });
    struct stat info;
    if (lock == held.files.end() || fstat(descriptor, &info) != 0 || flock(descriptor, LOCK_EX | LOCK_NB) != 0)
        return false;
    // The new inode is locked before the old one is let go: a waiter woken
    // on the old one finds the name moved on and waits for the new one.
    release(held, *lock);
    lock->descriptor = descriptor;
    lock->inode = key_of(info);
    return true;
}

} // namespace prefbase::files
