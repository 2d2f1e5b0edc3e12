// The annotation answers taken straight from the Drafting customer defaults:
// values that the defaults files (here cdUIupdate) or the preference manager
// set, and the fixed fallbacks when they set nothing. Each test case runs in
// a process of its own, so the engine starts from what the case sets.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "prefbase/annotation.h"
#include "prefbase/blocks.h"
#include "prefbase/defaults.h"
#include "prefbase/platform/numora.h"
#include "prefbase/platform/solra.h"
#include "tests/support/manager_support.h"
#include "tests/support/test_support.h"
#include "vessa_control.h"

namespace {

using prefbase::testing::TempDir;

void update(const std::string& name, const std::string& text)
{
    cdUIupdate(const_cast<char*>(name.c_str()), const_cast<char*>(text.c_str()), 1);
}

// An engine started over empty defaults files. What a case sets is emptied
// again after it (an empty value counts as unset), for runs of all cases in
// one process.
class FromFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        prefbase::testing::use_defaults_files(dir_, {"", "", "", "", "", "", ""});
        cd_ui_initialize();
    }
    void TearDown() override
    {
        for (const std::string& name : set_)
            update(name, "");
    }

    void set(const char* name, const std::string& text)
    {
        update(name, text);
        set_.push_back(name);
    }

    TempDir dir_;
    std::vector<std::string> set_;
};

// A query with the units it is asked under, the default a file sets, and
// what the function answers with and without that setting.
struct Query {
    const char* function;
    std::function<double()> ask;
    int partUnits;
    const char* setting;
    const char* text;
    double answered;
    double fallback;
};

// clang-format off
const Query kQueries[] = {
    {"angular tolerance format", [] { return ANN_GBL_ask_def_angular_tolerance_format(); }, 2,
     "Drafting_angularToleranceUnits", "wholeDegrees", 2, 3},
    {"angular suppress zeros", [] { return ANN_GBL_ask_def_angular_suppress_zeros(); }, 2,
     "Drafting_angularSuppressZeros", "suppressAnyZeros", 2, 0},
    {"cylindrical centerline extension", ANN_GBL_ask_def_cylindrical_cline_extension, 1,
     "Drafting_cylCenterlineExtension_MU", "2.5", 2.5, 0.0625},
    {"creation centerline flag", [] { return ANN_GBL_ask_def_creation_cline_flag(); }, 2,
     "Drafting_centerlineAutoCreate", "on", 1, 0},
    {"baseline offset", DIM_BASELINE_ask_def_baseline_offset, 1,
     "Drafting_baselineDimensionOffset_MU", "19.0", 19.0, 0.5},
    {"chain offset", DIM_CHAIN_ask_def_chain_offset, 2,
     "Drafting_chainDimensionOffset_EU", "0.375", 0.375, 0.0},
    {"narrow display type", [] { return DIM_NARROW_ask_default_display_type(); }, 1,
     "Drafting_narrowDimensionDisplayType_MU", "textAboveStub", 3, 0},
    {"narrow text orientation", [] { return DIM_NARROW_ask_default_text_orientation(); }, 1,
     "Drafting_narrowDimensionTextOrientation", "parallel", 1, 0},
    {"narrow arrow type", [] { return DIM_NARROW_ask_default_arrow_type(); }, 2,
     "Drafting_narrowDimensionArrowheadType", "openArrow", 2, -1},
    {"narrow text offset", DIM_NARROW_ask_default_text_offset, 2,
     "Drafting_narrowDimensionTextOffset_EU", "0.9", 0.9, 10.0},
    {"narrow leader angle", DIM_NARROW_ask_default_leader_angle, 1,
     "Drafting_narrowDimensionLeaderAngle", "45.0", 45.0, 60.0},
};
// clang-format on

// Only a value from the files counts: the built-in values (which differ from
// most fallbacks, 1.5875 and 12.0 for the metric extension and offset, for
// example) give the fixed fallback.
TEST_F(FromFiles, QueriesFallBackWhenTheFilesSetNothing)
{
    for (const Query& q : kQueries) {
        SCOPED_TRACE(q.function);
        acom.units = q.partUnits;
        EXPECT_EQ(q.ask(), q.fallback);
    }
}

TEST_F(FromFiles, QueriesAnswerWhatTheFilesSet)
{
    for (const Query& q : kQueries) {
        SCOPED_TRACE(q.function);
        acom.units = q.partUnits;
        set(q.setting, q.text);
        EXPECT_EQ(q.ask(), q.answered);
    }
}

// The part units choose the "_EU" or "_MU" variant.
TEST_F(FromFiles, PartUnitsChooseTheVariant)
{
    set("Drafting_baselineDimensionOffset_EU", "0.75");
    set("Drafting_baselineDimensionOffset_MU", "19");
    set("Drafting_narrowDimensionDisplayType_EU", "noLeader");
    set("Drafting_narrowDimensionDisplayType_MU", "textAfterStub");
    acom.units = ACOM_UNITS_ENGLISH;
    EXPECT_EQ(DIM_BASELINE_ask_def_baseline_offset(), 0.75);
    EXPECT_EQ(DIM_NARROW_ask_default_display_type(), ANN_GBL_NARROW_DISPLAY_NO_LEADER);
    acom.units = ACOM_UNITS_METRIC;
    EXPECT_EQ(DIM_BASELINE_ask_def_baseline_offset(), 19.0);
    EXPECT_EQ(DIM_NARROW_ask_default_display_type(), ANN_GBL_NARROW_DISPLAY_TEXT_AFTER_STUB);
}

TEST_F(FromFiles, DimensionsAreDoubledUnlessSetToZero)
{
    EXPECT_TRUE(ANN_GBL_ask_def_dim_double_flag()); // built-in value only
    set("Drafting_doubleDimsToSymmCenterlines", "doNotDoubleValue");
    EXPECT_FALSE(ANN_GBL_ask_def_dim_double_flag());
    set("Drafting_doubleDimsToSymmCenterlines", "doubleValue");
    EXPECT_TRUE(ANN_GBL_ask_def_dim_double_flag());
    set("Drafting_doubleDimsToSymmCenterlines", "sometimes"); // no keyword: built-in value
    EXPECT_TRUE(ANN_GBL_ask_def_dim_double_flag());
}

TEST_F(FromFiles, DimensionDoublingIsTracedWhenAnnotationDebuggingIsOn)
{
    set("Drafting_doubleDimsToSymmCenterlines", "doNotDoubleValue");
    const std::string trace = "ANN_GBL_ask_def_dim_double_flag, cd_response = 1, value = 0\n";
    auto traced = [&](int level, const char* flags, std::string* errors) {
        MACH__checking_level = level;
        setenv("PREFBASE_DEBUG_FLAGS", flags, 1);
        ::testing::internal::CaptureStderr();
        std::string out = prefbase::testing::capture_stdout([] { ANN_GBL_ask_def_dim_double_flag(); });
        *errors = ::testing::internal::GetCapturedStderr();
        MACH__checking_level = 0;
        unsetenv("PREFBASE_DEBUG_FLAGS");
        return out;
    };
    std::string errors;
    EXPECT_EQ(traced(1, "LFD,ANNOT", &errors), trace);
    EXPECT_NE(errors.find(trace), std::string::npos) << errors;
    EXPECT_EQ(traced(0, "ANNOT", &errors), "");
    EXPECT_EQ(errors, "");
    EXPECT_EQ(traced(1, "LFD", &errors), "");
    EXPECT_EQ(errors, "");
}

// Matched whole and case-sensitively; the part units choose the variant.
TEST_F(FromFiles, WeldStandardMapsExactTexts)
{
    struct Case {
        std::string text;
        ANN_GBL_weld_symbol_standard_t standard;
    };
    const Case cases[] = {
        {"ANSI", ANN_GBL_WELD_STANDARD_ANSI}, {"ISO", ANN_GBL_WELD_STANDARD_ISO},
        {"DIN", ANN_GBL_WELD_STANDARD_DIN},   {"JIS", ANN_GBL_WELD_STANDARD_JIS},
        {"ESKD", ANN_GBL_WELD_STANDARD_ESKD}, {"GB", ANN_GBL_WELD_STANDARD_GB},
        {"ansi", ANN_GBL_WELD_STANDARD_NONE}, {"ISO ", ANN_GBL_WELD_STANDARD_NONE},
        {"GBX", ANN_GBL_WELD_STANDARD_NONE},  {"ANSI" + std::string(300, 'x'), ANN_GBL_WELD_STANDARD_NONE},
    };
    acom.units = ACOM_UNITS_ENGLISH;
    for (const Case& c : cases) {
        set("Drafting_weldSymbolStandard_EU", c.text);
        EXPECT_EQ(ANN_GBL_ask_def_weld_sym_std(), c.standard) << "\"" << c.text << "\"";
    }
    acom.units = ACOM_UNITS_METRIC;
    EXPECT_EQ(ANN_GBL_ask_def_weld_sym_std(), ANN_GBL_WELD_STANDARD_NONE); // built-in "ISO" only
    set("Drafting_weldSymbolStandard_MU", "DIN");
    EXPECT_EQ(ANN_GBL_ask_def_weld_sym_std(), ANN_GBL_WELD_STANDARD_DIN);
}

// Here the built-in value counts too.
TEST_F(FromFiles, ToleranceConversionAndSurfaceFinishWidthTakeBuiltInValues)
{
    dimspc.convertTolerance = 7;
    int conversion = -5;
    drf_common_getparamdefault(&conversion);
    EXPECT_EQ(conversion, 1); // built-in "yes"
    set("Drafting_dimToleranceConversion", "no");
    drf_common_getparamdefault(&conversion);
    EXPECT_EQ(conversion, 0);
    drf_common_getparamdefault(nullptr);

    ANN_GBL_set_surface_finish_width(ANN_GBL_LINE_WIDTH_THIN);
    ANN_GBL_ask_sf_symbol_customer_defaults();
    EXPECT_EQ(ANN_GBL_ask_surface_finish_width(), ANN_GBL_LINE_WIDTH_NORMAL); // built-in "normal"
    set("Drafting_SFsymbolLineWidth", "thick");
    ANN_GBL_ask_sf_symbol_customer_defaults();
    EXPECT_EQ(ANN_GBL_ask_surface_finish_width(), ANN_GBL_LINE_WIDTH_THICK);
}

// ---- Units and format record ------------------------------------------------------

template <typename T, typename Block> void write_at(Block& block, size_t offset, T value)
{
    std::memcpy(reinterpret_cast<unsigned char*>(&block) + offset, &value, sizeof value);
}

// `value` in bits first..last of a word whose other bits are all set, so
// that a field read with the wrong mask shows.
int32_t packed(int32_t word, int first, int last, int32_t value)
{
    const uint32_t mask = ((1u << (last - first + 1)) - 1u) << first;
    return static_cast<int32_t>((static_cast<uint32_t>(word) & ~mask) | (static_cast<uint32_t>(value) << first));
}

// Writes the packed Drafting words as another binary would.
void write_units_words(int32_t decimalPoint, int32_t trailingZeros)
{
    int32_t placement = packed(-1, 5, 6, 3);
    placement = packed(placement, 7, 9, 5);
    placement = packed(placement, 10, 12, 2);
    write_at<int32_t>(acom, 1884, placement);
    write_at<int32_t>(acom, 1888, packed(-1, 11, 13, 4));
    write_at<int32_t>(acom, 1892, packed(packed(-1, 0, 2, 4), 3, 3, decimalPoint));
    write_at<int32_t>(cdcom, 512, 4);
    write_at<int32_t>(cdcom, 516, 2);
    write_at<int32_t>(cdcom, 824, packed(-1, 10, 10, trailingZeros));
}

TEST_F(FromFiles, UnitsFormatReadsTheLoadedWordsAndTheDefaults)
{
    write_units_words(0, 1);
    ANN_GBL_units_format_preferences_s prefs;
    std::memset(&prefs, 0x5a, sizeof prefs);
    ANN_GBL_ask_units_format_customer_defaults(&prefs);
    EXPECT_EQ(prefs.linearUnits, 4);
    EXPECT_EQ(prefs.fractionType, 4);
    EXPECT_EQ(prefs.decimalPoint, 1);
    EXPECT_TRUE(prefs.displayTrailingZeros);
    EXPECT_EQ(prefs.tolerancePlacement, 3);
    EXPECT_EQ(prefs.angularUnits, 4);
    EXPECT_EQ(prefs.angularToleranceUnits, 3); // not answered
    EXPECT_EQ(prefs.dualDimensionMethod, 5);
    EXPECT_EQ(prefs.dualDimensionUnits, 2);
    EXPECT_EQ(prefs.dualDimensionFractions, 2);
    EXPECT_TRUE(prefs.toleranceConversion); // the built-in "yes", read without testing the answer
    EXPECT_EQ(prefs.angularZeroSuppression, 0);
    EXPECT_FALSE(prefs.dimLeadingZeros); // only the preference manager knows these two
    EXPECT_FALSE(prefs.tolLeadingZeros);
    EXPECT_FALSE(prefs.reservedFlag);
    EXPECT_EQ(prefs.reservedInt, 360);
    for (unsigned char byte : prefs.reservedBytes)
        EXPECT_EQ(byte, 0);
    EXPECT_EQ(prefs.reservedReal, 360.0);

    write_units_words(1, 0);
    set("Drafting_angularToleranceUnits", "fractionalDegrees");
    set("Drafting_angularSuppressZeros", "suppressTrailingZeros");
    set("Drafting_dimToleranceConversion", "no");
    ANN_GBL_ask_units_format_customer_defaults(&prefs);
    EXPECT_EQ(prefs.decimalPoint, 2);
    EXPECT_FALSE(prefs.displayTrailingZeros);
    EXPECT_EQ(prefs.angularToleranceUnits, 1);
    EXPECT_EQ(prefs.angularZeroSuppression, 3);
    EXPECT_FALSE(prefs.toleranceConversion);
    ANN_GBL_ask_units_format_customer_defaults(nullptr);
}

// No table declares the leading-zeros defaults, so a file that sets them
// gives no usable value: the flags stay false, also for a file's 0.
TEST_F(FromFiles, UnitsFormatLeadingZerosAreFalseUnlessAnswered)
{
    acom.units = ACOM_UNITS_METRIC;
    ANN_GBL_units_format_preferences_s prefs;
    for (const char* text : {"0", "1", "yes"}) {
        set("Drafting_dimLeadingZeros_MU", text);
        set("Drafting_tolLeadingZeros_MU", text);
        std::memset(&prefs, 0x5a, sizeof prefs);
        ANN_GBL_ask_units_format_customer_defaults(&prefs);
        EXPECT_FALSE(prefs.dimLeadingZeros) << text;
        EXPECT_FALSE(prefs.tolLeadingZeros) << text;
    }
}

// ---- The preference manager ---------------------------------------------------------

class FromManager : public ::testing::Test {
protected:
    void SetUp() override
    {
        PMAN_set_enabled(true);
        prefbase::testing::hold_every_loaded_default();
        PMAN_set_int("QK_initialUnits", 1);
        cd_ui_initialize();
    }
    void TearDown() override
    {
        PMAN_clear();
        PMAN_set_enabled(false);
    }
};

// The two leading-zeros flags are asked in part units, the others without.
TEST_F(FromManager, UnitsFormatLeadingZerosComeFromTheManager)
{
    acom.units = ACOM_UNITS_METRIC;
    PMAN_set_int("Drafting_angularToleranceUnits", 4);
    PMAN_set_int("Drafting_angularSuppressZeros", 1);
    PMAN_set_int("Drafting_dimToleranceConversion", 0);
    PMAN_set_int("Drafting_dimLeadingZeros_MU", 1);
    PMAN_set_int("Drafting_tolLeadingZeros_MU", 0);
    PMAN_set_int("Drafting_dimLeadingZeros_EU", 0);
    PMAN_set_int("Drafting_tolLeadingZeros_EU", 1);
    ANN_GBL_units_format_preferences_s prefs{};
    ANN_GBL_ask_units_format_customer_defaults(&prefs);
    EXPECT_EQ(prefs.angularToleranceUnits, 4);
    EXPECT_EQ(prefs.angularZeroSuppression, 1);
    EXPECT_FALSE(prefs.toleranceConversion);
    EXPECT_TRUE(prefs.dimLeadingZeros);
    EXPECT_FALSE(prefs.tolLeadingZeros);

    acom.units = ACOM_UNITS_ENGLISH;
    ANN_GBL_ask_units_format_customer_defaults(&prefs);
    EXPECT_FALSE(prefs.dimLeadingZeros);
    EXPECT_TRUE(prefs.tolLeadingZeros);
}

TEST_F(FromManager, QueriesReadTheManager)
{
    acom.units = ACOM_UNITS_METRIC;
    PMAN_set_real("Drafting_cylCenterlineExtension_MU", 3.25);
    PMAN_set_string("Drafting_weldSymbolStandard_MU", "ESKD");
    PMAN_set_int("Drafting_centerlineAutoCreate", 1);
    EXPECT_EQ(ANN_GBL_ask_def_cylindrical_cline_extension(), 3.25);
    EXPECT_EQ(ANN_GBL_ask_def_weld_sym_std(), ANN_GBL_WELD_STANDARD_ESKD);
    EXPECT_EQ(ANN_GBL_ask_def_creation_cline_flag(), 1);
}

// ---- Allowed font type -----------------------------------------------------------------

// The preference manager is asked directly (enabled or not); the debug flags
// override it only at a raised checking level.
TEST(FontTypeAllowed, FromTheOptionAndTheDebugFlags)
{
    using QKS::Gateway::FontList::FontType;
    struct Case {
        int option;
        const char* flags;
        int level;
        FontType expected;
    };
    const char* both = "Annot::TextDisplay::UseZrFonts,Annot::TextDisplay::UseStandardFonts";
    const char* zr = "Annot::TextDisplay::UseZrFonts";
    const char* standard = "Annot::TextDisplay::UseStandardFonts";
    const Case cases[] = {
        {0, "", 0, QKS::Gateway::FontList::AllFonts},
        {1, "", 0, QKS::Gateway::FontList::StandardFonts},
        {2, "", 0, QKS::Gateway::FontList::ZrFonts},
        {-1, "", 1, QKS::Gateway::FontList::ZrFonts},
        {2, both, 1, QKS::Gateway::FontList::AllFonts},
        {0, zr, 1, QKS::Gateway::FontList::ZrFonts},
        {0, standard, 1, QKS::Gateway::FontList::StandardFonts},
        {1, both, 0, QKS::Gateway::FontList::StandardFonts},
        {1, "ANNOT", 1, QKS::Gateway::FontList::StandardFonts},
    };
    for (const Case& c : cases) {
        PMAN_set_int("Drafting_fontListOption", c.option);
        setenv("PREFBASE_DEBUG_FLAGS", c.flags, 1);
        MACH__checking_level = c.level;
        EXPECT_EQ(QKS::Annot::GlobalPreference::GetFontTypeAllowed(), c.expected)
            << "option " << c.option << " flags " << c.flags << " level " << c.level;
    }
    MACH__checking_level = 0;
    unsetenv("PREFBASE_DEBUG_FLAGS");
    PMAN_clear();
}

TEST(FontTypeAllowed, AnOptionTheManagerDoesNotHoldIsItsError)
{
    try {
        QKS::Annot::GlobalPreference::GetFontTypeAllowed();
        FAIL() << "no error";
    } catch (const QKS::Error::Exception& error) {
        EXPECT_TRUE(PMAN_is_pman_error(error.askCode()));
    }
}

} // namespace
