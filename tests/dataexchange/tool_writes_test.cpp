// The tool's writing commands (set, unset, settings set) as administrators
// meet them: a lock held by another process (waited for as asked, and said
// so), two hard-link names updated at once, a FIFO or a dangling symbolic
// link given as the file, interrupts, and a temporary directory that takes
// no scratch copy.
#include <gtest/gtest.h>

#include <grp.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "prefbase/safe_file.h"
#include "tests/tool/tool_runner.h"

extern char** environ;

namespace {

using namespace prefbase::tool_testing;

const std::string kSite = "! Site defaults\nQK_initialUnits: Metric\n";

// The tool started with `arguments`, its output going to files in `scratch`;
// the caller waits for it.
pid_t start_tool(const std::vector<std::string>& arguments, const fs::path& output)
{
    std::vector<std::string> words = {PREFBASE_TOOL};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (output.string() + ".out").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (output.string() + ".err").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = -1;
    posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

int exit_status(pid_t child)
{
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The four commands that change a file, each with its file.
struct Command {
    std::vector<std::string> arguments; // FILE comes second to last or last
    std::string file;
};

std::vector<Command> writing_commands(const fs::path& directory)
{
    std::string defaults = (directory / "site.dft").string();
    std::string table = (directory / "iges.def").string();
    std::string store = (directory / "iges.set").string();
    write_file(defaults, kSite);
    write_file(table, "A = 1\n");
    write_file(store, "A=1\n");
    return {
        {{"set", defaults, "QK_initialUnits", "English"}, defaults},
        {{"unset", defaults, "QK_initialUnits"}, defaults},
        {{"settings", "set", table, "A", "2"}, table},
        {{"settings", "set", "--store", store, "A", "2"}, store},
    };
}

TEST(ToolWrites, AHeldLockFailsAtOnceWithWaitZeroAndNamesTheFileAndTheLock)
{
    ScratchDirectory scratch;
    for (Command command : writing_commands(scratch.path())) {
        std::string before = read_file(command.file);
        ASSERT_EQ(SAFEFILE_lock(command.file.c_str()), 0);
        command.arguments.push_back("--wait");
        command.arguments.push_back("0");
        auto start = std::chrono::steady_clock::now();
        Outcome run = run_tool(command.arguments);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
        SAFEFILE_unlock(command.file.c_str());
        EXPECT_EQ(run.status, 2) << command.arguments[0];
        EXPECT_EQ(run.err, "prefbase: " + command.file +
                               ": the update lock of the file is held by another process (waited 0 s; --wait sets "
                               "how long); the file is unchanged\n");
        EXPECT_EQ(read_file(command.file), before);
    }
}

TEST(ToolWrites, AWaitOfMoreThanASecondIsAnnouncedAndEndsWithTheLock)
{
    ScratchDirectory scratch;
    for (Command command : writing_commands(scratch.path())) {
        ASSERT_EQ(SAFEFILE_lock(command.file.c_str()), 0);
        command.arguments.push_back("--wait");
        command.arguments.push_back("20");
        pid_t tool = start_tool(command.arguments, scratch.path() / "run");
        // Held until the tool says it waits (a second after it started to
        // wait, however slowly a loaded machine starts it), then let go.
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (read_file(scratch.path() / "run.err").empty() && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        SAFEFILE_unlock(command.file.c_str());
        EXPECT_EQ(exit_status(tool), 0) << read_file(scratch.path() / "run.err");
        EXPECT_EQ(read_file(scratch.path() / "run.err"),
                  "waiting for the update lock of " + command.file + " (held by another process)\u2026\n");
    }
}

// Two loops of settings set --store, one through each of two hard-link
// names of one store: every key lands and the original lines stay.
TEST(ToolWrites, TwoHardLinkNamesUpdatedAtOnceKeepEveryKey)
{
    constexpr int kEach = 15;
    ScratchDirectory scratch;
    fs::path a = scratch.path() / "a.txt";
    fs::path b = scratch.path() / "b.txt";
    write_file(a, "FIRST=1\nSECOND=2\n");
    ASSERT_EQ(link(a.c_str(), b.c_str()), 0);
    std::fflush(nullptr);
    std::vector<pid_t> loops;
    for (const fs::path& name : {a, b}) {
        pid_t loop = fork();
        if (loop == 0) {
            for (int i = 0; i < kEach; ++i) {
                std::string key = name.stem().string() + std::to_string(i);
                pid_t tool =
                    start_tool({"settings", "set", "--store", name.string(), key, "v"}, name.string() + "-run");
                if (exit_status(tool) != 0)
                    _exit(1);
            }
            _exit(0);
        }
        loops.push_back(loop);
    }
    for (pid_t loop : loops)
        EXPECT_EQ(exit_status(loop), 0);
    std::string text = read_file(a);
    for (const char* line : {"FIRST=1\n", "SECOND=2\n"})
        EXPECT_NE(text.find(line), std::string::npos) << text;
    for (const char* stem : {"a", "b"})
        for (int i = 0; i < kEach; ++i)
            EXPECT_NE(text.find(stem + std::to_string(i) + "=v\n"), std::string::npos) << stem << i << "\n" << text;
}

// A FIFO, a dangling symbolic link and a loop given as the file: refused at
// once, left as they are.
TEST(ToolWrites, AFifoOrABrokenSymlinkIsRefusedAtOnce)
{
    ScratchDirectory scratch;
    fs::path fifo = scratch.path() / "fifo.def";
    fs::path dangling = scratch.path() / "dangling.def";
    fs::path loop = scratch.path() / "loop.def";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
    fs::create_symlink("missing.def", dangling);
    fs::create_symlink("loop.def", loop);
    for (const fs::path& file : {fifo, dangling, loop}) {
        for (std::vector<std::string> arguments :
             {std::vector<std::string>{"set", file.string(), "QK_initialUnits", "English"},
              {"unset", file.string(), "QK_initialUnits"},
              {"settings", "set", file.string(), "A", "2"},
              {"settings", "set", "--store", file.string(), "A", "2"},
              {"settings", "show", file.string()}}) {
            pid_t tool = start_tool(arguments, scratch.path() / "run");
            int status = -1;
            for (int tick = 0; tick < 500 && waitpid(tool, &status, WNOHANG) == 0; ++tick)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (kill(tool, SIGKILL) == 0)
                waitpid(tool, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2)
                << arguments[0] << " " << file << ": " << read_file(scratch.path() / "run.err");
        }
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_symlink(dangling) && !fs::exists(scratch.path() / "missing.def"));
    EXPECT_TRUE(fs::is_symlink(loop));
}

// The text without its line of Key5, which the rounds below set.
std::string without_key5(std::string text)
{
    size_t start = text.find("\nKey5 = ");
    return start == std::string::npos ? text : text.erase(start, text.find('\n', start + 1) - start);
}

// Interrupted at random moments, settings set leaves no scratch file in
// the temporary directory, and the file is the old one or the new one.
TEST(ToolWrites, InterruptsLeaveNoScratchFiles)
{
    ScratchDirectory scratch;
    fs::path temporary = scratch.path() / "tmp";
    fs::create_directory(temporary);
    fs::path table = scratch.path() / "big.def";
    std::string big;
    for (int i = 0; i < 20000; ++i)
        big += "Key" + std::to_string(i) + " = " + std::to_string(i) + "\n";
    write_file(table, big);
    setenv("TMPDIR", temporary.c_str(), 1);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> delay(20, 200);
    for (int round = 0; round < 12; ++round) {
        pid_t tool =
            start_tool({"settings", "set", table.string(), "Key5", std::to_string(round)}, scratch.path() / "run");
        std::this_thread::sleep_for(std::chrono::milliseconds(delay(random)));
        kill(tool, round % 2 == 0 ? SIGTERM : SIGINT);
        exit_status(tool);
        EXPECT_TRUE(fs::is_empty(temporary)) << "round " << round;
        EXPECT_EQ(without_key5(read_file(table)), without_key5(big)) << "round " << round;
    }
    unsetenv("TMPDIR");
}

// A temporary directory that takes no scratch copy: the commands say so
// and fail; a full device is not called an edit that would not read back.
// Whether the tool's temporary file of a write is in `directory`.
bool holds_temporary_file(const fs::path& directory)
{
    for (const auto& entry : fs::directory_iterator(directory))
        if (entry.path().filename().string().starts_with(".prefbase-"))
            return true;
    return false;
}

// A signal that lands while the new copy of the file is being written
// beside it ends the tool only once the copy is in place or gone.
TEST(ToolWrites, ASignalWhileTheNewCopyIsWrittenLeavesNoCopyBehind)
{
    ScratchDirectory scratch;
    fs::path table = scratch.path() / "big.def";
    std::string big;
    for (int i = 0; i < 20000; ++i)
        big += "Key" + std::to_string(i) + " = " + std::to_string(i) + "\n";
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        bool caught = false;
        for (int attempt = 0; attempt < 10 && !caught; ++attempt) {
            write_file(table, big);
            pid_t tool = start_tool({"settings", "set", table.string(), "Key5", "new"}, scratch.path() / "run");
            int status = 0;
            while (waitpid(tool, &status, WNOHANG) == 0)
                if (holds_temporary_file(scratch.path())) {
                    kill(tool, signal);
                    caught = true;
                    waitpid(tool, &status, 0);
                    break;
                }
            EXPECT_FALSE(holds_temporary_file(scratch.path()));
            EXPECT_EQ(without_key5(read_file(table)), without_key5(big));
        }
        EXPECT_TRUE(caught) << "the signal never landed while the copy existed";
    }
}

TEST(ToolWrites, NoScratchCopyIsReportedAsSuch)
{
    ScratchDirectory scratch;
    fs::path table = scratch.path() / "iges.def";
    write_file(table, "A = 1\n");
    Outcome shown = run_tool({"settings", "show", table.string()}, {{"TMPDIR", table.string()}});
    EXPECT_EQ(shown.status, 2);
    EXPECT_NE(shown.err.find("cannot list the entries of " + table.string()), std::string::npos) << shown.err;
    EXPECT_EQ(shown.out, "");

    // A file size limit of 0: no scratch copy can be written. Standard error
    // goes to a pipe, which the limit does not touch.
    std::string command = "trap '' XFSZ; ulimit -f 0; exec '" + std::string(PREFBASE_TOOL) + "' settings set '" +
                          table.string() + "' A 2 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string err;
    char buffer[512];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        err.append(buffer, n);
    int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2);
    EXPECT_NE(err.find("no scratch copy could be written in the temporary directory (File too large)"),
              std::string::npos)
        << err;
    EXPECT_EQ(err.find("would not read back"), std::string::npos) << err;
    EXPECT_EQ(read_file(table), "A = 1\n");
}

// Runs the tool in this process's working directory, its output thrown
// away: its exit status.
int tool_status_here(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), PREFBASE_TOOL);
    std::vector<char*> argv;
    for (std::string& word : arguments)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = fork();
    if (child == 0) {
        int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return child > 0 ? exit_status(child) : -1;
}

// Two settings set runs on f.def in the working directory, making the file
// and then changing it: 0 when both succeed and the file holds the change.
int set_twice_here()
{
    if (tool_status_here({"settings", "set", "f.def", "K", "v"}) != 0)
        return 1;
    if (tool_status_here({"settings", "set", "f.def", "K", "w"}) != 0)
        return 2;
    return read_file("f.def") == "K = w\n" ? 0 : 3;
}

// Runs `action` in a child process: its exit status.
int in_child_process(const std::function<int()>& action)
{
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        alarm(20);
        _exit(action());
    }
    return exit_status(child);
}

// A file named relative to the working directory is written wherever a
// plain open reaches it: below a directory too deep for an absolute name,
// and below a directory the user may not search.
TEST(ToolWrites, ARelativeNameServesWhereNoAbsoluteNameDoes)
{
    ScratchDirectory scratch;
    EXPECT_EQ(in_child_process([&] {
                  const std::string level(200, 'd');
                  if (chdir(scratch.path().c_str()) != 0)
                      return 90;
                  for (int depth = 0; depth < 25; ++depth)
                      if (mkdir(level.c_str(), 0700) != 0 || chdir(level.c_str()) != 0)
                          return 91;
                  int result = set_twice_here();
                  unlink("f.def");
                  for (int depth = 0; depth < 25; ++depth)
                      if (chdir("..") != 0 || rmdir(level.c_str()) != 0)
                          return 92;
                  return result;
              }),
              0)
        << "too deep";

    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to run the tool as another user";
    fs::create_directories(scratch.path() / "sec" / "pub");
    chmod(scratch.path().c_str(), 0755);
    chmod((scratch.path() / "sec" / "pub").c_str(), 0777);
    chmod((scratch.path() / "sec").c_str(), 0700);
    EXPECT_EQ(in_child_process([&] {
                  if (chdir((scratch.path() / "sec" / "pub").c_str()) != 0 || setgroups(0, nullptr) != 0 ||
                      setgid(65534) != 0 || setuid(65534) != 0)
                      return 90;
                  return set_twice_here();
              }),
              0)
        << "below a directory the user may not search";
}

// A directory the user may write and search but not read: a change to a
// file of theirs lands and succeeds (the directory cannot be flushed by
// them, which is no failure); a new file is refused, saying why.
TEST(ToolWrites, ADirectoryTheUserMayNotReadTakesChangesAndRefusesNewFilesPlainly)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to run the tool as another user";
    ScratchDirectory scratch;
    chmod(scratch.path().c_str(), 0755);
    fs::path directory = scratch.path() / "wx";
    fs::create_directory(directory);
    write_file(directory / "e.def", "A = 1\n");
    ASSERT_EQ(chown((directory / "e.def").c_str(), 65534, 65534), 0);
    chmod(directory.c_str(), 0733);
    fs::path output = scratch.path() / "out";
    fs::create_directory(output);
    chmod(output.c_str(), 0777);
    auto as_nobody = [&](const std::vector<std::string>& arguments) {
        return in_child_process([&] {
            if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)
                return 90;
            return exit_status(start_tool(arguments, output / "run"));
        });
    };
    EXPECT_EQ(as_nobody({"settings", "set", (directory / "e.def").string(), "K", "v"}), 0);
    EXPECT_EQ(as_nobody({"settings", "set", (directory / "n.def").string(), "K", "v"}), 2);
    std::string err = read_file(output / "run.err");
    chmod(directory.c_str(), 0755);
    EXPECT_EQ(read_file(directory / "e.def"), "A = 1\nK = v\n");
    EXPECT_NE(err.find("must be readable to you"), std::string::npos) << err;
    EXPECT_NE(err.find("no file was made"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(directory / "n.def"));
}

// What the tool says when it refuses: a wait that is no whole number of
// seconds, a missing file whose lock is held (no file was made), a file it
// cannot open for want of descriptors (why).
TEST(ToolWrites, RefusalsSayWhyAndWhatBecameOfTheFile)
{
    ScratchDirectory scratch;
    std::string existing = (scratch.path() / "e.def").string();
    std::string missing = (scratch.path() / "m.def").string();
    write_file(existing, "A = 1\n");
    for (const char* wait : {"abc", "1.5", "-1", "86401"}) {
        Outcome run = run_tool({"settings", "set", existing, "K", "v", "--wait", wait});
        EXPECT_NE(run.status, 0) << wait;
        EXPECT_NE(run.err.find("must be a whole number of seconds from 0 to 86400"), std::string::npos) << run.err;
    }

    ASSERT_EQ(SAFEFILE_lock(missing.c_str()), 0);
    Outcome held = run_tool({"settings", "set", missing, "K", "v", "--wait", "0"});
    EXPECT_EQ(SAFEFILE_unlock(missing.c_str()), 0);
    EXPECT_EQ(held.status, 2);
    EXPECT_NE(held.err.find("held by another process"), std::string::npos) << held.err;
    EXPECT_NE(held.err.find("no file was made"), std::string::npos) << held.err;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
    GTEST_SKIP() << "a sanitizer's runtime needs descriptors of its own";
#endif
    // Standard input, output and error and the lock: no descriptor is left
    // to open the file with.
    fs::path output = scratch.path() / "out";
    std::fflush(nullptr);
    pid_t tool = fork();
    if (tool == 0) {
        int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(file, STDOUT_FILENO);
        dup2(file, STDERR_FILENO);
        close_range(3, ~0U, 0);
        rlimit four{4, 4};
        setrlimit(RLIMIT_NOFILE, &four);
        execl(PREFBASE_TOOL, PREFBASE_TOOL, "settings", "set", existing.c_str(), "K", "v", nullptr);
        _exit(127);
    }
    EXPECT_EQ(exit_status(tool), 2);
    std::string err = read_file(output);
    EXPECT_NE(err.find("cannot read " + existing + ": Too many open files"), std::string::npos) << err;
    EXPECT_EQ(read_file(existing), "A = 1\n");
}

} // namespace
