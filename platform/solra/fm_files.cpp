// Counted-string file-name routines of older callers.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "prefbase/platform/solra.h"

namespace {

// A counted path is a 4-byte length followed by that many bytes, with no terminator needed.
constexpr int32_t kPathLimit = 256;

// The counted file name as a text; false when its length is out of range.
bool path_of(const void* counted, std::string& path)
{
    if (counted == nullptr)
        return false;
    int32_t length = 0;
    // memcpy reads the length even when the buffer is not aligned for an int32_t.
    std::memcpy(&length, counted, sizeof length);
    if (length <= 0 || length > kPathLimit)
        return false;
    path.assign(static_cast<const char*>(counted) + sizeof length, static_cast<size_t>(length));
    // An embedded NUL is rejected because system calls would see a shorter path.
    return path.find('\0') == std::string::npos;
}

bool is_empty_directory(const std::string& path)
{
    DIR* directory = opendir(path.c_str());
    if (directory == nullptr)
        return false;
    bool empty = true;
    // Only "." and ".." are skipped; the first other entry ends the scan.
    while (dirent* entry = readdir(directory)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
            empty = false;
            break;
        }
    }
    closedir(directory);
    return empty;
}

} // namespace

extern "C" {

// Status is 0 when stat reaches anything, file or directory, and 1 otherwise. The option is
// ignored.
void fm1801(const void* countedPath, const int* /*option*/, int* status)
{
    std::string path;
    struct stat info;
    bool exists = path_of(countedPath, path) && stat(path.c_str(), &info) == 0;
    if (status)
        *status = exists ? 0 : 1;
}

// Status is 0 for a readable, searchable directory with entries, -4 for an empty one, and 1
// otherwise. If opendir fails, is_empty_directory returns false, so the result is 0.
void fm1500(const void* countedPath, const int* /*option*/, int* status)
{
    std::string path;
    int result = 1;
    if (path_of(countedPath, path) && CFI_is_directory(path.c_str()) &&
        access(path.c_str(), R_OK | X_OK) == 0)
        result = is_empty_directory(path) ? -4 : 0;
    if (status)
        *status = result;
}

} // extern "C"
