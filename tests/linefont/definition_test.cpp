// Line-font definitions: loading definition files in two phases, the
// built-in fonts, default to current, the symbol font file name and the
// by-reference entry points, through the exported interface.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "prefbase/linefont.h"
#include "prefbase/platform/solra.h"
#include "tests/linefont/linefont_test_support.h"
#include "tests/support/test_support.h"

namespace {

using namespace prefbase::testing;

// Paths are built from PREFBASE_SOURCE_DIR, so the tests read the repository's example file and
// fixture directly.
const std::string kStandard = std::string(PREFBASE_SOURCE_DIR) + "/examples/linefonts/standard.fnt";
const std::string kBadLine5 = std::string(PREFBASE_SOURCE_DIR) + "/tests/linefont/fixtures/bad_line5.fnt";

// Names and patterns of definable fonts 1 to 6 in order; standard.fnt is expected to define
// exactly these.
const char* const kBuiltInNames[] = {"DASHED", "PHANTOM",     "CENTER_LINE",
                                     "DOTTED", "LONG_DASHED", "DOTTED_DASHED"};
const char* const kBuiltInPatterns[] = {" -", " - - ------", " - ------", " .", "  ------", " . ---"};

// Current names are indexed by line font: definable font n sits at slot n, one past its pattern
// slot, and slot 0 stays empty after a load.
std::string current_name(int line_font)
{
    return std::string(lfdcom.font_name[line_font - 1],
                       static_cast<size_t>(lfdcom.font_name_length[line_font - 1]));
}

// Patterns, unlike names, are indexed by definable font, so pattern n is at slot n - 1.
std::string current_pattern(int font)
{
    return std::string(lfdcom.font_pattern[font - 1],
                       static_cast<size_t>(lfdcom.font_pattern_length[font - 1]));
}

// The default block indexes names by definable font, unlike the current block, so default_name(6)
// and current_name(7) hold the same font.
std::string default_name(int font)
{
    return std::string(cdfcmi.font_name[font - 1], static_cast<size_t>(cdfcmi.font_name_length[font - 1]));
}

// Works for any counted text with text and length fields, such as the definition and symbol file
// names.
template <class Text> std::string counted(const Text& text)
{
    return std::string(text.text, static_cast<size_t>(text.length));
}

// The six built-in fonts as definition lines after a header.
std::string standard_lines()
{
    // A header and then six definition lines with flag Y make the seven lines a load needs; one
    // line fewer ends in CFI_ERROR_END_OF_FILE.
    std::string text = "header\n";
    for (int i = 0; i < FONT_NUM_DEFINABLE; ++i)
        text += std::string(kBuiltInNames[i]) + " \"" + kBuiltInPatterns[i] + "\" Y\n";
    return text;
}

// Counts the entries of /proc/self/fd, which on Linux lists open descriptors. The iterator's own
// descriptor is counted every time, so two counts still compare.
int open_descriptors()
{
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

class Definition : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both global blocks are zeroed so that each test starts from the same state whatever ran
        // before.
        std::memset(&lfdcom, 0, sizeof lfdcom);
        std::memset(&cdfcmi, 0, sizeof cdfcmi);
        SymbolLookup::install();
        // As the first symbol lookup of a process would, so that lookups
        // during a test leave the current definition alone.
        LFD_load_symbol_file_name_from_cust_dflts();
    }

    // Both blocks as they stand, to show that a failed load changed nothing.
    struct Blocks {
        // Copies of both blocks; unchanged compares them byte for byte with the live globals.
        lfdcom_s current;
        cdfcmi_s defaults;
        bool unchanged() const
        {
            return std::memcmp(&current, &lfdcom, sizeof lfdcom) == 0 &&
                   std::memcmp(&defaults, &cdfcmi, sizeof cdfcmi) == 0;
        }
    };
    static Blocks blocks() { return {lfdcom, cdfcmi}; }

    // Some state in both blocks that a load could disturb.
    static void settle_both()
    {
        // As ResetsToTheBuiltInFonts shows, these two calls put the built-in fonts into the
        // current and default blocks. The load then sets the default block from standard.fnt.
        LFD_make_qk_dflt_line_font_def_current(false);
        lfd005();
        // On failure, ASSERT_EQ only returns from this helper; the calling test carries on.
        ASSERT_EQ(LFD_load_font_definition_file(LFD_load_to_default_definition, kStandard.c_str(), false), 0);
    }

    // A temporary directory for the definition files that each test writes.
    TempDir dir;
};

TEST_F(Definition, StandardFileGivesTheBuiltInFonts)
{
    // The built-in elements are captured and then the current block is zeroed, so the values
    // compared afterwards can only come from the file.
    LFD_make_qk_dflt_line_font_def_current(false);
    std::vector<std::vector<Element>> builtIn;
    for (int font = 1; font <= FONT_NUM_DEFINABLE; ++font)
        builtIn.push_back(current_elements(font));
    std::memset(&lfdcom, 0, sizeof lfdcom);

    ASSERT_EQ(LFD_load_font_definition_file(LFD_load_to_current_definition, kStandard.c_str(), false), 0);
    for (int font = 1; font <= FONT_NUM_DEFINABLE; ++font) {
        SCOPED_TRACE(font);
        EXPECT_EQ(current_elements(font), builtIn[font - 1]);
        EXPECT_EQ(current_name(font + 1), kBuiltInNames[font - 1]);
        EXPECT_EQ(current_pattern(font), kBuiltInPatterns[font - 1]);
        // Flag 1 marks a font loaded from a file with Y; the built-in fonts carry 2 instead.
        EXPECT_EQ(lfdcom.font_flag[font - 1], 1);
    }
    EXPECT_EQ(lfdcom.font_name_length[0], 0);
    // Only the simple name is kept, without the directory.
    EXPECT_EQ(counted(lfdcom.definition_file_name), "standard.fnt");
    // Font 3, " - ------", traced: one space, one dash, one space, then a run of six dashes.
    EXPECT_EQ(current_elements(3), (std::vector<Element>{{S, 1}, {D, 1}, {S, 1}, {D, 6}}));
}

TEST_F(Definition, BadFifthLineChangesNothingInEitherBlock)
{
    // The load must check every line before it stores any, so the bad fifth line stops both
    // destinations and leaves both blocks untouched.
    settle_both();
    Blocks before = blocks();
    EXPECT_EQ(LFD_load_font_definition_file(LFD_load_to_current_definition, kBadLine5.c_str(), false),
              LFD_invalid_data);
    EXPECT_EQ(LFD_load_font_definition_file(LFD_load_to_default_definition, kBadLine5.c_str(), false),
              LFD_invalid_data);
    EXPECT_TRUE(before.unchanged());
}

TEST_F(Definition, FileShapes)
{
    struct Case {
        const char* what;
        std::string text;
        int status;
    };
    std::string six_lines = standard_lines();
    // Erasing from the last DOTTED_DASHED drops the seventh line, leaving the header and five
    // definitions.
    six_lines.erase(six_lines.rfind("DOTTED_DASHED"));
    // Fewer than seven lines gives end of file. A missing final newline, CRLF line ends and
    // anything after the seventh line are accepted. The unknown symbol fails only because a part
    // is opened here.
    const std::vector<Case> cases = {
        {"six lines", six_lines, CFI_ERROR_END_OF_FILE},
        {"empty", "", CFI_ERROR_END_OF_FILE},
        {"header only", "header\n", CFI_ERROR_END_OF_FILE},
        {"no line end at the end", standard_lines().substr(0, standard_lines().size() - 1), LFD_success},
        {"lines after the seventh", standard_lines() + "garbage \"\" Q\n\x01\x02\n", LFD_success},
        {"carriage returns",
         "h\r\nA \" -\" Y\r\nB \" .\" n\r\nC \" -\" Y\r\nD \" -\" Y\r\nE \" -\" Y\r\nF \" -\" Y\r\n",
         LFD_success},
        {"symbol unknown in an open part",
         "h\nA \"<NOSUCH>\" Y\nB \" .\" n\nC \" -\" Y\nD \" -\" Y\nE \" -\" Y\nF \" -\" Y\n",
         LFD_symbol_not_found},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Resettled for every row, so the snapshot reflects the same state each time.
        settle_both();
        Blocks before = blocks();
        std::string path = dir.write("shape.fnt", c.text);
        // Validate-only must leave both blocks alone whatever its status. A failing file must also
        // leave them alone when it is loaded to current.
        int status = LFD_load_font_definition_file(LFD_validate_only, path.c_str(), true);
        EXPECT_EQ(status, c.status);
        EXPECT_TRUE(before.unchanged());
        if (c.status != LFD_success) {
            EXPECT_EQ(LFD_load_font_definition_file(LFD_load_to_current_definition, path.c_str(), true),
                      c.status);
            EXPECT_TRUE(before.unchanged());
        }
    }
}

TEST_F(Definition, NothingStoredForValidateOnlyOrAnUnknownDestination)
{
    settle_both();
    Blocks before = blocks();
    // Validate-only succeeds on the standard file yet stores nothing. The destinations 0, 3 and -2
    // are not accepted and give LFD_invalid_data.
    EXPECT_EQ(LFD_load_font_definition_file(LFD_validate_only, kStandard.c_str(), false), LFD_success);
    for (int where : {0, 3, -2})
        EXPECT_EQ(LFD_load_font_definition_file(static_cast<LFD_where_to_load_font_definition_t>(where),
                                                kStandard.c_str(), false),
                  LFD_invalid_data);
    EXPECT_TRUE(before.unchanged());
}

TEST_F(Definition, FilesThatDoNotOpen)
{
    // A missing file and a directory both give CFI_ERROR_CANNOT_OPEN.
    EXPECT_EQ(LFD_load_font_definition_file(LFD_load_to_current_definition, (dir.path() / "none.fnt").c_str(),
                                            false),
              CFI_ERROR_CANNOT_OPEN);
    EXPECT_EQ(LFD_load_font_definition_file(LFD_load_to_current_definition, dir.path().c_str(), false),
              CFI_ERROR_CANNOT_OPEN);
}

TEST_F(Definition, FileIsClosedWhenAPhaseStopsEarly)
{
    std::string short_file = dir.write("short.fnt", "header\nA \" -\" Y\n");
    std::string unknown_symbol = dir.write("symbol.fnt", "h\nA \" -\" Y\nB \"<NOSUCH>\" Y\n");
    // Each call stops in a different way: a bad line, a short file, and an unknown symbol with a
    // part open. Run three times, one leaked descriptor per call would raise the count by nine.
    int open = open_descriptors();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(LFD_load_font_definition_file(LFD_load_to_current_definition, kBadLine5.c_str(), false),
                  LFD_invalid_data);
        EXPECT_EQ(LFD_load_font_definition_file(LFD_load_to_default_definition, short_file.c_str(), false),
                  CFI_ERROR_END_OF_FILE);
        EXPECT_EQ(LFD_load_font_definition_file(LFD_validate_only, unknown_symbol.c_str(), true),
                  LFD_symbol_not_found);
    }
    EXPECT_EQ(open_descriptors(), open);
}

TEST_F(Definition, DefaultDefinitionThenCopiedToCurrent)
{
    lfdcom_s before = lfdcom;
    // In this file, " 2-" gives font 1 one space and a dash of two, and "n" clears font 2's flag.
    // The last line, named in lower case, holds only the ARROW symbol with flag N.
    std::string path = dir.write(
        "mine.fnt", "h\nA \" 2-\" Y\nB \" .\" n\nC \" -\" Y\nD \" -\" Y\nE \" -\" Y\nlast \"<ARROW>\" N\n");
    ASSERT_EQ(LFD_load_font_definition_file(LFD_load_to_default_definition, path.c_str(), false), 0);
    // Loading to the default must leave the current block byte for byte as it was.
    EXPECT_EQ(std::memcmp(&before, &lfdcom, sizeof lfdcom), 0);
    EXPECT_EQ(default_name(6), "LAST");
    EXPECT_EQ(cdfcmi.font_flag[1], 0);
    EXPECT_EQ(counted(cdfcmi.definition_file_name), "mine.fnt");

    // Copies the default block to current: names, patterns, flags, file name and elements.
    LFD_make_cust_dflt_line_font_def_current(false);
    EXPECT_EQ(current_name(7), "LAST");
    EXPECT_EQ(current_pattern(6), "<ARROW>");
    EXPECT_EQ(lfdcom.font_flag[5], 0);
    EXPECT_EQ(lfdcom.font_flag[0], 1);
    EXPECT_EQ(counted(lfdcom.definition_file_name), "mine.fnt");
    EXPECT_EQ(current_elements(1), (std::vector<Element>{{S, 1}, {D, 2}}));
    // The symbol's magnitude is the factor 2.5 that the lookup returns for ARROW.
    EXPECT_EQ(current_elements(6), (std::vector<Element>{{Y, 2.5}}));
}

TEST_F(Definition, DamagedDefaultLengthsStayInsideTheFields)
{
    lfd005();
    // Lengths out of range are clamped when copied: 1000 becomes the 32 of a name, -5 becomes 0,
    // 264 the 132 of a pattern, and 9999 the 60 of a file name. The name length moves from default
    // slot 0 to current slot 1.
    cdfcmi.font_name_length[0] = 1000;
    cdfcmi.font_pattern_length[1] = -5;
    cdfcmi.font_pattern_length[2] = 264;
    cdfcmi.definition_file_name.length = 9999;
    LFD_make_cust_dflt_line_font_def_current(false);
    EXPECT_EQ(lfdcom.font_name_length[1], 32);
    EXPECT_EQ(lfdcom.font_pattern_length[1], 0);
    EXPECT_EQ(lfdcom.font_pattern_length[2], 132);
    EXPECT_EQ(lfdcom.definition_file_name.length, 60);
}

TEST_F(Definition, ResetsToTheBuiltInFonts)
{
    settle_both();
    // A reset after a load: the flags become 2 and both file names become empty.
    LFD_make_qk_dflt_line_font_def_current(false);
    lfd005();
    for (int font = 1; font <= FONT_NUM_DEFINABLE; ++font) {
        EXPECT_EQ(current_name(font + 1), kBuiltInNames[font - 1]);
        EXPECT_EQ(current_pattern(font), kBuiltInPatterns[font - 1]);
        EXPECT_EQ(lfdcom.font_flag[font - 1], 2);
        EXPECT_EQ(default_name(font), kBuiltInNames[font - 1]);
        EXPECT_EQ(cdfcmi.font_pattern_length[font - 1],
                  static_cast<int>(std::strlen(kBuiltInPatterns[font - 1])));
        EXPECT_EQ(cdfcmi.font_flag[font - 1], 2);
    }
    EXPECT_EQ(lfdcom.definition_file_name.length, 0);
    EXPECT_EQ(cdfcmi.definition_file_name.length, 0);
    // Stored blank-padded to 32 characters.
    EXPECT_EQ(std::string(lfdcom.font_name[1], 32), "DASHED" + std::string(26, ' '));
    // Font 5, "  ------", is two spaces and then six dashes.
    EXPECT_EQ(current_elements(5), (std::vector<Element>{{S, 2}, {D, 6}}));
}

TEST_F(Definition, Lfd030GivesFontNames)
{
    LFD_make_qk_dflt_line_font_def_current(false);
    struct Case {
        int index;
        std::string name;
    } cases[] = {{1, "DASHED"}, {6, "DOTTED_DASHED"}, {0, ""}, {7, ""}, {-1, ""}, {INT32_MIN, ""}};
    for (const Case& c : cases) {
        int index = c.index;
        int length = -1;
        // Names come back as bytes in a 32-byte int array. Length starts at -1, so the
        // out-of-range indexes pass only if lfd030 writes 0.
        int name[8] = {};
        lfd030(&index, &length, name);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(name), static_cast<size_t>(length)), c.name) << c.index;
    }
}

TEST_F(Definition, Lfd021MakesACountedPatternCurrent)
{
    // Length 4 takes only " 3- " of the buffer: one space, a dash of three and one space; the rest
    // is ignored.
    int font = 2, length = 4, status = -1;
    int pattern[8] = {};
    std::memcpy(pattern, " 3- trailing", 12);
    lfd021(&font, &length, pattern, false, &status);
    EXPECT_EQ(status, LFD_success);
    EXPECT_EQ(current_elements(2), (std::vector<Element>{{S, 1}, {D, 3}, {S, 1}}));

    lfdcom_s before = lfdcom;
    std::memcpy(pattern, " -", 3);
    // Font -1 is accepted without storing; 0 and 7 fall outside 1 to 6 and fail.
    for (int bad_font : {0, 7, -1}) {
        font = bad_font;
        length = 2;
        lfd021(&font, &length, pattern, false, &status);
        EXPECT_EQ(status, bad_font == -1 ? LFD_success : LFD_invalid_data) << bad_font;
    }
    font = 2;
    std::memcpy(pattern, " -- untouched", 13);
    // Lengths outside 1 to 132 fail, and the buffer itself must stay as it was given.
    for (int bad_length : {-1, 0, 133, INT32_MAX}) {
        length = bad_length;
        lfd021(&font, &length, pattern, false, &status);
        EXPECT_EQ(status, LFD_invalid_data) << bad_length;
    }
    EXPECT_EQ(std::memcmp(pattern, " -- untouched", 13), 0);
    // Neither the -1 font nor any failing call may change the current block.
    EXPECT_EQ(std::memcmp(&before, &lfdcom, sizeof lfdcom), 0);
}

TEST_F(Definition, CountedPathAndLongSimpleNames)
{
    // A simple name of 70 characters is shortened to the 60 of the default
    // definition and kept whole in the current one.
    std::string simple = std::string(66, 'n') + ".fnt";
    std::string path = dir.write(simple, standard_lines());
    ASSERT_EQ(LFD_load_font_definition_file(LFD_load_to_default_definition, path.c_str(), false), 0);
    EXPECT_EQ(counted(cdfcmi.definition_file_name), simple.substr(0, 60));

    // In the counted form, buffer[0] holds the byte length and the path starts at buffer[1]. The
    // ints after it are -1, so no terminator follows and only the length can end the path.
    std::vector<int> buffer(2 + path.size() / sizeof(int) + 1, -1);
    buffer[0] = static_cast<int>(path.size());
    std::memcpy(&buffer[1], path.data(), path.size());
    ASSERT_EQ(LFD_load_font_definition_file(LFD_load_to_current_definition, buffer.data(), false), 0);
    EXPECT_EQ(counted(lfdcom.definition_file_name), simple);

    // A negative count gives LFD_invalid_data.
    buffer[0] = -3;
    EXPECT_EQ(LFD_load_font_definition_file(LFD_load_to_current_definition, buffer.data(), false),
              LFD_invalid_data);
}

TEST_F(Definition, SymbolFileNameFromTheDefaults)
{
    struct Case {
        int length;
        std::string expected;
    } cases[] = {{14, "qk_default.sbf"},
                 {0, "dummy.sbf"},
                 {-4, "dummy.sbf"},
                 {65, "dummy.sbf"},
                 {64, std::string(64, 's')}};
    for (const Case& c : cases) {
        // Filled with 's' past the real name, so a length read too far would show as extra 's'
        // characters.
        std::memset(cdfcmi.symbol_file_name.text, 's', sizeof cdfcmi.symbol_file_name.text);
        std::memcpy(cdfcmi.symbol_file_name.text, "qk_default.sbf", 14);
        if (c.length == 64)
            std::memset(cdfcmi.symbol_file_name.text, 's', 64);
        // Lengths 14 and 64 are used as given; 0, -4 and 65 fall back to dummy.sbf.
        cdfcmi.symbol_file_name.length = c.length;
        LFD_load_symbol_file_name_from_cust_dflts();
        EXPECT_EQ(counted(lfdcom.symbol_file_name), c.expected) << c.length;
        char line[] = "ARROWS \"<ARROW>\" Y";
        char name[LFD_MAX_NAME_LENGTH + 1];
        char pattern[LFD_MAX_ELEMENTS + 1];
        bool flag = false;
        // With a part open the line's symbol is looked up, which shows the symbol file name the
        // lookup received.
        ASSERT_EQ(LFD_decompose_line_font_and_validate(line, true, name, pattern, &flag), LFD_success);
        EXPECT_EQ(SymbolLookup::lastFile, c.expected);
    }
}

} // namespace
