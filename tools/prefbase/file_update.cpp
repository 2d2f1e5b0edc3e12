// Taking the update lock of a file the tool changes; telling what a failed
// write left.
#include "file_update.h"

#include <CLI/CLI.hpp>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace prefbase::tool {
namespace {

// After this long a wait is announced: a user should not wonder whether the
// tool hangs.
constexpr int kQuietWaitMilliseconds = 1000;
// The limit is 86400 seconds, which is 86,400,000 milliseconds and still fits in an int, so the
// conversion in the constructor cannot overflow for any value --wait accepts.
constexpr int kMaximumWaitSeconds = 24 * 60 * 60;

} // namespace

FileUpdateLock::FileUpdateLock(const std::string& path, int waitSeconds) : path_(path)
{
    // Whole milliseconds: a --wait of 5 gives 5000.
    int total = waitSeconds * 1000;
    // The first attempt is quiet and lasts at most 1000 ms; a wait of 0 gives 0 here, so a busy
    // lock fails without any wait.
    int error = SAFEFILE_lock_within(path.c_str(), std::min(total, kQuietWaitMilliseconds));
    // The announcement appears only if time remains after the quiet second. A wait of 1 (1000 ms)
    // fails silently, while a wait of 5 announces and then waits the remaining 4000 ms.
    if (error == EWOULDBLOCK && total > kQuietWaitMilliseconds) {
        std::fprintf(stderr, "waiting for the update lock of %s (held by another process)\u2026\n", path.c_str());
        error = SAFEFILE_lock_within(path.c_str(), total - kQuietWaitMilliseconds);
    }
    if (error == 0)
        return;
    struct stat info;
    // lstat does not follow links, so a dangling symlink counts as an existing file, not a missing
    // one.
    bool missing = lstat(path.c_str(), &info) != 0 && errno == ENOENT;
    const char* outcome = missing ? "no file was made" : "the file is unchanged";
    if (error == EWOULDBLOCK)
        throw LockUnavailable(path + ": the update lock of the file is held by another process (waited " +
                              std::to_string(waitSeconds) + " s; --wait sets how long); " + outcome);
    if (missing && error == EACCES)
        throw LockUnavailable(path + ": cannot make the file: a new file is locked through its directory, which " +
                              "must be readable to you (" + std::strerror(error) + "); " + outcome);
    throw LockUnavailable(path + ": cannot take the update lock of the file: " + std::strerror(error) + "; " + outcome);
}

// Runs only for a lock that was taken: when the constructor throws, no object exists, so no
// destructor runs.
FileUpdateLock::~FileUpdateLock() { SAFEFILE_unlock(path_.c_str()); }

InterruptsHeld::InterruptsHeld()
{
    sigset_t interrupts;
    sigemptyset(&interrupts);
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
        sigaddset(&interrupts, signal);
    sigprocmask(SIG_BLOCK, &interrupts, &saved_);
}

InterruptsHeld::~InterruptsHeld() { sigprocmask(SIG_SETMASK, &saved_, nullptr); }

int write_holding_interrupts(const std::string& path, const std::string& text, int* state)
{
    // Interrupts are held only for the write itself, after the lock has been taken, so no wait
    // happens with them blocked.
    InterruptsHeld held;
    return SAFEFILE_write_reporting(path.c_str(), text.data(), text.size(), state);
}

const char* what_became_of_it(int state, const std::string& path)
{
    struct stat info;
    // An unchanged state with no file at the path means the write would have created the file.
    if (state == SAFEFILE_UNCHANGED && lstat(path.c_str(), &info) != 0 && errno == ENOENT)
        return "no file was made";
    switch (state) {
    case SAFEFILE_MAY_BE_CUT:
        return "the file was written in place and may have lost what it held before";
    case SAFEFILE_NOT_FLUSHED:
        return "the new contents are in place but may not survive a crash";
    default:
        return "the file is as it was";
    }
}

void add_wait_option(CLI::App* command, int& seconds)
{
    command
        ->add_option("--wait", seconds,
                     "seconds to wait while another process updates FILE (0: fail at once; default " +
                         std::to_string(kDefaultLockWaitSeconds) + ")")
        ->check(CLI::Validator(
            [](std::string& text) -> std::string {
                // Checked as text: a fraction or a word is no wait at all.
                bool whole = !text.empty() && text.size() <= 5 &&
                             std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
                // At most five digits means at most 99999, so stoi cannot overflow before the
                // comparison with 86400.
                if (whole && std::stoi(text) <= kMaximumWaitSeconds)
                    return {};
                return "must be a whole number of seconds from 0 to " + std::to_string(kMaximumWaitSeconds) + ", not " +
                       text;
            },
            "", "whole seconds"))
        ->type_name("SECONDS");
}

} // namespace prefbase::tool
