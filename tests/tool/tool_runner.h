// Running the prefbase tool as its users run it: the built binary in a
// child process whose environment the test controls, judged by exit status,
// standard output and standard error.
#ifndef PREFBASE_TESTS_TOOL_TOOL_RUNNER_H
#define PREFBASE_TESTS_TOOL_TOOL_RUNNER_H

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace prefbase::tool_testing {

namespace fs = std::filesystem;
using Environment = std::map<std::string, std::string>;

inline const fs::path kFixtures = fs::path(PREFBASE_SOURCE_DIR) / "tests/tool/fixtures";
inline const fs::path kBasic = kFixtures / "basic";

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string read_file(const fs::path& path)
{
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

inline void write_file(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A folder of its own for one test, removed with it.
class ScratchDirectory {
public:
    ScratchDirectory()
    {
        std::string pattern = (fs::temp_directory_path() / "prefbase-tool-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~ScratchDirectory() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Runs the tool with only the variables given, plus those the sanitizers and
// the loader need; no QKII_* variable comes from the test's own environment.
// Standard input holds `input` (empty: /dev/null).
inline Outcome run_tool(const std::vector<std::string>& arguments, const Environment& variables = {},
                        const std::string& input = {})
{
    Environment environment = variables;
    for (const char* passed : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS", "LD_LIBRARY_PATH"})
        if (const char* value = std::getenv(passed))
            environment.emplace(passed, value);
    std::vector<std::string> texts;
    for (const auto& [name, value] : environment)
        texts.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (std::string& text : texts)
        envp.push_back(text.data());
    envp.push_back(nullptr);

    std::vector<std::string> words = {PREFBASE_TOOL};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    ScratchDirectory scratch;
    fs::path out = scratch.path() / "out";
    fs::path err = scratch.path() / "err";
    fs::path in = scratch.path() / "in";
    write_file(in, input);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.empty() ? "/dev/null" : in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    Outcome run;
    if (spawned != 0) {
        run.err = "cannot start " + words[0];
        return run;
    }
    int wait = 0;
    waitpid(child, &wait, 0);
    run.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : 128 + WTERMSIG(wait);
    run.out = read_file(out);
    run.err = read_file(err);
    return run;
}

inline std::vector<std::string> with_defaults(std::vector<std::string> arguments, const fs::path& directory = kBasic)
{
    arguments.push_back("--defaults");
    arguments.push_back(directory.string());
    return arguments;
}

inline std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// A copy of the bundled examples (which pass validation), to change.
class ExampleSite {
public:
    ExampleSite()
    {
        const fs::path examples = fs::path(PREFBASE_SOURCE_DIR) / "examples/defaults";
        for (const char* name : prefbase::testing::kDefaultsFileNames)
            fs::copy_file(examples / name, path(name));
    }
    fs::path path(const std::string& file) const { return directory_.path() / file; }
    std::string file(const std::string& name) const { return path(name).string(); }
    const fs::path& directory() const { return directory_.path(); }
    // Appends `text` to a file and gives the line number of its first line.
    int append(const std::string& name, const std::string& text) const
    {
        std::string before = read_file(path(name));
        write_file(path(name), before + text);
        return static_cast<int>(std::count(before.begin(), before.end(), '\n')) + 1;
    }
    // Replaces the line of main.dft that sets `name`.
    void replace(const std::string& name, const std::string& line) const
    {
        std::string text = read_file(path("main.dft"));
        size_t at = text.find("\n" + name + ":");
        if (at == std::string::npos)
            throw std::invalid_argument("main.dft of the examples does not set " + name);
        size_t end = text.find('\n', at + 1);
        write_file(path("main.dft"), text.substr(0, at + 1) + line + text.substr(end));
    }

private:
    ScratchDirectory directory_;
};

// Seven defaults files: main.dft holds `main`, the others are empty.
inline void lay_files(const fs::path& directory, const std::string& main)
{
    for (const char* name : prefbase::testing::kDefaultsFileNames)
        write_file(directory / name, name == std::string("main.dft") ? main : "");
}

} // namespace prefbase::tool_testing

#endif // PREFBASE_TESTS_TOOL_TOOL_RUNNER_H
