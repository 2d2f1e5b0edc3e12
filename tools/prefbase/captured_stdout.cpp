/*
 * Redirects descriptor 1 into a temporary file for the object's lifetime by saving a duplicate of
 * the original and putting the file over it with dup2. release() restores the saved descriptor and
 * closes the file, both on destruction and when construction fails partway. Flushing stdout first
 * keeps buffered printf output on the side where it was written.
 */
#include "tools/prefbase/captured_stdout.h"

#include <unistd.h>

#include <stdexcept>

namespace prefbase::tool {

CapturedStdout::CapturedStdout()
{
    std::fflush(stdout);
    file_ = std::tmpfile();
    saved_ = dup(STDOUT_FILENO);
    if (file_ == nullptr || saved_ < 0 || dup2(fileno(file_), STDOUT_FILENO) < 0) {
        release();
        throw std::runtime_error("cannot capture the validation listing");
    }
}

CapturedStdout::~CapturedStdout() { release(); }

std::string CapturedStdout::text()
{
    std::fflush(stdout);
    std::string captured;
    // Reading starts from the beginning, so each call returns everything captured so far, not only
    // what is new.
    std::rewind(file_);
    char buffer[4096];
    for (size_t count; (count = std::fread(buffer, 1, sizeof buffer, file_)) > 0;)
        captured.append(buffer, count);
    return captured;
}

void CapturedStdout::release()
{
    std::fflush(stdout);
    if (saved_ >= 0) {
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
        saved_ = -1;
    }
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
}

} // namespace prefbase::tool
