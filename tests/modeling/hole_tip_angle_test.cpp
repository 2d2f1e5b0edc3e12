// "Model_HoleTipAngle" is declared three times (simple, counterbored and
// countersunk holes), each with a field of its own. A file can set only the
// first of them; the other two load their built-in value and validation
// reports them as missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "prefbase/defaults.h"
#include "prefbase/engine/catalogue_internal.h"
#include "tests/support/test_support.h"

using namespace prefbase::engine;
using prefbase::testing::capture_stdout;

namespace {

// The three descriptors in table order, which keeps their declaration order.
std::vector<CD_definition_s*> hole_tip_angles()
{
    CD_module_s* model = module_named("Model");
    std::vector<CD_definition_s*> found;
    for (int i = 0; i < model->counts[0]; ++i)
        if (std::string(model->tables[0][i].name) == "HoleTipAngle")
            found.push_back(&model->tables[0][i]);
    return found;
}

double field_of(const CD_definition_s* definition) { return *static_cast<const double*>(definition->returnData); }

size_t occurrences(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

void start_with_modeling_file(const std::string& text)
{
    static prefbase::testing::TempDir dir;
    prefbase::testing::use_defaults_files(dir, {"", text, "", "", "", "", ""});
    cd_ui_initialize();
}

const std::string kMissing =
    "Customer Default [Model_HoleTipAngle]: \n\t  Problem: Default is missing from the file.\n";

} // namespace

TEST(HoleTipAngle, AFileSetsTheFirstOfTheThree)
{
    start_with_modeling_file("Model_HoleTipAngle: 100.5\n");
    auto angles = hole_tip_angles();
    ASSERT_EQ(angles.size(), 3u);
    EXPECT_EQ(find_default("Model_HoleTipAngle").definition, angles[0]);
    EXPECT_EQ(angles[0]->setCount, 1);
    EXPECT_EQ(angles[1]->setCount + angles[2]->setCount, 0);

    EXPECT_EQ(field_of(angles[0]), 100.5);
    EXPECT_EQ(field_of(angles[1]), 118.0);
    EXPECT_EQ(field_of(angles[2]), 118.0);

    double queried = 0.0;
    std::string name = "Model_HoleTipAngle";
    EXPECT_EQ(cdUIgetDefault(name.data(), QK_FREAL, CDUI_UNITS_NONE, &queried), CDUI_FROM_FILE);
    EXPECT_EQ(queried, 100.5);

    cdUIsetReportMode(CDUI_REPORT_ALL);
    std::string report = capture_stdout(cdUIvalidate);
    EXPECT_EQ(occurrences(report, "Customer Default [HoleTipAngle] on line 1 passed validation.\n"), 1u) << report;
    EXPECT_EQ(occurrences(report, kMissing), 2u);
}

// Each line sets the same first descriptor again: a duplicate, and the
// value out of range is reported for that one only.
TEST(HoleTipAngle, EveryLineSetsTheSameOne)
{
    start_with_modeling_file("Model_HoleTipAngle: 90\n"
                             "Model_HoleTipAngle: 180\n");
    auto angles = hole_tip_angles();
    ASSERT_EQ(angles.size(), 3u);
    EXPECT_EQ(angles[0]->setCount, 2);
    EXPECT_EQ(field_of(angles[0]), 180.0); // loaded as it converts; validation judges it
    EXPECT_EQ(field_of(angles[1]), 118.0);
    EXPECT_EQ(field_of(angles[2]), 118.0);

    std::string report = capture_stdout(cdUIvalidate);
    const std::string onLine2 = "Customer Default [Model_HoleTipAngle] on line 2:\n\t  Problem: ";
    EXPECT_EQ(occurrences(report, onLine2 + "Value [180] is not less than 180.000000\n"), 1u) << report;
    EXPECT_EQ(occurrences(report, onLine2 + "This is a duplicate record entry.\n"), 1u);
    EXPECT_EQ(occurrences(report, kMissing), 2u);
}
