// The Model module: the 68 defaults of feature creation (sizes of blocks,
// cones, cylinders, bosses, grooves, holes and spheres, preview and spline
// settings), and where their loaded values land.
//
// The table is declared below in declaration order, one row per default
// (table_rows.h), composed once into persistent storage, and reset and
// sorted at every build.
//
// 57 defaults write a private field of their own at load, "_EU" and "_MU"
// twins each their own; nothing in the library reads these fields. The
// eleven others are only queried by name.
//
// "HoleTipAngle" is declared three times, for simple, counterbored and
// countersunk holes, each with its own field. The sort keeps equal names in
// declaration order and a lookup finds the first of them, so a defaults file
// can set only the tip angle of simple holes: the other two load their
// built-in value, and validation reports them as missing from the file.
#include <cstdint>
#include <iterator>

#include "prefbase/modules/keyword_sets.h"
#include "prefbase/modules/modules.h"
#include "prefbase/modules/table_rows.h"

namespace prefbase::modules {
namespace {

using namespace keywords;

// ---- Targets --------------------------------------------------------------------

// Colour numbers as int32, sizes in part units and angles in degrees as
// doubles, in declaration order.
struct ModelFields {
    // Written from the row DimensionColor, whose built-in is 83. It and previewColor are int32
    // because their rows are QK_COLOR with the colour-number test. Every double below is the
    // target of a QK_FREAL row.
    int32_t dimensionColor;
    // Written from PreviewColor, built-in 59. Like dimensionColor it has no "_EU"/"_MU" twin, so a
    // single field serves both unit systems.
    int32_t previewColor;
    // The first of the unit twins. BlendRadius_EU lands here and BlendRadius_MU on the next field,
    // with built-ins 0.25 and 5.0, so loading one never changes the other. Every twin pair in this
    // struct sits in EU-then-MU order, as the rows do in the table.
    double blendRadiusEU;
    double blendRadiusMU;
    // The three block sizes share their built-ins: 4.0 for each EU field and 100.0 for each MU
    // field, all tested with kAboveZero.
    double blockXCLengthEU;
    double blockXCLengthMU;
    double blockYCWidthEU;
    double blockYCWidthMU;
    double blockZCHeightEU;
    double blockZCHeightMU;
    // The boss diameter is 1.0 EU and 25.0 MU. The boss height, two fields below, is 2.0 EU and
    // 50.0 MU.
    double bossDiameterEU;
    double bossDiameterMU;
    double bossHeightEU;
    double bossHeightMU;
    // Has no unit twin because it is an angle. Its row uses kTaperAngles, bounds on both sides of
    // zero, so a negative taper can pass. The built-in 0.0 lies between -90 and 90.
    double bossTaperAngle;
    double coneBaseDiameterEU;
    double coneBaseDiameterMU;
    // The only sizes in the table tested with kAtLeastZero rather than kAboveZero. Both twins are
    // built in as 0.0.
    double coneTopDiameterEU;
    double coneTopDiameterMU;
    double coneHeightEU;
    double coneHeightMU;
    // Tested against kHalfAngles, a range whose lower end is 0 rather than the taper's -90. The
    // built-in 45.0 lies inside it.
    double coneHalfAngle;
    double cylinderDiameterEU;
    double cylinderDiameterMU;
    double cylinderHeightEU;
    double cylinderHeightMU;
    // The groove diameter is 1.5 EU and 37.5 MU. Width and corner radius follow with 0.5/13.0 and
    // 0.1/2.5.
    double grooveDiameterEU;
    double grooveDiameterMU;
    double grooveWidthEU;
    double grooveWidthMU;
    double grooveCornerRadiusEU;
    double grooveCornerRadiusMU;
    // The simple-hole group: diameter 1.0/25.0 and depth 2.0/50.0, followed by that group's tip
    // angle.
    double simpleHoleDiameterEU;
    double simpleHoleDiameterMU;
    double simpleHoleDepthEU;
    double simpleHoleDepthMU;
    // Its row sits between SimpleHoleDepth_MU and CBoreHoleDiameter_EU. In declaration order that
    // makes it the first of the three rows named HoleTipAngle. All three share built-in 118.0 and
    // kPointAngles.
    double simpleHoleTipAngle;
    double cBoreHoleDiameterEU;
    double cBoreHoleDiameterMU;
    double cBoreHoleDepthEU;
    double cBoreHoleDepthMU;
    // The counterbore itself is larger than its hole: 1.5 EU against the hole's 1.0, and 38.0 MU
    // against 25.0.
    double cBoreHoleCBoreDiameterEU;
    double cBoreHoleCBoreDiameterMU;
    double cBoreHoleCBoreDepthEU;
    double cBoreHoleCBoreDepthMU;
    // The second HoleTipAngle target. Moving its row above the simple-hole row would change which
    // of the three fields a file's HoleTipAngle sets.
    double cBoreHoleTipAngle;
    double cSinkHoleDiameterEU;
    double cSinkHoleDiameterMU;
    double cSinkHoleDepthEU;
    double cSinkHoleDepthMU;
    double cSinkHoleCSinkDiameterEU;
    double cSinkHoleCSinkDiameterMU;
    // The third HoleTipAngle target. Fields here follow table order, so it sits between the
    // countersink diameter and the countersink angle.
    double cSinkHoleTipAngle;
    // An angle that still has unit twins, with different built-ins: 82.0 EU and 90.0 MU. Both are
    // tested with kPointAngles, like the tip angles.
    double cSinkHoleCSinkAngleEU;
    double cSinkHoleCSinkAngleMU;
    // The last field and the last row with a target. The eleven rows after it carry nullptr.
    double sphereDiameterEU;
    double sphereDiameterMU;
};

// Static and value-initialised, so every field holds zero until a load writes it, not its row's
// built-in. Rows reach it only through field(...) targets.
ModelFields g_fields = {};

// ---- Bounds ---------------------------------------------------------------------

constexpr RangeBounds kTaperAngles = between(above(-90.0), below(90.0));
// Used only by ConeHalfAngle, built-in 45. Its lower end is 0, whereas kTaperAngles reaches down
// to -90 for the boss taper.
constexpr RangeBounds kHalfAngles = between(above(0.0), below(90.0));
// Tip and countersink angles of holes.
constexpr RangeBounds kPointAngles = between(at_least(0.0), below(180.0));
// Used by the integer Preview_Resolution_Settings, built-in 2, which lies within 0 through 5.
constexpr RangeBounds kPreviewResolutions = between(at_least(0.0), at_most(5.0));
// Shared by Spline_Degree, built-in 5, and Spline_Degree_In_Sketch, built-in 3. Both lie between 0
// and 25.
constexpr RangeBounds kSplineDegrees = between(above(0.0), below(25.0));
// Used by the integer Swoop_Degree_Mode, built-in 1, the upper end of 0 through 1.
constexpr RangeBounds kZeroOrOne = between(at_least(0.0), at_most(1.0));

// ---- The table ------------------------------------------------------------------

// clang-format off
constexpr Row kModel[] = {
    // name                           built-in  type         target                                    test
    {"DimensionColor",              "83",     QK_COLOR,    field(g_fields.dimensionColor),           colour_numbers_only()},
    {"PreviewColor",                "59",     QK_COLOR,    field(g_fields.previewColor),             colour_numbers_only()},
    {"BlendRadius_EU",              "0.25",   QK_FREAL,    field(g_fields.blendRadiusEU),            lower(kAboveZero)},
    {"BlendRadius_MU",              "5.0",    QK_FREAL,    field(g_fields.blendRadiusMU),            lower(kAboveZero)},
    {"BlockXCLength_EU",            "4.0",    QK_FREAL,    field(g_fields.blockXCLengthEU),          lower(kAboveZero)},
    {"BlockXCLength_MU",            "100.0",  QK_FREAL,    field(g_fields.blockXCLengthMU),          lower(kAboveZero)},
    {"BlockYCWidth_EU",             "4.0",    QK_FREAL,    field(g_fields.blockYCWidthEU),           lower(kAboveZero)},
    {"BlockYCWidth_MU",             "100.0",  QK_FREAL,    field(g_fields.blockYCWidthMU),           lower(kAboveZero)},
    {"BlockZCHeight_EU",            "4.0",    QK_FREAL,    field(g_fields.blockZCHeightEU),          lower(kAboveZero)},
    {"BlockZCHeight_MU",            "100.0",  QK_FREAL,    field(g_fields.blockZCHeightMU),          lower(kAboveZero)},
    {"BossDiameter_EU",             "1.0",    QK_FREAL,    field(g_fields.bossDiameterEU),           lower(kAboveZero)},
    {"BossDiameter_MU",             "25.0",   QK_FREAL,    field(g_fields.bossDiameterMU),           lower(kAboveZero)},
    {"BossHeight_EU",               "2.0",    QK_FREAL,    field(g_fields.bossHeightEU),             lower(kAboveZero)},
    {"BossHeight_MU",               "50.0",   QK_FREAL,    field(g_fields.bossHeightMU),             lower(kAboveZero)},
    {"BossTaperAngle",              "0.0",    QK_FREAL,    field(g_fields.bossTaperAngle),           range(kTaperAngles)},
    {"ConeBaseDiameter_EU",         "3.0",    QK_FREAL,    field(g_fields.coneBaseDiameterEU),       lower(kAboveZero)},
    {"ConeBaseDiameter_MU",         "75.0",   QK_FREAL,    field(g_fields.coneBaseDiameterMU),       lower(kAboveZero)},
    {"ConeTopDiameter_EU",          "0.0",    QK_FREAL,    field(g_fields.coneTopDiameterEU),        lower(kAtLeastZero)},
    {"ConeTopDiameter_MU",          "0.0",    QK_FREAL,    field(g_fields.coneTopDiameterMU),        lower(kAtLeastZero)},
    {"ConeHeight_EU",               "4.0",    QK_FREAL,    field(g_fields.coneHeightEU),             lower(kAboveZero)},
    {"ConeHeight_MU",               "100.0",  QK_FREAL,    field(g_fields.coneHeightMU),             lower(kAboveZero)},
    {"ConeHalfAngle",               "45.0",   QK_FREAL,    field(g_fields.coneHalfAngle),            range(kHalfAngles)},
    {"CylinderDiameter_EU",         "2.0",    QK_FREAL,    field(g_fields.cylinderDiameterEU),       lower(kAboveZero)},
    {"CylinderDiameter_MU",         "50.0",   QK_FREAL,    field(g_fields.cylinderDiameterMU),       lower(kAboveZero)},
    {"CylinderHeight_EU",           "4.0",    QK_FREAL,    field(g_fields.cylinderHeightEU),         lower(kAboveZero)},
    {"CylinderHeight_MU",           "100.0",  QK_FREAL,    field(g_fields.cylinderHeightMU),         lower(kAboveZero)},
    {"GrooveDiameter_EU",           "1.5",    QK_FREAL,    field(g_fields.grooveDiameterEU),         lower(kAboveZero)},
    {"GrooveDiameter_MU",           "37.5",   QK_FREAL,    field(g_fields.grooveDiameterMU),         lower(kAboveZero)},
    {"GrooveWidth_EU",              "0.5",    QK_FREAL,    field(g_fields.grooveWidthEU),            lower(kAboveZero)},
    {"GrooveWidth_MU",              "13.0",   QK_FREAL,    field(g_fields.grooveWidthMU),            lower(kAboveZero)},
    {"GrooveCornerRadius_EU",       "0.1",    QK_FREAL,    field(g_fields.grooveCornerRadiusEU),     lower(kAboveZero)},
    {"GrooveCornerRadius_MU",       "2.5",    QK_FREAL,    field(g_fields.grooveCornerRadiusMU),     lower(kAboveZero)},
    {"SimpleHoleDiameter_EU",       "1.0",    QK_FREAL,    field(g_fields.simpleHoleDiameterEU),     lower(kAboveZero)},
    {"SimpleHoleDiameter_MU",       "25.0",   QK_FREAL,    field(g_fields.simpleHoleDiameterMU),     lower(kAboveZero)},
    {"SimpleHoleDepth_EU",          "2.0",    QK_FREAL,    field(g_fields.simpleHoleDepthEU),        lower(kAboveZero)},
    {"SimpleHoleDepth_MU",          "50.0",   QK_FREAL,    field(g_fields.simpleHoleDepthMU),        lower(kAboveZero)},
    {"HoleTipAngle",                "118.0",  QK_FREAL,    field(g_fields.simpleHoleTipAngle),       range(kPointAngles)},
    {"CBoreHoleDiameter_EU",        "1.0",    QK_FREAL,    field(g_fields.cBoreHoleDiameterEU),      lower(kAboveZero)},
    {"CBoreHoleDiameter_MU",        "25.0",   QK_FREAL,    field(g_fields.cBoreHoleDiameterMU),      lower(kAboveZero)},
    {"CBoreHoleDepth_EU",           "2.0",    QK_FREAL,    field(g_fields.cBoreHoleDepthEU),         lower(kAboveZero)},
    {"CBoreHoleDepth_MU",           "50.0",   QK_FREAL,    field(g_fields.cBoreHoleDepthMU),         lower(kAboveZero)},
    {"CBoreHoleCBoreDiameter_EU",   "1.5",    QK_FREAL,    field(g_fields.cBoreHoleCBoreDiameterEU), lower(kAboveZero)},
    {"CBoreHoleCBoreDiameter_MU",   "38.0",   QK_FREAL,    field(g_fields.cBoreHoleCBoreDiameterMU), lower(kAboveZero)},
    {"CBoreHoleCBoreDepth_EU",      "1.0",    QK_FREAL,    field(g_fields.cBoreHoleCBoreDepthEU),    lower(kAboveZero)},
    {"CBoreHoleCBoreDepth_MU",      "25.0",   QK_FREAL,    field(g_fields.cBoreHoleCBoreDepthMU),    lower(kAboveZero)},
    {"HoleTipAngle",                "118.0",  QK_FREAL,    field(g_fields.cBoreHoleTipAngle),        range(kPointAngles)},
    {"CSinkHoleDiameter_EU",        "1.0",    QK_FREAL,    field(g_fields.cSinkHoleDiameterEU),      lower(kAboveZero)},
    {"CSinkHoleDiameter_MU",        "25.0",   QK_FREAL,    field(g_fields.cSinkHoleDiameterMU),      lower(kAboveZero)},
    {"CSinkHoleDepth_EU",           "2.0",    QK_FREAL,    field(g_fields.cSinkHoleDepthEU),         lower(kAboveZero)},
    {"CSinkHoleDepth_MU",           "50.0",   QK_FREAL,    field(g_fields.cSinkHoleDepthMU),         lower(kAboveZero)},
    {"CSinkHoleCSinkDiameter_EU",   "2.0",    QK_FREAL,    field(g_fields.cSinkHoleCSinkDiameterEU), lower(kAboveZero)},
    {"CSinkHoleCSinkDiameter_MU",   "50.0",   QK_FREAL,    field(g_fields.cSinkHoleCSinkDiameterMU), lower(kAboveZero)},
    {"HoleTipAngle",                "118.0",  QK_FREAL,    field(g_fields.cSinkHoleTipAngle),        range(kPointAngles)},
    {"CSinkHoleCSinkAngle_EU",      "82.0",   QK_FREAL,    field(g_fields.cSinkHoleCSinkAngleEU),    range(kPointAngles)},
    {"CSinkHoleCSinkAngle_MU",      "90.0",   QK_FREAL,    field(g_fields.cSinkHoleCSinkAngleMU),    range(kPointAngles)},
    {"SphereDiameter_EU",           "4.0",    QK_FREAL,    field(g_fields.sphereDiameterEU),         lower(kAboveZero)},
    {"SphereDiameter_MU",           "100.0",  QK_FREAL,    field(g_fields.sphereDiameterMU),         lower(kAboveZero)},
    {"Dart_Angle",                  "45.0",   QK_FREAL,    nullptr,                                  nullptr},
    {"Dart_Depth_EU",               "0.25",   QK_FREAL,    nullptr,                                  nullptr},
    {"Dart_Depth_MU",               "6.0",    QK_FREAL,    nullptr,                                  nullptr},
    {"Dart_Radius_EU",              "0.0625", QK_FREAL,    nullptr,                                  nullptr},
    {"Dart_Radius_MU",              "1.5",    QK_FREAL,    nullptr,                                  nullptr},
    {"Preview_Resolution_Settings", "2",      QK_FINTEGER, nullptr,                                  range(kPreviewResolutions)},
    {"Spline_Degree",               "5",      QK_FINTEGER, nullptr,                                  range(kSplineDegrees)},
    {"Spline_Degree_In_Sketch",     "3",      QK_FINTEGER, nullptr,                                  range(kSplineDegrees)},
    {"Swoop_Degree_Mode",           "1",      QK_FINTEGER, nullptr,                                  range(kZeroOrOne)},
    {"Enable_Trimmed_Animation",    "1",      QK_FINTEGER, nullptr,                                  nullptr},
    {"Use_Triangular_Mesh",         "0",      QK_FINTEGER, nullptr,                                  nullptr},
};
// clang-format on
static_assert(std::size(kModel) == 68);

// Starts null and is handed to install_rows with kModel at each build. Nothing else in this file
// touches it.
CD_definition_s* g_table = nullptr;

} // namespace

// Installs all 68 rows into the given module. modules.h declares no after-load step for Model, so
// a load ends with values in g_fields and in the table.
void build_model_tables(CD_module_s* module) { install_rows(module, kModel, g_table); }

} // namespace prefbase::modules
