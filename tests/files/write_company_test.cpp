// Writers in company and in trouble: processes that update one file through
// different names, as different users, in a directory one of them cannot
// write; a FIFO, a dangling symbolic link or a loop where the file should
// be; a temporary file that cannot be made; a fork while a lock is held.
// Every update lands and every original line stays, or the writer refuses
// and the file is unchanged. Nothing waits for long: a writer that would
// block is ended by an alarm and the case fails.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "prefbase/dexui.h"
#include "prefbase/files/system_calls.h"
#include "prefbase/safe_file.h"
#include "prefbase/trans_setting.h"
#include "tests/dataexchange/settings_support.h"

namespace {

using prefbase::testing::all_succeeded;
using prefbase::testing::in_child;
using prefbase::testing::names_in;
using prefbase::testing::read_file;
using prefbase::testing::TempDir;

constexpr unsigned kAlarmSeconds = 20;
const std::string kOriginal = "Original1=kept\nOriginal2=kept\n";

// One update as a tool makes it: lock, read, add a line, write, unlock.
bool append_line(const std::string& path, const std::string& line)
{
    if (SAFEFILE_lock(path.c_str()) != 0)
        return false;
    std::string text = read_file(path) + line + "\n";
    bool written = SAFEFILE_write(path.c_str(), text.data(), text.size()) == 0;
    return SAFEFILE_unlock(path.c_str()) == 0 && written;
}

// One update as a translator dialog makes it: read, change, write back.
bool store_update(const std::string& path, const std::string& key)
{
    bool done = TRANS_setting_readsettingfile(path.c_str()) == 0 &&
                TRANS_setting_updatesetting(key.c_str(), "added") == 1 &&
                TRANS_setting_writesettingfile(path.c_str()) == 0;
    TRANS_setting_cleanupsetting();
    return done;
}

std::string key_of(int process, int i)
{
    char key[32];
    std::snprintf(key, sizeof key, "P%dKey%03d", process, i);
    return key;
}

// A writer process: its own user and umask, then `updates` updates.
struct Writer {
    std::function<bool(const std::string& key)> update;
    uid_t user = 0;
    mode_t umask = 022;
};

// Runs the writers at once, `updates` each; true when every update of every
// one succeeded. A writer that hangs is ended by the alarm.
bool run_writers(const std::vector<Writer>& writers, int updates)
{
    std::fflush(nullptr);
    std::vector<pid_t> children;
    for (size_t process = 0; process < writers.size(); ++process) {
        pid_t child = fork();
        if (child == 0) {
            alarm(kAlarmSeconds);
            const Writer& writer = writers[process];
            if (writer.user != geteuid() &&
                (setgroups(0, nullptr) != 0 || setgid(writer.user) != 0 || setuid(writer.user) != 0))
                _exit(2);
            umask(writer.umask);
            for (int i = 0; i < updates; ++i)
                if (!writer.update(key_of(static_cast<int>(process), i)))
                    _exit(1);
            _exit(0);
        }
        children.push_back(child);
    }
    return all_succeeded(children);
}

// The keys of the file as the settings file reader sees them.
void expect_every_update(const std::string& path, size_t writers, int updates)
{
    std::string text = read_file(path);
    for (const char* original : {"Original1", "Original2"})
        EXPECT_NE(text.find(original), std::string::npos) << original << " lost:\n" << text;
    for (size_t process = 0; process < writers; ++process)
        for (int i = 0; i < updates; ++i)
            EXPECT_NE(text.find(key_of(static_cast<int>(process), i)), std::string::npos)
                << key_of(static_cast<int>(process), i) << " lost";
}

bool running_as_root() { return geteuid() == 0; }

// Six processes, three through each of two hard-link names, with both
// kinds of writer: the lock is the file's, not the name's.
TEST(WritersInCompany, SixProcessesThroughTwoHardLinkNames)
{
    constexpr int kUpdates = 25;
    TempDir dir;
    std::string a = dir.write("a.set", kOriginal);
    std::string b = (dir.path() / "b.set").string();
    ASSERT_EQ(link(a.c_str(), b.c_str()), 0);
    std::vector<Writer> writers;
    for (const std::string& name : {a, b}) {
        writers.push_back({[name](const std::string& key) { return append_line(name, key + "=added"); }});
        writers.push_back({[name](const std::string& key) { return append_line(name, key + "=added"); }});
        writers.push_back({[name](const std::string& key) { return store_update(name, key); }});
    }
    ASSERT_TRUE(run_writers(writers, kUpdates));
    expect_every_update(a, writers.size(), kUpdates);
    EXPECT_EQ(read_file(a), read_file(b)) << "the names still share one file";
}

// Two users writing one 0666 file in a directory both may write; one has
// umask 077, so anything it created would shut the other out.
TEST(WritersInCompany, TwoUsersOneWithUmask077)
{
    if (!running_as_root())
        GTEST_SKIP() << "needs root to run the second writer as another user";
    constexpr int kUpdates = 40;
    TempDir dir;
    chmod(dir.path().c_str(), 0777);
    std::string file = dir.write("shared.set", kOriginal);
    chmod(file.c_str(), 0666);
    auto update = [file](const std::string& key) { return append_line(file, key + "=added"); };
    ASSERT_TRUE(run_writers({{update, 0, 077}, {update, 65534, 022}}, kUpdates));
    expect_every_update(file, 2, kUpdates);
    struct stat info;
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0666u) << "the file keeps its permissions";
}

// Root renames new files into a directory nobody else may write; the other
// user can only write the file in place. Both meet the same lock.
TEST(WritersInCompany, RootAndAnotherUserInAReadOnlyDirectory)
{
    if (!running_as_root())
        GTEST_SKIP() << "needs root to run the second writer as another user";
    constexpr int kUpdates = 40;
    TempDir dir;
    chmod(dir.path().c_str(), 0755);
    std::filesystem::create_directory(dir.path() / "ro");
    std::string file = dir.write("ro/shared.def", kOriginal);
    chmod(file.c_str(), 0666);
    chmod((dir.path() / "ro").c_str(), 0555);
    auto update = [file](const std::string& key) { return append_line(file, key + "=added"); };
    auto storeUpdate = [file](const std::string& key) { return store_update(file, key); };
    bool passed = run_writers({{update, 0}, {storeUpdate, 0}, {update, 65534}, {storeUpdate, 65534}}, kUpdates);
    chmod((dir.path() / "ro").c_str(), 0755);
    ASSERT_TRUE(passed);
    expect_every_update(file, 4, kUpdates);
}

// New files take their permissions from the umask as it stands: it is never
// changed, not even for a moment, so files another thread makes meanwhile
// keep theirs.
TEST(WritersInCompany, AThreadMakingFilesMeanwhileKeepsTheUmask)
{
    TempDir dir;
    mode_t saved = umask(077);
    std::atomic<bool> writing = true;
    std::atomic<int> widened = 0;
    std::thread other([&] {
        std::string path = (dir.path() / "other").string();
        while (writing) {
            int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
            struct stat info;
            if (descriptor >= 0 && fstat(descriptor, &info) == 0 && (info.st_mode & 0077) != 0)
                ++widened;
            close(descriptor);
            unlink(path.c_str());
        }
    });
    // Without flushes, so that many writes give the other thread many
    // chances to meet a changed umask.
    prefbase::files::system_calls().fsync = [](int) { return 0; };
    for (int i = 0; i < 20000; ++i) {
        std::string path = (dir.path() / ("new" + std::to_string(i))).string();
        EXPECT_EQ(SAFEFILE_write(path.c_str(), "x\n", 2), 0);
        unlink(path.c_str());
    }
    prefbase::files::system_calls() = prefbase::files::real_system_calls();
    writing = false;
    other.join();
    std::string last = (dir.path() / "last").string();
    ASSERT_EQ(SAFEFILE_write(last.c_str(), "x\n", 2), 0);
    umask(saved);
    struct stat info;
    ASSERT_EQ(stat(last.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u) << "a new file gets what fopen would give it";
    EXPECT_EQ(widened, 0) << "files the other thread made while the umask was changed";
}

// Every writer and reader of the library, given `path`: how many of them
// succeeded (each writes or reads; none may block).
int every_writer_and_reader(const std::string& path)
{
    std::string text = "Key=value\n";
    int succeeded = 0;
    succeeded += SAFEFILE_write(path.c_str(), text.data(), text.size()) == 0;
    if (SAFEFILE_lock(path.c_str()) == 0) {
        ++succeeded;
        SAFEFILE_unlock(path.c_str());
    }
    succeeded += TRANS_setting_readsettingfile(path.c_str()) == 0;
    TRANS_setting_updatesetting("Key", "value");
    succeeded += TRANS_setting_writesettingfile(path.c_str()) == 0;
    succeeded += DexUI_ReadSettingsFile(const_cast<char*>(path.c_str()), DEXUI_IGES_IMPORT) == 0;
    DexUI_ModifyValueInSettingsTable(DEXUI_IGES_IMPORT, const_cast<char*>("Key"), "value");
    DexUI_WriteSettingsFile(DEXUI_IGES_IMPORT, const_cast<char*>(path.c_str()));
    return succeeded;
}

// A FIFO where the file should be is refused at once by every writer and
// reader, and stays a FIFO.
TEST(WritersInTrouble, AFifoAsTheTargetIsRefusedWithoutBlocking)
{
    TempDir dir;
    std::string fifo = (dir.path() / "fifo.def").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
    EXPECT_EQ(in_child([&] { return every_writer_and_reader(fifo); }, 3), 0) << "all refuse (-1: one blocked)";
    struct stat info;
    ASSERT_EQ(lstat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(names_in(dir.path()), std::set<std::string>{"fifo.def"});
}

// A FIFO with the name a lock file would have is nothing to the writers:
// the lock belongs to the file.
TEST(WritersInTrouble, AFifoWhereALockFileWouldBeIsLeftAlone)
{
    TempDir dir;
    std::string file = dir.write("f.set", kOriginal);
    ASSERT_EQ(mkfifo((file + ".lock").c_str(), 0666), 0);
    EXPECT_EQ(in_child([&] { return append_line(file, "Added=1") && store_update(file, "Stored") ? 0 : 1; }), 0);
    EXPECT_EQ(read_file(file), kOriginal + "Added=1\nStored=added\n");
    struct stat info;
    ASSERT_EQ(lstat((file + ".lock").c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// A symbolic link whose target is missing, and a loop, are errors for
// every writer: no file appears at the missing target, the links stay.
TEST(WritersInTrouble, ADanglingSymlinkAndALoopAreRefusedNeverReplaced)
{
    TempDir dir;
    std::string dangling = (dir.path() / "dangling.def").string();
    std::string loopA = (dir.path() / "loopA.def").string();
    std::string loopB = (dir.path() / "loopB.def").string();
    ASSERT_EQ(symlink("missing.def", dangling.c_str()), 0);
    ASSERT_EQ(symlink("loopB.def", loopA.c_str()), 0);
    ASSERT_EQ(symlink("loopA.def", loopB.c_str()), 0);
    std::string text = "Key=value\n";
    EXPECT_EQ(SAFEFILE_write(dangling.c_str(), text.data(), text.size()), ENOENT);
    EXPECT_EQ(SAFEFILE_write(loopA.c_str(), text.data(), text.size()), ELOOP);
    for (const std::string& link : {dangling, loopA})
        EXPECT_EQ(in_child([&] { return every_writer_and_reader(link); }), 0) << link;
    EXPECT_EQ(names_in(dir.path()), (std::set<std::string>{"dangling.def", "loopA.def", "loopB.def"}));
    for (const std::string& link : {dangling, loopA, loopB}) {
        struct stat info;
        ASSERT_EQ(lstat(link.c_str(), &info), 0);
        EXPECT_TRUE(S_ISLNK(info.st_mode)) << link;
    }
}

// The temporary file cannot be made (a full device) and, had the writer
// gone on in place, its write would have failed after 5,000 bytes.
TEST(WritersInTrouble, ATemporaryFileFailingWithNoSpaceLeavesTheFileWhole)
{
    using namespace prefbase::files;
    TempDir dir;
    std::string old(36908, 'o');
    std::string file = dir.write("big.def", old);
    static size_t bytesLeft;
    bytesLeft = 5000;
    SystemCalls calls = real_system_calls();
    calls.create = [](const char*, int, mode_t) {
        errno = ENOSPC;
        return -1;
    };
    calls.write = [](int descriptor, const void* data, size_t size) -> ssize_t {
        if (bytesLeft == 0) {
            errno = ENOSPC;
            return -1;
        }
        ssize_t written = ::write(descriptor, data, std::min(size, bytesLeft));
        bytesLeft -= written > 0 ? static_cast<size_t>(written) : 0;
        return written;
    };
    system_calls() = calls;
    std::string text(40000, 'n');
    int error = SAFEFILE_write(file.c_str(), text.data(), text.size());
    system_calls() = real_system_calls();
    EXPECT_EQ(error, ENOSPC);
    EXPECT_EQ(read_file(file), old);
    EXPECT_EQ(names_in(dir.path()), std::set<std::string>{"big.def"});
}

// A forked child holds none of its parent's locks: its lock waits like any
// other process's, its unlock of the parent's lock fails; and the parent's
// release is a release although the child still has the descriptor.
// Writes, locks and a store update through names relative to the working
// directory: 0, or the number of the step that failed.
int update_relative_names()
{
    const std::string first = "A = 1\n", second = "A = 2\n";
    if (SAFEFILE_write("new.def", first.data(), first.size()) != 0)
        return 1; // a missing file
    if (SAFEFILE_write("new.def", second.data(), second.size()) != 0)
        return 2; // an existing one
    if (read_file("new.def") != second)
        return 3;
    if (SAFEFILE_lock("new.def") != 0 || SAFEFILE_lock("missing.def") != 0 || SAFEFILE_unlock("missing.def") != 0 ||
        SAFEFILE_unlock("new.def") != 0)
        return 4;
    if (SAFEFILE_write("store.set", "", 0) != 0 || !store_update("store.set", "Key"))
        return 5;
    return read_file("store.set") == "Key=added\n" ? 0 : 6;
}

// A name relative to the working directory serves wherever a plain open of
// it does: below a directory too deep for an absolute name, and below a
// directory the writer may not search.
TEST(WritersInTrouble, RelativeNamesServeWhereNoAbsoluteNameDoes)
{
    TempDir dir;
    // Too deep: more than PATH_MAX characters from the root.
    EXPECT_EQ(in_child(
                  [&] {
                      const std::string level(200, 'd');
                      if (chdir(dir.path().c_str()) != 0)
                          return 90;
                      for (int depth = 0; depth < 25; ++depth)
                          if (mkdir(level.c_str(), 0700) != 0 || chdir(level.c_str()) != 0)
                              return 91;
                      int result = update_relative_names();
                      // Removed from the bottom up: no absolute name reaches it.
                      unlink("new.def");
                      unlink("store.set");
                      for (int depth = 0; depth < 25; ++depth)
                          if (chdir("..") != 0 || rmdir(level.c_str()) != 0)
                              return 92;
                      return result;
                  },
                  kAlarmSeconds),
              0);

    // Behind a directory closed to the writer, who works in an open one.
    if (!running_as_root())
        GTEST_SKIP() << "needs root to run the writer as another user";
    std::filesystem::create_directories(dir.path() / "sec" / "pub");
    chmod((dir.path() / "sec" / "pub").c_str(), 0777);
    chmod((dir.path() / "sec").c_str(), 0700);
    EXPECT_EQ(in_child(
                  [&] {
                      if (chdir((dir.path() / "sec" / "pub").c_str()) != 0 || setgroups(0, nullptr) != 0 ||
                          setgid(65534) != 0 || setuid(65534) != 0)
                          return 90;
                      return update_relative_names();
                  },
                  kAlarmSeconds),
              0);
}

// A directory the writer may search and write but not read: a write
// cannot flush the directory there, which it takes as it takes a file
// system that cannot flush a directory. A new file cannot be locked there
// (its lock is taken on the directory, which must be opened for that): it
// is refused with EACCES and nothing is made.
TEST(WritersInTrouble, ADirectoryTheWriterMayNotReadTakesItsWrites)
{
    if (!running_as_root())
        GTEST_SKIP() << "needs root to run the writer as another user";
    TempDir dir;
    chmod(dir.path().c_str(), 0755);
    std::filesystem::create_directory(dir.path() / "wx");
    std::string file = dir.write("wx/e.def", kOriginal);
    ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0); // the writer's own: replaced by a rename
    chmod((dir.path() / "wx").c_str(), 0733);
    std::string fresh = (dir.path() / "wx" / "new.def").string();
    std::optional<int> result = prefbase::testing::run_unprivileged([&] {
        int state = -1;
        std::string text = kOriginal + "Added=1\n";
        if (SAFEFILE_write_reporting(file.c_str(), text.data(), text.size(), &state) != 0 ||
            state != SAFEFILE_UNCHANGED)
            return 1;
        if (SAFEFILE_write(fresh.c_str(), "New=1\n", 6) != EACCES)
            return 2;
        return 0;
    });
    chmod((dir.path() / "wx").c_str(), 0755);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, 0);
    EXPECT_EQ(read_file(file), kOriginal + "Added=1\n");
    EXPECT_EQ(names_in(dir.path() / "wx"), std::set<std::string>{"e.def"});
}

TEST(WritersInTrouble, AForkedChildDoesNotInheritTheLock)
{
    TempDir dir;
    std::string file = dir.write("f.set", kOriginal);
    ASSERT_EQ(SAFEFILE_lock(file.c_str()), 0);
    EXPECT_EQ(in_child([&] {
                  bool unlockRefused = SAFEFILE_unlock(file.c_str()) == EINVAL;
                  bool lockWaits = SAFEFILE_lock_within(file.c_str(), 200) == EWOULDBLOCK;
                  return unlockRefused && lockWaits ? 0 : 1;
              }),
              0);
    EXPECT_EQ(in_child([&] { return SAFEFILE_lock_within(file.c_str(), 0) == EWOULDBLOCK ? 0 : 1; }), 0)
        << "the child's unlock released nothing";

    std::fflush(nullptr);
    pid_t sleeper = fork(); // keeps its copy of the lock's descriptor
    if (sleeper == 0) {
        sleep(10);
        _exit(0);
    }
    EXPECT_EQ(SAFEFILE_unlock(file.c_str()), 0);
    EXPECT_EQ(in_child([&] { return SAFEFILE_lock_within(file.c_str(), 0); }), 0) << "released for everyone";
    kill(sleeper, SIGKILL);
    prefbase::testing::exit_status_of(sleeper);
}

} // namespace
