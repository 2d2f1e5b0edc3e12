// Writing a file safely: an exclusive temporary file beside it, flushed,
// renamed into place and the directory flushed; in place only where a
// rename cannot keep the file as it is known.
#include "prefbase/files/replacement_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "prefbase/files/system_calls.h"
#include "prefbase/files/update_lock.h"

namespace prefbase::files {
namespace {

constexpr std::string_view kTemporaryPrefix = ".prefbase-";
constexpr int kTemporaryNameAttempts = 100;

// The start of the names of the temporary files of `target`: the prefix and
// a hash of the target's name, so that a later writer finds what a killed
// writer of the same file left, and a name of any length still fits.
std::string temporary_stem(const std::string& target)
{
    uint64_t hash = 14695981039346656037ULL; // FNV-1a
    for (unsigned char c : target.substr(target.rfind('/') + 1))
        hash = (hash ^ c) * 1099511628211ULL;
    char text[40];
    std::snprintf(text, sizeof text, "%s%016llx-", kTemporaryPrefix.data(), static_cast<unsigned long long>(hash));
    return directory_of(target) + "/" + text;
}

std::string random_suffix()
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned char bytes[8] = {};
    if (getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes))
        for (unsigned char& byte : bytes)
            byte = static_cast<unsigned char>(std::rand());
    std::string suffix;
    for (unsigned char byte : bytes)
        suffix += kLetters[byte % (sizeof kLetters - 1)];
    return suffix;
}

// Removes the temporary files that killed writers of `target` left: those
// whose lock can be taken, since a writer holds the lock of its temporary
// file until it is renamed. The caller holds the update lock of `target`,
// so no writer of it is between making its file and locking it.
void remove_leftovers(const std::string& target)
{
    std::string stem = temporary_stem(target);
    std::string directory = directory_of(target);
    std::string prefix = stem.substr(directory.size() + 1);
    DIR* listing = opendir(directory.c_str());
    if (listing == nullptr)
        return;
    while (const dirent* entry = readdir(listing)) {
        if (std::string_view(entry->d_name).substr(0, prefix.size()) != prefix)
            continue;
        std::string path = directory + "/" + entry->d_name;
        int descriptor = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (descriptor < 0)
            continue;
        struct stat info;
        if (fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) && flock(descriptor, LOCK_EX | LOCK_NB) == 0)
            unlink(path.c_str());
        close(descriptor);
    }
    closedir(listing);
}

// Gives the temporary file the target's owner and group (first: a change of
// owner may clear set-id bits) and permissions. 0 or an errno value.
int take_identity(int descriptor, const struct stat& target)
{
    struct stat own;
    if (fstat(descriptor, &own) != 0)
        return errno;
    if ((own.st_uid != target.st_uid || own.st_gid != target.st_gid) &&
        fchown(descriptor, target.st_uid, target.st_gid) != 0)
        return errno;
    return fchmod(descriptor, target.st_mode & 07777) == 0 ? 0 : errno;
}

// A new, locked, empty file beside `target` with the target's identity: its
// descriptor, or -1 with errno set and nothing left behind. A new target's
// file is made with the permissions fopen would give it (the umask applies
// as it stands; it is never changed).
int create_temporary(const std::string& target, const std::optional<struct stat>& existing, std::string& path)
{
    const SystemCalls& calls = system_calls();
    std::string stem = temporary_stem(target);
    int descriptor = -1;
    for (int attempt = 0; descriptor < 0 && attempt < kTemporaryNameAttempts; ++attempt) {
        path = stem + random_suffix();
        descriptor =
            calls.create(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, existing ? 0600 : 0666);
        if (descriptor < 0 && errno != EEXIST)
            return -1;
    }
    if (descriptor < 0)
        return -1;
    int error = flock(descriptor, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
    if (error == 0 && existing)
        error = take_identity(descriptor, *existing);
    if (error != 0) {
        unlink(path.c_str());
        close(descriptor);
        errno = error;
        return -1;
    }
    return descriptor;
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

// Flushes the directory entry of a file just renamed. A file system that
// cannot flush a directory (EINVAL) keeps its entries as it can; so does a
// directory the writer may search and write but not read (EACCES): only a
// descriptor opened for reading can flush it, and the writer cannot have
// one, so that is no failure of the write.
int flush_directory(const std::string& directory)
{
    int descriptor = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return errno == EACCES ? 0 : errno;
    const SystemCalls& calls = system_calls();
    int error = calls.fsync(descriptor) == 0 || errno == EINVAL ? 0 : errno;
    calls.close(descriptor);
    return error;
}

// Makes the file open at `descriptor` at least `size` bytes long with its
// blocks allocated, so that writing that much cannot run out of room. On a
// failure the file gets its old size back: its text is untouched. A file
// system that cannot allocate ahead (EOPNOTSUPP) is written as it is.
int reserve_room(int descriptor, off_t oldSize, off_t size)
{
    if (size <= oldSize || fallocate(descriptor, 0, 0, size) == 0 || errno == EOPNOTSUPP || errno == ENOSYS)
        return 0;
    int error = errno;
    // Back to the old size: the reserved tail holds nothing yet.
    return ftruncate(descriptor, oldSize) == 0 ? error : errno;
}

// Writes the target itself (see the header for when). The room for the new
// text is reserved before a byte of the old one is overwritten, so a full
// device leaves it unchanged.
int write_in_place(const std::string& target, const struct stat& existing, std::string_view text, FileState& state)
{
    int descriptor = open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return errno;
    struct stat info;
    int error = fstat(descriptor, &info) != 0 ? errno : 0;
    if (error == 0 && (info.st_dev != existing.st_dev || info.st_ino != existing.st_ino))
        error = ESTALE; // not the file that is locked: cannot happen while the lock is held
    off_t size = static_cast<off_t>(text.size());
    if (error == 0)
        error = reserve_room(descriptor, info.st_size, size);
    if (error != 0) {
        close(descriptor);
        return error;
    }
    state = FileState::MayBeCut;
    error = write_all(descriptor, text);
    if (error == 0 && ftruncate(descriptor, size) != 0)
        error = errno;
    if (error == 0 && system_calls().fsync(descriptor) != 0)
        error = errno;
    if (system_calls().close(descriptor) != 0 && error == 0)
        error = errno;
    if (error == 0)
        state = FileState::Unchanged;
    return error;
}

// Writes the temporary file open at `descriptor` and renames it over
// `target`; the lock held on `target` moves to the new file.
int replace_by_rename(int descriptor, const std::string& temporary, const std::string& target,
                      const std::optional<struct stat>& existing, std::string_view text, FileState& state)
{
    const SystemCalls& calls = system_calls();
    int error = write_all(descriptor, text);
    if (error == 0 && calls.fsync(descriptor) != 0)
        error = errno;
    if (error == 0 && calls.rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        unlink(temporary.c_str());
        calls.close(descriptor);
        return error;
    }
    if (!adopt_replacement(target, existing ? &*existing : nullptr, descriptor))
        calls.close(descriptor);
    error = flush_directory(directory_of(target));
    if (error != 0)
        state = FileState::NotFlushed;
    return error;
}

} // namespace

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

int write_whole_file(const std::string& path, std::string_view text, FileState* state)
{
    FileState unused;
    FileState& outcome = state != nullptr ? *state : unused;
    outcome = FileState::Unchanged;
    UpdateLock lock(path);
    if (lock.error() != 0)
        return lock.error();
    Target target;
    if (int error = resolve_target(path, target); error != 0)
        return error;
    // Whichever way this write goes, what killed writers left goes first.
    remove_leftovers(target.path);
    std::optional<struct stat> existing;
    if (target.exists) {
        existing.emplace();
        if (lstat(target.path.c_str(), &*existing) != 0)
            return errno;
        if (existing->st_nlink > 1)
            return write_in_place(target.path, *existing, text, outcome);
    }
    std::string temporary;
    int descriptor = create_temporary(target.path, existing, temporary);
    if (descriptor >= 0)
        return replace_by_rename(descriptor, temporary, target.path, existing, text, outcome);
    // A directory that refuses a new file, or an owner the new file cannot
    // take: only the file itself can change.
    if (existing && (errno == EACCES || errno == EPERM))
        return write_in_place(target.path, *existing, text, outcome);
    return errno;
}

} // namespace prefbase::files
