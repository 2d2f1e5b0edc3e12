// The translator settings store: the line and continuation rules, getting,
// walking, updating, deleting, writing (safely) and reading back.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "prefbase/dataexchange/trans_setting_internal.h"
#include "prefbase/platform/solra.h"
#include "prefbase/trans_setting.h"
#include "tests/dataexchange/settings_support.h"

namespace prefbase::dataexchange {
// Records show as {key|value|comment|mark}, "-" for what is not there.
void PrintTo(const SettingRecord& record, std::ostream* out)
{
    // Shows each optional part quoted, or "-" when it is empty, and a '\0' continuation mark as
    // "-". For example, record("A", "1") prints as {'A'|'1'|-|-}. gtest finds this PrintTo in the
    // record's namespace when it prints a failed comparison.
    auto part = [](const std::optional<std::string>& text) { return text ? "'" + *text + "'" : std::string("-"); };
    *out << "{" << part(record.key) << "|" << part(record.value) << "|" << part(record.comment) << "|"
         << (record.continuation ? std::string(1, record.continuation) : "-") << "}";
}
} // namespace prefbase::dataexchange

namespace {

using prefbase::dataexchange::setting_records;
using prefbase::dataexchange::SettingRecord;
using prefbase::testing::names_in;
using prefbase::testing::read_file;
using prefbase::testing::run_unprivileged;
using prefbase::testing::SharedDirectory;
using prefbase::testing::TempDir;
using prefbase::testing::with_file_size_limit;

// Walked list values separate their items with this character. The update test maps it to a comma
// to get what getting returns.
constexpr char kSep = TRANS_SETTING_ITEM_SEPARATOR;
// A short name for a missing part, used in the case tables.
const std::nullopt_t none = std::nullopt;

// Builds the expected records. A continuation of '\0' means the line carries no continuation mark.
SettingRecord record(std::optional<std::string> key, std::optional<std::string> value,
                     std::optional<std::string> comment = std::nullopt, char continuation = '\0')
{
    // The fields go in declaration order: key, value, comment, continuation mark.
    return SettingRecord{std::move(key), std::move(value), std::move(comment), continuation};
}

// The records of the store without the empty last one.
std::vector<SettingRecord> records()
{
    // A null pointer means no store is loaded, which gives no records.
    const std::vector<SettingRecord>* all = setting_records();
    if (all == nullptr)
        return {};
    // A loaded store is expected to end with an empty record. For example, load("") leaves just
    // that record, and this function returns {}.
    EXPECT_TRUE(!all->empty() && all->back().empty()) << "the store ends with an empty record";
    return {all->begin(), all->end() - 1};
}

// Turns a lookup into one comparable string. A status of 0 gives the value, or "(no value)" if the
// pointer stays null. Any other status gives its number, so a missing key reads "(status 1)".
std::string got(const char* key)
{
    char* value = nullptr;
    // The caller owns the returned value and frees it below.
    int status = TRANS_setting_getsetting(key, &value);
    std::string text = status == 0 ? (value ? value : "(no value)") : "(status " + std::to_string(status) + ")";
    SM_free(value);
    return text;
}

using Walked = std::vector<std::tuple<int, std::string, std::string>>;

// Collects every (status, key, value) the walk hands out, in order.
Walked walk()
{
    Walked items;
    char* key = nullptr;
    char* value = nullptr;
    // Passes 0 on the first call to start from the top and 1 afterwards to continue. The walk
    // stops when the status is -1.
    for (int next = 0, status; (status = TRANS_setting_getnextitem(next, &key, &value)) != -1; next = 1) {
        items.emplace_back(status, key, value);
        // Each key and value is owned by the caller and is freed on every round.
        SM_free(key);
        SM_free(value);
    }
    return items;
}

// Each test starts with no store because TearDown discards it. The WithoutAStore tests rely on
// that. The class-id test below does not use this fixture.
class SettingsStore : public ::testing::Test {
protected:
    void TearDown() override { TRANS_setting_cleanupsetting(); }

    // Reads `text` as a settings file.
    int load(const std::string& text) { return TRANS_setting_readsettingfile(dir.write("in.set", text).c_str()); }
    // Names a file inside the test's temporary directory.
    std::string path(const char* name) const { return (dir.path() / name).string(); }

    // load() writes "in.set" here, which is why the directory listings below include it.
    TempDir dir;
};

// The split comes from the first '=' or ':'. A '!' starts a comment, a line with no separator is a
// comment, and text before a lone '!' is a keyless value. A final ',' or '&', after any spaces,
// marks a continuation, and the next line becomes a keyless record. In that record a '=' does not
// split, as in "b=c". A lone final CR is dropped, while a CR inside the line is kept. Blank lines
// are dropped. A first line of "QKII/..." yields no records, but "QKII" alone is a comment.
TEST_F(SettingsStore, LinesBecomeRecordsByTheLineAndContinuationRules)
{
    const struct {
        std::string text;
        std::vector<SettingRecord> records;
    } cases[] = {
        {"ID_FOR_REC=5 ! note", {record("ID_FOR_REC", "5 ", " note")}},
        {"A:B=C", {record("A", "B=C")}},
        {"K = v\n", {record("K ", " v")}},
        {"=v", {record("", "v")}},
        {"just text", {record(none, none, "just text")}},
        {"! a=b", {record(none, none, " a=b")}},
        {"abc ! x", {record(none, "abc ", " x")}},
        {"A=1\r", {record("A", "1")}},
        {"A=1\r2 ! c\r\n", {record("A", "1\r2 ", " c")}},
        {"LIST=a,b,\nc", {record("LIST", "a,b,", none, ','), record(none, "c")}},
        {"LIST=a, b , \nc", {record("LIST", "a, b ,", none, ','), record(none, "c")}},
        {"X=1 &\nY", {record("X", "1 ", none, '&'), record(none, "Y")}},
        {"X=1 &  ! note\nY", {record("X", "1 ", " note", '&'), record(none, "Y")}},
        {"A=a,\n\nb=c!d", {record("A", "a,", none, ','), record(none, "b=c", "d")}},
        {"A=a,\n! note\nc", {record("A", "a,", none, ','), record(none, "", " note"), record(none, none, "c")}},
        {"x ,!c\ny", {record(none, "x ,", "c", ','), record(none, "y")}},
        {"A=a&,\nb", {record("A", "a&,", none, ','), record(none, "b")}},
        // A code 3 in a file is a comma, but not for the continuation rule: the
        // value ends with an end line, so that it is written back as it reads.
        {"A=\003x\003\nb", {record("A", ",x,", none, '&'), record(none, "", ""), record(none, none, "b")}},
        {"", {}},
        {"\n\n\n", {}},
        {"QKII/A=1\nB=2\n", {}},
        {"QKII", {record(none, none, "QKII")}},
    };
    for (const auto& c : cases) {
        // Each load replaces the previous store. No cleanup runs between cases, yet each case
        // expects only its own records.
        ASSERT_EQ(load(c.text), 0) << c.text;
        EXPECT_EQ(records(), c.records) << c.text;
    }
}

// A ',' continuation joins with a comma for LIST, but with code 3 for COMMENTS and
// QKI_SEARCH_DIRS. A '&' continuation joins the text before the '&' with the next line, so "1 "
// and "Y" give "1 Y". Lookup falls back to a key containing the searched one, so "DIR" finds
// QKI_SEARCH_DIRS. An empty key matches the first entry. A continuation that meets a comment line
// stops there.
TEST_F(SettingsStore, GettingJoinsContinuationLines)
{
    const struct {
        const char* text;
        const char* key;
        std::string value;
    } cases[] = {
        {"LIST=a,b,\nc", "LIST", "a,b,c"},
        {"COMMENTS=first line,\nsecond, line", "COMMENTS", "first line\003second, line"},
        {"QKI_SEARCH_DIRS=a,\nb,\nc", "QKI_SEARCH_DIRS", "a\003b\003c"},
        {"X=1 &\nY", "X", "1 Y"},
        {"X=a,b &\nY", "X", "a,b Y"},
        {"COMMENTS=a &\nb", "COMMENTS", "a b"},
        {"A=a,\n! note\nc", "A", "a,"},
        {"ID_FOR_REC=5 ! note", "ID_FOR_REC", "5 "},
        {"QKI_SEARCH_DIRS=x\nDIR2=z", "DIR", "x"},
        // A key that is the searched one wins over an earlier one holding it.
        {"QKI_SEARCH_DIRS=x\nDIR=y\nDIR2=z", "DIR", "y"},
        {"AUTHOR_NAME=Smith\nAUTHOR  =Jones", "AUTHOR", "Jones"},
        {"LIST=a,\r\nb\r\n", "LIST", "a,b"},
        {"A=1\nB=2", "C", "(status 1)"},
        {"A=1\nB=2", "", "1"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(load(c.text), 0) << c.text;
        EXPECT_EQ(got(c.key), c.value) << c.text;
    }
    // A failed lookup must leave the caller's output pointer untouched.
    char untouched[] = "untouched";
    char* value = untouched;
    EXPECT_EQ(TRANS_setting_getsetting("C", &value), 1);
    EXPECT_EQ(value, untouched);
}

TEST_F(SettingsStore, WalkingHandsOutEntriesWithListSeparators)
{
    // Comment lines and comment-only records are left out of the walk. "! header" and "just text"
    // do not appear below.
    ASSERT_EQ(load("! header\nLIST=a,b,\nc\nCOMMENTS=first line,\nsecond, line\n  Pad  =  x, y  \n"
                   "Author=Doe, J.\njust text\n"),
              0);
    // Keys keep leading spaces and lose trailing ones. Values are trimmed at the front. The comma
    // in Pad's value becomes the separator, while the comma in Author's value stays.
    EXPECT_EQ(walk(), (Walked{
                          {0, "LIST", std::string("a") + kSep + "b" + kSep + "c"},
                          {0, "COMMENTS", std::string("first line") + kSep + "second, line"},
                          {0, "  Pad", std::string("x") + kSep + " y"},
                          {0, "Author", "Doe, J."},
                      }));
    char* key = nullptr;
    char* value = nullptr;
    // Once the walk has ended, continuing with 1 still gives -1. Only 0 restarts it.
    EXPECT_EQ(TRANS_setting_getnextitem(1, &key, &value), -1) << "the walk ended";
    EXPECT_EQ(walk().size(), 4u) << "0 starts again";

    // With the store gone, even a fresh start finds nothing.
    TRANS_setting_cleanupsetting();
    EXPECT_EQ(TRANS_setting_getnextitem(0, &key, &value), -1);
}

// Each entry hands out its own value, also when an earlier key holds its key;
// updating and deleting find the entry whose key is the one given.
TEST_F(SettingsStore, AKeyInsideAnEarlierKeyNamesItsOwnEntry)
{
    // AUTHOR_NAME contains AUTHOR, yet each entry hands out its own value.
    ASSERT_EQ(load("AUTHOR_NAME=Smith\nAUTHOR=Jones\nCOMPANY_X=a\n"), 0);
    EXPECT_EQ(walk(), (Walked{{0, "AUTHOR_NAME", "Smith"}, {0, "AUTHOR", "Jones"}, {0, "COMPANY_X", "a"}}));
    EXPECT_EQ(TRANS_setting_updatesetting("AUTHOR", "Brown"), 0);
    // Here the update replaces COMPANY_X, returning 0, instead of adding a COMPANY entry.
    EXPECT_EQ(TRANS_setting_updatesetting("COMPANY", "b"), 0) << "no key is COMPANY: containment finds one";
    ASSERT_EQ(TRANS_setting_writesettingfile(path("out.set").c_str()), 0);
    EXPECT_EQ(read_file(path("out.set")), "AUTHOR_NAME=Smith\nAUTHOR=Brown\nCOMPANY_X=b\n");
    EXPECT_EQ(TRANS_setting_deletesetting("AUTHOR"), 0);
    // After AUTHOR is deleted, the lookup falls back to containment and finds AUTHOR_NAME.
    EXPECT_EQ(got("AUTHOR"), "Smith") << "only the entry named AUTHOR went";
}

// A file with CR LF line ends reads as the same file with LF line ends, and
// is written back with LF.
TEST_F(SettingsStore, CrLfFilesReadAsLfFiles)
{
    const std::string lf = "! header\nLIST=a,\nb\nX=1 &\nY ! tail\n\nK:v\n";
    std::string crlf;
    // Every LF becomes CR LF, so the two loads differ only in line ends.
    for (char c : lf)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    ASSERT_EQ(load(lf), 0);
    std::vector<SettingRecord> expected = records();
    ASSERT_EQ(load(crlf), 0);
    EXPECT_EQ(records(), expected);
    EXPECT_EQ(got("LIST"), "a,b");
    ASSERT_EQ(TRANS_setting_writesettingfile(path("out.set").c_str()), 0);
    // On writing, the blank line is gone, and "K:v" comes out as "K=v".
    EXPECT_EQ(read_file(path("out.set")), "! header\nLIST=a,\nb\nX=1 &\nY ! tail\nK=v\n");
}

// The continuation rule sees the line as read: a value ending in a code 3
// does not take the next line in, before or after a write.
TEST_F(SettingsStore, AValueEndingInCodeThreeKeepsTheNextEntry)
{
    // The code 3 at the end reads back as a comma but sets no continuation, so "next=1" stays its
    // own entry.
    ASSERT_EQ(load("K=a\003\nnext=1\n"), 0);
    EXPECT_EQ(got("K"), "a,");
    EXPECT_EQ(got("next"), "1");
    ASSERT_EQ(TRANS_setting_writesettingfile(path("out.set").c_str()), 0);
    ASSERT_EQ(TRANS_setting_readsettingfile(path("out.set").c_str()), 0);
    EXPECT_EQ(got("K"), "a,");
    EXPECT_EQ(got("next"), "1");
}

// With no store: a get returns 1, a delete returns 1, the walk is empty, and a write succeeds with
// an empty file.
TEST_F(SettingsStore, WithoutAStoreNothingIsFound)
{
    EXPECT_EQ(got("A"), "(status 1)");
    EXPECT_EQ(TRANS_setting_deletesetting("A"), 1);
    EXPECT_TRUE(walk().empty());
    ASSERT_EQ(TRANS_setting_writesettingfile(path("empty.set").c_str()), 0);
    EXPECT_EQ(read_file(path("empty.set")), "");
}

TEST_F(SettingsStore, UpdatingAddsAtTheEndOrReplacesTheWholeValue)
{
    ASSERT_EQ(load("LIST=a,b,\nc\nOTHER=1\n"), 0);
    // Adding a new key returns 1; replacing an existing one returns 0.
    EXPECT_EQ(TRANS_setting_updatesetting("NEW", "n"), 1);
    EXPECT_EQ(TRANS_setting_updatesetting("LIST", "z"), 0);
    EXPECT_EQ(got("LIST"), "z") << "the old continuation line is dropped";
    ASSERT_EQ(TRANS_setting_writesettingfile(path("out.set").c_str()), 0);
    // Added entries go at the end of the file.
    EXPECT_EQ(read_file(path("out.set")), "LIST=z\nOTHER=1\nNEW=n\n");

    EXPECT_EQ(TRANS_setting_deletesetting("NEW"), 0);
    // A second delete of the same key finds nothing and returns 1.
    EXPECT_EQ(TRANS_setting_deletesetting("NEW"), 1);
    ASSERT_EQ(TRANS_setting_writesettingfile(path("out.set").c_str()), 0);
    EXPECT_EQ(read_file(path("out.set")), "LIST=z\nOTHER=1\n");
}

TEST_F(SettingsStore, DeletingTakesTheContinuationLinesAlong)
{
    // Deleting LIST must also remove "b &" and "c ! tail", which hang on it by continuation. The
    // "! keep" comment before it stays.
    ASSERT_EQ(load("! keep\nLIST=a,\nb &\nc ! tail\nNEXT=1\n"), 0);
    EXPECT_EQ(TRANS_setting_deletesetting("LIST"), 0);
    ASSERT_EQ(TRANS_setting_writesettingfile(path("out.set").c_str()), 0);
    EXPECT_EQ(read_file(path("out.set")), "! keep\nNEXT=1\n");
}

TEST_F(SettingsStore, UpdatedValuesReadBackExactlyAfterAWrite)
{
    // These values end in marks that would look like continuations, or hold separators, padding,
    // or nothing. Writing must keep each one exact.
    const std::string values[] = {
        "z", "a,b,", "a, ", "x &", "x&&", "&", ",", "  padded  ", "", "a,b,c", std::string("a\003b"),
    };
    for (const std::string& value : values) {
        ASSERT_EQ(load("LIST=a,b,\nc\nLAST=x,\n"), 0);
        std::string expected = value;
        // Getting shows the separator as a comma. For example, a kSep between a and b reads "a,b".
        std::replace(expected.begin(), expected.end(), kSep, ',');
        EXPECT_EQ(TRANS_setting_updatesetting("LIST", value.c_str()), 0);
        // LAST ends with ',', so the added NEW line must not be taken in as LAST's continuation.
        // The check on LAST below confirms this.
        EXPECT_EQ(TRANS_setting_updatesetting("NEW", value.c_str()), 1) << "added after a continued last line";
        EXPECT_EQ(got("LIST"), expected) << value;
        EXPECT_EQ(got("LAST"), "x,") << value;
        EXPECT_EQ(got("NEW"), expected) << value;
        Walked before = walk();

        ASSERT_EQ(TRANS_setting_writesettingfile(path("out.set").c_str()), 0);
        ASSERT_EQ(TRANS_setting_readsettingfile(path("out.set").c_str()), 0);
        EXPECT_EQ(got("LIST"), expected) << value;
        EXPECT_EQ(got("LAST"), "x,") << value;
        EXPECT_EQ(got("NEW"), expected) << value;
        // After a write and a read back, the walk must match the one taken before.
        EXPECT_EQ(walk(), before) << value;
    }
}

TEST_F(SettingsStore, UpdatesALineCannotHoldAreRefused)
{
    ASSERT_EQ(load("A=1\n"), 0);
    // Each pair is refused with -3: a null key or value, a key holding '=', ':', '!', LF or CR, or
    // a value holding '!', LF or CR.
    const std::pair<const char*, const char*> refused[] = {
        {nullptr, "v"}, {"A", nullptr}, {"K=EY", "v"}, {"K:EY", "v"},   {"K!", "v"},
        {"K\n", "v"},   {"K\r", "v"},   {"A", "a!b"},  {"A", "a\nB=2"}, {"A", "a\r"},
    };
    for (const auto& [key, value] : refused)
        EXPECT_EQ(TRANS_setting_updatesetting(key, value), -3)
            << (key ? key : "null") << " " << (value ? value : "null");
    // Refused updates leave the store exactly as it was loaded.
    EXPECT_EQ(records(), (std::vector<SettingRecord>{record("A", "1")}));
}

TEST_F(SettingsStore, UpdatingWithoutAStoreStartsOne)
{
    // An update on an empty store creates one and counts as an addition, returning 1.
    EXPECT_EQ(TRANS_setting_updatesetting("K", "v"), 1);
    ASSERT_EQ(TRANS_setting_writesettingfile(path("new.set").c_str()), 0);
    EXPECT_EQ(read_file(path("new.set")), "K=v\n");
}

TEST_F(SettingsStore, WritingKeepsCommentsAndContinuationLines)
{
    ASSERT_EQ(load("ID_FOR_REC=5 ! note\n\njust text\nX=1 &\nY\nQKI_SEARCH_DIRS=/a,\n/b,\n/c ! last\n"
                   "A:B=C\n=empty key\n"),
              0);
    ASSERT_EQ(TRANS_setting_writesettingfile(path("out.set").c_str()), 0);
    // On writing, the blank line is dropped, "just text" gains a leading '!', and "A:B=C" is
    // written as "A=B=C". Continuations and comments are kept as read.
    EXPECT_EQ(read_file(path("out.set")), "ID_FOR_REC=5 ! note\n!just text\nX=1 &\nY\nQKI_SEARCH_DIRS=/a,\n/b,\n"
                                          "/c ! last\nA=B=C\n=empty key\n");
}

TEST_F(SettingsStore, ReadWriteReadKeepsEveryEntry)
{
    const std::string files[] = {
        "X=1 &\nY\nZ=2\n",
        "QKI_SEARCH_DIRS=/a,\n/b,\n/c\nNEXT=1\n",
        "COMMENTS=first line,\nsecond, line\n! a=b\nabc ! x=y\n",
        "A=\003x\003\nb\n",
        "\nQKII/x=1\nB=2\n",
        "LIST=a,\n! only a comment\nc\n",
        "x ,!c\ny\nK: v \n",
        "A=a,\n&\nb\n",
        "TAIL=a,",
    };
    // Each file is read, written, read back and written again. The walk must match, and both
    // written files must be identical.
    for (const std::string& text : files) {
        ASSERT_EQ(load(text), 0) << text;
        Walked first = walk();
        std::vector<SettingRecord> firstRecords = records();
        ASSERT_EQ(TRANS_setting_writesettingfile(path("1.set").c_str()), 0);
        ASSERT_EQ(TRANS_setting_readsettingfile(path("1.set").c_str()), 0);
        EXPECT_EQ(walk(), first) << text;
        ASSERT_EQ(TRANS_setting_writesettingfile(path("2.set").c_str()), 0);
        EXPECT_EQ(read_file(path("2.set")), read_file(path("1.set"))) << text;
        // Record-level equality is checked only for files that lack "QKII".
        if (text.find("QKII") == std::string::npos) {
            EXPECT_EQ(records(), firstRecords) << text;
        }
    }
}

TEST_F(SettingsStore, PathsAreCheckedAndFailedReadsKeepTheStore)
{
    ASSERT_EQ(load("A=1\n"), 0);
    // -3 covers an empty path, a null path, a 256-character name and a trailing slash. -1 covers a
    // missing file or a directory.
    EXPECT_EQ(TRANS_setting_readsettingfile(""), -3);
    EXPECT_EQ(TRANS_setting_readsettingfile(nullptr), -3);
    EXPECT_EQ(TRANS_setting_readsettingfile(path((std::string(256, 'n')).c_str()).c_str()), -3);
    EXPECT_EQ(TRANS_setting_readsettingfile((dir.path().string() + "/").c_str()), -3);
    EXPECT_EQ(TRANS_setting_readsettingfile(path("missing.set").c_str()), -1);
    EXPECT_EQ(TRANS_setting_readsettingfile(dir.path().c_str()), -1) << "a directory";
    EXPECT_EQ(TRANS_setting_writesettingfile(""), -3);
    // None of the failed reads or writes touched the loaded store.
    EXPECT_EQ(records(), (std::vector<SettingRecord>{record("A", "1")}));
}

TEST_F(SettingsStore, AFailedWriteLeavesThePreviousFile)
{
    std::string file = dir.write("a.set", "previous contents\n");
    std::string text;
    // 100 lines of "KeyN=value" far exceed the 64-byte limit set below.
    for (int i = 0; i < 100; ++i)
        text += "Key" + std::to_string(i) + "=value\n";
    ASSERT_EQ(load(text), 0);

    int status = 0;
    with_file_size_limit(64, [&] { status = TRANS_setting_writesettingfile(file.c_str()); });
    // A write cut short returns -2 and the old contents survive.
    EXPECT_EQ(status, -2) << "the device filled up part-way";
    EXPECT_EQ(read_file(file), "previous contents\n");

    std::filesystem::create_directory(dir.path() / "taken.set");
    dir.write("taken.set/inside", "kept\n");
    // A directory at the target path also gives -2, and its contents stay.
    EXPECT_EQ(TRANS_setting_writesettingfile(path("taken.set").c_str()), -2) << "a directory is in the way";
    EXPECT_EQ(read_file(dir.path() / "taken.set" / "inside"), "kept\n");

    // When a parent in the path is a regular file, the write returns -1.
    EXPECT_EQ(TRANS_setting_writesettingfile((file + "/b.set").c_str()), -1) << "the directory is a file";
    EXPECT_EQ(read_file(file), "previous contents\n");

    // Only these three names remain, so no other file is left behind in the directory by the
    // failed writes.
    EXPECT_EQ(names_in(dir.path()), (std::set<std::string>{"a.set", "in.set", "taken.set"}));
}

// A shared settings directory: the user may write the file but not the
// directory. The file is written in place, and a write that fails there is
// reported.
TEST_F(SettingsStore, AWritableFileInADirectoryThatIsNotIsWrittenInPlace)
{
    ASSERT_EQ(load("A=1\nB=2\n"), 0);
    std::string file = dir.write("shared.set", "old\n");
    SharedDirectory shared(dir.path(), file);
    // The lambda returns 0 on success, 1, 2 or 3 as explained in the message below.
    std::optional<int> result = run_unprivileged([&] {
        if (!shared.refuses_new_files())
            return 2;
        if (TRANS_setting_writesettingfile(file.c_str()) != 0 || read_file(file) != "A=1\nB=2\n")
            return 1;
        int status = 0;
        // "A=1\nB=2\n" is 8 bytes, so a 2-byte limit must make the in-place write fail with -2.
        with_file_size_limit(2, [&] { status = TRANS_setting_writesettingfile(file.c_str()); });
        return status == -2 ? 0 : 3;
    });
    // A missing result means no unprivileged user was available, so the test is skipped.
    if (!result)
        GTEST_SKIP() << prefbase::testing::kNoUnprivilegedUser;
    EXPECT_EQ(*result, 0) << "1: not written; 2: the directory could be written; 3: a failed write passed";
    // No other file appeared beside the shared one.
    EXPECT_EQ(names_in(dir.path()), (std::set<std::string>{"in.set", "shared.set"}));
}

TEST_F(SettingsStore, AFileWithMoreThanOneLinkIsWrittenInPlace)
{
    ASSERT_EQ(load("A=1\n"), 0);
    std::string file = dir.write("a.set", "old\n");
    // b.set is a second name for the same file.
    std::filesystem::create_hard_link(file, dir.path() / "b.set");
    ASSERT_EQ(TRANS_setting_writesettingfile(file.c_str()), 0);
    // The write goes into the existing file, so the other link sees the new contents and the link
    // count stays at 2.
    EXPECT_EQ(read_file(dir.path() / "b.set"), "A=1\n");
    EXPECT_EQ(std::filesystem::hard_link_count(file), 2u);
}

TEST(SettingsStoreClassId, IsKeptUntilSetAgain)
{
    // The id is expected to read 0 before any set in this process.
    EXPECT_EQ(TRANS_get_iges_udobj_classid(), 0u);
    // 4000000000 is above the signed 32-bit maximum of 2147483647, so the round trip checks that
    // the full unsigned range is kept.
    TRANS_set_iges_udobj_classid(4000000000u);
    EXPECT_EQ(TRANS_get_iges_udobj_classid(), 4000000000u);
}

} // namespace
