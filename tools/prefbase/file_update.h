// Files the tool changes: their update lock, waited for as long as the user
// allows (--wait SECONDS) and saying so when the wait lasts, and what a
// failed write left.
#ifndef PREFBASE_TOOL_FILE_UPDATE_H
#define PREFBASE_TOOL_FILE_UPDATE_H

#include <signal.h>

#include <stdexcept>
#include <string>

#include "prefbase/safe_file.h"

namespace CLI {
class App;
}

namespace prefbase::tool {

// Seconds a command waits for a lock unless --wait says otherwise.
inline constexpr int kDefaultLockWaitSeconds = SAFEFILE_LOCK_WAIT_SECONDS;

// The lock could not be taken: the message names the file and the lock.
class LockUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Holds the update lock of a file for the life of the object. After a
// second of waiting it tells standard error that it waits for another
// process; a wait of 0 fails at once. Throws LockUnavailable.
class FileUpdateLock {
public:
    FileUpdateLock(const std::string& path, int waitSeconds);
    ~FileUpdateLock();
    FileUpdateLock(const FileUpdateLock&) = delete;
    FileUpdateLock& operator=(const FileUpdateLock&) = delete;

private:
    std::string path_;
};

// Holds back the interrupts (SIGINT, SIGTERM, SIGHUP, SIGQUIT) for the life
// of the object; they take effect once it is gone. Held while a file of the
// tool's (a scratch copy, the temporary file of a write) exists, so that no
// way out of the tool but SIGKILL leaves one behind. Never held while the
// tool waits for another process.
class InterruptsHeld {
public:
    InterruptsHeld();
    ~InterruptsHeld();
    InterruptsHeld(const InterruptsHeld&) = delete;
    InterruptsHeld& operator=(const InterruptsHeld&) = delete;

private:
    sigset_t saved_{};
};

// SAFEFILE_write_reporting with the interrupts held back: the caller holds
// the update lock, so it does not wait.
int write_holding_interrupts(const std::string& path, const std::string& text, int* state);

// What became of the file `path` whose write failed (or was refused), for
// a message, from the state SAFEFILE_write_reporting gives: "no file was
// made" when there was none and is none.
const char* what_became_of_it(int state, const std::string& path);

// Adds --wait SECONDS to a command that changes a file.
void add_wait_option(CLI::App* command, int& seconds);

} // namespace prefbase::tool

#endif // PREFBASE_TOOL_FILE_UPDATE_H
