// "Model_HoleTipAngle" is declared three times (simple, counterbored and
// countersunk holes), each with a field of its own. A file that sets the name
// sets all three, and validation counts the name once.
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

TEST(HoleTipAngle, AFileSetsAllThree)
{
    start_with_modeling_file("Model_HoleTipAngle: 100.5\n");
    auto angles = hole_tip_angles();
    ASSERT_EQ(angles.size(), 3u);
    EXPECT_EQ(find_default("Model_HoleTipAngle").definition, angles[0]);
    for (const CD_definition_s* angle : angles) {
        EXPECT_EQ(angle->setCount, 1);
        EXPECT_EQ(angle->lineNumber, 1);
        EXPECT_EQ(field_of(angle), 100.5);
    }

    double queried = 0.0;
    std::string name = "Model_HoleTipAngle";
    EXPECT_EQ(cdUIgetDefault(name.data(), QK_FREAL, CDUI_UNITS_NONE, &queried), CDUI_FROM_FILE);
    EXPECT_EQ(queried, 100.5);

    cdUIsetReportMode(CDUI_REPORT_ALL);
    std::string report = capture_stdout(cdUIvalidate);
    EXPECT_EQ(occurrences(report, "Customer Default [HoleTipAngle] on line 1 passed validation.\n"), 1u) << report;
    EXPECT_EQ(occurrences(report, "Model_HoleTipAngle]"), 0u) << report;
    cdUIsetReportMode(CDUI_REPORT_WARNINGS);
}

// Set twice, the name is one duplicate, and a value out of range one
// warning, however many descriptors carry it.
TEST(HoleTipAngle, EachProblemIsReportedOnce)
{
    start_with_modeling_file("Model_HoleTipAngle: 90\n"
                             "Model_HoleTipAngle: 180\n");
    auto angles = hole_tip_angles();
    ASSERT_EQ(angles.size(), 3u);
    for (const CD_definition_s* angle : angles) {
        EXPECT_EQ(angle->setCount, 2);
        EXPECT_EQ(field_of(angle), 180.0); // loaded as it converts; validation judges it
    }

    std::string report = capture_stdout(cdUIvalidate);
    const std::string onLine2 = "Customer Default [Model_HoleTipAngle] on line 2:\n\t  Problem: ";
    EXPECT_EQ(occurrences(report, onLine2 + "Value [180] is not less than 180.000000\n"), 1u) << report;
    EXPECT_EQ(occurrences(report, onLine2 + "This is a duplicate record entry.\n"), 1u);
    EXPECT_EQ(occurrences(report, "Model_HoleTipAngle]"), 2u);
}

// No file sets it: one "missing", not three.
TEST(HoleTipAngle, UnsetIsMissingOnce)
{
    start_with_modeling_file("");
    std::string report = capture_stdout(cdUIvalidate);
    EXPECT_EQ(occurrences(report, kMissing), 1u) << report;
    for (const CD_definition_s* angle : hole_tip_angles())
        EXPECT_EQ(field_of(angle), 118.0);
}
