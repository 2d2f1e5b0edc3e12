// A site whose main defaults file makes its initial units metric: start-up
// without a unit rule loads the metric twins of the Solids defaults into
// cdcom and srfc1, read back by byte offset and by a C caller. Its own
// process: start-up happens once.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "prefbase/blocks.h"
#include "prefbase/defaults.h"
#include "prefbase/platform/numora.h"
#include "tests/modeling/c_blocks.h"
#include "tests/support/block_bytes.h"
#include "tests/support/test_support.h"

using prefbase::testing::read_at;

namespace {

} // namespace

TEST(ModelingMetricSite, StartUpAndLaterLoadsWithoutRuleWriteTheMetricTwins)
{
    prefbase::testing::TempDir dir;
    prefbase::testing::use_defaults_files(dir, {"QK_initialUnits: Metric\n",
                                                "Solids_solidDensityUnits_MU: gm-cm\n"
                                                "Solids_solidDensity_EU: 0.3\n"
                                                "Solids_tolerDist_EU: 0.001\n",
                                                "", "", "", "", ""});
    cd_ui_initialize();
    auto expect_metric = [] {
        EXPECT_EQ(read_at<int32_t>(cdcom, 784), 3);     // solidDensityUnits_MU
        EXPECT_EQ(read_at<double>(cdcom, 96), 7830.64); // solidDensity_MU, built in
        EXPECT_EQ(read_at<double>(srfc1, 0), 0.2540);   // tolerDist_MU, built in
        modeling_c_values c{};
        modeling_c_read(&c);
        EXPECT_EQ(c.solidDensityUnits, 3);
        EXPECT_EQ(c.solidDensity, 7830.64);
        EXPECT_EQ(c.distanceTolerance, 0.2540);
    };
    expect_metric();

    cdUIload(CDUI_UNITS_ENGLISH);
    EXPECT_EQ(read_at<int32_t>(cdcom, 784), 1);
    EXPECT_EQ(read_at<double>(cdcom, 96), 0.3);
    EXPECT_EQ(read_at<double>(srfc1, 0), 0.001);

    cdUIload(CDUI_UNITS_NONE);
    expect_metric();
}
