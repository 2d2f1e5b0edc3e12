// What a load of the Drafting defaults leaves in the shared blocks, read back
// byte by byte at the documented offsets, as another binary reads them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "prefbase/annotation.h"
#include "prefbase/blocks.h"
#include "prefbase/defaults.h"
#include "prefbase/platform/numora.h"
#include "tests/support/block_bytes.h"
#include "tests/support/test_support.h"

using prefbase::testing::bits_at;
using prefbase::testing::read_at;
using prefbase::testing::write_at;

namespace {

const std::string kLongName = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd"; // 40 characters

// Every test loads this file once; each then loads for its own unit rule.
const std::string kDefaults = "! file values of the load tests\n"
                              "Drafting_arrowSize_EU: 0.5\n"
                              "Drafting_arrowSize_MU: 5\n"
                              "Drafting_leaderOrientation: RIGHT\n"
                              "Drafting_dimensionDecimalPlaces_EU: 12\n"
                              "Drafting_dimensionDecimalPlaces_MU: 4\n"
                              "Drafting_toleranceType: sideways\n"
                              "Drafting_drawingName_EU: SHEET-A\n"
                              "Drafting_drawingName_MU: " +
                              kLongName +
                              "\n"
                              "Drafting_drawingHeight_MU: tall\n"
                              "Drafting_drawingWidth_EU: 50\n"
                              "Drafting_projectionAngle: first\n"
                              "Drafting_frameSize: 3.5\n"
                              "Drafting_frameSize_UNX: 9\n"
                              "Drafting_textAngle: 90\n"
                              "Drafting_extensionLine1Color_EU: 12\n"
                              "Drafting_extensionLine1Color_MU: 7\n"
                              "Drafting_arrowLine1Font: dashed\n"
                              "Drafting_gdtWidth: thick\n"
                              "Drafting_fractionType: common\n"
                              "Drafting_filledArrowheads: yes\n"
                              "Drafting_dimTrailingZeros_EU: yes\n"
                              "Drafting_dimTrailingZeros_MU: no\n"
                              "Drafting_crosshatchSpacing_MU: 4.5\n"
                              "Drafting_areafillPattern: 7\n"
                              "Drafting_dimToleranceConversion: no\n";

double degrees_to_radians(double degrees) { return degrees * 3.141592653589793 * 0.005555555555555556; }

class DraftingLoad : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static prefbase::testing::TempDir dir;
        std::string path = dir.write("drafting.dft", kDefaults);
        ASSERT_EQ(cdUIloadFile(path.data()), 1);
    }
};

} // namespace

TEST_F(DraftingLoad, MetricRuleWritesTheMetricTwins)
{
    cdUIload(CDUI_UNITS_METRIC);
    EXPECT_EQ(read_at<double>(acom, 184), 5.0);     // arrowSize_MU
    EXPECT_EQ(bits_at(acom, 1860, 7, 10), 4u);      // dimensionDecimalPlaces_MU
    EXPECT_EQ(bits_at(acom, 1860, 11, 14), 2u);     // toleranceDecimalPlaces_MU, built in
    EXPECT_EQ(bits_at(acom, 1888, 11, 13), 1u);     // linearUnits_MU, built in "mm"
    EXPECT_EQ(read_at<int32_t>(cdcom, 840), 7);     // extensionLine1Color_MU
    EXPECT_EQ(bits_at(cdcom, 824, 10, 10), 0u);     // dimTrailingZeros_MU "no"
    EXPECT_EQ(read_at<double>(cdcom, 128), 0.0508); // runoutArrowFilledDistance_MU, built in
    EXPECT_EQ(read_at<int32_t>(drawui, 0), 2);      // drawingUnits_MU, built in "si"
    EXPECT_EQ(read_at<double>(drawui, 24), 594.0);  // drawingHeight_MU: "tall" gives way to the built-in
    EXPECT_EQ(read_at<double>(drawui, 32), 841.0);  // drawingWidth_MU, built in
    EXPECT_EQ(read_at<double>(xhatch, 8), 4.5);     // crosshatchSpacing_MU
}

TEST_F(DraftingLoad, EnglishRuleWritesTheEnglishTwins)
{
    cdUIload(CDUI_UNITS_ENGLISH);
    EXPECT_EQ(read_at<double>(acom, 184), 0.5);
    EXPECT_EQ(bits_at(acom, 1860, 7, 10), 12u); // any integer converts; validation reports it
    EXPECT_EQ(bits_at(acom, 1860, 11, 14), 3u);
    EXPECT_EQ(bits_at(acom, 1888, 11, 13), 3u); // "inches"
    EXPECT_EQ(read_at<int32_t>(cdcom, 840), 12);
    EXPECT_EQ(bits_at(cdcom, 824, 10, 10), 1u);
    EXPECT_EQ(read_at<double>(cdcom, 128), 0.002);
    EXPECT_EQ(read_at<int32_t>(drawui, 0), 1);
    EXPECT_EQ(read_at<double>(drawui, 24), 34.0);
    EXPECT_EQ(read_at<double>(drawui, 32), 50.0);
    EXPECT_EQ(read_at<double>(xhatch, 8), 0.25);
}

// With no initial units among the defaults, rule 0 loads as English.
TEST_F(DraftingLoad, RuleZeroTakesTheInitialUnits)
{
    cdUIload(CDUI_UNITS_METRIC);
    cdUIload(CDUI_UNITS_NONE);
    EXPECT_EQ(read_at<double>(acom, 184), 0.5);
    EXPECT_EQ(read_at<int32_t>(cdcom, 840), 12);
    EXPECT_EQ(read_at<int32_t>(drawui, 0), 1);
}

// A rule that is neither metric nor English lets both twins write; the
// metric one sorts later and stays.
TEST_F(DraftingLoad, AnyOtherRuleLeavesTheMetricTwin)
{
    cdUIload(CDUI_UNITS_ENGLISH);
    cdUIload(3);
    EXPECT_EQ(read_at<double>(acom, 184), 5.0);
    EXPECT_EQ(read_at<int32_t>(cdcom, 840), 7);
    EXPECT_EQ(read_at<double>(drawui, 24), 594.0);
}

TEST_F(DraftingLoad, DrawingNameIsCountedAndCut)
{
    cdUIload(CDUI_UNITS_METRIC);
    EXPECT_EQ(read_at<int32_t>(drawui, 40), 32);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&drawui) + 44, 32), kLongName.substr(0, 32));

    cdUIload(CDUI_UNITS_ENGLISH);
    EXPECT_EQ(read_at<int32_t>(drawui, 40), 7);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&drawui) + 44, 8), std::string("SHEET-A\0", 8));
}

TEST_F(DraftingLoad, UnitFreeValuesFromFileAndBuiltIns)
{
    cdUIload(CDUI_UNITS_ENGLISH);
    // The packed word at 1860: arrowAuto (1), right (1, from "RIGHT"), twoExtLines (1).
    EXPECT_EQ(bits_at(acom, 1860, 0, 2), 1u);
    EXPECT_EQ(bits_at(acom, 1860, 3, 3), 1u);
    EXPECT_EQ(bits_at(acom, 1860, 4, 6), 1u);
    EXPECT_EQ(bits_at(acom, 1864, 3, 6), 1u); // toleranceType: "sideways" gives way to noTolerance
    EXPECT_EQ(bits_at(acom, 1896, 5, 8), 5u); // entitySite middleCenter
    EXPECT_EQ(bits_at(cdcom, 824, 8, 8), 1u); // filledArrowheads yes
    EXPECT_EQ(bits_at(cdcom, 824, 4, 6), 1u); // arrowhead2Type closed
    EXPECT_EQ(read_at<double>(acom, 72), degrees_to_radians(90.0));
    EXPECT_EQ(read_at<double>(acom, 56), 0.005); // toleranceUpperValue_IN
    EXPECT_EQ(read_at<double>(cdcom, 120), 3.5); // frameSize; its "_UNX" twin is not a target
    EXPECT_EQ(read_at<double>(cdcom, 200), 0.1); // toleranceUpperValue_SI
    EXPECT_EQ(read_at<double>(cdcom, 224), degrees_to_radians(30.0));
    EXPECT_EQ(read_at<double>(cdcom, 320), 1.0);  // dimTextAspectRatio
    EXPECT_EQ(read_at<int32_t>(cdcom, 512), 4);   // fractionType common
    EXPECT_EQ(read_at<int32_t>(cdcom, 816), 1);   // arrowDisplay twoArrows
    EXPECT_EQ(read_at<int32_t>(cdcom, 868), 2);   // arrowLine1Font dashed
    EXPECT_EQ(read_at<int32_t>(cdcom, 920), 2);   // gdtWidth thick
    EXPECT_EQ(read_at<int32_t>(cdcom, 936), 101); // centerline colour
    EXPECT_EQ(read_at<int32_t>(cdcom, 940), 3);   // centerline width thin
    EXPECT_EQ(read_at<int32_t>(cdcom, 1036), 1);  // offsetCenterPointDisplay point
    EXPECT_EQ(read_at<int32_t>(drawui, 4), 1);    // projectionAngle first
    EXPECT_EQ(read_at<double>(drawui, 8), 1.0);
    EXPECT_EQ(read_at<double>(drawui, 16), 1.0);
    EXPECT_EQ(read_at<double>(xhatch, 0), degrees_to_radians(45.0));
    EXPECT_EQ(dimspc.areaFillMaterial, 7);
    EXPECT_EQ(dimspc.areaFillScale, 1.0);
    EXPECT_EQ(dimspc.convertTolerance, 0);
}

// Nothing feeds the text fonts and the two factors at 240 and 248: every load
// puts them back, whatever was written there.
TEST_F(DraftingLoad, AfterLoadResetsTextFontsAndFactors)
{
    for (size_t offset : {992, 1004, 1016, 1028})
        write_at<int32_t>(cdcom, offset, 6);
    write_at<double>(cdcom, 240, 0.0);
    write_at<double>(cdcom, 248, -2.0);

    cdUIload(CDUI_UNITS_METRIC);

    for (size_t offset : {992, 1004, 1016, 1028})
        EXPECT_EQ(read_at<int32_t>(cdcom, offset), 1) << offset;
    EXPECT_EQ(read_at<double>(cdcom, 240), 1.0);
    EXPECT_EQ(read_at<double>(cdcom, 248), 1.0);
    EXPECT_EQ(read_at<int32_t>(cdcom, 988), 83);   // dimTextColor_MU beside the font is loaded
    EXPECT_EQ(read_at<int32_t>(cdcom, 1000), 155); // tolTextColor_MU
    EXPECT_EQ(read_at<int32_t>(cdcom, 996), 3);    // dimTextWidth thin
}
