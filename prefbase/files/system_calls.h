// The system calls with which the library makes a temporary file, writes a
// file and puts it in place. They are called through this table, so that a
// test can make any of them fail where it would on a full device, with no
// descriptors left or on a failing disk.
#ifndef PREFBASE_FILES_SYSTEM_CALLS_H
#define PREFBASE_FILES_SYSTEM_CALLS_H

#include <sys/types.h>

namespace prefbase::files {

struct SystemCalls {
    ssize_t (*write)(int descriptor, const void* data, size_t size);
    int (*fsync)(int descriptor);
    int (*close)(int descriptor);
    int (*rename)(const char* from, const char* to);
    // open(2) with O_CREAT: makes the temporary file of a write.
    int (*create)(const char* path, int flags, mode_t mode);
};

// The table in use; it starts with the system's own calls.
SystemCalls& system_calls();

// The system's own calls, to put back after a test.
SystemCalls real_system_calls();

} // namespace prefbase::files

#endif // PREFBASE_FILES_SYSTEM_CALLS_H
