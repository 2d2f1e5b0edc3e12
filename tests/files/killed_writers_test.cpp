// Writers killed at random moments: every file is whole (the old text or
// the new, never a mix), and the next writer of each file removes the
// temporary files the killed ones left.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "prefbase/dexui.h"
#include "prefbase/files/system_calls.h"
#include "prefbase/safe_file.h"
#include "prefbase/trans_setting.h"
#include "tests/dataexchange/settings_support.h"

namespace {

using prefbase::testing::names_in;
using prefbase::testing::read_file;
using prefbase::testing::TempDir;

constexpr int kKills = 200;

// Two values long enough that writing one takes a while.
std::string value_of(int round) { return std::string(16 * 1024, round % 2 == 0 ? 'a' : 'b'); }

struct Files {
    std::string plain; // SAFEFILE_write
    std::string store; // TRANS_setting_writesettingfile
    std::string table; // DexUI_WriteSettingsFile
};

// Writes every file over and over, alternating the two values, until killed.
[[noreturn]] void write_forever(const Files& files)
{
    for (int round = 0;; ++round) {
        std::string value = value_of(round);
        std::string plain = "Key=" + value + "\n";
        SAFEFILE_write(files.plain.c_str(), plain.data(), plain.size());
        TRANS_setting_updatesetting("Key", value.c_str());
        TRANS_setting_writesettingfile(files.store.c_str());
        DexUI_ModifyValueInSettingsTable(DEXUI_IGES_IMPORT, const_cast<char*>("Key"), value.c_str());
        DexUI_WriteSettingsFile(DEXUI_IGES_IMPORT, const_cast<char*>(files.table.c_str()));
    }
}

// Whether `text` is the whole text of one of the two values as written by
// a writer whose line is `prefix` + value.
bool whole(const std::string& text, const std::string& prefix)
{
    return text == prefix + value_of(0) + "\n" || text == prefix + value_of(1) + "\n";
}

TEST(KilledWriters, LeaveWholeFilesAndTheNextWriterRemovesTheirLeftovers)
{
    TempDir dir;
    Files files{dir.write("plain.txt", "Key=" + value_of(0) + "\n"),
                dir.write("store.set", "Key=" + value_of(0) + "\n"),
                dir.write("table.def", "Key =" + value_of(0) + "\n")};
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delay(0, 15000); // microseconds
    for (int kill = 0; kill < kKills; ++kill) {
        std::fflush(nullptr);
        pid_t writer = fork();
        if (writer == 0)
            write_forever(files);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        ASSERT_TRUE(whole(read_file(files.plain), "Key=")) << "after kill " << kill;
        ASSERT_TRUE(whole(read_file(files.store), "Key=")) << "after kill " << kill;
        ASSERT_TRUE(whole(read_file(files.table), "Key =")) << "after kill " << kill;
    }
    std::string plain = "Key=done\n";
    ASSERT_EQ(SAFEFILE_write(files.plain.c_str(), plain.data(), plain.size()), 0);
    ASSERT_EQ(TRANS_setting_updatesetting("Key", "done"), 1);
    ASSERT_EQ(TRANS_setting_writesettingfile(files.store.c_str()), 0);
    DexUI_ModifyValueInSettingsTable(DEXUI_IGES_IMPORT, const_cast<char*>("Key"), "done");
    DexUI_WriteSettingsFile(DEXUI_IGES_IMPORT, const_cast<char*>(files.table.c_str()));
    EXPECT_EQ(names_in(dir.path()), (std::set<std::string>{"plain.txt", "store.set", "table.def"}))
        << "the leftovers of the killed writers are gone";
    EXPECT_EQ(read_file(files.table), "Key =done\n");
}

// A write that ends the process once it has begun writing its temporary
// file, as a kill would.
ssize_t killed_while_writing(int, const void*, size_t) { _exit(0); }

// A file with two hard links is written in place; its next writer still
// removes what a killed writer left beside it.
TEST(KilledWriters, AWriterInPlaceRemovesTheLeftoversToo)
{
    TempDir dir;
    std::string file = dir.write("f.def", "A = 1\n");
    std::fflush(nullptr);
    pid_t writer = fork();
    if (writer == 0) {
        prefbase::files::system_calls().write = killed_while_writing;
        SAFEFILE_write(file.c_str(), "A = 2\n", 6);
        _exit(1);
    }
    ASSERT_EQ(prefbase::testing::exit_status_of(writer), 0);
    ASSERT_EQ(names_in(dir.path()).size(), 2u) << "the killed writer left its temporary file";
    ASSERT_EQ(link(file.c_str(), (dir.path() / "other.def").c_str()), 0);
    ASSERT_EQ(SAFEFILE_write(file.c_str(), "A = 3\n", 6), 0);
    EXPECT_EQ(names_in(dir.path()), (std::set<std::string>{"f.def", "other.def"}));
    EXPECT_EQ(read_file(dir.path() / "other.def"), "A = 3\n") << "written in place";
}

} // namespace
