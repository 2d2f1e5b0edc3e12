// Text files of the platform read line by line, and simple file names.
#include <cstring>
#include <string>

#include "prefbase/platform/solra.h"

// Holds the stdio stream behind a handle. CFI_open_file allocates it, and CFI_close_file frees it
// and sets the caller's pointer to null.
struct CFI_file_s {
    FILE* stream;
};

namespace {

const ERROR_message_s kMessages[] = {
    {CFI_ERROR_CANNOT_OPEN, "The file could not be opened."},
    {CFI_ERROR_END_OF_FILE, "The end of the file was reached."},
    {CFI_ERROR_READ_FAILED, "The file could not be read."},
    {CFI_ERROR_BAD_HANDLE, "The file is not open."},
    {CFI_ERROR_BAD_FILE_NAME, "The file specification is not valid."},
    {0, nullptr},
};

// Runs during static initialization of this file. It registers a range of five codes starting at
// CFI_ERROR_CANNOT_OPEN, decoded by lookup in kMessages; the zero-code entry ends that lookup.
[[maybe_unused]] const bool kMessagesRegistered =
    (ERROR_register_decoder_fn(CFI_ERROR_CANNOT_OPEN, 5, ERROR_decode_in_table, kMessages), true);

} // namespace

extern "C" {

// The access, kind and mode arguments are ignored. Binary read mode keeps any '\r' before a
// newline, which CFI_read_line then strips.
int CFI_open_file(const char* path, int /*access*/, int /*kind*/, int /*mode*/, CFI_file_s** handle)
{
    if (handle == nullptr)
        return CFI_ERROR_BAD_HANDLE;
    *handle = nullptr;
    // A directory opens as a stream on some systems but has no lines.
    if (path == nullptr || *path == '\0' || CFI_is_directory(path))
        return CFI_ERROR_CANNOT_OPEN;
    FILE* stream = std::fopen(path, "rb");
    if (stream == nullptr)
        return CFI_ERROR_CANNOT_OPEN;
    *handle = new CFI_file_s{stream};
    return 0;
}

int CFI_read_line(CFI_file_s* handle, char** line)
{
    if (handle == nullptr || handle->stream == nullptr || line == nullptr)
        return CFI_ERROR_BAD_HANDLE;
    *line = nullptr;
    std::string bytes;
    int c = 0;
    // The newline is consumed but not stored, so the next call starts on the following line.
    while ((c = std::fgetc(handle->stream)) != EOF && c != '\n')
        bytes += static_cast<char>(c);
    if (std::ferror(handle->stream))
        return CFI_ERROR_READ_FAILED;
    // End of file is reported only when nothing was read, so a last line without a newline still
    // comes back with 0.
    if (c == EOF && bytes.empty())
        return CFI_ERROR_END_OF_FILE;
    // A CRLF ending is accepted as well, e.g. "abc\r\n" yields "abc".
    if (!bytes.empty() && bytes.back() == '\r')
        bytes.pop_back();
    *line = SM_string_ncopy(bytes.data(), bytes.size());
    return 0;
}

int CFI_close_file(CFI_file_s** handle, int /*mode*/)
{
    if (handle == nullptr || *handle == nullptr)
        return CFI_ERROR_BAD_HANDLE;
    int closed = std::fclose((*handle)->stream);
    delete *handle;
    *handle = nullptr;
    // The handle is freed and nulled even when fclose fails.
    return closed == 0 ? 0 : CFI_ERROR_READ_FAILED;
}

int CFI_get_simple_name(const char* path, int /*kind*/, char** name)
{
    if (name == nullptr)
        return CFI_ERROR_BAD_FILE_NAME;
    *name = nullptr;
    if (path == nullptr)
        return CFI_ERROR_BAD_FILE_NAME;
    // Only '/' separates components: "dir/a.txt" gives "a.txt", while "dir/" leaves an empty name
    // and fails.
    const char* slash = std::strrchr(path, '/');
    const char* simple = slash ? slash + 1 : path;
    if (*simple == '\0')
        return CFI_ERROR_BAD_FILE_NAME;
    *name = SM_string_copy(simple);
    return 0;
}

} // extern "C"
