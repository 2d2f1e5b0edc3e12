// The Solids module: the 68 defaults of modeling behaviour and display,
// density, tolerances, free-form and sculpting settings, and where their
// loaded values land.
//
// The table is declared below in declaration order, one row per default
// (table_rows.h), composed once into persistent storage, and reset and
// sorted at every build.
//
// 23 defaults carry a target: display and density fields of cdcom (read back
// by the density check), the mass-properties accuracy in pxdens, the
// free-form construction setting in simpsurf, the midsurface colours in
// midsrf, the distance and angle tolerances in the math block srfc1, and four
// private sculpting and output settings that nothing in the library reads.
// "_EU"/"_MU" twins share one target; the unit rule of a load decides which
// one writes it. The others are queried by name, several of them through the
// application queries (cdUIask*).
#include <cstdint>
#include <iterator>

#include "prefbase/blocks.h"
#include "prefbase/density.h"
#include "prefbase/modeling.h"
#include "prefbase/modules/block_fields.h"
#include "prefbase/modules/keyword_sets.h"
#include "prefbase/modules/modules.h"
#include "prefbase/modules/table_rows.h"

namespace prefbase::modules {
namespace {

using namespace keywords;
namespace srfc1_fields = blocks::srfc1_fields;

// ---- Keyword lists ----------------------------------------------------------------

constexpr CD_keyword_s kVisibility[] = {{"visible", 1}, {"invisible", 2}, {}};
// Hidden edges keep the numbers of kVisibility for "visible" (1) and "invisible" (2) and add
// "dashed" (3) and "gray_thin" (4), so cdcom.hiddenEdge holds 1 to 4 after a load; like every list
// here, it ends with an empty entry.
constexpr CD_keyword_s kHiddenEdges[] = {{"visible", 1}, {"invisible", 2}, {"dashed", 3}, {"gray_thin", 4}, {}};
// The stored number is the PXDENS constant itself, so "gm-cm" (in any case, e.g. "GM-CM") writes
// PXDENS_GRAMS_PER_CUBIC_CENTIMETRE into cdcom.solidDensityUnits, the same field that the
// solidDensity rows' unit partner describes; the _EU row's built-in "lbs-in" pairs with 0.2829,
// the _MU row's "kg-m" with 7830.64.
constexpr CD_keyword_s kDensityUnits[] = {
    {"lbs-in", PXDENS_POUNDS_PER_CUBIC_INCH},
    {"lbs-ft", PXDENS_POUNDS_PER_CUBIC_FOOT},
    {"gm-cm", PXDENS_GRAMS_PER_CUBIC_CENTIMETRE},
    {"kg-m", PXDENS_KILOGRAMS_PER_CUBIC_METRE},
    {},
};
// "default" (kObjectColours) leaves a midsurface in the colour it would
// have anyway, as the block's C callers know it.
static_assert(kNoOverride == MIDSRF_DEFAULT_COLOR);
// The lists from here to kAssocInputCurves count from 0, unlike the display lists above, and serve
// only rows without a target, so their numbers appear only when the default is queried by name;
// "radius_comb" reads as 1.
constexpr CD_keyword_s kCurvatureDisplays[] = {{"crvtr_comb", 0}, {"radius_comb", 1}, {}};
// DynamicUpdate's built-in "None" converts to 0 through this list; any text not in it, such as
// "Partial", fails the set test.
constexpr CD_keyword_s kDynamicUpdates[] = {{"None", 0}, {"Incremental", 1}, {"Continuous", 2}, {}};
// ImmediateChildren offers two choices; "first_level" passes too, since matching ignores case, and
// converts to 0.
constexpr CD_keyword_s kImmediateChildren[] = {{"First_Level", 0}, {"All", 1}, {}};
// TrimCurve_IntersectionMethod's built-in "View" is the last entry and converts to 3.
constexpr CD_keyword_s kIntersectionMethods[] = {{"3D", 0}, {"WCS", 1}, {"Vector", 2}, {"View", 3}, {}};
// Keywords are whole texts, so TrimCurve_SplineExtension accepts "Natural" (0) or "none" (3) but
// not an abbreviation such as "Nat".
constexpr CD_keyword_s kSplineExtensions[] = {{"Natural", 0}, {"Linear", 1}, {"Circular", 2}, {"None", 3}, {}};
// The non-associative list: TrimCurve_InputCurves' built-in "Replace" converts to 3.
constexpr CD_keyword_s kInputCurves[] = {{"Retain", 0}, {"Blank", 1}, {"Delete", 2}, {"Replace", 3}, {}};
// The associative list keeps only the first two choices of kInputCurves with the same numbers, so
// "Retain" is 0 and "Blank" 1 in either list, while "Delete" and "Replace" fail here.
constexpr CD_keyword_s kAssocInputCurves[] = {{"Retain", 0}, {"Blank", 1}, {}};

// ---- Bounds -----------------------------------------------------------------------

constexpr RangeBounds kUndoFileSizes = between(at_least(2.0), at_most(4095.0));
// above() gives an exclusive lower limit and at_most() an inclusive upper one: a MassPropsAccuracy
// of 0 is rejected, 0.0001 and 1.0 pass, and the built-in 0.9 lies inside.
constexpr RangeBounds kAccuracies = between(above(0.0), at_most(1.0));
// Both ends inclusive: v9SculptSurfStatus may be -1, its built-in, up to 256.
constexpr RangeBounds kSculptSurfStates = between(at_least(-1.0), at_most(256.0));
// Used by translucency, an integer row, so 0 and 100 both pass and 101 fails.
constexpr RangeBounds kPercent = between(at_least(0.0), at_most(100.0));
// The range for the on/off settings stored as integers (the sculpting, free-form, offset, quintic
// and edit flags): only 0 and 1 pass, so 2 or -1 is rejected.
constexpr RangeBounds kZeroOrOne = between(at_least(0.0), at_most(1.0));

// ---- Long built-in values ---------------------------------------------------------

// Each item in double quotes, kept with them.
constexpr const char* kThreadMethods = "\"Cut\" \"Rolled\" \"Ground\" \"Milled\"";
// As with kThreadMethods, the row is a list: its test is empty because a set test does not fit a
// list type, and it has no target because lists are never loaded into one.
constexpr const char* kThreadForms = "\"Metric\" \"Unified\"";

// ---- Targets ----------------------------------------------------------------------

// Settings that loading writes and nothing in the library reads.
struct SolidsFields {
    // Written by the integer row v9SculptSurfStatus, whose range allows -1 to 256.
    int32_t v9SculptSurfStatus;
    // Written by v9SculptCurveVisible; kZeroOrOne keeps it to 0 or 1.
    int32_t v9SculptCurveVisible;
    // Written by v9ApproxBadOffset; its built-in is 1, the only one of these four not 0.
    int32_t v9ApproxBadOffset;
    // Written by output_quintic_cv; 0 or 1.
    int32_t outputQuinticCv;
};

// The rows take the addresses of these members while the table compiles, so the object must live
// for the whole process; it holds zeros until a load writes a member.
SolidsFields g_fields = {};

// ---- The table --------------------------------------------------------------------

// clang-format off
constexpr Row kSolids[] = {
    // name                                built-in           type         target                                      test
    {"smoothEdges",                       "visible",         QK_VALUE,    field(cdcom.smoothEdges),                   one_of(kVisibility)},
    {"smoothEdgeColor",                   "original",        QK_COLOR,    nullptr,                                    one_of(kOriginalColour)},
    {"smoothEdgeFont",                    "original",        QK_VALUE,    nullptr,                                    one_of(kEdgeFonts)},
    {"smoothEdgeWidth",                   "original",        QK_VALUE,    nullptr,                                    one_of(kEdgeWidths)},
    {"silhouette",                        "visible",         QK_VALUE,    field(cdcom.silhouette),                    one_of(kVisibility)},
    {"hiddenEdge",                        "visible",         QK_VALUE,    field(cdcom.hiddenEdge),                    one_of(kHiddenEdges)},
    {"solidDensityUnits_EU",              "lbs-in",          QK_VALUE,    field(cdcom.solidDensityUnits),             one_of(kDensityUnits)},
    {"solidDensityUnits_MU",              "kg-m",            QK_VALUE,    field(cdcom.solidDensityUnits),             one_of(kDensityUnits)},
    {"translucency",                      "0",               QK_FINTEGER, field(cdcom.translucency),                  range(kPercent)},
    {"partialShading",                    "off",             QK_VALUE,    nullptr,                                    one_of(kOnOneOffTwo)},
    {"faceAnalysis",                      "off",             QK_VALUE,    nullptr,                                    one_of(kOnOneOffTwo)},
    {"undoFileSize",                      "256.0000",        QK_FREAL,    field(cdcom.undoFileSize),                  range(kUndoFileSizes)},
    {"MassPropsAccuracy",                 "0.9",             QK_FREAL,    field(pxdens.massPropsAccuracy),            range(kAccuracies)},
    {"solidDensity_EU",                   "0.2829",          QK_FREAL,    field(cdcom.solidDensity),                  lower(kAboveZero)},
    {"solidDensity_MU",                   "7830.64",         QK_FREAL,    field(cdcom.solidDensity),                  lower(kAboveZero)},
    {"tolerDist_EU",                      "0.0100",          QK_FREAL,    field(srfc1_fields::distanceTolerance),     lower(kAboveZero)},
    {"tolerDist_MU",                      "0.2540",          QK_FREAL,    field(srfc1_fields::distanceTolerance),     lower(kAboveZero)},
    {"tolerAngl",                         "0.5000",          QK_FREAL,    field(srfc1_fields::angleTolerance),        lower(kAboveZero)},
    {"v9SculptSurfStatus",                "-1",              QK_FINTEGER, field(g_fields.v9SculptSurfStatus),         range(kSculptSurfStates)},
    {"v9SculptCurveVisible",              "0",               QK_FINTEGER, field(g_fields.v9SculptCurveVisible),       range(kZeroOrOne)},
    {"FreeFormConstructionResult",        "0",               QK_FINTEGER, field(simpsurf.freeFormConstructionResult), range(kZeroOrOne)},
    {"FP_SideOneColor",                   "98",              QK_COLOR,    field(midsrf.sideOneColor),                 colour_numbers_only()},
    {"FP_SideTwoColor",                   "83",              QK_COLOR,    field(midsrf.sideTwoColor),                 colour_numbers_only()},
    {"FP_DefFaceOneColor",                "98",              QK_COLOR,    field(midsrf.defFaceOneColor),              colour_numbers_only()},
    {"FP_DefFaceTwoColor",                "83",              QK_COLOR,    field(midsrf.defFaceTwoColor),              colour_numbers_only()},
    {"FP_MidsurfaceColor",                "155",             QK_COLOR,    field(midsrf.midsurfaceColor),              one_of(kObjectColours)},
    {"Pmark_Frequency",                   "1",               QK_FINTEGER, nullptr,                                    lower(kAboveZero)},
    {"THD_Symbolic_MethodOptions",        kThreadMethods,    QK_LIST,     nullptr,                                    nullptr},
    {"THD_Symbolic_FormOptions",          kThreadForms,      QK_LIST,     nullptr,                                    nullptr},
    {"Confirm_upon_Apply",                "off",             QK_VALUE,    nullptr,                                    one_of(kOnOneOffTwo)},
    {"Udf_Full_Path_Name",                "off",             QK_VALUE,    nullptr,                                    one_of(kOnOneOffTwo)},
    {"NewUdf",                            "on",              QK_VALUE,    nullptr,                                    one_of(kOnOneOffTwo)},
    {"AllowExplode",                      "on",              QK_VALUE,    nullptr,                                    one_of(kOnOneOffTwo)},
    {"UdfLibraryFile_UNX",                "udf_library.txt", QK_NONE,     nullptr,                                    nullptr},
    {"UdfLibraryFile_WIN",                "udf_library.txt", QK_NONE,     nullptr,                                    nullptr},
    {"UdfLibraryIconSize",                "32",              QK_FINTEGER, nullptr,                                    lower(kAboveZero)},
    {"ModuleSearchName",                  "*",               QK_NONE,     nullptr,                                    nullptr},
    {"ModuleRefSet",                      "MODEL",           QK_NONE,     nullptr,                                    nullptr},
    {"v9ApproxBadOffset",                 "1",               QK_FINTEGER, field(g_fields.v9ApproxBadOffset),          range(kZeroOrOne)},
    {"CheckOnUpdate_BLEND",               "0",               QK_FINTEGER, nullptr,                                    lower(kAtLeastZero)},
    {"CheckOnUpdate_FACE_BLEND",          "0",               QK_FINTEGER, nullptr,                                    lower(kAtLeastZero)},
    {"CheckOnUpdate_BOOLEAN",             "0",               QK_FINTEGER, nullptr,                                    lower(kAtLeastZero)},
    {"WarnOnCreate_OFFSET",               "0",               QK_FINTEGER, nullptr,                                    lower(kAtLeastZero)},
    {"handle_CheckOnUpdate",              "0",               QK_FINTEGER, nullptr,                                    nullptr},
    {"output_quintic_cv",                 "0",               QK_FINTEGER, field(g_fields.outputQuinticCv),            range(kZeroOrOne)},
    {"FailOnMissingRefs",                 "off",             QK_VALUE,    nullptr,                                    one_of(kOnOneOffTwo)},
    {"NotifyOnDelete",                    "on",              QK_VALUE,    nullptr,                                    one_of(kOnOneOffTwo)},
    {"PropagateDelete",                   "on",              QK_VALUE,    nullptr,                                    one_of(kOnOneOffTwo)},
    {"PropagateExpressionSuppress",       "on",              QK_VALUE,    nullptr,                                    one_of(kOnOneOffTwo)},
    {"MoveCurvesToOtherLayer",            "off",             QK_VALUE,    nullptr,                                    one_of(kOnOneOffTwo)},
    {"crvtrDispMode",                     "crvtr_comb",      QK_VALUE,    nullptr,                                    one_of(kCurvatureDisplays)},
    {"DynamicUpdate",                     "None",            QK_VALUE,    nullptr,                                    one_of(kDynamicUpdates)},
    {"ImmediateChildren",                 "First_Level",     QK_VALUE,    nullptr,                                    one_of(kImmediateChildren)},
    {"TrimCurve_AutoProgression",         "on",              QK_VALUE,    nullptr,                                    one_of(kOnOneOffTwo)},
    {"TrimCurve_IntersectionMethod",      "View",            QK_VALUE,    nullptr,                                    one_of(kIntersectionMethods)},
    {"TrimCurve_InferredIntersection",    "on",              QK_VALUE,    nullptr,                                    one_of(kOnOneOffTwo)},
    {"TrimCurve_TrimBound",               "off",             QK_VALUE,    nullptr,                                    one_of(kOnOneOffTwo)},
    {"TrimCurve_ReuseBound",              "off",             QK_VALUE,    nullptr,                                    one_of(kOnOneOffTwo)},
    {"TrimCurve_SplineExtension",         "Natural",         QK_VALUE,    nullptr,                                    one_of(kSplineExtensions)},
    {"TrimCurve_Associative",             "on",              QK_VALUE,    nullptr,                                    one_of(kOnOneOffTwo)},
    {"TrimCurve_InputCurves",             "Replace",         QK_VALUE,    nullptr,                                    one_of(kInputCurves)},
    {"TrimCurve_AssocInputCurves",        "Retain",          QK_VALUE,    nullptr,                                    one_of(kAssocInputCurves)},
    {"edit_ff_associative",               "0",               QK_FINTEGER, nullptr,                                    range(kZeroOrOne)},
    {"QKMGRTransferablePFT",              "no",              QK_VALUE,    nullptr,                                    one_of(kYesOneNoTwo)},
    {"usePartDefaultsForNewFace",         "off",             QK_VALUE,    nullptr,                                    one_of(kOnOneOffTwo)},
    {"useToolBodyFaceProperties",         "off",             QK_VALUE,    nullptr,                                    one_of(kOnOneOffTwo)},
    {"AutomaticallyMakeDatumsInternal",   "on",              QK_VALUE,    nullptr,                                    one_of(kOnOneOffTwo)},
    {"AutomaticallyMakeSketchesInternal", "on",              QK_VALUE,    nullptr,                                    one_of(kOnOneOffTwo)},
};
// clang-format on

static_assert(std::size(kSolids) == 68);

// Null until the first build; then it points at the descriptors composed into persistent storage,
// which later builds reuse instead of composing again.
CD_definition_s* g_table = nullptr;

} // namespace

// The module's build step: the 68 rows go to the shared row machinery along with g_table, which
// keeps the composed descriptors from one build to the next.
void build_solids_tables(CD_module_s* module) { install_rows(module, kSolids, g_table); }

} // namespace prefbase::modules
