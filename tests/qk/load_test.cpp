// What loads of the QK defaults leave in the shared blocks, read back at the
// documented byte offsets as another binary reads them: the targets under
// each unit rule, the fields the module settles after every load, and the
// default line-font definition named by the defaults.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "prefbase/blocks.h"
#include "prefbase/defaults.h"
#include "prefbase/linefont.h"
#include "prefbase/platform/numora.h"
#include "prefbase/platform/solra.h"
#include "tests/support/block_bytes.h"
#include "tests/support/test_support.h"

using prefbase::testing::read_at;
using prefbase::testing::text_at;
using prefbase::testing::write_at;

namespace {

using prefbase::testing::capture_stderr;

const std::string kFixtures = std::string(PREFBASE_SOURCE_DIR) + "/tests/qk/fixtures";

// No initial units among them: rule 0 loads as English until a test sets
// them.
const std::string kDefaults = "! file values of the QK load tests\n"
                              "QK_filletRadius_EU: 0.5\n"
                              "QK_filletRadius_MU: 12\n"
                              "QK_dashSize_EU: 0.1\n"
                              "QK_dashSize_MU: wide\n"
                              "QK_symbolSize_MU: 2.5\n"
                              "QK_surfaceGridU: 20\n"
                              "QK_textFieldDecimalPlaces: 6\n"
                              "QK_fontDisplayMode: SOFTWARE\n"
                              "QK_systemColor: 216\n"
                              "QK_widthDisplay: on\n"
                              "QK_symbolDisplay: outline\n"
                              "QK_tolerance: 0.02\n"
                              "QK_defaultSymbolFont_WIN: site_symbols.sbf\n"
                              "QK_defaultSymbolFont_UNX: unix_symbols.sbf\n"
                              "QK_defaultFontDefinition_UNX: " +
                              kFixtures + "/site.fnt\n";

void set_default(const std::string& name, const std::string& value)
{
    cdUIupdate(const_cast<char*>(name.c_str()), const_cast<char*>(value.c_str()), 900);
}

// Loads with `rule`; what the load prints to the error log.
std::string load(int rule)
{
    return capture_stderr([rule] { cdUIload(rule); });
}

// Garbage in every field that the module settles after a load.
void scribble_over_settled_fields()
{
    write_at<double>(acom, 248, 99.0);
    write_at<int32_t>(acom, 1912, 7);
    write_at<int32_t>(cdcom, 492, 5);
    write_at<int32_t>(cdcom, 508, 9);
    for (size_t offset = 0; offset <= 40; offset += 8)
        write_at<double>(cdcom, offset, 3.0);
    std::memset(reinterpret_cast<unsigned char*>(&cdcom) + 532, 'x', 72);
}

// The font names of cdfcmi, definable fonts 1 to 6, and its file name.
std::string default_fonts()
{
    std::string fonts;
    for (int font = 0; font < FONT_NUM_DEFINABLE; ++font) {
        fonts += std::string(cdfcmi.font_name[font], cdfcmi.font_name_length[font]);
        fonts += "/" + std::to_string(cdfcmi.font_flag[font]) + " ";
    }
    return fonts + "[" + std::string(cdfcmi.definition_file_name.text, cdfcmi.definition_file_name.length) + "]";
}

const std::string kBuiltInFonts = "DASHED/2 PHANTOM/2 CENTER_LINE/2 DOTTED/2 LONG_DASHED/2 DOTTED_DASHED/2 []";
const std::string kSiteFonts = "SHORT_DASH/0 PHANTOM/1 CENTER/1 DOTS/1 LONG_DASH/0 DOT_DASH/1 [site.fnt]";

class QkLoad : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static prefbase::testing::TempDir dir;
        prefbase::testing::use_defaults_files(dir, {kDefaults, "", "", "", "", "", ""});
        cd_ui_initialize();
    }
};

} // namespace

// The twins of the rule write the shared targets; a value that does not
// convert gives way to its built-in value.
TEST_F(QkLoad, EachUnitRuleWritesItsTwins)
{
    struct Case {
        int rule;
        double fillet, dash, space, symbol;
    };
    const Case cases[] = {
        {CDUI_UNITS_METRIC, 12.0, 1.0, 1.0, 2.5},
        {CDUI_UNITS_ENGLISH, 0.5, 0.1, 0.05, 0.05},
        {CDUI_UNITS_NONE, 0.5, 0.1, 0.05, 0.05}, // no initial units: English
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        for (size_t offset : {40, 232, 240})
            write_at<double>(acom, offset, -1.0);
        write_at<double>(cdcom, 304, -1.0);

        load(c.rule);

        EXPECT_EQ(read_at<double>(acom, 40), c.fillet);
        EXPECT_EQ(read_at<double>(acom, 232), c.dash);
        EXPECT_EQ(read_at<double>(acom, 240), c.space);
        EXPECT_EQ(read_at<double>(cdcom, 304), c.symbol);
    }
}

TEST_F(QkLoad, UnitFreeTargetsFromFileAndBuiltIns)
{
    for (int rule : {CDUI_UNITS_METRIC, CDUI_UNITS_ENGLISH, CDUI_UNITS_NONE}) {
        SCOPED_TRACE(rule);
        load(rule);
        EXPECT_EQ(read_at<int32_t>(cdcom, 496), 20);  // surfaceGridU
        EXPECT_EQ(read_at<int32_t>(cdcom, 500), 10);  // surfaceGridV, built in
        EXPECT_EQ(read_at<int32_t>(acom, 1904), 6);   // textFieldDecimalPlaces
        EXPECT_EQ(read_at<int32_t>(acom, 1868), 0);   // fontDisplayMode "SOFTWARE"
        EXPECT_EQ(read_at<int32_t>(acom, 1960), 216); // systemColor
        EXPECT_EQ(read_at<int32_t>(cdcom, 820), 1);   // widthDisplay "on"
        EXPECT_EQ(read_at<int32_t>(cdcom, 832), 2);   // symbolDisplay "outline"
        EXPECT_EQ(read_at<double>(acom, 208), 0.02);  // tolerance
        // The symbol font of the default definition: only the "_WIN" twin loads.
        EXPECT_EQ(read_at<int32_t>(cdfcmi, 2080), 16);
        EXPECT_EQ(text_at(cdfcmi, 2084, 16), "site_symbols.sbf");
    }
    LFD_load_symbol_file_name_from_cust_dflts();
    EXPECT_EQ(std::string(lfdcom.symbol_file_name.text, lfdcom.symbol_file_name.length), "site_symbols.sbf");
}

TEST_F(QkLoad, EveryLoadSettlesTheDerivedFields)
{
    const std::string letters = "A  B  C  D  E  F  G  H  I  J  K  L  ";
    for (int rule : {CDUI_UNITS_METRIC, CDUI_UNITS_ENGLISH, CDUI_UNITS_NONE, CDUI_UNITS_METRIC}) {
        SCOPED_TRACE(rule);
        scribble_over_settled_fields();
        load(rule);
        EXPECT_EQ(read_at<double>(acom, 248), 0.02); // the loaded tolerance
        EXPECT_EQ(read_at<int32_t>(acom, 1912), 0);
        EXPECT_EQ(read_at<int32_t>(cdcom, 492), 0);
        EXPECT_EQ(read_at<int32_t>(cdcom, 508), 2);
        for (size_t offset = 0; offset <= 40; offset += 8)
            EXPECT_EQ(read_at<double>(cdcom, offset), 0.0) << offset;
        EXPECT_EQ(text_at(cdcom, 532, 72), letters + std::string(36, '\0'));
    }

    // A tolerance that does not convert: both fields take the built-in value.
    set_default("QK_tolerance", "fine");
    load(CDUI_UNITS_ENGLISH);
    EXPECT_EQ(read_at<double>(acom, 208), 0.01);
    EXPECT_EQ(read_at<double>(acom, 248), 0.01);
    set_default("QK_tolerance", "0.02");
}

// The "_WIN" font-definition default names the file of the default
// line-font definition; the "_UNX" one (naming the site file here) never
// loads. Whatever does not load gives the built-in fonts.
TEST_F(QkLoad, FontDefinitionNamedByTheDefaults)
{
    prefbase::testing::TempDir dir;
    setenv("PREFBASE_QK_FONTS", kFixtures.c_str(), 1);
    unsetenv("PREFBASE_QK_UNSET");
    // A name that fills the 256-character buffer exactly.
    std::string full = (dir.path() / "").string();
    full += std::string(256 - full.size() - 4, 'f') + ".fnt";
    ASSERT_EQ(full.size(), 256u);
    std::filesystem::copy_file(kFixtures + "/site.fnt", full);
    const std::string missing = dir.path().string() + "/missing.fnt";
    // Longer than the buffer: the name is cut to 256 characters.
    const std::string tooLong = dir.path().string() + "/" + std::string(300, 'g');

    struct Case {
        std::string value; // "" leaves the built-in "QK DEFAULT"
        std::string fonts;
        std::string printed;
    };
    const Case cases[] = {
        {"", kBuiltInFonts, ""},
        {kFixtures + "/site.fnt", kSiteFonts, ""},
        {"QK DEFAULT", kBuiltInFonts, ""},
        {"${PREFBASE_QK_FONTS}/site.fnt", kSiteFonts, ""},
        {missing, kBuiltInFonts, "Failed to load font definition file '" + missing + "'\n"},
        {"${PREFBASE_QK_UNSET}/site.fnt", kBuiltInFonts, ""}, // does not expand: no message
        {"qk default", kBuiltInFonts, "Failed to load font definition file 'qk default'\n"},
        {full, kSiteFonts.substr(0, kSiteFonts.find('[')) + "[" + full.substr(full.rfind('/') + 1, 60) + "]", ""},
        {tooLong, kBuiltInFonts, "Failed to load font definition file '" + tooLong.substr(0, 256) + "'\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        if (!c.value.empty())
            set_default("QK_defaultFontDefinition_WIN", c.value);
        std::memset(&cdfcmi, 0, offsetof(cdfcmi_s, symbol_file_name));
        EXPECT_EQ(load(CDUI_UNITS_NONE), c.printed);
        EXPECT_EQ(default_fonts(), c.fonts);
        EXPECT_EQ(lfdcom.font_name_length[1], 0) << "the current definition is the host's";
    }
    set_default("QK_defaultFontDefinition_WIN", "QK DEFAULT");
}

// Rule 0 follows the initial units that the files give, at every load.
TEST_F(QkLoad, RuleZeroFollowsTheInitialUnits)
{
    struct Case {
        const char* units;
        double fillet;
    };
    const Case cases[] = {{"Metric", 12.0}, {"english", 0.5}, {"METRIC", 12.0}, {"Metres", 0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        set_default("QK_initialUnits", c.units);
        load(CDUI_UNITS_NONE);
        EXPECT_EQ(read_at<double>(acom, 40), c.fillet);
        acom.units = 0; // no part yet: the initial units decide
        double fillet = 0;
        EXPECT_EQ(cdUIgetDefaultByUnitRule(const_cast<char*>("QK_filletRadius"), QK_FREAL, &fillet), 1);
        EXPECT_EQ(fillet, c.fillet);
    }
    // A part's own units win over the initial units.
    acom.units = ACOM_UNITS_ENGLISH;
    double fillet = 0;
    EXPECT_EQ(cdUIgetDefaultByUnitRule(const_cast<char*>("QK_filletRadius"), QK_FREAL, &fillet), 1);
    EXPECT_EQ(fillet, 0.5);
    acom.units = 0;
    set_default("QK_initialUnits", "English");
}

// Queries of defaults without a target, as the applications make them.
TEST_F(QkLoad, QueriesOfTheConventions)
{
    int code = 0;
    set_default("QK_lineColor", "default");
    EXPECT_EQ(cdUIgetDefault(const_cast<char*>("QK_lineColor"), QK_COLOR, 0, &code), 1);
    EXPECT_EQ(code, 2147483647);
    EXPECT_EQ(cdUIgetDefault(const_cast<char*>("QK_arcWidth"), QK_VALUE, 0, &code), -1);
    EXPECT_EQ(code, 2147483647);
    EXPECT_EQ(cdUIgetDefault(const_cast<char*>("QK_objectWidth"), QK_VALUE, 0, &code), -1);
    EXPECT_EQ(code, 0); // "normal"
    EXPECT_EQ(cdUIgetDefault(const_cast<char*>("QK_listingDecimalPlaces"), QK_FINTEGER, CDUI_UNITS_METRIC, &code), -1);
    EXPECT_EQ(code, 9);
    char** items = nullptr;
    EXPECT_EQ(cdUIgetDefault(const_cast<char*>("QK_light_default_types"), QK_LIST, 0, &items), -1);
    ASSERT_NE(items, nullptr);
    EXPECT_STREQ(items[0], "ambient");
    EXPECT_STREQ(items[2], "righttop");
    EXPECT_EQ(items[3], nullptr);
    for (char** item = items; *item; ++item)
        SM_free(*item);
    SM_free(items); // the list is the caller's
    char text[64] = {};
    EXPECT_EQ(cdUIgetDefault(const_cast<char*>("QK_light_rightbottom_direction"), QK_NONE, 0, text), -1);
    EXPECT_STREQ(text, " 1.0 -1.0  1.0");
}
