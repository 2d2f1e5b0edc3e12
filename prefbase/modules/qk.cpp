// The QK module: the 425 system-wide defaults (units, display colours, the
// colour, font and width of new objects, precision, start directories,
// macros and journals, lights and backgrounds, faceting, the part
// navigator, plot and CGM output, banners and previews), where their loaded
// values land, and what every load of the module settles afterwards.
//
// The table is declared below in declaration order, one row per default
// (table_rows.h). It is composed once into persistent storage, and reset and
// sorted at every build.
//
// 20 defaults carry a target: the module's own font-definition record, the
// symbol font of the default line-font definition (cdfcmi), fields of cdcom
// and of the math block acom (named in block_fields.h). The others are only
// queried by name. "_EU"/"_MU" twins share one target, and so do the
// "_UNX"/"_WIN" twins, of which only "_WIN" is ever loaded.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

#include "prefbase/blocks.h"
#include "prefbase/linefont.h"
#include "prefbase/modules/block_fields.h"
#include "prefbase/modules/keyword_sets.h"
#include "prefbase/modules/modules.h"
#include "prefbase/modules/table_rows.h"
#include "prefbase/platform/sm_text.h"
#include "prefbase/platform/solra.h"
#include "prefbase/services.h"

namespace prefbase::modules {
namespace {

using namespace keywords;
namespace acom_fields = blocks::acom_fields;

// ---- The font-definition record ------------------------------------------------

// The line-font definition file that the defaults name, as loaded: a counted
// text, unterminated when it fills the buffer, so the record keeps room for
// the terminator that the after-load step writes. Only that step reads it.
constexpr int32_t kFontDefinitionCapacity = 256;
// The kFontDefinition target points at length and text, so both defaultFontDefinition rows write
// into this record. After the load, font_definition_name reads it back.
struct FontDefinitionRecord {
    // The count of characters as loaded. font_definition_name clamps it to 0 through 256 before
    // using it as an index, so a count outside that range does not reach past the record.
    int32_t length;
    // Receives at most 256 characters. A name that fills it leaves no room inside the array for a
    // terminator.
    char text[kFontDefinitionCapacity];
    // The byte straight after text. When all 256 characters are used, the after-load step writes
    // the terminator here, since text[256] through the array itself would be out of its bounds.
    char terminator;
};
// Pins that layout: terminator must sit exactly 256 bytes past text with no padding, or the build
// fails. Changing kFontDefinitionCapacity without this literal also fails the build, because
// text's size follows the constant.
static_assert(offsetof(FontDefinitionRecord, terminator) == offsetof(FontDefinitionRecord, text) + 256);

// Static, so it starts zeroed. Only the two defaultFontDefinition rows write it, and only
// font_definition_name reads it and terminates it.
FontDefinitionRecord g_fontDefinition;

// The name that stands for the built-in line fonts (exact case).
constexpr char kBuiltInFonts[] = "QK DEFAULT";

// ---- Keyword lists of single defaults (and of defaults that share a coding) --

// The unit rules of a load: 1 metric, 2 English.
constexpr CD_keyword_s kInitialUnits[] = {{"English", 2}, {"Metric", 1}, {}};
// The colour, font and width that new objects take when their kind keeps
// its "default": widths from 0, "normal" first, as the display numbers them.
constexpr CD_keyword_s kGeneralObjectFonts[] = {
    {"solid", 1},  {"dashed", 2},      {"phantom", 3},       {"centerline", 4},
    {"dotted", 5}, {"long_dashed", 6}, {"dotted_dashed", 7}, {},
};
// Used by objectWidth, whose built-in normal pairs with 0. The numbers do not follow thickness:
// thick is 1 and thin 2. Like every list here, it ends with an empty entry.
constexpr CD_keyword_s kGeneralObjectWidths[] = {{"normal", 0}, {"thick", 1}, {"thin", 2}, {}};
// Used by fontDisplayMode, whose row also writes acom's fontDisplayMode field. The built-in
// hardware pairs with 1, and software with 0.
constexpr CD_keyword_s kFontDisplayModes[] = {{"software", 0}, {"hardware", 1}, {}};
// Used by symbolDisplay, whose row writes cdcom.symbolDisplay. This list counts from 1, so the
// built-in complete pairs with 1, outline with 2, and no word pairs with 0.
constexpr CD_keyword_s kSymbolDisplays[] = {{"complete", 1}, {"outline", 2}, {}};
// Used by selRectangleMethod. The slash belongs to the word, so a file must write inside/crossing
// whole. That is the built-in, and it pairs with 3. The five methods run 0 to 4.
constexpr CD_keyword_s kRectangleMethods[] = {
    {"inside", 0}, {"outside", 1}, {"crossing", 2}, {"inside/crossing", 3}, {"outside/crossing", 4}, {},
};
// Used by journalFileFormat. Unicode Big Endian is a single word, spaces included. The built-in
// Unicode pairs with 1, and UTF-8 with 3.
constexpr CD_keyword_s kJournalFormats[] = {
    {"ASCII", 0}, {"Unicode", 1}, {"Unicode Big Endian", 2}, {"UTF-8", 3}, {},
};
// Used by objectsOffWorkPlane, whose built-in asIs pairs with 0. Its other words are dimmed, 1,
// and invisible, 2.
constexpr CD_keyword_s kOffPlaneDisplays[] = {{"asIs", 0}, {"dimmed", 1}, {"invisible", 2}, {}};
// Used by layersInList, whose built-in allLayers pairs with 0.
constexpr CD_keyword_s kLayerLists[] = {{"allLayers", 0}, {"layersWithObjects", 1}, {}};
// Used by dialogFilterType, whose built-in name pairs with 1. none is 0 and type is 2.
constexpr CD_keyword_s kDialogFilters[] = {{"none", 0}, {"name", 1}, {"type", 2}, {}};
// Used by 3DInputViewOption, whose built-in objectMode pairs with 0.
constexpr CD_keyword_s kInputDeviceViews[] = {{"objectMode", 0}, {"viewMode", 1}, {}};
// Used by curveGraphingUpdateMethod, whose built-in automatic pairs with 0. The same word pairs
// with 2 in kToleranceUpdates, so a number only has meaning together with its list.
constexpr CD_keyword_s kGraphUpdates[] = {{"automatic", 0}, {"onRequest", 1}, {}};
// Used by dimetric_views, whose built-in left pairs with 0.
constexpr CD_keyword_s kDimetricViews[] = {{"left", 0}, {"right", 1}, {}};
// Used by initialView, eight views numbered 0 to 7. The built-in trimetric is 0 and back is 7.
constexpr CD_keyword_s kInitialViews[] = {
    {"trimetric", 0}, {"isometric", 1}, {"top", 2},  {"front", 3}, {"right", 4},
    {"left", 5},      {"bottom", 6},    {"back", 7}, {},
};
// Used by objectNameDisplay: off 0, which is the built-in, workView 1, and allViews 2.
constexpr CD_keyword_s kObjectNameDisplays[] = {{"off", 0}, {"workView", 1}, {"allViews", 2}, {}};
// Shared by shadedTolUpdMode, built-in automatic (2), and advVisTolUpdMode, built-in onRequest
// (1). never is 0.
constexpr CD_keyword_s kToleranceUpdates[] = {{"never", 0}, {"onRequest", 1}, {"automatic", 2}, {}};
// Used by defaultSpreadsheetApplication, whose built-in excel pairs with 1.
constexpr CD_keyword_s kSpreadsheetApplications[] = {{"xess", 0}, {"excel", 1}, {}};
// Shared by default_shaded_background_type, built-in graduated (1), and
// default_wire_background_type, built-in plain (0).
constexpr CD_keyword_s kBackgroundTypes[] = {{"plain", 0}, {"graduated", 1}, {}};
// Used by viewFittingOption, whose built-in fitAll pairs with 0.
constexpr CD_keyword_s kViewFittings[] = {{"fitAll", 0}, {"fitVisible", 1}, {}};
// Used by PartNav_NameDisplay, whose built-in name pairs with 0.
constexpr CD_keyword_s kNavigatorNames[] = {{"name", 0}, {"nameAndTimestamp", 1}, {}};
// Used by PartNav_TreeMode, whose built-in timestampOrder pairs with 0.
constexpr CD_keyword_s kNavigatorTrees[] = {{"timestampOrder", 0}, {"dependencyOrder", 1}, {}};

// Plot and CGM output.
constexpr CD_keyword_s kPlotSources[] = {{"drawing", 0}, {"currentView", 1}, {"display", 2}, {}};
// Shared by plot_job_name_entry1 to 3, with built-ins part_name (1), sheet_or_view_name (2) and
// none (0). The same words pair with other numbers in kBannerFields, for example part_name 8
// there.
constexpr CD_keyword_s kJobNameEntries[] = {
    {"none", 0}, {"part_name", 1}, {"sheet_or_view_name", 2}, {"user_name", 3}, {"date", 4}, {"time", 5}, {},
};
// Shared by plot_colors and cgm_colors, both built in as part_colors, which pairs with 1.
constexpr CD_keyword_s kPlotColours[] = {{"black_and_white", 0}, {"part_colors", 1}, {"custom_palette", 2}, {}};
// Shared by plot_widths and cgm_widths, both built in as standard, which pairs with 0.
constexpr CD_keyword_s kPlotWidths[] = {{"standard", 0}, {"single", 1}, {"custom", 2}, {}};
// Shared by plot_single_width and cgm_single_width, built in as normal (1). In
// kGeneralObjectWidths normal is 0 and thin is 2, while here thin is 0.
constexpr CD_keyword_s kSingleWidths[] = {{"thin", 0}, {"normal", 1}, {"thick", 2}, {"user_defined", 3}, {}};
// Lengths of widths, layouts and banners shown in these units.
constexpr CD_keyword_s kDisplayUnits[] = {
    {"metric", 0}, {"english", 1}, {"part", 2}, {"drawing_sheet_or_part", 3}, {},
};

// Banners: where an entry sits, how it turns, and what each field shows.
constexpr CD_keyword_s kHorizontalPlaces[] = {{"left", 0}, {"center", 1}, {"right", 2}, {}};
// Used only by the plot_banner_origin_Y rows, all built in as bottom (0). center is 1 here, as in
// kHorizontalPlaces.
constexpr CD_keyword_s kVerticalPlaces[] = {{"bottom", 0}, {"center", 1}, {"top", 2}, {}};
// The words are digits, yet they pair with 0 to 3, one step for each 90. So 90 gives 1 and 270
// gives 3, and a value such as 45 matches no word. Used by plot_layout_rotation and the fifteen
// plot_banner_rotation rows, all built in as 0.
constexpr CD_keyword_s kRotations[] = {{"0", 0}, {"90", 1}, {"180", 2}, {"270", 3}, {}};
// Twelve words, 0 to 11, for the fifteen plot_banner_format cells. Row 1 is built in as user_name
// 0, node_name 1, job_name 2, date 4 and time 5. Row 2 is part_name 8 and sheet_or_view_name 3,
// then blank 7 three times. Row 3 is message 6, then blank.
constexpr CD_keyword_s kBannerFields[] = {
    {"user_name", 0},
    {"node_name", 1},
    {"job_name", 2},
    {"sheet_or_view_name", 3},
    {"date", 4},
    {"time", 5},
    {"message", 6},
    {"blank", 7},
    {"part_name", 8},
    {"part_leaf_name", 9},
    {"part_number", 10},
    {"part_number_and_revision", 11},
    {},
};

// Shared by part_preview_storage and model_view_preview_storage, both built in as inPart (1).
constexpr CD_keyword_s kPreviewStorages[] = {{"none", 0}, {"inPart", 1}, {}};
// Shared by part_preview_creation and model_view_preview_creation, both built in as onSave (0).
constexpr CD_keyword_s kPreviewCreations[] = {{"onSave", 0}, {"onRequest", 1}, {}};

// ---- Bounds (all inclusive) ---------------------------------------------------

constexpr RangeBounds kDecimalPlaces = between(at_least(0.0), at_most(11.0));
// Used by listingDecimalPlaces_EU (built-in 11) and _MU (built-in 9). The range is wider than
// kDecimalPlaces and starts at 1, so 0 fails here but passes for the text-field places.
constexpr RangeBounds kListingDecimalPlaces = between(at_least(1.0), at_most(16.0));
// Used by dialogWidthPercent, whose built-in 100 lies within 25 through 1000.
constexpr RangeBounds kDialogWidthPercents = between(at_least(25.0), at_most(1000.0));
// Used by fitPercentage. Its built-in 100 sits on the upper end and passes because the ends are
// inclusive, while 101 fails.
constexpr RangeBounds kFitPercentages = between(at_least(50.0), at_most(100.0));
// Used by rotationPointDelay, whose built-in 400 is the upper end itself.
constexpr RangeBounds kRotationPointDelays = between(at_least(0.0), at_most(400.0));
// Shared by categoryListItems (built-in 5) and layerListItems (built-in 12).
constexpr RangeBounds kListItems = between(at_least(1.0), at_most(32.0));
// Shared by 3DInputSensitivity and navigateSensitivity, both built in as 50.
constexpr RangeBounds kSensitivities = between(at_least(1.0), at_most(100.0));
// Shared by facetAngleTol and analysisAngleTol, both built in as 15.0. Since the ends are
// inclusive, 360 passes.
constexpr RangeBounds kAngleTolerances = between(at_least(0.0), at_most(360.0)); // degrees
// Used by the twelve integer background components. In both the shaded and wire sets, colour 1 is
// built in as 119, 169, 210 and colour 2 as 230, 230, 230.
constexpr RangeBounds kColourComponents = between(at_least(0.0), at_most(255.0));

// ---- Targets ------------------------------------------------------------------

constexpr Target kFontDefinition = text(g_fontDefinition.length, g_fontDefinition.text);
// Both defaultSymbolFont rows write straight into the symbol file name of cdfcmi, not into a
// record of this module. The font-definition name, by contrast, lands in g_fontDefinition and is
// acted on only after the load.
constexpr Target kSymbolFont = text(cdfcmi.symbol_file_name.length, cdfcmi.symbol_file_name.text);

// ---- The table -----------------------------------------------------------------
//
// Colours: the colours of the object kinds, and three colours that may leave
// the choice to what they override (hidden geometry, the navigator's
// parent and child fonts), accept "default" besides the colour numbers and
// carry it as their set. The other colours accept only the colour numbers;
// they carry the range test without bound records, which checks exactly
// that.
//
// Lists are stored as written, blanks included.

// clang-format off
constexpr Row kQk[] = {
    // name                                  built-in                    type         target                                      test
    // ---- Line fonts, symbols and the browser
    {"defaultFontDefinition_UNX",            "QK DEFAULT",               QK_STRING,   kFontDefinition,                            nullptr},
    {"defaultFontDefinition_WIN",            "QK DEFAULT",               QK_STRING,   kFontDefinition,                            nullptr},
    {"defaultSymbolFont_UNX",                "qk_default.sbf",           QK_STRING,   kSymbolFont,                                nullptr},
    {"defaultSymbolFont_WIN",                "qk_default.sbf",           QK_STRING,   kSymbolFont,                                nullptr},
    {"browserHomePage_UNX",                  "",                         QK_DIR_LIST, nullptr,                                    nullptr},
    {"browserHomePage_WIN",                  "",                         QK_DIR_LIST, nullptr,                                    nullptr},
    // ---- Units, dialogs and precision
    {"initialUnits",                         "English",                  QK_VALUE,    nullptr,                                    one_of(kInitialUnits)},
    {"surfaceGridU",                         "10",                       QK_FINTEGER, field(cdcom.surfaceGridU),                  lower(kAtLeastZero)},
    {"surfaceGridV",                         "10",                       QK_FINTEGER, field(cdcom.surfaceGridV),                  lower(kAtLeastZero)},
    {"textFieldDecimalPlaces",               "4",                        QK_FINTEGER, field(acom_fields::textFieldDecimalPlaces), range(kDecimalPlaces)},
    {"dialogBarDecimalPlaces",               "4",                        QK_FINTEGER, nullptr,                                    range(kDecimalPlaces)},
    {"dialogBarTracking",                    "on",                       QK_VALUE,    nullptr,                                    one_of(kOnOneOffTwo)},
    {"dialogWidthPercent",                   "100",                      QK_FINTEGER, nullptr,                                    range(kDialogWidthPercents)},
    {"listingDecimalPlaces_EU",              "11",                       QK_FINTEGER, nullptr,                                    range(kListingDecimalPlaces)},
    {"listingDecimalPlaces_MU",              "9",                        QK_FINTEGER, nullptr,                                    range(kListingDecimalPlaces)},
    {"listingUseSystemPrecision",            "on",                       QK_VALUE,    nullptr,                                    one_of(kOnOneOffTwo)},
    {"fontDisplayMode",                      "hardware",                 QK_VALUE,    field(acom_fields::fontDisplayMode),        one_of(kFontDisplayModes)},
    // ---- Display colours, and the colour, font and width of new objects
    {"systemColor",                          "4",                        QK_COLOR,    field(acom_fields::systemColor),            colour_numbers_only()},
    {"preSelectionColor",                    "186",                      QK_COLOR,    nullptr,                                    colour_numbers_only()},
    {"handlesColor",                         "31",                       QK_COLOR,    nullptr,                                    colour_numbers_only()},
    {"workPlaneDimColor",                    "87",                       QK_COLOR,    nullptr,                                    colour_numbers_only()},
    {"objectColor",                          "1",                        QK_COLOR,    nullptr,                                    colour_numbers_only()},
    {"objectLineFont",                       "solid",                    QK_VALUE,    nullptr,                                    one_of(kGeneralObjectFonts)},
    {"objectWidth",                          "normal",                   QK_VALUE,    nullptr,                                    one_of(kGeneralObjectWidths)},
    {"pointColor",                           "default",                  QK_COLOR,    nullptr,                                    one_of(kObjectColours)},
    {"lineColor",                            "default",                  QK_COLOR,    nullptr,                                    one_of(kObjectColours)},
    {"lineFont",                             "default",                  QK_VALUE,    nullptr,                                    one_of(kObjectFonts)},
    {"lineWidth",                            "default",                  QK_VALUE,    nullptr,                                    one_of(kObjectWidths)},
    {"arcColor",                             "default",                  QK_COLOR,    nullptr,                                    one_of(kObjectColours)},
    {"arcFont",                              "default",                  QK_VALUE,    nullptr,                                    one_of(kObjectFonts)},
    {"arcWidth",                             "default",                  QK_VALUE,    nullptr,                                    one_of(kObjectWidths)},
    {"conicColor",                           "default",                  QK_COLOR,    nullptr,                                    one_of(kObjectColours)},
    {"conicFont",                            "default",                  QK_VALUE,    nullptr,                                    one_of(kObjectFonts)},
    {"conicWidth",                           "default",                  QK_VALUE,    nullptr,                                    one_of(kObjectWidths)},
    {"splineColor",                          "default",                  QK_COLOR,    nullptr,                                    one_of(kObjectColours)},
    {"splineFont",                           "default",                  QK_VALUE,    nullptr,                                    one_of(kObjectFonts)},
    {"splineWidth",                          "default",                  QK_VALUE,    nullptr,                                    one_of(kObjectWidths)},
    {"csysColor",                            "default",                  QK_COLOR,    nullptr,                                    one_of(kObjectColours)},
    {"solidBodyColor",                       "default",                  QK_COLOR,    nullptr,                                    one_of(kObjectColours)},
    {"solidBodyFont",                        "default",                  QK_VALUE,    nullptr,                                    one_of(kObjectFonts)},
    {"solidBodyWidth",                       "default",                  QK_VALUE,    nullptr,                                    one_of(kObjectWidths)},
    {"sheetBodyColor",                       "default",                  QK_COLOR,    nullptr,                                    one_of(kObjectColours)},
    {"sheetBodyFont",                        "default",                  QK_VALUE,    nullptr,                                    one_of(kObjectFonts)},
    {"sheetBodyWidth",                       "default",                  QK_VALUE,    nullptr,                                    one_of(kObjectWidths)},
    {"planeAndDatumColor",                   "default",                  QK_COLOR,    nullptr,                                    one_of(kObjectColours)},
    // ---- Interaction
    {"undoConfirmation",                     "on",                       QK_VALUE,    nullptr,                                    one_of(kOnOneOffTwo)},
    {"showPlaybackDialogs",                  "on",                       QK_VALUE,    nullptr,                                    one_of(kOnOneOffTwo)},
    {"selRectangleMethod",                   "inside/crossing",          QK_VALUE,    nullptr,                                    one_of(kRectangleMethods)},
    {"fitPercentage",                        "100",                      QK_FINTEGER, nullptr,                                    range(kFitPercentages)},
    {"objectsOffWorkPlane",                  "asIs",                     QK_VALUE,    nullptr,                                    one_of(kOffPlaneDisplays)},
    {"rotationPointDelay",                   "400",                      QK_FINTEGER, nullptr,                                    range(kRotationPointDelays)},
    {"showViewTriad",                        "on",                       QK_VALUE,    nullptr,                                    one_of(kOnOneOffTwo)},
    {"widthDisplay",                         "off",                      QK_VALUE,    field(cdcom.widthDisplay),                  one_of(kOnOneOffTwo)},
    {"symbolDisplay",                        "complete",                 QK_VALUE,    field(cdcom.symbolDisplay),                 one_of(kSymbolDisplays)},
    // ---- Sizes and tolerance written for the modeling and drafting applications
    {"filletRadius_EU",                      "0.25",                     QK_FREAL,    field(acom_fields::filletRadius),           lower(kAtLeastZero)},
    {"filletRadius_MU",                      "6.00",                     QK_FREAL,    field(acom_fields::filletRadius),           lower(kAtLeastZero)},
    {"tolerance",                            "0.01",                     QK_FREAL,    field(acom_fields::tolerance),              lower(kAtLeastZero)},
    {"dashSize_EU",                          "0.05",                     QK_FREAL,    field(acom_fields::dashSize),               lower(kAboveZero)},
    {"dashSize_MU",                          "1.00",                     QK_FREAL,    field(acom_fields::dashSize),               lower(kAboveZero)},
    {"spaceSize_EU",                         "0.05",                     QK_FREAL,    field(acom_fields::spaceSize),              lower(kAboveZero)},
    {"spaceSize_MU",                         "1.00",                     QK_FREAL,    field(acom_fields::spaceSize),              lower(kAboveZero)},
    {"symbolSize_EU",                        "0.05",                     QK_FREAL,    field(cdcom.symbolSize),                    lower(kAboveZero)},
    {"symbolSize_MU",                        "1.00",                     QK_FREAL,    field(cdcom.symbolSize),                    lower(kAboveZero)},
    // ---- Start directories of the file dialogs
    {"initialTolvDir_UNX",                   "",                         QK_NONE,     nullptr,                                    directories()},
    {"initialTolvDir_WIN",                   "",                         QK_NONE,     nullptr,                                    directories()},
    {"initialPartDir_UNX",                   "",                         QK_NONE,     nullptr,                                    directories()},
    {"initialPartDir_WIN",                   "",                         QK_NONE,     nullptr,                                    directories()},
    {"initialUFunDir_UNX",                   "",                         QK_NONE,     nullptr,                                    directories()},
    {"initialUFunDir_WIN",                   "",                         QK_NONE,     nullptr,                                    directories()},
    {"initialMacroDir_UNX",                  "",                         QK_NONE,     nullptr,                                    directories()},
    {"initialMacroDir_WIN",                  "",                         QK_NONE,     nullptr,                                    directories()},
    {"initialIgsDir_UNX",                    "",                         QK_NONE,     nullptr,                                    directories()},
    {"initialIgsDir_WIN",                    "",                         QK_NONE,     nullptr,                                    directories()},
    {"initialStpDir_UNX",                    "",                         QK_NONE,     nullptr,                                    directories()},
    {"initialStpDir_WIN",                    "",                         QK_NONE,     nullptr,                                    directories()},
    {"initialDxfDir_UNX",                    "",                         QK_NONE,     nullptr,                                    directories()},
    {"initialDxfDir_WIN",                    "",                         QK_NONE,     nullptr,                                    directories()},
    {"initialTransLogDir_UNX",               "",                         QK_NONE,     nullptr,                                    directories()},
    {"initialTransLogDir_WIN",               "",                         QK_NONE,     nullptr,                                    directories()},
    {"default_usrt_dir_UNX",                 "",                         QK_NONE,     nullptr,                                    directories()},
    {"default_usrt_dir_WIN",                 "",                         QK_NONE,     nullptr,                                    directories()},
    // ---- Parts, layers, macros, journals and input devices
    {"saveAnn3DDataInPart",                  "yes",                      QK_VALUE,    nullptr,                                    one_of(kNoYes)},
    {"autoPatUpdate",                        "no",                       QK_VALUE,    nullptr,                                    one_of(kNoYes)},
    {"categoryListItems",                    "5",                        QK_FINTEGER, nullptr,                                    range(kListItems)},
    {"layerListItems",                       "12",                       QK_FINTEGER, nullptr,                                    range(kListItems)},
    {"layersInList",                         "allLayers",                QK_VALUE,    nullptr,                                    one_of(kLayerLists)},
    {"showCategoryNames",                    "on",                       QK_VALUE,    nullptr,                                    one_of(kOnOff)},
    {"showObjectCount",                      "on",                       QK_VALUE,    nullptr,                                    one_of(kOnOff)},
    {"fitAllBeforeDisplaying",               "on",                       QK_VALUE,    nullptr,                                    one_of(kOnOneOffTwo)},
    {"applyToAllFaces",                      "off",                      QK_VALUE,    nullptr,                                    one_of(kOnOneOffTwo)},
    {"dialogFilterType",                     "name",                     QK_VALUE,    nullptr,                                    one_of(kDialogFilters)},
    {"macroPauseLength",                     "0",                        QK_FINTEGER, nullptr,                                    lower(kAtLeastZero)},
    {"macroUserEntryShowInstPrompt",         "yes",                      QK_VALUE,    nullptr,                                    one_of(kNoYes)},
    {"macroRecordAllTransforms",             "no",                       QK_VALUE,    nullptr,                                    one_of(kNoYes)},
    {"journalFileFormat",                    "Unicode",                  QK_VALUE,    nullptr,                                    one_of(kJournalFormats)},
    {"journalMenuAndDialogComments",         "yes",                      QK_VALUE,    nullptr,                                    one_of(kNoYes)},
    {"3DInputViewOption",                    "objectMode",               QK_VALUE,    nullptr,                                    one_of(kInputDeviceViews)},
    {"3DInputSingleAxisFilter",              "off",                      QK_VALUE,    nullptr,                                    one_of(kOnOff)},
    {"3DInputRotateAboutAttentionPoint",     "on",                       QK_VALUE,    nullptr,                                    one_of(kOnOff)},
    {"3DInputSensitivity",                   "50",                       QK_FINTEGER, nullptr,                                    range(kSensitivities)},
    {"compress_part",                        "yes",                      QK_VALUE,    nullptr,                                    one_of(kNoYes)},
    // ---- Display, views and faceting
    {"twoSidedLight",                        "on",                       QK_VALUE,    nullptr,                                    one_of(kOnOneOffTwo)},
    {"shininess",                            "50",                       QK_FINTEGER, nullptr,                                    nullptr},
    {"continuousNavigate",                   "off",                      QK_VALUE,    nullptr,                                    one_of(kOnOneOffTwo)},
    {"navigateSensitivity",                  "50",                       QK_FINTEGER, nullptr,                                    range(kSensitivities)},
    {"hiddenGeometryColor",                  "default",                  QK_COLOR,    nullptr,                                    one_of(kObjectColours)},
    {"StartUp_SpreadSheet",                  "no",                       QK_VALUE,    nullptr,                                    one_of(kNoYes)},
    {"curveGraphingWindowWidth",             "400",                      QK_FINTEGER, nullptr,                                    lower(kAboveZero)},
    {"curveGraphingWindowHeight",            "300",                      QK_FINTEGER, nullptr,                                    lower(kAboveZero)},
    {"curveGraphingXgrid",                   "10",                       QK_FINTEGER, nullptr,                                    nullptr},
    {"curveGraphingYgrid",                   "10",                       QK_FINTEGER, nullptr,                                    nullptr},
    {"curveGraphingUpdateMethod",            "automatic",                QK_VALUE,    nullptr,                                    one_of(kGraphUpdates)},
    {"navigateAutoPerspOff",                 "off",                      QK_VALUE,    nullptr,                                    one_of(kOnOneOffTwo)},
    {"dimetric_views",                       "left",                     QK_VALUE,    nullptr,                                    one_of(kDimetricViews)},
    {"initialView",                          "trimetric",                QK_VALUE,    nullptr,                                    one_of(kInitialViews)},
    {"showModelViewNames",                   "on",                       QK_VALUE,    nullptr,                                    one_of(kOnOneOffTwo)},
    {"showModelViewBorders",                 "on",                       QK_VALUE,    nullptr,                                    one_of(kOnOneOffTwo)},
    {"objectNameDisplay",                    "off",                      QK_VALUE,    nullptr,                                    one_of(kObjectNameDisplays)},
    {"shadedTolUpdMode",                     "automatic",                QK_VALUE,    nullptr,                                    one_of(kToleranceUpdates)},
    {"advVisTolUpdMode",                     "onRequest",                QK_VALUE,    nullptr,                                    one_of(kToleranceUpdates)},
    {"shadedTolerance",                      "0.01",                     QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"facetEdgeTol",                         "0.01",                     QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"facetChordTol",                        "0.005",                    QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"facetAngleTol",                        "15.0",                     QK_FREAL,    nullptr,                                    range(kAngleTolerances)},
    {"analysisTolerance",                    "0.005",                    QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"analysisEdgeTol",                      "0.005",                    QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"analysisChordTol",                     "0.0025",                   QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"analysisAngleTol",                     "15.0",                     QK_FREAL,    nullptr,                                    range(kAngleTolerances)},
    {"analysisWidthTol",                     "0.01",                     QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"reflSmoothLines",                      "on",                       QK_VALUE,    nullptr,                                    one_of(kOnOneOffTwo)},
    {"viewSectioningSlice",                  "off",                      QK_VALUE,    nullptr,                                    one_of(kOnOneOffTwo)},
    {"viewSectioningCap",                    "on",                       QK_VALUE,    nullptr,                                    one_of(kOnOneOffTwo)},
    {"viewSectioningCapColor",               "211",                      QK_COLOR,    nullptr,                                    colour_numbers_only()},
    {"groupInClassSelectionMenus",           "off",                      QK_VALUE,    nullptr,                                    one_of(kOnOneOffTwo)},
    {"defaultSpreadsheetApplication",        "excel",                    QK_VALUE,    nullptr,                                    one_of(kSpreadsheetApplications)},
    // ---- Knowledge fusion, backgrounds and lights
    {"default_cdf_file_WIN",                 "",                         QK_NONE,     nullptr,                                    directories()},
    {"default_cdf_file_UNX",                 "",                         QK_NONE,     nullptr,                                    directories()},
    {"kf_default_object_name",               "object",                   QK_STRING,   nullptr,                                    nullptr},
    {"kf_default_attribute_name",            "attribute",                QK_STRING,   nullptr,                                    nullptr},
    {"kf_modifiable_search_directories",     "yes",                      QK_VALUE,    nullptr,                                    one_of(kNoYes)},
    {"kf_RestoreApplication",                "no",                       QK_VALUE,    nullptr,                                    one_of(kNoYes)},
    {"default_shaded_background_type",       "graduated",                QK_VALUE,    nullptr,                                    one_of(kBackgroundTypes)},
    {"default_wire_background_type",         "plain",                    QK_VALUE,    nullptr,                                    one_of(kBackgroundTypes)},
    {"shaded_graduated_background_color1_R", "119",                      QK_FINTEGER, nullptr,                                    range(kColourComponents)},
    {"shaded_graduated_background_color1_G", "169",                      QK_FINTEGER, nullptr,                                    range(kColourComponents)},
    {"shaded_graduated_background_color1_B", "210",                      QK_FINTEGER, nullptr,                                    range(kColourComponents)},
    {"shaded_graduated_background_color2_R", "230",                      QK_FINTEGER, nullptr,                                    range(kColourComponents)},
    {"shaded_graduated_background_color2_G", "230",                      QK_FINTEGER, nullptr,                                    range(kColourComponents)},
    {"shaded_graduated_background_color2_B", "230",                      QK_FINTEGER, nullptr,                                    range(kColourComponents)},
    {"wire_graduated_background_color1_R",   "119",                      QK_FINTEGER, nullptr,                                    range(kColourComponents)},
    {"wire_graduated_background_color1_G",   "169",                      QK_FINTEGER, nullptr,                                    range(kColourComponents)},
    {"wire_graduated_background_color1_B",   "210",                      QK_FINTEGER, nullptr,                                    range(kColourComponents)},
    {"wire_graduated_background_color2_R",   "230",                      QK_FINTEGER, nullptr,                                    range(kColourComponents)},
    {"wire_graduated_background_color2_G",   "230",                      QK_FINTEGER, nullptr,                                    range(kColourComponents)},
    {"wire_graduated_background_color2_B",   "230",                      QK_FINTEGER, nullptr,                                    range(kColourComponents)},
    {"light_default_types",                  "ambient lefttop righttop", QK_LIST,     nullptr,                                    nullptr},
    {"light_default_intensities",            "0.15    0.45    0.85",     QK_LIST,     nullptr,                                    nullptr},
    {"light_lefttop_direction",              "-1.0  1.0  1.0",           QK_LIST,     nullptr,                                    nullptr},
    {"light_top_direction",                  " 0.0  1.0  1.0",           QK_LIST,     nullptr,                                    nullptr},
    {"light_righttop_direction",             " 1.0  1.0  1.0",           QK_LIST,     nullptr,                                    nullptr},
    {"light_front_direction",                " 0.0  0.0  1.0",           QK_LIST,     nullptr,                                    nullptr},
    {"light_leftbottom_direction",           "-1.0 -1.0  1.0",           QK_LIST,     nullptr,                                    nullptr},
    {"light_bottom_direction",               " 0.0 -1.0  1.0",           QK_LIST,     nullptr,                                    nullptr},
    {"light_rightbottom_direction",          " 1.0 -1.0  1.0",           QK_LIST,     nullptr,                                    nullptr},
    // ---- Drawings, random colours and the part navigator
    {"drawingMonochromeDisplay",             "off",                      QK_VALUE,    nullptr,                                    one_of(kOnOneOffTwo)},
    {"drawingSelectionColor",                "186",                      QK_COLOR,    nullptr,                                    colour_numbers_only()},
    {"drawingPreselectionColor",             "36",                       QK_COLOR,    nullptr,                                    colour_numbers_only()},
    {"drawingForegroundColor",               "216",                      QK_COLOR,    nullptr,                                    colour_numbers_only()},
    {"drawingBackgroundColor",               "1",                        QK_COLOR,    nullptr,                                    colour_numbers_only()},
    {"drawingWidthDisplay",                  "off",                      QK_VALUE,    nullptr,                                    one_of(kOnOneOffTwo)},
    {"viewFittingOption",                    "fitAll",                   QK_VALUE,    nullptr,                                    one_of(kViewFittings)},
    {"disableViewAnimation",                 "off",                      QK_VALUE,    nullptr,                                    one_of(kOnOneOffTwo)},
    {"randomColorDisplay",                   "off",                      QK_VALUE,    nullptr,                                    one_of(kOnOneOffTwo)},
    {"randomColorObjectType",                "0",                        QK_FINTEGER, nullptr,                                    nullptr},
    {"randomColorUseQuickAccess",            "off",                      QK_VALUE,    nullptr,                                    one_of(kOnOneOffTwo)},
    {"retainAnalysisData",                   "off",                      QK_VALUE,    nullptr,                                    one_of(kOnOff)},
    {"enableWebBackground",                  "off",                      QK_VALUE,    nullptr,                                    one_of(kOnOff)},
    {"allowMenubarCustomization",            "on",                       QK_VALUE,    nullptr,                                    one_of(kOnOff)},
    {"PartNav_AutomaticScroll",              "on",                       QK_VALUE,    nullptr,                                    one_of(kOnOff)},
    {"PartNav_MarkParents",                  "on",                       QK_VALUE,    nullptr,                                    one_of(kOnOff)},
    {"PartNav_ParentFontColor",              "default",                  QK_COLOR,    nullptr,                                    one_of(kObjectColours)},
    {"PartNav_MarkChildren",                 "on",                       QK_VALUE,    nullptr,                                    one_of(kOnOff)},
    {"PartNav_ChildFontColor",               "default",                  QK_COLOR,    nullptr,                                    one_of(kObjectColours)},
    {"PartNav_HideOnUse",                    "off",                      QK_VALUE,    nullptr,                                    one_of(kOnOff)},
    {"PartNav_NameDisplay",                  "name",                     QK_VALUE,    nullptr,                                    one_of(kNavigatorNames)},
    {"PartNav_TreeMode",                     "timestampOrder",           QK_VALUE,    nullptr,                                    one_of(kNavigatorTrees)},
    // ---- Rough offsets
    {"modelRoughOffsetDistance_MU",          "1.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"modelRoughOffsetDistance_EU",          "0.04",                     QK_FREAL,    nullptr,                                    nullptr},
    {"modelRoughOffsetDeviation_MU",         "0.1",                      QK_FREAL,    nullptr,                                    nullptr},
    {"modelRoughOffsetDeviation_EU",         "0.004",                    QK_FREAL,    nullptr,                                    nullptr},
    {"modelRoughOffsetStepover_MU",          "5.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"modelRoughOffsetStepover_EU",          "0.2",                      QK_FREAL,    nullptr,                                    nullptr},
    // ---- Plotting
    {"plot_printer_group_list_file_WIN",     "",                         QK_NONE,     nullptr,                                    nullptr},
    {"plot_printer_group_list_file_UNX",     "",                         QK_NONE,     nullptr,                                    nullptr},
    {"plot_source",                          "drawing",                  QK_VALUE,    nullptr,                                    one_of(kPlotSources)},
    {"plot_tolerance",                       "0.001",                    QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"plot_assign_unique_file_name",         "yes",                      QK_VALUE,    nullptr,                                    one_of(kNoYes)},
    {"plot_job_name_entry1",                 "part_name",                QK_VALUE,    nullptr,                                    one_of(kJobNameEntries)},
    {"plot_job_name_entry2",                 "sheet_or_view_name",       QK_VALUE,    nullptr,                                    one_of(kJobNameEntries)},
    {"plot_job_name_entry3",                 "none",                     QK_VALUE,    nullptr,                                    one_of(kJobNameEntries)},
    {"plot_job_name_description",            "",                         QK_STRING,   nullptr,                                    nullptr},
    {"plot_colors",                          "part_colors",              QK_VALUE,    nullptr,                                    one_of(kPlotColours)},
    {"plot_custom_colors_cdf_WIN",           "",                         QK_STRING,   nullptr,                                    nullptr},
    {"plot_custom_colors_cdf_UNX",           "",                         QK_STRING,   nullptr,                                    nullptr},
    {"plot_use_drawing_sheet_colors",        "yes",                      QK_VALUE,    nullptr,                                    one_of(kNoYes)},
    {"plot_widths_display_units",            "part",                     QK_VALUE,    nullptr,                                    one_of(kDisplayUnits)},
    {"plot_widths",                          "standard",                 QK_VALUE,    nullptr,                                    one_of(kPlotWidths)},
    {"plot_custom_widths_wdf_WIN",           "",                         QK_STRING,   nullptr,                                    nullptr},
    {"plot_custom_widths_wdf_UNX",           "",                         QK_STRING,   nullptr,                                    nullptr},
    {"plot_use_drawing_sheet_widths",        "yes",                      QK_VALUE,    nullptr,                                    one_of(kNoYes)},
    {"plot_custom_thin_width_name",          "Custom Thin",              QK_STRING,   nullptr,                                    nullptr},
    {"plot_custom_thin_width_MU",            "0.25",                     QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"plot_custom_thin_width_EU",            "0.01",                     QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"plot_custom_normal_width_name",        "Custom Normal",            QK_STRING,   nullptr,                                    nullptr},
    {"plot_custom_normal_width_MU",          "0.5",                      QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"plot_custom_normal_width_EU",          "0.02",                     QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"plot_custom_thick_width_name",         "Custom Thick",             QK_STRING,   nullptr,                                    nullptr},
    {"plot_custom_thick_width_MU",           "1.0",                      QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"plot_custom_thick_width_EU",           "0.04",                     QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"plot_single_width",                    "normal",                   QK_VALUE,    nullptr,                                    one_of(kSingleWidths)},
    {"plot_user_defined_single_width_MU",    "0.35",                     QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"plot_user_defined_single_width_EU",    "0.014",                    QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"plot_layout_display_units",            "drawing_sheet_or_part",    QK_VALUE,    nullptr,                                    one_of(kDisplayUnits)},
    {"plot_layout_media_width_MU",           "914.4",                    QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"plot_layout_media_width_EU",           "36.0",                     QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"plot_layout_spacing_MU",               "10.0",                     QK_FREAL,    nullptr,                                    nullptr},
    {"plot_layout_spacing_EU",               "0.4",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_layout_rotation",                 "0",                        QK_VALUE,    nullptr,                                    one_of(kRotations)},
    {"plot_layout_scale",                    "100",                      QK_FINTEGER, nullptr,                                    lower(kAboveZero)},
    // ---- Plot banners
    {"plot_banner_display_units",            "drawing_sheet_or_part",    QK_VALUE,    nullptr,                                    one_of(kDisplayUnits)},
    {"plot_banner",                          "no",                       QK_VALUE,    nullptr,                                    one_of(kNoYes)},
    {"plot_banner_message",                  "",                         QK_STRING,   nullptr,                                    nullptr},
    {"plot_banner_format_entry_spaces",      "2",                        QK_FINTEGER, nullptr,                                    nullptr},
    {"plot_banner_format_trailing_spaces",   "0",                        QK_FINTEGER, nullptr,                                    nullptr},
    {"plot_banner_format_row1_column1",      "user_name",                QK_VALUE,    nullptr,                                    one_of(kBannerFields)},
    {"plot_banner_format_row1_column2",      "node_name",                QK_VALUE,    nullptr,                                    one_of(kBannerFields)},
    {"plot_banner_format_row1_column3",      "job_name",                 QK_VALUE,    nullptr,                                    one_of(kBannerFields)},
    {"plot_banner_format_row1_column4",      "date",                     QK_VALUE,    nullptr,                                    one_of(kBannerFields)},
    {"plot_banner_format_row1_column5",      "time",                     QK_VALUE,    nullptr,                                    one_of(kBannerFields)},
    {"plot_banner_format_row2_column1",      "part_name",                QK_VALUE,    nullptr,                                    one_of(kBannerFields)},
    {"plot_banner_format_row2_column2",      "sheet_or_view_name",       QK_VALUE,    nullptr,                                    one_of(kBannerFields)},
    {"plot_banner_format_row2_column3",      "blank",                    QK_VALUE,    nullptr,                                    one_of(kBannerFields)},
    {"plot_banner_format_row2_column4",      "blank",                    QK_VALUE,    nullptr,                                    one_of(kBannerFields)},
    {"plot_banner_format_row2_column5",      "blank",                    QK_VALUE,    nullptr,                                    one_of(kBannerFields)},
    {"plot_banner_format_row3_column1",      "message",                  QK_VALUE,    nullptr,                                    one_of(kBannerFields)},
    {"plot_banner_format_row3_column2",      "blank",                    QK_VALUE,    nullptr,                                    one_of(kBannerFields)},
    {"plot_banner_format_row3_column3",      "blank",                    QK_VALUE,    nullptr,                                    one_of(kBannerFields)},
    {"plot_banner_format_row3_column4",      "blank",                    QK_VALUE,    nullptr,                                    one_of(kBannerFields)},
    {"plot_banner_format_row3_column5",      "blank",                    QK_VALUE,    nullptr,                                    one_of(kBannerFields)},
    {"plot_banner_char_size_A_MU",           "3.0",                      QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"plot_banner_char_size_A_EU",           "0.125",                    QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"plot_banner_char_size_B_MU",           "3.0",                      QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"plot_banner_char_size_B_EU",           "0.125",                    QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"plot_banner_char_size_C_MU",           "3.0",                      QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"plot_banner_char_size_C_EU",           "0.125",                    QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"plot_banner_char_size_D_MU",           "3.0",                      QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"plot_banner_char_size_D_EU",           "0.125",                    QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"plot_banner_char_size_E_MU",           "3.0",                      QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"plot_banner_char_size_E_EU",           "0.125",                    QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"plot_banner_char_size_F_MU",           "3.0",                      QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"plot_banner_char_size_F_EU",           "0.125",                    QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"plot_banner_char_size_H_MU",           "3.0",                      QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"plot_banner_char_size_H_EU",           "0.125",                    QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"plot_banner_char_size_J_MU",           "3.0",                      QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"plot_banner_char_size_J_EU",           "0.125",                    QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"plot_banner_char_size_A0_MU",          "3.0",                      QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"plot_banner_char_size_A0_EU",          "0.125",                    QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"plot_banner_char_size_A1_MU",          "3.0",                      QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"plot_banner_char_size_A1_EU",          "0.125",                    QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"plot_banner_char_size_A2_MU",          "3.0",                      QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"plot_banner_char_size_A2_EU",          "0.125",                    QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"plot_banner_char_size_A3_MU",          "3.0",                      QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"plot_banner_char_size_A3_EU",          "0.125",                    QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"plot_banner_char_size_A4_MU",          "3.0",                      QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"plot_banner_char_size_A4_EU",          "0.125",                    QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"plot_banner_char_size_MU",             "3.0",                      QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"plot_banner_char_size_EU",             "0.125",                    QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"plot_banner_char_size_display_MU",     "3.0",                      QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"plot_banner_char_size_display_EU",     "0.125",                    QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"plot_banner_rotation_A",               "0",                        QK_VALUE,    nullptr,                                    one_of(kRotations)},
    {"plot_banner_rotation_B",               "0",                        QK_VALUE,    nullptr,                                    one_of(kRotations)},
    {"plot_banner_rotation_C",               "0",                        QK_VALUE,    nullptr,                                    one_of(kRotations)},
    {"plot_banner_rotation_D",               "0",                        QK_VALUE,    nullptr,                                    one_of(kRotations)},
    {"plot_banner_rotation_E",               "0",                        QK_VALUE,    nullptr,                                    one_of(kRotations)},
    {"plot_banner_rotation_F",               "0",                        QK_VALUE,    nullptr,                                    one_of(kRotations)},
    {"plot_banner_rotation_H",               "0",                        QK_VALUE,    nullptr,                                    one_of(kRotations)},
    {"plot_banner_rotation_J",               "0",                        QK_VALUE,    nullptr,                                    one_of(kRotations)},
    {"plot_banner_rotation_A0",              "0",                        QK_VALUE,    nullptr,                                    one_of(kRotations)},
    {"plot_banner_rotation_A1",              "0",                        QK_VALUE,    nullptr,                                    one_of(kRotations)},
    {"plot_banner_rotation_A2",              "0",                        QK_VALUE,    nullptr,                                    one_of(kRotations)},
    {"plot_banner_rotation_A3",              "0",                        QK_VALUE,    nullptr,                                    one_of(kRotations)},
    {"plot_banner_rotation_A4",              "0",                        QK_VALUE,    nullptr,                                    one_of(kRotations)},
    {"plot_banner_rotation",                 "0",                        QK_VALUE,    nullptr,                                    one_of(kRotations)},
    {"plot_banner_rotation_display",         "0",                        QK_VALUE,    nullptr,                                    one_of(kRotations)},
    {"plot_banner_justification_A",          "left",                     QK_VALUE,    nullptr,                                    one_of(kHorizontalPlaces)},
    {"plot_banner_justification_B",          "left",                     QK_VALUE,    nullptr,                                    one_of(kHorizontalPlaces)},
    {"plot_banner_justification_C",          "left",                     QK_VALUE,    nullptr,                                    one_of(kHorizontalPlaces)},
    {"plot_banner_justification_D",          "left",                     QK_VALUE,    nullptr,                                    one_of(kHorizontalPlaces)},
    {"plot_banner_justification_E",          "left",                     QK_VALUE,    nullptr,                                    one_of(kHorizontalPlaces)},
    {"plot_banner_justification_F",          "left",                     QK_VALUE,    nullptr,                                    one_of(kHorizontalPlaces)},
    {"plot_banner_justification_H",          "left",                     QK_VALUE,    nullptr,                                    one_of(kHorizontalPlaces)},
    {"plot_banner_justification_J",          "left",                     QK_VALUE,    nullptr,                                    one_of(kHorizontalPlaces)},
    {"plot_banner_justification_A0",         "left",                     QK_VALUE,    nullptr,                                    one_of(kHorizontalPlaces)},
    {"plot_banner_justification_A1",         "left",                     QK_VALUE,    nullptr,                                    one_of(kHorizontalPlaces)},
    {"plot_banner_justification_A2",         "left",                     QK_VALUE,    nullptr,                                    one_of(kHorizontalPlaces)},
    {"plot_banner_justification_A3",         "left",                     QK_VALUE,    nullptr,                                    one_of(kHorizontalPlaces)},
    {"plot_banner_justification_A4",         "left",                     QK_VALUE,    nullptr,                                    one_of(kHorizontalPlaces)},
    {"plot_banner_justification",            "left",                     QK_VALUE,    nullptr,                                    one_of(kHorizontalPlaces)},
    {"plot_banner_justification_display",    "left",                     QK_VALUE,    nullptr,                                    one_of(kHorizontalPlaces)},
    // ---- Plot banner origins and offsets, by sheet size
    {"plot_banner_origin_X_A",               "left",                     QK_VALUE,    nullptr,                                    one_of(kHorizontalPlaces)},
    {"plot_banner_origin_Y_A",               "bottom",                   QK_VALUE,    nullptr,                                    one_of(kVerticalPlaces)},
    {"plot_banner_offset_X_A_MU",            "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_offset_X_A_EU",            "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_offset_Y_A_MU",            "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_offset_Y_A_EU",            "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_origin_X_B",               "left",                     QK_VALUE,    nullptr,                                    one_of(kHorizontalPlaces)},
    {"plot_banner_origin_Y_B",               "bottom",                   QK_VALUE,    nullptr,                                    one_of(kVerticalPlaces)},
    {"plot_banner_offset_X_B_MU",            "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_offset_X_B_EU",            "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_offset_Y_B_MU",            "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_offset_Y_B_EU",            "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_origin_X_C",               "left",                     QK_VALUE,    nullptr,                                    one_of(kHorizontalPlaces)},
    {"plot_banner_origin_Y_C",               "bottom",                   QK_VALUE,    nullptr,                                    one_of(kVerticalPlaces)},
    {"plot_banner_offset_X_C_MU",            "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_offset_X_C_EU",            "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_offset_Y_C_MU",            "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_offset_Y_C_EU",            "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_origin_X_D",               "left",                     QK_VALUE,    nullptr,                                    one_of(kHorizontalPlaces)},
    {"plot_banner_origin_Y_D",               "bottom",                   QK_VALUE,    nullptr,                                    one_of(kVerticalPlaces)},
    {"plot_banner_offset_X_D_MU",            "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_offset_X_D_EU",            "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_offset_Y_D_MU",            "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_offset_Y_D_EU",            "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_origin_X_E",               "left",                     QK_VALUE,    nullptr,                                    one_of(kHorizontalPlaces)},
    {"plot_banner_origin_Y_E",               "bottom",                   QK_VALUE,    nullptr,                                    one_of(kVerticalPlaces)},
    {"plot_banner_offset_X_E_MU",            "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_offset_X_E_EU",            "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_offset_Y_E_MU",            "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_offset_Y_E_EU",            "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_origin_X_F",               "left",                     QK_VALUE,    nullptr,                                    one_of(kHorizontalPlaces)},
    {"plot_banner_origin_Y_F",               "bottom",                   QK_VALUE,    nullptr,                                    one_of(kVerticalPlaces)},
    {"plot_banner_offset_X_F_MU",            "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_offset_X_F_EU",            "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_offset_Y_F_MU",            "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_offset_Y_F_EU",            "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_origin_X_H",               "left",                     QK_VALUE,    nullptr,                                    one_of(kHorizontalPlaces)},
    {"plot_banner_origin_Y_H",               "bottom",                   QK_VALUE,    nullptr,                                    one_of(kVerticalPlaces)},
    {"plot_banner_offset_X_H_MU",            "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_offset_X_H_EU",            "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_offset_Y_H_MU",            "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_offset_Y_H_EU",            "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_origin_X_J",               "left",                     QK_VALUE,    nullptr,                                    one_of(kHorizontalPlaces)},
    {"plot_banner_origin_Y_J",               "bottom",                   QK_VALUE,    nullptr,                                    one_of(kVerticalPlaces)},
    {"plot_banner_offset_X_J_MU",            "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_offset_X_J_EU",            "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_offset_Y_J_MU",            "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_offset_Y_J_EU",            "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_origin_X_A0",              "left",                     QK_VALUE,    nullptr,                                    one_of(kHorizontalPlaces)},
    {"plot_banner_origin_Y_A0",              "bottom",                   QK_VALUE,    nullptr,                                    one_of(kVerticalPlaces)},
    {"plot_banner_offset_X_A0_MU",           "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_offset_X_A0_EU",           "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_offset_Y_A0_MU",           "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_offset_Y_A0_EU",           "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_origin_X_A1",              "left",                     QK_VALUE,    nullptr,                                    one_of(kHorizontalPlaces)},
    {"plot_banner_origin_Y_A1",              "bottom",                   QK_VALUE,    nullptr,                                    one_of(kVerticalPlaces)},
    {"plot_banner_offset_X_A1_MU",           "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_offset_X_A1_EU",           "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_offset_Y_A1_MU",           "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_offset_Y_A1_EU",           "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_origin_X_A2",              "left",                     QK_VALUE,    nullptr,                                    one_of(kHorizontalPlaces)},
    {"plot_banner_origin_Y_A2",              "bottom",                   QK_VALUE,    nullptr,                                    one_of(kVerticalPlaces)},
    {"plot_banner_offset_X_A2_MU",           "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_offset_X_A2_EU",           "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_offset_Y_A2_MU",           "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_offset_Y_A2_EU",           "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_origin_X_A3",              "left",                     QK_VALUE,    nullptr,                                    one_of(kHorizontalPlaces)},
    {"plot_banner_origin_Y_A3",              "bottom",                   QK_VALUE,    nullptr,                                    one_of(kVerticalPlaces)},
    {"plot_banner_offset_X_A3_MU",           "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_offset_X_A3_EU",           "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_offset_Y_A3_MU",           "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_offset_Y_A3_EU",           "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_origin_X_A4",              "left",                     QK_VALUE,    nullptr,                                    one_of(kHorizontalPlaces)},
    {"plot_banner_origin_Y_A4",              "bottom",                   QK_VALUE,    nullptr,                                    one_of(kVerticalPlaces)},
    {"plot_banner_offset_X_A4_MU",           "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_offset_X_A4_EU",           "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_offset_Y_A4_MU",           "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_offset_Y_A4_EU",           "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_origin_X",                 "left",                     QK_VALUE,    nullptr,                                    one_of(kHorizontalPlaces)},
    {"plot_banner_origin_Y",                 "bottom",                   QK_VALUE,    nullptr,                                    one_of(kVerticalPlaces)},
    {"plot_banner_offset_X_MU",              "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_offset_X_EU",              "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_offset_Y_MU",              "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_offset_Y_EU",              "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_origin_X_display",         "left",                     QK_VALUE,    nullptr,                                    one_of(kHorizontalPlaces)},
    {"plot_banner_origin_Y_display",         "bottom",                   QK_VALUE,    nullptr,                                    one_of(kVerticalPlaces)},
    {"plot_banner_offset_X_display_MU",      "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_offset_X_display_EU",      "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_offset_Y_display_MU",      "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    {"plot_banner_offset_Y_display_EU",      "0.0",                      QK_FREAL,    nullptr,                                    nullptr},
    // ---- CGM output
    {"plotDrawingRasterImages",              "yes",                      QK_VALUE,    nullptr,                                    one_of(kNoYes)},
    {"cgm_source",                           "drawing",                  QK_VALUE,    nullptr,                                    one_of(kPlotSources)},
    {"cgm_assign_unique_file_name",          "yes",                      QK_VALUE,    nullptr,                                    one_of(kNoYes)},
    {"cgm_colors",                           "part_colors",              QK_VALUE,    nullptr,                                    one_of(kPlotColours)},
    {"cgm_custom_colors_cdf_WIN",            "",                         QK_STRING,   nullptr,                                    nullptr},
    {"cgm_custom_colors_cdf_UNX",            "",                         QK_STRING,   nullptr,                                    nullptr},
    {"cgm_widths_display_units",             "part",                     QK_VALUE,    nullptr,                                    one_of(kDisplayUnits)},
    {"cgm_widths",                           "standard",                 QK_VALUE,    nullptr,                                    one_of(kPlotWidths)},
    {"cgm_custom_widths_wdf_WIN",            "",                         QK_STRING,   nullptr,                                    nullptr},
    {"cgm_custom_widths_wdf_UNX",            "",                         QK_STRING,   nullptr,                                    nullptr},
    {"cgm_custom_thin_width_name",           "Custom Thin",              QK_STRING,   nullptr,                                    nullptr},
    {"cgm_custom_thin_width_MU",             "0.25",                     QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"cgm_custom_thin_width_EU",             "0.01",                     QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"cgm_custom_normal_width_name",         "Custom Normal",            QK_STRING,   nullptr,                                    nullptr},
    {"cgm_custom_normal_width_MU",           "0.5",                      QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"cgm_custom_normal_width_EU",           "0.02",                     QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"cgm_custom_thick_width_name",          "Custom Thick",             QK_STRING,   nullptr,                                    nullptr},
    {"cgm_custom_thick_width_MU",            "1.0",                      QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"cgm_custom_thick_width_EU",            "0.04",                     QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"cgm_single_width",                     "normal",                   QK_VALUE,    nullptr,                                    one_of(kSingleWidths)},
    {"cgm_user_defined_single_width_MU",     "0.35",                     QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    {"cgm_user_defined_single_width_EU",     "0.014",                    QK_FREAL,    nullptr,                                    lower(kAboveZero)},
    // ---- Previews
    {"part_preview_storage",                 "inPart",                   QK_VALUE,    nullptr,                                    one_of(kPreviewStorages)},
    {"part_preview_creation",                "onSave",                   QK_VALUE,    nullptr,                                    one_of(kPreviewCreations)},
    {"model_view_preview_storage",           "inPart",                   QK_VALUE,    nullptr,                                    one_of(kPreviewStorages)},
    {"model_view_preview_creation",          "onSave",                   QK_VALUE,    nullptr,                                    one_of(kPreviewCreations)},
};
// clang-format on
static_assert(std::size(kQk) == 425);

// Starts null and is handed to install_rows with kQk at each build. Nothing else in this file
// touches it.
CD_definition_s* g_table = nullptr;

// ---- After a load ---------------------------------------------------------------

// The loaded font-definition name, terminated at its length.
std::string font_definition_name()
{
    // Clamps the loaded count to 0 through 256. A count of 300 becomes 256 and -1 becomes 0, so
    // the writes below stay inside the record.
    const int32_t length = std::clamp(g_fontDefinition.length, 0, kFontDefinitionCapacity);
    // Below capacity, the terminator goes into text itself: "QK DEFAULT", length 10, gets text[10]
    // zeroed. At exactly 256 there is no room in text, so the separate terminator byte takes it.
    if (length < kFontDefinitionCapacity)
        g_fontDefinition.text[length] = '\0';
    else
        g_fontDefinition.terminator = '\0';
    // Takes exactly length characters from text, so the returned name does not depend on the
    // terminator just written.
    return std::string(g_fontDefinition.text, static_cast<size_t>(length));
}

// The default line-font definition: loaded from the file the defaults name,
// or the built-in fonts when they name none or the file does not load. The
// current definition is the host's to set.
void settle_default_line_fonts()
{
    // Built fresh from the record after every load, so it reflects the latest file.
    const std::string name = font_definition_name();
    // An exact, case-sensitive comparison: "qk default" does not match and goes on to be expanded
    // as a file name.
    if (name == kBuiltInFonts) {
        // Falls back to the built-in line fonts and returns, so no file is expanded or loaded.
        lfd005();
        return;
    }
    // Expands the name through ENV_expand_name and holds the result in SmText. The null check
    // below guards the case where no path comes back.
    SmText path(ENV_expand_name(name.c_str()));
    // No expanded path means nothing to load, so the built-in fonts are used instead.
    if (path == nullptr) {
        lfd005();
        return;
    }
    // Loads into the default definition. A nonzero return counts as failure. The path passed is
    // the expanded one, not the name as written in the file.
    if (LFD_load_font_definition_file(LFD_load_to_default_definition, path.get(), false) != 0) {
        // Reports the expanded path before falling back, so the message shows the file that failed
        // to load.
        ERROR_lprintf("Failed to load font definition file '%s'\n", path.get());
        // A failed file leaves the built-in fonts in place as the default definition.
        lfd005();
    }
}

// An empty list fails the letter-cell check, which leaves its default list
// of twelve letters; the cells after the 36 characters stay zero.
void reset_letter_cells()
{
    // Sized to the element count of cdcom.letterCells, taken as int32 cells, and zeroed. The
    // zeroed array is the empty list that ca53 receives.
    int32_t cells[sizeof cdcom.letterCells / sizeof(int32_t)] = {};
    int error = 0;
    ca53(cells, &error);
    // Copies the whole array, including the cells ca53 leaves at zero, so every load overwrites
    // all of cdcom.letterCells.
    std::memcpy(cdcom.letterCells, cells, sizeof cdcom.letterCells);
}

} // namespace

// Installs all 425 rows into the given module. qk_after_load is a separate entry point, to run
// after a load of this module.
void build_qk_tables(CD_module_s* module) { install_rows(module, kQk, g_table); }

// A view of the static table, so it stays valid for the life of the program.
std::span<const Row> qk_rows() { return kQk; }

// The module argument is unused. Every step works on this file's record and the shared blocks, and
// each must follow the load that filled them.
void qk_after_load(CD_module_s*)
{
    // Must run after the load, since it reads the name that the defaultFontDefinition rows just
    // wrote into g_fontDefinition.
    settle_default_line_fonts();
    // Runs on every load whatever the file sets, so the letter cells are rebuilt each time.
    reset_letter_cells();
    // Copies the value the tolerance row has just written into acom's tolerance field. A file
    // tolerance of 0.02 leaves both fields at 0.02, and the built-in leaves both at 0.01.
    blocks::at(acom_fields::toleranceCopy) = blocks::at(acom_fields::tolerance);
    // Zeroed on every load, whatever the file holds.
    blocks::at(acom_fields::qkClearedWord) = 0;
    // Zeroed on every load, like acom's word above.
    cdcom.qkClearedWord = 0;
    // Set to 2 on every load, whatever the file holds.
    cdcom.qkWordTwo = 2;
    // Zeroes every element of qkClearedReals on every load.
    std::fill(std::begin(cdcom.qkClearedReals), std::end(cdcom.qkClearedReals), 0.0);
}

} // namespace prefbase::modules
