// Update locks: concurrent processes that read, change and write one
// settings store or settings file keep each other's changes; a lock is
// counted within a process and dropped with a process that ends.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "prefbase/dexui.h"
#include "prefbase/platform/solra.h"
#include "prefbase/safe_file.h"
#include "prefbase/trans_setting.h"
#include "tests/dataexchange/settings_support.h"

namespace {

using prefbase::testing::exit_status_of;
using prefbase::testing::in_child;
using prefbase::testing::names_in;
using prefbase::testing::TempDir;

// Runs `update(i)` for i in 0..count-1 in each of two processes at once
// (process p passes p * count + i); true when both ended with status 0.
bool run_two_processes(int count, const std::function<bool(int)>& update)
{
    std::fflush(nullptr);
    std::vector<pid_t> children;
    for (int process = 0; process < 2; ++process) {
        pid_t child = fork();
        if (child == 0) {
            for (int i = 0; i < count; ++i)
                if (!update(process * count + i))
                    _exit(1);
            _exit(0);
        }
        children.push_back(child);
    }
    return prefbase::testing::all_succeeded(children);
}

// Keys of one width: the store's lookup also finds a key inside a longer one.
std::string key_of(int n)
{
    char key[16];
    std::snprintf(key, sizeof key, "Key%04d", n);
    return key;
}

TEST(UpdateLock, TwoProcessesUpdatingOneStoreKeepEveryChange)
{
    constexpr int kKeysEach = 500;
    TempDir dir;
    std::string store = dir.write("iges.set", "! shared settings\nFIRST=1\n");
    ASSERT_TRUE(run_two_processes(kKeysEach, [&](int n) {
        // Each change read, made and written on its own, as a translator
        // dialog saves one setting.
        bool done = TRANS_setting_readsettingfile(store.c_str()) == 0 &&
                    TRANS_setting_updatesetting(key_of(n).c_str(), std::to_string(n).c_str()) == 1 &&
                    TRANS_setting_writesettingfile(store.c_str()) == 0;
        TRANS_setting_cleanupsetting();
        return done;
    }));
    ASSERT_EQ(TRANS_setting_readsettingfile(store.c_str()), 0);
    for (int n = 0; n < 2 * kKeysEach; ++n) {
        char* value = nullptr;
        ASSERT_EQ(TRANS_setting_getsetting(key_of(n).c_str(), &value), 0) << key_of(n);
        EXPECT_EQ(std::string(value), std::to_string(n));
        SM_free(value);
    }
    TRANS_setting_cleanupsetting();
    EXPECT_EQ(names_in(dir.path()), std::set<std::string>{"iges.set"}) << "no lock or temporary file is left";
}

TEST(UpdateLock, TwoProcessesUpdatingOneSettingsFileKeepEveryChange)
{
    constexpr int kKeysEach = 100;
    TempDir dir;
    std::string file = dir.write("iges.def", "# shared\nFirst = 1\n");
    ASSERT_TRUE(run_two_processes(kKeysEach, [&](int n) {
        if (DexUI_ReadSettingsFile(file.data(), DEXUI_IGES_IMPORT) != 0)
            return false;
        DexUI_ModifyValueInSettingsTable(DEXUI_IGES_IMPORT, key_of(n).data(), std::to_string(n).c_str());
        DexUI_WriteSettingsFile(DEXUI_IGES_IMPORT, file.data());
        return true;
    }));
    ASSERT_EQ(DexUI_ReadSettingsFile(file.data(), DEXUI_IGES_EXPORT), 0);
    for (int n = 0; n < 2 * kKeysEach; ++n) {
        char* value = nullptr;
        ASSERT_TRUE(DexUI_GetSettingsValue(DEXUI_IGES_EXPORT, key_of(n).data(), &value)) << key_of(n);
        EXPECT_EQ(std::string(value), std::to_string(n));
        SM_free(value);
    }
}

// A store read, then changed by another process, then written back: both
// changes stay, and this process's table holds what was written.
TEST(UpdateLock, AWriteBackAppliesItsChangesToTheFileAsItIsNow)
{
    TempDir dir;
    std::string store = dir.write("iges.set", "A=1\nB=2\n");
    ASSERT_EQ(TRANS_setting_readsettingfile(store.c_str()), 0);
    ASSERT_EQ(TRANS_setting_updatesetting("A", "changed here"), 0);
    ASSERT_EQ(TRANS_setting_deletesetting("B"), 0);
    dir.write("iges.set", "A=1\nB=2\nC=added elsewhere\n");
    ASSERT_EQ(TRANS_setting_writesettingfile(store.c_str()), 0);
    EXPECT_EQ(prefbase::testing::read_file(store), "A=changed here\nC=added elsewhere\n");
    TRANS_setting_cleanupsetting();

    std::string file = dir.write("iges.def", "A = 1\nB = 2\n");
    ASSERT_EQ(DexUI_ReadSettingsFile(file.data(), DEXUI_IGES_IMPORT), 0);
    DexUI_ModifyValueInSettingsTable(DEXUI_IGES_IMPORT, const_cast<char*>("A"), "changed here");
    dir.write("iges.def", "A = 1\nB = changed elsewhere\n");
    DexUI_WriteSettingsFile(DEXUI_IGES_IMPORT, file.data());
    EXPECT_EQ(prefbase::testing::read_file(file), "A =changed here\nB =changed elsewhere\n");
}

// The lock of a file is met through every name of it, and follows the file
// that a write renames into place.
TEST(UpdateLock, IsTheFilesWhateverNameReachesIt)
{
    TempDir dir;
    std::string file = dir.write("f.def", "A = 1\n");
    std::string hardLink = (dir.path() / "hard.def").string();
    std::string softLink = (dir.path() / "soft.def").string();
    ASSERT_EQ(link(file.c_str(), hardLink.c_str()), 0);
    ASSERT_EQ(symlink("f.def", softLink.c_str()), 0);
    ASSERT_EQ(SAFEFILE_lock(file.c_str()), 0);
    for (const std::string& name : {hardLink, softLink, (dir.path() / "." / "f.def").string()})
        EXPECT_EQ(in_child([&] { return SAFEFILE_lock_within(name.c_str(), 0); }), EWOULDBLOCK) << name;
    ASSERT_EQ(SAFEFILE_lock(hardLink.c_str()), 0) << "this process holds it already";
    EXPECT_EQ(SAFEFILE_unlock(hardLink.c_str()), 0);
    EXPECT_EQ(SAFEFILE_unlock(file.c_str()), 0);

    // A missing file is locked too, and the lock moves to the file that the
    // write creates.
    std::string fresh = (dir.path() / "fresh.def").string();
    ASSERT_EQ(SAFEFILE_lock(fresh.c_str()), 0);
    EXPECT_EQ(in_child([&] { return SAFEFILE_lock_within(fresh.c_str(), 0); }), EWOULDBLOCK);
    ASSERT_EQ(SAFEFILE_write(fresh.c_str(), "x\n", 2), 0);
    EXPECT_EQ(in_child([&] { return SAFEFILE_lock_within(fresh.c_str(), 0); }), EWOULDBLOCK) << "after the write";
    EXPECT_EQ(SAFEFILE_unlock(fresh.c_str()), 0);
    EXPECT_EQ(in_child([&] { return SAFEFILE_lock_within(fresh.c_str(), 0); }), 0);

    // A name of any length that a file may have can be locked and written.
    std::string longName = (dir.path() / std::string(255, 'n')).string();
    EXPECT_EQ(SAFEFILE_write(longName.c_str(), "x\n", 2), 0);
    EXPECT_EQ(SAFEFILE_lock(longName.c_str()), 0);
    EXPECT_EQ(SAFEFILE_unlock(longName.c_str()), 0);
}

// Another process that holds the lock of `file` until it has written
// `text` to it, `holdMilliseconds` after it took the lock. Returns once the
// lock is held; the child is waited for with exit_status_of.
pid_t hold_and_write_in_child(const std::string& file, const std::string& text, int holdMilliseconds)
{
    int ready[2];
    if (pipe(ready) != 0)
        return -1;
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        alarm(10);
        if (SAFEFILE_lock_within(file.c_str(), 0) != 0)
            _exit(1);
        char byte = 1;
        if (write(ready[1], &byte, 1) != 1)
            _exit(2);
        usleep(static_cast<useconds_t>(holdMilliseconds) * 1000);
        _exit(SAFEFILE_write(file.c_str(), text.data(), text.size()) == 0 && SAFEFILE_unlock(file.c_str()) == 0 ? 0
                                                                                                                : 3);
    }
    close(ready[1]);
    char byte = 0;
    bool held = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    return held ? child : -1;
}

// A process that holds the lock of what a name led to, and writes through
// the name after it was made to lead to another file, meets the lock of
// that other file: it waits for its holder, never writes under its lock.
TEST(UpdateLock, AWriteThroughANameThatNowLeadsElsewhereTakesTheLockOfThatFile)
{
    struct Case {
        const char* what;
        std::function<void(TempDir&)> make;     // makes "f.def"
        std::function<void(TempDir&)> redirect; // makes "f.def" lead to "other.def"'s file
        const char* otherFile;                  // the file the other process locks afterwards
    };
    const Case cases[] = {
        {"a symbolic link repointed",
         [](TempDir& dir) {
             dir.write("first.def", "first\n");
             std::filesystem::create_symlink("first.def", dir.path() / "f.def");
         },
         [](TempDir& dir) {
             std::filesystem::remove(dir.path() / "f.def");
             std::filesystem::create_symlink("other.def", dir.path() / "f.def");
         },
         "other.def"},
        {"another file renamed over it", [](TempDir& dir) { dir.write("f.def", "first\n"); },
         [](TempDir& dir) { std::filesystem::rename(dir.path() / "other.def", dir.path() / "f.def"); }, "f.def"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        c.make(dir);
        dir.write("other.def", "other\n");
        std::string name = (dir.path() / "f.def").string();
        ASSERT_EQ(SAFEFILE_lock(name.c_str()), 0);
        c.redirect(dir);
        std::string other = (dir.path() / c.otherFile).string();
        pid_t holder = hold_and_write_in_child(other, "holder\n", 300);
        ASSERT_GT(holder, 0);
        EXPECT_EQ(SAFEFILE_lock_within(name.c_str(), 0), EWOULDBLOCK) << "the hold is on the other file";
        EXPECT_EQ(SAFEFILE_write(name.c_str(), "mine\n", 5), 0);
        EXPECT_EQ(exit_status_of(holder), 0);
        EXPECT_EQ(prefbase::testing::read_file(other), "mine\n") << "written after the holder's write, not before";
        EXPECT_EQ(SAFEFILE_unlock(name.c_str()), 0) << "the hold taken through the name is released";
        EXPECT_EQ(SAFEFILE_unlock(name.c_str()), EINVAL);
        EXPECT_EQ(in_child([&] { return SAFEFILE_lock_within(name.c_str(), 0); }), 0);
    }
}

TEST(UpdateLock, IsCountedInAProcessAndDroppedWithAProcessThatEnds)
{
    TempDir dir;
    std::string file = (dir.path() / "f.def").string();
    EXPECT_EQ(SAFEFILE_unlock(file.c_str()), EINVAL) << "not held";
    EXPECT_EQ(SAFEFILE_lock(nullptr), EINVAL);
    ASSERT_EQ(SAFEFILE_lock(file.c_str()), 0);
    ASSERT_EQ(SAFEFILE_lock((dir.path() / "." / "f.def").c_str()), 0) << "another spelling of the same file";
    EXPECT_EQ(SAFEFILE_unlock(file.c_str()), 0);
    EXPECT_EQ(in_child([&] { return SAFEFILE_lock_within(file.c_str(), 0); }), EWOULDBLOCK) << "still held once";
    EXPECT_TRUE(names_in(dir.path()).empty()) << "no lock file";
    EXPECT_EQ(SAFEFILE_unlock(file.c_str()), 0);
    EXPECT_EQ(SAFEFILE_unlock(file.c_str()), EINVAL);

    // A holder that ends without releasing leaves nothing held.
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0)
        _exit(SAFEFILE_lock(file.c_str()) == 0 ? 0 : 1);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(SAFEFILE_lock(file.c_str()), 0);
    EXPECT_EQ(SAFEFILE_unlock(file.c_str()), 0);
    EXPECT_TRUE(names_in(dir.path()).empty());
}

} // namespace
