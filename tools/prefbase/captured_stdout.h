// Standard output redirected into a temporary file while a CapturedStdout
// lives: the library writes its validation listing with printf, and the tool
// either parses that listing or shows its warnings another way.
#ifndef PREFBASE_TOOLS_CAPTURED_STDOUT_H
#define PREFBASE_TOOLS_CAPTURED_STDOUT_H

#include <cstdio>
#include <string>

namespace prefbase::tool {

class CapturedStdout {
public:
    // Throws std::runtime_error when standard output cannot be redirected.
    CapturedStdout();
    ~CapturedStdout();
    CapturedStdout(const CapturedStdout&) = delete;
    CapturedStdout& operator=(const CapturedStdout&) = delete;

    // What was written to standard output so far.
    std::string text();

private:
    void release();

    FILE* file_ = nullptr;
    int saved_ = -1;
};

} // namespace prefbase::tool

#endif
