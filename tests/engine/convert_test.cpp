// The conversion rules of every value type and the small classifiers of
// descriptors and names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "prefbase/catalogue.h"
#include "prefbase/engine/catalogue_internal.h"
#include "prefbase/engine/dir_list.h"
#include "prefbase/platform/solra.h"

namespace {

using namespace prefbase::engine;

// Builds a definition whose keyword table travels in testData, the field convert reads keywords
// from. A null table models a definition without keywords.
CD_definition_s typed(int type, const CD_keyword_s* keywords = nullptr)
{
    CD_definition_s definition{};
    definition.name = "converted";
    definition.type = type;
    definition.testData = const_cast<CD_keyword_s*>(keywords);
    return definition;
}

// Streaming a null char pointer into a gtest message is undefined, so null texts are printed as a
// marker instead.
const char* shown(const char* text) { return text ? text : "(null)"; }

TEST(Convert, Integers)
{
    struct {
        const char* text;
        bool ok;
        int32_t value;
    } const cases[] = {
        {"42", true, 42},
        {"  -7", true, -7},
        {"+5", true, 5},
        {"12abc", true, 12},
        {"0x1F", true, 0},
        {"99999999999", true, INT32_MAX},
        {"-99999999999", true, INT32_MIN},
        {"99999999999999999999999", true, INT32_MAX},
        {"abc", false, 0},
        {"", false, 0},
        {nullptr, false, 0},
    };
    for (const auto& c : cases) {
        // Seeded with 12345 so the table also proves that a failed conversion overwrites the
        // target with 0.
        int32_t value = 12345;
        EXPECT_EQ(convert(typed(QK_FINTEGER), c.text, &value), c.ok) << shown(c.text);
        EXPECT_EQ(value, c.value) << shown(c.text);
    }
}

TEST(Convert, RealsAndAngles)
{
    struct {
        const char* text;
        bool ok;
        double value;
    } const cases[] = {
        {"2.5", true, 2.5},  {" -1e3", true, -1000.0}, {"3.5mm", true, 3.5}, {"180", true, 180.0},
        {"mm", false, 0.0},  {"", false, 0.0},         {nullptr, false, 0.0},
    };
    for (const auto& c : cases) {
        // Both start at 99.0, so a failure must store 0.0 in each target.
        double real = 99.0;
        double radians = 99.0;
        EXPECT_EQ(convert(typed(QK_FREAL), c.text, &real), c.ok) << shown(c.text);
        EXPECT_EQ(convert(typed(QK_ANGLE), c.text, &radians), c.ok) << shown(c.text);
        EXPECT_EQ(real, c.value) << shown(c.text);
        // Angles are read as degrees and stored as radians, times pi times 1/180. Rounding makes
        // only a near-equality check sound here.
        EXPECT_DOUBLE_EQ(radians, c.value * 3.141592653589793 * 0.005555555555555556) << shown(c.text);
    }
    double radians = 0.0;
    convert(typed(QK_ANGLE), "90", &radians);
    // Worked example: 90 degrees gives 90 * pi / 180 = pi/2.
    EXPECT_DOUBLE_EQ(radians, 3.141592653589793 / 2);
}

// "Alpha" is listed twice with different values.
const CD_keyword_s kRepeated[] = {{"Alpha", 1}, {"beta", 2}, {"ALPHA", 3}, {nullptr, 0}};
// Colour keywords come before the colour numbers, even one that looks like one.
const CD_keyword_s kColours[] = {{"red", 186}, {"RED", 7}, {"5", 99}, {nullptr, 0}};

// Failed keyword conversions store 1; keyword to integer agrees with convert.
TEST(Convert, KeywordsAndColours)
{
    struct {
        int type;
        const CD_keyword_s* keywords;
        const char* text;
        bool ok;
        int32_t value;
    } const cases[] = {
        {QK_VALUE, kRepeated, "alpha", true, 3}, // the last match wins
        {QK_VALUE, kRepeated, "BETA", true, 2},
        {QK_VALUE, kRepeated, "gamma", false, 1},
        {QK_VALUE, kRepeated, "alpha ", false, 1},
        {QK_VALUE, kRepeated, "", false, 1},
        {QK_VALUE, kRepeated, nullptr, false, 1},
        {QK_VALUE, nullptr, "alpha", false, 1},
        {QK_COLOR, kColours, "Red", true, 186}, // the first match wins
        {QK_COLOR, kColours, "5", true, 99},
        {QK_COLOR, kColours, "1", true, 1},
        {QK_COLOR, kColours, "216", true, 216},
        {QK_COLOR, kColours, "0", false, 1},
        {QK_COLOR, kColours, "217", false, 1},
        {QK_COLOR, kColours, "01", false, 1},
        {QK_COLOR, kColours, " 5", false, 1},
        {QK_COLOR, kColours, "-1", false, 1},
        {QK_COLOR, kColours, nullptr, false, 1},
        {QK_COLOR, nullptr, "7", true, 7},
        {QK_COLOR, nullptr, "red", false, 1},
    };
    for (const auto& c : cases) {
        CD_definition_s definition = typed(c.type, c.keywords);
        int32_t value = 12345;
        EXPECT_EQ(convert(definition, c.text, &value), c.ok) << c.type << " " << shown(c.text);
        EXPECT_EQ(value, c.value) << c.type << " " << shown(c.text);
        int code = 12345;
        // keyword_to_integer must agree on success or failure. What it leaves in its output is
        // checked only on success.
        EXPECT_EQ(keyword_to_integer(definition, c.text, &code), c.ok) << c.type << " " << shown(c.text);
        if (c.ok) {
            EXPECT_EQ(code, c.value) << c.type << " " << shown(c.text);
        }
    }
    int code = 0;
    // The bit-field keyword type follows the last-match rule of QK_VALUE. Other types refuse
    // keyword lookup even when a table is present.
    EXPECT_TRUE(keyword_to_integer(typed(QK_VALUE_BF, kRepeated), "ALPHA", &code));
    EXPECT_EQ(code, 3);
    for (int type : {QK_FINTEGER, QK_STRING, QK_NONE})
        EXPECT_FALSE(keyword_to_integer(typed(type, kRepeated), "alpha", &code)) << type;
}

TEST(Convert, BitFields)
{
    // The start pattern mixes set and clear bytes, so both set and cleared bits in a field are
    // visible. Fields run from first to last bit inclusive. For example, "13" in bits 0..2 keeps
    // 13 & 7 = 5, so the low byte 0xFF becomes 0xFD.
    const uint32_t start = 0x00FF00FF;
    struct {
        int type;
        const CD_keyword_s* keywords;
        const char* text;
        int first, last;
        bool ok;
        uint32_t word;
    } const cases[] = {
        {QK_FINTEGER_BF, nullptr, "5", 8, 11, true, 0x00FF05FF},
        {QK_FINTEGER_BF, nullptr, "13", 0, 2, true, 0x00FF00FD}, // only the low 3 bits
        {QK_FINTEGER_BF, nullptr, "-1", 8, 15, true, 0x00FFFFFF},
        {QK_FINTEGER_BF, nullptr, "7 apples", 28, 31, true, 0x70FF00FF},
        // Without digits the text fails as for QK_FINTEGER: the field stays.
        {QK_FINTEGER_BF, nullptr, "abc", 0, 7, false, start},
        {QK_FINTEGER_BF, nullptr, " -", 0, 7, false, start},
        {QK_FINTEGER_BF, nullptr, "99999999999", 0, 31, true, 0x7FFFFFFF}, // saturates as QK_FINTEGER
        {QK_FINTEGER_BF, nullptr, "", 0, 7, false, start},
        {QK_FINTEGER_BF, nullptr, nullptr, 0, 7, false, start},
        {QK_VALUE_BF, kRepeated, "alpha", 8, 9, true, 0x00FF03FF},
        {QK_VALUE_BF, kRepeated, "Beta", 30, 31, true, 0x80FF00FF},
        {QK_VALUE_BF, kRepeated, "gamma", 0, 7, false, start},
        {QK_VALUE_BF, kRepeated, nullptr, 0, 7, false, start},
        {QK_VALUE_BF, nullptr, "alpha", 0, 7, false, start},
    };
    for (const auto& c : cases) {
        int32_t word = static_cast<int32_t>(start);
        CD_bitfield_target_s target = {&word, c.first, c.last};
        EXPECT_EQ(convert(typed(c.type, c.keywords), c.text, &target), c.ok) << shown(c.text);
        EXPECT_EQ(static_cast<uint32_t>(word), c.word) << shown(c.text);
    }
}

// A text that fills the buffer is stored without a terminator.
TEST(Convert, StringsIntoAFixedBuffer)
{
    struct {
        const char* text;
        bool ok;
        int32_t length;
        // The capacity is 5 while the buffer has 8 bytes, so any write past the capacity would
        // change a '#'. The stored length counts the characters kept, not the source: "abcdefg"
        // gives 5. A failure stores length 0 but leaves the buffer untouched.
        std::string buffer; // all 8 bytes; the capacity is 5
    } const cases[] = {
        {"abc", true, 3, std::string("abc\0####", 8)},
        {"abcde", true, 5, "abcde###"},
        {"abcdefg", true, 5, "abcde###"},
        {"", false, 0, "########"},
        {nullptr, false, 0, "########"},
    };
    for (const auto& c : cases) {
        char buffer[8];
        std::fill(buffer, buffer + 8, '#');
        int32_t length = -1;
        CD_string_target_s target = {&length, buffer, 5};
        EXPECT_EQ(convert(typed(QK_STRING), c.text, &target), c.ok) << shown(c.text);
        EXPECT_EQ(length, c.length) << shown(c.text);
        EXPECT_EQ(std::string(buffer, 8), c.buffer) << shown(c.text);
    }
}

// Converts a list text; returns its items (the receiver's copies are freed),
// or nothing when the conversion stored null.
std::vector<std::string> list_items(int type, const char* text, bool& ok)
{
    // Starting non-null lets the helper tell a stored null apart from an empty array.
    char** array = reinterpret_cast<char**>(&array); // anything but null
    ok = convert(typed(type), text, &array);
    std::vector<std::string> items;
    if (array == nullptr)
        return items;
    // The receiver gets a null-terminated array whose items and spine are both released with
    // SM_free.
    for (char** item = array; *item != nullptr; ++item) {
        items.emplace_back(*item);
        SM_free(*item);
    }
    SM_free(array);
    // The "(end)" marker separates an empty array, which yields {"(end)"}, from a stored null,
    // which yields {}.
    items.emplace_back("(end)");
    return items;
}

struct ListCase {
    const char* text;
    std::vector<std::string> items; // ends with "(end)"; empty: null stored
};

void expect_lists(int type, const std::vector<ListCase>& cases)
{
    for (const ListCase& c : cases) {
        bool ok = false;
        EXPECT_EQ(list_items(type, c.text, ok), c.items) << shown(c.text);
        // A conversion succeeds exactly when it stores a non-null array.
        EXPECT_EQ(ok, !c.items.empty()) << shown(c.text);
    }
}

TEST(Convert, ListItemsAsWritten)
{
    // Items split on blanks, tabs and line feeds, and quotes stay in the item as written. A quoted
    // run keeps its blanks, and an unclosed quote takes the rest of the text. Blank, empty or null
    // text stores null and fails.
    expect_lists(QK_LIST, {
                              {"a b", {"a", "b", "(end)"}},
                              {"  a\t\"b c\"  \"\" d\n", {"a", "\"b c\"", "\"\"", "d", "(end)"}},
                              {"x\"y z\"w", {"x\"y z\"w", "(end)"}},
                              {"\"open ended", {"\"open ended", "(end)"}},
                              {" \t ", {}},
                              {"", {}},
                              {nullptr, {}},
                          });
}

TEST(Convert, DirectoryListItemsExpanded)
{
    setenv("PB_CONV_DIR", "/srv", 1);
    unsetenv("PB_CONV_UNSET");
    // Here quotes are stripped, and an empty quoted item is dropped. Only ${NAME} of a set
    // variable is replaced. A bare $, an unset variable or an unclosed ${ is kept as written. Text
    // that is only "" therefore stores null.
    expect_lists(QK_DIR_LIST, {
                                  {"\"\" ${PB_CONV_DIR}/x", {"/srv/x", "(end)"}},
                                  {"a$b${PB_CONV_DIR}", {"a$b/srv", "(end)"}},
                                  {"cost$ $", {"cost$", "$", "(end)"}},
                                  {"\"${PB_CONV_DIR}/with blank\"", {"/srv/with blank", "(end)"}},
                                  {"${PB_CONV_UNSET}/y z", {"${PB_CONV_UNSET}/y", "z", "(end)"}},
                                  {"${PB_CONV_DIR", {"${PB_CONV_DIR", "(end)"}},
                                  {"\"", {"\"", "(end)"}},
                                  {"\"\"", {}},
                                  {"", {}},
                                  {nullptr, {}},
                              });
    // Items kept unexpanded are marked for the directory check.
    std::vector<DirectoryItem> items = directory_items("${PB_CONV_UNSET}/y ${PB_CONV_DIR}");
    // directory_items reports, per item, whether any expansion took place.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_FALSE(items[0].expanded);
    EXPECT_TRUE(items[1].expanded);
}

TEST(Convert, TypesWithoutATextRuleWriteNothing)
{
    // QK_NONE, the unused codes 11 and 12 and out-of-range codes all report success without
    // writing. int{QK_NONE} keeps the braced list all int.
    for (int type : {int{QK_NONE}, 11, 12, -1, 99}) {
        int32_t target = 12345;
        EXPECT_TRUE(convert(typed(type), "42", &target)) << type;
        EXPECT_EQ(target, 12345) << type;
    }
}

// ---- Keyword, type and name helpers -----------------------------------------

TEST(Helpers, KeywordForInteger)
{
    // The name comes back as spelled in the table. An unknown value or a null table gives null.
    EXPECT_STREQ(keyword_for_integer(kRepeated, 1), "Alpha");
    EXPECT_STREQ(keyword_for_integer(kRepeated, 3), "ALPHA");
    EXPECT_STREQ(keyword_for_integer(kColours, 186), "red");
    EXPECT_EQ(keyword_for_integer(kRepeated, 9), nullptr);
    EXPECT_EQ(keyword_for_integer(nullptr, 1), nullptr);
}

TEST(Helpers, TypeDisplayNames)
{
    // Indexing names by type assumes QK_FINTEGER is 0 and that the types up to QK_COLOR run
    // consecutively in this order. Codes 11 and 12, like any out-of-range value, read "INVALID".
    const char* const names[] = {"Finteger", "Freal",       "QK Value",    "QK String", "QK List", "QK Dir List",
                                 "Finteger BF", "QK Value BF", "QK Angle", "None",      "QK Color"};
    for (int type = QK_FINTEGER; type <= QK_COLOR; ++type)
        EXPECT_STREQ(type_display_name(type), names[type]) << type;
    for (int type : {11, 12, -1, 13, 1000})
        EXPECT_STREQ(type_display_name(type), "INVALID") << type;
}

TEST(Helpers, UnitClass)
{
    struct {
        const char* name;
        int unitClass;
    } const cases[] = {
        {"length_EU", 2}, {"length_MU", 1}, {"_EU", 2},       {"length_eu", 0}, {"length_EUX", 0},
        {"length_EU_", 0}, {"a_b_EU", 0},   {"lengthEU", 0},  {"length", 0},    {nullptr, 0},
    };
    for (const auto& c : cases) {
        CD_definition_s definition = typed(QK_FREAL);
        definition.name = c.name;
        EXPECT_EQ(unit_class(definition), c.unitClass) << shown(c.name);
    }
}

TEST(Helpers, PlatformClass)
{
    struct {
        const char* fullName;
        Platform platform;
    } const cases[] = {
        {"QK_plotter_UNX", Platform::Other}, {"QK_plotter_WIN", Platform::This}, {"a_UNX", Platform::Other},
        {"a_WIN", Platform::This},           {"_UNX", Platform::Neither},        {"_WIN", Platform::Neither},
        {"QK_plotterUNX", Platform::Neither}, {"QK_plotter_win", Platform::Neither}, {"", Platform::Neither},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform_class(c.fullName), c.platform) << c.fullName;
}

} // namespace
