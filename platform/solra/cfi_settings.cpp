// Files of the translator settings: unique names, existence and access
// checks, and text-line files addressed by integer handles.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>

#include "prefbase/platform/solra.h"

namespace {

// Open text-line files by handle. Handles count up from 0 and are not reused,
// so a stale handle never reaches another file.
struct TextLineFiles {
    // Maps each handle to its stream; fm1400 removes the entry when it closes the file.
    std::map<int, FILE*> streams;
    int next = 0;
};

// A function-local static is built on first use, so handles work even when called during another
// file's static initialization.
TextLineFiles& text_line_files()
{
    static TextLineFiles files;
    return files;
}

FILE* stream_of(int handle)
{
    auto& files = text_line_files();
    auto found = files.streams.find(handle);
    return found == files.streams.end() ? nullptr : found->second;
}

// lstat does not follow links, so a dangling symbolic link still counts as a taken name.
bool names_anything(const std::string& path)
{
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

// Eight characters drawn from letters and digits, seeded once per process.
std::string random_stem()
{
    // Seeded once on the first call, from random_device mixed with the process id.
    static std::mt19937 generator{std::random_device{}() ^ static_cast<unsigned>(getpid())};
    static const char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    // sizeof counts the terminating NUL, so subtracting 2 gives the last index, 35, covering all
    // 36 characters.
    std::uniform_int_distribution<size_t> pick(0, sizeof kAlphabet - 2);
    // The stem returned is nine characters long: this 't' plus eight drawn ones, e.g. "tq3z8a0k1".
    std::string stem = "t";
    for (int i = 0; i < 8; ++i)
        stem += kAlphabet[pick(generator)];
    return stem;
}

bool is_valid_file_name(const char* path)
{
    size_t length = std::strlen(path);
    // A trailing slash names a directory rather than a file, so it fails, as does a path longer
    // than CFI_PATH_LIMIT.
    if (length == 0 || length > CFI_PATH_LIMIT || path[length - 1] == '/')
        return false;
    size_t nameLength = 0;
    for (const char* p = path; *p; ++p) {
        // The counter resets at each '/', so it measures each component separately; e.g. "ab/cde"
        // peaks at 3.
        nameLength = (*p == '/') ? 0 : nameLength + 1;
        if (nameLength > CFI_NAME_LIMIT)
            return false;
    }
    return true;
}

} // namespace

extern "C" {

// Writes only the stem into name, without the directory or extension. Returns 0 on success and 1
// otherwise. The name is checked but not reserved.
int CFI_create_unique_filename(const char* directory, const char* extension, char* name, size_t size)
{
    if (name == nullptr || size == 0)
        return 1;
    std::string prefix = (directory && *directory) ? std::string(directory) + "/" : std::string();
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string stem = random_stem();
        // The buffer must hold the stem and its NUL, i.e. at least 10 bytes.
        if (stem.size() + 1 > size)
            return 1;
        // The extension is appended as given, so it must carry its own dot if one is wanted.
        if (!names_anything(prefix + stem + (extension ? extension : ""))) {
            std::memcpy(name, stem.c_str(), stem.size() + 1);
            return 0;
        }
    }
    // Gives up after 100 stems that all name something.
    return 1;
}

int CFI_ask_file_exist(const char* path)
{
    struct stat info;
    // Returns 0 only for something that exists and is not a directory; stat follows links.
    if (path == nullptr || stat(path, &info) != 0 || S_ISDIR(info.st_mode))
        return 1;
    return 0;
}

int CFI_is_access_permitted(const char* path, int mode, bool* permitted)
{
    if (path == nullptr || permitted == nullptr)
        return 1;
    // The mode bits map onto access() flags, and no bits means a plain existence check with F_OK.
    // A return of 0 means the check ran; the answer is in permitted.
    int wanted = ((mode & CFI_ACCESS_READ) ? R_OK : 0) | ((mode & CFI_ACCESS_WRITE) ? W_OK : 0) |
                 ((mode & CFI_ACCESS_EXECUTE) ? X_OK : 0);
    *permitted = access(path, wanted ? wanted : F_OK) == 0;
    return 0;
}

int CFI_get_file_type(const char* path, int* type)
{
    if (path == nullptr || *path == '\0' || type == nullptr)
        return 1;
    *type = CFI_FILE_TYPE_TEXT;
    return 0;
}

int CFI_validate_file_specification(const char* path, int type)
{
    return (path != nullptr && type == CFI_FILE_TYPE_TEXT && is_valid_file_name(path)) ? 0 : 1;
}

int CFI_open_iti_text(const char* path, int mode, int type, int* handle)
{
    if (handle == nullptr)
        return 1;
    *handle = -1;
    // Only CFI_ITI_READ and CFI_ITI_WRITE are accepted; write mode creates or truncates the file.
    const char* how = mode == CFI_ITI_READ ? "r" : mode == CFI_ITI_WRITE ? "w" : nullptr;
    if (path == nullptr || *path == '\0' || how == nullptr || type != CFI_FILE_TYPE_TEXT ||
        CFI_is_directory(path))
        return 1;
    FILE* stream = std::fopen(path, how);
    if (stream == nullptr)
        return 1;
    auto& files = text_line_files();
    *handle = files.next++;
    files.streams[*handle] = stream;
    return 0;
}

// Returns 0 with a line, 1 at end of file, and -1 for a bad handle or a read error. Unlike
// CFI_read_line, a trailing '\r' is kept.
int CFI_read_iti_line(int handle, char** line)
{
    if (line == nullptr)
        return -1;
    *line = nullptr;
    FILE* stream = stream_of(handle);
    if (stream == nullptr)
        return -1;
    std::string bytes;
    int c = 0;
    while ((c = std::getc(stream)) != EOF && c != '\n')
        bytes += static_cast<char>(c);
    if (std::ferror(stream))
        return -1;
    if (c == EOF && bytes.empty())
        return 1;
    *line = SM_string_copy(bytes.c_str()); // ends at a NUL byte
    return 0;
}

int CFI_write_iti_line(int handle, const char* line)
{
    FILE* stream = stream_of(handle);
    if (stream == nullptr || line == nullptr)
        return 1;
    // Each call writes exactly one line, adding the newline itself.
    if (std::fputs(line, stream) == EOF || std::fputc('\n', stream) == EOF)
        return 1;
    return 0;
}

// Closes by handle. Status is 0 only when the stream had no error and fclose succeeds; a null or
// unknown handle gives 1. The entry is erased either way, so the handle is dead afterwards.
void fm1400(const int* handle, int* status)
{
    int result = 1;
    auto& files = text_line_files();
    auto found = handle ? files.streams.find(*handle) : files.streams.end();
    if (found != files.streams.end()) {
        // The error flag is read before fclose because the stream may not be touched once closed.
        bool failed = std::ferror(found->second) != 0;
        result = (std::fclose(found->second) != 0 || failed) ? 1 : 0;
        files.streams.erase(found);
    }
    if (status)
        *status = result;
}

} // extern "C"
