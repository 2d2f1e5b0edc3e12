// Helpers of the settings tests: whole files, directory listings, and a
// file size limit that makes writes fail as on a full device.
#ifndef PREFBASE_TESTS_SETTINGS_SUPPORT_H
#define PREFBASE_TESTS_SETTINGS_SUPPORT_H

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>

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

} // namespace prefbase::testing

#endif // PREFBASE_TESTS_SETTINGS_SUPPORT_H
