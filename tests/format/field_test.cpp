// The formatted field and what is measured and cut from it: the column of
// the point, the digits under system precision and under a decimals limit,
// the general form, the widest parts of a set of values and the printf and
// gwif texts.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "prefbase/defaults.h"
#include "prefbase/format.h"
#include "prefbase/format/format_internal.h"
#include "prefbase/platform/numora.h"
#include "prefbase/platform/solra.h"
#include "tests/support/test_support.h"

using prefbase::format::Field;
using prefbase::format::format_field;
using prefbase::testing::TempDir;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr bool kSystem = true;
constexpr bool kLimited = false;

// An engine on empty defaults files: system precision and 11 listing
// decimals, as a site that sets neither default gets.
class Formatting : public ::testing::Test {
protected:
    void SetUp() override
    {
        prefbase::testing::use_defaults_files(dir_, {"", "", "", "", "", "", ""});
        cd_ui_initialize();
    }

    TempDir dir_;
};

std::string whole_number(double value)
{
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.0f", value);
    return digits;
}

} // namespace

struct FieldCase {
    double value;
    bool useSystemPrecision;
    int decimals;
    std::string text; // from the first character that is not a blank
    int leadingBlanks;
    int pointIndex;
    bool general;
};

TEST(Field, PointColumnDigitsAndGeneralForm)
{
    const FieldCase cases[] = {
        // 14 significant digits, the fraction filled with zeros to 16 places.
        {123.45, kSystem, 0, "123.4500000000000000", 29, 32, false},
        {-7.5, kSystem, 0, "-7.5000000000000000", 30, 32, false},
        {0.05, kSystem, 0, "0.0500000000000000", 31, 32, false},
        {-123456789.125, kSystem, 0, "-123456789.1250000000000000", 22, 32, false},
        // Rounding that adds a digit in front keeps the point in its column.
        {9.99999999999999, kSystem, 0, "10.0000000000000000", 30, 32, false},
        // Tiny values, negative zero and subnormals print as zero, unsigned.
        {1e-15, kSystem, 0, "0.0000000000000000", 31, 32, false},
        {-1e-15, kSystem, 0, "0.0000000000000000", 31, 32, false},
        {-0.0, kSystem, 0, "0.0000000000000000", 31, 32, false},
        {5e-324, kSystem, 0, "0.0000000000000000", 31, 32, false},
        // 14 integer digits: no decimals, the point and 16 zeros from the pad.
        {5e13, kSystem, 0, "50000000000000.0000000000000000", 18, 32, false},
        {-5e13, kSystem, 0, "-50000000000000.0000000000000000", 17, 32, false},
        // 30 integer digits still fit with the pad; from 31 the pad goes and
        // the text has no point although it is not the general form.
        {0x1p99, kSystem, 0, "633825300114114700748351602688.0000000000000000", 2, 32, false},
        {1e30, kSystem, 0, "1000000000000000019884624838656", 18, -1, false},
        {0x1p155, kSystem, 0, whole_number(0x1p155), 2, -1, false},
        // 48 integer digits and more, infinities and NaN: the general form.
        {1e47, kSystem, 0, "1e+47", 0, -1, true},
        {-1.5e300, kSystem, 0, "-1.5e+300", 0, -1, true},
        {kInfinity, kSystem, 0, "inf", 0, -1, true},
        {-kInfinity, kSystem, 0, "-inf", 0, -1, true},
        {kNaN, kSystem, 0, "nan", 0, -1, true},
        // Without system precision the listing decimals limit the digits;
        // the pad still fills the fraction to 16 places.
        {2.0, kLimited, 3, "2.0000000000000000", 31, 32, false},
        {3.14159, kLimited, 3, "3.1420000000000000", 31, 32, false},
        {123.45, kLimited, 1, "123.5000000000000000", 29, 32, false},
        {5e13, kLimited, 3, "50000000000000.0000000000000000", 18, 32, false},
        // A limit above system precision changes nothing; a negative one
        // allows no decimals.
        {123.45, kLimited, 20, "123.4500000000000000", 29, 32, false},
        {2.75, kLimited, -4, "3.0000000000000000", 31, 32, false},
    };
    for (const FieldCase& c : cases) {
        char buffer[FORMAT_BUFFER_SIZE];
        Field field = format_field(c.value, c.useSystemPrecision, c.decimals, buffer);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(std::string(buffer + field.leadingBlanks), c.text);
        EXPECT_EQ(field.leadingBlanks, c.leadingBlanks);
        EXPECT_EQ(field.pointIndex, c.pointIndex);
        EXPECT_EQ(field.generalFormat, c.general);
        if (!c.general) {
            EXPECT_EQ(std::strlen(buffer), size_t{FORMAT_FIELD_WIDTH});
        }
    }
}

TEST(Field, ExportedFormsWithSystemPrecision)
{
    char buffer[FORMAT_BUFFER_SIZE];
    FORMAT_real(123.45, buffer);
    EXPECT_EQ(std::string(buffer), std::string(29, ' ') + "123.4500000000000000");

    int lead = -9;
    int point = -9;
    FORMAT_real_for_text(-7.5, buffer, &lead, &point);
    EXPECT_EQ(std::string(buffer), std::string(30, ' ') + "-7.5000000000000000");
    EXPECT_EQ(lead, 30);
    EXPECT_EQ(point, 32);
    FORMAT_real_for_text(1e47, buffer, &lead, &point);
    EXPECT_STREQ(buffer, "1e+47");
    EXPECT_EQ(point, -1);

    // Null outputs are skipped.
    FORMAT_real(1.0, nullptr);
    FORMAT_real_for_text(1.0, nullptr, &lead, &point);
    EXPECT_EQ(point, -1);
    FORMAT_real_for_text(1.0, buffer, nullptr, nullptr);
}

TEST(DecimalPlaces, BroughtIntoOneToFourteen)
{
    const struct {
        int decimals;
        int checked;
        int valid;
    } cases[] = {{0, 1, 0},   {20, 14, 0}, {-3, 3, 0},   {7, 7, 1},        {1, 1, 1},
                 {14, 14, 1}, {15, 14, 0}, {-14, 14, 0}, {INT_MIN, 14, 0}, {INT_MAX, 14, 0}};
    for (const auto& c : cases) {
        int checked = -1;
        EXPECT_EQ(FORMAT_check_decimal_places(c.decimals, &checked), c.valid) << c.decimals;
        EXPECT_EQ(checked, c.checked) << c.decimals;
    }
    EXPECT_EQ(FORMAT_check_decimal_places(5, nullptr), 1);
}

struct WidthCase {
    const char* what;
    std::vector<double> values;
    int before;
    int after;
};

TEST_F(Formatting, WidestPartsOfValues)
{
    const WidthCase cases[] = {
        {"integer part with sign, fraction up to its last digit plus one", {123.45, -7.5}, 3, 3},
        {"only zeros behind the point count one", {100.0}, 3, 1},
        {"digits up to the budget of 15", {1.0 / 3.0}, 1, 14},
        {"a minus sign adds one to the budget", {-1.0 / 3.0}, 2, 14},
        {"a budget that ends in front of the point counts nothing", {1e20}, 21, 0},
        {"no values", {}, 0, 0},
        // Texts without a point count wholly in front of it.
        {"whole number of 31 digits", {1e30}, 31, 0},
        {"general form", {1e47}, 5, 0},
        {"NaN", {kNaN}, 3, 0},
        {"infinity with the others", {-kInfinity, 0.25}, 4, 3},
    };
    for (const WidthCase& c : cases) {
        int before = -1;
        int after = -1;
        FORMAT_ask_max(static_cast<int>(c.values.size()), const_cast<double*>(c.values.data()), &before, &after);
        EXPECT_EQ(before, c.before) << c.what;
        EXPECT_EQ(after, c.after) << c.what;
    }
    FORMAT_ask_max(3, nullptr, nullptr, nullptr);
}

TEST_F(Formatting, PrintfTexts)
{
    const struct {
        double value;
        const char* text;
    } plain[] = {{100.0, "100"},
                 {0.25, "0.25"},
                 {-7.5, "-7.5"},
                 {123.45, "123.45"},
                 {0.0, "0"},
                 {5e13, "50000000000000"},
                 {1e20, "100000000000000000000"},
                 {1e30, "1000000000000000019884624838656"},
                 {1e47, "1e+47"},
                 {kNaN, "nan"}};
    for (const auto& c : plain) {
        char buffer[FORMAT_BUFFER_SIZE];
        EXPECT_STREQ(FORMAT_real_for_printf(c.value, buffer), c.text);
    }

    // Six characters in front of the point, the fraction cut to the
    // decimals asked for and to the value's own.
    const struct {
        double value;
        int decimals;
        const char* text;
    } aligned[] = {{123.45, 1, "   123.4"},
                   {123.45, -1, "   123.450"},
                   {123.45, 0, "   123."},
                   {-7.5, 9, "    -7.50"},
                   {1234567.5, 2, "1234567.50"}};
    for (const auto& c : aligned) {
        char buffer[FORMAT_BUFFER_SIZE];
        EXPECT_STREQ(FORMAT_real_for_printf_dp(c.value, c.decimals, buffer), c.text) << c.value;
    }
    EXPECT_EQ(FORMAT_real_for_printf_dp(1.0, 2, nullptr), nullptr);
    EXPECT_EQ(FORMAT_real_for_printf(1.0, nullptr), nullptr);
}

TEST_F(Formatting, GwifTextsCutToTheDecimalPlacesLimit)
{
    const struct {
        int limit;
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {4, 123.45, 2, "123.45"},
        {4, 123.45, -1, "123.4500"}, // negative: the limit
        {4, 123.45, 9, "123.4500"},  // limited to it
        {4, 123.45, 0, "123"},
        {4, -0.5, 1, "-0.5"},
        {4, 5e13, 2, "50000000000000.00"},
        {4, 1e30, 2, "1000000000000000019884624838656"},
        {4, 1e47, 2, "1e+47"},
        {0, 2.5, 3, "2"},
        {-3, 2.5, 3, "2"}, // a negative limit gives no decimals, not a cut into the digits
        {-3, 123.45, -1, "123"},
    };
    for (const auto& c : cases) {
        acom.decimalPlacesLimit = c.limit;
        char* text = FORMAT_real_for_gwif_text(c.value, c.decimals);
        EXPECT_STREQ(text, c.text) << c.value << " limit " << c.limit << " decimals " << c.decimals;
        SM_free(text);
    }
}
