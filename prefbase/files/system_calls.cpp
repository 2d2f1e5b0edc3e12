// The system calls of the file writer, replaceable by tests.
#include "prefbase/files/system_calls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace prefbase::files {
namespace {

int create_file(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

} // namespace

SystemCalls real_system_calls() { return {::write, ::fsync, ::close, std::rename, create_file}; }

SystemCalls& system_calls()
{
    static SystemCalls calls = real_system_calls();
    return calls;
}

} // namespace prefbase::files
