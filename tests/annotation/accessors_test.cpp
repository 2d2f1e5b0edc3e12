// The annotation accessors over dimspc, dmcfwp and xhatch, checked through
// the shared library and through the bytes of the blocks at their offsets, as
// a caller that shares the blocks by layout reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "prefbase/annotation.h"
#include "prefbase/platform/solra.h"

extern "C" {
// A row of the layout table that is compiled as C: `field` names a member as "type.member", or a
// whole type as "sizeof type", and `offset` gives that member's byte offset or that type's size as
// the C compiler laid it out. The extern "C" block makes the table's name link without C++ name
// mangling.
struct ann_c_offset {
    const char* field;
    size_t offset;
};
// The table has no count. A row whose `field` is null ends it, and the layout test walks the rows
// until it reaches that one.
extern const ann_c_offset ann_c_offsets[];
}

namespace {

using QKS::Annot::GlobalPreference::ANN_GBL_AskXhatchApparentMode;
using QKS::Annot::GlobalPreference::ANN_GBL_AskXhatchAutoTextIsland;
using QKS::Annot::GlobalPreference::ANN_GBL_AskXhatchMargin;
using QKS::Annot::GlobalPreference::ANN_GBL_SetXhatchApparentMode;
using QKS::Annot::GlobalPreference::ANN_GBL_SetXhatchAutoTextIsland;
using QKS::Annot::GlobalPreference::ANN_GBL_SetXhatchMargin;

// Views a block as raw bytes, so that the tests can reach fields by the byte offsets that a caller
// sharing the block by layout uses, not by member names.
unsigned char* bytes_of(void* block)
{
    return static_cast<unsigned char*>(block);
}

// Copies with memcpy instead of casting the pointer, so reads at offsets that may not be aligned
// for T, such as the one-byte flags at 761, stay well defined and need no type punning.
template <typename T> T read_at(void* block, size_t offset)
{
    T value;
    std::memcpy(&value, bytes_of(block) + offset, sizeof value);
    return value;
}

// Writes the way an application that owns the block by layout would. The tests use it to plant
// values that no setter was given, and then check what the asks do with them.
template <typename T> void write_at(void* block, size_t offset, T value)
{
    std::memcpy(bytes_of(block) + offset, &value, sizeof value);
}

// Runs `action` at checking level `level` and gives what it wrote to
// standard error.
std::string stderr_at_level(int level, const std::function<void()>& action)
{
    // The level is saved and put back after the capture, so a level raised for one case does not
    // change how checked sets report in later cases or tests.
    const int saved = MACH__checking_level;
    MACH__checking_level = level;
    ::testing::internal::CaptureStderr();
    // Everything written to standard error while the capture is open is returned, so any other
    // output the action makes also counts against an expectation of "".
    action();
    std::string written = ::testing::internal::GetCapturedStderr();
    MACH__checking_level = saved;
    return written;
}

// First in the file: the initial values are those of a fresh process.
TEST(FreshProcess, BlocksAreZeroAndPrivateSettingsAtTheirInitialValues)
{
    // True when each of the `size` bytes from `block` on is zero.
    auto all_zero = [](void* block, size_t size) {
        return std::all_of(bytes_of(block), bytes_of(block) + size, [](unsigned char b) { return b == 0; });
    };
    // The blocks have static storage and so start zeroed. This holds only if no earlier test in
    // the process wrote to them, which is why the test must run before every test after it in the
    // file.
    EXPECT_TRUE(all_zero(&dimspc, sizeof dimspc));
    EXPECT_TRUE(all_zero(&dmcfwp, sizeof dmcfwp));
    EXPECT_TRUE(all_zero(&xhatch, sizeof xhatch));
    // These three settings are not read from the zeroed blocks. They answer their own initial
    // values: normal width, alignment 1 and the text island turned on.
    EXPECT_EQ(ANN_GBL_ask_surface_finish_width(), ANN_GBL_LINE_WIDTH_NORMAL);
    EXPECT_EQ(ANN_GBL_ask_surface_finish_callout_alignment(), 1);
    EXPECT_TRUE(ANN_GBL_AskXhatchAutoTextIsland());

    // Each setting is then changed and asked again, to show that it holds what it is given and
    // that the initial value was not a constant answer.
    ANN_GBL_set_surface_finish_width(ANN_GBL_LINE_WIDTH_THIN);
    ANN_GBL_set_surface_finish_callout_alignment(3);
    ANN_GBL_SetXhatchAutoTextIsland(false);
    EXPECT_EQ(ANN_GBL_ask_surface_finish_width(), ANN_GBL_LINE_WIDTH_THIN);
    EXPECT_EQ(ANN_GBL_ask_surface_finish_callout_alignment(), 3);
    EXPECT_FALSE(ANN_GBL_AskXhatchAutoTextIsland());
}

// ---- Plain pairs ----------------------------------------------------------

struct RealPair {
    const char* name;
    // Reads the value through the library.
    double (*ask)();
    void (*set)(double);
    // The block and offset where the same value sits, so the raw bytes can be checked against what
    // the ask answers.
    void* block;
    size_t offset;
};

// #ask turns the ask's name into the row's label, which SCOPED_TRACE prints when a row fails.
#define REAL_PAIR(ask, set, block, offset) RealPair{#ask, ask, set, &block, offset}

// clang-format off
const RealPair kRealPairs[] = {
    REAL_PAIR(ANN_GBL_ask_upper_english_tol,   ANN_GBL_set_upper_english_tol,   dimspc, 8),
    REAL_PAIR(ANN_GBL_ask_lower_english_tol,   ANN_GBL_set_lower_english_tol,   dimspc, 16),
    REAL_PAIR(ANN_GBL_ask_id_symbol_size,      ANN_GBL_set_id_symbol_size,      dimspc, 40),
    REAL_PAIR(ANN_GBL_ask_symbol_arrow_size,   ANN_GBL_set_symbol_arrow_size,   dimspc, 48),
    REAL_PAIR(ANN_GBL_ask_text_to_line_dist,   ANN_GBL_set_text_to_line_dist,   dimspc, 56),
    REAL_PAIR(ANN_GBL_ask_pos_ext_line1_dist,  ANN_GBL_set_pos_ext_line1_dist,  dimspc, 64),
    REAL_PAIR(ANN_GBL_ask_line_past_arrow_dis, ANN_GBL_set_line_past_arrow_dis, dimspc, 72),
    REAL_PAIR(ANN_GBL_ask_stub_size,           ANN_GBL_set_stub_size,           dimspc, 80),
    REAL_PAIR(ANN_GBL_ask_frame_size,          ANN_GBL_set_frame_size,          dimspc, 152),
    REAL_PAIR(ANN_GBL_ask_fp_arrow_fill_dist,  ANN_GBL_set_gdt_arrow_fill_dist, dimspc, 160),
    REAL_PAIR(ANN_GBL_ask_pos_ext_line2_dist,  ANN_GBL_set_pos_ext_line2_dist,  dimspc, 168),
    REAL_PAIR(ANN_GBL_ask_cl_ext_distance,     ANN_GBL_set_cl_ext_distance,     dimspc, 176),
    REAL_PAIR(ANN_GBL_ask_cl_gap_size,         ANN_GBL_set_cl_gap_size,         dimspc, 184),
    REAL_PAIR(ANN_GBL_ask_cl_cross_size,       ANN_GBL_set_cl_cross_size,       dimspc, 192),
    REAL_PAIR(ANN_GBL_ask_intersection_dist,   ANN_GBL_set_intersection_dist,   dimspc, 208),
    REAL_PAIR(ANN_GBL_ask_target_point_size,   ANN_GBL_set_target_point_size,   dimspc, 216),
    REAL_PAIR(ANN_GBL_ask_upper_metric_tol,    ANN_GBL_set_upper_metric_tol,    dimspc, 232),
    REAL_PAIR(ANN_GBL_ask_lower_metric_tol,    ANN_GBL_set_lower_metric_tol,    dimspc, 240),
    REAL_PAIR(ANN_GBL_ask_arrowhead_fill_dist, ANN_GBL_set_arrowhead_fill_dist, dimspc, 248),
    REAL_PAIR(ANN_GBL_ask_arrowhead_dot_diam,  ANN_GBL_set_arrowhead_dot_diam,  dimspc, 264),
    REAL_PAIR(ANN_GBL_ask_ud_symbol_scale,     ANN_GBL_set_ud_symbol_scale,     dimspc, 272),
    REAL_PAIR(ANN_GBL_ask_ud_aspect_ratio,     ANN_GBL_set_ud_aspect_ratio,     dimspc, 280),
    REAL_PAIR(ANN_GBL_ask_ud_symbol_length,    ANN_GBL_set_ud_symbol_length,    dimspc, 288),
    REAL_PAIR(ANN_GBL_ask_ud_symbol_height,    ANN_GBL_set_ud_symbol_height,    dimspc, 296),
    REAL_PAIR(ANN_GBL_ask_area_fill_scale,     ANN_GBL_set_area_fill_scale,     dimspc, 328),
    REAL_PAIR(ANN_GBL_ask_cl_offset_distance,  ANN_GBL_set_cl_offset_distance,  dimspc, 384),
    REAL_PAIR(ANN_GBL_ask_rad_to_text_space,   ANN_GBL_set_rad_to_text_space,   dimspc, 392),
    REAL_PAIR(ANN_GBL_ask_upper_angular_tol,   ANN_GBL_set_upper_angular_tol,   dimspc, 744),
    REAL_PAIR(ANN_GBL_ask_lower_angular_tol,   ANN_GBL_set_lower_angular_tol,   dimspc, 752),
    REAL_PAIR(ANN_GBL_ask_xhatch_distance,     ANN_GBL_set_xhatch_distance,     xhatch, 8),
    REAL_PAIR(ANN_GBL_ask_xhatch_tol,          ANN_GBL_set_xhatch_tol,          xhatch, 16),
    REAL_PAIR(ANN_GBL_AskXhatchMargin,         ANN_GBL_SetXhatchMargin,         dimspc, 768),
};
// clang-format on

// Integer and enumeration pairs, whatever their declared types.
struct IntPair {
    const char* name;
    // The ask and set are wrapped in std::function, so that asks and sets with different integer
    // or enumeration types can share one row type and one int32_t interface.
    std::function<int32_t()> ask;
    std::function<void(int32_t)> set;
    // Every integer pair is stored in dimspc, so no block pointer is kept.
    size_t offset; // in dimspc
};

// Asked and Set are deduced from the two functions. The wrappers cast through int32_t, so an
// enumeration-typed accessor can take and give any 32-bit code.
template <typename Asked, typename Set>
IntPair int_pair(const char* name, Asked (*ask)(), void (*set)(Set), size_t offset)
{
    return {name, [ask] { return static_cast<int32_t>(ask()); },
            [set](int32_t value) { set(static_cast<Set>(value)); }, offset};
}

// The same stringizing as REAL_PAIR, so failing rows are labelled with the ask's name.
#define INT_PAIR(ask, set, offset) int_pair(#ask, ask, set, offset)

// clang-format off
const std::vector<IntPair> kIntPairs = {
    INT_PAIR(ANN_GBL_ask_text_arrow_place,      ANN_GBL_set_text_arrow_place,      432),
    INT_PAIR(ANN_GBL_ask_leader_orientation,    ANN_GBL_set_leader_orientation,    436),
    INT_PAIR(ANN_GBL_ask_ext_line_display,      ANN_GBL_set_ext_line_display,      440),
    INT_PAIR(ANN_GBL_ask_dual_dim_mode,         ANN_GBL_set_dual_dim_mode,         444),
    INT_PAIR(ANN_GBL_ask_decimal_places,        ANN_GBL_set_decimal_places,        448),
    INT_PAIR(ANN_GBL_ask_tol_precision,         ANN_GBL_set_tol_precision,         452),
    INT_PAIR(ANN_GBL_ask_fraction_denom,        ANN_GBL_set_fraction_denom,        456),
    INT_PAIR(ANN_GBL_ask_dual_dim_precision,    ANN_GBL_set_dual_dim_precision,    460),
    INT_PAIR(ANN_GBL_ask_dual_tol_precision,    ANN_GBL_set_dual_tol_precision,    464),
    INT_PAIR(ANN_GBL_ask_dual_fraction_denom,   ANN_GBL_set_dual_fraction_denom,   468),
    INT_PAIR(ANN_GBL_ask_linear_units,          ANN_GBL_set_linear_units,          472),
    INT_PAIR(ANN_GBL_ask_dual_linear_units,     ANN_GBL_set_dual_linear_units,     476),
    INT_PAIR(ANN_GBL_ask_fraction_type,         ANN_GBL_set_fraction_type,         480),
    INT_PAIR(ANN_GBL_ask_dual_fraction_type,    ANN_GBL_set_dual_fraction_type,    484),
    INT_PAIR(ANN_GBL_ask_tolerance_type,        ANN_GBL_set_tolerance_type,        488),
    INT_PAIR(ANN_GBL_ask_text_entry_mode,       ANN_GBL_set_text_entry_mode,       492),
    INT_PAIR(ANN_GBL_ask_app_text_placement,    ANN_GBL_set_app_text_placement,    496),
    INT_PAIR(ANN_GBL_ask_text_orientation,      ANN_GBL_set_text_orientation,      500),
    INT_PAIR(ANN_GBL_ask_text_just,             ANN_GBL_set_horiz_text_just,       504),
    INT_PAIR(ANN_GBL_ask_dia_rad_placement,     ANN_GBL_set_dia_rad_placement,     508),
    INT_PAIR(ANN_GBL_ask_tol_placement,         ANN_GBL_set_tol_placement,         512),
    INT_PAIR(ANN_GBL_ask_angular_units,         ANN_GBL_set_angular_units,         516),
    INT_PAIR(ANN_GBL_ask_decimal_point,         ANN_GBL_set_decimal_point_char,    520),
    INT_PAIR(ANN_GBL_ask_size_relation,         ANN_GBL_set_size_relation,         532),
    INT_PAIR(ANN_GBL_ask_arrowhead1_type,       ANN_GBL_set_arrowhead1_type,       536),
    INT_PAIR(ANN_GBL_ask_align_position,        ANN_GBL_set_align_position,        556),
    INT_PAIR(ANN_GBL_ask_all_around_symbol,     ANN_GBL_set_all_around_symbol,     604),
    INT_PAIR(ANN_GBL_ask_fill_fp_arrowheads,    ANN_GBL_set_gdt_fill_arrowhead,    608),
    INT_PAIR(ANN_GBL_ask_arc_length_symbol,     ANN_GBL_set_arc_length_symbol,     612),
    INT_PAIR(ANN_GBL_ask_arrow_display,         ANN_GBL_set_arrow_display,         616),
    INT_PAIR(ANN_GBL_ask_arrowhead2_type,       ANN_GBL_set_arrowhead2_type,       620),
    INT_PAIR(ANN_GBL_ask_radius_dim_type,       ANN_GBL_set_radius_dim_type,       624),
    INT_PAIR(ANN_GBL_ask_filled_arrowhead,      ANN_GBL_set_filled_arrowhead,      628),
    INT_PAIR(ANN_GBL_ask_ud_symbol_size_flag,   ANN_GBL_set_ud_symbol_size_flag,   632),
    INT_PAIR(ANN_GBL_ask_area_fill_material,    ANN_GBL_set_area_fill_material,    636),
    INT_PAIR(ANN_GBL_ask_cl_display_mode,       ANN_GBL_set_cl_display_mode,       644),
    INT_PAIR(ANN_GBL_ask_trailing_zeros_mode,   ANN_GBL_set_trailing_zeros_mode,   648),
    INT_PAIR(ANN_GBL_ask_line_between_arrows,   ANN_GBL_set_line_between_arrows,   652),
    INT_PAIR(ANN_GBL_ask_convert_tolerance,     ANN_GBL_set_convert_tolerance,     656),
    INT_PAIR(ANN_GBL_ask_dim_flip_status,       ANN_GBL_set_dim_flip_status,       660),
    INT_PAIR(ANN_GBL_ask_angular_dim_precision, ANN_GBL_set_angular_dim_precision, 736),
    INT_PAIR(ANN_GBL_ask_angular_tol_precision, ANN_GBL_set_angular_tol_precision, 740),
};
// clang-format on

// Every pair stores into its own field at its offset, and no pair writes
// another's field: all are set first and then all read back.
TEST(PlainPairs, StoreAtTheirOffsetsWithoutOverlap)
{
    // Every setter runs before any value is read back, and each row gets a value no other row has:
    // row 0 gets 0.5, row 3 gets 3.5. A pair that wrote into a neighbour's field would overwrite
    // that neighbour's value, and the read loop below would catch it.
    for (size_t i = 0; i < std::size(kRealPairs); ++i)
        kRealPairs[i].set(0.5 + static_cast<double>(i));
    // Integer rows get 1000 plus the row index, so row 5 holds 1005.
    for (size_t i = 0; i < kIntPairs.size(); ++i)
        kIntPairs[i].set(1000 + static_cast<int32_t>(i));

    for (size_t i = 0; i < std::size(kRealPairs); ++i) {
        const RealPair& pair = kRealPairs[i];
        SCOPED_TRACE(pair.name);
        // Both sides are checked. The ask must answer the value, and the bytes at the offset must
        // hold it, which pins the offset as well as the accessor.
        EXPECT_EQ(pair.ask(), 0.5 + static_cast<double>(i));
        EXPECT_EQ(read_at<double>(pair.block, pair.offset), 0.5 + static_cast<double>(i));
    }
    for (size_t i = 0; i < kIntPairs.size(); ++i) {
        const IntPair& pair = kIntPairs[i];
        SCOPED_TRACE(pair.name);
        EXPECT_EQ(pair.ask(), 1000 + static_cast<int32_t>(i));
        // Integer fields are read as int32_t at dimspc offsets that step by 4, for example 432,
        // 436 and 440.
        EXPECT_EQ(read_at<int32_t>(&dimspc, pair.offset), 1000 + static_cast<int32_t>(i));
    }
}

// Enumerated values are stored as given, including codes no enumerator names.
TEST(PlainPairs, PassValuesThroughUnchanged)
{
    // Negative values, zero, values no enumerator names and INT32_MAX must all come back
    // unchanged, so the setters neither clamp nor check these fields.
    for (int32_t value : {-7, 0, 99, std::numeric_limits<int32_t>::max()})
        for (const IntPair& pair : kIntPairs) {
            SCOPED_TRACE(pair.name);
            pair.set(value);
            EXPECT_EQ(pair.ask(), value);
        }
    // -0.0 compares equal to 0.0, so only its sign bit shows that the value was stored as given
    // and not turned into +0.0.
    ANN_GBL_set_stub_size(-0.0);
    EXPECT_TRUE(std::signbit(ANN_GBL_ask_stub_size()));
}

// The two flags are adjacent bytes, 760 and 761. Each one is set while the other holds the
// opposite value, and then the two swap, so a write wider than one byte would clobber its
// neighbour.
TEST(PlainPairs, BooleansAreOneByteFields)
{
    ANN_GBL_set_inherit_cline_angle_from_aux_view(true);
    ANN_GBL_SetXhatchApparentMode(false);
    // Offset 761 holds the inherited centreline-angle flag and 760 the apparent-mode flag.
    EXPECT_EQ(read_at<uint8_t>(&dimspc, 761), 1);
    EXPECT_EQ(read_at<uint8_t>(&dimspc, 760), 0);
    ANN_GBL_SetXhatchApparentMode(true);
    ANN_GBL_set_inherit_cline_angle_from_aux_view(false);
    EXPECT_EQ(read_at<uint8_t>(&dimspc, 760), 1);
    EXPECT_EQ(read_at<uint8_t>(&dimspc, 761), 0);
    EXPECT_TRUE(ANN_GBL_AskXhatchApparentMode());
    EXPECT_FALSE(ANN_GBL_ask_inherit_cline_angle_from_aux_view());
}

// Fields that only the applications and the Drafting load write: what a
// direct write stores, the ask returns.
TEST(AskOnlyFields, ReturnWhatTheBlockHolds)
{
    // Integer asks are wrapped in lambdas that return double, so real and integer cases can share
    // one std::function type. `isReal` chooses what is planted at the offset.
    struct Case {
        const char* name;
        std::function<double()> ask;
        size_t offset;
        bool isReal;
    };
    const Case cases[] = {
        {"char size", ANN_GBL_ask_char_size, 32, true},
        {"aspect ratio", ANN_GBL_ask_aspect_ratio, 304, true},
        {"gap factor", ANN_GBL_ask_gap_factor, 312, true},
        {"line spacing factor", ANN_GBL_ask_line_spacing_factor, 320, true},
        {"char font", [] { return ANN_GBL_ask_char_font(); }, 524, false},
        {"char width", [] { return ANN_GBL_ask_char_width(); }, 528, false},
    };
    // Values are written straight into the block, because these fields have no setter under test.
    // The case shows only that the ask reads its own offset.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.isReal)
            write_at<double>(&dimspc, c.offset, 2.75);
        else
            write_at<int32_t>(&dimspc, c.offset, 6);
        // The integer asks pass through a double, so a planted 6 is compared with 6.0.
        EXPECT_EQ(c.ask(), c.isReal ? 2.75 : 6.0);
    }
}

// The ask is true only when the stored value is exactly 1. The rows for 2 and -1 show that it is
// not a test for nonzero.
TEST(AskOnlyFields, TolvCompositeOnlyWhenExactlyOne)
{
    // Each pair is unpacked into the value to plant at offset 600 and the answer expected for it.
    for (auto [stored, composite] : {std::pair{1, true}, {0, false}, {2, false}, {-1, false}}) {
        write_at<int32_t>(&dimspc, 600, stored);
        EXPECT_EQ(ANN_GBL_is_tolv_composite_gdt(), composite) << stored;
    }
}

// ---- Angles -----------------------------------------------------------------

constexpr double kRadiansPerDegree = 0.01745329251994328;
// The degrees-per-radian literal that the angle asks are expected to multiply by. Like the
// radians-per-degree literal, it is used as given and not worked out from pi.
constexpr double kDegreesPerRadian = 57.29577951308235;

// Angle rows use the same row type as the plain real pairs, but their setters take degrees and
// their fields hold radians.
#define ANGLE_PAIR(ask, set, block, offset) RealPair{#ask, ask, set, &block, offset}

// clang-format off
const RealPair kAnglePairs[] = {
    ANGLE_PAIR(ANN_GBL_ask_ext_line_angle,       ANN_GBL_set_ext_line_angle,       dimspc, 0),
    ANGLE_PAIR(ANN_GBL_ask_dimension_text_angle, ANN_GBL_set_dimension_text_angle, dimspc, 24),
    ANGLE_PAIR(ANN_GBL_ask_cl_angle,             ANN_GBL_set_cl_angle,             dimspc, 200),
    ANGLE_PAIR(ANN_GBL_ask_target_point_angle,   ANN_GBL_set_target_point_angle,   dimspc, 224),
    ANGLE_PAIR(ANN_GBL_ask_arrowhead_angle,      ANN_GBL_set_arrowhead_angle,      dimspc, 256),
    ANGLE_PAIR(ANN_GBL_ask_area_fill_angle,      ANN_GBL_set_area_fill_angle,      dimspc, 336),
    ANGLE_PAIR(ANN_GBL_ask_folded_radius_angle,  ANN_GBL_set_folded_radius_angle,  dimspc, 344),
    ANGLE_PAIR(ANN_GBL_ask_drafting_aid_angle,   ANN_GBL_set_drafting_aid_angle,   dimspc, 728),
    ANGLE_PAIR(ANN_GBL_ask_xhatch_angle,         ANN_GBL_set_xhatch_angle,         xhatch, 0),
};
// clang-format on

// Radians are stored; the conversions use the two literal constants, which
// differ in the last bits from pi/180 and 180/pi worked out at run time.
TEST(AnglePairs, ConvertWithTheLiteralConstants)
{
    // These guards establish the test's premise. If the literals were equal to the values worked
    // out from M_PI, the exact comparisons below could not tell which constant the library uses.
    ASSERT_NE(kRadiansPerDegree, M_PI / 180.0);
    ASSERT_NE(kDegreesPerRadian, 180.0 / M_PI);
    for (const RealPair& pair : kAnglePairs) {
        SCOPED_TRACE(pair.name);
        // Setting 1 degree must store exactly kRadiansPerDegree, which shows that the setter
        // multiplies degrees by that literal.
        pair.set(1.0);
        EXPECT_EQ(read_at<double>(pair.block, pair.offset), kRadiansPerDegree);
        pair.set(90.0);
        const double stored = read_at<double>(pair.block, pair.offset);
        // The ask must equal the stored value times kDegreesPerRadian bit for bit. So it
        // multiplies by the second literal and does not divide by the first.
        EXPECT_EQ(stored, 90.0 * kRadiansPerDegree);
        EXPECT_EQ(pair.ask(), stored * kDegreesPerRadian);
        // The product of the two literals is not exactly 1, so the round trip from 90 degrees is
        // only within 1e-13 of 90.
        EXPECT_NEAR(pair.ask(), 90.0, 1e-13);
        // One radian planted directly must come back as exactly kDegreesPerRadian, with no
        // conversion on the way in.
        write_at<double>(pair.block, pair.offset, 1.0);
        EXPECT_EQ(pair.ask(), kDegreesPerRadian);
    }
}

// The two asks read one field: folded_angle_radius answers the stored radians, while
// folded_radius_angle converts them back to degrees. For 180 degrees these are about 3.14159 and
// 180.
TEST(AnglePairs, FoldedAngleRadiusIsTheSameFieldInRadians)
{
    ANN_GBL_set_folded_radius_angle(180.0);
    EXPECT_EQ(ANN_GBL_ask_folded_angle_radius(), 180.0 * kRadiansPerDegree);
    EXPECT_NEAR(ANN_GBL_ask_folded_angle_radius(), 3.14159, 1e-5);
    EXPECT_NEAR(ANN_GBL_ask_folded_radius_angle(), 180.0, 1e-12);
}

// ---- Checked and correcting sets ---------------------------------------------

struct CheckedSet {
    // The setter and ask of one checked field, as a table row.
    void (*set)(double);
    double (*ask)();
    // The text of the condition that a report must contain when the condition fails.
    const char* test;
    // Fails the condition.
    double failing;
    // Sits just inside the condition: 1e-9 for a test of "> 0.0", and exactly 0.0 for a test of
    // ">= 0.0".
    double passing;
};

const CheckedSet kCheckedSets[] = {
    {ANN_GBL_set_ud_symbol_scale, ANN_GBL_ask_ud_symbol_scale, "scale > 0.0", 0.0, 1e-9},
    {ANN_GBL_set_ud_aspect_ratio, ANN_GBL_ask_ud_aspect_ratio, "ratio > 0.0", -1.0, 0.5},
    {ANN_GBL_set_ud_symbol_length, ANN_GBL_ask_ud_symbol_length, "length >= 0.0", -1e-9, 0.0},
    {ANN_GBL_set_ud_symbol_height, ANN_GBL_ask_ud_symbol_height, "height >= 0.0", -2.0, 0.0},
};

// A failed test is reported only at a raised checking level, and the value
// is stored either way; NaN fails every test.
TEST(CheckedSets, ReportOnlyWhenCheckingAndStoreAlways)
{
    // NaN is false under every ordered comparison, so it fails both the ">" tests and the ">="
    // tests.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const CheckedSet& c : kCheckedSets) {
        SCOPED_TRACE(c.test);
        // At level 0 a failing value is stored with no output at all.
        EXPECT_EQ(stderr_at_level(0, [&] { c.set(c.failing); }), "");
        EXPECT_EQ(c.ask(), c.failing);

        // From level 1, the report names the failed condition and the source file
        // ann_gbl_checked.cpp, and the value is still stored.
        std::string report = stderr_at_level(1, [&] { c.set(c.failing); });
        EXPECT_NE(report.find(c.test), std::string::npos) << report;
        EXPECT_NE(report.find("ann_gbl_checked.cpp"), std::string::npos) << report;
        EXPECT_EQ(c.ask(), c.failing);

        // Level 2 reports as well, and the NaN is stored and asked back unchanged.
        EXPECT_NE(stderr_at_level(2, [&] { c.set(nan); }).find(c.test), std::string::npos);
        EXPECT_TRUE(std::isnan(c.ask()));

        // A value that passes is silent even while checking is raised.
        EXPECT_EQ(stderr_at_level(1, [&] { c.set(c.passing); }), "");
        EXPECT_EQ(c.ask(), c.passing);
    }
}

// Unlike the checked sets, this setter replaces a bad value. Values 1 to 3 are stored as given,
// and any other value is stored as top.
TEST(CorrectingSet, VerticalJustificationOutsideOneToThreeBecomesTop)
{
    // The report text expected at level 1. The literal is split across two adjacent string
    // literals, which the compiler joins.
    const std::string test = "Assertion failed: text_just == ANN_GBL_TEXT_TOP || text_just == "
                             "ANN_GBL_TEXT_MIDDLE || text_just == ANN_GBL_TEXT_BOTTOM";
    // The three valid values are stored silently and can be read both by the ask and at dimspc
    // offset 640.
    for (int value : {1, 2, 3}) {
        EXPECT_EQ(stderr_at_level(1, [&] {
                      ANN_GBL_set_vertical_text_just(static_cast<ANN_GBL_vertical_text_just_t>(value));
                  }),
                  "");
        EXPECT_EQ(ANN_GBL_ask_vertical_text_just(), value);
        EXPECT_EQ(read_at<int32_t>(&dimspc, 640), value);
    }
    for (int value : {0, 4, -3}) {
        SCOPED_TRACE(value);
        // Bottom is stored first, so a later answer of top can only come from the correction, not
        // from a leftover value.
        ANN_GBL_set_vertical_text_just(ANN_GBL_TEXT_BOTTOM);
        auto set = [&] { ANN_GBL_set_vertical_text_just(static_cast<ANN_GBL_vertical_text_just_t>(value)); };
        // At level 0 the correction still happens, but nothing is reported.
        EXPECT_EQ(stderr_at_level(0, set), "");
        EXPECT_EQ(ANN_GBL_ask_vertical_text_just(), ANN_GBL_TEXT_TOP);
        // Middle is stored before the level 1 run, so reading top afterwards again proves that the
        // correction took place.
        ANN_GBL_set_vertical_text_just(ANN_GBL_TEXT_MIDDLE);
        EXPECT_NE(stderr_at_level(1, set).find(test), std::string::npos);
        EXPECT_EQ(read_at<int32_t>(&dimspc, 640), ANN_GBL_TEXT_TOP);
    }
}

// ---- Colour/font/width entries ------------------------------------------------

enum class Entry { Cfw, ColourWidth, Text };

struct CfwPair {
    // Used by SCOPED_TRACE to label a failing row.
    const char* name;
    void (*ask)(ANN_GBL_cfw_s*);
    void (*set)(ANN_GBL_cfw_s*);
    // Where the entry starts in dmcfwp. Colour comes first, at `offset`.
    size_t offset; // in dmcfwp
    // Cfw entries hold colour, font and width as three int32 at +0, +4 and +8. ColourWidth entries
    // hold colour and width at +0 and +4. Text entries hold three values like Cfw, and their
    // setters also write the character font and width into dimspc at 524 and 528.
    Entry kind;
};

// Labels the row with the ask's stringized name, as the other tables do.
#define CFW_PAIR(ask, set, offset, kind) CfwPair{#ask, ask, set, offset, Entry::kind}

// clang-format off
const CfwPair kCfwPairs[] = {
    CFW_PAIR(ANN_GBL_ask_ext_line1_cfw,     ANN_GBL_set_ext_line1_cfw,     64,  Cfw),
    CFW_PAIR(ANN_GBL_ask_ext_line2_cfw,     ANN_GBL_set_ext_line2_cfw,     76,  Cfw),
    CFW_PAIR(ANN_GBL_ask_arrow_line1_cfw,   ANN_GBL_set_arrow_line1_cfw,   88,  Cfw),
    CFW_PAIR(ANN_GBL_ask_arrow_line2_cfw,   ANN_GBL_set_arrow_line2_cfw,   100, Cfw),
    CFW_PAIR(ANN_GBL_ask_arrowhead1_cfw,    ANN_GBL_set_arrowhead1_cfw,    112, Cfw),
    CFW_PAIR(ANN_GBL_ask_arrowhead2_cfw,    ANN_GBL_set_arrowhead2_cfw,    124, Cfw),
    CFW_PAIR(ANN_GBL_ask_gdt_cfw,           ANN_GBL_set_gdt_cfw,           136, Cfw),
    CFW_PAIR(ANN_GBL_ask_id_symbol_cfw,     ANN_GBL_set_id_symbol_cfw,     148, Cfw),
    CFW_PAIR(ANN_GBL_ask_centerline_cfw,    ANN_GBL_set_centerline_cfw,    160, ColourWidth),
    CFW_PAIR(ANN_GBL_ask_intersection_cfw,  ANN_GBL_set_intersection_cfw,  168, Cfw),
    CFW_PAIR(ANN_GBL_ask_target_point_cfw,  ANN_GBL_set_target_point_cfw,  180, Cfw),
    CFW_PAIR(ANN_GBL_ask_ud_symbol_cfw,     ANN_GBL_set_ud_symbol_cfw,     192, Cfw),
    CFW_PAIR(ANN_GBL_ask_xhatch_cfw,        ANN_GBL_set_xhatch_cfw,        204, ColourWidth),
    CFW_PAIR(ANN_GBL_ask_dim_text_cfw,      ANN_GBL_set_dim_text_cfw,      212, Text),
    CFW_PAIR(ANN_GBL_ask_tol_text_cfw,      ANN_GBL_set_tol_text_cfw,      224, Cfw),
    CFW_PAIR(ANN_GBL_ask_appended_text_cfw, ANN_GBL_set_appended_text_cfw, 236, Cfw),
    CFW_PAIR(ANN_GBL_ask_drafting_text_cfw, ANN_GBL_set_drafting_text_cfw, 248, Text),
};
// clang-format on

ANN_GBL_cfw_s cfw_for(size_t row)
{
    // Each row gets values no other row has: colour 10+row, font 40+row and width 70+row. Row 2,
    // for example, gets {12, 42, 72}, in the member order colour, font, width.
    const auto i = static_cast<int32_t>(row);
    return {10 + i, 40 + i, 70 + i};
}

// Entries are stored at their offsets (three integers, or colour and width
// only), the colour-and-width entries answer font 0, and the text entries
// also set the character font and width.
TEST(CfwPairs, StoreTheirEntriesAtTheirOffsets)
{
    // Every entry is set before any is read, so an entry that overlapped its neighbour would have
    // lost its values by the second loop.
    for (size_t row = 0; row < std::size(kCfwPairs); ++row) {
        const CfwPair& pair = kCfwPairs[row];
        SCOPED_TRACE(pair.name);
        ANN_GBL_cfw_s given = cfw_for(row);
        // -1 is planted at the character font and width before each set, so only the text entries
        // can be seen overwriting them.
        write_at<int32_t>(&dimspc, 524, -1);
        write_at<int32_t>(&dimspc, 528, -1);
        pair.set(&given);
        const bool textKind = pair.kind == Entry::Text;
        EXPECT_EQ(read_at<int32_t>(&dimspc, 524), textKind ? given.font : -1);
        EXPECT_EQ(read_at<int32_t>(&dimspc, 528), textKind ? given.width : -1);
    }
    for (size_t row = 0; row < std::size(kCfwPairs); ++row) {
        const CfwPair& pair = kCfwPairs[row];
        SCOPED_TRACE(pair.name);
        const ANN_GBL_cfw_s given = cfw_for(row);
        // The -5 prefill catches an ask that leaves a member untouched. A colour-and-width entry
        // must answer font 0, and every entry must answer its colour and width.
        ANN_GBL_cfw_s asked{-5, -5, -5};
        pair.ask(&asked);
        EXPECT_EQ(read_at<int32_t>(&dmcfwp, pair.offset), given.color);
        // For colour-and-width entries the width is at +4, not +8.
        if (pair.kind == Entry::ColourWidth) {
            EXPECT_EQ(read_at<int32_t>(&dmcfwp, pair.offset + 4), given.width);
            EXPECT_EQ(asked.font, 0);
        } else {
            EXPECT_EQ(read_at<int32_t>(&dmcfwp, pair.offset + 4), given.font);
            EXPECT_EQ(read_at<int32_t>(&dmcfwp, pair.offset + 8), given.width);
            EXPECT_EQ(asked.font, given.font);
        }
        EXPECT_EQ(asked.color, given.color);
        EXPECT_EQ(asked.width, given.width);
        // Null pointers are passed to the ask and the set, and the test only expects them to
        // return without touching memory.
        pair.ask(nullptr);
        pair.set(nullptr);
    }
}

TEST(CfwPairs, DimensionTextSetsTheCharacterFontAndWidth)
{
    // Member order is colour, font, width, so setting the dimension text entry makes the character
    // font 2 and the character width 3.
    ANN_GBL_cfw_s cfw{5, 2, 3};
    ANN_GBL_set_dim_text_cfw(&cfw);
    EXPECT_EQ(ANN_GBL_ask_char_font(), 2);
    EXPECT_EQ(ANN_GBL_ask_char_width(), 3);
    ANN_GBL_cfw_s crosshatch{7, 6, 1};
    // The crosshatch entry holds colour and width only. Setting it leaves the character font at 2,
    // and asking it answers font 0 although 6 was given.
    ANN_GBL_set_xhatch_cfw(&crosshatch);
    ANN_GBL_cfw_s asked{};
    ANN_GBL_ask_xhatch_cfw(&asked);
    EXPECT_EQ(asked.font, 0);
    EXPECT_EQ(ANN_GBL_ask_char_font(), 2);
}

// ---- Compound accessors and records --------------------------------------------

TEST(Records, LeaderParametersAndOriginModes)
{
    // The leader parameters ask answers the two values that the separate setters stored.
    ANN_GBL_set_pos_ext_line1_dist(0.0625);
    ANN_GBL_set_line_past_arrow_dis(0.125);
    double line1 = 0, pastArrow = 0;
    ANN_GBL_ask_leader_parameters(&line1, &pastArrow);
    EXPECT_EQ(line1, 0.0625);
    EXPECT_EQ(pastArrow, 0.125);
    // Either output may be null, and the other is still filled.
    ANN_GBL_ask_leader_parameters(nullptr, &pastArrow);

    // The origin modes are two int32 at dimspc 576 and 580. They are copied as given, including
    // the negative value.
    int modes[2] = {3, -4};
    ANN_GBL_set_origin_modes(modes);
    EXPECT_EQ(read_at<int32_t>(&dimspc, 576), 3);
    EXPECT_EQ(read_at<int32_t>(&dimspc, 580), -4);
    int asked[2] = {};
    ANN_GBL_ask_origin_modes(asked);
    EXPECT_EQ(asked[0], 3);
    EXPECT_EQ(asked[1], -4);
}

// The file name is counted: exactly `length` characters, NUL-padded when the
// name is shorter, no terminator beyond the length, on ask or set.
TEST(Records, CrosshatchFileNameIsCounted)
{
    // 'x' fills the area first, so any byte the set does not write shows up.
    std::memset(xhatch.fileName, 'x', sizeof xhatch.fileName);
    // With length 5 and "ab", the set stores "ab" and pads with NULs up to the length, so the
    // bytes are "ab\0\0\0". The byte after the length still holds 'x', so nothing is written past
    // the length.
    ANN_GBL_set_xhatch_filename(5, "ab");
    EXPECT_EQ(read_at<int32_t>(&xhatch, 24), 5);
    EXPECT_EQ(std::memcmp(bytes_of(&xhatch) + 28, "ab\0\0\0x", 6), 0);

    // With length 4, only "hatc" of "hatchfile" is stored.
    ANN_GBL_set_xhatch_filename(4, "hatchfile");
    char buffer[16];
    std::memset(buffer, '#', sizeof buffer);
    int length = 0;
    // The ask copies exactly `length` characters and writes no terminator: buffer[4] keeps its
    // '#'.
    ANN_GBL_ask_xhatch_filename(&length, buffer);
    EXPECT_EQ(length, 4);
    EXPECT_EQ(std::string(buffer, 5), "hatc#");
}

// Lengths outside the area (written directly by an application, or passed
// too large) are bounded to it.
TEST(Records, CrosshatchFileNameLengthIsBounded)
{
    // The name is 400 characters long and longer than the area that holds names. The area runs
    // from offset 28 up to patternNameLength at 288.
    const std::string longName(400, 'n');
    // The pattern length is planted just past the area, so a name written beyond the area would
    // overwrite it.
    const int32_t patternLength = xhatch.patternNameLength = 17;
    ANN_GBL_set_xhatch_filename(400, longName.c_str());
    EXPECT_EQ(read_at<int32_t>(&xhatch, 24), XHATCH_FILE_NAME_AREA);
    EXPECT_EQ(read_at<int32_t>(&xhatch, 288), patternLength); // just after the area
    // The buffer is exactly the size of the area, so an ask that copied more, or added a
    // terminator past a full-length name, would overrun it.
    std::vector<char> buffer(XHATCH_FILE_NAME_AREA);
    int length = 0;
    ANN_GBL_ask_xhatch_filename(&length, buffer.data());
    EXPECT_EQ(length, XHATCH_FILE_NAME_AREA);

    // A negative length written directly into the block is asked back as 0.
    xhatch.fileNameLength = -3;
    ANN_GBL_ask_xhatch_filename(&length, buffer.data());
    EXPECT_EQ(length, 0);
}

// With size flag 1 the record answers scale 1.0 and aspect ratio 1.0 together with the stored
// height and length. With flags 0 and 2 it answers the stored scale and ratio, and 0.0 for height
// and length. So only the value 1 counts.
TEST(Records, UserSymbolPreferencesFollowTheSizeFlag)
{
    ANN_GBL_set_ud_symbol_scale(2.0);
    ANN_GBL_set_ud_aspect_ratio(0.5);
    ANN_GBL_set_ud_symbol_height(3.0);
    ANN_GBL_set_ud_symbol_length(4.0);
    ANN_GBL_user_symbol_preferences_s prefs{};
    ANN_GBL_set_ud_symbol_size_flag(1);
    ANN_GBL_ask_user_symbol_preferences(&prefs);
    EXPECT_EQ(prefs.scale, 1.0);
    EXPECT_EQ(prefs.aspectRatio, 1.0);
    EXPECT_EQ(prefs.height, 3.0);
    EXPECT_EQ(prefs.length, 4.0);
    for (int flag : {0, 2}) {
        ANN_GBL_set_ud_symbol_size_flag(flag);
        ANN_GBL_ask_user_symbol_preferences(&prefs);
        EXPECT_EQ(prefs.scale, 2.0);
        EXPECT_EQ(prefs.aspectRatio, 0.5);
        EXPECT_EQ(prefs.height, 0.0);
        EXPECT_EQ(prefs.length, 0.0);
    }
}

// A record in which every member differs from the initial blocks. autoTextIsland is 0, against its
// initial true, and apparentMode is 1.
ANN_GBL_hatch_fill_preferences_s sample_hatch_fill()
{
    ANN_GBL_hatch_fill_preferences_s prefs{};
    prefs.spacing = 0.3;
    prefs.angle = 30.0;
    prefs.tolerance = 0.01;
    std::strcpy(prefs.fileName, "/hatch/patterns.xhf");
    std::strcpy(prefs.patternName, "Iron");
    prefs.areaFillMaterial = 7;
    prefs.areaFillScale = 2.0;
    prefs.areaFillAngle = 45.0;
    prefs.color = 5;
    prefs.width = 2;
    prefs.autoTextIsland = 0;
    prefs.margin = 0.125;
    prefs.apparentMode = 1;
    return prefs;
}

// What the set stores, read at the block offsets, and the ask returning it.
TEST(Records, HatchFillPreferencesRoundTrip)
{
    ANN_GBL_hatch_fill_preferences_s given = sample_hatch_fill();
    // One set spreads the record over three blocks. The hatch angle, spacing and names go into
    // xhatch, area fill into dimspc, colour and width into the crosshatch entry of dmcfwp, and
    // margin and apparent mode into dimspc.
    ANN_GBL_set_hatch_fill_preferences(&given);

    // The angle is stored in radians, multiplied by the same literal as the angle pairs use.
    EXPECT_EQ(read_at<double>(&xhatch, 0), 30.0 * kRadiansPerDegree);
    EXPECT_EQ(read_at<double>(&xhatch, 8), 0.3);
    // The stored length is the name's strlen, 19, not the size of the record's field.
    EXPECT_EQ(read_at<int32_t>(&xhatch, 24), 19);
    EXPECT_EQ(std::memcmp(bytes_of(&xhatch) + 28, "/hatch/patterns.xhf", 19), 0);
    EXPECT_EQ(read_at<int32_t>(&xhatch, 288), 4);
    // Five bytes are compared so that the byte after "Iron" is checked to be zero.
    EXPECT_EQ(std::memcmp(bytes_of(&xhatch) + 292, "Iron", 5), 0);
    EXPECT_EQ(read_at<int32_t>(&dimspc, 636), 7);
    EXPECT_EQ(read_at<double>(&dimspc, 336), 45.0 * kRadiansPerDegree);
    // Colour and width land at dmcfwp 204 and 208, which is the crosshatch colour-and-width entry.
    EXPECT_EQ(read_at<int32_t>(&dmcfwp, 204), 5);
    EXPECT_EQ(read_at<int32_t>(&dmcfwp, 208), 2);
    EXPECT_EQ(read_at<double>(&dimspc, 768), 0.125);
    EXPECT_EQ(read_at<uint8_t>(&dimspc, 760), 1);
    EXPECT_FALSE(ANN_GBL_AskXhatchAutoTextIsland());

    ANN_GBL_hatch_fill_preferences_s asked;
    // 0x55 fills the record, so a member the ask leaves unwritten, or a name with no terminator,
    // shows up as a mismatch.
    std::memset(&asked, 0x55, sizeof asked);
    ANN_GBL_ask_hatch_fill_preferences(&asked);
    EXPECT_EQ(asked.spacing, 0.3);
    // The angles go to radians and back, so they are compared within 1e-12 and not exactly.
    EXPECT_NEAR(asked.angle, 30.0, 1e-12);
    EXPECT_EQ(asked.tolerance, 0.01);
    EXPECT_STREQ(asked.fileName, "/hatch/patterns.xhf");
    EXPECT_STREQ(asked.patternName, "Iron");
    EXPECT_EQ(asked.areaFillMaterial, 7);
    EXPECT_EQ(asked.areaFillScale, 2.0);
    EXPECT_NEAR(asked.areaFillAngle, 45.0, 1e-12);
    EXPECT_EQ(asked.color, 5);
    EXPECT_EQ(asked.width, 2);
    EXPECT_EQ(asked.autoTextIsland, 0);
    EXPECT_EQ(asked.margin, 0.125);
    EXPECT_EQ(asked.apparentMode, 1);
}

// The two flags are set only by exactly 1; the ask gives them as 1 or 0.
TEST(Records, HatchFillFlagsAreSetByExactlyOne)
{
    ANN_GBL_hatch_fill_preferences_s given = sample_hatch_fill();
    // Both flags are set only when the member is exactly 1, so 2 and -1 count as off. The ask
    // answers each flag as 1 or 0.
    for (auto [field, set] : {std::pair{1, true}, {2, false}, {0, false}, {-1, false}}) {
        given.autoTextIsland = field;
        given.apparentMode = field;
        ANN_GBL_set_hatch_fill_preferences(&given);
        EXPECT_EQ(ANN_GBL_AskXhatchAutoTextIsland(), set) << field;
        EXPECT_EQ(ANN_GBL_AskXhatchApparentMode(), set) << field;
        ANN_GBL_hatch_fill_preferences_s asked{};
        ANN_GBL_ask_hatch_fill_preferences(&asked);
        EXPECT_EQ(asked.autoTextIsland, set ? 1 : 0);
        EXPECT_EQ(asked.apparentMode, set ? 1 : 0);
    }
}

// Names that fill the caller's fields, or lengths an application wrote
// directly, stay within the record and the block.
TEST(Records, HatchFillNamesStayInBounds)
{
    ANN_GBL_hatch_fill_preferences_s given = sample_hatch_fill();
    // The names fill their whole fields with no terminator, so the set must stop at the field
    // size.
    std::memset(given.fileName, 'f', sizeof given.fileName);
    std::memset(given.patternName, 'p', sizeof given.patternName);
    ANN_GBL_set_hatch_fill_preferences(&given);
    // The stored lengths equal the record's field sizes, ANN_GBL_HATCH_FILE_NAME_SIZE and
    // ANN_GBL_HATCH_PATTERN_NAME_SIZE.
    EXPECT_EQ(read_at<int32_t>(&xhatch, 24), ANN_GBL_HATCH_FILE_NAME_SIZE);
    EXPECT_EQ(read_at<int32_t>(&xhatch, 288), ANN_GBL_HATCH_PATTERN_NAME_SIZE);

    // Lengths of 1000 planted directly in the block are cut down on ask to one less than the
    // record's field size, which leaves room for the terminator.
    xhatch.fileNameLength = 1000;
    xhatch.patternNameLength = 1000;
    ANN_GBL_hatch_fill_preferences_s asked{};
    ANN_GBL_ask_hatch_fill_preferences(&asked);
    EXPECT_EQ(std::strlen(asked.fileName), size_t{ANN_GBL_HATCH_FILE_NAME_SIZE - 1});
    EXPECT_EQ(std::strlen(asked.patternName), size_t{ANN_GBL_HATCH_PATTERN_NAME_SIZE - 1});

    // A stored length of 0 gives an empty, terminated name.
    xhatch.patternNameLength = 0;
    ANN_GBL_ask_hatch_fill_preferences(&asked);
    EXPECT_STREQ(asked.patternName, "");
    // Both the ask and the set accept a null record and return without touching it.
    ANN_GBL_ask_hatch_fill_preferences(nullptr);
    ANN_GBL_set_hatch_fill_preferences(nullptr);
}

// ---- Arrow-type maps ---------------------------------------------------------------

TEST(ArrowMaps, ToAnnotationFoldsTheFill)
{
    struct Case {
        int type, fill, folded;
    };
    // Each case gives a type, a fill status, and the folded code expected for them.
    const Case cases[] = {
        {1, 1, 0},   {8, 1, 0},   {4, 1, -1},  {7, 1, -2},  {9, 1, 15}, {10, 1, 15}, {13, 1, 14},
        {14, 1, 18}, {15, 1, 19}, {2, 1, 2},   {3, 1, 3},   {6, 1, 6},  {11, 1, 11}, {14, 2, 16},
        {15, 2, 17}, {1, 2, 1},   {4, 2, 4},   {8, 2, 8},   {14, 0, 16}, {15, 3, 17}, {7, 0, 7},
    };
    // With fill 1, some types fold into other codes: 1 and 8 become 0, 4 becomes -1, 7 becomes -2,
    // 9 and 10 become 15, 13 becomes 14, 14 becomes 18 and 15 becomes 19. Types 2, 3, 6 and 11
    // stay as they are. With fills 0, 2 and 3, types 14 and 15 become 16 and 17, and the other
    // listed types stay unchanged.
    for (const Case& c : cases)
        EXPECT_EQ(ANN_GBL_map_arrow_type_to_ann(static_cast<ANN_GBL_arrowhead_type_t>(c.type),
                                                static_cast<ANN_GBL_fill_status_t>(c.fill)),
                  c.folded)
            << "type " << c.type << " fill " << c.fill;
}

TEST(ArrowMaps, ToBlocksUnfoldsTheFill)
{
    struct Case {
        int folded, type, fill;
    };
    // Going back, folded codes give their type with fill 1, and 16 and 17 give 14 and 15 with fill
    // 2. Every other code shown, including -3 and 20, comes back as itself with fill 2.
    const Case cases[] = {
        {0, 1, 1},   {-1, 4, 1},  {-2, 7, 1}, {15, 9, 1}, {14, 13, 1}, {16, 14, 2}, {17, 15, 2},
        {18, 14, 1}, {19, 15, 1}, {1, 1, 2},  {2, 2, 2},  {6, 6, 2},   {-3, -3, 2}, {20, 20, 2},
    };
    for (const Case& c : cases) {
        // The fill starts at 0, so a map that did not write it would fail each row.
        ANN_GBL_fill_status_t fill = static_cast<ANN_GBL_fill_status_t>(0);
        EXPECT_EQ(ANN_GBL_map_arrow_type_to_db(static_cast<ANN_GBL_arrowhead_and_fill_type_t>(c.folded), &fill),
                  c.type)
            << "folded " << c.folded;
        EXPECT_EQ(fill, c.fill) << "folded " << c.folded;
    }
    // A null fill pointer is accepted, and only the type is answered.
    EXPECT_EQ(ANN_GBL_map_arrow_type_to_db(ANN_GBL_FILLED_DOT, nullptr), ANN_GBL_ARROWHEAD_DOT);
}

// The maps are not inverses: 8 and 10 come back as 1 and 9, and a filled
// type that does not fold comes back not filled.
TEST(ArrowMaps, RoundTripsThatChange)
{
    struct Case {
        int type, fill, backType, backFill;
    };
    // 8 and 10 fold to 0 and 15 and come back as 1 and 9. Type 2 with fill 1 does not fold, so it
    // comes back with fill 2. Types 4 with fill 1 and 14 with fill 2 come back as they were given.
    const Case cases[] = {{8, 1, 1, 1}, {10, 1, 9, 1}, {2, 1, 2, 2}, {4, 1, 4, 1}, {14, 2, 14, 2}};
    for (const Case& c : cases) {
        ANN_GBL_fill_status_t fill{};
        auto folded = ANN_GBL_map_arrow_type_to_ann(static_cast<ANN_GBL_arrowhead_type_t>(c.type),
                                                    static_cast<ANN_GBL_fill_status_t>(c.fill));
        EXPECT_EQ(ANN_GBL_map_arrow_type_to_db(folded, &fill), c.backType) << c.type;
        EXPECT_EQ(fill, c.backFill) << c.type;
    }
}

// ---- Layout ----------------------------------------------------------------------

TEST(Layout, CallersInCSeeThePinnedOffsets)
{
    // The offsets and sizes that the C table must report, keyed by its field strings. They are the
    // same offsets the block tests above read and write.
    const std::map<std::string, size_t> expected = {
        {"dimspctyp.extLineAngle", 0},
        {"dimspctyp.stubSize", 80},
        {"dimspctyp.frameSize", 152},
        {"dimspctyp.foldedRadiusAngle", 344},
        {"dimspctyp.clOffsetDistance", 384},
        {"dimspctyp.radToTextSpace", 392},
        {"dimspctyp.textArrowPlacement", 432},
        {"dimspctyp.arrowhead1Type", 536},
        {"dimspctyp.alignPosition", 556},
        {"dimspctyp.originModes", 576},
        {"dimspctyp.tolvCompositeGdt", 600},
        {"dimspctyp.dimFlipStatus", 660},
        {"dimspctyp.draftingAidAngle", 728},
        {"dimspctyp.angularTolPrecision", 740},
        {"dimspctyp.lowerAngularTol", 752},
        {"dimspctyp.xhatchApparentMode", 760},
        {"dimspctyp.inheritClineAngleFromAuxView", 761},
        {"dimspctyp.xhatchMargin", 768},
        {"dmcfwptyp.extLine1", 64},
        {"dmcfwptyp.centerline", 160},
        {"dmcfwptyp.intersection", 168},
        {"dmcfwptyp.xhatch", 204},
        {"dmcfwptyp.draftingText", 248},
        {"xhatch_s.fileNameLength", 24},
        {"xhatch_s.fileName", 28},
        {"xhatch_s.patternNameLength", 288},
        {"xhatch_s.patternName", 292},
        {"ANN_GBL_hatch_fill_preferences_s.patternName", 273},
        {"ANN_GBL_hatch_fill_preferences_s.areaFillMaterial", 304},
        {"ANN_GBL_hatch_fill_preferences_s.apparentMode", 352},
        {"ANN_GBL_units_format_preferences_s.displayTrailingZeros", 12},
        {"ANN_GBL_units_format_preferences_s.tolLeadingZeros", 49},
        {"ANN_GBL_units_format_preferences_s.reservedReal", 64},
        {"sizeof dimspctyp", 776},
        {"sizeof dmcfwptyp", 260},
        {"sizeof xhatch_s", 328},
        {"sizeof ANN_GBL_hatch_fill_preferences_s", 360},
        {"sizeof ANN_GBL_units_format_preferences_s", 72},
    };
    size_t seen = 0;
    // Each row of the C table must be one of the expected names and must carry the expected
    // offset. An unknown name stops the test at once.
    for (const ann_c_offset* row = ann_c_offsets; row->field; ++row, ++seen) {
        ASSERT_TRUE(expected.count(row->field)) << row->field;
        EXPECT_EQ(row->offset, expected.at(row->field)) << row->field;
    }
    // Counting the rows catches an expected entry that the C table lacks, provided the table
    // repeats no name.
    EXPECT_EQ(seen, expected.size());
}

} // namespace
