// The Analysis module: the 71 defaults of model comparison ("MdlCmp_"), part
// draft analysis ("PDA_") and draft display ("Draft_"). None has a target:
// all are queried by name, the model-comparison ones through the
// cdUIaskMdlCmp* queries.
//
// The table is declared below in declaration order, one row per default
// (table_rows.h), composed once into persistent storage, and reset and
// sorted at every build. Display switches code "on" 1 and "off" 2; colours
// accept the colour numbers only.
#include <iterator>

#include "prefbase/modules/keyword_sets.h"
#include "prefbase/modules/modules.h"
#include "prefbase/modules/table_rows.h"

namespace prefbase::modules {
namespace {

using namespace keywords;

// ---- Keyword lists ----------------------------------------------------------------

constexpr CD_keyword_s kDraftQualities[] = {
    {"coarse", 0}, {"normal", 1}, {"fine", 2}, {"extra_fine", 3}, {"ultra_fine", 4}, {},
};

// ---- Bounds -----------------------------------------------------------------------

constexpr RangeBounds kZeroOrOne = between(at_least(0.0), at_most(1.0));
// Bounds MdlCmp_Accuracy, MdlCmp_IdentFaceRule and PDA_CheckScope, all QK_FINTEGER, whose built-in
// values 1, 1 and 0 lie inside it, while a value of 3 lies outside; kZeroOrOne above serves
// MdlCmp_ChngdUniqFacesRule alone.
constexpr RangeBounds kZeroToTwo = between(at_least(0.0), at_most(2.0));
// Bounds MdlCmp_DisplayView alone. Its built-in value 6 equals the upper end, so any change to the
// at_most here also decides whether the built-in still lies within the range.
constexpr RangeBounds kViews = between(at_least(0.0), at_most(6.0));
// Bounds PDA_PageNumber, whose built-in 1 is the lower end; unlike the other integer ranges in
// this table, it leaves 0 outside.
constexpr RangeBounds kPages = between(at_least(1.0), at_most(4.0));
// Shared by the four Draft_Translucency_ defaults, each with built-in 0 at the lower end, so a
// change here moves all four together.
constexpr RangeBounds kPercent = between(at_least(0.0), at_most(100.0));
// Degrees.
constexpr RangeBounds kDraftAngles = between(at_least(0.0), at_most(90.0));
// Bounds Draft_Limit_Minus alone, built-in "-5.". Draft_Snap_Angle and Draft_Limit_Plus use the
// mirror range kDraftAngles, 0 to 90, so the two limits take opposite signs: 5. and -5. by
// default. PDA_DraftAngleLimit and PDA_SharpAngleLimit are QK_FREAL rows with a null test, so
// neither these bounds nor any others reach them; they are the only rows here without one.
constexpr RangeBounds kNegativeDraftAngles = between(at_least(-90.0), at_most(0.0));

// ---- The table --------------------------------------------------------------------

// clang-format off
constexpr Row kAnalysis[] = {
    // name                              built-in  type         target   test
    {"MdlCmp_IdentFacesPart1Display",   "off",    QK_VALUE,    nullptr, one_of(kOnOneOffTwo)},
    {"MdlCmp_IdentFacesPart1Color",     "36",     QK_COLOR,    nullptr, colour_numbers_only()},
    {"MdlCmp_IdentFacesPart2Display",   "off",    QK_VALUE,    nullptr, one_of(kOnOneOffTwo)},
    {"MdlCmp_IdentFacesPart2Color",     "42",     QK_COLOR,    nullptr, colour_numbers_only()},
    {"MdlCmp_IdentEdgesPart1Display",   "off",    QK_VALUE,    nullptr, one_of(kOnOneOffTwo)},
    {"MdlCmp_IdentEdgesPart1Color",     "36",     QK_COLOR,    nullptr, colour_numbers_only()},
    {"MdlCmp_IdentEdgesPart2Display",   "off",    QK_VALUE,    nullptr, one_of(kOnOneOffTwo)},
    {"MdlCmp_IdentEdgesPart2Color",     "42",     QK_COLOR,    nullptr, colour_numbers_only()},
    {"MdlCmp_ChngdFacesPart1Display",   "on",     QK_VALUE,    nullptr, one_of(kOnOneOffTwo)},
    {"MdlCmp_ChngdFacesPart1Color",     "186",    QK_COLOR,    nullptr, colour_numbers_only()},
    {"MdlCmp_ChngdFacesPart2Display",   "on",     QK_VALUE,    nullptr, one_of(kOnOneOffTwo)},
    {"MdlCmp_ChngdFacesPart2Color",     "156",    QK_COLOR,    nullptr, colour_numbers_only()},
    {"MdlCmp_ChngdEdgesPart1Display",   "on",     QK_VALUE,    nullptr, one_of(kOnOneOffTwo)},
    {"MdlCmp_ChngdEdgesPart1Color",     "186",    QK_COLOR,    nullptr, colour_numbers_only()},
    {"MdlCmp_ChngdEdgesPart2Display",   "on",     QK_VALUE,    nullptr, one_of(kOnOneOffTwo)},
    {"MdlCmp_ChngdEdgesPart2Color",     "156",    QK_COLOR,    nullptr, colour_numbers_only()},
    {"MdlCmp_UniqFacesPart1Display",    "on",     QK_VALUE,    nullptr, one_of(kOnOneOffTwo)},
    {"MdlCmp_UniqFacesPart1Color",      "211",    QK_COLOR,    nullptr, colour_numbers_only()},
    {"MdlCmp_UniqFacesPart2Display",    "on",     QK_VALUE,    nullptr, one_of(kOnOneOffTwo)},
    {"MdlCmp_UniqFacesPart2Color",      "181",    QK_COLOR,    nullptr, colour_numbers_only()},
    {"MdlCmp_UniqEdgesPart1Display",    "on",     QK_VALUE,    nullptr, one_of(kOnOneOffTwo)},
    {"MdlCmp_UniqEdgesPart1Color",      "211",    QK_COLOR,    nullptr, colour_numbers_only()},
    {"MdlCmp_UniqEdgesPart2Display",    "on",     QK_VALUE,    nullptr, one_of(kOnOneOffTwo)},
    {"MdlCmp_UniqEdgesPart2Color",      "181",    QK_COLOR,    nullptr, colour_numbers_only()},
    {"MdlCmp_SelectAllBodiesInPart",    "off",    QK_VALUE,    nullptr, one_of(kOnOneOffTwo)},
    {"MdlCmp_Accuracy",                 "1",      QK_FINTEGER, nullptr, range(kZeroToTwo)},
    {"MdlCmp_CompareAllSamplePoints",   "off",    QK_VALUE,    nullptr, one_of(kOnOneOffTwo)},
    {"MdlCmp_IdentFaceRule",            "1",      QK_FINTEGER, nullptr, range(kZeroToTwo)},
    {"MdlCmp_ChngdUniqFacesRule",       "0",      QK_FINTEGER, nullptr, range(kZeroOrOne)},
    {"MdlCmp_DisplayView",              "6",      QK_FINTEGER, nullptr, range(kViews)},
    {"MdlCmp_ReportContainsIdent",      "off",    QK_VALUE,    nullptr, one_of(kOnOneOffTwo)},
    {"PDA_PageNumber",                  "1",      QK_FINTEGER, nullptr, range(kPages)},
    {"PDA_HighlightSelectFaces",        "on",     QK_VALUE,    nullptr, one_of(kOnOneOffTwo)},
    {"PDA_DraftAngleLimit",             "3.0",    QK_FREAL,    nullptr, nullptr},
    {"PDA_AllFacesColor",               "87",     QK_COLOR,    nullptr, colour_numbers_only()},
    {"PDA_PositiveLargeAngleFaceColor", "36",     QK_COLOR,    nullptr, colour_numbers_only()},
    {"PDA_PositiveSmallAngleFaceColor", "54",     QK_COLOR,    nullptr, colour_numbers_only()},
    {"PDA_VerticalFacesColor",          "186",    QK_COLOR,    nullptr, colour_numbers_only()},
    {"PDA_NegativeSmallAngleFaceColor", "211",    QK_COLOR,    nullptr, colour_numbers_only()},
    {"PDA_NegativeLargeAngleFaceColor", "108",    QK_COLOR,    nullptr, colour_numbers_only()},
    {"PDA_CrossOverFacesColor",         "6",      QK_COLOR,    nullptr, colour_numbers_only()},
    {"PDA_UndercutAreasColor",          "181",    QK_COLOR,    nullptr, colour_numbers_only()},
    {"PDA_CavityRegionColor",           "36",     QK_COLOR,    nullptr, colour_numbers_only()},
    {"PDA_CoreRegionColor",             "108",    QK_COLOR,    nullptr, colour_numbers_only()},
    {"PDA_UndefinedRegionColor",        "87",     QK_COLOR,    nullptr, colour_numbers_only()},
    {"PDA_ShowInternalLoops",           "off",    QK_VALUE,    nullptr, one_of(kOnOneOffTwo)},
    {"PDA_ShowPartingLines",            "on",     QK_VALUE,    nullptr, one_of(kOnOneOffTwo)},
    {"PDA_ShowIncompleteLoops",         "off",    QK_VALUE,    nullptr, one_of(kOnOneOffTwo)},
    {"PDA_CheckScope",                  "0",      QK_FINTEGER, nullptr, range(kZeroToTwo)},
    {"PDA_ShowBoundaries",              "off",    QK_VALUE,    nullptr, one_of(kOnOneOffTwo)},
    {"PDA_SharpAngleLimit",             "30.0",   QK_FREAL,    nullptr, nullptr},
    {"PDA_CornerRadiusLimit_EU",        "0.04",   QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"PDA_CornerRadiusLimit_MU",        "1.0",    QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"PDA_SmallCornerFaceColor",        "6",      QK_COLOR,    nullptr, colour_numbers_only()},
    {"Draft_Snap_Angle",                "5.",     QK_FREAL,    nullptr, range(kDraftAngles)},
    {"Draft_Quality",                   "normal", QK_VALUE,    nullptr, one_of(kDraftQualities)},
    {"Draft_Translucency_1",            "0",      QK_FINTEGER, nullptr, range(kPercent)},
    {"Draft_Color_1",                   "36",     QK_COLOR,    nullptr, colour_numbers_only()},
    {"Draft_Isocline_1",                "off",    QK_VALUE,    nullptr, one_of(kOnOneOffTwo)},
    {"Draft_Limit_Plus",                "5.",     QK_FREAL,    nullptr, range(kDraftAngles)},
    {"Draft_Translucency_2",            "0",      QK_FINTEGER, nullptr, range(kPercent)},
    {"Draft_Color_2",                   "211",    QK_COLOR,    nullptr, colour_numbers_only()},
    {"Draft_Isocline_2",                "off",    QK_VALUE,    nullptr, one_of(kOnOneOffTwo)},
    {"Draft_Translucency_3",            "0",      QK_FINTEGER, nullptr, range(kPercent)},
    {"Draft_Color_3",                   "186",    QK_COLOR,    nullptr, colour_numbers_only()},
    {"Draft_Isocline_3",                "off",    QK_VALUE,    nullptr, one_of(kOnOneOffTwo)},
    {"Draft_Limit_Minus",               "-5.",    QK_FREAL,    nullptr, range(kNegativeDraftAngles)},
    {"Draft_Translucency_4",            "0",      QK_FINTEGER, nullptr, range(kPercent)},
    {"Draft_Color_4",                   "108",    QK_COLOR,    nullptr, colour_numbers_only()},
    {"Draft_Limits_Locked",             "on",     QK_VALUE,    nullptr, one_of(kOnOneOffTwo)},
    {"Draft_Auto_Join",                 "on",     QK_VALUE,    nullptr, one_of(kOnOneOffTwo)},
};
// clang-format on

static_assert(std::size(kAnalysis) == 71);

// Storage handed to install_rows on every build of this module. It starts null, and nothing else
// in this file reads or writes it, so its state between builds is whatever install_rows leaves
// there. Being file-scoped, it is shared by all calls to build_analysis_tables in the process.
CD_definition_s* g_table = nullptr;

} // namespace

// Installs the rows of kAnalysis into module, passing g_table as the storage. The static_assert
// above stops the build when a row is added or removed without updating its count of 71, so adding
// a default also means changing that number.
void build_analysis_tables(CD_module_s* module) { install_rows(module, kAnalysis, g_table); }

} // namespace prefbase::modules
