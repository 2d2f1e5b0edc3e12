// Whole-file writes: after any failure of a system call the writer makes, the
// previous file is intact byte for byte, the failure is reported, and no
// temporary file is left behind. The library's settings writers report it
// too.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "prefbase/dataexchange/dexui_internal.h"
#include "prefbase/dexui.h"
#include "prefbase/files/replacement_file.h"
#include "prefbase/files/system_calls.h"
#include "prefbase/safe_file.h"
#include "prefbase/trans_setting.h"
#include "tests/dataexchange/settings_support.h"

namespace {

using prefbase::files::real_system_calls;
using prefbase::files::system_calls;
using prefbase::files::write_whole_file;
using prefbase::testing::names_in;
using prefbase::testing::read_file;
using prefbase::testing::TempDir;

const std::string kOld = "the previous contents\n";
const std::string kNew = "Key =a new value that is longer than the old one\nOther =2\n";

// How the injected calls fail.
struct Injected {
    size_t bytesLeft = SIZE_MAX; // the write fails (no space) once these are written
    int fsyncsLeft = INT_MAX;    // the fsync after these fails (EIO)
    bool renameFails = false;    // the rename fails (EXDEV)
    int createError = 0;         // making the temporary file fails with this
};
Injected g_injected;

ssize_t limited_write(int descriptor, const void* data, size_t size)
{
    if (g_injected.bytesLeft == 0) {
        errno = ENOSPC;
        return -1;
    }
    size_t allowed = std::min(size, g_injected.bytesLeft);
    ssize_t written = ::write(descriptor, data, allowed);
    if (written > 0)
        g_injected.bytesLeft -= static_cast<size_t>(written);
    return written;
}

int failing_fsync(int descriptor)
{
    if (g_injected.fsyncsLeft-- > 0)
        return ::fsync(descriptor);
    errno = EIO;
    return -1;
}

int failing_rename(const char* from, const char* to)
{
    if (!g_injected.renameFails)
        return std::rename(from, to);
    errno = EXDEV;
    return -1;
}

int failing_create(const char* path, int flags, mode_t mode)
{
    if (g_injected.createError == 0)
        return real_system_calls().create(path, flags, mode);
    errno = g_injected.createError;
    return -1;
}

class InjectedFailures : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_injected = Injected{};
        system_calls() = {limited_write, failing_fsync, ::close, failing_rename, failing_create};
        file = dir.write("settings.def", kOld);
    }
    void TearDown() override { system_calls() = real_system_calls(); }

    // The previous file is whole and nothing else was left in the directory.
    void expect_previous_file(const std::string& what)
    {
        EXPECT_EQ(read_file(file), kOld) << what;
        EXPECT_EQ(names_in(dir.path()), std::set<std::string>{"settings.def"}) << what;
    }

    TempDir dir;
    std::string file;
};

TEST_F(InjectedFailures, AWriteFailingAfterAnyNumberOfBytesLeavesThePreviousFile)
{
    for (size_t written = 0; written < kNew.size(); ++written) {
        g_injected = Injected{};
        g_injected.bytesLeft = written;
        EXPECT_EQ(write_whole_file(file, kNew), ENOSPC) << written << " bytes";
        expect_previous_file(std::to_string(written) + " bytes");
    }
    g_injected = Injected{};
    EXPECT_EQ(write_whole_file(file, kNew), 0);
    EXPECT_EQ(read_file(file), kNew);
}

TEST_F(InjectedFailures, AFailingFlushOrRenameLeavesThePreviousFile)
{
    g_injected.fsyncsLeft = 0; // the file's own flush
    EXPECT_EQ(write_whole_file(file, kNew), EIO);
    expect_previous_file("flush of the file");

    g_injected = Injected{};
    g_injected.renameFails = true;
    EXPECT_EQ(write_whole_file(file, kNew), EXDEV);
    expect_previous_file("rename");
}

// After the rename only the directory's flush is left: the new text is in
// place, but the caller learns that it may not survive a crash.
TEST_F(InjectedFailures, AFailingFlushOfTheDirectoryIsReported)
{
    g_injected.fsyncsLeft = 1;
    EXPECT_EQ(write_whole_file(file, kNew), EIO);
    EXPECT_EQ(read_file(file), kNew);
    EXPECT_EQ(names_in(dir.path()), std::set<std::string>{"settings.def"});

    g_injected.fsyncsLeft = 1;
    DexUI_ModifyValueInSettingsTable(DEXUI_IGES_EXPORT, const_cast<char*>("Key"), "value");
    std::string listing = prefbase::testing::capture_output(
        stdout, STDOUT_FILENO, [&] { DexUI_WriteSettingsFile(DEXUI_IGES_EXPORT, file.data()); });
    EXPECT_NE(listing.find("Settings file " + file + " was written but may not survive a crash: " + std::strerror(EIO)),
              std::string::npos)
        << listing;
    EXPECT_EQ(read_file(file), "Key =value\n");
}

// A temporary file that cannot be made for want of space, descriptors or a
// working disk is a failure: the file is not written in place instead,
// where a later failure would cut it short.
TEST_F(InjectedFailures, ATemporaryFileThatCannotBeMadeLeavesThePreviousFile)
{
    for (int error : {ENOSPC, EMFILE, EIO, EDQUOT}) {
        g_injected = Injected{};
        g_injected.createError = error;
        g_injected.bytesLeft = 5; // had it been written in place, it would be cut here
        int state = -1;
        EXPECT_EQ(SAFEFILE_write_reporting(file.c_str(), kNew.data(), kNew.size(), &state), error) << error;
        EXPECT_EQ(state, SAFEFILE_UNCHANGED);
        expect_previous_file(std::strerror(error));
    }
}

// A file with a second hard link is written in place (a rename would part
// the names). The room for the new text is taken first, so a full device
// (here a file size limit) fails before the old text is touched; a write
// failing after that says that the old text may be gone.
TEST_F(InjectedFailures, AFileWrittenInPlaceIsUntouchedWithoutRoomAndReportedCutAfterAFailure)
{
    std::string link = (dir.path() / "link.def").string();
    ASSERT_EQ(::link(file.c_str(), link.c_str()), 0);
    std::string longer(36908, 'x');
    int error = 0;
    int state = -1;
    prefbase::testing::with_file_size_limit(
        4096, [&] { error = SAFEFILE_write_reporting(file.c_str(), longer.data(), longer.size(), &state); });
    EXPECT_EQ(error, EFBIG);
    EXPECT_EQ(state, SAFEFILE_UNCHANGED);
    EXPECT_EQ(read_file(file), kOld);

    g_injected.bytesLeft = 5;
    EXPECT_EQ(SAFEFILE_write_reporting(link.c_str(), kNew.data(), kNew.size(), &state), ENOSPC);
    EXPECT_EQ(state, SAFEFILE_MAY_BE_CUT) << "the old text was overwritten in part";
    g_injected.bytesLeft = 5;
    DexUI_ModifyValueInSettingsTable(DEXUI_IGES_EXPORT, const_cast<char*>("Key"), "value");
    std::string listing = prefbase::testing::capture_output(
        stdout, STDOUT_FILENO, [&] { DexUI_WriteSettingsFile(DEXUI_IGES_EXPORT, link.data()); });
    EXPECT_NE(listing.find("Settings file " + link +
                           " was written in place and may have lost its previous contents: " + std::strerror(ENOSPC)),
              std::string::npos)
        << listing;

    g_injected = Injected{};
    EXPECT_EQ(SAFEFILE_write(link.c_str(), kNew.data(), kNew.size()), 0);
    EXPECT_EQ(read_file(file), kNew) << "both names see the new text";
    EXPECT_EQ(names_in(dir.path()), (std::set<std::string>{"link.def", "settings.def"}));
}

TEST_F(InjectedFailures, ThePublicCallAndTheSettingsWritersReportTheFailure)
{
    g_injected.bytesLeft = 5;
    EXPECT_EQ(SAFEFILE_write(file.c_str(), kNew.data(), kNew.size()), ENOSPC);
    expect_previous_file("SAFEFILE_write");

    g_injected = Injected{};
    g_injected.bytesLeft = 5;
    ASSERT_EQ(TRANS_setting_updatesetting("Key", "value"), 1);
    EXPECT_EQ(TRANS_setting_writesettingfile(file.c_str()), -2);
    TRANS_setting_cleanupsetting();
    expect_previous_file("settings store");

    g_injected = Injected{};
    g_injected.renameFails = true;
    DexUI_ModifyValueInSettingsTable(DEXUI_IGES_EXPORT, const_cast<char*>("Key"), "value");
    std::string listing = prefbase::testing::capture_output(
        stdout, STDOUT_FILENO, [&] { DexUI_WriteSettingsFile(DEXUI_IGES_EXPORT, file.data()); });
    EXPECT_NE(listing.find("Settings file " + file + " was not written: " + std::strerror(EXDEV)), std::string::npos)
        << listing;
    expect_previous_file("settings file");
}

TEST(SafeFileWrite, RefusesWhatIsNoFileToWrite)
{
    TempDir dir;
    std::string file = dir.write("a.def", kOld);
    EXPECT_EQ(SAFEFILE_write(nullptr, "x", 1), EINVAL);
    EXPECT_EQ(SAFEFILE_write("", "x", 1), EINVAL);
    EXPECT_EQ(SAFEFILE_write(file.c_str(), nullptr, 1), EINVAL);
    EXPECT_EQ(SAFEFILE_write(dir.path().c_str(), "x", 1), EISDIR);
    EXPECT_EQ(SAFEFILE_write((file + "/inside").c_str(), "x", 1), ENOTDIR);
    EXPECT_EQ(SAFEFILE_write("/dev/null", "x", 1), EINVAL) << "not a regular file";
    EXPECT_EQ(SAFEFILE_write((dir.path() / "no-directory" / "a.def").c_str(), "x", 1), ENOENT);
    EXPECT_EQ(read_file(file), kOld);
    EXPECT_EQ(SAFEFILE_write(file.c_str(), nullptr, 0), 0);
    EXPECT_EQ(read_file(file), "");
}

} // namespace
