// The Drafting module: the 420 drawing, dimension, annotation and view
// defaults, and where their loaded values land.
//
// The table is declared below in declaration order, one line per default
// with its six declared fields. It is composed once, copied into persistent
// storage with its target records, and reset and sorted at every build, so
// positions matter only here: the bit-field records follow the declaration
// order of the bit-field defaults (positions 3 to 41).
//
// 181 defaults carry a target: fields of the exported blocks cdcom, drawui,
// dimspc and xhatch, and of the math block acom (doubles at offsets 48 to 296
// and packed drafting words from offset 1860). The others are only queried by
// name. "_EU"/"_MU" twins share one target; the unit rule of a load decides
// which one writes it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "prefbase/annotation.h"
#include "prefbase/blocks.h"
#include "prefbase/engine/catalogue_internal.h"
#include "prefbase/modules/modules.h"
#include "prefbase/platform/numora.h"
#include "prefbase/platform/solra.h"

namespace prefbase::modules {
namespace {

using engine::install_table;
using engine::persist_table;

// ---- Targets ----------------------------------------------------------------

// The field of acom at byte `offset`; a constant address, so the table below
// stays constant-initialised.
constexpr void* acom_at(std::size_t offset) { return &acom.rest.bytes[offset - offsetof(acom_s, rest)]; }

// Targets attached by the builder: the drawing-name string records
// (positions 1 and 2) and the bit-field records (positions 3 to 41).
constexpr void* kDrawingNameRecord = nullptr;
constexpr void* kBitFieldRecord = nullptr;

// Value type of texts that only the preference manager serves (UTF-8); it has
// no enumerator and no converter of its own.
constexpr int kManagerText = 11;

// ---- Shared keyword sets -----------------------------------------------------

constexpr CD_keyword_s kOnOff[] = {{"on", 1}, {"off", 0}, {}};
constexpr CD_keyword_s kYesNo[] = {{"yes", 1}, {"no", 0}, {}};
constexpr CD_keyword_s kWidths[] = {{"normal", 1}, {"thick", 2}, {"thin", 3}, {}};
constexpr CD_keyword_s kFonts[] = {
    {"solid", 1}, {"dashed", 2}, {"phantom", 3}, {"centerline", 4}, {"dotted", 5}, {"long_dashed", 6},
    {"dotted_dashed", 7}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}, {"6", 6}, {"7", 7}, {},
};
constexpr CD_keyword_s kLengthUnits[] = {
    {"mm", 1}, {"meters", 2}, {"inches", 3}, {"archFeet-inch", 4}, {"enginFeet-inch", 5}, {},
};
// No keywords: only the colour numbers "1" to "216" are valid, and the set
// test names none.
constexpr CD_keyword_s kColourNumbers[] = {{}};

// ---- Keyword lists of single defaults (and of defaults that share a coding) --

constexpr CD_keyword_s kArrowPlacements[] = {{"arrowAuto", 1}, {"arrowIn", 2}, {"arrowOut", 3}, {}};
constexpr CD_keyword_s kLeaderOrientations[] = {{"left", 0}, {"right", 1}, {}};
constexpr CD_keyword_s kExtensionLines[] = {
    {"twoExtLines", 1}, {"extLine1", 2}, {"extLine2", 3}, {"noExtLines", 4}, {},
};
constexpr CD_keyword_s kFractionDenominators[] = {
    {"integer", 1}, {"half", 2}, {"quarter", 3}, {"eighth", 4}, {"sixteenth", 5}, {"thirtysecondth", 6},
    {"sixtyfourth", 7}, {},
};
constexpr CD_keyword_s kToleranceTypes[] = {
    {"noTolerance", 1}, {"limitOneLine", 2}, {"limitTwoLines", 3}, {"bilateralOneLine", 4},
    {"bilateralTwoLines", 5}, {"unilateralAbove", 6}, {"unilateralBelow", 7}, {"basic", 8}, {"reference", 9},
    {"limitLargerFirst", 10}, {"limitLargerBelow", 11}, {"notToScale", 12}, {"diameterReference", 13}, {},
};
constexpr CD_keyword_s kAppendedTextSites[] = {
    {"below", 1}, {"after", 2}, {"above", 3}, {"before", 4}, {"beforeAndAfter", 5}, {"aboveAndBelow", 6}, {},
};
constexpr CD_keyword_s kTextOrientations[] = {
    {"horizontal", 1}, {"aligned", 2}, {"overDimLine", 3}, {"byAngle", 4}, {"perpendicular", 5}, {},
};
constexpr CD_keyword_s kLeftCenterRight[] = {{"left", 1}, {"center", 2}, {"right", 3}, {}};
constexpr CD_keyword_s kDiaRadSites[] = {
    {"below", 1}, {"after", 2}, {"above", 3}, {"before", 4}, {"omit", 5}, {},
};
constexpr CD_keyword_s kToleranceSites[] = {{"below", 1}, {"after", 2}, {"above", 3}, {}};
constexpr CD_keyword_s kDualDimensionMethods[] = {
    {"below", 1}, {"after", 2}, {"above", 3}, {"before", 4}, {"nonDual", 5}, {},
};
constexpr CD_keyword_s kTopMiddleBottom[] = {{"top", 1}, {"middle", 2}, {"bottom", 3}, {}};
constexpr CD_keyword_s kAngularUnits[] = {
    {"fractionalDegrees", 1}, {"wholeDegrees", 2}, {"degreesMinutes", 3}, {"degreesMinSecs", 4}, {},
};
constexpr CD_keyword_s kDecimalPoints[] = {{"period", 0}, {"comma", 1}, {}};
constexpr CD_keyword_s kArrowheadTypes[] = {
    {"closed", 1}, {"open", 2}, {"cross", 3}, {"dot", 4}, {"originSymbol", 5}, {"none", 6}, {},
};
constexpr CD_keyword_s kEntitySites[] = {
    {"topLeft", 1}, {"topCenter", 2}, {"topRight", 3}, {"middleLeft", 4}, {"middleCenter", 5},
    {"middleRight", 6}, {"bottomLeft", 7}, {"bottomCenter", 8}, {"bottomRight", 9}, {},
};
constexpr CD_keyword_s kRadiusDisplays[] = {{"enable", 0}, {"disable", 1}, {}};
constexpr CD_keyword_s kFractionTypes[] = {
    {"decimal", 1}, {"twoThirdsSize", 2}, {"threeFourthsSize", 3}, {"common", 4}, {},
};
constexpr CD_keyword_s kArrowDisplays[] = {
    {"twoArrows", 1}, {"arrow1", 2}, {"arrow2", 3}, {"noArrows", 4}, {},
};
constexpr CD_keyword_s kOffsetCenterPoints[] = {
    {"point", 1}, {"pointWithCtrLine", 2}, {"pointWithExtLine", 3}, {},
};
constexpr CD_keyword_s kDrawingUnits[] = {{"inch", 1}, {"si", 2}, {}};
constexpr CD_keyword_s kProjectionAngles[] = {{"first", 1}, {"third", 2}, {}};
constexpr CD_keyword_s kCheckStandards[] = {{"ansi", 0}, {"iso", 2}, {"asme94", 1}, {"none", 4}, {}};
constexpr CD_keyword_s kOriginalColour[] = {{"original", 0}, {}};
constexpr CD_keyword_s kHiddenLineFonts[] = {
    {"invisible", 0}, {"solid", 1}, {"dashed", 2}, {"phantom", 3}, {"centerline", 4}, {"dotted", 5},
    {"long_dashed", 6}, {"dotted_dashed", 7}, {},
};
constexpr CD_keyword_s kHiddenLineWidths[] = {{"original", -1}, {"normal", 0}, {"thick", 1}, {"thin", 2}, {}};
constexpr CD_keyword_s kEdgeFonts[] = {
    {"original", 0}, {"solid", 1}, {"dashed", 2}, {"phantom", 3}, {"centerline", 4}, {"dotted", 5},
    {"long_dashed", 6}, {"dotted_dashed", 7}, {},
};
constexpr CD_keyword_s kEdgeWidths[] = {{"original", 0}, {"thin", 1}, {"normal", 2}, {"thick", 3}, {}};
constexpr CD_keyword_s kRetainedFonts[] = {
    {"invisible", -1}, {"original", 0}, {"solid", 1}, {"dashed", 2}, {"phantom", 3}, {"centerline", 4},
    {"dotted", 5}, {"long_dashed", 6}, {"dotted_dashed", 7}, {},
};
constexpr CD_keyword_s kRetainedWidths[] = {{"original", 0}, {"normal", 1}, {"thick", 2}, {"thin", 3}, {}};
constexpr CD_keyword_s kThreadMethods[] = {
    {"none", 0}, {"ansi_simplified", 1}, {"ansi_schematic", 2}, {"ansi_detailed", 3}, {"iso_simplified", 4},
    {"iso_detailed", 5}, {"eskd_simplified", 6}, {},
};
constexpr CD_keyword_s kGbStyle[] = {{"none", 0}, {"GBstyle", 1}, {}};
constexpr CD_keyword_s kZeroSuppressions[] = {
    {"displayZeros", 0}, {"suppressLeadingZeros", 1}, {"suppressAnyZeros", 2}, {"suppressTrailingZeros", 3},
    {},
};
constexpr CD_keyword_s kBoldness[] = {{"normal", 1}, {"thick", 2}, {}};
constexpr CD_keyword_s kPreviewSizes[] = {{"actual", 0}, {"scale", 1}, {"characterSize", 2}, {}};
constexpr CD_keyword_s kTextAboveLeader[] = {
    {"no", 0}, {"bottomMax", 1}, {"bottomMaxUnderline", 2}, {"bottom", 3}, {"bottomUnderline", 4},
    {"topMax", 5}, {"topMaxUnderline", 6}, {"top", 7}, {"topUnderline", 8}, {},
};
constexpr CD_keyword_s kHeaderLocations[] = {{"none", 0}, {"above", 1}, {"below", 2}, {}};
constexpr CD_keyword_s kOverflowDirections[] = {{"left", 1}, {"right", 2}, {"next_sheet", 3}, {}};
constexpr CD_keyword_s kAttachPoints[] = {
    {"top_left", 1}, {"top_right", 2}, {"bottom_left", 3}, {"bottom_right", 4}, {},
};
constexpr CD_keyword_s kCellFormats[] = {
    {"text", 1}, {"float", 2}, {"fixed", 3}, {"general", 4}, {"monetary", 5}, {"comma", 6},
    {"fraction_half_size", 7}, {"fraction_three_quarter_size", 8}, {"fraction_full_size", 9},
    {"percent", 10}, {"degrees", 11}, {"hex", 12}, {"logic", 13}, {"date_dmy", 14}, {"date_dm", 15},
    {"date_my", 16}, {"date_mdy", 17}, {"date_ymd", 18}, {"date_y4md", 19}, {"date_dmy_dot", 20},
    {"time_hm", 21}, {"time_hms", 22}, {"hidden", 23}, {},
};
constexpr CD_keyword_s kZeroDisplays[] = {{"zero", 0}, {"dash", 1}, {"empty", 2}, {}};
constexpr CD_keyword_s kGrowDirections[] = {{"up", 1}, {"down", 2}, {}};
constexpr CD_keyword_s kLockedRowDisplays[] = {
    {"strike_thru", 1}, {"blank", 2}, {"removed", 3}, {"ordinary", 4}, {},
};
constexpr CD_keyword_s kMasterModel[] = {{"yes", 1}, {"no", 0}, {"automatic", 2}, {}};
constexpr CD_keyword_s kCalloutTypes[] = {
    {"none", 0}, {"id_symbol_circle", 1}, {"id_symbol_div_circle", 2}, {"id_symbol_down_triangle", 3},
    {"id_symbol_up_triangle", 4}, {"id_symbol_square", 5}, {"id_symbol_div_square", 6},
    {"id_symbol_hexagon", 7}, {"id_symbol_div_hexagon", 8}, {"id_symbol_quad_circle", 9},
    {"id_symbol_rounded_box", 10}, {"id_symbol_underline", 11}, {},
};
constexpr CD_keyword_s kSymmetricDimensions[] = {{"doNotDoubleValue", 0}, {"doubleValue", 1}, {}};
constexpr CD_keyword_s kRaUnits[] = {{"Micrometers", 0}, {"RoughnessGrade", 1}, {}};
constexpr CD_keyword_s kAlignmentMethods[] = {
    {"Drag", 0}, {"RelativeToView", 2}, {"HorizontalAlignment", 3}, {"VerticalAlignment", 4},
    {"AlignedWithDimensionLines", 5}, {"AtAPoint", 6}, {"CharacterOffset", 7}, {},
};
constexpr CD_keyword_s kRubberbandingStyles[] = {{"textBox", 0}, {"textWithGeometry", 1}, {}};
constexpr CD_keyword_s kSmallFeatures[] = {{"show", 0}, {"simplify", 1}, {"hide", 2}, {}};
constexpr CD_keyword_s kLabelTypes[] = {{"name", 1}, {"letter", 2}, {}};
constexpr CD_keyword_s kLetterFormats[] = {{"single", 1}, {"dashed", 2}, {}};
constexpr CD_keyword_s kScalePositions[] = {{"above", 1}, {"below", 2}, {"before", 3}, {"after", 4}, {}};
constexpr CD_keyword_s kLabelPositions[] = {{"above", 1}, {"below", 2}, {}};
constexpr CD_keyword_s kScaleValueFormats[] = {{"ratio", 1}, {"fraction", 2}, {"decimal", 3}, {}};
constexpr CD_keyword_s kWeldStandards[] = {{"ANSI", 0}, {"ISO", 1}, {"DIN", 2}, {"JIS", 3}, {}};
constexpr CD_keyword_s kTextPreferences[] = {{"letteringPreferences", 0}, {"symbolDefinition", 1}, {}};
constexpr CD_keyword_s kSymbolColours[] = {{"symbolPreference", 0}, {"symbolDefinition", 1}, {}};
constexpr CD_keyword_s kNarrowDisplayTypes[] = {
    {"none", 0}, {"noLeader", 1}, {"withLeaderNoStub", 2}, {"textAboveStub", 3}, {"textAfterStub", 4}, {},
};
constexpr CD_keyword_s kNarrowOrientations[] = {{"horizontal", 0}, {"parallel", 1}, {}};
constexpr CD_keyword_s kNarrowArrowheads[] = {
    {"filledDot", -1}, {"filledArrow", 0}, {"closedArrow", 1}, {"openArrow", 2}, {"cross", 3}, {"dot", 4},
    {"originSymbol", 5}, {"none", 6}, {},
};
constexpr CD_keyword_s kParentTypes[] = {
    {"none", 0}, {"boundary", 1}, {"note", 2}, {"label", 3}, {"embedded", 4}, {},
};
constexpr CD_keyword_s kChamferForms[] = {
    {"symbol_c", 1}, {"size", 2}, {"sizeAngle", 3}, {"angleSize", 4}, {},
};
constexpr CD_keyword_s kChamferStubs[] = {
    {"textAboveLeader", 1}, {"textAfterLeader", 2}, {"textAboveStub", 3}, {"textAfterStub", 4}, {},
};
constexpr CD_keyword_s kChamferLeaders[] = {{"perpendicular", 1}, {"parallel", 2}, {"linearChamfer", 3}, {}};
constexpr CD_keyword_s kChamferSymbols[] = {{"none", 1}, {"prefix", 2}, {"suffix", 3}, {}};
constexpr CD_keyword_s kInspectionDisplays[] = {{"Inspection", 1}, {"noInspection", 0}, {}};
constexpr CD_keyword_s kReferenceDisplays[] = {{"Reference", 1}, {"noReference", 0}, {}};
constexpr CD_keyword_s kPreviewStyles[] = {
    {"Border", 0}, {"Wireframe", 1}, {"Hidden Wireframe", 2}, {"Shaded", 3}, {},
};
constexpr CD_keyword_s kLeaderPlacements[] = {
    {"Plain", 0}, {"All Around", 1}, {"No Stub", 2}, {"Extension Line", 3}, {},
};
constexpr CD_keyword_s kGdtInheritance[] = {{"None", 0}, {"In Drawing Plane", 1}, {"From Model View", 2}, {}};

// ---- Bounds -----------------------------------------------------------------

constexpr CD_bound_s kAtLeastZero = {1, 0.0};
constexpr CD_bound_s kAboveZero = {0, 0.0};
constexpr CD_bound_s kAboveOne = {0, 1.0};
constexpr CD_bound_s kZeroToNine[] = {{1, 0.0}, {1, 9.0}};
constexpr CD_bound_s kOneToTen[] = {{1, 1.0}, {1, 10.0}};
constexpr CD_bound_s kTenthToFive[] = {{1, 0.1}, {1, 5.0}};
constexpr CD_bound_s kSixteenTo128[] = {{1, 16.0}, {1, 128.0}};

// ---- Long built-in values ----------------------------------------------------

constexpr const char* kCharSizeMenu =
    "0.25 0.5 0.75 1.0 1.25 1.5 1.75 2.0 2.25 2.5 2.75 3.0 3.25 3.5 3.75 4.0";
constexpr const char* kCellFitMethods = "wrap auto_size_row auto_size_text";
constexpr const char* kLabelLetters = "ABCDEFGHJKLMNPRSTUVWXYZ";

// ---- The table -----------------------------------------------------------------

// One descriptor with its six declared fields; the value fields start reset.
constexpr CD_definition_s def(const char* name, const char* builtIn, int type, void* target, int test,
                              const void* testData)
{
    return {name, builtIn, type, target, test, const_cast<void*>(testData), {}, nullptr, 0, 0};
}

// clang-format off
constexpr CD_definition_s kDrafting[] = {
    // name                                     built-in                type            target                                 test             test data
    def("drawingName_EU",                       "SH1",                  QK_STRING,      kDrawingNameRecord,                    QK_NO_TEST,      nullptr),
    def("drawingName_MU",                       "SHT1",                 QK_STRING,      kDrawingNameRecord,                    QK_NO_TEST,      nullptr),
    def("textArrowPlacement",                   "arrowAuto",            QK_VALUE_BF,    kBitFieldRecord,                       QK_SET,          kArrowPlacements),
    def("leaderOrientation",                    "left",                 QK_VALUE_BF,    kBitFieldRecord,                       QK_SET,          kLeaderOrientations),
    def("extensionLines",                       "twoExtLines",          QK_VALUE_BF,    kBitFieldRecord,                       QK_SET,          kExtensionLines),
    def("dimensionDecimalPlaces_EU",            "3",                    QK_FINTEGER_BF, kBitFieldRecord,                       QK_RANGE_BOUNDS, kZeroToNine),
    def("dimensionDecimalPlaces_MU",            "1",                    QK_FINTEGER_BF, kBitFieldRecord,                       QK_RANGE_BOUNDS, kZeroToNine),
    def("toleranceDecimalPlaces_EU",            "3",                    QK_FINTEGER_BF, kBitFieldRecord,                       QK_RANGE_BOUNDS, kZeroToNine),
    def("toleranceDecimalPlaces_MU",            "2",                    QK_FINTEGER_BF, kBitFieldRecord,                       QK_RANGE_BOUNDS, kZeroToNine),
    def("fractionDenominator",                  "sixteenth",            QK_VALUE_BF,    kBitFieldRecord,                       QK_SET,          kFractionDenominators),
    def("toleranceType",                        "noTolerance",          QK_VALUE_BF,    kBitFieldRecord,                       QK_SET,          kToleranceTypes),
    def("appendedTextSite_EU",                  "below",                QK_VALUE_BF,    kBitFieldRecord,                       QK_SET,          kAppendedTextSites),
    def("appendedTextSite_MU",                  "after",                QK_VALUE_BF,    kBitFieldRecord,                       QK_SET,          kAppendedTextSites),
    def("textOrientation_EU",                   "horizontal",           QK_VALUE_BF,    kBitFieldRecord,                       QK_SET,          kTextOrientations),
    def("textOrientation_MU",                   "overDimLine",          QK_VALUE_BF,    kBitFieldRecord,                       QK_SET,          kTextOrientations),
    def("horizontalTextJust",                   "left",                 QK_VALUE_BF,    kBitFieldRecord,                       QK_SET,          kLeftCenterRight),
    def("diaRadPlacementSite",                  "before",               QK_VALUE_BF,    kBitFieldRecord,                       QK_SET,          kDiaRadSites),
    def("tolerancePlacementSite",               "after",                QK_VALUE_BF,    kBitFieldRecord,                       QK_SET,          kToleranceSites),
    def("dualDimensionsMethod",                 "nonDual",              QK_VALUE_BF,    kBitFieldRecord,                       QK_SET,          kDualDimensionMethods),
    def("dualDimensionsUnits_EU",               "mm",                   QK_VALUE_BF,    kBitFieldRecord,                       QK_SET,          kLengthUnits),
    def("dualDimensionsUnits_MU",               "inches",               QK_VALUE_BF,    kBitFieldRecord,                       QK_SET,          kLengthUnits),
    def("verticalTextJust",                     "top",                  QK_VALUE_BF,    kBitFieldRecord,                       QK_SET,          kTopMiddleBottom),
    def("dualDimensionDecimalPlaces_EU",        "2",                    QK_FINTEGER_BF, kBitFieldRecord,                       QK_RANGE_BOUNDS, kZeroToNine),
    def("dualDimensionDecimalPlaces_MU",        "3",                    QK_FINTEGER_BF, kBitFieldRecord,                       QK_RANGE_BOUNDS, kZeroToNine),
    def("dualToleranceDecimalPlaces_EU",        "2",                    QK_FINTEGER_BF, kBitFieldRecord,                       QK_RANGE_BOUNDS, kZeroToNine),
    def("dualToleranceDecimalPlaces_MU",        "4",                    QK_FINTEGER_BF, kBitFieldRecord,                       QK_RANGE_BOUNDS, kZeroToNine),
    def("dualFractionDenominator",              "sixteenth",            QK_VALUE_BF,    kBitFieldRecord,                       QK_SET,          kFractionDenominators),
    def("linearUnits_EU",                       "inches",               QK_VALUE_BF,    kBitFieldRecord,                       QK_SET,          kLengthUnits),
    def("linearUnits_MU",                       "mm",                   QK_VALUE_BF,    kBitFieldRecord,                       QK_SET,          kLengthUnits),
    def("angularUnits",                         "degreesMinutes",       QK_VALUE_BF,    kBitFieldRecord,                       QK_SET,          kAngularUnits),
    def("decimalPoint_EU",                      "period",               QK_VALUE_BF,    kBitFieldRecord,                       QK_SET,          kDecimalPoints),
    def("decimalPoint_MU",                      "comma",                QK_VALUE_BF,    kBitFieldRecord,                       QK_SET,          kDecimalPoints),
    def("arrowhead1Type",                       "closed",               QK_VALUE_BF,    kBitFieldRecord,                       QK_SET,          kArrowheadTypes),
    def("entitySite",                           "middleCenter",         QK_VALUE_BF,    kBitFieldRecord,                       QK_SET,          kEntitySites),
    def("runoutArrowFilled",                    "no",                   QK_VALUE_BF,    kBitFieldRecord,                       QK_SET,          kYesNo),
    def("arrowhead2Type",                       "closed",               QK_VALUE_BF,    kBitFieldRecord,                       QK_SET,          kArrowheadTypes),
    def("radiusDisplay",                        "enable",               QK_VALUE_BF,    kBitFieldRecord,                       QK_SET,          kRadiusDisplays),
    def("filledArrowheads",                     "no",                   QK_VALUE_BF,    kBitFieldRecord,                       QK_SET,          kYesNo),
    def("dimTrailingZeros_EU",                  "no",                   QK_VALUE_BF,    kBitFieldRecord,                       QK_SET,          kYesNo),
    def("dimTrailingZeros_MU",                  "yes",                  QK_VALUE_BF,    kBitFieldRecord,                       QK_SET,          kYesNo),
    def("dimLineBetweenExtLine",                "no",                   QK_VALUE_BF,    kBitFieldRecord,                       QK_SET,          kYesNo),
    def("extensionLineAngle",                   "0.0",                  QK_ANGLE,       acom_at(48),                           QK_NO_TEST,      nullptr),
    def("toleranceUpperValue_IN",               "0.005",                QK_FREAL,       acom_at(56),                           QK_NO_TEST,      nullptr),
    def("toleranceLowerValue_IN",               "-0.005",               QK_FREAL,       acom_at(64),                           QK_NO_TEST,      nullptr),
    def("toleranceUpperValue_SI",               "0.1",                  QK_FREAL,       &cdcom.toleranceUpperValueSI,          QK_NO_TEST,      nullptr),
    def("toleranceLowerValue_SI",               "-0.1",                 QK_FREAL,       &cdcom.toleranceLowerValueSI,          QK_NO_TEST,      nullptr),
    def("textAngle",                            "0.0",                  QK_ANGLE,       acom_at(72),                           QK_NO_TEST,      nullptr),
    def("idSymbolSize_EU",                      "1.25",                 QK_FREAL,       acom_at(176),                          QK_LOWER_BOUNDS, &kAtLeastZero),
    def("idSymbolSize_MU",                      "0.5",                  QK_FREAL,       acom_at(176),                          QK_LOWER_BOUNDS, &kAtLeastZero),
    def("arrowSize_EU",                         "0.125",                QK_FREAL,       acom_at(184),                          QK_LOWER_BOUNDS, &kAtLeastZero),
    def("arrowSize_MU",                         "3.175",                QK_FREAL,       acom_at(184),                          QK_LOWER_BOUNDS, &kAtLeastZero),
    def("textLine_EU",                          "0.0625",               QK_FREAL,       acom_at(192),                          QK_LOWER_BOUNDS, &kAtLeastZero),
    def("textLine_MU",                          "1.5875",               QK_FREAL,       acom_at(192),                          QK_LOWER_BOUNDS, &kAtLeastZero),
    def("pointLine1_EU",                        "0.0625",               QK_FREAL,       acom_at(280),                          QK_LOWER_BOUNDS, &kAtLeastZero),
    def("pointLine1_MU",                        "1.5875",               QK_FREAL,       acom_at(280),                          QK_LOWER_BOUNDS, &kAtLeastZero),
    def("lineArrow_EU",                         "0.125",                QK_FREAL,       acom_at(288),                          QK_LOWER_BOUNDS, &kAtLeastZero),
    def("lineArrow_MU",                         "3.175",                QK_FREAL,       acom_at(288),                          QK_LOWER_BOUNDS, &kAtLeastZero),
    def("stubbSize_EU",                         "0.25",                 QK_FREAL,       acom_at(296),                          QK_LOWER_BOUNDS, &kAtLeastZero),
    def("stubbSize_MU",                         "6.35",                 QK_FREAL,       acom_at(296),                          QK_LOWER_BOUNDS, &kAtLeastZero),
    def("frameSize",                            "2.0",                  QK_FREAL,       &cdcom.frameSize,                      QK_LOWER_BOUNDS, &kAboveOne),
    def("runoutArrowFilledDistance_EU",         "0.002",                QK_FREAL,       &cdcom.runoutArrowFilledDistance,      QK_LOWER_BOUNDS, &kAtLeastZero),
    def("runoutArrowFilledDistance_MU",         "0.0508",               QK_FREAL,       &cdcom.runoutArrowFilledDistance,      QK_LOWER_BOUNDS, &kAtLeastZero),
    def("pointLine2_EU",                        "0.0625",               QK_FREAL,       &cdcom.pointLine2,                     QK_LOWER_BOUNDS, &kAtLeastZero),
    def("pointLine2_MU",                        "1.5875",               QK_FREAL,       &cdcom.pointLine2,                     QK_LOWER_BOUNDS, &kAtLeastZero),
    def("centerlineExtension_EU",               "0.25",                 QK_FREAL,       &cdcom.centerlineExtension,            QK_LOWER_BOUNDS, &kAtLeastZero),
    def("centerlineExtension_MU",               "6.35",                 QK_FREAL,       &cdcom.centerlineExtension,            QK_LOWER_BOUNDS, &kAtLeastZero),
    def("centerlineGap_EU",                     "0.0625",               QK_FREAL,       &cdcom.centerlineGap,                  QK_LOWER_BOUNDS, &kAtLeastZero),
    def("centerlineGap_MU",                     "1.5875",               QK_FREAL,       &cdcom.centerlineGap,                  QK_LOWER_BOUNDS, &kAtLeastZero),
    def("centerlineXsize_EU",                   "0.125",                QK_FREAL,       &cdcom.centerlineXsize,                QK_LOWER_BOUNDS, &kAtLeastZero),
    def("centerlineXsize_MU",                   "3.175",                QK_FREAL,       &cdcom.centerlineXsize,                QK_LOWER_BOUNDS, &kAtLeastZero),
    def("centerlineAngle",                      "0.0",                  QK_ANGLE,       &cdcom.centerlineAngle,                QK_NO_TEST,      nullptr),
    def("intersectExtension_EU",                "0.125",                QK_FREAL,       &cdcom.intersectExtension,             QK_LOWER_BOUNDS, &kAtLeastZero),
    def("intersectExtension_MU",                "3.175",                QK_FREAL,       &cdcom.intersectExtension,             QK_LOWER_BOUNDS, &kAtLeastZero),
    def("targetPointSize_EU",                   "0.25",                 QK_FREAL,       &cdcom.targetPointSize,                QK_LOWER_BOUNDS, &kAtLeastZero),
    def("targetPointSize_MU",                   "6.35",                 QK_FREAL,       &cdcom.targetPointSize,                QK_LOWER_BOUNDS, &kAtLeastZero),
    def("targetPointAngle",                     "0.0",                  QK_ANGLE,       &cdcom.targetPointAngle,               QK_NO_TEST,      nullptr),
    def("filledDistance_EU",                    "0.002",                QK_FREAL,       &cdcom.filledDistance,                 QK_LOWER_BOUNDS, &kAtLeastZero),
    def("filledDistance_MU",                    "0.0508",               QK_FREAL,       &cdcom.filledDistance,                 QK_LOWER_BOUNDS, &kAtLeastZero),
    def("includedAngle",                        "30.0",                 QK_ANGLE,       &cdcom.includedAngle,                  QK_NO_TEST,      nullptr),
    def("dotDiameter_EU",                       "0.04",                 QK_FREAL,       &cdcom.dotDiameter,                    QK_LOWER_BOUNDS, &kAtLeastZero),
    def("dotDiameter_MU",                       "1.016",                QK_FREAL,       &cdcom.dotDiameter,                    QK_LOWER_BOUNDS, &kAtLeastZero),
    def("dimTextCharSize_EU",                   "0.125",                QK_FREAL,       &cdcom.dimTextLettering.charSize,      QK_LOWER_BOUNDS, &kAboveZero),
    def("dimTextCharSize_MU",                   "3.175",                QK_FREAL,       &cdcom.dimTextLettering.charSize,      QK_LOWER_BOUNDS, &kAboveZero),
    def("dimTextAspectRatio",                   "1.0",                  QK_FREAL,       &cdcom.dimTextLettering.aspectRatio,   QK_LOWER_BOUNDS, &kAtLeastZero),
    def("dimTextSpaceFactor",                   "1.0",                  QK_FREAL,       &cdcom.dimTextLettering.spaceFactor,   QK_LOWER_BOUNDS, &kAtLeastZero),
    def("dimTextLineFactor",                    "1.0",                  QK_FREAL,       &cdcom.dimTextLettering.lineFactor,    QK_LOWER_BOUNDS, &kAtLeastZero),
    def("tolTextCharSize_EU",                   "0.125",                QK_FREAL,       &cdcom.tolTextLettering.charSize,      QK_LOWER_BOUNDS, &kAboveZero),
    def("tolTextCharSize_MU",                   "3.175",                QK_FREAL,       &cdcom.tolTextLettering.charSize,      QK_LOWER_BOUNDS, &kAboveZero),
    def("tolTextAspectRatio",                   "1.0",                  QK_FREAL,       &cdcom.tolTextLettering.aspectRatio,   QK_LOWER_BOUNDS, &kAtLeastZero),
    def("tolTextSpaceFactor",                   "1.0",                  QK_FREAL,       &cdcom.tolTextLettering.spaceFactor,   QK_LOWER_BOUNDS, &kAtLeastZero),
    def("tolTextLineFactor",                    "1.0",                  QK_FREAL,       &cdcom.tolTextLettering.lineFactor,    QK_LOWER_BOUNDS, &kAtLeastZero),
    def("appTextCharSize_EU",                   "0.125",                QK_FREAL,       &cdcom.appTextLettering.charSize,      QK_LOWER_BOUNDS, &kAboveZero),
    def("appTextCharSize_MU",                   "3.175",                QK_FREAL,       &cdcom.appTextLettering.charSize,      QK_LOWER_BOUNDS, &kAboveZero),
    def("appTextAspectRatio",                   "1.0",                  QK_FREAL,       &cdcom.appTextLettering.aspectRatio,   QK_LOWER_BOUNDS, &kAtLeastZero),
    def("appTextSpaceFactor",                   "1.0",                  QK_FREAL,       &cdcom.appTextLettering.spaceFactor,   QK_LOWER_BOUNDS, &kAtLeastZero),
    def("appTextLineFactor",                    "1.0",                  QK_FREAL,       &cdcom.appTextLettering.lineFactor,    QK_LOWER_BOUNDS, &kAtLeastZero),
    def("draftTextCharSize_EU",                 "0.125",                QK_FREAL,       &cdcom.draftTextLettering.charSize,    QK_LOWER_BOUNDS, &kAboveZero),
    def("draftTextCharSize_MU",                 "3.175",                QK_FREAL,       &cdcom.draftTextLettering.charSize,    QK_LOWER_BOUNDS, &kAboveZero),
    def("draftTextAspectRatio",                 "1.0",                  QK_FREAL,       &cdcom.draftTextLettering.aspectRatio, QK_LOWER_BOUNDS, &kAtLeastZero),
    def("draftTextSpaceFactor",                 "1.0",                  QK_FREAL,       &cdcom.draftTextLettering.spaceFactor, QK_LOWER_BOUNDS, &kAtLeastZero),
    def("draftTextLineFactor",                  "1.0",                  QK_FREAL,       &cdcom.draftTextLettering.lineFactor,  QK_LOWER_BOUNDS, &kAtLeastZero),
    def("diaRadSymAndDimTextDistance",          "1.0",                  QK_FREAL,       &cdcom.diaRadSymAndDimTextDistance,    QK_LOWER_BOUNDS, &kAtLeastZero),
    def("fractionType",                         "decimal",              QK_VALUE,       &cdcom.fractionType,                   QK_SET,          kFractionTypes),
    def("dualDimensionsFractions",              "decimal",              QK_VALUE,       &cdcom.dualDimensionsFractions,        QK_SET,          kFractionTypes),
    def("arrowDisplay",                         "twoArrows",            QK_VALUE,       &cdcom.arrowDisplay,                   QK_SET,          kArrowDisplays),
    def("extensionLine1Color_EU",               "101",                  QK_COLOR,       &cdcom.extensionLine1.colour,          QK_SET,          kColourNumbers),
    def("extensionLine1Color_MU",               "98",                   QK_COLOR,       &cdcom.extensionLine1.colour,          QK_SET,          kColourNumbers),
    def("extensionLine1Font",                   "solid",                QK_VALUE,       &cdcom.extensionLine1.font,            QK_SET,          kFonts),
    def("extensionLine1Width",                  "thin",                 QK_VALUE,       &cdcom.extensionLine1.width,           QK_SET,          kWidths),
    def("extensionLine2Color_EU",               "101",                  QK_COLOR,       &cdcom.extensionLine2.colour,          QK_SET,          kColourNumbers),
    def("extensionLine2Color_MU",               "98",                   QK_COLOR,       &cdcom.extensionLine2.colour,          QK_SET,          kColourNumbers),
    def("extensionLine2Font",                   "solid",                QK_VALUE,       &cdcom.extensionLine2.font,            QK_SET,          kFonts),
    def("extensionLine2Width",                  "thin",                 QK_VALUE,       &cdcom.extensionLine2.width,           QK_SET,          kWidths),
    def("arrowLine1Color_EU",                   "101",                  QK_COLOR,       &cdcom.arrowLine1.colour,              QK_SET,          kColourNumbers),
    def("arrowLine1Color_MU",                   "44",                   QK_COLOR,       &cdcom.arrowLine1.colour,              QK_SET,          kColourNumbers),
    def("arrowLine1Font",                       "solid",                QK_VALUE,       &cdcom.arrowLine1.font,                QK_SET,          kFonts),
    def("arrowLine1Width",                      "thin",                 QK_VALUE,       &cdcom.arrowLine1.width,               QK_SET,          kWidths),
    def("arrowLine2Color_EU",                   "101",                  QK_COLOR,       &cdcom.arrowLine2.colour,              QK_SET,          kColourNumbers),
    def("arrowLine2Color_MU",                   "44",                   QK_COLOR,       &cdcom.arrowLine2.colour,              QK_SET,          kColourNumbers),
    def("arrowLine2Font",                       "solid",                QK_VALUE,       &cdcom.arrowLine2.font,                QK_SET,          kFonts),
    def("arrowLine2Width",                      "thin",                 QK_VALUE,       &cdcom.arrowLine2.width,               QK_SET,          kWidths),
    def("arrowHead1Color_EU",                   "101",                  QK_COLOR,       &cdcom.arrowHead1.colour,              QK_SET,          kColourNumbers),
    def("arrowHead1Color_MU",                   "44",                   QK_COLOR,       &cdcom.arrowHead1.colour,              QK_SET,          kColourNumbers),
    def("arrowHead1Font",                       "solid",                QK_VALUE,       &cdcom.arrowHead1.font,                QK_SET,          kFonts),
    def("arrowHead1Width",                      "thin",                 QK_VALUE,       &cdcom.arrowHead1.width,               QK_SET,          kWidths),
    def("arrowHead2Color_EU",                   "101",                  QK_COLOR,       &cdcom.arrowHead2.colour,              QK_SET,          kColourNumbers),
    def("arrowHead2Color_MU",                   "44",                   QK_COLOR,       &cdcom.arrowHead2.colour,              QK_SET,          kColourNumbers),
    def("arrowHead2Font",                       "solid",                QK_VALUE,       &cdcom.arrowHead2.font,                QK_SET,          kFonts),
    def("arrowHead2Width",                      "thin",                 QK_VALUE,       &cdcom.arrowHead2.width,               QK_SET,          kWidths),
    def("gdtColor",                             "101",                  QK_COLOR,       &cdcom.gdt.colour,                     QK_SET,          kColourNumbers),
    def("gdtFont",                              "solid",                QK_VALUE,       &cdcom.gdt.font,                       QK_SET,          kFonts),
    def("gdtWidth",                             "thin",                 QK_VALUE,       &cdcom.gdt.width,                      QK_SET,          kWidths),
    def("idSymbolColor_EU",                     "101",                  QK_COLOR,       &cdcom.idSymbol.colour,                QK_SET,          kColourNumbers),
    def("idSymbolColor_MU",                     "98",                   QK_COLOR,       &cdcom.idSymbol.colour,                QK_SET,          kColourNumbers),
    def("idSymbolFont",                         "solid",                QK_VALUE,       &cdcom.idSymbol.font,                  QK_SET,          kFonts),
    def("idSymbolWidth",                        "thin",                 QK_VALUE,       &cdcom.idSymbol.width,                 QK_SET,          kWidths),
    def("centerlineColor_EU",                   "101",                  QK_COLOR,       &cdcom.centerline.colour,              QK_SET,          kColourNumbers),
    def("centerlineColor_MU",                   "82",                   QK_COLOR,       &cdcom.centerline.colour,              QK_SET,          kColourNumbers),
    def("centerlineWidth",                      "thin",                 QK_VALUE,       &cdcom.centerline.width,               QK_SET,          kWidths),
    def("intersectionColor_EU",                 "101",                  QK_COLOR,       &cdcom.intersection.colour,            QK_SET,          kColourNumbers),
    def("intersectionColor_MU",                 "82",                   QK_COLOR,       &cdcom.intersection.colour,            QK_SET,          kColourNumbers),
    def("intersectionFont",                     "solid",                QK_VALUE,       &cdcom.intersection.font,              QK_SET,          kFonts),
    def("intersectionWidth",                    "thin",                 QK_VALUE,       &cdcom.intersection.width,             QK_SET,          kWidths),
    def("targetPointColor",                     "101",                  QK_COLOR,       &cdcom.targetPoint.colour,             QK_SET,          kColourNumbers),
    def("targetPointFont",                      "solid",                QK_VALUE,       &cdcom.targetPoint.font,               QK_SET,          kFonts),
    def("targetPointWidth",                     "thin",                 QK_VALUE,       &cdcom.targetPoint.width,              QK_SET,          kWidths),
    def("userDefSymColor",                      "101",                  QK_COLOR,       &cdcom.userDefSym.colour,              QK_SET,          kColourNumbers),
    def("userDefSymFont",                       "solid",                QK_VALUE,       &cdcom.userDefSym.font,                QK_SET,          kFonts),
    def("userDefSymWidth",                      "thin",                 QK_VALUE,       &cdcom.userDefSym.width,               QK_SET,          kWidths),
    def("crosshatchColor_EU",                   "101",                  QK_COLOR,       &cdcom.crosshatch.colour,              QK_SET,          kColourNumbers),
    def("crosshatchColor_MU",                   "44",                   QK_COLOR,       &cdcom.crosshatch.colour,              QK_SET,          kColourNumbers),
    def("crosshatchWidth",                      "thin",                 QK_VALUE,       &cdcom.crosshatch.width,               QK_SET,          kWidths),
    def("dimTextColor_EU",                      "101",                  QK_COLOR,       &cdcom.dimText.colour,                 QK_SET,          kColourNumbers),
    def("dimTextColor_MU",                      "83",                   QK_COLOR,       &cdcom.dimText.colour,                 QK_SET,          kColourNumbers),
    def("dimTextFont",                          "blockfont",            QK_NONE,        nullptr,                               QK_NO_TEST,      nullptr),
    def("dimTextWidth",                         "thin",                 QK_VALUE,       &cdcom.dimText.width,                  QK_SET,          kWidths),
    def("tolTextColor_EU",                      "101",                  QK_COLOR,       &cdcom.tolText.colour,                 QK_SET,          kColourNumbers),
    def("tolTextColor_MU",                      "155",                  QK_COLOR,       &cdcom.tolText.colour,                 QK_SET,          kColourNumbers),
    def("tolTextFont",                          "blockfont",            QK_NONE,        nullptr,                               QK_NO_TEST,      nullptr),
    def("tolTextWidth",                         "thin",                 QK_VALUE,       &cdcom.tolText.width,                  QK_SET,          kWidths),
    def("appTextColor",                         "101",                  QK_COLOR,       &cdcom.appText.colour,                 QK_SET,          kColourNumbers),
    def("appTextFont",                          "blockfont",            QK_NONE,        nullptr,                               QK_NO_TEST,      nullptr),
    def("appTextWidth",                         "thin",                 QK_VALUE,       &cdcom.appText.width,                  QK_SET,          kWidths),
    def("draftTextColor",                       "101",                  QK_COLOR,       &cdcom.draftText.colour,               QK_SET,          kColourNumbers),
    def("draftTextFont",                        "blockfont",            QK_NONE,        nullptr,                               QK_NO_TEST,      nullptr),
    def("draftTextWidth",                       "thin",                 QK_VALUE,       &cdcom.draftText.width,                QK_SET,          kWidths),
    def("offsetCenterPointDisplay",             "point",                QK_VALUE,       &cdcom.offsetCenterPointDisplay,       QK_SET,          kOffsetCenterPoints),
    def("drawingUnits_EU",                      "inch",                 QK_VALUE,       &drawui.drawingUnits,                  QK_SET,          kDrawingUnits),
    def("drawingUnits_MU",                      "si",                   QK_VALUE,       &drawui.drawingUnits,                  QK_SET,          kDrawingUnits),
    def("projectionAngle",                      "third",                QK_VALUE,       &drawui.projectionAngle,               QK_SET,          kProjectionAngles),
    def("drawingHeight_EU",                     "34.0",                 QK_FREAL,       &drawui.sheetHeight,                   QK_LOWER_BOUNDS, &kAboveZero),
    def("drawingHeight_MU",                     "594.0",                QK_FREAL,       &drawui.sheetHeight,                   QK_LOWER_BOUNDS, &kAboveZero),
    def("drawingWidth_EU",                      "44.0",                 QK_FREAL,       &drawui.sheetWidth,                    QK_LOWER_BOUNDS, &kAboveZero),
    def("drawingWidth_MU",                      "841.0",                QK_FREAL,       &drawui.sheetWidth,                    QK_LOWER_BOUNDS, &kAboveZero),
    def("drawingScaleNum",                      "1.0",                  QK_FREAL,       &drawui.scaleNumerator,                QK_LOWER_BOUNDS, &kAboveZero),
    def("drawingScaleDen",                      "1.0",                  QK_FREAL,       &drawui.scaleDenominator,              QK_LOWER_BOUNDS, &kAboveZero),
    def("crosshatchSpacing_EU",                 "0.25",                 QK_FREAL,       &xhatch.distance,                      QK_LOWER_BOUNDS, &kAboveZero),
    def("crosshatchSpacing_MU",                 "6.0",                  QK_FREAL,       &xhatch.distance,                      QK_LOWER_BOUNDS, &kAboveZero),
    def("crosshatchAngle",                      "45.0",                 QK_ANGLE,       &xhatch.angle,                         QK_NO_TEST,      nullptr),
    def("crosshatchTolerance_EU",               "0.01",                 QK_FREAL,       &xhatch.tolerance,                     QK_LOWER_BOUNDS, &kAtLeastZero),
    def("crosshatchTolerance_MU",               "0.25",                 QK_FREAL,       &xhatch.tolerance,                     QK_LOWER_BOUNDS, &kAtLeastZero),
    def("areafillPattern",                      "1",                    QK_FINTEGER,    &dimspc.areaFillMaterial,              QK_RANGE_BOUNDS, kOneToTen),
    def("areafillScale",                        "1.0",                  QK_FREAL,       &dimspc.areaFillScale,                 QK_LOWER_BOUNDS, &kAboveZero),
    def("areafillAngle",                        "0.0",                  QK_ANGLE,       &dimspc.areaFillAngle,                 QK_NO_TEST,      nullptr),
    def("solidfillDistance_EU",                 "0.002",                QK_FREAL,       nullptr,                               QK_LOWER_BOUNDS, &kAtLeastZero),
    def("solidfillDistance_MU",                 "0.0508",               QK_FREAL,       nullptr,                               QK_LOWER_BOUNDS, &kAtLeastZero),
    def("checkStandard_EU",                     "ansi",                 QK_VALUE,       nullptr,                               QK_SET,          kCheckStandards),
    def("checkStandard_MU",                     "iso",                  QK_VALUE,       nullptr,                               QK_SET,          kCheckStandards),
    def("hlColor",                              "original",             QK_COLOR,       nullptr,                               QK_SET,          kOriginalColour),
    def("hlFont",                               "dashed",               QK_VALUE,       nullptr,                               QK_SET,          kHiddenLineFonts),
    def("hlWidth",                              "original",             QK_VALUE,       nullptr,                               QK_SET,          kHiddenLineWidths),
    def("bgDisplay",                            "on",                   QK_VALUE,       nullptr,                               QK_SET,          kOnOff),
    def("hlr",                                  "on",                   QK_VALUE,       nullptr,                               QK_SET,          kOnOff),
    def("ehe",                                  "off",                  QK_VALUE,       nullptr,                               QK_SET,          kOnOff),
    def("sil",                                  "off",                  QK_VALUE,       nullptr,                               QK_SET,          kOnOff),
    def("uvhatch",                              "off",                  QK_VALUE,       nullptr,                               QK_SET,          kOnOff),
    def("smoothEdge",                           "on",                   QK_VALUE,       nullptr,                               QK_SET,          kOnOff),
    def("smoothEdgeColor",                      "original",             QK_COLOR,       nullptr,                               QK_SET,          kOriginalColour),
    def("smoothEdgeFont",                       "original",             QK_VALUE,       nullptr,                               QK_SET,          kEdgeFonts),
    def("smoothEdgeWidth",                      "original",             QK_VALUE,       nullptr,                               QK_SET,          kEdgeWidths),
    def("autoUpdate",                           "on",                   QK_VALUE,       nullptr,                               QK_SET,          kOnOff),
    def("chtol",                                "0.0",                  QK_FREAL,       nullptr,                               QK_LOWER_BOUNDS, &kAtLeastZero),
    def("delayViewUpdate",                      "off",                  QK_VALUE,       nullptr,                               QK_SET,          kOnOff),
    def("delayUpdateOnCreate",                  "off",                  QK_VALUE,       nullptr,                               QK_SET,          kOnOff),
    def("cursorTracking",                       "off",                  QK_VALUE,       nullptr,                               QK_SET,          kOnOff),
    def("borderColor",                          "6",                    QK_COLOR,       nullptr,                               QK_SET,          kColourNumbers),
    def("dimToleranceConversion",               "yes",                  QK_VALUE,       &dimspc.convertTolerance,              QK_SET,          kYesNo),
    def("retainAnnotationObjects",              "yes",                  QK_VALUE,       nullptr,                               QK_SET,          kYesNo),
    def("retainColor",                          "125",                  QK_COLOR,       nullptr,                               QK_SET,          kOriginalColour),
    def("retainFont",                           "dashed",               QK_VALUE,       nullptr,                               QK_SET,          kRetainedFonts),
    def("retainWidth",                          "original",             QK_VALUE,       nullptr,                               QK_SET,          kRetainedWidths),
    def("sxviewCrosshatchDisplay",              "on",                   QK_VALUE,       nullptr,                               QK_SET,          kOnOff),
    def("threadMethod_EU",                      "ansi_simplified",      QK_VALUE,       nullptr,                               QK_SET,          kThreadMethods),
    def("threadMethod_MU",                      "iso_simplified",       QK_VALUE,       nullptr,                               QK_SET,          kThreadMethods),
    def("threadMinAppPitch",                    "0.0",                  QK_FREAL,       nullptr,                               QK_NO_TEST,      nullptr),
    def("smoothEdgeGapping",                    "on",                   QK_VALUE,       nullptr,                               QK_SET,          kOnOff),
    def("smoothEdgeGapSize_EU",                 "0.0625",               QK_FREAL,       nullptr,                               QK_LOWER_BOUNDS, &kAtLeastZero),
    def("smoothEdgeGapSize_MU",                 "1.5875",               QK_FREAL,       nullptr,                               QK_LOWER_BOUNDS, &kAtLeastZero),
    def("isect",                                "off",                  QK_VALUE,       nullptr,                               QK_SET,          kOnOff),
    def("isectColor",                           "original",             QK_COLOR,       nullptr,                               QK_SET,          kOriginalColour),
    def("isectFont",                            "original",             QK_VALUE,       nullptr,                               QK_SET,          kEdgeFonts),
    def("isectWidth",                           "original",             QK_VALUE,       nullptr,                               QK_SET,          kEdgeWidths),
    def("isectGapping",                         "on",                   QK_VALUE,       nullptr,                               QK_SET,          kOnOff),
    def("isectGapSize_EU",                      "0.0625",               QK_FREAL,       nullptr,                               QK_LOWER_BOUNDS, &kAtLeastZero),
    def("isectGapSize_MU",                      "1.5875",               QK_FREAL,       nullptr,                               QK_LOWER_BOUNDS, &kAtLeastZero),
    def("centerLineDisplay",                    "none",                 QK_VALUE,       nullptr,                               QK_SET,          kGbStyle),
    def("datumFeatureDisplay",                  "none",                 QK_VALUE,       nullptr,                               QK_SET,          kGbStyle),
    def("angularToleranceUnits",                "degreesMinutes",       QK_VALUE,       nullptr,                               QK_SET,          kAngularUnits),
    def("angularSuppressZeros",                 "displayZeros",         QK_VALUE,       nullptr,                               QK_SET,          kZeroSuppressions),
    def("TextFont_a",                           "blockfont",            QK_STRING,      nullptr,                               QK_NO_TEST,      nullptr),
    def("TextFont_b",                           "blockfont",            QK_STRING,      nullptr,                               QK_NO_TEST,      nullptr),
    def("TextFont_c",                           "blockfont",            QK_STRING,      nullptr,                               QK_NO_TEST,      nullptr),
    def("TextFont_d",                           "blockfont",            QK_STRING,      nullptr,                               QK_NO_TEST,      nullptr),
    def("TextFont_e",                           "blockfont",            QK_STRING,      nullptr,                               QK_NO_TEST,      nullptr),
    def("TextFont_f",                           "blockfont",            QK_STRING,      nullptr,                               QK_NO_TEST,      nullptr),
    def("TextFont_g",                           "blockfont",            QK_STRING,      nullptr,                               QK_NO_TEST,      nullptr),
    def("TextFont_h",                           "blockfont",            QK_STRING,      nullptr,                               QK_NO_TEST,      nullptr),
    def("TextFont_i",                           "blockfont",            QK_STRING,      nullptr,                               QK_NO_TEST,      nullptr),
    def("TextFont_j",                           "blockfont",            QK_STRING,      nullptr,                               QK_NO_TEST,      nullptr),
    def("TextFont_k",                           "blockfont",            QK_STRING,      nullptr,                               QK_NO_TEST,      nullptr),
    def("TextFont_l",                           "blockfont",            QK_STRING,      nullptr,                               QK_NO_TEST,      nullptr),
    def("TextFont_m",                           "blockfont",            QK_STRING,      nullptr,                               QK_NO_TEST,      nullptr),
    def("TextFont_n",                           "blockfont",            QK_STRING,      nullptr,                               QK_NO_TEST,      nullptr),
    def("AEcharSizeMenu",                       kCharSizeMenu,          QK_LIST,        nullptr,                               QK_NO_TEST,      nullptr),
    def("AEbold",                               "normal",               QK_VALUE,       nullptr,                               QK_SET,          kBoldness),
    def("AEitalic",                             "0.0",                  QK_FREAL,       nullptr,                               QK_NO_TEST,      nullptr),
    def("AErows",                               "10",                   QK_FINTEGER,    nullptr,                               QK_LOWER_BOUNDS, &kAboveZero),
    def("AEcolumns",                            "30",                   QK_FINTEGER,    nullptr,                               QK_LOWER_BOUNDS, &kAboveZero),
    def("AEverticalText",                       "off",                  QK_VALUE,       nullptr,                               QK_SET,          kOnOff),
    def("AEpreviewSize",                        "characterSize",        QK_VALUE,       nullptr,                               QK_SET,          kPreviewSizes),
    def("AEpreviewScale",                       "1.0",                  QK_FREAL,       nullptr,                               QK_LOWER_BOUNDS, &kAboveZero),
    def("AEpreviewCharSize_EU",                 "0.125",                QK_FREAL,       nullptr,                               QK_LOWER_BOUNDS, &kAboveZero),
    def("AEpreviewCharSize_MU",                 "3.175",                QK_FREAL,       nullptr,                               QK_LOWER_BOUNDS, &kAboveZero),
    def("textAboveLeader",                      "no",                   QK_VALUE,       nullptr,                               QK_SET,          kTextAboveLeader),
    def("tabnoteInitialNumberOfRows",           "5",                    QK_FINTEGER,    nullptr,                               QK_LOWER_BOUNDS, &kAboveZero),
    def("tabnoteInitialNumberOfColumns",        "3",                    QK_FINTEGER,    nullptr,                               QK_LOWER_BOUNDS, &kAboveZero),
    def("tabnoteInitialRowHeight_EU",           "0.25",                 QK_FREAL,       nullptr,                               QK_LOWER_BOUNDS, &kAboveZero),
    def("tabnoteInitialRowHeight_MU",           "6.0",                  QK_FREAL,       nullptr,                               QK_LOWER_BOUNDS, &kAboveZero),
    def("tabnoteInitialColumnWidth_EU",         "1.0",                  QK_FREAL,       nullptr,                               QK_LOWER_BOUNDS, &kAboveZero),
    def("tabnoteInitialColumnWidth_MU",         "25.0",                 QK_FREAL,       nullptr,                               QK_LOWER_BOUNDS, &kAboveZero),
    def("tabnoteSectionHeaderLocation",         "below",                QK_VALUE,       nullptr,                               QK_SET,          kHeaderLocations),
    def("tabnoteSectionMaxHeight_EU",           "0.0",                  QK_FREAL,       nullptr,                               QK_NO_TEST,      nullptr),
    def("tabnoteSectionMaxHeight_MU",           "0.0",                  QK_FREAL,       nullptr,                               QK_NO_TEST,      nullptr),
    def("tabnoteSectionOverflowDirection",      "left",                 QK_VALUE,       nullptr,                               QK_SET,          kOverflowDirections),
    def("tabnoteSectionOverflowSpacing_EU",     "0.25",                 QK_FREAL,       nullptr,                               QK_NO_TEST,      nullptr),
    def("tabnoteSectionOverflowSpacing_MU",     "6.0",                  QK_FREAL,       nullptr,                               QK_NO_TEST,      nullptr),
    def("tabnoteSectionUseDoubleWidthBorder",   "no",                   QK_VALUE,       nullptr,                               QK_SET,          kYesNo),
    def("tabnoteSectionBorderWidth_EU",         "0.02",                 QK_FREAL,       nullptr,                               QK_NO_TEST,      nullptr),
    def("tabnoteSectionBorderWidth_MU",         "0.5",                  QK_FREAL,       nullptr,                               QK_NO_TEST,      nullptr),
    def("tabnoteSectionAttachPoint",            "top_left",             QK_VALUE,       nullptr,                               QK_SET,          kAttachPoints),
    def("tabnoteCellFormat",                    "text",                 QK_VALUE,       nullptr,                               QK_SET,          kCellFormats),
    def("tabnoteCellPrecision",                 "2",                    QK_FINTEGER,    nullptr,                               QK_LOWER_BOUNDS, &kAtLeastZero),
    def("tabnoteCellZeroDisplay",               "dash",                 QK_VALUE,       nullptr,                               QK_SET,          kZeroDisplays),
    def("tabnoteCellHorizJust",                 "left",                 QK_VALUE,       nullptr,                               QK_SET,          kLeftCenterRight),
    def("tabnoteCellVertJust",                  "middle",               QK_VALUE,       nullptr,                               QK_SET,          kTopMiddleBottom),
    def("tabnoteCellTextSlant",                 "0.0",                  QK_FREAL,       nullptr,                               QK_NO_TEST,      nullptr),
    def("tabnoteCellTextIsVertical",            "no",                   QK_VALUE,       nullptr,                               QK_SET,          kYesNo),
    def("tabnoteCellFitMethods",                kCellFitMethods,        QK_NONE,        nullptr,                               QK_NO_TEST,      nullptr),
    def("plistGrowDirection",                   "up",                   QK_VALUE,       nullptr,                               QK_SET,          kGrowDirections),
    def("plistShowLockedDeletedRowsMethod",     "strike_thru",          QK_VALUE,       nullptr,                               QK_SET,          kLockedRowDisplays),
    def("plistMasterModel",                     "automatic",            QK_VALUE,       nullptr,                               QK_SET,          kMasterModel),
    def("plistTopLevelOnly",                    "no",                   QK_VALUE,       nullptr,                               QK_SET,          kYesNo),
    def("plistLeavesOnly",                      "no",                   QK_VALUE,       nullptr,                               QK_SET,          kYesNo),
    def("plistAutoUpdate",                      "yes",                  QK_VALUE,       nullptr,                               QK_SET,          kYesNo),
    def("plistSortOnUpdate",                    "yes",                  QK_VALUE,       nullptr,                               QK_SET,          kYesNo),
    def("plistCalloutType",                     "id_symbol_div_circle", QK_VALUE,       nullptr,                               QK_SET,          kCalloutTypes),
    def("plistCreateNewRowsAsLocked",           "no",                   QK_VALUE,       nullptr,                               QK_SET,          kYesNo),
    def("plistInitialCallout",                  "1",                    QK_NONE,        nullptr,                               QK_NO_TEST,      nullptr),
    def("plistCalloutIncrement",                "1",                    QK_FINTEGER,    nullptr,                               QK_LOWER_BOUNDS, &kAboveZero),
    def("plistMainSymbolText",                  "$~C",                  QK_NONE,        nullptr,                               QK_NO_TEST,      nullptr),
    def("plistReferenceSymbolText",             "($~C)",                QK_NONE,        nullptr,                               QK_NO_TEST,      nullptr),
    def("plistLettersToSkip",                   "I,O,S,X,Z",            QK_NONE,        nullptr,                               QK_NO_TEST,      nullptr),
    def("plistManualTextHighlightColor",        "186",                  QK_COLOR,       nullptr,                               QK_SET,          kColourNumbers),
    def("extractedEdges",                       "on",                   QK_VALUE,       nullptr,                               QK_SET,          kOnOff),
    def("extractedEdgeFaceDisplay",             "on",                   QK_VALUE,       nullptr,                               QK_SET,          kOnOff),
    def("doubleDimsToSymmCenterlines",          "doubleValue",          QK_VALUE,       nullptr,                               QK_SET,          kSymmetricDimensions),
    def("draftingAidAngle",                     "0.0",                  QK_ANGLE,       nullptr,                               QK_NO_TEST,      nullptr),
    def("SFsymbolColor",                        "101",                  QK_COLOR,       nullptr,                               QK_SET,          kColourNumbers),
    def("SFsymbolSize",                         "1.0",                  QK_FREAL,       nullptr,                               QK_LOWER_BOUNDS, &kAboveZero),
    def("SFsymbolLineWidth",                    "normal",               QK_VALUE,       nullptr,                               QK_SET,          kWidths),
    def("SFroughnessAlignment",                 "left",                 QK_VALUE,       nullptr,                               QK_SET,          kLeftCenterRight),
    def("SFraUnitsOption",                      "RoughnessGrade",       QK_VALUE,       nullptr,                               QK_SET,          kRaUnits),
    def("SFroughnessList_Ra",                   "",                     QK_LIST,        nullptr,                               QK_NO_TEST,      nullptr),
    def("SFroughnessList_N",                    "",                     QK_LIST,        nullptr,                               QK_NO_TEST,      nullptr),
    def("SFproductionList",                     "",                     QK_LIST,        nullptr,                               QK_NO_TEST,      nullptr),
    def("SFwavinessHeightList",                 "",                     QK_LIST,        nullptr,                               QK_NO_TEST,      nullptr),
    def("SFsurfacePatternList",                 "",                     QK_LIST,        nullptr,                               QK_NO_TEST,      nullptr),
    def("SFmachiningAllowanceList",             "",                     QK_LIST,        nullptr,                               QK_NO_TEST,      nullptr),
    def("SFotherRoughnessValuesList",           "",                     QK_LIST,        nullptr,                               QK_NO_TEST,      nullptr),
    def("visColor",                             "original",             QK_COLOR,       nullptr,                               QK_SET,          kOriginalColour),
    def("visFont",                              "original",             QK_VALUE,       nullptr,                               QK_SET,          kEdgeFonts),
    def("visWidth",                             "original",             QK_VALUE,       nullptr,                               QK_SET,          kEdgeWidths),
    def("alignmentMethod",                      "Drag",                 QK_VALUE,       nullptr,                               QK_SET,          kAlignmentMethods),
    def("alignmentMethodAssociativity",         "on",                   QK_VALUE,       nullptr,                               QK_SET,          kOnOff),
    def("saveCGMImageWithPart",                 "no",                   QK_VALUE,       nullptr,                               QK_SET,          kYesNo),
    def("rubberbandingStyle",                   "textWithGeometry",     QK_VALUE,       nullptr,                               QK_SET,          kRubberbandingStyles),
    def("hdCrosshatch",                         "off",                  QK_VALUE,       nullptr,                               QK_SET,          kOnOff),
    def("sxlAssocHinge",                        "on",                   QK_VALUE,       nullptr,                               QK_SET,          kOnOff),
    def("sxviewSheetBody",                      "off",                  QK_VALUE,       nullptr,                               QK_SET,          kOnOff),
    def("interferingSolids",                    "off",                  QK_VALUE,       nullptr,                               QK_SET,          kOnOff),
    def("selfHiddenEdges",                      "on",                   QK_VALUE,       nullptr,                               QK_SET,          kOnOff),
    def("referencedEdgesOnly",                  "on",                   QK_VALUE,       nullptr,                               QK_SET,          kOnOff),
    def("simplifySmallFeatures",                "show",                 QK_VALUE,       nullptr,                               QK_SET,          kSmallFeatures),
    def("smallFeatureTolerancePercent",         "1.0",                  QK_FREAL,       nullptr,                               QK_RANGE_BOUNDS, kTenthToFive),
    def("checkBoundaryStatus",                  "off",                  QK_VALUE,       nullptr,                               QK_SET,          kOnOff),
    def("detailVwLabelLetterSizeFactor",        "1.0",                  QK_FREAL,       nullptr,                               QK_NO_TEST,      nullptr),
    def("detailVwLabelScalePrefixFactor",       "1.0",                  QK_FREAL,       nullptr,                               QK_NO_TEST,      nullptr),
    def("detailVwLabelScaleTextFactor",         "1.0",                  QK_FREAL,       nullptr,                               QK_NO_TEST,      nullptr),
    def("detailVwLabelTextLabelType",           "letter",               QK_VALUE,       nullptr,                               QK_SET,          kLabelTypes),
    def("detailVwLabelLetterFormat",            "single",               QK_VALUE,       nullptr,                               QK_SET,          kLetterFormats),
    def("detailVwLabelViewScalePosition",       "below",                QK_VALUE,       nullptr,                               QK_SET,          kScalePositions),
    def("detailVwLabelViewLabelPosition",       "below",                QK_VALUE,       nullptr,                               QK_SET,          kLabelPositions),
    def("detailVwLabelScaleValueFormat",        "ratio",                QK_VALUE,       nullptr,                               QK_SET,          kScaleValueFormats),
    def("detailVwLabelIncludeTextLabel",        "on",                   QK_VALUE,       nullptr,                               QK_SET,          kOnOff),
    def("detailVwLabelIncludeScaleLabel",       "on",                   QK_VALUE,       nullptr,                               QK_SET,          kOnOff),
    def("detailVwLabelIncludeParentheses",      "off",                  QK_VALUE,       nullptr,                               QK_SET,          kOnOff),
    def("detailVwLabelViewLabelPrefix",         "DETAIL",               QK_STRING,      nullptr,                               QK_NO_TEST,      nullptr),
    def("detailVwLabelScaleLabelPrefix",        "SCALE",                QK_STRING,      nullptr,                               QK_NO_TEST,      nullptr),
    def("sectionVwLabelLetterSizeFactor",       "1.0",                  QK_FREAL,       nullptr,                               QK_NO_TEST,      nullptr),
    def("sectionVwLabelScalePrefixFactor",      "1.0",                  QK_FREAL,       nullptr,                               QK_NO_TEST,      nullptr),
    def("sectionVwLabelScaleTextFactor",        "1.0",                  QK_FREAL,       nullptr,                               QK_NO_TEST,      nullptr),
    def("sectionVwLabelTextLabelType",          "letter",               QK_VALUE,       nullptr,                               QK_SET,          kLabelTypes),
    def("sectionVwLabelLetterFormat",           "dashed",               QK_VALUE,       nullptr,                               QK_SET,          kLetterFormats),
    def("sectionVwLabelViewScalePosition",      "below",                QK_VALUE,       nullptr,                               QK_SET,          kScalePositions),
    def("sectionVwLabelViewLabelPosition",      "below",                QK_VALUE,       nullptr,                               QK_SET,          kLabelPositions),
    def("sectionVwLabelScaleValueFormat",       "ratio",                QK_VALUE,       nullptr,                               QK_SET,          kScaleValueFormats),
    def("sectionVwLabelIncludeTextLabel",       "on",                   QK_VALUE,       nullptr,                               QK_SET,          kOnOff),
    def("sectionVwLabelIncludeScaleLabel",      "on",                   QK_VALUE,       nullptr,                               QK_SET,          kOnOff),
    def("sectionVwLabelIncludeParentheses",     "off",                  QK_VALUE,       nullptr,                               QK_SET,          kOnOff),
    def("sectionVwLabelViewLabelPrefix",        "SECTION",              QK_STRING,      nullptr,                               QK_NO_TEST,      nullptr),
    def("sectionVwLabelScaleLabelPrefix",       "SCALE",                QK_STRING,      nullptr,                               QK_NO_TEST,      nullptr),
    def("otherVwLabelLetterSizeFactor",         "1.0",                  QK_FREAL,       nullptr,                               QK_NO_TEST,      nullptr),
    def("otherVwLabelScalePrefixFactor",        "1.0",                  QK_FREAL,       nullptr,                               QK_NO_TEST,      nullptr),
    def("otherVwLabelScaleTextFactor",          "1.0",                  QK_FREAL,       nullptr,                               QK_NO_TEST,      nullptr),
    def("otherVwLabelTextLabelType",            "name",                 QK_VALUE,       nullptr,                               QK_SET,          kLabelTypes),
    def("otherVwLabelLetterFormat",             "single",               QK_VALUE,       nullptr,                               QK_SET,          kLetterFormats),
    def("otherVwLabelViewScalePosition",        "below",                QK_VALUE,       nullptr,                               QK_SET,          kScalePositions),
    def("otherVwLabelViewLabelPosition",        "below",                QK_VALUE,       nullptr,                               QK_SET,          kLabelPositions),
    def("otherVwLabelScaleValueFormat",         "ratio",                QK_VALUE,       nullptr,                               QK_SET,          kScaleValueFormats),
    def("otherVwLabelIncludeTextLabel",         "on",                   QK_VALUE,       nullptr,                               QK_SET,          kOnOff),
    def("otherVwLabelIncludeScaleLabel",        "on",                   QK_VALUE,       nullptr,                               QK_SET,          kOnOff),
    def("otherVwLabelIncludeParentheses",       "off",                  QK_VALUE,       nullptr,                               QK_SET,          kOnOff),
    def("otherVwLabelViewLabelPrefix",          "VIEW",                 QK_STRING,      nullptr,                               QK_NO_TEST,      nullptr),
    def("otherVwLabelScaleLabelPrefix",         "SCALE",                QK_STRING,      nullptr,                               QK_NO_TEST,      nullptr),
    def("vwLabelIncludedLetters",               kLabelLetters,          kManagerText,   nullptr,                               QK_NO_TEST,      nullptr),
    def("vwLabelExcludedLetters",               "IOQ",                  kManagerText,   nullptr,                               QK_NO_TEST,      nullptr),
    def("vwLabelInitialLetter",                 "A",                    kManagerText,   nullptr,                               QK_NO_TEST,      nullptr),
    def("vwLabelMinLetters",                    "1",                    QK_FINTEGER,    nullptr,                               QK_LOWER_BOUNDS, &kAboveZero),
    def("vwLabelMaxLetters",                    "3",                    QK_FINTEGER,    nullptr,                               QK_LOWER_BOUNDS, &kAboveZero),
    def("weldSymbolStandard_EU",                "ANSI",                 QK_STRING,      nullptr,                               QK_SET,          kWeldStandards),
    def("weldSymbolStandard_MU",                "ISO",                  QK_STRING,      nullptr,                               QK_SET,          kWeldStandards),
    def("symbolLibraryDialogColumns",           "4",                    QK_FINTEGER,    nullptr,                               QK_LOWER_BOUNDS, &kAboveZero),
    def("symbolLibraryDialogRows",              "3",                    QK_FINTEGER,    nullptr,                               QK_LOWER_BOUNDS, &kAboveZero),
    def("symbolInstanceDialogAllowResize",      "yes",                  QK_VALUE,       nullptr,                               QK_SET,          kYesNo),
    def("symbolInstanceDialogVisibleTextItems", "5",                    QK_FINTEGER,    nullptr,                               QK_LOWER_BOUNDS, &kAtLeastZero),
    def("symbolIconSize",                       "24",                   QK_FINTEGER,    nullptr,                               QK_RANGE_BOUNDS, kSixteenTo128),
    def("chainDimensionOffset_MU",              "0.0",                  QK_FREAL,       nullptr,                               QK_NO_TEST,      nullptr),
    def("chainDimensionOffset_EU",              "0.0",                  QK_FREAL,       nullptr,                               QK_NO_TEST,      nullptr),
    def("baselineDimensionOffset_MU",           "12.0",                 QK_FREAL,       nullptr,                               QK_NO_TEST,      nullptr),
    def("baselineDimensionOffset_EU",           "0.5",                  QK_FREAL,       nullptr,                               QK_NO_TEST,      nullptr),
    def("sxLineRotationLetter",                 "R",                    QK_STRING,      nullptr,                               QK_NO_TEST,      nullptr),
    def("symbolInstanceDialogTextPreference",   "letteringPreferences", QK_VALUE,       nullptr,                               QK_SET,          kTextPreferences),
    def("symbolInstanceDialogSymbolColor",      "symbolPreference",     QK_VALUE,       nullptr,                               QK_SET,          kSymbolColours),
    def("narrowDimensionDisplayType_EU",        "none",                 QK_VALUE,       nullptr,                               QK_SET,          kNarrowDisplayTypes),
    def("narrowDimensionDisplayType_MU",        "none",                 QK_VALUE,       nullptr,                               QK_SET,          kNarrowDisplayTypes),
    def("narrowDimensionTextOrientation",       "horizontal",           QK_VALUE,       nullptr,                               QK_SET,          kNarrowOrientations),
    def("narrowDimensionTextOffset_MU",         "10.0",                 QK_FREAL,       nullptr,                               QK_NO_TEST,      nullptr),
    def("narrowDimensionTextOffset_EU",         "0.4",                  QK_FREAL,       nullptr,                               QK_NO_TEST,      nullptr),
    def("narrowDimensionLeaderAngle",           "60.0",                 QK_FREAL,       nullptr,                               QK_NO_TEST,      nullptr),
    def("narrowDimensionArrowheadType",         "filledDot",            QK_VALUE,       nullptr,                               QK_SET,          kNarrowArrowheads),
    def("showNewDrawingDialog",                 "yes",                  QK_VALUE,       nullptr,                               QK_SET,          kYesNo),
    def("centerlineAutoCreate",                 "off",                  QK_VALUE,       nullptr,                               QK_SET,          kOnOff),
    def("cylCenterlineExtension_EU",            "0.0625",               QK_FREAL,       nullptr,                               QK_LOWER_BOUNDS, &kAtLeastZero),
    def("cylCenterlineExtension_MU",            "1.5875",               QK_FREAL,       nullptr,                               QK_LOWER_BOUNDS, &kAtLeastZero),
    def("annotationTemplateName_EU",            "annotation_inch",      QK_STRING,      nullptr,                               QK_NO_TEST,      nullptr),
    def("annotationTemplateName_MU",            "annotation_metric",    QK_STRING,      nullptr,                               QK_NO_TEST,      nullptr),
    def("detailVwLabelParentType",              "embedded",             QK_VALUE,       nullptr,                               QK_SET,          kParentTypes),
    def("detailVwLabelGapFactor",               "1.0",                  QK_FREAL,       nullptr,                               QK_LOWER_BOUNDS, &kAtLeastZero),
    def("circularDetailVwLabelPrefix",          "DETAIL",               QK_STRING,      nullptr,                               QK_NO_TEST,      nullptr),
    def("dimDimLineSpaceFactor",                ".5",                   QK_FREAL,       nullptr,                               QK_LOWER_BOUNDS, &kAtLeastZero),
    def("dimAppTextSpaceFactor",                ".5",                   QK_FREAL,       nullptr,                               QK_LOWER_BOUNDS, &kAtLeastZero),
    def("dimTolTextSpaceFactor",                ".5",                   QK_FREAL,       nullptr,                               QK_LOWER_BOUNDS, &kAtLeastZero),
    def("chamferDimensionForm",                 "symbol_c",             QK_VALUE,       nullptr,                               QK_SET,          kChamferForms),
    def("chamferDimensionStub",                 "textAboveLeader",      QK_VALUE,       nullptr,                               QK_SET,          kChamferStubs),
    def("chamferDimensionLeader",               "perpendicular",        QK_VALUE,       nullptr,                               QK_SET,          kChamferLeaders),
    def("chamferDimensionSymbol",               "prefix",               QK_VALUE,       nullptr,                               QK_SET,          kChamferSymbols),
    def("chamferDimensionSymbolName",           "C",                    QK_STRING,      nullptr,                               QK_NO_TEST,      nullptr),
    def("chamferDimensionSpaceFactor",          "1.0",                  QK_FREAL,       nullptr,                               QK_LOWER_BOUNDS, &kAtLeastZero),
    def("inspectionDisplayType",                "noInspection",         QK_VALUE,       nullptr,                               QK_SET,          kInspectionDisplays),
    def("referenceDisplayType",                 "noReference",          QK_VALUE,       nullptr,                               QK_SET,          kReferenceDisplays),
    def("previewStyle",                         "Shaded",               QK_VALUE,       nullptr,                               QK_SET,          kPreviewStyles),
    def("borderDisplay",                        "on",                   QK_VALUE,       nullptr,                               QK_SET,          kOnOff),
    def("plistCalloutLeaderPlacement",          "Plain",                QK_VALUE,       nullptr,                               QK_SET,          kLeaderPlacements),
    def("includeModelCurves",                   "no",                   QK_VALUE,       nullptr,                               QK_SET,          kYesNo),
    def("adjacentBlends",                       "off",                  QK_VALUE,       nullptr,                               QK_SET,          kOnOff),
    def("tabnoteAutoRoundingDistance_EU",       "0.0",                  QK_FREAL,       nullptr,                               QK_NO_TEST,      nullptr),
    def("tabnoteAutoRoundingDistance_MU",       "0.0",                  QK_FREAL,       nullptr,                               QK_NO_TEST,      nullptr),
    def("fgDisplay",                            "on",                   QK_VALUE,       nullptr,                               QK_SET,          kOnOff),
    def("inheritPmi",                           "No",                   QK_VALUE,       nullptr,                               QK_SET,          kYesNo),
    def("inheritGdt",                           "None",                 QK_VALUE,       nullptr,                               QK_SET,          kGdtInheritance),
};
// clang-format on

constexpr int kDraftingCount = static_cast<int>(std::size(kDrafting));
static_assert(kDraftingCount == 420);

// The bit field of one bit-field default, named for the check below; bits
// numbered from 0, the least significant.
struct BitField {
    const char* name;
    void* word; // an int32 word
    int32_t firstBit;
    int32_t lastBit;
};

// clang-format off
constexpr BitField kBitFields[] = {
    {"textArrowPlacement",            acom_at(1860),         0,  2},
    {"leaderOrientation",             acom_at(1860),         3,  3},
    {"extensionLines",                acom_at(1860),         4,  6},
    {"dimensionDecimalPlaces_EU",     acom_at(1860),         7,  10},
    {"dimensionDecimalPlaces_MU",     acom_at(1860),         7,  10},
    {"toleranceDecimalPlaces_EU",     acom_at(1860),         11, 14},
    {"toleranceDecimalPlaces_MU",     acom_at(1860),         11, 14},
    {"fractionDenominator",           acom_at(1864),         0,  2},
    {"toleranceType",                 acom_at(1864),         3,  6},
    {"appendedTextSite_EU",           acom_at(1864),         10, 12},
    {"appendedTextSite_MU",           acom_at(1864),         10, 12},
    {"textOrientation_EU",            acom_at(1864),         13, 15},
    {"textOrientation_MU",            acom_at(1864),         13, 15},
    {"horizontalTextJust",            acom_at(1884),         0,  1},
    {"diaRadPlacementSite",           acom_at(1884),         2,  4},
    {"tolerancePlacementSite",        acom_at(1884),         5,  6},
    {"dualDimensionsMethod",          acom_at(1884),         7,  9},
    {"dualDimensionsUnits_EU",        acom_at(1884),         10, 12},
    {"dualDimensionsUnits_MU",        acom_at(1884),         10, 12},
    {"verticalTextJust",              acom_at(1884),         13, 14},
    {"dualDimensionDecimalPlaces_EU", acom_at(1888),         0,  3},
    {"dualDimensionDecimalPlaces_MU", acom_at(1888),         0,  3},
    {"dualToleranceDecimalPlaces_EU", acom_at(1888),         4,  7},
    {"dualToleranceDecimalPlaces_MU", acom_at(1888),         4,  7},
    {"dualFractionDenominator",       acom_at(1888),         8,  10},
    {"linearUnits_EU",                acom_at(1888),         11, 13},
    {"linearUnits_MU",                acom_at(1888),         11, 13},
    {"angularUnits",                  acom_at(1892),         0,  2},
    {"decimalPoint_EU",               acom_at(1892),         3,  3},
    {"decimalPoint_MU",               acom_at(1892),         3,  3},
    {"arrowhead1Type",                acom_at(1892),         11, 13},
    {"entitySite",                    acom_at(1896),         5,  8},
    {"runoutArrowFilled",             &cdcom.dimensionFlags, 2,  2},
    {"arrowhead2Type",                &cdcom.dimensionFlags, 4,  6},
    {"radiusDisplay",                 &cdcom.dimensionFlags, 7,  7},
    {"filledArrowheads",              &cdcom.dimensionFlags, 8,  8},
    {"dimTrailingZeros_EU",           &cdcom.dimensionFlags, 10, 10},
    {"dimTrailingZeros_MU",           &cdcom.dimensionFlags, 10, 10},
    {"dimLineBetweenExtLine",         &cdcom.dimensionFlags, 11, 11},
};
// clang-format on

constexpr int kFirstBitField = 2; // declaration position 3
constexpr int kBitFieldCount = static_cast<int>(std::size(kBitFields));

constexpr bool is_bit_field(int type) { return type == QK_FINTEGER_BF || type == QK_VALUE_BF; }

// The records follow their defaults, and no other default is a bit field.
constexpr bool bit_fields_follow_declarations()
{
    for (int i = 0; i < kDraftingCount; ++i) {
        bool inRecords = i >= kFirstBitField && i < kFirstBitField + kBitFieldCount;
        if (is_bit_field(kDrafting[i].type) != inRecords)
            return false;
        if (inRecords && std::string_view(kBitFields[i - kFirstBitField].name) != kDrafting[i].name)
            return false;
    }
    return true;
}
static_assert(kBitFieldCount == 39);
static_assert(bit_fields_follow_declarations());
static_assert(std::string_view(kDrafting[0].name) == "drawingName_EU" && kDrafting[0].type == QK_STRING);
static_assert(std::string_view(kDrafting[1].name) == "drawingName_MU" && kDrafting[1].type == QK_STRING);

// ---- Building ------------------------------------------------------------------

CD_definition_s* g_table = nullptr;

template <typename T> T* persistent_array(int count)
{
    return static_cast<T*>(SM_alloc_persistent(sizeof(T) * static_cast<std::size_t>(count)));
}

// The persistent table with its target records attached.
CD_definition_s* compose_table()
{
    auto* bitFields = persistent_array<CD_bitfield_target_s>(kBitFieldCount);
    for (int i = 0; i < kBitFieldCount; ++i) {
        const BitField& field = kBitFields[i];
        bitFields[i] = {static_cast<int32_t*>(field.word), field.firstBit, field.lastBit};
    }

    auto* drawingNames = persistent_array<CD_string_target_s>(2);
    constexpr int32_t kNameCapacity = sizeof drawui.drawingName;
    drawingNames[0] = {&drawui.drawingNameLength, drawui.drawingName, kNameCapacity};
    drawingNames[1] = drawingNames[0];

    CD_definition_s* table = persist_table(kDrafting, kDraftingCount);
    table[0].returnData = &drawingNames[0];
    table[1].returnData = &drawingNames[1];
    for (int i = 0; i < kBitFieldCount; ++i)
        table[kFirstBitField + i].returnData = &bitFields[i];
    return table;
}

} // namespace

void build_drafting_tables(CD_module_s* module)
{
    if (g_table == nullptr)
        g_table = compose_table();
    // Sorting moves whole descriptors, so each keeps its own target.
    install_table(module, 0, g_table, kDraftingCount);
    module->tables[1] = module->tables[2] = nullptr;
    module->counts[1] = module->counts[2] = 0;
}

// No default feeds the text fonts or the two factors: after every load the
// four text kinds are drawn in font 1 and the factors are 1.0.
void drafting_after_load(CD_module_s*)
{
    for (cdcom_cfw_s* text : {&cdcom.dimText, &cdcom.tolText, &cdcom.appText, &cdcom.draftText})
        text->font = 1;
    cdcom.draftingFactor1 = 1.0;
    cdcom.draftingFactor2 = 1.0;
}

} // namespace prefbase::modules
