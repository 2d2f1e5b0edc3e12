// The machining accessors over a catalogue that does not know their
// defaults (the library's objects linked without the CAM table): every member
// that reads the catalogue returns its own preset, under any part units, and
// the texts report no text and leave the caller's buffer alone.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "prefbase/defaults.h"
#include "prefbase/engine/catalogue_internal.h"
#include "prefbase/machining.h"
#include "prefbase/platform/numora.h"
#include "tests/machining/member_table.h"
#include "tests/support/test_support.h"

namespace {

using prefbase::testing::Kind;
using prefbase::testing::Member;

class MachiningPresets : public ::testing::Test {
protected:
    void SetUp() override
    {
        prefbase::testing::use_defaults_files(dir_, {"", "", "", "", "", "", ""});
        cd_ui_initialize();
    }
    prefbase::testing::TempDir dir_;
};

TEST_F(MachiningPresets, TheCatalogueKnowsNoCamDefault)
{
    CD_module_s* cam = prefbase::engine::module_named("CAM");
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->counts[0] + cam->counts[1] + cam->counts[2], 0);
}

double preset_answer(const Member& m)
{
    switch (m.kind) {
    case Kind::T:
    case Kind::W:
        return 0.0; // no text
    case Kind::C2:
        return m.result == 'B' ? *m.preset != 0 : *m.preset;
    default:
        return *m.preset;
    }
}

TEST_F(MachiningPresets, EveryCatalogueMemberReturnsItsPreset)
{
    int walked = 0;
    for (int partUnits : {0, ACOM_UNITS_METRIC, ACOM_UNITS_ENGLISH, 3}) {
        acom.units = partUnits;
        for (const Member& m : prefbase::testing::machining_members()) {
            if (!prefbase::testing::asks_catalogue(m))
                continue;
            SCOPED_TRACE(std::string(m.function) + " units " + std::to_string(partUnits));
            ASSERT_EQ(m.preset.has_value(), m.result != 'S');
            char buffer[CCD_DEFAULT_TEXT_SIZE] = "untouched";
            EXPECT_EQ(m.ask(buffer), preset_answer(m));
            EXPECT_STREQ(buffer, "untouched");
            ++walked;
        }
    }
    EXPECT_EQ(walked, 4 * 146);
}

// The values the machining applications start new tools from, among them.
TEST_F(MachiningPresets, NewToolsStartFromThePresets)
{
    acom.units = ACOM_UNITS_METRIC;
    EXPECT_EQ(CCD_ask_tl_drl_dia(), 0.375);
    EXPECT_EQ(CCD_ask_tl_drl_pt_ang(), 118.0);
    EXPECT_EQ(CCD_ask_tl_mlg_fle_num(), 2);
    EXPECT_EQ(CCD_ask_ged_tool_display_mode(), 3);
    EXPECT_TRUE(CCD_ask_ged_dsp_txt_lst());
    double diameter = 0.0;
    ccd_ftn_ask_tl_mlg_dia(&diameter);
    EXPECT_EQ(diameter, 1.0);
    int coolant = 0;
    ccd_ftn_ask_tnf_clt_ins(&coolant);
    EXPECT_EQ(coolant, 2);
}

} // namespace
