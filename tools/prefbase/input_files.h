// Files the tool is given to read, and directories it is given: refused up
// front, naming the path and saying why in the system's words ("No such
// file or directory", "Is a directory", "Permission denied"), so that no
// command reads a directory as an empty file or reports a missing one as
// something else.
#ifndef PREFBASE_TOOL_INPUT_FILES_H
#define PREFBASE_TOOL_INPUT_FILES_H

#include <stdexcept>
#include <string>

namespace prefbase::tool {

// A path that cannot be used as asked: "PATH: reason". The tool exits 2.
class UnusablePath : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Why `path` cannot be read as a file; empty when it can. Only a regular
// file can: a FIFO, device or socket is refused without blocking.
std::string unreadable_reason(const std::string& path);
// Throws UnusablePath when `path` cannot be read as a file.
void require_readable_file(const std::string& path);
// Throws UnusablePath when `path` is not an existing directory.
void require_directory(const std::string& path);
// Throws UnusablePath when `path` cannot become a file the tool writes: it
// is a directory, or its directory does not exist or is not one.
void require_writable_place(const std::string& path);
// Throws UnusablePath when `path` is there and is no directory (one that
// is not there is created).
void require_directory_if_present(const std::string& path);
// Throws UnusablePath when `path` can be neither updated nor created: an
// existing file that cannot be read, or no place for a new one.
void require_updatable_file(const std::string& path);
// The bytes of a file; throws UnusablePath when it cannot be read.
std::string read_whole_file(const std::string& path);

} // namespace prefbase::tool

#endif // PREFBASE_TOOL_INPUT_FILES_H
