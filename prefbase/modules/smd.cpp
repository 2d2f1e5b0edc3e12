// The SMD module: the 363 sheet-metal design defaults (global bend
// parameters, flat patterns, punches, flanges, beads, reliefs), read by name.
//
// The table is declared below in declaration order, one row per default
// (table_rows.h). Four flat-pattern defaults are also written at load, into
// settings of this module that the sheet-metal application takes over; no
// other default has a target.
#include <cstdint>
#include <iterator>

#include "prefbase/modules/declared_rows.h"
#include "prefbase/modules/keyword_sets.h"
#include "prefbase/modules/modules.h"
#include "prefbase/modules/table_rows.h"

namespace prefbase::modules {
namespace {

using namespace keywords;

// ---- What a load writes -----------------------------------------------------------

// The flat-pattern settings loaded from their defaults.
struct FlatPatternSettings {
    // How many characters at the front of name belong to the loaded FlatPatternName. Read name
    // through this count and not up to a terminator, because a name of 255 characters fills the
    // buffer and leaves no room for one. The built-in FLAT_PAT is 8 characters. Before any load
    // the count is 0, so the name reads as empty.
    int32_t nameLength;
    // At most 255 characters of FlatPatternName can live here, whatever length the default's text
    // has. Copying out takes exactly nameLength characters; a C-string read could run past the
    // buffer when it is full.
    char name[255]; // unterminated when full
    // The loaded FlatPatternLayer as a plain integer. Its row tests it with kLayers, which is
    // bounded by at_least(1.0) and at_most(256.0), and its built-in is 1. The bounds are written
    // as reals although the field is an integer. The 0 held before any load is below that lower
    // bound, so a reader that runs before the load sees a layer the row's own test would not
    // allow.
    int32_t layer;
    // The loaded FlatPatternCurveSet, coded by kCurveSets: lines is 0, lines/arcs is 1 and
    // lines/arcs/splines is 2. The built-in lines/arcs therefore corresponds to 1. The zero held
    // before a load is the code of lines, not of the built-in.
    int32_t curveSet;
    // The loaded FlatPatternBendTangentLines, coded by kOffOn: off is 0 and on is 1. The built-in
    // is on, so the zeroed start reads as off until a load writes this field.
    // FlatPatternBendCenterLines uses the same list but has no target, so it lands in no field
    // here.
    int32_t bendTangentLines;
};

// The single set of loaded flat-pattern settings, kept at namespace scope with static storage.
// Because of that storage, the addresses of its members are constant expressions that the
// constexpr targets below can hold. If it lived in a function or in an object with automatic
// storage, kFlatPatternName and the other three targets would no longer compile. The empty braces
// zero every member: an empty name and a layer, curve set and bend-lines value of 0, until the
// four defaults are loaded.
FlatPatternSettings g_flatPattern = {};

// The counted-text target of the FlatPatternName row, which is row 0 of kSmd. It takes the count
// and the buffer together, so the two members must stay in this struct and be passed as a pair.
// The count is what tells a reader where the name ends inside the 255-character buffer.
constexpr Target kFlatPatternName = text(g_flatPattern.nameLength, g_flatPattern.name);
// Integer target of FlatPatternLayer, row 1 of kSmd. That row also carries the range test against
// kLayers, so the target and the 1-to-256 bounds belong to the same default.
constexpr Target kFlatPatternLayer = field(g_flatPattern.layer);
// Integer target of FlatPatternCurveSet, row 3 of kSmd. CheckStdsOnCreate sits at row 2 with no
// target. The four targeted rows are therefore at positions 0, 1, 3 and 4, not in one contiguous
// block; anyone counting them by position must skip row 2.
constexpr Target kFlatPatternCurveSet = field(g_flatPattern.curveSet);
// Integer target of FlatPatternBendTangentLines, row 4 of kSmd. It is the last row in the table
// with a target; each later row passes nullptr. Giving another default a target needs three
// things: a new member in FlatPatternSettings, a new constant like this one built from
// g_flatPattern, and that constant in the row's target column.
constexpr Target kFlatPatternBendLines = field(g_flatPattern.bendTangentLines);

// ---- Keyword lists shared within the module ----------------------------------------

constexpr CD_keyword_s kOffOn[] = {{"off", 0}, {"on", 1}, {}};
// Line widths coded normal 0, thick 1 and thin 2. Each of the nine FPA…Width rows uses this list,
// and each follows its colour row, tested by colour_numbers_only, and its font row, tested by
// kEdgeFonts from keyword_sets.h. Six of those width rows are built in as thin, which is code 2;
// ExteriorEdges, InteriorCutouts and AdditionalCurves are built in as normal, which is code 0.
constexpr CD_keyword_s kWidthsFromZero[] = {{"normal", 0}, {"thick", 1}, {"thin", 2}, {}};
// Radius sides, inside 0 and outside 1, shared by seven rows: GlobalRadiusType,
// GlobalBATRadiusType, BendRadiusType, GenflgRadiusType, FlangeRadiusType, InstflngRadiusType and
// ProfileFlangeRadiusType. All seven are built in as inside. Editing a code here changes its
// meaning for all seven rows at once.
constexpr CD_keyword_s kInsideOutside[] = {{"inside", 0}, {"outside", 1}, {}};
// Two sources, infer_from_edge 0 and use_expression 1, shared by five rows: GlobalThicknessType,
// FlangeThickOption, InstflngThickOption, InstflngInsetOption and SolidPunchThickOption. Each of
// the five is built in as infer_from_edge and so starts at code 0. InstflngInsetOption uses the
// list for an inset rather than a thickness, so renaming the list's entries affects it as well.
constexpr CD_keyword_s kInferOrExpression[] = {{"infer_from_edge", 0}, {"use_expression", 1}, {}};
// Angle kinds, bend 0 and included 1, shared by GlobalAngleType, GlobalBATAngleType,
// BendAngleType, FlangeAngleType and InstflngAngleType. All five are built in as included, so each
// of them starts at code 1, not at the first entry.
constexpr CD_keyword_s kBendOrIncluded[] = {{"bend", 0}, {"included", 1}, {}};
// End treatments, none 0 through butt_joint 4. They are used by four rows, the left and right side
// options of both the flange and the inset-flange groups, and each is built in as none. The word
// none is also code 0 in kBridgeUnites, kEndcaps and kFlangeReliefs, but each row decodes only
// through the list its own test names.
constexpr CD_keyword_s kSideTreatments[] = {
    {"none", 0}, {"taper", 1}, {"miter_simple", 2}, {"miter_full", 3}, {"butt_joint", 4}, {},
};

// ---- Keyword lists of single defaults (and of defaults that share a coding) -------

constexpr CD_keyword_s kCurveSets[] = {{"lines", 0}, {"lines/arcs", 1}, {"lines/arcs/splines", 2}, {}};
// GlobalBAFOption alone uses this list: expression 0 and table 1, built in as expression. In this
// list and every other one here, each code is written out beside its word. Reordering the entries
// therefore leaves the codes unchanged, while changing a number changes what stored values mean.
constexpr CD_keyword_s kBafOptions[] = {{"expression", 0}, {"table", 1}, {}};
// FlatPatternLocation alone uses this list: start_face 0 and wcs 1. The built-in start_face makes
// its default code 0.
constexpr CD_keyword_s kFlatPatternLocations[] = {{"start_face", 0}, {"wcs", 1}, {}};
// FlatPatternDistConstraint's two choices, shortest 0 and longest 1. The row's built-in is
// shortest, so its default code is 0.
constexpr CD_keyword_s kDistanceConstraints[] = {{"shortest", 0}, {"longest", 1}, {}};
// FlatPatternCreationAlgorithm's three choices, parametric 0, knights 1 and projection 2. The
// built-in parametric is code 0. A new algorithm needs an entry here with a fresh number.
constexpr CD_keyword_s kCreationAlgorithms[] = {{"parametric", 0}, {"knights", 1}, {"projection", 2}, {}};
// PunchPunchtype's choices, emboss 0, coin 1 and lance 2. The built-in is emboss, code 0.
constexpr CD_keyword_s kPunchTypes[] = {{"emboss", 0}, {"coin", 1}, {"lance", 2}, {}};
// PunchToptype's four top shapes, offset 0, flat 1, round 2 and cone 3. The built-in is offset,
// code 0. The cone-depth rows that follow are real-valued defaults in their own right and are not
// linked to this list by anything in this file.
constexpr CD_keyword_s kPunchTops[] = {{"offset", 0}, {"flat", 1}, {"round", 2}, {"cone", 3}, {}};
// PunchOutlinetype's choices, closed 0 and open 1. The built-in is closed.
constexpr CD_keyword_s kOutlineTypes[] = {{"closed", 0}, {"open", 1}, {}};
// Cut depths punch 0, through 1 and depth 2, shared by SlotType and HoleType, both built in as
// punch. kCutoutTypes repeats the first two entries with the same codes but has no depth, so a
// slot or hole can be set to depth while CutoutType has no such entry.
constexpr CD_keyword_s kCutDepths[] = {{"punch", 0}, {"through", 1}, {"depth", 2}, {}};
// Position methods edge_offsets 0 and rpo 1, shared by SlotPosMethod and HolePositionMethod, both
// built in as edge_offsets. The two rows are named differently but decode alike through this one
// list.
constexpr CD_keyword_s kPositionMethods[] = {{"edge_offsets", 0}, {"rpo", 1}, {}};
// Application curves coded 0 to 5, used by BendAppCrvType only. Its built-in bend_center_line is
// code 1, not the first entry, so the default reads as 1. bend_no_opt, code 0, is never the
// built-in and applies only when it is set explicitly.
constexpr CD_keyword_s kApplicationCurves[] = {
    {"bend_no_opt", 0},
    {"bend_center_line", 1},
    {"bend_axis", 2},
    {"bend_tangent_line", 3},
    {"contour_line", 4},
    {"mold_line", 5},
    {},
};
// BridgeConstrType's choices, tangent_at_target 0, intersect_angle_at_target 1 and z_bend 2. The
// built-in is tangent_at_target. BridgeIntersectAngle, 90.0 by default, is a separate real-valued
// row that no code here ties to this list.
constexpr CD_keyword_s kBridgeConstraints[] = {
    {"tangent_at_target", 0},
    {"intersect_angle_at_target", 1},
    {"z_bend", 2},
    {},
};
// BridgeUniteType's choices, none 0, base 1 and target 2. The built-in none is code 0.
constexpr CD_keyword_s kBridgeUnites[] = {{"none", 0}, {"base", 1}, {"target", 2}, {}};
// BridgeThicknessType's sides, along_bend_dir 0 and opposite_bend_dir 1. The built-in
// along_bend_dir gives code 0.
constexpr CD_keyword_s kBridgeThicknessSides[] = {{"along_bend_dir", 0}, {"opposite_bend_dir", 1}, {}};
// Constant or law-controlled, codes 0 and 1, shared by BridgeRadiusType and BridgeAngleType. Both
// are built in as constant.
constexpr CD_keyword_s kConstantOrLaw[] = {{"constant", 0}, {"law_control", 1}, {}};
// CutoutType's two depths, punch 0 and through 1. These match the first two codes of kCutDepths,
// but depth, code 2 there, is not in this list. Adding it here would give cutouts a third choice
// without touching slots or holes.
constexpr CD_keyword_s kCutoutTypes[] = {{"punch", 0}, {"through", 1}, {}};
// Projection directions coded 0 to 3, used by CutoutCurveProjection only. Its built-in
// normal_to_curves is the last entry, code 3, so the default is not the first choice.
constexpr CD_keyword_s kCurveProjections[] = {
    {"along_face_normals", 0}, {"along_vector", 1}, {"along_datum_axis", 2}, {"normal_to_curves", 3}, {},
};
// GenflgDistortionVersion's two choices, along_sections 0 and bi_directional 1. The built-in is
// along_sections, code 0.
constexpr CD_keyword_s kDistortionVersions[] = {{"along_sections", 0}, {"bi_directional", 1}, {}};
// Length references tangent 0 and contour 1, shared by FlangeLengthOption and
// InstflngLengthOption. Both are built in as contour, so each starts at code 1.
constexpr CD_keyword_s kLengthReferences[] = {{"tangent", 0}, {"contour", 1}, {}};
// Methods manual 0 and auto 1, shared by FlangeRpoMethod and InstflngRpoMethod. Both are built in
// as manual.
constexpr CD_keyword_s kRpoMethods[] = {{"manual", 0}, {"auto", 1}, {}};
// Flange width options, full 0 through from_both_ends 4, shared by FlangeWidthOption and
// InstflngWidthOption, both built in as full. InstflngFlangeWidthOption is a different row that
// uses kWidthExtents, so the two inset-flange width choices are coded independently.
constexpr CD_keyword_s kFlangeWidthOptions[] = {
    {"full", 0}, {"at_center", 1}, {"at_end", 2}, {"from_end", 3}, {"from_both_ends", 4}, {},
};
// BeadShape's choices, u 0, v 1 and circular 2. The built-in u is code 0.
constexpr CD_keyword_s kBeadShapes[] = {{"u", 0}, {"v", 1}, {"circular", 2}, {}};
// BeadEndcapOption's choices, none 0, start 1, end 2 and both 3. The built-in is none.
constexpr CD_keyword_s kEndcaps[] = {{"none", 0}, {"start", 1}, {"end", 2}, {"both", 3}, {}};
// BeadSecWidthOption's choices, intersection_pt 0 and tangent_pt 1. The built-in intersection_pt
// is code 0.
constexpr CD_keyword_s kSectionWidthPoints[] = {{"intersection_pt", 0}, {"tangent_pt", 1}, {}};
// BeadAngleOption's choices, from_normals 0 and from_section_axis 1. The built-in is from_normals.
constexpr CD_keyword_s kBeadAngleReferences[] = {{"from_normals", 0}, {"from_section_axis", 1}, {}};
// Relief shapes none 0, rectangular 1 and obround 2, shared by InstflngRightReliefOption and
// InstflngLeftReliefOption, both built in as none. The Instflng…Relief_EU and _MU rows are real
// values with no keyword list.
constexpr CD_keyword_s kFlangeReliefs[] = {{"none", 0}, {"rectangular", 1}, {"obround", 2}, {}};
// InstflngFlangeWidthOption's choices, finite 0 and full_length 1. The word finite is also code 0
// in kProfileWidths, but the two lists are separate.
constexpr CD_keyword_s kWidthExtents[] = {{"finite", 0}, {"full_length", 1}, {}};
// SolidPunchType's choices, punch 0 and die 1. punch is also the first word of kCutDepths and
// kCutoutTypes, but SolidPunchType decodes only through this list, so adding die elsewhere would
// not affect it.
constexpr CD_keyword_s kPunchOrDie[] = {{"punch", 0}, {"die", 1}, {}};
// FormingMethod's choices, simple 0 and advanced 1. The built-in is simple.
constexpr CD_keyword_s kFormingMethods[] = {{"simple", 0}, {"advanced", 1}, {}};
// ReliefType's shapes, circular 0, u_shaped 1 and v_shaped 2. The built-in is circular. The
// V-relief rows that follow are separate defaults, and nothing in this file switches them by this
// list.
constexpr CD_keyword_s kReliefShapes[] = {{"circular", 0}, {"u_shaped", 1}, {"v_shaped", 2}, {}};
// ReliefCenterOffsetType's choices, at_center 0 and offset 1. The built-in is at_center, and the
// ReliefCenterOffset rows beside it are built in as 0.0 in both units.
constexpr CD_keyword_s kCenterOffsets[] = {{"at_center", 0}, {"offset", 1}, {}};
// End forms sharp 0 and rounded 1, shared by ReliefVType1 and ReliefVType2, both built in as
// sharp.
constexpr CD_keyword_s kVReliefEnds[] = {{"sharp", 0}, {"rounded", 1}, {}};
// BendOperationType's choices, unbend 0 and rebend 1. The built-in is unbend.
constexpr CD_keyword_s kBendOperations[] = {{"unbend", 0}, {"rebend", 1}, {}};
// EdgeRipGapType's choices, symmetric 0 and one_side 1. The built-in is symmetric.
constexpr CD_keyword_s kGapSides[] = {{"symmetric", 0}, {"one_side", 1}, {}};
// EdgeRipEndType's choices, to_end 0 and extension 1. The built-in is to_end.
constexpr CD_keyword_s kRipEnds[] = {{"to_end", 0}, {"extension", 1}, {}};
// ProfileFlangeWidthOption's choices, finite 0, symmetric 1 and to_end 2, built in as finite.
// symmetric and to_end are code 0 in kGapSides and kRipEnds but 1 and 2 here. A stored number
// therefore means nothing until you know which row, and so which list, produced it.
constexpr CD_keyword_s kProfileWidths[] = {{"finite", 0}, {"symmetric", 1}, {"to_end", 2}, {}};

// ---- Bounds -----------------------------------------------------------------------

constexpr RangeBounds kLayers = between(at_least(1.0), at_most(256.0));

// ---- The table -----------------------------------------------------------------

// clang-format off
constexpr Row kSmd[] = {
    // name                           built-in             type         target                 test
    // Flat pattern, standards, materials and global bend parameters
    {"FlatPatternName",               "FLAT_PAT",          QK_STRING,   kFlatPatternName,      nullptr},
    {"FlatPatternLayer",              "1",                 QK_FINTEGER, kFlatPatternLayer,     range(kLayers)},
    {"CheckStdsOnCreate",             "no",                QK_VALUE,    nullptr,               one_of(kYesNo)},
    {"FlatPatternCurveSet",           "lines/arcs",        QK_VALUE,    kFlatPatternCurveSet,  one_of(kCurveSets)},
    {"FlatPatternBendTangentLines",   "on",                QK_VALUE,    kFlatPatternBendLines, one_of(kOffOn)},
    {"GlobalDefaultBAF",              "NONE",              QK_NONE,     nullptr,               nullptr},
    {"DefaultMaterial",               "NONE",              QK_NONE,     nullptr,               nullptr},
    {"GlobalDefaultThickness_MU",     "3.0",               QK_FREAL,    nullptr,               lower(kAboveZero)},
    {"GlobalDefaultThickness_EU",     "0.125",             QK_FREAL,    nullptr,               lower(kAboveZero)},
    {"GlobalThicknessType",           "infer_from_edge",   QK_VALUE,    nullptr,               one_of(kInferOrExpression)},
    {"GlobalUseGlobalAngle",          "yes",               QK_VALUE,    nullptr,               one_of(kYesNo)},
    {"GlobalUseGlobalBAF",            "yes",               QK_VALUE,    nullptr,               one_of(kYesNo)},
    {"GlobalUseGlobalRadius",         "yes",               QK_VALUE,    nullptr,               one_of(kYesNo)},
    {"GlobalUseGlobalThickness",      "yes",               QK_VALUE,    nullptr,               one_of(kYesNo)},
    {"GlobalBAFOption",               "expression",        QK_VALUE,    nullptr,               one_of(kBafOptions)},
    {"GlobalAngleType",               "included",          QK_VALUE,    nullptr,               one_of(kBendOrIncluded)},
    {"GlobalRadiusType",              "inside",            QK_VALUE,    nullptr,               one_of(kInsideOutside)},
    {"BracketMaterialMargin",         "0.1",               QK_FREAL,    nullptr,               nullptr},
    {"GlobalDefaultAngle",            "90.0",              QK_FREAL,    nullptr,               lower(kAboveZero)},
    {"GlobalDefaultRadius_EU",        "0.125",             QK_FREAL,    nullptr,               lower(kAtLeastZero)},
    {"GlobalDefaultRadius_MU",        "3.0",               QK_FREAL,    nullptr,               lower(kAtLeastZero)},
    {"GlobalBATAngleType",            "included",          QK_VALUE,    nullptr,               one_of(kBendOrIncluded)},
    {"GlobalBATRadiusType",           "inside",            QK_VALUE,    nullptr,               one_of(kInsideOutside)},

    // Flat pattern creation
    {"FlatPatternLocation",           "start_face",        QK_VALUE,    nullptr,               one_of(kFlatPatternLocations)},
    {"FlatPatternBendCenterLines",    "on",                QK_VALUE,    nullptr,               one_of(kOffOn)},
    {"FlatPatternAutoUpdate",         "yes",               QK_VALUE,    nullptr,               one_of(kYesNo)},
    {"FlatPatternChordLength_EU",     "1.0",               QK_FREAL,    nullptr,               nullptr},
    {"FlatPatternChordLength_MU",     "25.0",              QK_FREAL,    nullptr,               nullptr},
    {"FlatPatternGridSize_EU",        "1.0",               QK_FREAL,    nullptr,               nullptr},
    {"FlatPatternGridSize_MU",        "25.0",              QK_FREAL,    nullptr,               nullptr},
    {"FlatPatternAngleTol",           "0.5",               QK_FREAL,    nullptr,               nullptr},
    {"FlatPatternDistConstraint",     "shortest",          QK_VALUE,    nullptr,               one_of(kDistanceConstraints)},
    {"FlatPatternAllowMultiple",      "no",                QK_VALUE,    nullptr,               one_of(kYesNo)},
    {"ReferenceLineColor",            "211",               QK_COLOR,    nullptr,               colour_numbers_only()},
    {"EnforceCreationStateEditing",   "no",                QK_VALUE,    nullptr,               one_of(kYesNo)},
    {"FlatPatternCreationAlgorithm",  "parametric",        QK_VALUE,    nullptr,               one_of(kCreationAlgorithms)},

    // Brackets
    {"BracketUseRoundCorners",        "yes",               QK_VALUE,    nullptr,               one_of(kYesNo)},
    {"BracketOffsetDistance_MU",      "10.0",              QK_FREAL,    nullptr,               nullptr},
    {"BracketOffsetDistance_EU",      "0.4",               QK_FREAL,    nullptr,               nullptr},
    {"BracketMaterialThickness_MU",   "3.0",               QK_FREAL,    nullptr,               nullptr},
    {"BracketMaterialThickness_EU",   "0.125",             QK_FREAL,    nullptr,               nullptr},
    {"BracketLinearTolerance_EU",     "0.001",             QK_FREAL,    nullptr,               nullptr},
    {"BracketLinearTolerance_MU",     "0.025",             QK_FREAL,    nullptr,               nullptr},
    {"BracketChordalTolerance_EU",    "0.001",             QK_FREAL,    nullptr,               nullptr},
    {"BracketChordalTolerance_MU",    "0.025",             QK_FREAL,    nullptr,               nullptr},
    {"BracketFlangeLength_EU",        "1.0",               QK_FREAL,    nullptr,               nullptr},
    {"BracketFlangeLength_MU",        "25.0",              QK_FREAL,    nullptr,               nullptr},
    {"BracketPadLength_EU",           "1.0",               QK_FREAL,    nullptr,               nullptr},
    {"BracketPadLength_MU",           "25.0",              QK_FREAL,    nullptr,               nullptr},
    {"BracketBendRadius_EU",          "0.125",             QK_FREAL,    nullptr,               nullptr},
    {"BracketBendRadius_MU",          "3.0",               QK_FREAL,    nullptr,               nullptr},
    {"BracketClearanceDist_EU",       "1.0",               QK_FREAL,    nullptr,               nullptr},
    {"BracketClearanceDist_MU",       "25.0",              QK_FREAL,    nullptr,               nullptr},

    // Punches, slots and holes
    {"PunchPunchtype",                "emboss",            QK_VALUE,    nullptr,               one_of(kPunchTypes)},
    {"PunchToptype",                  "offset",            QK_VALUE,    nullptr,               one_of(kPunchTops)},
    {"PunchDieRadius_EU",             "0.125",             QK_FREAL,    nullptr,               nullptr},
    {"PunchDieRadius_MU",             "3.0",               QK_FREAL,    nullptr,               nullptr},
    {"PunchDepth_EU",                 "0.25",              QK_FREAL,    nullptr,               nullptr},
    {"PunchDepth_MU",                 "6.0",               QK_FREAL,    nullptr,               nullptr},
    {"PunchTaperAngle",               "0.0",               QK_FREAL,    nullptr,               nullptr},
    {"PunchPunchRadius_EU",           "0.125",             QK_FREAL,    nullptr,               nullptr},
    {"PunchPunchRadius_MU",           "3.0",               QK_FREAL,    nullptr,               nullptr},
    {"PunchConeDepth_EU",             "0.25",              QK_FREAL,    nullptr,               nullptr},
    {"PunchConeDepth_MU",             "6.0",               QK_FREAL,    nullptr,               nullptr},
    {"PunchOutlinetype",              "closed",            QK_VALUE,    nullptr,               one_of(kOutlineTypes)},
    {"PunchUseAutoCentroid",          "yes",               QK_VALUE,    nullptr,               one_of(kYesNo)},
    {"PunchUseFlangedCutout",         "no",                QK_VALUE,    nullptr,               one_of(kYesNo)},
    {"PunchUseFaceNormalDirection",   "yes",               QK_VALUE,    nullptr,               one_of(kYesNo)},
    {"SlotType",                      "punch",             QK_VALUE,    nullptr,               one_of(kCutDepths)},
    {"SlotPosMethod",                 "edge_offsets",      QK_VALUE,    nullptr,               one_of(kPositionMethods)},
    {"SlotEdge1Offset_EU",            "0.4",               QK_FREAL,    nullptr,               nullptr},
    {"SlotEdge1Offset_MU",            "10.0",              QK_FREAL,    nullptr,               nullptr},
    {"SlotEdge2Offset_EU",            "0.4",               QK_FREAL,    nullptr,               nullptr},
    {"SlotEdge2Offset_MU",            "10.0",              QK_FREAL,    nullptr,               nullptr},
    {"SlotDepth_EU",                  "0.25",              QK_FREAL,    nullptr,               nullptr},
    {"SlotDepth_MU",                  "6.0",               QK_FREAL,    nullptr,               nullptr},
    {"SlotWidth_EU",                  "1.0",               QK_FREAL,    nullptr,               nullptr},
    {"SlotWidth_MU",                  "25.0",              QK_FREAL,    nullptr,               nullptr},
    {"SlotLength_EU",                 "1.0",               QK_FREAL,    nullptr,               nullptr},
    {"SlotLength_MU",                 "25.0",              QK_FREAL,    nullptr,               nullptr},
    {"SlotUseFaceNormalDirection",    "yes",               QK_VALUE,    nullptr,               one_of(kYesNo)},
    {"HoleDiameter_EU",               "1.0",               QK_FREAL,    nullptr,               nullptr},
    {"HoleDiameter_MU",               "25.0",              QK_FREAL,    nullptr,               nullptr},
    {"HoleDepth_EU",                  "0.25",              QK_FREAL,    nullptr,               nullptr},
    {"HoleDepth_MU",                  "6.0",               QK_FREAL,    nullptr,               nullptr},
    {"HoleTipAngle",                  "118.0",             QK_FREAL,    nullptr,               nullptr},
    {"HoleEdge1Offset_EU",            "0.4",               QK_FREAL,    nullptr,               nullptr},
    {"HoleEdge1Offset_MU",            "10.0",              QK_FREAL,    nullptr,               nullptr},
    {"HoleOffsetDist2_EU",            "0.4",               QK_FREAL,    nullptr,               nullptr},
    {"HoleOffsetDist2_MU",            "10.0",              QK_FREAL,    nullptr,               nullptr},
    {"HoleType",                      "punch",             QK_VALUE,    nullptr,               one_of(kCutDepths)},
    {"HoleFaceNormalDirection",       "yes",               QK_VALUE,    nullptr,               one_of(kYesNo)},
    {"HolePositionMethod",            "edge_offsets",      QK_VALUE,    nullptr,               one_of(kPositionMethods)},

    // Bends and bridges
    {"BendAngle",                     "90.0",              QK_FREAL,    nullptr,               nullptr},
    {"BendRadius_EU",                 "0.125",             QK_FREAL,    nullptr,               nullptr},
    {"BendRadius_MU",                 "3.0",               QK_FREAL,    nullptr,               nullptr},
    {"BendAngleType",                 "included",          QK_VALUE,    nullptr,               one_of(kBendOrIncluded)},
    {"BendRadiusType",                "inside",            QK_VALUE,    nullptr,               one_of(kInsideOutside)},
    {"BendAppCrvType",                "bend_center_line",  QK_VALUE,    nullptr,               one_of(kApplicationCurves)},
    {"BridgeConstrType",              "tangent_at_target", QK_VALUE,    nullptr,               one_of(kBridgeConstraints)},
    {"BridgeUniteType",               "none",              QK_VALUE,    nullptr,               one_of(kBridgeUnites)},
    {"BridgeThicknessType",           "along_bend_dir",    QK_VALUE,    nullptr,               one_of(kBridgeThicknessSides)},
    {"BridgeRadiusType",              "constant",          QK_VALUE,    nullptr,               one_of(kConstantOrLaw)},
    {"BridgeAngleType",               "constant",          QK_VALUE,    nullptr,               one_of(kConstantOrLaw)},
    {"BridgeAreaPreserveFlag",        "no",                QK_VALUE,    nullptr,               one_of(kYesNo)},
    {"BridgeRvalue",                  "0.5",               QK_FREAL,    nullptr,               nullptr},
    {"BridgeTolerance_EU",            "0.001",             QK_FREAL,    nullptr,               nullptr},
    {"BridgeTolerance_MU",            "0.025",             QK_FREAL,    nullptr,               nullptr},
    {"BridgeThickness_EU",            "0.125",             QK_FREAL,    nullptr,               nullptr},
    {"BridgeThickness_MU",            "3.0",               QK_FREAL,    nullptr,               nullptr},
    {"BridgeIntersectAngle",          "90.0",              QK_FREAL,    nullptr,               nullptr},
    {"BridgeInsideRadius_EU",         "0.125",             QK_FREAL,    nullptr,               nullptr},
    {"BridgeInsideRadius_MU",         "3.0",               QK_FREAL,    nullptr,               nullptr},

    // Cutouts and general flanges
    {"CutoutType",                    "punch",             QK_VALUE,    nullptr,               one_of(kCutoutTypes)},
    {"CutoutCurveProjection",         "normal_to_curves",  QK_VALUE,    nullptr,               one_of(kCurveProjections)},
    {"GenflgTolerance_EU",            "0.001",             QK_FREAL,    nullptr,               nullptr},
    {"GenflgTolerance_MU",            "0.025",             QK_FREAL,    nullptr,               nullptr},
    {"GenflgThickness_EU",            "0.125",             QK_FREAL,    nullptr,               nullptr},
    {"GenflgThickness_MU",            "3.0",               QK_FREAL,    nullptr,               nullptr},
    {"GenflgRValue",                  "0.5",               QK_FREAL,    nullptr,               nullptr},
    {"GenflgMinSamplePoints",         "10",                QK_FINTEGER, nullptr,               lower(kAtLeastOne)},
    {"GenflgPlus_EU",                 "0.4",               QK_FREAL,    nullptr,               nullptr},
    {"GenflgPlus_MU",                 "10.0",              QK_FREAL,    nullptr,               nullptr},
    {"GenflgAngle",                   "90.0",              QK_FREAL,    nullptr,               nullptr},
    {"GenflgLength_EU",               "1.0",               QK_FREAL,    nullptr,               nullptr},
    {"GenflgLength_MU",               "25.0",              QK_FREAL,    nullptr,               nullptr},
    {"GenflgRadius_EU",               "0.125",             QK_FREAL,    nullptr,               nullptr},
    {"GenflgRadius_MU",               "3.0",               QK_FREAL,    nullptr,               nullptr},
    {"GenflgRadiusType",              "inside",            QK_VALUE,    nullptr,               one_of(kInsideOutside)},
    {"GenflgAddTangentEdges",         "yes",               QK_VALUE,    nullptr,               one_of(kYesNo)},
    {"GenflgInferThickness",          "yes",               QK_VALUE,    nullptr,               one_of(kYesNo)},
    {"GenflgInferSpine",              "yes",               QK_VALUE,    nullptr,               one_of(kYesNo)},
    {"GenflgAreaPreserveFlag",        "no",                QK_VALUE,    nullptr,               one_of(kYesNo)},
    {"GenflgUseContourLines",         "off",               QK_VALUE,    nullptr,               one_of(kOffOn)},
    {"GenflgUseMoldLines",            "off",               QK_VALUE,    nullptr,               one_of(kOffOn)},
    {"GenflgUseFormBlockLines",       "off",               QK_VALUE,    nullptr,               one_of(kOffOn)},
    {"GenflgDistortionVersion",       "along_sections",    QK_VALUE,    nullptr,               one_of(kDistortionVersions)},

    // Flanges
    {"FlangeMaterialThickness_EU",    "0.125",             QK_FREAL,    nullptr,               nullptr},
    {"FlangeMaterialThickness_MU",    "3.0",               QK_FREAL,    nullptr,               nullptr},
    {"FlangeRadius_EU",               "0.125",             QK_FREAL,    nullptr,               nullptr},
    {"FlangeRadius_MU",               "3.0",               QK_FREAL,    nullptr,               nullptr},
    {"FlangeWidth_EU",                "1.0",               QK_FREAL,    nullptr,               nullptr},
    {"FlangeWidth_MU",                "25.0",              QK_FREAL,    nullptr,               nullptr},
    {"FlangeLength_EU",               "1.0",               QK_FREAL,    nullptr,               nullptr},
    {"FlangeLength_MU",               "25.0",              QK_FREAL,    nullptr,               nullptr},
    {"FlangeAngle",                   "90.0",              QK_FREAL,    nullptr,               nullptr},
    {"FlangeThickOption",             "infer_from_edge",   QK_VALUE,    nullptr,               one_of(kInferOrExpression)},
    {"FlangeWidthOption",             "full",              QK_VALUE,    nullptr,               one_of(kFlangeWidthOptions)},
    {"FlangeLengthOption",            "contour",           QK_VALUE,    nullptr,               one_of(kLengthReferences)},
    {"FlangeAngleType",               "included",          QK_VALUE,    nullptr,               one_of(kBendOrIncluded)},
    {"FlangeRadiusType",              "inside",            QK_VALUE,    nullptr,               one_of(kInsideOutside)},
    {"FlangeLeftSideOption",          "none",              QK_VALUE,    nullptr,               one_of(kSideTreatments)},
    {"FlangeRightSideOption",         "none",              QK_VALUE,    nullptr,               one_of(kSideTreatments)},
    {"FlangeUseContourLines",         "off",               QK_VALUE,    nullptr,               one_of(kOffOn)},
    {"FlangeUseMoldLines",            "off",               QK_VALUE,    nullptr,               one_of(kOffOn)},
    {"FlangeUseFormBlockLines",       "off",               QK_VALUE,    nullptr,               one_of(kOffOn)},
    {"FlangeRpoMethod",               "manual",            QK_VALUE,    nullptr,               one_of(kRpoMethods)},
    {"FlangeLeftBendTaper",           "0.0",               QK_FREAL,    nullptr,               nullptr},
    {"FlangeRightBendTaper",          "0.0",               QK_FREAL,    nullptr,               nullptr},
    {"FlangeLeftWebTaper",            "0.0",               QK_FREAL,    nullptr,               nullptr},
    {"FlangeRightWebTaper",           "0.0",               QK_FREAL,    nullptr,               nullptr},
    {"FlangeLeftMiterAngle",          "0.0",               QK_FREAL,    nullptr,               nullptr},
    {"FlangeRightMiterAngle",         "0.0",               QK_FREAL,    nullptr,               nullptr},
    {"FlangeLeftMiterPhase",          "0.0",               QK_FREAL,    nullptr,               nullptr},
    {"FlangeRightMiterPhase",         "0.0",               QK_FREAL,    nullptr,               nullptr},
    {"FlangeLeftMiterRelief_EU",      "0.125",             QK_FREAL,    nullptr,               nullptr},
    {"FlangeLeftMiterRelief_MU",      "3.0",               QK_FREAL,    nullptr,               nullptr},
    {"FlangeRightMiterRelief_EU",     "0.125",             QK_FREAL,    nullptr,               nullptr},
    {"FlangeRightMiterRelief_MU",     "3.0",               QK_FREAL,    nullptr,               nullptr},
    {"FlangeLeftButtLength_EU",       "1.0",               QK_FREAL,    nullptr,               nullptr},
    {"FlangeLeftButtLength_MU",       "25.0",              QK_FREAL,    nullptr,               nullptr},
    {"FlangeRightButtLength_EU",      "1.0",               QK_FREAL,    nullptr,               nullptr},
    {"FlangeRightButtLength_MU",      "25.0",              QK_FREAL,    nullptr,               nullptr},

    // Flat-pattern curves: colour, font and width
    {"FPACenterLinesColor",           "186",               QK_COLOR,    nullptr,               colour_numbers_only()},
    {"FPACenterLinesFont",            "centerline",        QK_VALUE,    nullptr,               one_of(kEdgeFonts)},
    {"FPACenterLinesWidth",           "thin",              QK_VALUE,    nullptr,               one_of(kWidthsFromZero)},
    {"FPATangentLinesColor",          "211",               QK_COLOR,    nullptr,               colour_numbers_only()},
    {"FPATangentLinesFont",           "phantom",           QK_VALUE,    nullptr,               one_of(kEdgeFonts)},
    {"FPATangentLinesWidth",          "thin",              QK_VALUE,    nullptr,               one_of(kWidthsFromZero)},
    {"FPAContourLinesColor",          "36",                QK_COLOR,    nullptr,               colour_numbers_only()},
    {"FPAContourLinesFont",           "dashed",            QK_VALUE,    nullptr,               one_of(kEdgeFonts)},
    {"FPAContourLinesWidth",          "thin",              QK_VALUE,    nullptr,               one_of(kWidthsFromZero)},
    {"FPAFormBlockLinesColor",        "103",               QK_COLOR,    nullptr,               colour_numbers_only()},
    {"FPAFormBlockLinesFont",         "dotted",            QK_VALUE,    nullptr,               one_of(kEdgeFonts)},
    {"FPAFormBlockLinesWidth",        "thin",              QK_VALUE,    nullptr,               one_of(kWidthsFromZero)},
    {"FPAMoldLinesColor",             "151",               QK_COLOR,    nullptr,               colour_numbers_only()},
    {"FPAMoldLinesFont",              "long_dashed",       QK_VALUE,    nullptr,               one_of(kEdgeFonts)},
    {"FPAMoldLinesWidth",             "thin",              QK_VALUE,    nullptr,               one_of(kWidthsFromZero)},
    {"FPAExteriorEdgesColor",         "6",                 QK_COLOR,    nullptr,               colour_numbers_only()},
    {"FPAExteriorEdgesFont",          "solid",             QK_VALUE,    nullptr,               one_of(kEdgeFonts)},
    {"FPAExteriorEdgesWidth",         "normal",            QK_VALUE,    nullptr,               one_of(kWidthsFromZero)},
    {"FPAInteriorCutoutsColor",       "42",                QK_COLOR,    nullptr,               colour_numbers_only()},
    {"FPAInteriorCutoutsFont",        "solid",             QK_VALUE,    nullptr,               one_of(kEdgeFonts)},
    {"FPAInteriorCutoutsWidth",       "normal",            QK_VALUE,    nullptr,               one_of(kWidthsFromZero)},
    {"FPAProjectionEdgesColor",       "130",               QK_COLOR,    nullptr,               colour_numbers_only()},
    {"FPAProjectionEdgesFont",        "dotted_dashed",     QK_VALUE,    nullptr,               one_of(kEdgeFonts)},
    {"FPAProjectionEdgesWidth",       "thin",              QK_VALUE,    nullptr,               one_of(kWidthsFromZero)},
    {"FPAAdditionalCurvesColor",      "78",                QK_COLOR,    nullptr,               colour_numbers_only()},
    {"FPAAdditionalCurvesFont",       "original",          QK_VALUE,    nullptr,               one_of(kEdgeFonts)},
    {"FPAAdditionalCurvesWidth",      "normal",            QK_VALUE,    nullptr,               one_of(kWidthsFromZero)},

    // Beads
    {"BeadShape",                     "u",                 QK_VALUE,    nullptr,               one_of(kBeadShapes)},
    {"BeadAttachBead",                "yes",               QK_VALUE,    nullptr,               one_of(kYesNo)},
    {"BeadHollowBead",                "no",                QK_VALUE,    nullptr,               one_of(kYesNo)},
    {"BeadEndcapOption",              "none",              QK_VALUE,    nullptr,               one_of(kEndcaps)},
    {"BeadSecWidthOption",            "intersection_pt",   QK_VALUE,    nullptr,               one_of(kSectionWidthPoints)},
    {"BeadAngleOption",               "from_normals",      QK_VALUE,    nullptr,               one_of(kBeadAngleReferences)},
    {"BeadTolerance_EU",              "0.001",             QK_FREAL,    nullptr,               nullptr},
    {"BeadTolerance_MU",              "0.025",             QK_FREAL,    nullptr,               nullptr},
    {"BeadEndCapAngle",               "30.0",              QK_FREAL,    nullptr,               nullptr},
    {"BeadEndCapRadius_EU",           "0.125",             QK_FREAL,    nullptr,               nullptr},
    {"BeadEndCapRadius_MU",           "3.0",               QK_FREAL,    nullptr,               nullptr},
    {"BeadSecondaryWidth_EU",         "1.0",               QK_FREAL,    nullptr,               nullptr},
    {"BeadSecondaryWidth_MU",         "25.0",              QK_FREAL,    nullptr,               nullptr},
    {"BeadPlacementWidth_EU",         "1.0",               QK_FREAL,    nullptr,               nullptr},
    {"BeadPlacementWidth_MU",         "25.0",              QK_FREAL,    nullptr,               nullptr},
    {"BeadUAngle",                    "10.0",              QK_FREAL,    nullptr,               nullptr},
    {"BeadHeight_EU",                 "0.25",              QK_FREAL,    nullptr,               nullptr},
    {"BeadHeight_MU",                 "6.0",               QK_FREAL,    nullptr,               nullptr},
    {"BeadBlendRadius_EU",            "0.125",             QK_FREAL,    nullptr,               nullptr},
    {"BeadBlendRadius_MU",            "3.0",               QK_FREAL,    nullptr,               nullptr},
    {"BeadRadius_EU",                 "0.125",             QK_FREAL,    nullptr,               nullptr},
    {"BeadRadius_MU",                 "3.0",               QK_FREAL,    nullptr,               nullptr},
    {"BeadCircularRadius_EU",         "0.125",             QK_FREAL,    nullptr,               nullptr},
    {"BeadCircularRadius_MU",         "3.0",               QK_FREAL,    nullptr,               nullptr},
    {"BeadVAngle",                    "60.0",              QK_FREAL,    nullptr,               nullptr},
    {"BeadCircularHeight_EU",         "0.25",              QK_FREAL,    nullptr,               nullptr},
    {"BeadCircularHeight_MU",         "6.0",               QK_FREAL,    nullptr,               nullptr},

    // Inset flanges
    {"InstflngMaterialThickness_EU",  "0.125",             QK_FREAL,    nullptr,               nullptr},
    {"InstflngMaterialThickness_MU",  "3.0",               QK_FREAL,    nullptr,               nullptr},
    {"InstflngRadius_EU",             "0.125",             QK_FREAL,    nullptr,               nullptr},
    {"InstflngRadius_MU",             "3.0",               QK_FREAL,    nullptr,               nullptr},
    {"InstflngWidth_EU",              "1.0",               QK_FREAL,    nullptr,               nullptr},
    {"InstflngWidth_MU",              "25.0",              QK_FREAL,    nullptr,               nullptr},
    {"InstflngLength_EU",             "1.0",               QK_FREAL,    nullptr,               nullptr},
    {"InstflngLength_MU",             "25.0",              QK_FREAL,    nullptr,               nullptr},
    {"InstflngAngle",                 "90.0",              QK_FREAL,    nullptr,               nullptr},
    {"InstflngThickOption",           "infer_from_edge",   QK_VALUE,    nullptr,               one_of(kInferOrExpression)},
    {"InstflngWidthOption",           "full",              QK_VALUE,    nullptr,               one_of(kFlangeWidthOptions)},
    {"InstflngLengthOption",          "contour",           QK_VALUE,    nullptr,               one_of(kLengthReferences)},
    {"InstflngAngleType",             "included",          QK_VALUE,    nullptr,               one_of(kBendOrIncluded)},
    {"InstflngRadiusType",            "inside",            QK_VALUE,    nullptr,               one_of(kInsideOutside)},
    {"InstflngLeftSideOption",        "none",              QK_VALUE,    nullptr,               one_of(kSideTreatments)},
    {"InstflngRightSideOption",       "none",              QK_VALUE,    nullptr,               one_of(kSideTreatments)},
    {"InstflngUseContourLines",       "off",               QK_VALUE,    nullptr,               one_of(kOffOn)},
    {"InstflngUseMoldLines",          "off",               QK_VALUE,    nullptr,               one_of(kOffOn)},
    {"InstflngUseFormBlockLines",     "off",               QK_VALUE,    nullptr,               one_of(kOffOn)},
    {"InstflngRpoMethod",             "manual",            QK_VALUE,    nullptr,               one_of(kRpoMethods)},
    {"InstflngLeftBendTaper",         "0.0",               QK_FREAL,    nullptr,               nullptr},
    {"InstflngRightBendTaper",        "0.0",               QK_FREAL,    nullptr,               nullptr},
    {"InstflngLeftWebTaper",          "0.0",               QK_FREAL,    nullptr,               nullptr},
    {"InstflngRightWebTaper",         "0.0",               QK_FREAL,    nullptr,               nullptr},
    {"InstflngLeftMiterAngle",        "0.0",               QK_FREAL,    nullptr,               nullptr},
    {"InstflngRightMiterAngle",       "0.0",               QK_FREAL,    nullptr,               nullptr},
    {"InstflngLeftMiterPhase",        "0.0",               QK_FREAL,    nullptr,               nullptr},
    {"InstflngRightMiterPhase",       "0.0",               QK_FREAL,    nullptr,               nullptr},
    {"InstflngLeftMiterRelief_EU",    "0.125",             QK_FREAL,    nullptr,               nullptr},
    {"InstflngLeftMiterRelief_MU",    "3.0",               QK_FREAL,    nullptr,               nullptr},
    {"InstflngRightMiterRelief_EU",   "0.125",             QK_FREAL,    nullptr,               nullptr},
    {"InstflngRightMiterRelief_MU",   "3.0",               QK_FREAL,    nullptr,               nullptr},
    {"InstflngLeftButtLength_EU",     "1.0",               QK_FREAL,    nullptr,               nullptr},
    {"InstflngLeftButtLength_MU",     "25.0",              QK_FREAL,    nullptr,               nullptr},
    {"InstflngRightButtLength_EU",    "1.0",               QK_FREAL,    nullptr,               nullptr},
    {"InstflngRightButtLength_MU",    "25.0",              QK_FREAL,    nullptr,               nullptr},
    {"InstflngRightRelief_EU",        "0.125",             QK_FREAL,    nullptr,               nullptr},
    {"InstflngRightRelief_MU",        "3.0",               QK_FREAL,    nullptr,               nullptr},
    {"InstflngLeftRelief_EU",         "0.125",             QK_FREAL,    nullptr,               nullptr},
    {"InstflngLeftRelief_MU",         "3.0",               QK_FREAL,    nullptr,               nullptr},
    {"InstflngInset_EU",              "0.4",               QK_FREAL,    nullptr,               nullptr},
    {"InstflngInset_MU",              "10.0",              QK_FREAL,    nullptr,               nullptr},
    {"InstflngRightReliefOption",     "none",              QK_VALUE,    nullptr,               one_of(kFlangeReliefs)},
    {"InstflngLeftReliefOption",      "none",              QK_VALUE,    nullptr,               one_of(kFlangeReliefs)},
    {"InstflngInsetOption",           "infer_from_edge",   QK_VALUE,    nullptr,               one_of(kInferOrExpression)},
    {"InstflngFlangeWidthOption",     "finite",            QK_VALUE,    nullptr,               one_of(kWidthExtents)},

    // Multiple bends and forming analysis
    {"MultibendMaterialThickness_EU", "0.125",             QK_FREAL,    nullptr,               nullptr},
    {"MultibendMaterialThickness_MU", "3.0",               QK_FREAL,    nullptr,               nullptr},
    {"MultibendRadius_EU",            "0.125",             QK_FREAL,    nullptr,               nullptr},
    {"MultibendRadius_MU",            "3.0",               QK_FREAL,    nullptr,               nullptr},
    {"MultibendOffset_EU",            "0.0",               QK_FREAL,    nullptr,               nullptr},
    {"MultibendOffset_MU",            "0.0",               QK_FREAL,    nullptr,               nullptr},
    {"MultibendInterThick_EU",        "0.125",             QK_FREAL,    nullptr,               nullptr},
    {"MultibendInterThick_MU",        "3.0",               QK_FREAL,    nullptr,               nullptr},
    {"MultibendCoplanar",             "no",                QK_VALUE,    nullptr,               one_of(kYesNo)},
    {"MetaformYieldStress_EU",        "30000.0",           QK_FREAL,    nullptr,               nullptr},
    {"MetaformYieldStress_MU",        "210.0",             QK_FREAL,    nullptr,               nullptr},
    {"MetaformElasticModulus_EU",     "30000000.0",        QK_FREAL,    nullptr,               nullptr},
    {"MetaformElasticModulus_MU",     "210000.0",          QK_FREAL,    nullptr,               nullptr},
    {"MetaformTangentModulus_EU",     "145000.0",          QK_FREAL,    nullptr,               nullptr},
    {"MetaformTangentModulus_MU",     "1000.0",            QK_FREAL,    nullptr,               nullptr},
    {"MetaformPoissonRatio",          "0.3",               QK_FREAL,    nullptr,               nullptr},
    {"MetaformRValue",                "1.0",               QK_FREAL,    nullptr,               nullptr},
    {"MetaformInferThickness",        "yes",               QK_VALUE,    nullptr,               one_of(kYesNo)},
    {"MetaformThickness_EU",          "0.125",             QK_FREAL,    nullptr,               nullptr},
    {"MetaformThickness_MU",          "3.0",               QK_FREAL,    nullptr,               nullptr},
    {"MetaformPlasticResults",        "yes",               QK_VALUE,    nullptr,               one_of(kYesNo)},
    {"MetaformSpringbackResults",     "yes",               QK_VALUE,    nullptr,               one_of(kYesNo)},
    {"MetaformOvercrownResults",      "no",                QK_VALUE,    nullptr,               one_of(kYesNo)},
    {"MetaformDisplayMesh",           "no",                QK_VALUE,    nullptr,               one_of(kYesNo)},
    {"MetaformRemoveHoles",           "yes",               QK_VALUE,    nullptr,               one_of(kYesNo)},
    {"MetaformMinimumModulus_EU",     "145000.0",          QK_FREAL,    nullptr,               nullptr},
    {"MetaformMinimumModulus_MU",     "1000.0",            QK_FREAL,    nullptr,               nullptr},
    {"MetaformCrdTol_EU",             "0.001",             QK_FREAL,    nullptr,               nullptr},
    {"MetaformCrdTol_MU",             "0.025",             QK_FREAL,    nullptr,               nullptr},
    {"MetaformAngTol_EU",             "0.5",               QK_FREAL,    nullptr,               nullptr},
    {"MetaformAngTol_MU",             "0.5",               QK_FREAL,    nullptr,               nullptr},
    {"MetaformLenTol_EU",             "0.001",             QK_FREAL,    nullptr,               nullptr},
    {"MetaformLenTol_MU",             "0.025",             QK_FREAL,    nullptr,               nullptr},
    {"MetaformNeutralOffset",         "0.5",               QK_FREAL,    nullptr,               nullptr},

    // Corners, solid punches and reliefs
    {"CornerButtGap_MU",              "0.1",               QK_FREAL,    nullptr,               nullptr},
    {"CornerButtGap_EU",              "0.004",             QK_FREAL,    nullptr,               nullptr},
    {"CornerButtOverlap_MU",          "0.1",               QK_FREAL,    nullptr,               nullptr},
    {"CornerButtOverlap_EU",          "0.004",             QK_FREAL,    nullptr,               nullptr},
    {"CornerMiterGap_MU",             "0.1",               QK_FREAL,    nullptr,               nullptr},
    {"CornerMiterGap_EU",             "0.004",             QK_FREAL,    nullptr,               nullptr},
    {"CornerMiterToggle",             "no",                QK_VALUE,    nullptr,               one_of(kYesNo)},
    {"SolidPunchType",                "punch",             QK_VALUE,    nullptr,               one_of(kPunchOrDie)},
    {"SolidPunchThickness_EU",        "0.125",             QK_FREAL,    nullptr,               nullptr},
    {"SolidPunchThickness_MU",        "3.0",               QK_FREAL,    nullptr,               nullptr},
    {"SolidPunchBlankTool",           "no",                QK_VALUE,    nullptr,               one_of(kYesNo)},
    {"SolidPunchThickOption",         "infer_from_edge",   QK_VALUE,    nullptr,               one_of(kInferOrExpression)},
    {"SolidPunchAutoCentroid",        "yes",               QK_VALUE,    nullptr,               one_of(kYesNo)},
    {"SolidPunchConstantThickness",   "yes",               QK_VALUE,    nullptr,               one_of(kYesNo)},
    {"FormingMethod",                 "simple",            QK_VALUE,    nullptr,               one_of(kFormingMethods)},
    {"PIPSequentialProcessing",       "no",                QK_VALUE,    nullptr,               one_of(kYesNo)},
    {"SolidPunchEdgeBlend",           "no",                QK_VALUE,    nullptr,               one_of(kYesNo)},
    {"SolidPunchInBlendRadius_EU",    "0.125",             QK_FREAL,    nullptr,               nullptr},
    {"SolidPunchInBlendRadius_MU",    "3.0",               QK_FREAL,    nullptr,               nullptr},
    {"ReliefType",                    "circular",          QK_VALUE,    nullptr,               one_of(kReliefShapes)},
    {"ReliefCenterRadius_EU",         "0.125",             QK_FREAL,    nullptr,               nullptr},
    {"ReliefCenterRadius_MU",         "3.0",               QK_FREAL,    nullptr,               nullptr},
    {"ReliefCenterOffsetType",        "at_center",         QK_VALUE,    nullptr,               one_of(kCenterOffsets)},
    {"ReliefCenterOffset_EU",         "0.0",               QK_FREAL,    nullptr,               nullptr},
    {"ReliefCenterOffset_MU",         "0.0",               QK_FREAL,    nullptr,               nullptr},
    {"ReliefVType1",                  "sharp",             QK_VALUE,    nullptr,               one_of(kVReliefEnds)},
    {"ReliefVOffset1_EU",             "0.0",               QK_FREAL,    nullptr,               nullptr},
    {"ReliefVOffset1_MU",             "0.0",               QK_FREAL,    nullptr,               nullptr},
    {"ReliefVAngle1",                 "45.0",              QK_FREAL,    nullptr,               nullptr},
    {"ReliefRadius1_EU",              "0.125",             QK_FREAL,    nullptr,               nullptr},
    {"ReliefRadius1_MU",              "3.0",               QK_FREAL,    nullptr,               nullptr},
    {"ReliefVType2",                  "sharp",             QK_VALUE,    nullptr,               one_of(kVReliefEnds)},
    {"ReliefVOffset2_EU",             "0.0",               QK_FREAL,    nullptr,               nullptr},
    {"ReliefVOffset2_MU",             "0.0",               QK_FREAL,    nullptr,               nullptr},
    {"ReliefVAngle2",                 "45.0",              QK_FREAL,    nullptr,               nullptr},
    {"ReliefRadius2_EU",              "0.125",             QK_FREAL,    nullptr,               nullptr},
    {"ReliefRadius2_MU",              "3.0",               QK_FREAL,    nullptr,               nullptr},

    // Bend operations, edge rips and profile flanges
    {"BendOperationType",             "unbend",            QK_VALUE,    nullptr,               one_of(kBendOperations)},
    {"BendOperationTargetAngle",      "90.0",              QK_FREAL,    nullptr,               nullptr},
    {"EdgeRipGapValue_EU",            "0.004",             QK_FREAL,    nullptr,               nullptr},
    {"EdgeRipGapValue_MU",            "0.1",               QK_FREAL,    nullptr,               nullptr},
    {"EdgeRipGapType",                "symmetric",         QK_VALUE,    nullptr,               one_of(kGapSides)},
    {"EdgeRipAddTangentEdges",        "yes",               QK_VALUE,    nullptr,               one_of(kYesNo)},
    {"EdgeRipEndType",                "to_end",            QK_VALUE,    nullptr,               one_of(kRipEnds)},
    {"EdgeRipExtensionValue_EU",      "1.0",               QK_FREAL,    nullptr,               nullptr},
    {"EdgeRipExtensionValue_MU",      "25.0",              QK_FREAL,    nullptr,               nullptr},
    {"ProfileFlangeWidthOption",      "finite",            QK_VALUE,    nullptr,               one_of(kProfileWidths)},
    {"ProfileFlangeWidth_EU",         "1.0",               QK_FREAL,    nullptr,               nullptr},
    {"ProfileFlangeWidth_MU",         "25.0",              QK_FREAL,    nullptr,               nullptr},
    {"ProfileFlangeStartOffset_EU",   "0.0",               QK_FREAL,    nullptr,               nullptr},
    {"ProfileFlangeStartOffset_MU",   "0.0",               QK_FREAL,    nullptr,               nullptr},
    {"ProfileFlangeEndOffset_EU",     "0.0",               QK_FREAL,    nullptr,               nullptr},
    {"ProfileFlangeEndOffset_MU",     "0.0",               QK_FREAL,    nullptr,               nullptr},
    {"ProfileFlangeRadiusType",       "inside",            QK_VALUE,    nullptr,               one_of(kInsideOutside)},
    {"ProfileFlangeRadius_EU",        "0.125",             QK_FREAL,    nullptr,               nullptr},
    {"ProfileFlangeRadius_MU",        "3.0",               QK_FREAL,    nullptr,               nullptr},
};
// clang-format on
static_assert(std::size(kSmd) == 363);

// Handed to install_rows at each build_smd_tables call, starting as null. Each module file keeps
// its own g_table inside an anonymous namespace. The same name in report.cpp, rpi.cpp and
// sketch.cpp is therefore a separate object in each file and does not clash at link time.
CD_definition_s* g_table = nullptr;

} // namespace

// Passes the module, the 363 rows of kSmd in declaration order, and g_table to install_rows.
// Inserting, removing or moving a row changes the declaration positions of the rows after it.
// Those positions are also what declared_smd_rows exposes, and the static_assert on the count must
// be changed along with any row added or removed.
void build_smd_tables(CD_module_s* module) { install_rows(module, kSmd, g_table); }

// A view of kSmd exactly as declared, 363 rows long. kSmd is a constexpr array and so const.
// Whatever install_rows does at a build, it cannot reorder these rows, so the view keeps
// declaration order. Because the array has static storage, the span stays valid for the whole run.
std::span<const Row> declared_smd_rows() { return kSmd; }

} // namespace prefbase::modules
