// Writing a file safely: temporary file beside it, flushed, renamed into
// place and the directory flushed; in place where a rename cannot keep the
// file as it is known.
#include "prefbase/files/replacement_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>
#include <vector>

#include "prefbase/files/system_calls.h"

namespace prefbase::files {
namespace {

std::string directory_of(const std::string& path)
{
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::optional<struct stat> status_of(const std::string& path)
{
    struct stat info;
    if (stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return info;
}

// The permissions fopen would give a new file.
mode_t new_file_permissions()
{
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Gives the temporary file the target's owner and group (first: a change of
// owner may clear set-id bits) and permissions. False when the owner or the
// group cannot be given.
bool take_identity(int descriptor, const std::optional<struct stat>& target)
{
    if (!target)
        return fchmod(descriptor, new_file_permissions()) == 0;
    struct stat own;
    if (fstat(descriptor, &own) != 0)
        return false;
    if ((own.st_uid != target->st_uid || own.st_gid != target->st_gid) &&
        fchown(descriptor, target->st_uid, target->st_gid) != 0)
        return false;
    return fchmod(descriptor, target->st_mode & 07777) == 0;
}

// 0, or the errno value of the call that failed. A write that stops short
// without an error (it should not) counts as a full device.
int write_all(int descriptor, std::string_view text)
{
    const SystemCalls& calls = system_calls();
    while (!text.empty()) {
        ssize_t written = calls.write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        if (written == 0)
            return ENOSPC;
        text.remove_prefix(static_cast<size_t>(written));
    }
    return 0;
}

// Writes, flushes and closes the file open at `descriptor`: 0 or an errno
// value. The descriptor is closed either way.
int write_and_close(int descriptor, std::string_view text)
{
    const SystemCalls& calls = system_calls();
    int error = write_all(descriptor, text);
    if (error == 0 && calls.fsync(descriptor) != 0)
        error = errno;
    if (calls.close(descriptor) != 0 && error == 0)
        error = errno;
    return error;
}

// Flushes the directory entry of a file just renamed. A file system that
// cannot flush a directory (EINVAL) keeps its entries as it can.
int flush_directory(const std::string& directory)
{
    int descriptor = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return errno;
    const SystemCalls& calls = system_calls();
    int error = calls.fsync(descriptor) == 0 || errno == EINVAL ? 0 : errno;
    calls.close(descriptor);
    return error;
}

// A new empty file beside `target` with its identity: its descriptor, or -1
// with `path` empty (nothing left behind) and errno set.
int reserve_temporary(const std::string& target, std::string& path)
{
    std::string pattern = directory_of(target) + "/.prefbase-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int descriptor = mkostemp(name.data(), O_CLOEXEC);
    if (descriptor < 0)
        return -1;
    if (!take_identity(descriptor, status_of(target))) {
        int error = errno;
        close(descriptor);
        unlink(name.data());
        errno = error;
        return -1;
    }
    path = name.data();
    return descriptor;
}

int write_in_place(const std::string& target, std::string_view text)
{
    int descriptor = open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (descriptor < 0)
        return errno;
    return write_and_close(descriptor, text);
}

int write_by_rename(int descriptor, const std::string& temporary, const std::string& target, std::string_view text)
{
    int error = write_and_close(descriptor, text);
    if (error == 0 && system_calls().rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        unlink(temporary.c_str());
        return error;
    }
    return flush_directory(directory_of(target));
}

} // namespace

std::string resolved_target(const std::string& target)
{
    struct stat info;
    if (lstat(target.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        char resolved[PATH_MAX];
        if (realpath(target.c_str(), resolved) != nullptr)
            return resolved;
    }
    return target;
}

int write_whole_file(const std::string& target, std::string_view text)
{
    if (target.empty())
        return EINVAL;
    std::string file = resolved_target(target);
    std::optional<struct stat> existing = status_of(file);
    if (existing && S_ISDIR(existing->st_mode))
        return EISDIR;
    if (existing && !S_ISREG(existing->st_mode))
        return EINVAL;
    bool linkedElsewhere = existing && existing->st_nlink > 1;
    std::string temporary;
    int descriptor = linkedElsewhere ? -1 : reserve_temporary(file, temporary);
    if (descriptor >= 0)
        return write_by_rename(descriptor, temporary, file, text);
    int reserveError = linkedElsewhere ? 0 : errno;
    if (existing && (linkedElsewhere || access(file.c_str(), W_OK) == 0))
        return write_in_place(file, text);
    return reserveError != 0 ? reserveError : EACCES;
}

} // namespace prefbase::files
