// The length checks of the DIE attribute titles and values: their limits,
// their messages, the three profile-edge values held to the title limit, and
// how validation reports them under the module's name.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "prefbase/defaults.h"
#include "prefbase/engine/catalogue_internal.h"
#include "prefbase/engine/engine_internal.h"
#include "tests/support/test_support.h"

using namespace prefbase::engine;
using prefbase::testing::capture_stdout;

namespace {

const char* const kTitleTooLong = "Attribute title length too long";
const char* const kValueTooLong = "Attribute value length too long";

CD_definition_s& declared(const std::string& fullName)
{
    cdUIdbInit();
    CD_definition_s* definition = find_default(fullName).definition;
    EXPECT_NE(definition, nullptr) << fullName;
    return *definition;
}

} // namespace

TEST(DieChecks, LimitsAndMessages)
{
    struct Case {
        const char* name;
        std::size_t length;
        const char* problem; // null: passes
    };
    const Case cases[] = {
        {"DIE_TrimSteel_FaceFormTitle", 0, nullptr},
        {"DIE_TrimSteel_FaceFormTitle", 50, nullptr},
        {"DIE_TrimSteel_FaceFormTitle", 51, kTitleTooLong},
        {"DIE_LowerPost_BoltHoleDiameterTitle", 51, kTitleTooLong},
        {"DIE_TrimSteel_FaceFormValue", 0, nullptr},
        {"DIE_TrimSteel_FaceFormValue", 60, nullptr},
        {"DIE_TrimSteel_FaceFormValue", 132, nullptr},
        {"DIE_TrimSteel_FaceFormValue", 133, kValueTooLong},
        {"DIE_TrimSteel_FaceFormValue", 4000, kValueTooLong},
        // Three profile-edge values are held to the title limit and message.
        {"DIE_UpperPad_ProfileEdgeValue", 50, nullptr},
        {"DIE_UpperPad_ProfileEdgeValue", 51, kTitleTooLong},
        {"DIE_UpperPad_ProfileEdgeValue", 60, kTitleTooLong},
        {"DIE_UpperDraw_ProfileEdgeValue", 51, kTitleTooLong},
        {"DIE_LowerBinder_ProfileEdgeValue", 133, kTitleTooLong},
        // The other profile-edge values are ordinary values.
        {"DIE_LowerPost_TrimProfileEdgeValue", 60, nullptr},
        {"DIE_DrawPunch_ProfileEdgeValue", 133, kValueTooLong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(c.length) + " characters");
        std::vector<std::string> expected;
        if (c.problem)
            expected.push_back(c.problem);
        EXPECT_EQ(test_problems(declared(c.name), std::string(c.length, 'x').c_str()), expected);
    }
}

// The warning names the default with the module's prefix and the line that
// set it, and counts towards the total like any other.
TEST(DieChecks, ValidationReportsUnderTheModuleName)
{
    static prefbase::testing::TempDir dir;
    const std::string empty[7] = {};
    prefbase::testing::use_defaults_files(dir, empty);
    cd_ui_initialize();
    const std::pair<const char*, std::string> lines[] = {
        {"DIE_TrimSteel_FaceFormTitle", std::string(51, 'T')},
        {"DIE_UpperPad_ProfileEdgeValue", std::string(60, 'P')},
        {"DIE_TrimSteel_FaceFormValue", std::string(60, 'V')},
        {"DIE_TrimSteel_FaceBaseValue", std::string(133, 'V')},
    };
    int line = 0;
    for (const auto& [name, text] : lines)
        cdUIupdate(const_cast<char*>(name), const_cast<char*>(text.c_str()), ++line);

    std::string report = capture_stdout(cdUIvalidate);
    for (
        const char* expected : {
            "Customer Default [DIE_TrimSteel_FaceBaseValue] on line 4:\n\t  Problem: Attribute value length too long\n",
            "Customer Default [DIE_TrimSteel_FaceFormTitle] on line 1:\n\t  Problem: Attribute title length too long\n",
            "Customer Default [DIE_UpperPad_ProfileEdgeValue] on line 2:\n\t  Problem: Attribute title length too "
            "long\n",
        })
        EXPECT_NE(report.find(expected), std::string::npos) << expected;
    EXPECT_EQ(report.find("Customer Default [DIE_TrimSteel_FaceFormValue] on line 3"), std::string::npos);
    EXPECT_EQ(cdUIgetExitStatus(), 1);
}
