// The machining accessors over the whole catalogue: every member reads its
// own default under the part units it should (here from the preference
// manager, which answers every kind), the maps and special members give what
// the machining applications expect, texts never overrun the caller's
// buffer, and every default a member asks the catalogue for is declared.
// Each test case runs in a process of its own.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "prefbase/defaults.h"
#include "prefbase/engine/catalogue_internal.h"
#include "prefbase/machining.h"
#include "prefbase/platform/numora.h"
#include "prefbase/platform/solra.h"
#include "tests/machining/member_table.h"
#include "tests/support/manager_support.h"
#include "tests/support/test_support.h"
#include "vessa_control.h"

namespace {

using prefbase::testing::asked_name;
using prefbase::testing::Kind;
using prefbase::testing::Member;

// The maps as the machining applications number their rules and geometry
// types; codes outside them give 1 (rules) or 6 (geometry).
struct MapCase {
    int code;
    int mapped;
};
const MapCase kFaceRules[] = {{1, 1},    {2, 2},     {3, 4}, {4, 8},  {5, 16}, {6, 64},      {7, 32},     {8, 512},
                              {9, 1024}, {10, 2048}, {0, 1}, {11, 1}, {-1, 1}, {INT_MAX, 1}, {INT_MIN, 1}};
const MapCase kCurveRules[] = {{1, 1},   {2, 2}, {3, 4}, {4, 128}, {5, 8},       {6, 16},     {7, 256},
                               {8, 512}, {0, 1}, {9, 1}, {-1, 1},  {INT_MAX, 1}, {INT_MIN, 1}};
const MapCase kGeometryTypes[] = {{0, 0},  {1, 1},  {2, 3},  {3, 4},  {4, 5},  {5, 6},       {6, 7},      {7, 8},
                                  {8, 10}, {9, 12}, {10, 6}, {-1, 6}, {99, 6}, {INT_MAX, 6}, {INT_MIN, 6}};

template <size_t N> int mapped(const MapCase (&cases)[N], int code)
{
    for (const MapCase& c : cases)
        if (c.code == code)
            return c.mapped;
    return -1000;
}

// An engine that reads the preference manager instead of the files.
class MachiningManager : public ::testing::Test {
protected:
    void SetUp() override
    {
        PMAN_set_enabled(true);
        prefbase::testing::hold_every_loaded_default();
        PMAN_set_int("QK_initialUnits", 2);
        cd_ui_initialize();
    }
    void TearDown() override
    {
        PMAN_clear();
        PMAN_set_enabled(false);
    }
};

// What one member is given to read in one round, and what it must answer.
struct Setting {
    double expected;
    std::string text; // for texts
};

// Holds a value under every name the member may read; the name the part
// units select holds the one it must answer. `i` tells the members apart,
// `round` varies the value.
Setting hold_for(const Member& m, int i, int round, int partUnits)
{
    const std::string name = m.name;
    const std::string asked = asked_name(m, partUnits);
    const int code = i + round;
    auto hold_units_pair = [&](auto set, double metric, double english) {
        set((name + "_MU").c_str(), metric);
        set((name + "_EU").c_str(), english);
        return asked == name + "_MU" ? metric : english;
    };
    auto set_int = [](const char* n, double v) { PMAN_set_int(n, static_cast<int>(v)); };
    auto set_real = [](const char* n, double v) { PMAN_set_real(n, v); };
    switch (m.kind) {
    case Kind::P:
    case Kind::C0:
    case Kind::C2col:
        PMAN_set_int(m.name, 1000 + code);
        return {1000.0 + code, {}};
    case Kind::P1:
        PMAN_set_int(m.name, code % 3);
        return {code % 3 == 1 ? 1.0 : 0.0, {}};
    case Kind::P2:
        return {hold_units_pair(set_int, 100 + code, 200 + code), {}};
    case Kind::PF:
        PMAN_set_int(m.name, code % 13 - 1);
        return {double(mapped(kFaceRules, code % 13 - 1)), {}};
    case Kind::PC:
        PMAN_set_int(m.name, code % 11 - 1);
        return {double(mapped(kCurveRules, code % 11 - 1)), {}};
    case Kind::PG:
        PMAN_set_int(m.name, code % 12 - 1);
        return {double(mapped(kGeometryTypes, code % 12 - 1)), {}};
    case Kind::L:
        PMAN_set_logical(m.name, code % 2);
        return {double(code % 2), {}};
    case Kind::R:
    case Kind::C1:
        PMAN_set_real(m.name, 0.25 + code);
        return {0.25 + code, {}};
    case Kind::R2:
    case Kind::C1u:
    case Kind::C1u_EU:
        return {hold_units_pair(set_real, 0.5 + code, 0.75 + code), {}};
    case Kind::C0_0to3: {
        const int mode = code % 6 - 1; // -1 to 4
        PMAN_set_int(m.name, mode);
        return {mode >= 0 && mode <= 3 ? double(mode) : 3.0, {}};
    }
    case Kind::C2:
        PMAN_set_int(m.name, m.result == 'B' ? round % 2 : 1000 + code);
        return {m.result == 'B' ? round % 2 : 1000.0 + code, {}};
    case Kind::T:
    case Kind::W: {
        std::string text = "text " + std::to_string(code) + (round ? " with blanks" : "");
        PMAN_set_string(asked.c_str(), text.c_str());
        return {1.0, text};
    }
    }
    return {};
}

// Every member, in two rounds of values and under metric and English part
// units, answers what the manager holds under the name it should read; the
// values differ between members, so a member that read another's default
// would show.
TEST_F(MachiningManager, EveryMemberReadsItsOwnDefault)
{
    const auto& members = prefbase::testing::machining_members();
    ASSERT_EQ(members.size(), 385u);
    for (int partUnits : {ACOM_UNITS_METRIC, ACOM_UNITS_ENGLISH})
        for (int round : {0, 1}) {
            acom.units = partUnits;
            std::vector<Setting> settings;
            for (size_t i = 0; i < members.size(); ++i)
                settings.push_back(hold_for(members[i], static_cast<int>(i), round, partUnits));
            for (size_t i = 0; i < members.size(); ++i) {
                const Member& m = members[i];
                SCOPED_TRACE(std::string(m.function) + " units " + std::to_string(partUnits) + " round " +
                             std::to_string(round));
                char buffer[CCD_DEFAULT_TEXT_SIZE] = "untouched";
                EXPECT_EQ(m.ask(buffer), settings[i].expected);
                if (m.result == 'S') {
                    EXPECT_EQ(std::string(buffer), settings[i].text);
                }
            }
        }
}

TEST_F(MachiningManager, ForwardsStoreWhatTheirAccessorReturns)
{
    acom.units = ACOM_UNITS_METRIC;
    PMAN_set_int("CAM_bnd_typ", 7);
    PMAN_set_real("CAM_tl_mlg_dia_MU", 12.5);
    PMAN_set_real("CAM_tl_mlg_lwr_rad_MU", 0.8);
    PMAN_set_real("CAM_tl_mlg_lng_MU", 75.0);
    PMAN_set_real("CAM_tl_mlg_tap_ang", 3.5);
    PMAN_set_int("CAM_tnf_clt_ins", 4);
    const auto& forwards = prefbase::testing::machining_forwards();
    ASSERT_EQ(forwards.size(), 6u);
    for (const auto& f : forwards)
        EXPECT_TRUE(f.storesAccessorValue()) << f.function << " and " << f.accessor;
    double diameter = 0.0;
    ccd_ftn_ask_tl_mlg_dia(&diameter);
    EXPECT_EQ(diameter, 12.5);
    int coolant = 0;
    ccd_ftn_ask_tnf_clt_ins(&coolant);
    EXPECT_EQ(coolant, 4);
}

// The manager is asked directly, enabled or not; one that does not hold the
// preference raises its error, which the accessor passes on.
TEST_F(MachiningManager, PreferencesTheManagerDoesNotHoldRaiseItsError)
{
    PMAN_set_enabled(false);
    try {
        CCD_ask_prt_geo_col();
        ADD_FAILURE() << "no error raised";
    } catch (const QKS::Error::Exception& error) {
        EXPECT_TRUE(PMAN_is_pman_error(error.askCode()));
    }
    PMAN_set_int("CAM_prt_geo_col", 42);
    EXPECT_EQ(CCD_ask_prt_geo_col(), 42);
}

// ---- The maps -------------------------------------------------------------------------

TEST_F(MachiningManager, FaceRulesMapToMasks)
{
    for (const MapCase& c : kFaceRules) {
        PMAN_set_int("CAM_Part_FaceSIRule", c.code);
        PMAN_set_int("CAM_SurfaceAreaDrive_FacesSIRule", c.code);
        EXPECT_EQ(CCD_ask_part_faceSIRule(), c.mapped) << c.code;
        EXPECT_EQ(CCD_ask_surfaceAreaDrive_faceSIRule(), c.mapped) << c.code;
    }
}

TEST_F(MachiningManager, CurveRulesMapToMasks)
{
    for (const MapCase& c : kCurveRules) {
        PMAN_set_int("CAM_Check_CurveSIRule", c.code);
        EXPECT_EQ(CCD_ask_check_curveSIRule(), c.mapped) << c.code;
    }
}

TEST_F(MachiningManager, GeometryCodesMapToGeometryTypes)
{
    for (const MapCase& c : kGeometryTypes) {
        PMAN_set_int("CAM_prt_geo_typ", c.code);
        PMAN_set_int("CAM_surface_area_drive_geo_typ", c.code);
        EXPECT_EQ(CCD_ask_prt_geo_typ(), c.mapped) << c.code;
        EXPECT_EQ(CCD_ask_surface_area_drive_geo_typ(), c.mapped) << c.code;
    }
}

// ---- The special members ---------------------------------------------------------------

TEST_F(MachiningManager, ToolDisplayModeKeepsOnly0To3)
{
    const MapCase cases[] = {{0, 0}, {1, 1}, {3, 3}, {4, 3}, {7, 3}, {-1, 3}, {INT_MIN, 3}};
    for (const MapCase& c : cases) {
        PMAN_set_int("CAM_ged_tool_disp_mode", c.code);
        EXPECT_EQ(CCD_ask_ged_tool_display_mode(), c.mapped) << c.code;
    }
}

// Unlike the other part-units members, part units that are neither metric nor
// English read the English variant.
TEST_F(MachiningManager, SlowDownDistanceReadsEnglishUnlessMetric)
{
    PMAN_set_real("CAM_ged_slw_dst_MU", 2.5);
    PMAN_set_real("CAM_ged_slw_dst_EU", 0.1);
    const struct {
        int partUnits;
        double distance;
    } cases[] = {{1, 2.5}, {2, 0.1}, {0, 0.1}, {3, 0.1}, {-1, 0.1}};
    for (const auto& c : cases) {
        acom.units = c.partUnits;
        EXPECT_EQ(CCD_ask_ged_slw_dst(), c.distance) << c.partUnits;
    }
}

TEST_F(MachiningManager, TextListAndFeedDisplayAreWhetherTheValueDiffersFrom0)
{
    const MapCase cases[] = {{0, 0}, {1, 1}, {2, 1}, {-1, 1}};
    for (const MapCase& c : cases) {
        PMAN_set_int("CAM_ged_dsp_txt_lst", c.code);
        PMAN_set_int("CAM_ged_dsp_fed", c.code);
        EXPECT_EQ(CCD_ask_ged_dsp_txt_lst(), c.mapped != 0) << c.code;
        EXPECT_EQ(CCD_ask_ged_dsp_fed(), c.mapped != 0) << c.code;
    }
}

// The part-units members of the manager read "_EU" for any part units but
// metric.
TEST_F(MachiningManager, ManagerUnitsPairsReadEnglishUnlessMetric)
{
    PMAN_set_int("Cut_feed_computation_accuracy_MU", 3);
    PMAN_set_int("Cut_feed_computation_accuracy_EU", 5);
    PMAN_set_real("CAM_vsz_part_offset_MU", 1.5);
    PMAN_set_real("CAM_vsz_part_offset_EU", 0.0625);
    for (int partUnits : {0, 2, 3}) {
        acom.units = partUnits;
        EXPECT_EQ(CCD_ask_cut_feed_decimals(), 5) << partUnits;
        EXPECT_EQ(CCD_ask_vis_part_offset(), 0.0625) << partUnits;
    }
    acom.units = ACOM_UNITS_METRIC;
    EXPECT_EQ(CCD_ask_cut_feed_decimals(), 3);
    EXPECT_EQ(CCD_ask_vis_part_offset(), 1.5);
}

// ---- Texts ------------------------------------------------------------------------------

// A text that fills the buffer is copied whole; a longer one, which would
// overrun it, is no usable text and the buffer keeps what it held.
TEST_F(MachiningManager, TextsFitTheCallersBuffer)
{
    const std::string fits(CCD_DEFAULT_TEXT_SIZE - 1, 'p');
    const std::string tooLong(CCD_DEFAULT_TEXT_SIZE, 'q');
    char buffer[CCD_DEFAULT_TEXT_SIZE + 64];
    std::memset(buffer, '#', sizeof buffer);

    PMAN_set_string("CAM_env_var_prefix", fits.c_str());
    EXPECT_EQ(CCD_ask_cam_env_var_prefix(buffer), 1);
    EXPECT_EQ(std::string(buffer), fits);
    EXPECT_EQ(buffer[CCD_DEFAULT_TEXT_SIZE], '#');

    std::strcpy(buffer, "before");
    PMAN_set_string("CAM_env_var_prefix", tooLong.c_str());
    EXPECT_EQ(CCD_ask_cam_env_var_prefix(buffer), 0);
    PMAN_set_string("CAM_ipw_save_dir_WIN", (tooLong + tooLong).c_str());
    EXPECT_EQ(CCD_ask_ipw_facet_directory(buffer), 0);
    EXPECT_STREQ(buffer, "before");

    EXPECT_EQ(CCD_ask_cam_env_var_prefix(nullptr), 0);
    EXPECT_EQ(CCD_ask_ipw_facet_directory(nullptr), 0);
}

// ---- The catalogue ---------------------------------------------------------------------

// An engine over empty defaults files and the whole catalogue.
class MachiningCatalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        prefbase::testing::use_defaults_files(dir_, {"", "", "", "", "", "", ""});
        cd_ui_initialize();
    }
    static void set(const std::string& name, const std::string& text)
    {
        cdUIupdate(const_cast<char*>(name.c_str()), const_cast<char*>(text.c_str()), 1);
    }
    prefbase::testing::TempDir dir_;
};

// Asked through the catalogue but declared in no table: only the preference
// manager answers them; without it they give their preset (or no text).
const std::set<std::string> kUndeclared = {
    "CAM_tl_int_pst_cmd",
    "CAM_create_feature_process_template_WIN",
    "CAM_DH_post_ISV_tmp_dir_WIN",
    "CAM_dmg_destination_folder_WIN",
};

// The type a catalogue kind queries; QK_NONE for the texts, which read any.
int queried_type(Kind kind)
{
    switch (kind) {
    case Kind::C0:
    case Kind::C0_0to3:
        return QK_FINTEGER;
    case Kind::C2:
        return QK_VALUE;
    case Kind::C2col:
        return QK_COLOR;
    case Kind::T:
    case Kind::W:
        return QK_NONE;
    default:
        return QK_FREAL;
    }
}

// Each default a member asks the catalogue for is declared with the type the
// member asks it as; a mismatch would leave the member at its preset
// whatever the files set.
TEST_F(MachiningCatalogue, EveryCatalogueDefaultIsDeclaredWithTheQueriedType)
{
    int checked = 0;
    for (const Member& m : prefbase::testing::machining_members()) {
        if (!prefbase::testing::asks_catalogue(m))
            continue;
        for (const std::string& name : prefbase::testing::catalogue_names(m)) {
            SCOPED_TRACE(std::string(m.function) + " asks " + name);
            const auto found = prefbase::engine::find_default(name);
            if (kUndeclared.count(name)) {
                EXPECT_EQ(found.definition, nullptr);
                continue;
            }
            ++checked;
            ASSERT_NE(found.definition, nullptr);
            EXPECT_NE(found.module, prefbase::engine::kNewModule);
            if (queried_type(m.kind) != QK_NONE) {
                EXPECT_EQ(found.definition->type, queried_type(m.kind));
            }
        }
    }
    EXPECT_GT(checked, 200);
}

// Metric part units read the "_MU" variant, English ones the "_EU" variant.
TEST_F(MachiningCatalogue, ToolDimensionsReadTheVariantOfThePartUnits)
{
    set("CAM_tl_drl_dia_MU", "9.5");
    set("CAM_tl_drl_dia_EU", "0.375");
    acom.units = ACOM_UNITS_METRIC;
    EXPECT_EQ(CCD_ask_tl_drl_dia(), 9.5);
    acom.units = ACOM_UNITS_ENGLISH;
    EXPECT_EQ(CCD_ask_tl_drl_dia(), 0.375);
    set("CAM_tl_drl_dia_EU", "0.5");
    EXPECT_EQ(CCD_ask_tl_drl_dia(), 0.5);
}

TEST_F(MachiningCatalogue, FilesAnswerTheSpecialMembers)
{
    set("CAM_ged_tool_disp_mode", "7");
    EXPECT_EQ(CCD_ask_ged_tool_display_mode(), 3);
    set("CAM_ged_tool_disp_mode", "2");
    EXPECT_EQ(CCD_ask_ged_tool_display_mode(), 2);
    set("CAM_ged_slw_dst_EU", "0.25");
    acom.units = 0;
    EXPECT_EQ(CCD_ask_ged_slw_dst(), 0.25);
}

// The tool-path editor's two location colours are declared as colours; they
// are asked as colours, so what the files set reaches the applications.
TEST_F(MachiningCatalogue, LocationColoursReadTheFiles)
{
    EXPECT_EQ(CCD_ask_ged_cur_lct_col(), 3); // built-in values
    EXPECT_EQ(CCD_ask_ged_clz_lct_col(), 4);
    set("CAM_ged_cur_lct_col", "36");
    set("CAM_ged_clz_lct_col", "186");
    EXPECT_EQ(CCD_ask_ged_cur_lct_col(), 36);
    EXPECT_EQ(CCD_ask_ged_clz_lct_col(), 186);
}

TEST_F(MachiningCatalogue, TextsComeFromTheFilesOrTheBuiltInValue)
{
    char buffer[CCD_DEFAULT_TEXT_SIZE] = "untouched";
    EXPECT_EQ(CCD_ask_dmg_default_destination_directory(buffer), 0); // declared in no table
    EXPECT_STREQ(buffer, "untouched");
    set("CAM_ipw_save_dir_WIN", "C:\\ipw");
    set("CAM_ipw_save_dir_UNX", "/tmp/ipw");
    EXPECT_EQ(CCD_ask_ipw_facet_directory(buffer), 1);
    EXPECT_STREQ(buffer, "C:\\ipw");
    EXPECT_EQ(CCD_ask_cam_env_var_prefix(buffer), -1); // the built-in value
    set("CAM_env_var_prefix", "SITE_");
    EXPECT_EQ(CCD_ask_cam_env_var_prefix(buffer), 1);
    EXPECT_STREQ(buffer, "SITE_");
}

} // namespace
