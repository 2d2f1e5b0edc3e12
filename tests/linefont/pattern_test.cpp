// The line-font pattern language: decomposition, limits, symbols, making a
// pattern current, and definition lines.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "prefbase/linefont/linefont_internal.h"
#include "tests/linefont/linefont_test_support.h"

namespace {

using namespace prefbase::testing;
using prefbase::linefont::validate_line_font_pattern;

// What validate_line_font_pattern returned: its status and the first count entries of its three
// tables.
struct Decomposed {
    LFD_status_t status;
    std::vector<Element> elements;
    std::vector<uint32_t> tags;
};

// Tables exactly as large as the language allows, so that a write past them
// shows under the sanitizers.
Decomposed decompose(const std::string& pattern, bool isPartOpen = true)
{
    // Filled with sentinels, so an entry the decomposition never wrote stands out.
    std::vector<double> magnitude(LFD_MAX_ELEMENTS, -1.0);
    std::vector<int> kind(LFD_MAX_ELEMENTS, -1);
    std::vector<uint32_t> tag(LFD_MAX_ELEMENTS, 99);
    int count = -1;
    Decomposed result{};
    result.status = validate_line_font_pattern(-1, pattern.c_str(), isPartOpen, &count, magnitude.data(),
                                               kind.data(), tag.data());
    // On failure, count may still cover the elements read before the error, so "-" shows {D, 1}
    // together with LFD_invalid_data.
    for (int i = 0; i < count; ++i) {
        result.elements.push_back({kind[i], magnitude[i]});
        result.tags.push_back(tag[i]);
    }
    return result;
}

class Pattern : public ::testing::Test {
protected:
    // Each test starts with the lookup installed, which undoes any null registration made by an
    // earlier test.
    void SetUp() override { SymbolLookup::install(); }
};

TEST_F(Pattern, DecomposesRunsCountsAndSymbols)
{
    struct Case {
        std::string pattern;
        LFD_status_t status;
        std::vector<Element> elements;
    };
    // Traced: " -2-" is a space, a dash, then a count of 2 on the next dash, which joins the run:
    // 1 + 2 = 3. A trailing count with nothing after it fails unless it is 1. Symbol names may be
    // lower case and take the lookup's factor as magnitude. An 8-character name fits and a
    // 9-character one does not. A space plus 131 dashes is 132 characters and fits; one more dash
    // fails.
    const std::vector<Case> cases = {
        {" -", LFD_success, {{S, 1}, {D, 1}}},
        {" - ------", LFD_success, {{S, 1}, {D, 1}, {S, 1}, {D, 6}}},
        {" . ---", LFD_success, {{S, 1}, {P, 1}, {S, 1}, {D, 3}}},
        {"  ------", LFD_success, {{S, 2}, {D, 6}}},
        {"-", LFD_invalid_data, {{D, 1}}}, // counted, but one element and no symbol
        {"------", LFD_invalid_data, {{D, 6}}},
        {"<ARROW>", LFD_success, {{Y, 2.5}}},
        {"<arrow> -", LFD_success, {{Y, 2.5}, {S, 1}, {D, 1}}},
        {"-<ARROW>-", LFD_success, {{D, 1}, {Y, 2.5}, {D, 1}}}, // a symbol always ends a run
        {"<MARK8CHR>", LFD_success, {{Y, 1.5}}},
        {"<MARK8CHRS>", LFD_invalid_data, {}},
        {"<>", LFD_invalid_data, {}},
        {"<AB", LFD_invalid_data, {}},
        {"<A B>", LFD_invalid_data, {}},
        {"<A!>", LFD_invalid_data, {}},
        {"", LFD_invalid_data, {}},
        {" " + std::string(131, '-'), LFD_success, {{S, 1}, {D, 131}}},
        {" " + std::string(132, '-'), LFD_invalid_data, {}},
        {" 3- -", LFD_success, {{S, 1}, {D, 3}, {S, 1}, {D, 1}}},
        {" -2-", LFD_success, {{S, 1}, {D, 3}}},
        {"- 3", LFD_invalid_data, {{D, 1}, {S, 1}}},
        {"- 1", LFD_success, {{D, 1}, {S, 1}}},
        {"0- -", LFD_success, {{D, 0}, {S, 1}, {D, 1}}},
        {"3<A>", LFD_invalid_data, {}},
        {"-\t-", LFD_invalid_data, {}},
        {"- x", LFD_invalid_data, {}},
        // Counts: at most 21 digits, at most the int32 maximum.
        {std::string(20, '0') + "2- -", LFD_success, {{D, 2}, {S, 1}, {D, 1}}},
        {std::string(21, '0') + "2- -", LFD_invalid_data, {}},
        {"2147483647- -", LFD_success, {{D, 2147483647.0}, {S, 1}, {D, 1}}},
        {"2147483648- -", LFD_invalid_data, {}},
        {"99999999999999999999999999999- -", LFD_invalid_data, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("pattern [" + c.pattern + "]");
        Decomposed result = decompose(c.pattern);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.elements, c.elements);
    }
}

TEST_F(Pattern, FillsAllTableEntries)
{
    std::string pattern;
    // Pairs of " -" give exactly LFD_MAX_ELEMENTS elements, so the last table entry must be
    // written and nothing past it.
    for (int i = 0; i < LFD_MAX_ELEMENTS / 2; ++i)
        pattern += " -";
    Decomposed result = decompose(pattern);
    EXPECT_EQ(result.status, LFD_success);
    ASSERT_EQ(result.elements.size(), static_cast<size_t>(LFD_MAX_ELEMENTS));
    EXPECT_EQ(result.elements.back(), (Element{D, 1}));
}

TEST_F(Pattern, SymbolsGoThroughTheHostLookup)
{
    // The name reaches the lookup upper-cased, and non-symbol elements get tag 0.
    Decomposed found = decompose("<arrow> -");
    EXPECT_EQ(SymbolLookup::lastName, "ARROW");
    EXPECT_EQ(found.tags, (std::vector<uint32_t>{77, 0, 0}));

    EXPECT_EQ(decompose("<NOSUCH> -", true).status, LFD_symbol_not_found);
    // Without an open part, an unknown symbol is kept with magnitude 1 and tag 0.
    Decomposed unverified = decompose("<NOSUCH> -", false);
    EXPECT_EQ(unverified.status, LFD_success);
    EXPECT_EQ(unverified.elements.front(), (Element{Y, 1.0}));
    EXPECT_EQ(unverified.tags.front(), 0u);

    // With no hooks registered, any symbol fails even without an open part, while plain patterns
    // still decompose.
    PREFBASE_register_frustrum(nullptr);
    EXPECT_EQ(decompose("<ARROW>", false).status, LFD_invalid_data);
    EXPECT_EQ(decompose(" -").status, LFD_success);
}

TEST_F(Pattern, MakeCurrentStoresOnlyValidPatternsOfDefinableFonts)
{
    char four[] = " - ------";
    char two[] = " -";
    char bad[] = "- x";
    // " - ------" goes into font 3: a space, a dash, a space and six dashes.
    ASSERT_EQ(LFD_make_line_font_pattern_current(3, four, false), LFD_success);
    EXPECT_EQ(current_elements(3), (std::vector<Element>{{S, 1}, {D, 1}, {S, 1}, {D, 6}}));

    // A bad pattern, font -1 and every font outside 1 to 6 must leave this snapshot unchanged;
    // font -1 still reports success.
    lfdcom_s before = lfdcom;
    EXPECT_EQ(LFD_make_line_font_pattern_current(3, bad, false), LFD_invalid_data);
    EXPECT_EQ(LFD_make_line_font_pattern_current(-1, two, false), LFD_success);
    for (int font_number : {0, 7, -2, 100, INT_MIN, INT_MAX})
        EXPECT_EQ(LFD_make_line_font_pattern_current(font_number, two, false), LFD_invalid_data)
            << font_number;
    EXPECT_EQ(std::memcmp(&before, &lfdcom, sizeof lfdcom), 0);

    // A shorter pattern leaves the entries after its elements as they were.
    ASSERT_EQ(LFD_make_line_font_pattern_current(3, two, false), LFD_success);
    EXPECT_EQ(lfdcom.num_elements[2], 2);
    EXPECT_EQ(lfdcom.element_type[2][3], D);
    EXPECT_EQ(lfdcom.magnitude[2][3], 6.0);
}

TEST_F(Pattern, DefinitionLines)
{
    struct Case {
        std::string line;
        LFD_status_t status;
        std::string name = "";
        std::string pattern = "";
        bool flag = false;
    };
    const std::string eAcute = "\xC3\xA9";
    // Y, y and Yes set the flag, n and N clear it, and trailing words are ignored, while a missing
    // or other flag fails. The name may meet the quote with no space between, holds up to 30
    // bytes, keeps non-ASCII bytes as they are, and may not start with a space.
    const std::vector<Case> cases = {
        {"DASHED \" -\" Y", LFD_success, "DASHED", " -", true},
        {"dashed \" -\" n", LFD_success, "DASHED", " -", false},
        {"DASHED \" -\" Yes", LFD_success, "DASHED", " -", true},
        {"LONG_DASHED\"  ------\"   N trailing words", LFD_success, "LONG_DASHED", "  ------", false},
        {std::string(30, 'F') + " \" -\" Y", LFD_success, std::string(30, 'F'), " -", true},
        {"T" + eAcute + eAcute + " \" -\" Y", LFD_success, "T" + eAcute + eAcute, " -", true},
        {"ARROWS \"<arrow> -\" y", LFD_success, "ARROWS", "<arrow> -", true},
        {"DASHED \" -\"", LFD_invalid_data},
        {"DASHED \" -\"   ", LFD_invalid_data},
        {"DASHED \" -\" X", LFD_invalid_data},
        {"\" -\" Y", LFD_invalid_data},
        {"   \" -\" Y", LFD_invalid_data},
        {" DASHED \" -\" Y", LFD_invalid_data},
        {"DA@SHED \" -\" Y", LFD_invalid_data},
        {std::string(31, 'F') + " \" -\" Y", LFD_invalid_data},
        {"DASHED - Y", LFD_invalid_data},
        {"DASHED \" - Y", LFD_invalid_data},
        {"DASHED \"-\" Y", LFD_invalid_data},
        {"DASHED \" " + std::string(132, '-') + "\" Y", LFD_invalid_data},
        {"DASHED \"<NOSUCH>\" Y", LFD_symbol_not_found},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("line [" + c.line + "]");
        std::vector<char> line(c.line.begin(), c.line.end());
        line.push_back('\0');
        // The buffers start as 'z', so matching the expected strings proves that a terminator was
        // written.
        std::vector<char> name(LFD_MAX_NAME_LENGTH + 1, 'z');
        std::vector<char> pattern(LFD_MAX_ELEMENTS + 1, 'z');
        // The flag starts opposite to the expected value, so the call must write it.
        bool flag = !c.flag;
        LFD_status_t status =
            LFD_decompose_line_font_and_validate(line.data(), true, name.data(), pattern.data(), &flag);
        EXPECT_EQ(status, c.status);
        // Outputs are compared only when both sides succeed.
        if (status != LFD_success || c.status != LFD_success)
            continue;
        EXPECT_EQ(std::string(name.data()), c.name);
        EXPECT_EQ(std::string(pattern.data()), c.pattern);
        EXPECT_EQ(flag, c.flag);
    }
}

TEST_F(Pattern, LineNameIsUppercasedInPlace)
{
    char line[] = "center_line \" - ------\" Y";
    char name[LFD_MAX_NAME_LENGTH + 1];
    char pattern[LFD_MAX_ELEMENTS + 1];
    bool flag = false;
    ASSERT_EQ(LFD_decompose_line_font_and_validate(line, false, name, pattern, &flag), LFD_success);
    // Only the name is upper-cased; the pattern part of the line is left alone.
    EXPECT_STREQ(line, "CENTER_LINE \" - ------\" Y");
}

TEST(PatternNames, StatusAndKindTexts)
{
    using prefbase::linefont::element_kind_name;
    using prefbase::linefont::lfd_status_name;
    EXPECT_STREQ(lfd_status_name(LFD_symbol_not_found), "LFD_symbol_not_found");
    // 7 is outside the status codes and kind 0 is outside the element kinds, so each gets the
    // fallback text.
    EXPECT_STREQ(lfd_status_name(7), "Not an LFD code");
    EXPECT_STREQ(element_kind_name(LFD_ELEMENT_DOT), "DOT");
    EXPECT_STREQ(element_kind_name(0), "unknown");
}

} // namespace
