// The Drafting module: the 420 drawing, dimension, annotation and view
// defaults, and where their loaded values land.
//
// The table is declared below in declaration order, one row per default
// (table_rows.h). It is composed once into persistent storage, and reset and
// sorted at every build.
//
// 181 defaults carry a target: fields of the exported blocks cdcom, drawui,
// dimspc and xhatch, and of the math block acom (doubles at offsets 48 to 296
// and packed drafting words from offset 1860, named in block_fields.h). The
// others are only queried by name. "_EU"/"_MU" twins share one target; the
// unit rule of a load decides which one writes it.
#include <cstdint>
#include <iterator>

#include "prefbase/annotation.h"
#include "prefbase/blocks.h"
#include "prefbase/modules/block_fields.h"
#include "prefbase/modules/keyword_sets.h"
#include "prefbase/modules/modules.h"
#include "prefbase/modules/table_rows.h"

namespace prefbase::modules {
namespace {

using namespace keywords;
namespace acom_fields = blocks::acom_fields;
namespace cdcom_fields = blocks::cdcom_fields;

// ---- Keyword lists of single defaults (and of defaults that share a coding) --

constexpr CD_keyword_s kArrowPlacements[] = {{"arrowAuto", 1}, {"arrowIn", 2}, {"arrowOut", 3}, {}};
// Keyword coding for leaderOrientation, whose built-in "left" is the entry with code 0. The row is
// a QK_VALUE_BF row, so the loaded choice lands in the packed acom word named leaderOrientation.
// The same word "left" carries code 1 in kLeftCenterRight, so a keyword's code depends on which
// list a row names, not on the word itself.
constexpr CD_keyword_s kLeaderOrientations[] = {{"left", 0}, {"right", 1}, {}};
// Coding for extensionLines, whose built-in twoExtLines is code 1. The four choices take codes 1
// to 4 with no 0: both lines, first only, second only, none. kArrowDisplays follows the same
// pattern for arrows, also numbered 1 to 4.
constexpr CD_keyword_s kExtensionLines[] = {
    {"twoExtLines", 1}, {"extLine1", 2}, {"extLine2", 3}, {"noExtLines", 4}, {},
};
// Shared by fractionDenominator and dualFractionDenominator, whose built-in "sixteenth" is code 5
// in both rows; each row still writes its own acom bit field. Codes rise by one as the denominator
// doubles, from integer 1 up to sixtyfourth 7. Because every code is written out explicitly,
// reordering the entries would not renumber them.
constexpr CD_keyword_s kFractionDenominators[] = {
    {"integer", 1}, {"half", 2}, {"quarter", 3}, {"eighth", 4}, {"sixteenth", 5}, {"thirtysecondth", 6},
    {"sixtyfourth", 7}, {},
};
// Thirteen tolerance styles, coded 1 to 13 in the order listed; toleranceType starts at
// noTolerance, code 1. Each pair carries its own explicit code, so a style added before the empty
// closing entry needs its own number; its position in the list does not give it one.
constexpr CD_keyword_s kToleranceTypes[] = {
    {"noTolerance", 1}, {"limitOneLine", 2}, {"limitTwoLines", 3}, {"bilateralOneLine", 4},
    {"bilateralTwoLines", 5}, {"unilateralAbove", 6}, {"unilateralBelow", 7}, {"basic", 8}, {"reference", 9},
    {"limitLargerFirst", 10}, {"limitLargerBelow", 11}, {"notToScale", 12}, {"diameterReference", 13}, {},
};
// Used by appendedTextSite_EU (built-in "below", code 1) and appendedTextSite_MU ("after", code
// 2). The first four words and codes match kDiaRadSites and kDualDimensionMethods. Code 5 differs
// between the three lists: beforeAndAfter here, omit and nonDual there, and only this list has a
// sixth entry.
constexpr CD_keyword_s kAppendedTextSites[] = {
    {"below", 1}, {"after", 2}, {"above", 3}, {"before", 4}, {"beforeAndAfter", 5}, {"aboveAndBelow", 6}, {},
};
// Used by textOrientation_EU, built-in "horizontal" (code 1), and textOrientation_MU, built-in
// "overDimLine" (code 3). Both rows write the same acom bit field.
constexpr CD_keyword_s kTextOrientations[] = {
    {"horizontal", 1}, {"aligned", 2}, {"overDimLine", 3}, {"byAngle", 4}, {"perpendicular", 5}, {},
};
// Shared by three rows: horizontalTextJust, which writes an acom bit field, and
// tabnoteCellHorizJust and SFroughnessAlignment, which have no target. All three have the built-in
// "left", code 1. Changing a code here changes it for every one of them.
constexpr CD_keyword_s kLeftCenterRight[] = {{"left", 1}, {"center", 2}, {"right", 3}, {}};
// Coding for diaRadPlacementSite, whose built-in "before" is code 4. Codes 1 to 4 match
// kAppendedTextSites, and code 5 here is "omit".
constexpr CD_keyword_s kDiaRadSites[] = {
    {"below", 1}, {"after", 2}, {"above", 3}, {"before", 4}, {"omit", 5}, {},
};
// Coding for tolerancePlacementSite, whose built-in "after" is code 2. Only three sites are
// listed, so "before", which kDiaRadSites accepts, is not a keyword of this row.
constexpr CD_keyword_s kToleranceSites[] = {{"below", 1}, {"after", 2}, {"above", 3}, {}};
// Coding for dualDimensionsMethod, whose built-in "nonDual" is code 5. Codes 1 to 4 name where the
// dual value goes, in the same words and codes as kAppendedTextSites.
constexpr CD_keyword_s kDualDimensionMethods[] = {
    {"below", 1}, {"after", 2}, {"above", 3}, {"before", 4}, {"nonDual", 5}, {},
};
// Shared by verticalTextJust (built-in "top", code 1, written to an acom bit field) and
// tabnoteCellVertJust (built-in "middle", code 2, no target).
constexpr CD_keyword_s kTopMiddleBottom[] = {{"top", 1}, {"middle", 2}, {"bottom", 3}, {}};
// Shared by angularUnits, which writes an acom bit field, and angularToleranceUnits, which has no
// target. Both start at degreesMinutes, code 3. The codes rise with precision, from
// fractionalDegrees 1 to degreesMinSecs 4.
constexpr CD_keyword_s kAngularUnits[] = {
    {"fractionalDegrees", 1}, {"wholeDegrees", 2}, {"degreesMinutes", 3}, {"degreesMinSecs", 4}, {},
};
// Used by decimalPoint_EU (built-in "period", code 0) and decimalPoint_MU (built-in "comma", code
// 1). Unlike most lists here, it is numbered from 0.
constexpr CD_keyword_s kDecimalPoints[] = {{"period", 0}, {"comma", 1}, {}};
// Shared by arrowhead1Type, which writes an acom bit field, and arrowhead2Type, which writes a
// cdcom bit field. Both have the built-in "closed", code 1. One list therefore governs fields in
// two different blocks.
constexpr CD_keyword_s kArrowheadTypes[] = {
    {"closed", 1}, {"open", 2}, {"cross", 3}, {"dot", 4}, {"originSymbol", 5}, {"none", 6}, {},
};
// Nine anchor sites coded 1 to 9, row by row from top to bottom and left to right within each row.
// With top row 0 and left column 0, code = 3 × row + column + 1. For example, middleCenter = 3 × 1
// + 1 + 1 = 5, which is the built-in of entitySite.
constexpr CD_keyword_s kEntitySites[] = {
    {"topLeft", 1}, {"topCenter", 2}, {"topRight", 3}, {"middleLeft", 4}, {"middleCenter", 5},
    {"middleRight", 6}, {"bottomLeft", 7}, {"bottomCenter", 8}, {"bottomRight", 9}, {},
};
// Coding for radiusDisplay, whose built-in "enable" is code 0. Here "disable" is the 1, the
// reverse of what a yes/no flag might suggest.
constexpr CD_keyword_s kRadiusDisplays[] = {{"enable", 0}, {"disable", 1}, {}};
// Shared by fractionType and dualDimensionsFractions, both with the built-in "decimal", code 1.
// These are plain QK_VALUE rows whose targets are whole cdcom fields made with field(), not packed
// bits.
constexpr CD_keyword_s kFractionTypes[] = {
    {"decimal", 1}, {"twoThirdsSize", 2}, {"threeFourthsSize", 3}, {"common", 4}, {},
};
// Coding for arrowDisplay, whose built-in "twoArrows" is code 1. It has the same shape as
// kExtensionLines: both, first only, second only, none, as codes 1 to 4. The row writes the cdcom
// field arrowDisplay.
constexpr CD_keyword_s kArrowDisplays[] = {
    {"twoArrows", 1}, {"arrow1", 2}, {"arrow2", 3}, {"noArrows", 4}, {},
};
// Coding for offsetCenterPointDisplay, whose built-in "point" is code 1. The other two choices add
// a center line (code 2) or an extension line (code 3) to the point.
constexpr CD_keyword_s kOffsetCenterPoints[] = {
    {"point", 1}, {"pointWithCtrLine", 2}, {"pointWithExtLine", 3}, {},
};
// Used by drawingUnits_EU (built-in "inch", code 1) and drawingUnits_MU (built-in "si", code 2).
// Both rows write drawui.drawingUnits, the same block that holds the sheet height, width, scale
// and drawing name.
constexpr CD_keyword_s kDrawingUnits[] = {{"inch", 1}, {"si", 2}, {}};
// Coding for projectionAngle, whose built-in "third" is code 2. This row has no _EU/_MU twin, so
// it has the same built-in under either unit rule.
constexpr CD_keyword_s kProjectionAngles[] = {{"first", 1}, {"third", 2}, {}};
// The codes do not follow the listed order: ansi 0, asme94 1, iso 2 and none 4, with no keyword
// for 3. checkStandard_EU starts at ansi (0) and checkStandard_MU at iso (2). Neither row has a
// target, so these codes are seen only by callers that query the rows by name.
constexpr CD_keyword_s kCheckStandards[] = {{"ansi", 0}, {"iso", 2}, {"asme94", 1}, {"none", 4}, {}};
// Coding for hlFont, whose built-in "dashed" is code 2. From solid to dotted_dashed the codes
// match kRetainedFonts. Here "invisible" is code 0 and there is no "original"; in kRetainedFonts,
// invisible is -1 and original is 0.
constexpr CD_keyword_s kHiddenLineFonts[] = {
    {"invisible", 0}, {"solid", 1}, {"dashed", 2}, {"phantom", 3}, {"centerline", 4}, {"dotted", 5},
    {"long_dashed", 6}, {"dotted_dashed", 7}, {},
};
// Coding for hlWidth, whose built-in "original" is code -1. kRetainedWidths uses the same four
// words, each one higher: "thin" is 2 here but 3 for retainWidth. Values must therefore not be
// copied between the two rows by code.
constexpr CD_keyword_s kHiddenLineWidths[] = {{"original", -1}, {"normal", 0}, {"thick", 1}, {"thin", 2}, {}};
// Coding for retainFont, whose built-in "dashed" is code 2. It extends the font codes of
// kHiddenLineFonts with invisible at -1 and original at 0, below solid at 1.
constexpr CD_keyword_s kRetainedFonts[] = {
    {"invisible", -1}, {"original", 0}, {"solid", 1}, {"dashed", 2}, {"phantom", 3}, {"centerline", 4},
    {"dotted", 5}, {"long_dashed", 6}, {"dotted_dashed", 7}, {},
};
// Coding for retainWidth, whose built-in "original" is code 0. This list is one higher, word for
// word, than kHiddenLineWidths.
constexpr CD_keyword_s kRetainedWidths[] = {{"original", 0}, {"normal", 1}, {"thick", 2}, {"thin", 3}, {}};
// Used by threadMethod_EU (built-in "ansi_simplified", code 1) and threadMethod_MU (built-in
// "iso_simplified", code 4). "none" is code 0, and eskd_simplified is the highest code, 6.
constexpr CD_keyword_s kThreadMethods[] = {
    {"none", 0}, {"ansi_simplified", 1}, {"ansi_schematic", 2}, {"ansi_detailed", 3}, {"iso_simplified", 4},
    {"iso_detailed", 5}, {"eskd_simplified", 6}, {},
};
// Shared by centerLineDisplay and datumFeatureDisplay. Both have the built-in "none", code 0, and
// neither has a target.
constexpr CD_keyword_s kGbStyle[] = {{"none", 0}, {"GBstyle", 1}, {}};
// Coding for angularSuppressZeros, whose built-in "displayZeros" is code 0. Codes 1 to 3 choose
// leading, any or trailing zeros, in that order.
constexpr CD_keyword_s kZeroSuppressions[] = {
    {"displayZeros", 0}, {"suppressLeadingZeros", 1}, {"suppressAnyZeros", 2}, {"suppressTrailingZeros", 3},
    {},
};
// Coding for AEbold, whose built-in "normal" is code 1. There is no code 0.
constexpr CD_keyword_s kBoldness[] = {{"normal", 1}, {"thick", 2}, {}};
// Coding for AEpreviewSize, whose built-in "characterSize" is code 2. The rows AEpreviewScale and
// AEpreviewCharSize_EU/_MU, which follow it, hold the numbers that the scale and character-size
// choices would use.
constexpr CD_keyword_s kPreviewSizes[] = {{"actual", 0}, {"scale", 1}, {"characterSize", 2}, {}};
// Coding for textAboveLeader, whose built-in "no" is code 0. Codes 1 to 8 come in pairs: each odd
// code is a placement, and the next even code is the same placement underlined. For example,
// bottomMax is 1 and bottomMaxUnderline is 2; topMax is 5 and topMaxUnderline is 6.
constexpr CD_keyword_s kTextAboveLeader[] = {
    {"no", 0}, {"bottomMax", 1}, {"bottomMaxUnderline", 2}, {"bottom", 3}, {"bottomUnderline", 4},
    {"topMax", 5}, {"topMaxUnderline", 6}, {"top", 7}, {"topUnderline", 8}, {},
};
// Coding for tabnoteSectionHeaderLocation, whose built-in "below" is code 2. "none" is 0.
constexpr CD_keyword_s kHeaderLocations[] = {{"none", 0}, {"above", 1}, {"below", 2}, {}};
// Coding for tabnoteSectionOverflowDirection, whose built-in "left" is code 1. The third choice,
// next_sheet, is code 3.
constexpr CD_keyword_s kOverflowDirections[] = {{"left", 1}, {"right", 2}, {"next_sheet", 3}, {}};
// Coding for tabnoteSectionAttachPoint, whose built-in "top_left" is code 1. The four corners are
// numbered with the top pair first, then the bottom pair, each left before right.
constexpr CD_keyword_s kAttachPoints[] = {
    {"top_left", 1}, {"top_right", 2}, {"bottom_left", 3}, {"bottom_right", 4}, {},
};
// Twenty-three cell formats coded 1 to 23 in the order listed, with no gaps. The tabnoteCellFormat
// row starts at "text", code 1, and "hidden" is the last, at 23.
constexpr CD_keyword_s kCellFormats[] = {
    {"text", 1}, {"float", 2}, {"fixed", 3}, {"general", 4}, {"monetary", 5}, {"comma", 6},
    {"fraction_half_size", 7}, {"fraction_three_quarter_size", 8}, {"fraction_full_size", 9},
    {"percent", 10}, {"degrees", 11}, {"hex", 12}, {"logic", 13}, {"date_dmy", 14}, {"date_dm", 15},
    {"date_my", 16}, {"date_mdy", 17}, {"date_ymd", 18}, {"date_y4md", 19}, {"date_dmy_dot", 20},
    {"time_hm", 21}, {"time_hms", 22}, {"hidden", 23}, {},
};
// Coding for tabnoteCellZeroDisplay, whose built-in "dash" is code 1. "zero" is 0 and "empty" is
// 2.
constexpr CD_keyword_s kZeroDisplays[] = {{"zero", 0}, {"dash", 1}, {"empty", 2}, {}};
// Coding for plistGrowDirection, whose built-in "up" is code 1.
constexpr CD_keyword_s kGrowDirections[] = {{"up", 1}, {"down", 2}, {}};
// Coding for plistShowLockedDeletedRowsMethod, whose built-in "strike_thru" is code 1. "ordinary"
// is 4.
constexpr CD_keyword_s kLockedRowDisplays[] = {
    {"strike_thru", 1}, {"blank", 2}, {"removed", 3}, {"ordinary", 4}, {},
};
// Coding for plistMasterModel, whose built-in "automatic" is code 2. "yes" (1) is listed before
// "no" (0), which shows that the order of the entries does not set their codes.
constexpr CD_keyword_s kMasterModel[] = {{"yes", 1}, {"no", 0}, {"automatic", 2}, {}};
// Coding for plistCalloutType, whose built-in "id_symbol_div_circle" is code 2. "none" is 0, and
// the eleven symbol shapes follow as 1 to 11.
constexpr CD_keyword_s kCalloutTypes[] = {
    {"none", 0}, {"id_symbol_circle", 1}, {"id_symbol_div_circle", 2}, {"id_symbol_down_triangle", 3},
    {"id_symbol_up_triangle", 4}, {"id_symbol_square", 5}, {"id_symbol_div_square", 6},
    {"id_symbol_hexagon", 7}, {"id_symbol_div_hexagon", 8}, {"id_symbol_quad_circle", 9},
    {"id_symbol_rounded_box", 10}, {"id_symbol_underline", 11}, {},
};
// Coding for doubleDimsToSymmCenterlines, whose built-in "doubleValue" is code 1.
constexpr CD_keyword_s kSymmetricDimensions[] = {{"doNotDoubleValue", 0}, {"doubleValue", 1}, {}};
// Coding for SFraUnitsOption, whose built-in "RoughnessGrade" is code 1. Its keywords are
// capitalized, so they are spelled differently from the lowercase words in most lists here.
constexpr CD_keyword_s kRaUnits[] = {{"Micrometers", 0}, {"RoughnessGrade", 1}, {}};
// Coding for alignmentMethod, whose built-in "Drag" is code 0. No keyword has code 1;
// RelativeToView starts the rest at 2 and they run to CharacterOffset at 7.
constexpr CD_keyword_s kAlignmentMethods[] = {
    {"Drag", 0}, {"RelativeToView", 2}, {"HorizontalAlignment", 3}, {"VerticalAlignment", 4},
    {"AlignedWithDimensionLines", 5}, {"AtAPoint", 6}, {"CharacterOffset", 7}, {},
};
// Coding for rubberbandingStyle, whose built-in "textWithGeometry" is code 1.
constexpr CD_keyword_s kRubberbandingStyles[] = {{"textBox", 0}, {"textWithGeometry", 1}, {}};
// Coding for simplifySmallFeatures, whose built-in "show" is code 0. The companion row
// smallFeatureTolerancePercent is held to kTenthToFive.
constexpr CD_keyword_s kSmallFeatures[] = {{"show", 0}, {"simplify", 1}, {"hide", 2}, {}};
// Shared by the three TextLabelType rows of the detail, section and other view labels. Their
// built-ins are "letter" (2), "letter" (2) and "name" (1).
constexpr CD_keyword_s kLabelTypes[] = {{"name", 1}, {"letter", 2}, {}};
// Shared by the three LetterFormat rows. Detail and other views start at "single" (1) and section
// views at "dashed" (2).
constexpr CD_keyword_s kLetterFormats[] = {{"single", 1}, {"dashed", 2}, {}};
// Shared by the three ViewScalePosition rows, each with the built-in "below", code 2.
constexpr CD_keyword_s kScalePositions[] = {{"above", 1}, {"below", 2}, {"before", 3}, {"after", 4}, {}};
// Shared by the three ViewLabelPosition rows, each with the built-in "below", code 2. Only above
// and below are offered, with the same codes as the first two entries of kScalePositions.
constexpr CD_keyword_s kLabelPositions[] = {{"above", 1}, {"below", 2}, {}};
// Shared by the three ScaleValueFormat rows, each with the built-in "ratio", code 1.
constexpr CD_keyword_s kScaleValueFormats[] = {{"ratio", 1}, {"fraction", 2}, {"decimal", 3}, {}};
// Used by weldSymbolStandard_EU ("ANSI", code 0) and weldSymbolStandard_MU ("ISO", code 1). These
// rows are QK_STRING yet still tested against this list. The keywords are uppercase, unlike the
// lowercase "ansi" and "iso" of kCheckStandards.
constexpr CD_keyword_s kWeldStandards[] = {{"ANSI", 0}, {"ISO", 1}, {"DIN", 2}, {"JIS", 3}, {}};
// Coding for symbolInstanceDialogTextPreference, whose built-in "letteringPreferences" is code 0.
constexpr CD_keyword_s kTextPreferences[] = {{"letteringPreferences", 0}, {"symbolDefinition", 1}, {}};
// Coding for symbolInstanceDialogSymbolColor, whose built-in "symbolPreference" is code 0.
// "symbolDefinition" is 1, the same word and code as in kTextPreferences.
constexpr CD_keyword_s kSymbolColours[] = {{"symbolPreference", 0}, {"symbolDefinition", 1}, {}};
// Shared by narrowDimensionDisplayType_EU and _MU, which both have the built-in "none", code 0.
// This twin differs only in which unit rule may write it. textAboveStub (3) and textAfterStub (4)
// have the same codes in kChamferStubs.
constexpr CD_keyword_s kNarrowDisplayTypes[] = {
    {"none", 0}, {"noLeader", 1}, {"withLeaderNoStub", 2}, {"textAboveStub", 3}, {"textAfterStub", 4}, {},
};
// Coding for narrowDimensionTextOrientation, whose built-in "horizontal" is code 0.
constexpr CD_keyword_s kNarrowOrientations[] = {{"horizontal", 0}, {"parallel", 1}, {}};
// Coding for narrowDimensionArrowheadType, whose built-in "filledDot" is code -1. Codes 1 to 6
// match kArrowheadTypes under longer names: closedArrow is closed, openArrow is open, and cross,
// dot, originSymbol and none are unchanged. filledDot (-1) and filledArrow (0) are added below
// them.
constexpr CD_keyword_s kNarrowArrowheads[] = {
    {"filledDot", -1}, {"filledArrow", 0}, {"closedArrow", 1}, {"openArrow", 2}, {"cross", 3}, {"dot", 4},
    {"originSymbol", 5}, {"none", 6}, {},
};
// Coding for detailVwLabelParentType, whose built-in "embedded" is code 4. "none" is 0.
constexpr CD_keyword_s kParentTypes[] = {
    {"none", 0}, {"boundary", 1}, {"note", 2}, {"label", 3}, {"embedded", 4}, {},
};
// Coding for chamferDimensionForm, whose built-in "symbol_c" is code 1. The text drawn for it
// comes from chamferDimensionSymbolName, whose built-in is "C".
constexpr CD_keyword_s kChamferForms[] = {
    {"symbol_c", 1}, {"size", 2}, {"sizeAngle", 3}, {"angleSize", 4}, {},
};
// Coding for chamferDimensionStub, whose built-in "textAboveLeader" is code 1. Codes 3 and 4 match
// the same words in kNarrowDisplayTypes.
constexpr CD_keyword_s kChamferStubs[] = {
    {"textAboveLeader", 1}, {"textAfterLeader", 2}, {"textAboveStub", 3}, {"textAfterStub", 4}, {},
};
// Coding for chamferDimensionLeader, whose built-in "perpendicular" is code 1.
constexpr CD_keyword_s kChamferLeaders[] = {{"perpendicular", 1}, {"parallel", 2}, {"linearChamfer", 3}, {}};
// Coding for chamferDimensionSymbol, whose built-in "prefix" is code 2. In this list "none" is 1,
// not 0 as it is in most lists here.
constexpr CD_keyword_s kChamferSymbols[] = {{"none", 1}, {"prefix", 2}, {"suffix", 3}, {}};
constexpr CD_keyword_s kInspectionDisplays[] = {{"Inspection", 1}, {"noInspection", 0}, {}};
// Coding for referenceDisplayType, whose built-in "noReference" is code 0. It is built in the same
// way as kInspectionDisplays.
constexpr CD_keyword_s kReferenceDisplays[] = {{"Reference", 1}, {"noReference", 0}, {}};
// Coding for previewStyle, whose built-in "Shaded" is code 3. One keyword, "Hidden Wireframe",
// contains a space, so a value is matched against the whole phrase.
constexpr CD_keyword_s kPreviewStyles[] = {
    {"Border", 0}, {"Wireframe", 1}, {"Hidden Wireframe", 2}, {"Shaded", 3}, {},
};
// Coding for plistCalloutLeaderPlacement, whose built-in "Plain" is code 0. Three keywords contain
// spaces.
constexpr CD_keyword_s kLeaderPlacements[] = {
    {"Plain", 0}, {"All Around", 1}, {"No Stub", 2}, {"Extension Line", 3}, {},
};
// Coding for inheritGdt, whose built-in "None" is code 0. Its keywords are capitalized and may
// contain spaces.
constexpr CD_keyword_s kGdtInheritance[] = {{"None", 0}, {"In Drawing Plane", 1}, {"From Model View", 2}, {}};

// ---- Bounds -----------------------------------------------------------------

constexpr LowerBound kAboveOne = above(1.0);
// Used by the eight decimal-place rows: dimension, tolerance, dual dimension and dual tolerance,
// each in _EU and _MU. All are QK_FINTEGER_BF rows that write acom bit fields. Their built-ins 3,
// 1, 3, 2, 2, 3, 2 and 4 all lie inside 0 to 9.
constexpr RangeBounds kZeroToNine = between(at_least(0.0), at_most(9.0));
// Used only by areafillPattern, whose built-in 1 sits on the lower end. The row writes
// dimspc.areaFillMaterial.
constexpr RangeBounds kOneToTen = between(at_least(1.0), at_most(10.0));
// Used only by smallFeatureTolerancePercent, whose built-in 1.0 lies inside 0.1 to 5.
constexpr RangeBounds kTenthToFive = between(at_least(0.1), at_most(5.0));
// Used only by symbolIconSize, whose built-in 24 lies inside 16 to 128.
constexpr RangeBounds kSixteenTo128 = between(at_least(16.0), at_most(128.0));

// ---- Long built-in values ----------------------------------------------------

constexpr const char* kCharSizeMenu =
    "0.25 0.5 0.75 1.0 1.25 1.5 1.75 2.0 2.25 2.5 2.75 3.0 3.25 3.5 3.75 4.0";
// The built-in of tabnoteCellFitMethods, three words separated by spaces. That row is QK_NONE with
// no target and no test, so this text is only ever returned by a query by name.
constexpr const char* kCellFitMethods = "wrap auto_size_row auto_size_text";
// The built-in of vwLabelIncludedLetters: A to Z without I, O and Q, which makes 23 letters. Those
// three are the letters of vwLabelExcludedLetters, and vwLabelInitialLetter "A" is the first
// letter here. Adding a letter to one of the two rows without removing it from the other would
// list it both as included and as excluded.
constexpr const char* kLabelLetters = "ABCDEFGHJKLMNPRSTUVWXYZ";

// ---- Targets ------------------------------------------------------------------

// The sheet name of new drawings, a counted text of 32 characters.
constexpr Target kDrawingName = text(drawui.drawingNameLength, drawui.drawingName);

// ---- The table -----------------------------------------------------------------

// clang-format off
constexpr Row kDrafting[] = {
    // name                                  built-in                type            target                                         test
    {"drawingName_EU",                       "SH1",                  QK_STRING,      kDrawingName,                                  nullptr},
    {"drawingName_MU",                       "SHT1",                 QK_STRING,      kDrawingName,                                  nullptr},
    {"textArrowPlacement",                   "arrowAuto",            QK_VALUE_BF,    bits(acom_fields::textArrowPlacement),         one_of(kArrowPlacements)},
    {"leaderOrientation",                    "left",                 QK_VALUE_BF,    bits(acom_fields::leaderOrientation),          one_of(kLeaderOrientations)},
    {"extensionLines",                       "twoExtLines",          QK_VALUE_BF,    bits(acom_fields::extensionLines),             one_of(kExtensionLines)},
    {"dimensionDecimalPlaces_EU",            "3",                    QK_FINTEGER_BF, bits(acom_fields::dimensionDecimalPlaces),     range(kZeroToNine)},
    {"dimensionDecimalPlaces_MU",            "1",                    QK_FINTEGER_BF, bits(acom_fields::dimensionDecimalPlaces),     range(kZeroToNine)},
    {"toleranceDecimalPlaces_EU",            "3",                    QK_FINTEGER_BF, bits(acom_fields::toleranceDecimalPlaces),     range(kZeroToNine)},
    {"toleranceDecimalPlaces_MU",            "2",                    QK_FINTEGER_BF, bits(acom_fields::toleranceDecimalPlaces),     range(kZeroToNine)},
    {"fractionDenominator",                  "sixteenth",            QK_VALUE_BF,    bits(acom_fields::fractionDenominator),        one_of(kFractionDenominators)},
    {"toleranceType",                        "noTolerance",          QK_VALUE_BF,    bits(acom_fields::toleranceType),              one_of(kToleranceTypes)},
    {"appendedTextSite_EU",                  "below",                QK_VALUE_BF,    bits(acom_fields::appendedTextSite),           one_of(kAppendedTextSites)},
    {"appendedTextSite_MU",                  "after",                QK_VALUE_BF,    bits(acom_fields::appendedTextSite),           one_of(kAppendedTextSites)},
    {"textOrientation_EU",                   "horizontal",           QK_VALUE_BF,    bits(acom_fields::textOrientation),            one_of(kTextOrientations)},
    {"textOrientation_MU",                   "overDimLine",          QK_VALUE_BF,    bits(acom_fields::textOrientation),            one_of(kTextOrientations)},
    {"horizontalTextJust",                   "left",                 QK_VALUE_BF,    bits(acom_fields::horizontalTextJust),         one_of(kLeftCenterRight)},
    {"diaRadPlacementSite",                  "before",               QK_VALUE_BF,    bits(acom_fields::diaRadPlacementSite),        one_of(kDiaRadSites)},
    {"tolerancePlacementSite",               "after",                QK_VALUE_BF,    bits(acom_fields::tolerancePlacementSite),     one_of(kToleranceSites)},
    {"dualDimensionsMethod",                 "nonDual",              QK_VALUE_BF,    bits(acom_fields::dualDimensionsMethod),       one_of(kDualDimensionMethods)},
    {"dualDimensionsUnits_EU",               "mm",                   QK_VALUE_BF,    bits(acom_fields::dualDimensionsUnits),        one_of(kLengthUnits)},
    {"dualDimensionsUnits_MU",               "inches",               QK_VALUE_BF,    bits(acom_fields::dualDimensionsUnits),        one_of(kLengthUnits)},
    {"verticalTextJust",                     "top",                  QK_VALUE_BF,    bits(acom_fields::verticalTextJust),           one_of(kTopMiddleBottom)},
    {"dualDimensionDecimalPlaces_EU",        "2",                    QK_FINTEGER_BF, bits(acom_fields::dualDimensionDecimalPlaces), range(kZeroToNine)},
    {"dualDimensionDecimalPlaces_MU",        "3",                    QK_FINTEGER_BF, bits(acom_fields::dualDimensionDecimalPlaces), range(kZeroToNine)},
    {"dualToleranceDecimalPlaces_EU",        "2",                    QK_FINTEGER_BF, bits(acom_fields::dualToleranceDecimalPlaces), range(kZeroToNine)},
    {"dualToleranceDecimalPlaces_MU",        "4",                    QK_FINTEGER_BF, bits(acom_fields::dualToleranceDecimalPlaces), range(kZeroToNine)},
    {"dualFractionDenominator",              "sixteenth",            QK_VALUE_BF,    bits(acom_fields::dualFractionDenominator),    one_of(kFractionDenominators)},
    {"linearUnits_EU",                       "inches",               QK_VALUE_BF,    bits(acom_fields::linearUnits),                one_of(kLengthUnits)},
    {"linearUnits_MU",                       "mm",                   QK_VALUE_BF,    bits(acom_fields::linearUnits),                one_of(kLengthUnits)},
    {"angularUnits",                         "degreesMinutes",       QK_VALUE_BF,    bits(acom_fields::angularUnits),               one_of(kAngularUnits)},
    {"decimalPoint_EU",                      "period",               QK_VALUE_BF,    bits(acom_fields::decimalPoint),               one_of(kDecimalPoints)},
    {"decimalPoint_MU",                      "comma",                QK_VALUE_BF,    bits(acom_fields::decimalPoint),               one_of(kDecimalPoints)},
    {"arrowhead1Type",                       "closed",               QK_VALUE_BF,    bits(acom_fields::arrowhead1Type),             one_of(kArrowheadTypes)},
    {"entitySite",                           "middleCenter",         QK_VALUE_BF,    bits(acom_fields::entitySite),                 one_of(kEntitySites)},
    {"runoutArrowFilled",                    "no",                   QK_VALUE_BF,    bits(cdcom_fields::runoutArrowFilled),         one_of(kYesNo)},
    {"arrowhead2Type",                       "closed",               QK_VALUE_BF,    bits(cdcom_fields::arrowhead2Type),            one_of(kArrowheadTypes)},
    {"radiusDisplay",                        "enable",               QK_VALUE_BF,    bits(cdcom_fields::radiusDisplay),             one_of(kRadiusDisplays)},
    {"filledArrowheads",                     "no",                   QK_VALUE_BF,    bits(cdcom_fields::filledArrowheads),          one_of(kYesNo)},
    {"dimTrailingZeros_EU",                  "no",                   QK_VALUE_BF,    bits(cdcom_fields::dimTrailingZeros),          one_of(kYesNo)},
    {"dimTrailingZeros_MU",                  "yes",                  QK_VALUE_BF,    bits(cdcom_fields::dimTrailingZeros),          one_of(kYesNo)},
    {"dimLineBetweenExtLine",                "no",                   QK_VALUE_BF,    bits(cdcom_fields::dimLineBetweenExtLine),     one_of(kYesNo)},
    {"extensionLineAngle",                   "0.0",                  QK_ANGLE,       field(acom_fields::extensionLineAngle),        nullptr},
    {"toleranceUpperValue_IN",               "0.005",                QK_FREAL,       field(acom_fields::toleranceUpperValueInch),   nullptr},
    {"toleranceLowerValue_IN",               "-0.005",               QK_FREAL,       field(acom_fields::toleranceLowerValueInch),   nullptr},
    {"toleranceUpperValue_SI",               "0.1",                  QK_FREAL,       field(cdcom.toleranceUpperValueSI),            nullptr},
    {"toleranceLowerValue_SI",               "-0.1",                 QK_FREAL,       field(cdcom.toleranceLowerValueSI),            nullptr},
    {"textAngle",                            "0.0",                  QK_ANGLE,       field(acom_fields::textAngle),                 nullptr},
    {"idSymbolSize_EU",                      "1.25",                 QK_FREAL,       field(acom_fields::idSymbolSize),              lower(kAtLeastZero)},
    {"idSymbolSize_MU",                      "0.5",                  QK_FREAL,       field(acom_fields::idSymbolSize),              lower(kAtLeastZero)},
    {"arrowSize_EU",                         "0.125",                QK_FREAL,       field(acom_fields::arrowSize),                 lower(kAtLeastZero)},
    {"arrowSize_MU",                         "3.175",                QK_FREAL,       field(acom_fields::arrowSize),                 lower(kAtLeastZero)},
    {"textLine_EU",                          "0.0625",               QK_FREAL,       field(acom_fields::textLine),                  lower(kAtLeastZero)},
    {"textLine_MU",                          "1.5875",               QK_FREAL,       field(acom_fields::textLine),                  lower(kAtLeastZero)},
    {"pointLine1_EU",                        "0.0625",               QK_FREAL,       field(acom_fields::pointLine1),                lower(kAtLeastZero)},
    {"pointLine1_MU",                        "1.5875",               QK_FREAL,       field(acom_fields::pointLine1),                lower(kAtLeastZero)},
    {"lineArrow_EU",                         "0.125",                QK_FREAL,       field(acom_fields::lineArrow),                 lower(kAtLeastZero)},
    {"lineArrow_MU",                         "3.175",                QK_FREAL,       field(acom_fields::lineArrow),                 lower(kAtLeastZero)},
    {"stubbSize_EU",                         "0.25",                 QK_FREAL,       field(acom_fields::stubbSize),                 lower(kAtLeastZero)},
    {"stubbSize_MU",                         "6.35",                 QK_FREAL,       field(acom_fields::stubbSize),                 lower(kAtLeastZero)},
    {"frameSize",                            "2.0",                  QK_FREAL,       field(cdcom.frameSize),                        lower(kAboveOne)},
    {"runoutArrowFilledDistance_EU",         "0.002",                QK_FREAL,       field(cdcom.runoutArrowFilledDistance),        lower(kAtLeastZero)},
    {"runoutArrowFilledDistance_MU",         "0.0508",               QK_FREAL,       field(cdcom.runoutArrowFilledDistance),        lower(kAtLeastZero)},
    {"pointLine2_EU",                        "0.0625",               QK_FREAL,       field(cdcom.pointLine2),                       lower(kAtLeastZero)},
    {"pointLine2_MU",                        "1.5875",               QK_FREAL,       field(cdcom.pointLine2),                       lower(kAtLeastZero)},
    {"centerlineExtension_EU",               "0.25",                 QK_FREAL,       field(cdcom.centerlineExtension),              lower(kAtLeastZero)},
    {"centerlineExtension_MU",               "6.35",                 QK_FREAL,       field(cdcom.centerlineExtension),              lower(kAtLeastZero)},
    {"centerlineGap_EU",                     "0.0625",               QK_FREAL,       field(cdcom.centerlineGap),                    lower(kAtLeastZero)},
    {"centerlineGap_MU",                     "1.5875",               QK_FREAL,       field(cdcom.centerlineGap),                    lower(kAtLeastZero)},
    {"centerlineXsize_EU",                   "0.125",                QK_FREAL,       field(cdcom.centerlineXsize),                  lower(kAtLeastZero)},
    {"centerlineXsize_MU",                   "3.175",                QK_FREAL,       field(cdcom.centerlineXsize),                  lower(kAtLeastZero)},
    {"centerlineAngle",                      "0.0",                  QK_ANGLE,       field(cdcom.centerlineAngle),                  nullptr},
    {"intersectExtension_EU",                "0.125",                QK_FREAL,       field(cdcom.intersectExtension),               lower(kAtLeastZero)},
    {"intersectExtension_MU",                "3.175",                QK_FREAL,       field(cdcom.intersectExtension),               lower(kAtLeastZero)},
    {"targetPointSize_EU",                   "0.25",                 QK_FREAL,       field(cdcom.targetPointSize),                  lower(kAtLeastZero)},
    {"targetPointSize_MU",                   "6.35",                 QK_FREAL,       field(cdcom.targetPointSize),                  lower(kAtLeastZero)},
    {"targetPointAngle",                     "0.0",                  QK_ANGLE,       field(cdcom.targetPointAngle),                 nullptr},
    {"filledDistance_EU",                    "0.002",                QK_FREAL,       field(cdcom.filledDistance),                   lower(kAtLeastZero)},
    {"filledDistance_MU",                    "0.0508",               QK_FREAL,       field(cdcom.filledDistance),                   lower(kAtLeastZero)},
    {"includedAngle",                        "30.0",                 QK_ANGLE,       field(cdcom.includedAngle),                    nullptr},
    {"dotDiameter_EU",                       "0.04",                 QK_FREAL,       field(cdcom.dotDiameter),                      lower(kAtLeastZero)},
    {"dotDiameter_MU",                       "1.016",                QK_FREAL,       field(cdcom.dotDiameter),                      lower(kAtLeastZero)},
    {"dimTextCharSize_EU",                   "0.125",                QK_FREAL,       field(cdcom.dimTextLettering.charSize),        lower(kAboveZero)},
    {"dimTextCharSize_MU",                   "3.175",                QK_FREAL,       field(cdcom.dimTextLettering.charSize),        lower(kAboveZero)},
    {"dimTextAspectRatio",                   "1.0",                  QK_FREAL,       field(cdcom.dimTextLettering.aspectRatio),     lower(kAtLeastZero)},
    {"dimTextSpaceFactor",                   "1.0",                  QK_FREAL,       field(cdcom.dimTextLettering.spaceFactor),     lower(kAtLeastZero)},
    {"dimTextLineFactor",                    "1.0",                  QK_FREAL,       field(cdcom.dimTextLettering.lineFactor),      lower(kAtLeastZero)},
    {"tolTextCharSize_EU",                   "0.125",                QK_FREAL,       field(cdcom.tolTextLettering.charSize),        lower(kAboveZero)},
    {"tolTextCharSize_MU",                   "3.175",                QK_FREAL,       field(cdcom.tolTextLettering.charSize),        lower(kAboveZero)},
    {"tolTextAspectRatio",                   "1.0",                  QK_FREAL,       field(cdcom.tolTextLettering.aspectRatio),     lower(kAtLeastZero)},
    {"tolTextSpaceFactor",                   "1.0",                  QK_FREAL,       field(cdcom.tolTextLettering.spaceFactor),     lower(kAtLeastZero)},
    {"tolTextLineFactor",                    "1.0",                  QK_FREAL,       field(cdcom.tolTextLettering.lineFactor),      lower(kAtLeastZero)},
    {"appTextCharSize_EU",                   "0.125",                QK_FREAL,       field(cdcom.appTextLettering.charSize),        lower(kAboveZero)},
    {"appTextCharSize_MU",                   "3.175",                QK_FREAL,       field(cdcom.appTextLettering.charSize),        lower(kAboveZero)},
    {"appTextAspectRatio",                   "1.0",                  QK_FREAL,       field(cdcom.appTextLettering.aspectRatio),     lower(kAtLeastZero)},
    {"appTextSpaceFactor",                   "1.0",                  QK_FREAL,       field(cdcom.appTextLettering.spaceFactor),     lower(kAtLeastZero)},
    {"appTextLineFactor",                    "1.0",                  QK_FREAL,       field(cdcom.appTextLettering.lineFactor),      lower(kAtLeastZero)},
    {"draftTextCharSize_EU",                 "0.125",                QK_FREAL,       field(cdcom.draftTextLettering.charSize),      lower(kAboveZero)},
    {"draftTextCharSize_MU",                 "3.175",                QK_FREAL,       field(cdcom.draftTextLettering.charSize),      lower(kAboveZero)},
    {"draftTextAspectRatio",                 "1.0",                  QK_FREAL,       field(cdcom.draftTextLettering.aspectRatio),   lower(kAtLeastZero)},
    {"draftTextSpaceFactor",                 "1.0",                  QK_FREAL,       field(cdcom.draftTextLettering.spaceFactor),   lower(kAtLeastZero)},
    {"draftTextLineFactor",                  "1.0",                  QK_FREAL,       field(cdcom.draftTextLettering.lineFactor),    lower(kAtLeastZero)},
    {"diaRadSymAndDimTextDistance",          "1.0",                  QK_FREAL,       field(cdcom.diaRadSymAndDimTextDistance),      lower(kAtLeastZero)},
    {"fractionType",                         "decimal",              QK_VALUE,       field(cdcom.fractionType),                     one_of(kFractionTypes)},
    {"dualDimensionsFractions",              "decimal",              QK_VALUE,       field(cdcom.dualDimensionsFractions),          one_of(kFractionTypes)},
    {"arrowDisplay",                         "twoArrows",            QK_VALUE,       field(cdcom.arrowDisplay),                     one_of(kArrowDisplays)},
    {"extensionLine1Color_EU",               "101",                  QK_COLOR,       field(cdcom.extensionLine1.colour),            one_of(kColourNumbers)},
    {"extensionLine1Color_MU",               "98",                   QK_COLOR,       field(cdcom.extensionLine1.colour),            one_of(kColourNumbers)},
    {"extensionLine1Font",                   "solid",                QK_VALUE,       field(cdcom.extensionLine1.font),              one_of(kDraftingFonts)},
    {"extensionLine1Width",                  "thin",                 QK_VALUE,       field(cdcom.extensionLine1.width),             one_of(kDraftingWidths)},
    {"extensionLine2Color_EU",               "101",                  QK_COLOR,       field(cdcom.extensionLine2.colour),            one_of(kColourNumbers)},
    {"extensionLine2Color_MU",               "98",                   QK_COLOR,       field(cdcom.extensionLine2.colour),            one_of(kColourNumbers)},
    {"extensionLine2Font",                   "solid",                QK_VALUE,       field(cdcom.extensionLine2.font),              one_of(kDraftingFonts)},
    {"extensionLine2Width",                  "thin",                 QK_VALUE,       field(cdcom.extensionLine2.width),             one_of(kDraftingWidths)},
    {"arrowLine1Color_EU",                   "101",                  QK_COLOR,       field(cdcom.arrowLine1.colour),                one_of(kColourNumbers)},
    {"arrowLine1Color_MU",                   "44",                   QK_COLOR,       field(cdcom.arrowLine1.colour),                one_of(kColourNumbers)},
    {"arrowLine1Font",                       "solid",                QK_VALUE,       field(cdcom.arrowLine1.font),                  one_of(kDraftingFonts)},
    {"arrowLine1Width",                      "thin",                 QK_VALUE,       field(cdcom.arrowLine1.width),                 one_of(kDraftingWidths)},
    {"arrowLine2Color_EU",                   "101",                  QK_COLOR,       field(cdcom.arrowLine2.colour),                one_of(kColourNumbers)},
    {"arrowLine2Color_MU",                   "44",                   QK_COLOR,       field(cdcom.arrowLine2.colour),                one_of(kColourNumbers)},
    {"arrowLine2Font",                       "solid",                QK_VALUE,       field(cdcom.arrowLine2.font),                  one_of(kDraftingFonts)},
    {"arrowLine2Width",                      "thin",                 QK_VALUE,       field(cdcom.arrowLine2.width),                 one_of(kDraftingWidths)},
    {"arrowHead1Color_EU",                   "101",                  QK_COLOR,       field(cdcom.arrowHead1.colour),                one_of(kColourNumbers)},
    {"arrowHead1Color_MU",                   "44",                   QK_COLOR,       field(cdcom.arrowHead1.colour),                one_of(kColourNumbers)},
    {"arrowHead1Font",                       "solid",                QK_VALUE,       field(cdcom.arrowHead1.font),                  one_of(kDraftingFonts)},
    {"arrowHead1Width",                      "thin",                 QK_VALUE,       field(cdcom.arrowHead1.width),                 one_of(kDraftingWidths)},
    {"arrowHead2Color_EU",                   "101",                  QK_COLOR,       field(cdcom.arrowHead2.colour),                one_of(kColourNumbers)},
    {"arrowHead2Color_MU",                   "44",                   QK_COLOR,       field(cdcom.arrowHead2.colour),                one_of(kColourNumbers)},
    {"arrowHead2Font",                       "solid",                QK_VALUE,       field(cdcom.arrowHead2.font),                  one_of(kDraftingFonts)},
    {"arrowHead2Width",                      "thin",                 QK_VALUE,       field(cdcom.arrowHead2.width),                 one_of(kDraftingWidths)},
    {"gdtColor",                             "101",                  QK_COLOR,       field(cdcom.gdt.colour),                       one_of(kColourNumbers)},
    {"gdtFont",                              "solid",                QK_VALUE,       field(cdcom.gdt.font),                         one_of(kDraftingFonts)},
    {"gdtWidth",                             "thin",                 QK_VALUE,       field(cdcom.gdt.width),                        one_of(kDraftingWidths)},
    {"idSymbolColor_EU",                     "101",                  QK_COLOR,       field(cdcom.idSymbol.colour),                  one_of(kColourNumbers)},
    {"idSymbolColor_MU",                     "98",                   QK_COLOR,       field(cdcom.idSymbol.colour),                  one_of(kColourNumbers)},
    {"idSymbolFont",                         "solid",                QK_VALUE,       field(cdcom.idSymbol.font),                    one_of(kDraftingFonts)},
    {"idSymbolWidth",                        "thin",                 QK_VALUE,       field(cdcom.idSymbol.width),                   one_of(kDraftingWidths)},
    {"centerlineColor_EU",                   "101",                  QK_COLOR,       field(cdcom.centerline.colour),                one_of(kColourNumbers)},
    {"centerlineColor_MU",                   "82",                   QK_COLOR,       field(cdcom.centerline.colour),                one_of(kColourNumbers)},
    {"centerlineWidth",                      "thin",                 QK_VALUE,       field(cdcom.centerline.width),                 one_of(kDraftingWidths)},
    {"intersectionColor_EU",                 "101",                  QK_COLOR,       field(cdcom.intersection.colour),              one_of(kColourNumbers)},
    {"intersectionColor_MU",                 "82",                   QK_COLOR,       field(cdcom.intersection.colour),              one_of(kColourNumbers)},
    {"intersectionFont",                     "solid",                QK_VALUE,       field(cdcom.intersection.font),                one_of(kDraftingFonts)},
    {"intersectionWidth",                    "thin",                 QK_VALUE,       field(cdcom.intersection.width),               one_of(kDraftingWidths)},
    {"targetPointColor",                     "101",                  QK_COLOR,       field(cdcom.targetPoint.colour),               one_of(kColourNumbers)},
    {"targetPointFont",                      "solid",                QK_VALUE,       field(cdcom.targetPoint.font),                 one_of(kDraftingFonts)},
    {"targetPointWidth",                     "thin",                 QK_VALUE,       field(cdcom.targetPoint.width),                one_of(kDraftingWidths)},
    {"userDefSymColor",                      "101",                  QK_COLOR,       field(cdcom.userDefSym.colour),                one_of(kColourNumbers)},
    {"userDefSymFont",                       "solid",                QK_VALUE,       field(cdcom.userDefSym.font),                  one_of(kDraftingFonts)},
    {"userDefSymWidth",                      "thin",                 QK_VALUE,       field(cdcom.userDefSym.width),                 one_of(kDraftingWidths)},
    {"crosshatchColor_EU",                   "101",                  QK_COLOR,       field(cdcom.crosshatch.colour),                one_of(kColourNumbers)},
    {"crosshatchColor_MU",                   "44",                   QK_COLOR,       field(cdcom.crosshatch.colour),                one_of(kColourNumbers)},
    {"crosshatchWidth",                      "thin",                 QK_VALUE,       field(cdcom.crosshatch.width),                 one_of(kDraftingWidths)},
    {"dimTextColor_EU",                      "101",                  QK_COLOR,       field(cdcom.dimText.colour),                   one_of(kColourNumbers)},
    {"dimTextColor_MU",                      "83",                   QK_COLOR,       field(cdcom.dimText.colour),                   one_of(kColourNumbers)},
    {"dimTextFont",                          "blockfont",            QK_NONE,        nullptr,                                       nullptr},
    {"dimTextWidth",                         "thin",                 QK_VALUE,       field(cdcom.dimText.width),                    one_of(kDraftingWidths)},
    {"tolTextColor_EU",                      "101",                  QK_COLOR,       field(cdcom.tolText.colour),                   one_of(kColourNumbers)},
    {"tolTextColor_MU",                      "155",                  QK_COLOR,       field(cdcom.tolText.colour),                   one_of(kColourNumbers)},
    {"tolTextFont",                          "blockfont",            QK_NONE,        nullptr,                                       nullptr},
    {"tolTextWidth",                         "thin",                 QK_VALUE,       field(cdcom.tolText.width),                    one_of(kDraftingWidths)},
    {"appTextColor",                         "101",                  QK_COLOR,       field(cdcom.appText.colour),                   one_of(kColourNumbers)},
    {"appTextFont",                          "blockfont",            QK_NONE,        nullptr,                                       nullptr},
    {"appTextWidth",                         "thin",                 QK_VALUE,       field(cdcom.appText.width),                    one_of(kDraftingWidths)},
    {"draftTextColor",                       "101",                  QK_COLOR,       field(cdcom.draftText.colour),                 one_of(kColourNumbers)},
    {"draftTextFont",                        "blockfont",            QK_NONE,        nullptr,                                       nullptr},
    {"draftTextWidth",                       "thin",                 QK_VALUE,       field(cdcom.draftText.width),                  one_of(kDraftingWidths)},
    {"offsetCenterPointDisplay",             "point",                QK_VALUE,       field(cdcom.offsetCenterPointDisplay),         one_of(kOffsetCenterPoints)},
    {"drawingUnits_EU",                      "inch",                 QK_VALUE,       field(drawui.drawingUnits),                    one_of(kDrawingUnits)},
    {"drawingUnits_MU",                      "si",                   QK_VALUE,       field(drawui.drawingUnits),                    one_of(kDrawingUnits)},
    {"projectionAngle",                      "third",                QK_VALUE,       field(drawui.projectionAngle),                 one_of(kProjectionAngles)},
    {"drawingHeight_EU",                     "34.0",                 QK_FREAL,       field(drawui.sheetHeight),                     lower(kAboveZero)},
    {"drawingHeight_MU",                     "594.0",                QK_FREAL,       field(drawui.sheetHeight),                     lower(kAboveZero)},
    {"drawingWidth_EU",                      "44.0",                 QK_FREAL,       field(drawui.sheetWidth),                      lower(kAboveZero)},
    {"drawingWidth_MU",                      "841.0",                QK_FREAL,       field(drawui.sheetWidth),                      lower(kAboveZero)},
    {"drawingScaleNum",                      "1.0",                  QK_FREAL,       field(drawui.scaleNumerator),                  lower(kAboveZero)},
    {"drawingScaleDen",                      "1.0",                  QK_FREAL,       field(drawui.scaleDenominator),                lower(kAboveZero)},
    {"crosshatchSpacing_EU",                 "0.25",                 QK_FREAL,       field(xhatch.distance),                        lower(kAboveZero)},
    {"crosshatchSpacing_MU",                 "6.0",                  QK_FREAL,       field(xhatch.distance),                        lower(kAboveZero)},
    {"crosshatchAngle",                      "45.0",                 QK_ANGLE,       field(xhatch.angle),                           nullptr},
    {"crosshatchTolerance_EU",               "0.01",                 QK_FREAL,       field(xhatch.tolerance),                       lower(kAtLeastZero)},
    {"crosshatchTolerance_MU",               "0.25",                 QK_FREAL,       field(xhatch.tolerance),                       lower(kAtLeastZero)},
    {"areafillPattern",                      "1",                    QK_FINTEGER,    field(dimspc.areaFillMaterial),                range(kOneToTen)},
    {"areafillScale",                        "1.0",                  QK_FREAL,       field(dimspc.areaFillScale),                   lower(kAboveZero)},
    {"areafillAngle",                        "0.0",                  QK_ANGLE,       field(dimspc.areaFillAngle),                   nullptr},
    {"solidfillDistance_EU",                 "0.002",                QK_FREAL,       nullptr,                                       lower(kAtLeastZero)},
    {"solidfillDistance_MU",                 "0.0508",               QK_FREAL,       nullptr,                                       lower(kAtLeastZero)},
    {"checkStandard_EU",                     "ansi",                 QK_VALUE,       nullptr,                                       one_of(kCheckStandards)},
    {"checkStandard_MU",                     "iso",                  QK_VALUE,       nullptr,                                       one_of(kCheckStandards)},
    {"hlColor",                              "original",             QK_COLOR,       nullptr,                                       one_of(kOriginalColour)},
    {"hlFont",                               "dashed",               QK_VALUE,       nullptr,                                       one_of(kHiddenLineFonts)},
    {"hlWidth",                              "original",             QK_VALUE,       nullptr,                                       one_of(kHiddenLineWidths)},
    {"bgDisplay",                            "on",                   QK_VALUE,       nullptr,                                       one_of(kOnOff)},
    {"hlr",                                  "on",                   QK_VALUE,       nullptr,                                       one_of(kOnOff)},
    {"ehe",                                  "off",                  QK_VALUE,       nullptr,                                       one_of(kOnOff)},
    {"sil",                                  "off",                  QK_VALUE,       nullptr,                                       one_of(kOnOff)},
    {"uvhatch",                              "off",                  QK_VALUE,       nullptr,                                       one_of(kOnOff)},
    {"smoothEdge",                           "on",                   QK_VALUE,       nullptr,                                       one_of(kOnOff)},
    {"smoothEdgeColor",                      "original",             QK_COLOR,       nullptr,                                       one_of(kOriginalColour)},
    {"smoothEdgeFont",                       "original",             QK_VALUE,       nullptr,                                       one_of(kEdgeFonts)},
    {"smoothEdgeWidth",                      "original",             QK_VALUE,       nullptr,                                       one_of(kEdgeWidths)},
    {"autoUpdate",                           "on",                   QK_VALUE,       nullptr,                                       one_of(kOnOff)},
    {"chtol",                                "0.0",                  QK_FREAL,       nullptr,                                       lower(kAtLeastZero)},
    {"delayViewUpdate",                      "off",                  QK_VALUE,       nullptr,                                       one_of(kOnOff)},
    {"delayUpdateOnCreate",                  "off",                  QK_VALUE,       nullptr,                                       one_of(kOnOff)},
    {"cursorTracking",                       "off",                  QK_VALUE,       nullptr,                                       one_of(kOnOff)},
    {"borderColor",                          "6",                    QK_COLOR,       nullptr,                                       one_of(kColourNumbers)},
    {"dimToleranceConversion",               "yes",                  QK_VALUE,       field(dimspc.convertTolerance),                one_of(kYesNo)},
    {"retainAnnotationObjects",              "yes",                  QK_VALUE,       nullptr,                                       one_of(kYesNo)},
    {"retainColor",                          "125",                  QK_COLOR,       nullptr,                                       one_of(kOriginalColour)},
    {"retainFont",                           "dashed",               QK_VALUE,       nullptr,                                       one_of(kRetainedFonts)},
    {"retainWidth",                          "original",             QK_VALUE,       nullptr,                                       one_of(kRetainedWidths)},
    {"sxviewCrosshatchDisplay",              "on",                   QK_VALUE,       nullptr,                                       one_of(kOnOff)},
    {"threadMethod_EU",                      "ansi_simplified",      QK_VALUE,       nullptr,                                       one_of(kThreadMethods)},
    {"threadMethod_MU",                      "iso_simplified",       QK_VALUE,       nullptr,                                       one_of(kThreadMethods)},
    {"threadMinAppPitch",                    "0.0",                  QK_FREAL,       nullptr,                                       nullptr},
    {"smoothEdgeGapping",                    "on",                   QK_VALUE,       nullptr,                                       one_of(kOnOff)},
    {"smoothEdgeGapSize_EU",                 "0.0625",               QK_FREAL,       nullptr,                                       lower(kAtLeastZero)},
    {"smoothEdgeGapSize_MU",                 "1.5875",               QK_FREAL,       nullptr,                                       lower(kAtLeastZero)},
    {"isect",                                "off",                  QK_VALUE,       nullptr,                                       one_of(kOnOff)},
    {"isectColor",                           "original",             QK_COLOR,       nullptr,                                       one_of(kOriginalColour)},
    {"isectFont",                            "original",             QK_VALUE,       nullptr,                                       one_of(kEdgeFonts)},
    {"isectWidth",                           "original",             QK_VALUE,       nullptr,                                       one_of(kEdgeWidths)},
    {"isectGapping",                         "on",                   QK_VALUE,       nullptr,                                       one_of(kOnOff)},
    {"isectGapSize_EU",                      "0.0625",               QK_FREAL,       nullptr,                                       lower(kAtLeastZero)},
    {"isectGapSize_MU",                      "1.5875",               QK_FREAL,       nullptr,                                       lower(kAtLeastZero)},
    {"centerLineDisplay",                    "none",                 QK_VALUE,       nullptr,                                       one_of(kGbStyle)},
    {"datumFeatureDisplay",                  "none",                 QK_VALUE,       nullptr,                                       one_of(kGbStyle)},
    {"angularToleranceUnits",                "degreesMinutes",       QK_VALUE,       nullptr,                                       one_of(kAngularUnits)},
    {"angularSuppressZeros",                 "displayZeros",         QK_VALUE,       nullptr,                                       one_of(kZeroSuppressions)},
    {"TextFont_a",                           "blockfont",            QK_STRING,      nullptr,                                       nullptr},
    {"TextFont_b",                           "blockfont",            QK_STRING,      nullptr,                                       nullptr},
    {"TextFont_c",                           "blockfont",            QK_STRING,      nullptr,                                       nullptr},
    {"TextFont_d",                           "blockfont",            QK_STRING,      nullptr,                                       nullptr},
    {"TextFont_e",                           "blockfont",            QK_STRING,      nullptr,                                       nullptr},
    {"TextFont_f",                           "blockfont",            QK_STRING,      nullptr,                                       nullptr},
    {"TextFont_g",                           "blockfont",            QK_STRING,      nullptr,                                       nullptr},
    {"TextFont_h",                           "blockfont",            QK_STRING,      nullptr,                                       nullptr},
    {"TextFont_i",                           "blockfont",            QK_STRING,      nullptr,                                       nullptr},
    {"TextFont_j",                           "blockfont",            QK_STRING,      nullptr,                                       nullptr},
    {"TextFont_k",                           "blockfont",            QK_STRING,      nullptr,                                       nullptr},
    {"TextFont_l",                           "blockfont",            QK_STRING,      nullptr,                                       nullptr},
    {"TextFont_m",                           "blockfont",            QK_STRING,      nullptr,                                       nullptr},
    {"TextFont_n",                           "blockfont",            QK_STRING,      nullptr,                                       nullptr},
    {"AEcharSizeMenu",                       kCharSizeMenu,          QK_LIST,        nullptr,                                       nullptr},
    {"AEbold",                               "normal",               QK_VALUE,       nullptr,                                       one_of(kBoldness)},
    {"AEitalic",                             "0.0",                  QK_FREAL,       nullptr,                                       nullptr},
    {"AErows",                               "10",                   QK_FINTEGER,    nullptr,                                       lower(kAboveZero)},
    {"AEcolumns",                            "30",                   QK_FINTEGER,    nullptr,                                       lower(kAboveZero)},
    {"AEverticalText",                       "off",                  QK_VALUE,       nullptr,                                       one_of(kOnOff)},
    {"AEpreviewSize",                        "characterSize",        QK_VALUE,       nullptr,                                       one_of(kPreviewSizes)},
    {"AEpreviewScale",                       "1.0",                  QK_FREAL,       nullptr,                                       lower(kAboveZero)},
    {"AEpreviewCharSize_EU",                 "0.125",                QK_FREAL,       nullptr,                                       lower(kAboveZero)},
    {"AEpreviewCharSize_MU",                 "3.175",                QK_FREAL,       nullptr,                                       lower(kAboveZero)},
    {"textAboveLeader",                      "no",                   QK_VALUE,       nullptr,                                       one_of(kTextAboveLeader)},
    {"tabnoteInitialNumberOfRows",           "5",                    QK_FINTEGER,    nullptr,                                       lower(kAboveZero)},
    {"tabnoteInitialNumberOfColumns",        "3",                    QK_FINTEGER,    nullptr,                                       lower(kAboveZero)},
    {"tabnoteInitialRowHeight_EU",           "0.25",                 QK_FREAL,       nullptr,                                       lower(kAboveZero)},
    {"tabnoteInitialRowHeight_MU",           "6.0",                  QK_FREAL,       nullptr,                                       lower(kAboveZero)},
    {"tabnoteInitialColumnWidth_EU",         "1.0",                  QK_FREAL,       nullptr,                                       lower(kAboveZero)},
    {"tabnoteInitialColumnWidth_MU",         "25.0",                 QK_FREAL,       nullptr,                                       lower(kAboveZero)},
    {"tabnoteSectionHeaderLocation",         "below",                QK_VALUE,       nullptr,                                       one_of(kHeaderLocations)},
    {"tabnoteSectionMaxHeight_EU",           "0.0",                  QK_FREAL,       nullptr,                                       nullptr},
    {"tabnoteSectionMaxHeight_MU",           "0.0",                  QK_FREAL,       nullptr,                                       nullptr},
    {"tabnoteSectionOverflowDirection",      "left",                 QK_VALUE,       nullptr,                                       one_of(kOverflowDirections)},
    {"tabnoteSectionOverflowSpacing_EU",     "0.25",                 QK_FREAL,       nullptr,                                       nullptr},
    {"tabnoteSectionOverflowSpacing_MU",     "6.0",                  QK_FREAL,       nullptr,                                       nullptr},
    {"tabnoteSectionUseDoubleWidthBorder",   "no",                   QK_VALUE,       nullptr,                                       one_of(kYesNo)},
    {"tabnoteSectionBorderWidth_EU",         "0.02",                 QK_FREAL,       nullptr,                                       nullptr},
    {"tabnoteSectionBorderWidth_MU",         "0.5",                  QK_FREAL,       nullptr,                                       nullptr},
    {"tabnoteSectionAttachPoint",            "top_left",             QK_VALUE,       nullptr,                                       one_of(kAttachPoints)},
    {"tabnoteCellFormat",                    "text",                 QK_VALUE,       nullptr,                                       one_of(kCellFormats)},
    {"tabnoteCellPrecision",                 "2",                    QK_FINTEGER,    nullptr,                                       lower(kAtLeastZero)},
    {"tabnoteCellZeroDisplay",               "dash",                 QK_VALUE,       nullptr,                                       one_of(kZeroDisplays)},
    {"tabnoteCellHorizJust",                 "left",                 QK_VALUE,       nullptr,                                       one_of(kLeftCenterRight)},
    {"tabnoteCellVertJust",                  "middle",               QK_VALUE,       nullptr,                                       one_of(kTopMiddleBottom)},
    {"tabnoteCellTextSlant",                 "0.0",                  QK_FREAL,       nullptr,                                       nullptr},
    {"tabnoteCellTextIsVertical",            "no",                   QK_VALUE,       nullptr,                                       one_of(kYesNo)},
    {"tabnoteCellFitMethods",                kCellFitMethods,        QK_NONE,        nullptr,                                       nullptr},
    {"plistGrowDirection",                   "up",                   QK_VALUE,       nullptr,                                       one_of(kGrowDirections)},
    {"plistShowLockedDeletedRowsMethod",     "strike_thru",          QK_VALUE,       nullptr,                                       one_of(kLockedRowDisplays)},
    {"plistMasterModel",                     "automatic",            QK_VALUE,       nullptr,                                       one_of(kMasterModel)},
    {"plistTopLevelOnly",                    "no",                   QK_VALUE,       nullptr,                                       one_of(kYesNo)},
    {"plistLeavesOnly",                      "no",                   QK_VALUE,       nullptr,                                       one_of(kYesNo)},
    {"plistAutoUpdate",                      "yes",                  QK_VALUE,       nullptr,                                       one_of(kYesNo)},
    {"plistSortOnUpdate",                    "yes",                  QK_VALUE,       nullptr,                                       one_of(kYesNo)},
    {"plistCalloutType",                     "id_symbol_div_circle", QK_VALUE,       nullptr,                                       one_of(kCalloutTypes)},
    {"plistCreateNewRowsAsLocked",           "no",                   QK_VALUE,       nullptr,                                       one_of(kYesNo)},
    {"plistInitialCallout",                  "1",                    QK_NONE,        nullptr,                                       nullptr},
    {"plistCalloutIncrement",                "1",                    QK_FINTEGER,    nullptr,                                       lower(kAboveZero)},
    {"plistMainSymbolText",                  "$~C",                  QK_NONE,        nullptr,                                       nullptr},
    {"plistReferenceSymbolText",             "($~C)",                QK_NONE,        nullptr,                                       nullptr},
    {"plistLettersToSkip",                   "I,O,S,X,Z",            QK_NONE,        nullptr,                                       nullptr},
    {"plistManualTextHighlightColor",        "186",                  QK_COLOR,       nullptr,                                       one_of(kColourNumbers)},
    {"extractedEdges",                       "on",                   QK_VALUE,       nullptr,                                       one_of(kOnOff)},
    {"extractedEdgeFaceDisplay",             "on",                   QK_VALUE,       nullptr,                                       one_of(kOnOff)},
    {"doubleDimsToSymmCenterlines",          "doubleValue",          QK_VALUE,       nullptr,                                       one_of(kSymmetricDimensions)},
    {"draftingAidAngle",                     "0.0",                  QK_ANGLE,       nullptr,                                       nullptr},
    {"SFsymbolColor",                        "101",                  QK_COLOR,       nullptr,                                       one_of(kColourNumbers)},
    {"SFsymbolSize",                         "1.0",                  QK_FREAL,       nullptr,                                       lower(kAboveZero)},
    {"SFsymbolLineWidth",                    "normal",               QK_VALUE,       nullptr,                                       one_of(kDraftingWidths)},
    {"SFroughnessAlignment",                 "left",                 QK_VALUE,       nullptr,                                       one_of(kLeftCenterRight)},
    {"SFraUnitsOption",                      "RoughnessGrade",       QK_VALUE,       nullptr,                                       one_of(kRaUnits)},
    {"SFroughnessList_Ra",                   "",                     QK_LIST,        nullptr,                                       nullptr},
    {"SFroughnessList_N",                    "",                     QK_LIST,        nullptr,                                       nullptr},
    {"SFproductionList",                     "",                     QK_LIST,        nullptr,                                       nullptr},
    {"SFwavinessHeightList",                 "",                     QK_LIST,        nullptr,                                       nullptr},
    {"SFsurfacePatternList",                 "",                     QK_LIST,        nullptr,                                       nullptr},
    {"SFmachiningAllowanceList",             "",                     QK_LIST,        nullptr,                                       nullptr},
    {"SFotherRoughnessValuesList",           "",                     QK_LIST,        nullptr,                                       nullptr},
    {"visColor",                             "original",             QK_COLOR,       nullptr,                                       one_of(kOriginalColour)},
    {"visFont",                              "original",             QK_VALUE,       nullptr,                                       one_of(kEdgeFonts)},
    {"visWidth",                             "original",             QK_VALUE,       nullptr,                                       one_of(kEdgeWidths)},
    {"alignmentMethod",                      "Drag",                 QK_VALUE,       nullptr,                                       one_of(kAlignmentMethods)},
    {"alignmentMethodAssociativity",         "on",                   QK_VALUE,       nullptr,                                       one_of(kOnOff)},
    {"saveCGMImageWithPart",                 "no",                   QK_VALUE,       nullptr,                                       one_of(kYesNo)},
    {"rubberbandingStyle",                   "textWithGeometry",     QK_VALUE,       nullptr,                                       one_of(kRubberbandingStyles)},
    {"hdCrosshatch",                         "off",                  QK_VALUE,       nullptr,                                       one_of(kOnOff)},
    {"sxlAssocHinge",                        "on",                   QK_VALUE,       nullptr,                                       one_of(kOnOff)},
    {"sxviewSheetBody",                      "off",                  QK_VALUE,       nullptr,                                       one_of(kOnOff)},
    {"interferingSolids",                    "off",                  QK_VALUE,       nullptr,                                       one_of(kOnOff)},
    {"selfHiddenEdges",                      "on",                   QK_VALUE,       nullptr,                                       one_of(kOnOff)},
    {"referencedEdgesOnly",                  "on",                   QK_VALUE,       nullptr,                                       one_of(kOnOff)},
    {"simplifySmallFeatures",                "show",                 QK_VALUE,       nullptr,                                       one_of(kSmallFeatures)},
    {"smallFeatureTolerancePercent",         "1.0",                  QK_FREAL,       nullptr,                                       range(kTenthToFive)},
    {"checkBoundaryStatus",                  "off",                  QK_VALUE,       nullptr,                                       one_of(kOnOff)},
    {"detailVwLabelLetterSizeFactor",        "1.0",                  QK_FREAL,       nullptr,                                       nullptr},
    {"detailVwLabelScalePrefixFactor",       "1.0",                  QK_FREAL,       nullptr,                                       nullptr},
    {"detailVwLabelScaleTextFactor",         "1.0",                  QK_FREAL,       nullptr,                                       nullptr},
    {"detailVwLabelTextLabelType",           "letter",               QK_VALUE,       nullptr,                                       one_of(kLabelTypes)},
    {"detailVwLabelLetterFormat",            "single",               QK_VALUE,       nullptr,                                       one_of(kLetterFormats)},
    {"detailVwLabelViewScalePosition",       "below",                QK_VALUE,       nullptr,                                       one_of(kScalePositions)},
    {"detailVwLabelViewLabelPosition",       "below",                QK_VALUE,       nullptr,                                       one_of(kLabelPositions)},
    {"detailVwLabelScaleValueFormat",        "ratio",                QK_VALUE,       nullptr,                                       one_of(kScaleValueFormats)},
    {"detailVwLabelIncludeTextLabel",        "on",                   QK_VALUE,       nullptr,                                       one_of(kOnOff)},
    {"detailVwLabelIncludeScaleLabel",       "on",                   QK_VALUE,       nullptr,                                       one_of(kOnOff)},
    {"detailVwLabelIncludeParentheses",      "off",                  QK_VALUE,       nullptr,                                       one_of(kOnOff)},
    {"detailVwLabelViewLabelPrefix",         "DETAIL",               QK_STRING,      nullptr,                                       nullptr},
    {"detailVwLabelScaleLabelPrefix",        "SCALE",                QK_STRING,      nullptr,                                       nullptr},
    {"sectionVwLabelLetterSizeFactor",       "1.0",                  QK_FREAL,       nullptr,                                       nullptr},
    {"sectionVwLabelScalePrefixFactor",      "1.0",                  QK_FREAL,       nullptr,                                       nullptr},
    {"sectionVwLabelScaleTextFactor",        "1.0",                  QK_FREAL,       nullptr,                                       nullptr},
    {"sectionVwLabelTextLabelType",          "letter",               QK_VALUE,       nullptr,                                       one_of(kLabelTypes)},
    {"sectionVwLabelLetterFormat",           "dashed",               QK_VALUE,       nullptr,                                       one_of(kLetterFormats)},
    {"sectionVwLabelViewScalePosition",      "below",                QK_VALUE,       nullptr,                                       one_of(kScalePositions)},
    {"sectionVwLabelViewLabelPosition",      "below",                QK_VALUE,       nullptr,                                       one_of(kLabelPositions)},
    {"sectionVwLabelScaleValueFormat",       "ratio",                QK_VALUE,       nullptr,                                       one_of(kScaleValueFormats)},
    {"sectionVwLabelIncludeTextLabel",       "on",                   QK_VALUE,       nullptr,                                       one_of(kOnOff)},
    {"sectionVwLabelIncludeScaleLabel",      "on",                   QK_VALUE,       nullptr,                                       one_of(kOnOff)},
    {"sectionVwLabelIncludeParentheses",     "off",                  QK_VALUE,       nullptr,                                       one_of(kOnOff)},
    {"sectionVwLabelViewLabelPrefix",        "SECTION",              QK_STRING,      nullptr,                                       nullptr},
    {"sectionVwLabelScaleLabelPrefix",       "SCALE",                QK_STRING,      nullptr,                                       nullptr},
    {"otherVwLabelLetterSizeFactor",         "1.0",                  QK_FREAL,       nullptr,                                       nullptr},
    {"otherVwLabelScalePrefixFactor",        "1.0",                  QK_FREAL,       nullptr,                                       nullptr},
    {"otherVwLabelScaleTextFactor",          "1.0",                  QK_FREAL,       nullptr,                                       nullptr},
    {"otherVwLabelTextLabelType",            "name",                 QK_VALUE,       nullptr,                                       one_of(kLabelTypes)},
    {"otherVwLabelLetterFormat",             "single",               QK_VALUE,       nullptr,                                       one_of(kLetterFormats)},
    {"otherVwLabelViewScalePosition",        "below",                QK_VALUE,       nullptr,                                       one_of(kScalePositions)},
    {"otherVwLabelViewLabelPosition",        "below",                QK_VALUE,       nullptr,                                       one_of(kLabelPositions)},
    {"otherVwLabelScaleValueFormat",         "ratio",                QK_VALUE,       nullptr,                                       one_of(kScaleValueFormats)},
    {"otherVwLabelIncludeTextLabel",         "on",                   QK_VALUE,       nullptr,                                       one_of(kOnOff)},
    {"otherVwLabelIncludeScaleLabel",        "on",                   QK_VALUE,       nullptr,                                       one_of(kOnOff)},
    {"otherVwLabelIncludeParentheses",       "off",                  QK_VALUE,       nullptr,                                       one_of(kOnOff)},
    {"otherVwLabelViewLabelPrefix",          "VIEW",                 QK_STRING,      nullptr,                                       nullptr},
    {"otherVwLabelScaleLabelPrefix",         "SCALE",                QK_STRING,      nullptr,                                       nullptr},
    {"vwLabelIncludedLetters",               kLabelLetters,          QK_UTF8_STRING, nullptr,                                       nullptr},
    {"vwLabelExcludedLetters",               "IOQ",                  QK_UTF8_STRING, nullptr,                                       nullptr},
    {"vwLabelInitialLetter",                 "A",                    QK_UTF8_STRING, nullptr,                                       nullptr},
    {"vwLabelMinLetters",                    "1",                    QK_FINTEGER,    nullptr,                                       lower(kAboveZero)},
    {"vwLabelMaxLetters",                    "3",                    QK_FINTEGER,    nullptr,                                       lower(kAboveZero)},
    {"weldSymbolStandard_EU",                "ANSI",                 QK_STRING,      nullptr,                                       one_of(kWeldStandards)},
    {"weldSymbolStandard_MU",                "ISO",                  QK_STRING,      nullptr,                                       one_of(kWeldStandards)},
    {"symbolLibraryDialogColumns",           "4",                    QK_FINTEGER,    nullptr,                                       lower(kAboveZero)},
    {"symbolLibraryDialogRows",              "3",                    QK_FINTEGER,    nullptr,                                       lower(kAboveZero)},
    {"symbolInstanceDialogAllowResize",      "yes",                  QK_VALUE,       nullptr,                                       one_of(kYesNo)},
    {"symbolInstanceDialogVisibleTextItems", "5",                    QK_FINTEGER,    nullptr,                                       lower(kAtLeastZero)},
    {"symbolIconSize",                       "24",                   QK_FINTEGER,    nullptr,                                       range(kSixteenTo128)},
    {"chainDimensionOffset_MU",              "0.0",                  QK_FREAL,       nullptr,                                       nullptr},
    {"chainDimensionOffset_EU",              "0.0",                  QK_FREAL,       nullptr,                                       nullptr},
    {"baselineDimensionOffset_MU",           "12.0",                 QK_FREAL,       nullptr,                                       nullptr},
    {"baselineDimensionOffset_EU",           "0.5",                  QK_FREAL,       nullptr,                                       nullptr},
    {"sxLineRotationLetter",                 "R",                    QK_STRING,      nullptr,                                       nullptr},
    {"symbolInstanceDialogTextPreference",   "letteringPreferences", QK_VALUE,       nullptr,                                       one_of(kTextPreferences)},
    {"symbolInstanceDialogSymbolColor",      "symbolPreference",     QK_VALUE,       nullptr,                                       one_of(kSymbolColours)},
    {"narrowDimensionDisplayType_EU",        "none",                 QK_VALUE,       nullptr,                                       one_of(kNarrowDisplayTypes)},
    {"narrowDimensionDisplayType_MU",        "none",                 QK_VALUE,       nullptr,                                       one_of(kNarrowDisplayTypes)},
    {"narrowDimensionTextOrientation",       "horizontal",           QK_VALUE,       nullptr,                                       one_of(kNarrowOrientations)},
    {"narrowDimensionTextOffset_MU",         "10.0",                 QK_FREAL,       nullptr,                                       nullptr},
    {"narrowDimensionTextOffset_EU",         "0.4",                  QK_FREAL,       nullptr,                                       nullptr},
    {"narrowDimensionLeaderAngle",           "60.0",                 QK_FREAL,       nullptr,                                       nullptr},
    {"narrowDimensionArrowheadType",         "filledDot",            QK_VALUE,       nullptr,                                       one_of(kNarrowArrowheads)},
    {"showNewDrawingDialog",                 "yes",                  QK_VALUE,       nullptr,                                       one_of(kYesNo)},
    {"centerlineAutoCreate",                 "off",                  QK_VALUE,       nullptr,                                       one_of(kOnOff)},
    {"cylCenterlineExtension_EU",            "0.0625",               QK_FREAL,       nullptr,                                       lower(kAtLeastZero)},
    {"cylCenterlineExtension_MU",            "1.5875",               QK_FREAL,       nullptr,                                       lower(kAtLeastZero)},
    {"annotationTemplateName_EU",            "annotation_inch",      QK_STRING,      nullptr,                                       nullptr},
    {"annotationTemplateName_MU",            "annotation_metric",    QK_STRING,      nullptr,                                       nullptr},
    {"detailVwLabelParentType",              "embedded",             QK_VALUE,       nullptr,                                       one_of(kParentTypes)},
    {"detailVwLabelGapFactor",               "1.0",                  QK_FREAL,       nullptr,                                       lower(kAtLeastZero)},
    {"circularDetailVwLabelPrefix",          "DETAIL",               QK_STRING,      nullptr,                                       nullptr},
    {"dimDimLineSpaceFactor",                ".5",                   QK_FREAL,       nullptr,                                       lower(kAtLeastZero)},
    {"dimAppTextSpaceFactor",                ".5",                   QK_FREAL,       nullptr,                                       lower(kAtLeastZero)},
    {"dimTolTextSpaceFactor",                ".5",                   QK_FREAL,       nullptr,                                       lower(kAtLeastZero)},
    {"chamferDimensionForm",                 "symbol_c",             QK_VALUE,       nullptr,                                       one_of(kChamferForms)},
    {"chamferDimensionStub",                 "textAboveLeader",      QK_VALUE,       nullptr,                                       one_of(kChamferStubs)},
    {"chamferDimensionLeader",               "perpendicular",        QK_VALUE,       nullptr,                                       one_of(kChamferLeaders)},
    {"chamferDimensionSymbol",               "prefix",               QK_VALUE,       nullptr,                                       one_of(kChamferSymbols)},
    {"chamferDimensionSymbolName",           "C",                    QK_STRING,      nullptr,                                       nullptr},
    {"chamferDimensionSpaceFactor",          "1.0",                  QK_FREAL,       nullptr,                                       lower(kAtLeastZero)},
    {"inspectionDisplayType",                "noInspection",         QK_VALUE,       nullptr,                                       one_of(kInspectionDisplays)},
    {"referenceDisplayType",                 "noReference",          QK_VALUE,       nullptr,                                       one_of(kReferenceDisplays)},
    {"previewStyle",                         "Shaded",               QK_VALUE,       nullptr,                                       one_of(kPreviewStyles)},
    {"borderDisplay",                        "on",                   QK_VALUE,       nullptr,                                       one_of(kOnOff)},
    {"plistCalloutLeaderPlacement",          "Plain",                QK_VALUE,       nullptr,                                       one_of(kLeaderPlacements)},
    {"includeModelCurves",                   "no",                   QK_VALUE,       nullptr,                                       one_of(kYesNo)},
    {"adjacentBlends",                       "off",                  QK_VALUE,       nullptr,                                       one_of(kOnOff)},
    {"tabnoteAutoRoundingDistance_EU",       "0.0",                  QK_FREAL,       nullptr,                                       nullptr},
    {"tabnoteAutoRoundingDistance_MU",       "0.0",                  QK_FREAL,       nullptr,                                       nullptr},
    {"fgDisplay",                            "on",                   QK_VALUE,       nullptr,                                       one_of(kOnOff)},
    {"inheritPmi",                           "No",                   QK_VALUE,       nullptr,                                       one_of(kYesNo)},
    {"inheritGdt",                           "None",                 QK_VALUE,       nullptr,                                       one_of(kGdtInheritance)},
};
// clang-format on
static_assert(std::size(kDrafting) == 420);

// The file's only state that can change. It starts null, is reachable only from this file, and is
// passed to install_rows on each call of build_drafting_tables, so every build sees the same
// variable.
CD_definition_s* g_table = nullptr;

} // namespace

// Hands the module, all 420 rows of kDrafting in the order declared, and g_table to install_rows.
// A row added to or removed from the table also requires changing the count in the static_assert
// above, or the file will not compile.
void build_drafting_tables(CD_module_s* module) { install_rows(module, kDrafting, g_table); }

// No default feeds the text fonts or the two factors: after every load the
// four text kinds are drawn in font 1 and the factors are 1.0.
void drafting_after_load(CD_module_s*)
{
    // Runs over the four text records in turn and sets each font to 1. The rows dimTextFont,
    // tolTextFont, appTextFont and draftTextFont are QK_NONE with no target. The Width and Color
    // rows of these same records do write their fields, so this loop leaves width and colour as
    // loaded and changes only the font.
    for (cdcom_cfw_s* text : {&cdcom.dimText, &cdcom.tolText, &cdcom.appText, &cdcom.draftText})
        text->font = 1;
    // No row of kDrafting names draftingFactor1 or draftingFactor2, so nothing loaded from the
    // table can set them. This assignment, and the one below, give them their values after each
    // load.
    cdcom.draftingFactor1 = 1.0;
    // Assigned after draftingFactor1, and the two assignments do not depend on each other. Both
    // use 1.0 regardless of the unit rule of the load that came before.
    cdcom.draftingFactor2 = 1.0;
}

} // namespace prefbase::modules
