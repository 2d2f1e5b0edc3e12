// Helpers of the settings tests: whole files, directory listings, and a
// file size limit that makes writes fail as on a full device.
#ifndef PREFBASE_TESTS_SETTINGS_SUPPORT_H
#define PREFBASE_TESTS_SETTINGS_SUPPORT_H

#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace prefbase::testing {

inline std::string read_file(const std::filesystem::path& path)
{
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// The names in a directory: shows that no temporary file was left behind.
inline std::set<std::string> names_in(const std::filesystem::path& directory)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.insert(entry.path().filename().string());
    return names;
}

// Waits for `child`: its exit status, or -1 when it did not exit by itself
// (killed, by an alarm for one).
inline int exit_status_of(pid_t child)
{
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// Whether every child exited with status 0 (each is waited for).
inline bool all_succeeded(const std::vector<pid_t>& children)
{
    bool passed = true;
    for (pid_t child : children)
        passed = exit_status_of(child) == 0 && passed;
    return passed;
}

// Runs `action` in a child process: its exit status, or -1 when it did not
// end by itself within `seconds` (it blocked, and the alarm ended it).
inline int in_child(const std::function<int()>& action, unsigned seconds = 10)
{
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        alarm(seconds);
        _exit(action());
    }
    return exit_status_of(child);
}

// Runs `action` while a file may grow to at most `bytes` bytes: a write
// beyond fails (EFBIG) as it would on a full device.
inline void with_file_size_limit(rlim_t bytes, const std::function<void()>& action)
{
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
    action();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
}

// The user that runs actions without privileges: nobody (65534) when the
// tests run as root, else the test's own user.
inline uid_t unprivileged_id() { return geteuid() == 0 ? 65534 : geteuid(); }

// Runs `action` in a child process as the unprivileged user and gives its
// result (0 to 99); nothing when the privileges cannot be dropped there.
inline std::optional<int> run_unprivileged(const std::function<int()>& action)
{
    constexpr int kCannotDrop = 100;
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        uid_t id = unprivileged_id();
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(id) != 0 || setuid(id) != 0))
            _exit(kCannotDrop);
        _exit(action());
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) >= kCannotDrop)
        return std::nullopt;
    return WEXITSTATUS(status);
}

// A shared settings directory for the unprivileged user: it may read and
// write `file` but not create or rename anything in `directory`. The
// directory gets its permissions back at the end, so it can be removed.
class SharedDirectory {
public:
    SharedDirectory(const std::filesystem::path& directory, const std::string& file) : directory_(directory)
    {
        if (geteuid() == 0 && chown(file.c_str(), unprivileged_id(), unprivileged_id()) != 0)
            std::perror("chown");
        chmod(file.c_str(), 0644);
        chmod(directory_.c_str(), 0555);
    }
    ~SharedDirectory() { chmod(directory_.c_str(), 0700); }
    SharedDirectory(const SharedDirectory&) = delete;
    SharedDirectory& operator=(const SharedDirectory&) = delete;

    // Whether the directory really refuses a new file: what the test is about.
    bool refuses_new_files() const
    {
        std::string probe = (directory_ / "probe").string();
        int descriptor = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (descriptor < 0)
            return true;
        close(descriptor);
        unlink(probe.c_str());
        return false;
    }

private:
    std::filesystem::path directory_;
};

inline constexpr const char* kNoUnprivilegedUser =
    "cannot run as an unprivileged user here (setuid to nobody refused): the write into a directory "
    "that may not be written is not tried";

} // namespace prefbase::testing

#endif // PREFBASE_TESTS_SETTINGS_SUPPORT_H
