// Helpers shared by the fuzz targets: an in-memory file that readers can
// open by path, and a check that stops the run when an invariant breaks.
#ifndef PREFBASE_FUZZ_SUPPORT_H
#define PREFBASE_FUZZ_SUPPORT_H

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace prefbase::fuzz {

// A file that lives in memory for the whole run and is rewritten for every
// input. Readers open it by path: each open starts at its first byte.
class MemoryFile {
public:
    MemoryFile() : fd_(memfd_create("prefbase-fuzz", 0)), path_("/proc/self/fd/" + std::to_string(fd_))
    {
        if (fd_ < 0) {
            std::perror("memfd_create");
            std::abort();
        }
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    void write(const uint8_t* data, size_t size)
    {
        if (ftruncate(fd_, 0) != 0 || pwrite(fd_, data, size, 0) != static_cast<ssize_t>(size)) {
            std::perror("memory file");
            std::abort();
        }
    }
    // The path as the engine's loading calls take it.
    char* path() { return path_.data(); }

private:
    int fd_;
    std::string path_;
};

// An invariant that failed is a finding: report it and crash so that
// libFuzzer keeps the input.
inline void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

// The whole of a file's bytes; empty when it cannot be read.
inline std::string contents(const std::string& path)
{
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// Replaces a file's bytes with `text`, as a test prepares it.
inline void overwrite(const std::string& path, std::string_view text)
{
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream << text;
    require(static_cast<bool>(stream.flush()), "the file is prepared");
}

// A directory for the files a target writes, removed when the run ends. It
// is made in memory (/dev/shm) where there is one: the writers flush every
// file to its device, which a disk makes the slowest part of a run.
class WorkDirectory {
public:
    WorkDirectory()
    {
        std::error_code error;
        std::filesystem::path parent =
            std::filesystem::is_directory("/dev/shm", error) ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (parent / "prefbase-fuzz-XXXXXX").string();
        require(mkdtemp(pattern.data()) != nullptr, "no work directory");
        path_ = pattern;
        static std::string removed;
        removed = path_;
        std::atexit([] { std::filesystem::remove_all(removed); });
    }
    std::string file(const char* name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

} // namespace prefbase::fuzz

#endif // PREFBASE_FUZZ_SUPPORT_H
