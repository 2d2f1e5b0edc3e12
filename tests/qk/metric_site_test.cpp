// A site whose main defaults file makes its initial units metric: start-up
// without a unit rule loads the metric twins everywhere, and queries that
// take the units of the current part answer metric until a part says
// otherwise. Its own process: start-up happens once.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "prefbase/blocks.h"
#include "prefbase/defaults.h"
#include "prefbase/platform/numora.h"
#include "tests/support/block_bytes.h"
#include "tests/support/test_support.h"

using prefbase::testing::read_at;

namespace {

class MetricSite : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static prefbase::testing::TempDir dir;
        prefbase::testing::use_defaults_files(dir, {"QK_initialUnits: Metric\n", "", "", "", "", "", ""});
        cd_ui_initialize();
    }

    // The metric twins in acom, cdcom and drawui, all built in.
    static void expect_metric_blocks()
    {
        EXPECT_EQ(read_at<double>(acom, 184), 3.175);  // Drafting arrowSize_MU
        EXPECT_EQ(read_at<double>(acom, 40), 6.0);     // QK filletRadius_MU
        EXPECT_EQ(read_at<double>(acom, 232), 1.0);    // QK dashSize_MU
        EXPECT_EQ(read_at<double>(cdcom, 304), 1.0);   // QK symbolSize_MU
        EXPECT_EQ(read_at<double>(cdcom, 144), 6.35);  // Drafting centerlineExtension_MU
        EXPECT_EQ(read_at<int32_t>(drawui, 0), 2);     // Drafting drawingUnits_MU "si"
        EXPECT_EQ(read_at<double>(drawui, 24), 594.0); // Drafting drawingHeight_MU
        EXPECT_EQ(std::string(drawui.drawingName, 4), "SHT1");
    }
};

} // namespace

TEST_F(MetricSite, StartUpLoadsTheMetricTwins) { expect_metric_blocks(); }

TEST_F(MetricSite, LaterLoadsWithoutRuleStayMetric)
{
    cdUIload(CDUI_UNITS_ENGLISH);
    EXPECT_EQ(read_at<double>(acom, 184), 0.125);
    cdUIload(CDUI_UNITS_NONE);
    expect_metric_blocks();
    cdUIloadDefaults(CDUI_UNITS_ENGLISH);
    cdUIloadDefaults(CDUI_UNITS_NONE);
    expect_metric_blocks();
}

TEST_F(MetricSite, QueriesByTheCurrentUnitsAnswerMetric)
{
    double arrow = 0;
    acom.units = 0; // no part open yet
    EXPECT_EQ(cdUIgetDefaultByUnitRule(const_cast<char*>("Drafting_arrowSize"), QK_FREAL, &arrow), -1);
    EXPECT_EQ(arrow, 3.175);
    acom.units = ACOM_UNITS_ENGLISH; // an English part
    EXPECT_EQ(cdUIgetDefaultByUnitRule(const_cast<char*>("Drafting_arrowSize"), QK_FREAL, &arrow), -1);
    EXPECT_EQ(arrow, 0.125);
    acom.units = 0;

    int units = 0;
    EXPECT_EQ(cdUIgetDefault(const_cast<char*>("QK_initialUnits"), QK_VALUE, CDUI_UNITS_NONE, &units), 1);
    EXPECT_EQ(units, CDUI_UNITS_METRIC);
}
