// Translator settings files: the line format, reading, single values,
// writing (safely), the tables behind the codes, and refused codes.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <map>
#include <string>

#include "prefbase/dataexchange/dexui_internal.h"
#include "prefbase/dexui.h"
#include "prefbase/platform/solra.h"
#include "tests/dataexchange/settings_support.h"

namespace {

using prefbase::dataexchange::SettingsTable;
using prefbase::dataexchange::translator_table;
using prefbase::testing::names_in;
using prefbase::testing::read_file;
using prefbase::testing::run_unprivileged;
using prefbase::testing::SharedDirectory;
using prefbase::testing::TempDir;
using prefbase::testing::with_file_size_limit;

// The entry map of a code's table; paired codes return the same map.
const SettingsTable& table(int code) { return translator_table(code)->entries; }

int read_into(int code, const std::string& path)
{
    return DexUI_ReadSettingsFile(const_cast<char*>(path.c_str()), code);
}

void write_from(int code, const std::string& path) { DexUI_WriteSettingsFile(code, const_cast<char*>(path.c_str())); }

TEST(DexUISettingsFile, LinesBecomeEntriesByTheFormatRules)
{
    // A 1000-character key and a 5000-character value check that no line limit cuts an entry.
    const std::string longKey(1000, 'k');
    const struct {
        const char* what;
        std::string text;
        SettingsTable entries;
    } cases[] = {
        {"comments, blank lines and lines without '=' are skipped",
         "Simplify = on\n# comment\n   ! another\n\n \t \nno equals sign here\nOptimize=off\n",
         {{"Optimize", "off"}, {"Simplify", "on"}}},
        {"the first '=' ends the key", "A = b = c\n", {{"A", "b = c"}}},
        {"a key given again keeps the later value", "A=1\nA=2\n", {{"A", "2"}}},
        {"empty key and empty value are kept", "=x\ny=\n", {{"", "x"}, {"y", ""}}},
        {"blanks and tabs around key and value go, inner ones stay", "\t a b \t=\t c d \t\n", {{"a b", "c d"}}},
        {"a '#' or '!' after the key is part of it", "A#=1\nB!=2\n", {{"A#", "1"}, {"B!", "2"}}},
        {"carriage returns that end a line are dropped (CR LF files)",
         "A=1\r\nB = D:\\a ; D:\\b\r\nC=\r\r\nD=4\r",
         {{"A", "1"}, {"B", "D:\\a ; D:\\b"}, {"C", ""}, {"D", "4"}}},
        {"other carriage returns are no blanks", "A=1\r2\r\nB=\r 3\n", {{"A", "1\r2"}, {"B", "\r 3"}}},
        {"a line ends at a NUL byte", std::string("A=1\0tail\nB\0=2\n", 14), {{"A", "1"}}},
        {"no newline after the last line", "A=1\nB=2", {{"A", "1"}, {"B", "2"}}},
        {"keys are compared byte by byte", "b=1\nB=2\na=3\n", {{"B", "2"}, {"a", "3"}, {"b", "1"}}},
        {"a line of any length is read whole",
         "first=1\n" + longKey + "=" + std::string(5000, 'v') + "\r\nnext=1\n",
         {{"first", "1"}, {longKey, std::string(5000, 'v')}, {"next", "1"}}},
        {"carriage returns among the blanks that end a value belong to the line end",
         "A = v\r \r\nB = w \t\r\n",
         {{"A", "v"}, {"B", "w"}}},
    };
    TempDir dir;
    for (const auto& c : cases) {
        // Each read replaces the whole table, so each case expects only its own entries.
        ASSERT_EQ(read_into(0, dir.write("case.def", c.text)), 0) << c.what;
        EXPECT_EQ(table(0), c.entries) << c.what;
    }
}

TEST(DexUISettingsFile, WritesOneLinePerEntryInKeyOrder)
{
    TempDir dir;
    read_into(0, dir.write("in.def", "Simplify = on\n# comment\n   ! another\n\nno equals sign here\nOptimize=off\n"));
    std::string out = (dir.path() / "out.def").string();
    write_from(0, out);
    // Each entry is written as key, a space, '=' and the value, in key order. Comments, blank
    // lines and lines without '=' do not survive.
    EXPECT_EQ(read_file(out), "Optimize =off\nSimplify =on\n");

    // A CR LF file is written back with LF.
    read_into(0, dir.write("crlf.def", "Simplify = on\r\n# comment\r\nOptimize=off\r\n"));
    write_from(0, out);
    EXPECT_EQ(read_file(out), "Optimize =off\nSimplify =on\n");
}

TEST(DexUISettingsFile, ReadWriteReadKeepsEveryEntry)
{
    TempDir dir;
    // Covers what must survive a round trip: outer and inner blanks, an empty value, an empty key,
    // '=' inside a value, a CR LF line end and a long key.
    std::string text = "  spaced key \t= spaced  value \nEMPTY=\n=no key\nA = b = c\nlast=x\r\n"
                       "Assembly_Search_Directories = C:\\a ;  D:\\b\n" +
                       std::string(1000, 'k') + "=" + std::string(21, 'v') + "\n";
    ASSERT_EQ(read_into(1, dir.write("in.def", text)), 0);
    SettingsTable first = table(1);
    write_from(1, (dir.path() / "out.def").string());
    // Code 4 has a table of its own, so its entries can come only from the written file.
    ASSERT_EQ(read_into(4, (dir.path() / "out.def").string()), 0);
    EXPECT_EQ(table(4), first);
}

// A file the library writes reads back to the table it wrote: a long value
// is written and read whole, and a table the format cannot hold is refused
// before anything is written, with the reason in the listing.
TEST(DexUISettingsFile, AWrittenFileReadsBackOrIsRefusedWhole)
{
    TempDir dir;
    std::string file = dir.write("f.def", "Z =previous\n");
    DexUI_ModifyValueInSettingsTable(2, const_cast<char*>("A"), "1");
    // A value of 1100 characters must be written and read back whole.
    DexUI_ModifyValueInSettingsTable(2, const_cast<char*>("M"), std::string(1100, 'm').c_str());
    DexUI_ModifyValueInSettingsTable(2, const_cast<char*>("Z"), "after the long one");
    write_from(2, file);
    // Code 6 is a separate table, so equality shows the file carries every entry, including the
    // long one.
    ASSERT_EQ(read_into(6, file), 0);
    EXPECT_EQ(table(6), table(2));

    // Each pair would read back differently under the format rules: '=' or a line break in a key,
    // a line break in a value, a blank before the key or value, a trailing tab or CR, and a key
    // that starts with '#' or '!'.
    const std::pair<const char*, const char*> refused[] = {
        {"K=EY", "v"}, {"K\nEY", "v"}, {"A", "line\nbreak"}, {" A", "v"}, {"A", " v"},
        {"A", "v\t"},  {"A", "v\r"},   {"#A", "v"},          {"!A", "v"},
    };
    for (const auto& [key, value] : refused) {
        DexUI_ModifyValueInSettingsTable(3, const_cast<char*>(key), value);
        std::string listing = prefbase::testing::capture_stdout([&] { write_from(3, file); });
        // The file still holds exactly what the first write produced.
        EXPECT_EQ(read_file(file), "A =1\nM =" + std::string(1100, 'm') + "\nZ =after the long one\n") << key;
        EXPECT_NE(listing.find("Settings file " + file + " was not written: the entry"), std::string::npos) << listing;
        // Codes 2 and 3 share a table, so the first refused pair joins A, M and Z. Clearing after
        // each pass leaves every later refused pair alone in the table.
        translator_table(3)->entries.clear();
    }
    // No temporary file is left beside the target.
    EXPECT_EQ(names_in(dir.path()), (std::set<std::string>{"f.def"}));
}

TEST(DexUISettingsFile, FailedReadsKeepTheTable)
{
    TempDir dir;
    ASSERT_EQ(read_into(0, dir.write("a.def", "A=1\n")), 0);
    EXPECT_EQ(read_into(0, (dir.path() / "missing.def").string()), -1);
    EXPECT_EQ(read_into(0, ""), -1);
    EXPECT_EQ(DexUI_ReadSettingsFile(nullptr, 0), -1);
    // A missing file, an empty path, a null path and a directory each give -1 and leave the table
    // as it was.
    EXPECT_EQ(read_into(0, dir.path().string()), -1) << "a directory is no settings file";
    EXPECT_EQ(table(0), (SettingsTable{{"A", "1"}}));

    // An empty file is a successful read and empties the table.
    EXPECT_EQ(read_into(0, dir.write("empty.def", "")), 0);
    EXPECT_TRUE(table(0).empty());
}

TEST(DexUISettingsFile, BackslashesInPathsAreSeparators)
{
    TempDir dir;
    dir.write("a.def", "A=1\n");
    // A backslash before the file name is taken as a separator both for reading and for writing.
    EXPECT_EQ(read_into(0, dir.path().string() + "\\a.def"), 0);
    write_from(0, dir.path().string() + "\\b.def");
    EXPECT_EQ(read_file(dir.path() / "b.def"), "A =1\n");
}

TEST(DexUISettingsTables, PairedCodesShareATableAndOthersDoNot)
{
    for (int code = 0; code < 14; ++code)
        for (int other = 0; other < 14; ++other) {
            // Only 2/3, 8/9 and 11/12 share a table; every other pair of distinct codes has
            // separate tables.
            bool paired = code == other || (code == 2 && other == 3) || (code == 3 && other == 2) ||
                          (code == 8 && other == 9) || (code == 9 && other == 8) || (code == 11 && other == 12) ||
                          (code == 12 && other == 11);
            EXPECT_EQ(translator_table(code) == translator_table(other), paired) << code << " " << other;
        }
    TempDir dir;
    ASSERT_EQ(read_into(8, dir.write("v5.def", "Flatten=on\n")), 0);
    char* value = nullptr;
    ASSERT_TRUE(DexUI_GetSettingsValue(9, const_cast<char*>("Flatten"), &value));
    EXPECT_STREQ(value, "on");
    SM_free(value);
}

TEST(DexUISettingsTables, CodesOutsideTheRangeTouchNothing)
{
    TempDir dir;
    std::string file = dir.write("keep.def", "previous contents\n");
    ASSERT_EQ(read_into(0, dir.write("a.def", "A=1\n")), 0);
    // -2147483647 - 1 spells the lowest int, since 2147483648 is not an int literal.
    for (int code : {-1, 14, 1000, -2147483647 - 1}) {
        EXPECT_EQ(read_into(code, file), -1) << code;
        DexUI_ModifyValueInSettingsTable(code, const_cast<char*>("A"), "2");
        char* value = nullptr;
        EXPECT_FALSE(DexUI_GetSettingsValue(code, const_cast<char*>("A"), &value)) << code;
        EXPECT_EQ(value, nullptr);
        write_from(code, file);
        // The refused code neither changed an existing file nor created a new one.
        EXPECT_EQ(read_file(file), "previous contents\n") << code;
        write_from(code, (dir.path() / "new.def").string());
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "new.def")) << code;
        EXPECT_EQ(DexUI_writeTempSettingsFile(code), nullptr) << code;
    }
    // No refused call reached code 0's table.
    EXPECT_EQ(table(0), (SettingsTable{{"A", "1"}}));
}

TEST(DexUISettingsValues, ModifyAddsOrReplacesWithoutTrimming)
{
    // Key and value are stored as given, blanks included. A second X replaces the first, and a
    // null key or null value adds nothing.
    DexUI_ModifyValueInSettingsTable(13, const_cast<char*>(" K "), " v ");
    DexUI_ModifyValueInSettingsTable(13, const_cast<char*>("X"), "1");
    DexUI_ModifyValueInSettingsTable(13, const_cast<char*>("X"), "2");
    DexUI_ModifyValueInSettingsTable(13, nullptr, "3");
    DexUI_ModifyValueInSettingsTable(13, const_cast<char*>("Y"), nullptr);
    EXPECT_EQ(table(13), (SettingsTable{{" K ", " v "}, {"X", "2"}}));
}

TEST(DexUISettingsValues, OnlyNonEmptyValuesAreAnswered)
{
    TempDir dir;
    // "Blank =   " is trimmed to an empty value, which the getter does not answer.
    ASSERT_EQ(read_into(6, dir.write("a.def", "Full = yes\nBlank =   \n")), 0);
    char* value = nullptr;
    ASSERT_TRUE(DexUI_GetSettingsValue(6, const_cast<char*>("Full"), &value));
    EXPECT_STREQ(value, "yes");
    SM_free(value);

    char untouched[] = "untouched";
    value = untouched;
    EXPECT_FALSE(DexUI_GetSettingsValue(6, const_cast<char*>("Blank"), &value));
    EXPECT_FALSE(DexUI_GetSettingsValue(6, const_cast<char*>("Missing"), &value));
    EXPECT_FALSE(DexUI_GetSettingsValue(6, const_cast<char*>("full"), &value));
    EXPECT_FALSE(DexUI_GetSettingsValue(6, nullptr, &value));
    EXPECT_FALSE(DexUI_GetSettingsValue(6, const_cast<char*>("Full"), nullptr));
    // On every refusal the output pointer is left as it was; the lookup of "full" shows keys are
    // case-sensitive.
    EXPECT_EQ(value, untouched);
}

TEST(DexUISettingsValues, StripWhiteSpaceRemovesOuterBlanksAndTabs)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {" \t \t", ""}, {"a", "a"}, {"  a b  ", "a b"}, {"\ta\t", "a"}, {"\na\r", "\na\r"},
    };
    for (const auto& [text, stripped] : cases) {
        std::string copy = text;
        DexUI_StripWhiteSpace(copy);
        EXPECT_EQ(copy, stripped) << '"' << text << '"';
    }
}

TEST(DexUISafeWrite, ReplacesTheFileAndKeepsItsPermissions)
{
    TempDir dir;
    std::string file = dir.write("a.def", "old\n");
    chmod(file.c_str(), 0640);
    DexUI_ModifyValueInSettingsTable(5, const_cast<char*>("K"), "v");
    write_from(5, file);
    EXPECT_EQ(read_file(file), "K =v\n");
    struct stat info;
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    // The replaced file keeps its mode of 0640, and no temporary file remains.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(names_in(dir.path()), (std::set<std::string>{"a.def"}));
}

TEST(DexUISafeWrite, WritesThroughASymbolicLink)
{
    TempDir dir;
    std::string real = dir.write("real.def", "old\n");
    std::filesystem::create_symlink(real, dir.path() / "link.def");
    DexUI_ModifyValueInSettingsTable(5, const_cast<char*>("K"), "v");
    write_from(5, (dir.path() / "link.def").string());
    // The link stays a link, and the new text goes to the file it points at.
    EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / "link.def"));
    EXPECT_EQ(read_file(real), "K =v\n");
}

// A shared settings directory: the user may write the file but not the
// directory, so no temporary file can be made beside it.
TEST(DexUISafeWrite, AWritableFileInADirectoryThatIsNotIsWrittenInPlace)
{
    TempDir dir;
    std::string file = dir.write("shared.def", "old\n");
    SharedDirectory shared(dir.path(), file);
    DexUI_ModifyValueInSettingsTable(5, const_cast<char*>("K"), "v");
    // run_unprivileged gives no value when no unprivileged user is available, and the test is then
    // skipped.
    std::optional<int> result = run_unprivileged([&] {
        if (!shared.refuses_new_files())
            return 2;
        write_from(5, file);
        return read_file(file) == "K =v\n" ? 0 : 1;
    });
    if (!result)
        GTEST_SKIP() << prefbase::testing::kNoUnprivilegedUser;
    EXPECT_EQ(*result, 0) << "1: not written; 2: the directory could be written";
    EXPECT_EQ(read_file(file), "K =v\n");
    EXPECT_EQ(names_in(dir.path()), (std::set<std::string>{"shared.def"}));
}

// A file known under two names: both see the new text.
TEST(DexUISafeWrite, AFileWithMoreThanOneLinkIsWrittenInPlace)
{
    TempDir dir;
    std::string file = dir.write("a.def", "old\n");
    std::filesystem::create_hard_link(file, dir.path() / "b.def");
    DexUI_ModifyValueInSettingsTable(5, const_cast<char*>("K"), "v");
    write_from(5, file);
    EXPECT_EQ(read_file(file), "K =v\n");
    EXPECT_EQ(read_file(dir.path() / "b.def"), "K =v\n");
    // The file is written in place rather than replaced, so both names still share one file.
    EXPECT_EQ(std::filesystem::hard_link_count(file), 2u);
    EXPECT_EQ(names_in(dir.path()), (std::set<std::string>{"a.def", "b.def"}));
}

// The file replaced keeps its owner and group; a writer that cannot give
// them to a new file writes the file itself.
TEST(DexUISafeWrite, TheFileKeepsItsOwnerAndGroup)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give a file another owner";
    TempDir dir;
    std::string file = dir.write("owned.def", "old\n");
    // The file is given uid and gid 65534, which differ from the root writer's own.
    ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0);
    DexUI_ModifyValueInSettingsTable(5, const_cast<char*>("K"), "v");
    write_from(5, file);
    struct stat info;
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    EXPECT_EQ(read_file(file), "K =v\n");
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);

    // Another user may write root's file and the directory, but cannot give
    // a new file root as its owner.
    std::string rootFile = dir.write("root.def", "old\n");
    chmod(rootFile.c_str(), 0666);
    chmod(dir.path().c_str(), 0777);
    // The directory is opened to everyone so the unprivileged writer could make a new file there;
    // the checks show the file is written in place and keeps owner 0 and mode 0666.
    std::optional<int> result = run_unprivileged([&] {
        write_from(5, rootFile);
        return 0;
    });
    // The directory's mode is restored before the result is checked, so a skip does not leave it
    // open.
    chmod(dir.path().c_str(), 0700);
    if (!result)
        GTEST_SKIP() << prefbase::testing::kNoUnprivilegedUser;
    ASSERT_EQ(stat(rootFile.c_str(), &info), 0);
    EXPECT_EQ(read_file(rootFile), "K =v\n");
    EXPECT_EQ(info.st_uid, 0u);
    EXPECT_EQ(info.st_mode & 0777, 0666u);
}

TEST(DexUISafeWrite, AFailedWriteLeavesThePreviousFile)
{
    TempDir dir;
    std::string file = dir.write("a.def", "previous contents\n");
    // One hundred entries make the text far longer than the 64-byte limit used below, so the write
    // fails part-way.
    for (int i = 0; i < 100; ++i)
        DexUI_ModifyValueInSettingsTable(7, const_cast<char*>(("Key" + std::to_string(i)).c_str()), "value");

    // The device fills up part-way through the write.
    with_file_size_limit(64, [&] { write_from(7, file); });
    EXPECT_EQ(read_file(file), "previous contents\n");

    // The file cannot be renamed into place: a directory is in the way.
    std::filesystem::create_directory(dir.path() / "taken.def");
    dir.write("taken.def/inside", "kept\n");
    write_from(7, (dir.path() / "taken.def").string());
    // The directory in the target's place and its contents are kept.
    EXPECT_EQ(read_file(dir.path() / "taken.def" / "inside"), "kept\n");

    // The target's directory is a file.
    write_from(7, file + "/b.def");
    // A target under a regular file cannot be written, and the file is left alone.
    EXPECT_EQ(read_file(file), "previous contents\n");

    // No failed write leaves a temporary file behind.
    EXPECT_EQ(names_in(dir.path()), (std::set<std::string>{"a.def", "taken.def"}));
}

} // namespace
