// What a load of the Solids defaults leaves in cdcom, pxdens, simpsurf,
// midsrf and the math block srfc1, read back at the documented byte offsets
// as another binary reads them, and through the public headers by a C
// translation unit (c_blocks.c).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>

#include "prefbase/blocks.h"
#include "prefbase/defaults.h"
#include "prefbase/density.h"
#include "prefbase/modeling.h"
#include "prefbase/platform/numora.h"
#include "tests/modeling/c_blocks.h"
#include "tests/support/block_bytes.h"
#include "tests/support/test_support.h"

using prefbase::testing::read_at;

namespace {

const std::string kDefaults = "! file values of the load tests\n"
                              "Solids_smoothEdges: invisible\n"
                              "Solids_silhouette: sideways\n"
                              "Solids_hiddenEdge: GRAY_THIN\n"
                              "Solids_solidDensityUnits_MU: gm-cm\n"
                              "Solids_solidDensity_EU: 0.3\n"
                              "Solids_translucency: 40\n"
                              "Solids_undoFileSize: 512\n"
                              "Solids_MassPropsAccuracy: 0.75\n"
                              "Solids_tolerDist_EU: 0.001\n"
                              "Solids_tolerDist_MU: 0.0254\n"
                              "Solids_tolerAngl: 0.25\n"
                              "Solids_FreeFormConstructionResult: 1\n"
                              "Solids_FP_SideTwoColor: 12\n"
                              "Solids_FP_DefFaceOneColor: 300\n"
                              "Solids_FP_MidsurfaceColor: default\n";

// What depends on the unit rule: the "_EU" or the "_MU" member writes.
struct UnitValues {
    int32_t densityUnits;
    double density;
    double distanceTolerance;
};
const UnitValues kEnglish = {1, 0.3, 0.001};     // "lbs-in" built in
const UnitValues kMetric = {3, 7830.64, 0.0254}; // "gm-cm"; the density built in

void expect_unit_values(const UnitValues& expected)
{
    EXPECT_EQ(read_at<int32_t>(cdcom, 784), expected.densityUnits);
    EXPECT_EQ(read_at<double>(cdcom, 96), expected.density);
    EXPECT_EQ(read_at<double>(srfc1, 0), expected.distanceTolerance);

    modeling_c_values c{};
    modeling_c_read(&c);
    EXPECT_EQ(c.solidDensityUnits, expected.densityUnits);
    EXPECT_EQ(c.solidDensity, expected.density);
    EXPECT_EQ(c.distanceTolerance, expected.distanceTolerance);
}

class SolidsLoad : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static prefbase::testing::TempDir dir;
        std::string path = dir.write("modeling.dft", kDefaults);
        ASSERT_EQ(cdUIloadFile(path.data()), 1);
    }
};

} // namespace

TEST_F(SolidsLoad, MetricRuleWritesTheMetricTwins)
{
    cdUIload(CDUI_UNITS_METRIC);
    expect_unit_values(kMetric);
}

TEST_F(SolidsLoad, EnglishRuleWritesTheEnglishTwins)
{
    cdUIload(CDUI_UNITS_ENGLISH);
    expect_unit_values(kEnglish);
}

// With no initial units among the defaults, rule 0 loads as English.
TEST_F(SolidsLoad, RuleZeroTakesTheInitialUnits)
{
    cdUIload(CDUI_UNITS_METRIC);
    cdUIload(CDUI_UNITS_NONE);
    expect_unit_values(kEnglish);
}

// Any other rule lets both twins write; the metric one sorts later and stays.
TEST_F(SolidsLoad, AnyOtherRuleLeavesTheMetricTwin)
{
    cdUIload(CDUI_UNITS_ENGLISH);
    cdUIload(3);
    expect_unit_values(kMetric);
}

TEST_F(SolidsLoad, UnitFreeValuesFromFileAndBuiltIns)
{
    cdUIload(CDUI_UNITS_NONE);
    EXPECT_EQ(read_at<int32_t>(cdcom, 772), 2); // "invisible"
    EXPECT_EQ(read_at<int32_t>(cdcom, 776), 1); // "sideways" gives way to "visible"
    EXPECT_EQ(read_at<int32_t>(cdcom, 780), 4); // keywords ignore case
    EXPECT_EQ(read_at<int32_t>(cdcom, 792), 40);
    EXPECT_EQ(read_at<double>(cdcom, 88), 512.0);
    EXPECT_EQ(read_at<double>(pxdens, 16), 0.75);
    EXPECT_EQ(read_at<double>(srfc1, 8), 0.25); // degrees, as given
    EXPECT_EQ(read_at<int32_t>(simpsurf, 0), 1);
    EXPECT_EQ(read_at<int32_t>(midsrf, 0), 98); // built in
    EXPECT_EQ(read_at<int32_t>(midsrf, 4), 12);
    EXPECT_EQ(read_at<int32_t>(midsrf, 8), 98); // 300 is no colour: built in
    EXPECT_EQ(read_at<int32_t>(midsrf, 12), 83);
    EXPECT_EQ(read_at<int32_t>(midsrf, 16), 2147483647); // "default"

    // What the library does not load stays as the applications left it.
    EXPECT_EQ(read_at<double>(pxdens, 0), 0.0);
    EXPECT_EQ(read_at<int32_t>(pxdens, 24), 0);

    modeling_c_values c{};
    modeling_c_read(&c);
    EXPECT_EQ(c.smoothEdges, 2);
    EXPECT_EQ(c.silhouette, 1);
    EXPECT_EQ(c.hiddenEdge, 4);
    EXPECT_EQ(c.translucency, 40);
    EXPECT_EQ(c.undoFileSize, 512.0);
    EXPECT_EQ(c.massPropsAccuracy, 0.75);
    EXPECT_EQ(c.angleTolerance, 0.25);
    EXPECT_EQ(c.freeFormConstructionResult, 1);
    const int32_t colours[5] = {98, 12, 98, 83, MIDSRF_DEFAULT_COLOR};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(c.midsurfaceColours[i], colours[i]) << i;
}

// The layout a C caller computes from the headers is the pinned one.
TEST(ModelingBlocks, CLayoutIsThePinnedLayout)
{
    const std::map<std::string, size_t> expected = {
        {"cdcom_s.undoFileSize", 88},
        {"cdcom_s.solidDensity", 96},
        {"cdcom_s.smoothEdges", 772},
        {"cdcom_s.silhouette", 776},
        {"cdcom_s.hiddenEdge", 780},
        {"cdcom_s.solidDensityUnits", 784},
        {"cdcom_s.translucency", 792},
        {"pxdens_s.density", 0},
        {"pxdens_s.readDensity", 8},
        {"pxdens_s.massPropsAccuracy", 16},
        {"pxdens_s.units", 24},
        {"simpsurf_s.freeFormConstructionResult", 0},
        {"MIDSRF_customer_defaults_s.sideOneColor", 0},
        {"MIDSRF_customer_defaults_s.sideTwoColor", 4},
        {"MIDSRF_customer_defaults_s.defFaceOneColor", 8},
        {"MIDSRF_customer_defaults_s.defFaceTwoColor", 12},
        {"MIDSRF_customer_defaults_s.midsurfaceColor", 16},
        {"sizeof cdcom_s", 1040},
        {"sizeof pxdens_s", 32},
        {"sizeof simpsurf_s", 4},
        {"sizeof MIDSRF_customer_defaults_s", 20},
    };
    size_t seen = 0;
    for (const modeling_c_offset* row = modeling_c_offsets; row->field; ++row, ++seen) {
        ASSERT_TRUE(expected.count(row->field)) << row->field;
        EXPECT_EQ(row->offset, expected.at(row->field)) << row->field;
    }
    EXPECT_EQ(seen, expected.size());
}
