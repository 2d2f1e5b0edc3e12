// Checking a definition line or a pattern with the reason: the status of the
// validation, the text of the rule that is broken and where it stands.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "prefbase/linefont.h"
#include "tests/linefont/linefont_test_support.h"

namespace {

using prefbase::testing::SymbolLookup;

// The three results of a check, gathered so that each table row can be compared field by field.
struct Checked {
    LFD_status_t status;
    std::string reason;
    int position;
};

// Position starts at -1, so a row that expects 0 passes only if the check writes it. The reason
// array becomes a std::string, so it must come back NUL-terminated.
Checked check_line(const std::string& line, bool isPartOpen = false)
{
    char reason[PREFBASE_LINEFONT_REASON_SIZE];
    int position = -1;
    LFD_status_t status = prefbase_linefont_check_line(line.c_str(), isPartOpen, reason, sizeof reason, &position);
    return {status, reason, position};
}

// What validation itself answers for the line.
LFD_status_t validated(std::string line, bool isPartOpen = false)
{
    // The line is taken by value because decomposition upper-cases the name inside the buffer it
    // is given, so the caller's string stays intact. The name and pattern buffers each hold one
    // byte more than their limit, for the terminator.
    char name[LFD_MAX_NAME_LENGTH + 1];
    char pattern[LFD_MAX_ELEMENTS + 1];
    bool flag = false;
    return LFD_decompose_line_font_and_validate(line.data(), isPartOpen, name, pattern, &flag);
}

class Check : public ::testing::Test {
protected:
    // Registers the test symbol lookup, which knows ARROW but not NOPE.
    void SetUp() override { SymbolLookup::install(); }
};

TEST_F(Check, TellsTheRuleALineBreaksAndWhere)
{
    struct Case {
        std::string line;
        bool isPartOpen;
        LFD_status_t status;
        std::string reason;
        int position; // 1-based byte of the line; 0 for the whole line
    };
    // Thirty characters fit; sixteen of two bytes each do not, as a name is
    // kept in bytes.
    std::string longName;
    // Appending sixteen times gives 32 bytes; the matching row expects the reason to report 31.
    for (int i = 0; i < 16; ++i)
        longName += "\xc3\x89";
    // Positions are 1-based bytes of the whole line. In "DOTTED \" .\t.\" Y" the name takes bytes
    // 1 to 6, the space 7, the quote 8, a space 9 and the dot 10, so the tab is byte 11. Rules
    // about the whole pattern, such as its length or its element count, give 0. A missing flag
    // points at byte 9 of "X \"- -\" ", just past the end. Only some reasons carry the
    // "LFD_invalid_data: " prefix, so each row gives the exact text.
    const std::vector<Case> cases = {
        {"DOTTED \" .\t.\" Y", false, LFD_invalid_data, "LFD_invalid_data: Found an unexpected character [\t]", 11},
        {"X \"- \xff-\" Y", false, LFD_invalid_data, "LFD_invalid_data: Found an unexpected character [\xff]", 6},
        {"X \"- -\" ", false, LFD_invalid_data, "Found nothing but spaces in the pattern", 9},
        {"X \"- -\" Q", false, LFD_invalid_data, "Could not find a trailing delimeter", 9},
        {"X \"- -", false, LFD_invalid_data, "LFD_invalid_data: Could not find second double quote", 3},
        {"X - -", false, LFD_invalid_data, "LFD_invalid_data: double_quote_pos == -1", 0},
        {" \"- -\" Y", false, LFD_invalid_data, "LFD_invalid_data: Name len is zero or too large: 0", 1},
        {longName + " \"- -\" Y", false, LFD_invalid_data, "LFD_invalid_data: Name len is zero or too large: 31", 1},
        {"X \"\" Y", false, LFD_invalid_data, "Invalid pattern length 0", 0},
        {"X \"" + std::string(140, '-') + "\" Y", false, LFD_invalid_data, "Invalid pattern length 140", 0},
        {"X \"-\" Y", false, LFD_invalid_data, "Invalid: Number of elements [1] < 2 & No Symbol", 0},
        {"X \"- -3\" Y", false, LFD_invalid_data, "Invalid repeat_count = 3", 7},
        {"X \"- 9999999999-\" Y", false, LFD_invalid_data, "repeat_count is larger than 2147483647", 6},
        {"X \"- 2<ARROW>\" Y", false, LFD_invalid_data, "repeat_count [2] > 1", 7},
        {"X \"- <ARROW\" Y", false, LFD_invalid_data, "Missing a \">\", found invalid character W", 11},
        {"X \"- <AR!W>\" Y", false, LFD_invalid_data, "Found invalid character [!] {int value 33}", 9},
        {"X \"- <ABCDEFGHI>\" Y", false, LFD_invalid_data, "symbol_name->len = 8 which is >= 8", 15},
        {"X \"- <>\" Y", false, LFD_invalid_data, "symbol_length = 0, <= 0", 7},
        {"X \"- <NOPE>\" Y", true, LFD_symbol_not_found, "Failed to find symbol [NOPE]", 6},
        {"X \"- <NOPE>\" Y", false, LFD_success, "", 0}, // no part open: kept unverified
        {"centre \" - ------\" n trailing words", false, LFD_success, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The unknown symbol NOPE fails only when a part is open. Without an open part the check
        // keeps it unverified and succeeds, and so does validation.
        Checked checked = check_line(c.line, c.isPartOpen);
        EXPECT_EQ(checked.status, c.status);
        EXPECT_EQ(checked.reason, c.reason);
        EXPECT_EQ(checked.position, c.position);
        // One code decides: the check never disagrees with validation.
        EXPECT_EQ(checked.status, validated(c.line, c.isPartOpen));
    }
}

TEST_F(Check, TellsTheRuleAPatternBreaks)
{
    char reason[PREFBASE_LINEFONT_REASON_SIZE];
    int position = -1;
    // In the pattern form, positions count bytes of the pattern alone: the x of "- x" is byte 3.
    EXPECT_EQ(prefbase_linefont_check_pattern("- x", false, reason, sizeof reason, &position), LFD_invalid_data);
    EXPECT_STREQ(reason, "LFD_invalid_data: Found an unexpected character [x]");
    EXPECT_EQ(position, 3);
    // After a success the reason is emptied and position is set to 0, overwriting what the failed
    // call before it left.
    EXPECT_EQ(prefbase_linefont_check_pattern(" - <ARROW>", true, reason, sizeof reason, &position), LFD_success);
    EXPECT_STREQ(reason, "");
    EXPECT_EQ(position, 0);
    // A null pattern is read as an empty one and breaks the length rule.
    EXPECT_EQ(prefbase_linefont_check_pattern(nullptr, false, reason, sizeof reason, &position), LFD_invalid_data);
    EXPECT_STREQ(reason, "Invalid pattern length 0");
}

TEST_F(Check, KeepsToTheCallersBuffersAndLine)
{
    // The line is const, so the check must not upper-case its name in place the way decomposition
    // does.
    const char line[] = "lower \"- -\" Y";
    // Eight bytes of '#' but a size of 5 passed: the reason is cut to four characters plus its
    // terminator, and byte 5 must still hold '#'.
    char reason[8];
    std::memset(reason, '#', sizeof reason);
    EXPECT_EQ(prefbase_linefont_check_line("X \"- -", false, reason, 5, nullptr), LFD_invalid_data);
    EXPECT_STREQ(reason, "LFD_"); // cut to the room given
    EXPECT_EQ(reason[5], '#');    // and nothing written past it
    // A null reason buffer with size 0 and a null position are both accepted.
    EXPECT_EQ(prefbase_linefont_check_line(line, false, nullptr, 0, nullptr), LFD_success);
    EXPECT_STREQ(line, "lower \"- -\" Y"); // not upper-cased in place
    int position = -1;
    // A null line fails with position 0, the whole-line position.
    EXPECT_EQ(prefbase_linefont_check_line(nullptr, false, nullptr, 0, &position), LFD_invalid_data);
    EXPECT_EQ(position, 0);
}

} // namespace
