// Small helpers shared by the tests: temporary files, the seven defaults
// file variables, and capturing what the library lists on standard output.
#ifndef PREFBASE_TESTS_SUPPORT_H
#define PREFBASE_TESTS_SUPPORT_H

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace prefbase::testing {

// A directory removed with everything in it when the object goes.
class TempDir {
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "prefbase-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Writes `text` into the file `name` and gives its path.
    std::string write(const std::string& name, const std::string& text) const
    {
        std::filesystem::path file = path_ / name;
        std::ofstream(file, std::ios::binary) << text;
        return file.string();
    }

private:
    std::filesystem::path path_;
};

// The environment variables of the seven defaults files, in loading order.
inline const char* const kDefaultsVariables[7] = {"QKII_DEFAULTS_FILE",          "QKII_MODELING_DEFAULTS_FILE",
                                                  "QKII_CAM_DEFAULTS_FILE",      "QKII_SMD_DEFAULTS_FILE",
                                                  "QKII_BODYDES_DEFAULTS_FILE",  "QKII_DIE_DEFAULTS_FILE",
                                                  "QKII_CAEMOTION_DEFAULTS_FILE"};

// The names of the seven files in a defaults directory (the bundled examples,
// the tool's --defaults DIR), in the same order.
inline const char* const kDefaultsFileNames[7] = {"main.dft",    "modeling.dft", "cam.dft",      "smd.dft",
                                                  "bodydes.dft", "die.dft",      "caemotion.dft"};

// Points the seven variables at the files of the defaults directory `dir`.
inline void use_defaults_directory(const std::string& dir)
{
    for (int i = 0; i < 7; ++i)
        setenv(kDefaultsVariables[i], (dir + "/" + kDefaultsFileNames[i]).c_str(), 1);
}

// Points the seven variables at files in `dir` holding `texts` (empty files
// for the rest).
inline void use_defaults_files(const TempDir& dir, const std::string (&texts)[7])
{
    for (int i = 0; i < 7; ++i)
        setenv(kDefaultsVariables[i], dir.write("defaults" + std::to_string(i) + ".dft", texts[i]).c_str(), 1);
}

// What `action` writes to `stream`, whose descriptor is `fd`.
inline std::string capture_output(FILE* stream, int fd, const std::function<void()>& action)
{
    std::fflush(stream);
    FILE* sink = std::tmpfile();
    int saved = dup(fd);
    dup2(fileno(sink), fd);
    auto restore = [&] {
        std::fflush(stream);
        dup2(saved, fd);
        close(saved);
    };
    try {
        action();
    } catch (...) {
        restore();
        std::fclose(sink);
        throw;
    }
    restore();
    std::rewind(sink);
    std::string captured;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, sink)) > 0;)
        captured.append(buffer, n);
    std::fclose(sink);
    return captured;
}

// What `action` writes to standard output (the library's listing).
inline std::string capture_stdout(const std::function<void()>& action)
{
    return capture_output(stdout, STDOUT_FILENO, action);
}

// What `action` writes to standard error (the library's error log).
inline std::string capture_stderr(const std::function<void()>& action)
{
    return capture_output(stderr, STDERR_FILENO, action);
}

} // namespace prefbase::testing

#endif // PREFBASE_TESTS_SUPPORT_H
