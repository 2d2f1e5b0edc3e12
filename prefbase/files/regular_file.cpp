// Opening regular files for reading without blocking on anything else.
#include "prefbase/files/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace prefbase::files {

FILE* open_regular_file(const std::string& path)
{
    // Non-blocking, so that opening a FIFO returns at once; the kind is
    // then checked on what was opened, not on a name that may change.
    int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return nullptr;
    struct stat info;
    int error = fstat(descriptor, &info) != 0 ? errno : 0;
    if (error == 0 && !S_ISREG(info.st_mode))
        error = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    int flags = fcntl(descriptor, F_GETFL);
    if (error == 0 && (flags < 0 || fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0))
        error = errno;
    FILE* stream = error == 0 ? fdopen(descriptor, "r") : nullptr;
    if (stream == nullptr) {
        error = error != 0 ? error : errno;
        close(descriptor);
        errno = error;
    }
    return stream;
}

int regular_file_error(const std::string& path)
{
    FILE* stream = open_regular_file(path);
    if (stream == nullptr)
        return errno;
    std::fclose(stream);
    return 0;
}

} // namespace prefbase::files
