// Files opened for reading only when they are regular files: a FIFO would
// block the reader until someone writes to it, and a device (/dev/zero)
// never ends.
#ifndef PREFBASE_FILES_REGULAR_FILE_H
#define PREFBASE_FILES_REGULAR_FILE_H

#include <cstdio>
#include <string>

namespace prefbase::files {

// Opens `path` (a symbolic link followed) for reading when it is a regular
// file: the stream, or null with errno set (EISDIR for a directory, EINVAL
// for a FIFO, device or socket, which are refused without blocking).
FILE* open_regular_file(const std::string& path);

// 0 when `path` names a regular file that may be read, else the errno value
// open_regular_file would set.
int regular_file_error(const std::string& path);

} // namespace prefbase::files

#endif // PREFBASE_FILES_REGULAR_FILE_H
