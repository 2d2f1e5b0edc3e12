// The system calls of the file writer, replaceable by tests.
#include "prefbase/files/system_calls.h"

#include <unistd.h>

#include <cstdio>

namespace prefbase::files {

SystemCalls real_system_calls() { return {::write, ::fsync, ::close, std::rename}; }

SystemCalls& system_calls()
{
    static SystemCalls calls = real_system_calls();
    return calls;
}

} // namespace prefbase::files
