// The defaults-file reader reads its file in blocks: pairs that straddle a
// block boundary in any state read as they would in one piece. And a NUL
// byte ends the value that callers see, so trailing blanks before it go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "prefbase/defaults_file.h"
#include "tests/support/test_support.h"

namespace {

using prefbase::testing::TempDir;

struct Pair {
    std::string name;
    std::string value;
    int line = 0;
    bool operator==(const Pair&) const = default;
};

std::vector<Pair> read_all(const std::string& text)
{
    TempDir dir;
    FILE* stream = nullptr;
    EXPECT_TRUE(cdUIopenDatabase(dir.write("blocks.dft", text).c_str(), &stream));
    std::vector<Pair> pairs;
    char* name = nullptr;
    char* value = nullptr;
    while (cdUIgetNameValue(stream, &name, &value))
        pairs.push_back({name, value, cdUIgetLineNumber()});
    cdUIcloseDatabase(stream);
    return pairs;
}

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
