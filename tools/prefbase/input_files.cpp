// Checking the paths the tool is given before it uses them.
#include "input_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace prefbase::tool {
namespace {

constexpr const char* kNotARegularFile = "not a regular file (a FIFO, device or socket is neither read nor written)";

[[noreturn]] void refuse(const std::string& path, int error) { throw UnusablePath(path + ": " + std::strerror(error)); }

// The directory a new file at `path` would go into.
std::string directory_of(const std::string& path)
{
    std::string parent = std::filesystem::path(path).parent_path().string();
    return parent.empty() ? "." : parent;
}

} // namespace

std::string unreadable_reason(const std::string& path)
{
    struct stat info;
    if (stat(path.c_str(), &info) != 0)
        return std::strerror(errno);
    if (S_ISDIR(info.st_mode))
        return std::strerror(EISDIR);
    // Opened without blocking (a FIFO would wait for a writer) and checked
    // on what was opened: only a regular file is read.
    int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return std::strerror(errno);
    bool regular = fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode);
    close(descriptor);
    return regular ? std::string() : std::string(kNotARegularFile);
}

void require_readable_file(const std::string& path)
{
    if (std::string reason = unreadable_reason(path); !reason.empty())
        throw UnusablePath(path + ": " + reason);
}

void require_directory(const std::string& path)
{
    struct stat info;
    if (stat(path.c_str(), &info) != 0)
        refuse(path, errno);
    if (!S_ISDIR(info.st_mode))
        refuse(path, ENOTDIR);
}

void require_directory_if_present(const std::string& path)
{
    struct stat info;
    if (stat(path.c_str(), &info) != 0) {
        if (errno != ENOENT) // under a file, say
            refuse(path, errno);
    } else if (!S_ISDIR(info.st_mode)) {
        refuse(path, ENOTDIR);
    }
}

void require_writable_place(const std::string& path)
{
    struct stat info;
    if (stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
        refuse(path, EISDIR);
    std::string directory = directory_of(path);
    if (stat(directory.c_str(), &info) != 0)
        refuse(path, errno);
    if (!S_ISDIR(info.st_mode))
        refuse(path, ENOTDIR);
}

void require_updatable_file(const std::string& path)
{
    // A symbolic link is updated through; one whose target is missing, or
    // a loop, is refused rather than replaced by a file.
    struct stat info;
    if (lstat(path.c_str(), &info) == 0)
        require_readable_file(path);
    else
        require_writable_place(path);
}

std::string read_whole_file(const std::string& path)
{
    require_readable_file(path);
    FILE* stream = std::fopen(path.c_str(), "rb");
    if (stream == nullptr)
        refuse(path, errno);
    std::string bytes;
    char block[65536];
    size_t count = 0;
    while ((count = std::fread(block, 1, sizeof block, stream)) > 0)
        bytes.append(block, count);
    int error = std::ferror(stream) ? errno : 0;
    std::fclose(stream);
    if (error != 0)
        refuse(path, error);
    return bytes;
}

} // namespace prefbase::tool
