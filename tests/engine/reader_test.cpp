// The defaults-file reader: (name, value, line) triples from file text, and
// the table of the seven defaults files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "prefbase/defaults_file.h"
#include "prefbase/engine/reader_internal.h"
#include "prefbase/platform/solra.h"
#include "tests/support/test_support.h"

namespace {

struct Pair {
    std::string name;
    std::string value;
    int line = 0;
    bool operator==(const Pair&) const = default;
};

void PrintTo(const Pair& pair, std::ostream* out)
{
    *out << "{\"" << pair.name << "\", \"" << pair.value << "\", " << pair.line << "}";
}

using prefbase::testing::TempDir;

// Reads the next pair of an open file, with the line of its name.
bool next_pair(FILE* stream, Pair& pair)
{
    char* name = nullptr;
    char* value = nullptr;
    bool more = cdUIgetNameValue(stream, &name, &value);
    pair = {name, value, cdUIgetLineNumber()};
    return more;
}

// Every pair that the reader yields from `bytes`. The end of the file must
// leave both texts empty.
std::vector<Pair> read_all(const std::string& bytes)
{
    TempDir dir;
    FILE* stream = nullptr;
    EXPECT_TRUE(cdUIopenDatabase(dir.write("read.def", bytes).c_str(), &stream));
    std::vector<Pair> pairs;
    Pair pair;
    while (next_pair(stream, pair)) {
        pairs.push_back(pair);
        if (pairs.size() > bytes.size()) { // every pair consumes at least one character
            ADD_FAILURE() << "reader does not advance";
            break;
        }
    }
    EXPECT_EQ(pair.name, "");
    EXPECT_EQ(pair.value, "");
    cdUIcloseDatabase(stream);
    return pairs;
}

// 85 characters that differ along the name, so a cut shows where it fell.
std::string name_of_85()
{
    const std::string alphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string name;
    for (int i = 0; i < 85; ++i)
        name += alphabet[i % alphabet.size()];
    return name;
}

struct ReaderCase {
    const char* what;
    std::string text;
    std::vector<Pair> pairs;
};

const ReaderCase kReaderCases[] = {
    // Between entries.
    {"plain entry", "QK_initialUnits: English\n", {{"QK_initialUnits", "English", 1}}},
    {"comment line", "! heading\nA: 1\n", {{"A", "1", 2}}},
    {"backslash drops the next character", "\\xAB: 1\n", {{"AB", "1", 1}}},
    {"a digit starts a name", "9lives: yes\n", {{"9lives", "yes", 1}}},
    {"leading _, - and others skipped", "_-. =Name: v\n__B: 2\n", {{"Name", "v", 1}, {"B", "2", 2}}},
    {"blank lines and comments count", "\n\n! c\nA: 1\n\nB: 2\n", {{"A", "1", 4}, {"B", "2", 6}}},
    // In a name.
    {"name characters", "A_b-9: v\n", {{"A_b-9", "v", 1}}},
    {"tab, dot and equals ignored", "A\t.b=c: v\n", {{"Abc", "v", 1}}},
    {"name without colon lost", "NoColon\nA: 1\n", {{"A", "1", 2}}},
    {"comment inside a name", "Na! note\nme: v\n", {{"Name", "v", 2}}},
    {"backslash inside a name", "Na\\xme: v\n", {{"Name", "v", 1}}},
    {"escaped line feed inside a name", "Na\\\nme: v\n", {{"Name", "v", 2}}},
    {"blank before the colon", "Name : value\nNext: w\n", {{"", "", 1}, {"Next", "w", 2}}},
    {"85-character name", name_of_85() + ": v\n", {{name_of_85().substr(0, 80), "v", 1}}},
    {"80-character name", name_of_85().substr(0, 80) + ":v\n", {{name_of_85().substr(0, 80), "v", 1}}},
    // Before the value.
    {"name and colon alone", "A:\nB: 2\n", {{"A", "", 1}, {"B", "2", 2}}},
    {"blanks and tabs before the value", "A:  \t v\n", {{"A", "v", 1}}},
    {"other blanks before the value", "A:\v\f v\n", {{"A", "v", 1}}},
    {"a high byte after the colon", "A: \xA0v \xC3\xA9\n", {{"A", "\xA0v \xC3\xA9", 1}}},
    {"value on a later line", "A: ! later\n   text\n", {{"A", "text", 1}}},
    {"escaped line feed before the value", "A: \\\n  v\n", {{"A", "v", 1}}},
    {"backslash before a letter", "A: \\xv\n", {{"A", "v", 1}}},
    {"double backslash starts the value", "A: \\\\v\n", {{"A", "\\v", 1}}},
    // In the value.
    {"blanks, quotes and colons kept", "A: x \"y  z\" http://w\n", {{"A", "x \"y  z\" http://w", 1}}},
    {"comment after the value", "A: v  \t! note\nB: 2\n", {{"A", "v", 1}, {"B", "2", 2}}},
    {"continuation keeps leading blanks", "A: a\\\n  b\nB: 2\n", {{"A", "a  b", 1}, {"B", "2", 3}}},
    {"double backslash gives one", "A: a\\\\b\n", {{"A", "a\\b", 1}}},
    {"backslash before another character", "A: a\\xb\n", {{"A", "ab", 1}}},
    // Carriage returns.
    {"CR LF lines", "A: v\r\nB: w\r\n", {{"A", "v", 1}, {"B", "w", 2}}},
    {"CR inside name and value", "N\ram\re: v\rw\n", {{"Name", "vw", 1}}},
    // End of file in every state.
    {"empty file", "", {}},
    {"end between entries", "A: 1\n  \n", {{"A", "1", 1}}},
    {"end in a name", "A: 1\nB", {{"A", "1", 1}}},
    {"end before the value", "A:  ", {{"A", "", 1}}},
    {"end in the value", "A: 1\nB: last", {{"A", "1", 1}, {"B", "last", 2}}},
    {"end in a comment between entries", "A: 1\n! end", {{"A", "1", 1}}},
    {"end in a comment inside a name", "A! x", {}},
    {"end in a comment before the value", "A: ! x", {{"A", "", 1}}},
    {"end in a comment after the value", "A: v ! x", {{"A", "v", 1}}},
    {"end in an escape between entries", "\\", {}},
    {"end in an escape inside a name", "A\\", {}},
    {"end in an escape before the value", "A: \\", {{"A", "", 1}}},
    {"end in an escape in the value", "A: v\\", {{"A", "v", 1}}},
};

// Plain lines are taken whole unless told otherwise; each text reads the
// same both ways.
TEST(Reader, YieldsThePairsOfEachText)
{
    for (bool whole : {true, false}) {
        prefbase::engine::read_plain_lines_whole(whole);
        for (const ReaderCase& c : kReaderCases)
            EXPECT_EQ(read_all(c.text), c.pairs) << c.what << (whole ? "" : ", a character at a time");
    }
    prefbase::engine::read_plain_lines_whole(true);
}

TEST(Reader, LineNumbersRestartAtEveryOpen)
{
    TempDir dir;
    FILE* stream = nullptr;
    Pair pair;

    ASSERT_TRUE(cdUIopenDatabase(dir.write("first.def", "A: 1\nB: 2\nC: 3\n").c_str(), &stream));
    ASSERT_TRUE(next_pair(stream, pair));
    ASSERT_TRUE(next_pair(stream, pair));
    EXPECT_EQ(pair, (Pair{"B", "2", 2}));
    cdUIcloseDatabase(stream); // closed before its end

    ASSERT_TRUE(cdUIopenDatabase(dir.write("second.def", "\nD: 4\n").c_str(), &stream));
    ASSERT_TRUE(next_pair(stream, pair));
    EXPECT_EQ(pair, (Pair{"D", "4", 2}));
    cdUIcloseDatabase(stream);

    EXPECT_EQ(read_all("A: 1\n").front().line, 1);
}

TEST(Reader, ReadsAValueOfSeveralMegabytes)
{
    std::string big(5'000'000, 'x');
    for (size_t i = 0; i < big.size(); i += 100)
        big[i] = ' ';
    big.back() = 'y';
    std::vector<Pair> pairs = read_all("Big: " + big + "\nNext: n\n");
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].name, "Big");
    EXPECT_TRUE(pairs[0].value == big.substr(1)) << "value of " << pairs[0].value.size() << " characters";
    EXPECT_EQ(pairs[1], (Pair{"Next", "n", 2}));
}

// Random bytes, half of them the characters the syntax gives meaning to, so
// that every state is reached; NUL and high bytes included.
TEST(Reader, MalformedAndBinaryInputNeverFails)
{
    const std::string syntax = ":!\\\n\r \t_-a\"";
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 random(seed);
        std::string bytes;
        for (int i = 0; i < 4096; ++i) {
            int pick = static_cast<int>(random() % 512);
            bytes += pick < 256 ? static_cast<char>(pick) : syntax[pick % syntax.size()];
        }
        std::vector<Pair> whole = read_all(bytes);
        for (const Pair& pair : whole)
            EXPECT_LE(pair.name.size(), 80u) << "seed " << seed;
        prefbase::engine::read_plain_lines_whole(false);
        EXPECT_EQ(read_all(bytes), whole) << "seed " << seed << ", a character at a time";
        prefbase::engine::read_plain_lines_whole(true);
    }
}

TEST(Reader, MissingFileGivesFalseAndNullStream)
{
    FILE* stream = reinterpret_cast<FILE*>(&stream); // anything but null
    EXPECT_FALSE(cdUIopenDatabase("/nonexistent/prefbase/defaults.def", &stream));
    EXPECT_EQ(stream, nullptr);
}

// ---- The table of defaults files ------------------------------------------

struct FileRecord {
    const char* option;
    const char* variable;
    const char* description;
};

const FileRecord kFiles[CD_DEFAULT_FILE_COUNT] = {
    {"-g", "QKII_DEFAULTS_FILE", "Qorvex main defaults file"},
    {"-m", "QKII_MODELING_DEFAULTS_FILE", "Modeling defaults file"},
    {"-c", "QKII_CAM_DEFAULTS_FILE", "CAM defaults file"},
    {"-s", "QKII_SMD_DEFAULTS_FILE", "Sheet Metal defaults file"},
    {"-b", "QKII_BODYDES_DEFAULTS_FILE", "Body Design defaults file"},
    {"-d", "QKII_DIE_DEFAULTS_FILE", "Die Engineering/Design defaults file"},
    {"-k", "QKII_CAEMOTION_DEFAULTS_FILE", "CAE Motion defaults file"},
};

// The caller's records, with every byte of each path filled first, so that
// only what the library writes can terminate it.
std::vector<CD_default_file_s> file_info()
{
    std::vector<CD_default_file_s> files(CD_DEFAULT_FILE_COUNT);
    std::memset(files.data(), '#', sizeof(CD_default_file_s) * files.size());
    cdUIgetDefaultFileInfo(files.data());
    return files;
}

TEST(DefaultsFiles, InfoCopiesTheSevenRecords)
{
    std::vector<CD_default_file_s> files = file_info();
    for (int i = 0; i < CD_DEFAULT_FILE_COUNT; ++i) {
        EXPECT_STREQ(files[i].option, kFiles[i].option) << i;
        EXPECT_STREQ(files[i].envVariable, kFiles[i].variable) << i;
        EXPECT_STREQ(files[i].description, kFiles[i].description) << i;
        EXPECT_STREQ(files[i].path, "") << i;
    }
}

TEST(DefaultsFiles, PathsComeFromTheEnvironment)
{
    const std::string longest(256, 'p');
    struct {
        bool set;
        std::string value;
        std::string path;
    } const cases[CD_DEFAULT_FILE_COUNT] = {
        {true, "/site/main.def", "/site/main.def"},
        {false, "", ""},
        {true, longest, longest},
        {true, "", ""},
        {true, longest + "q", ""}, // one too long: a cut path could name another file
        {true, std::string(5000, 'r'), ""},
        {false, "", ""},
    };
    for (int i = 0; i < CD_DEFAULT_FILE_COUNT; ++i) {
        if (cases[i].set)
            setenv(kFiles[i].variable, cases[i].value.c_str(), 1);
        else
            unsetenv(kFiles[i].variable);
    }
    std::vector<CD_default_file_s> files = file_info();
    for (CD_default_file_s& file : files)
        std::memset(file.path, '#', sizeof file.path);
    cdUIgetFileNames(files.data());
    for (int i = 0; i < CD_DEFAULT_FILE_COUNT; ++i)
        EXPECT_EQ(std::string(files[i].path), cases[i].path) << kFiles[i].variable;
    // Only the caller's records were filled.
    EXPECT_STREQ(file_info()[0].path, "");
}

// ---- Reading in blocks ------------------------------------------------------
// The file is read in blocks: pairs that straddle a block boundary in any
// state read as they would in one piece. And a NUL byte ends the value that
// callers see, so trailing blanks before it go.

// Found by fuzzing: the blank before a NUL byte stayed at the end of the
// value that callers see.
TEST(ReaderRegression, ValueEndsAtItsFirstNulByte)
{
    std::string text = "QK_initialUnits: English \t";
    text += '\0';
    text += " rest\nNext: n\n";
    EXPECT_EQ(read_all(text), (std::vector<Pair>{{"QK_initialUnits", "English", 1}, {"Next", "n", 2}}));
}

// A 64 KiB block boundary falls at every offset of one entry that passes
// through each state: a name, blanks, a value with a continuation and an
// escape, a comment, a CR LF line end.
TEST(ReaderBlocks, EntriesStraddlingABlockBoundaryReadWhole)
{
    const std::string entry = "Drafting_arrow-Size_9:   \t a \\\n b\\\\c \"d\" ! note\r\n";
    const Pair expected{"Drafting_arrow-Size_9", "a  b\\c \"d\"", 0};
    const size_t block = 64 * 1024;
    for (size_t shift = 0; shift <= entry.size(); ++shift) {
        // Filler lines of 32 bytes, then a comment that ends where the entry
        // must start for the boundary to fall `shift` bytes into it.
        std::string text;
        int line = 1;
        while (text.size() + 64 < block - shift) {
            text += "Filler_name: value of the line\n";
            ++line;
        }
        text += "!" + std::string(block - shift - text.size() - 2, 'c') + "\n";
        ++line;
        text += entry + "Last: z";
        std::vector<Pair> pairs = read_all(text);
        // Every filler line gives a pair, then the entry and the last one.
        ASSERT_EQ(pairs.size(), static_cast<size_t>(line)) << "shift " << shift;
        Pair wanted = expected;
        wanted.line = line;
        EXPECT_EQ(pairs[line - 2], wanted) << "shift " << shift;
        EXPECT_EQ(pairs.back(), (Pair{"Last", "z", line + 2})) << "shift " << shift;
    }
}

// Names past 80 characters and values past a block keep the same rules when
// a run of them spans blocks.
TEST(ReaderBlocks, LongNamesAndValuesAcrossBlocks)
{
    std::string longName(100'000, 'n');
    std::string longValue;
    for (int i = 0; longValue.size() < 200'000; ++i)
        longValue += "item" + std::to_string(i) + (i % 7 ? " " : "\t");
    longValue += "end";
    std::vector<Pair> pairs = read_all(longName + ": v\nValue: " + longValue + "   \nNext: n\n");
    EXPECT_EQ(pairs, (std::vector<Pair>{{std::string(80, 'n'), "v", 1}, {"Value", longValue, 2}, {"Next", "n", 3}}));
}

} // namespace

// ---- A reader of its own per run ------------------------------------------------

namespace {

// A stream that gives `text` and then fails to read, as a disk error does.
struct FailingSource {
    std::string text;
    size_t position = 0;
};

ssize_t read_then_fail(void* cookie, char* buffer, size_t size)
{
    auto* source = static_cast<FailingSource*>(cookie);
    if (source->position == source->text.size()) {
        errno = EIO;
        return -1;
    }
    size_t count = std::min(size, source->text.size() - source->position);
    std::memcpy(buffer, source->text.data() + source->position, count);
    source->position += count;
    return static_cast<ssize_t>(count);
}

std::vector<std::string> read_all(prefbase::engine::PairReader& reader)
{
    std::vector<std::string> pairs;
    char* name = nullptr;
    char* value = nullptr;
    while (reader.next(&name, &value))
        pairs.push_back(std::string(name) + "=" + value + "@" + std::to_string(reader.line()));
    return pairs;
}

} // namespace

TEST(PairReader, AReadErrorPartWayIsRaisedNotTakenAsTheEnd)
{
    FailingSource source{"a: 1\nb: 2\n"};
    FILE* stream = fopencookie(&source, "r", {read_then_fail, nullptr, nullptr, nullptr});
    ASSERT_NE(stream, nullptr);
    prefbase::engine::PairReader reader(stream);
    char* name = nullptr;
    char* value = nullptr;
    ASSERT_TRUE(reader.next(&name, &value));
    ASSERT_TRUE(reader.next(&name, &value));
    EXPECT_STREQ(name, "b");
    EXPECT_THROW(reader.next(&name, &value), QKS::Error::Exception);
}

TEST(PairReader, LinesPastTheIntRangeStayAtItsLimit)
{
    static char text[] = "a: 1\nb: 2\nc: 3\n";
    prefbase::engine::PairReader reader(fmemopen(text, sizeof text - 1, "r"));
    reader.start_counting_at(INT_MAX - 1);
    EXPECT_EQ(read_all(reader),
              (std::vector<std::string>{"a=1@" + std::to_string(INT_MAX - 1), "b=2@" + std::to_string(INT_MAX),
                                        "c=3@" + std::to_string(INT_MAX)}));
}

TEST(PairReader, ReadersNestWithoutDisturbingTheLegacyCursor)
{
    prefbase::testing::TempDir dir;
    std::string path = dir.write("legacy.dft", "x: 1\ny: 2\nz: 3\n");
    FILE* legacy = nullptr;
    ASSERT_TRUE(cdUIopenDatabase(path.c_str(), &legacy));
    char* name = nullptr;
    char* value = nullptr;
    ASSERT_TRUE(cdUIgetNameValue(legacy, &name, &value));

    static char outerText[] = "a: 1\nb: 2\n";
    static char innerText[] = "c: 3\n\n\nd: 4\n";
    prefbase::engine::PairReader outer(fmemopen(outerText, sizeof outerText - 1, "r"));
    char* outerName = nullptr;
    char* outerValue = nullptr;
    ASSERT_TRUE(outer.next(&outerName, &outerValue));
    {
        prefbase::engine::PairReader inner(fmemopen(innerText, sizeof innerText - 1, "r"));
        EXPECT_EQ(read_all(inner), (std::vector<std::string>{"c=3@1", "d=4@4"}));
    }
    EXPECT_STREQ(outerName, "a");
    EXPECT_EQ(read_all(outer), (std::vector<std::string>{"b=2@2"}));

    EXPECT_STREQ(name, "x");
    ASSERT_TRUE(cdUIgetNameValue(legacy, &name, &value));
    EXPECT_STREQ(name, "y");
    EXPECT_EQ(cdUIgetLineNumber(), 2);
    cdUIcloseDatabase(legacy);
}
