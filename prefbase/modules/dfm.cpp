// The DFM module: the 307 design-for-manufacturing checks of stamping dies
// and sheet parts, read by name. Many defaults are texts of blank-separated
// numbers or labels (standard diameters, gauges, flange type names).
//
// The table is declared below in declaration order, one row per default
// (table_rows.h). No default has a target.
#include <cctype>
#include <iterator>
#include <string>
#include <string_view>

#include "prefbase/engine/module_services.h"
#include "prefbase/modules/keyword_sets.h"
#include "prefbase/modules/modules.h"
#include "prefbase/modules/table_rows.h"
#include "prefbase/platform/solra.h"

namespace prefbase::modules {
namespace {

using namespace keywords;

// ---- The item-length check ---------------------------------------------------

// The widest item the advisor lays out in its tables of standard values.
constexpr std::size_t kItemWidth = 10;
// Items looked at in one text, at most.
constexpr long kItemLimit = 10000000;

// The char is cast to unsigned char first, because passing a negative value other than EOF to
// isspace is undefined. On platforms where char is signed, bytes above 127 would otherwise be
// negative.
bool is_blank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// A note on the listing, not a numbered warning: the value still serves, so
// the run's total and its exit status leave it out.
void note_wide_item(const CD_definition_s& definition, std::string_view item)
{
    // For example, the 11-character item "123456.7890" gives "Value[123456.7890] takes up more
    // than 10 characters". The item is copied into a std::string because a string_view need not
    // end in a terminator.
    std::string problem = "Value[" + std::string(item) + "] takes up more than 10 characters";
    // The message lives only until this function returns; it is passed to report_note under the
    // "DFM_" prefix together with the row's definition.
    engine::report_note("DFM_", &definition, problem.c_str());
}

// Notes every blank-separated item of the text wider than kItemWidth; the
// blanks between items do not count.
int check_item_widths(CD_definition_s* definition, const char* text)
{
    // A null text is handled as an empty one. The first pass of the loop then finds nothing,
    // breaks, and the function returns 1 without a note.
    std::string_view rest = text ? text : "";
    // The counter bounds how many items are examined. Once kItemLimit items have been looked at,
    // the rest of the text goes unchecked and nothing is reported for it.
    for (long items = 0; items < kItemLimit; ++items) {
        // Skips every blank before the next item, so runs of blanks, and leading blanks, count as
        // one separator.
        while (!rest.empty() && is_blank(rest.front()))
            rest.remove_prefix(1);
        // Only blanks were left, or nothing at all, so every item has been examined.
        if (rest.empty())
            break;
        // The item runs from here up to the next blank or the end of the text. Its width is
        // counted in chars, not in displayed characters.
        std::size_t width = 0;
        while (width < rest.size() && !is_blank(rest[width]))
            ++width;
        // Only widths strictly above kItemWidth are noted, so an item of exactly 10 chars passes.
        // For "0.5 1.0" the widths are 3 and 3 and nothing is noted; for "12345678901" the width
        // is 11 and one note is written.
        if (width > kItemWidth)
            note_wide_item(*definition, rest.substr(0, width));
        // Drops the item just measured. The next pass of the loop then skips the blanks that
        // follow it.
        rest.remove_prefix(width);
    }
    // Every path ends here, whatever the text held, including a null or empty text and a text with
    // notes.
    return 1; // the check never fails a value
}

// In this table, only the PierceAngleGageThicknesses_MU row carries this check. Every other text
// row has no test.
constexpr CD_check_s kItemWidthCheck = {check_item_widths, nullptr};

// ---- Bounds -----------------------------------------------------------------------

// Springback switches: -1, 0 or 1.
constexpr RangeBounds kSpringbackSwitch = between(at_least(-1.0), at_most(1.0));

// ---- The table -----------------------------------------------------------------

// clang-format off
constexpr Row kDfm[] = {
    // name                                 built-in                           type         target   test
    // Which checks the advisor runs
    {"AllowWrinkling",                      "1",                               QK_FINTEGER, nullptr, nullptr},
    {"AllowStrong",                         "1",                               QK_FINTEGER, nullptr, nullptr},
    {"AllowMedium",                         "1",                               QK_FINTEGER, nullptr, nullptr},
    {"AllowWeak",                           "1",                               QK_FINTEGER, nullptr, nullptr},
    {"AllowSplitting",                      "1",                               QK_FINTEGER, nullptr, nullptr},
    {"AllowDrawWallAngle",                  "1",                               QK_FINTEGER, nullptr, nullptr},
    {"AllowTrimSurfaceAngles",              "1",                               QK_FINTEGER, nullptr, nullptr},
    {"AllowTrimWallAngles",                 "1",                               QK_FINTEGER, nullptr, nullptr},
    {"AllowTrimCorners",                    "1",                               QK_FINTEGER, nullptr, nullptr},
    {"AllowComplexCutout",                  "1",                               QK_FINTEGER, nullptr, nullptr},
    {"AllowTrimRelief",                     "1",                               QK_FINTEGER, nullptr, nullptr},
    {"AllowTrimCutoutTypes",                "1",                               QK_FINTEGER, nullptr, nullptr},
    {"AllowTypicalCutouts",                 "1",                               QK_FINTEGER, nullptr, nullptr},
    {"AllowTrimtoTrim",                     "1",                               QK_FINTEGER, nullptr, nullptr},
    {"AllowTrimtoTrimPerimeter",            "1",                               QK_FINTEGER, nullptr, nullptr},
    {"AllowScrapShedAngle",                 "1",                               QK_FINTEGER, nullptr, nullptr},
    {"AllowTypicalHole",                    "1",                               QK_FINTEGER, nullptr, nullptr},
    {"AllowFlangedHole",                    "1",                               QK_FINTEGER, nullptr, nullptr},
    {"AllowHoleSize",                       "1",                               QK_FINTEGER, nullptr, nullptr},
    {"AllowHoleCornerRadii",                "1",                               QK_FINTEGER, nullptr, nullptr},
    {"AllowPierceCommonization",            "1",                               QK_FINTEGER, nullptr, nullptr},
    {"AllowPierceAngle",                    "1",                               QK_FINTEGER, nullptr, nullptr},
    {"AllowHoleToWall",                     "1",                               QK_FINTEGER, nullptr, nullptr},
    {"AllowHoleToTrim",                     "1",                               QK_FINTEGER, nullptr, nullptr},
    {"AllowHoleToHole",                     "1",                               QK_FINTEGER, nullptr, nullptr},
    {"AllowComplexHole",                    "1",                               QK_FINTEGER, nullptr, nullptr},
    {"AllowFlangedCutouts",                 "1",                               QK_FINTEGER, nullptr, nullptr},
    {"AllowFlangeTypes",                    "1",                               QK_FINTEGER, nullptr, nullptr},
    {"AllowSingleBreak",                    "1",                               QK_FINTEGER, nullptr, nullptr},
    {"AllowDoubleBreak",                    "1",                               QK_FINTEGER, nullptr, nullptr},
    {"AllowFlangeBreaklineAngle",           "1",                               QK_FINTEGER, nullptr, nullptr},
    {"AllowFlangeDirection",                "1",                               QK_FINTEGER, nullptr, nullptr},
    {"AllowFlangeBreakRadius",              "1",                               QK_FINTEGER, nullptr, nullptr},
    {"AllowFlangeFlatLength",               "1",                               QK_FINTEGER, nullptr, nullptr},
    {"AllowFlangeToTrim",                   "1",                               QK_FINTEGER, nullptr, nullptr},
    {"AllowFlangeToHole",                   "1",                               QK_FINTEGER, nullptr, nullptr},
    {"AllowFlangeSpringback",               "1",                               QK_FINTEGER, nullptr, nullptr},
    {"AllowFlangeToFlange",                 "1",                               QK_FINTEGER, nullptr, nullptr},

    // Display and housekeeping
    {"UseEdgeNamesForObjects",              "0",                               QK_FINTEGER, nullptr, nullptr},
    {"StandardsVersionDisplay",             "1",                               QK_FINTEGER, nullptr, nullptr},
    {"ToleranceCharsForDisplay",            "3",                               QK_FINTEGER, nullptr, nullptr},
    {"PressCamDirectionColor",              "186",                             QK_COLOR,    nullptr, colour_numbers_only()},
    {"DeleteTempDrawFiles",                 "1",                               QK_FINTEGER, nullptr, nullptr},

    // Advisor
    {"AdvisorStandardsVersionLine1",        "QK Defaults: Not for",            QK_STRING,   nullptr, nullptr},
    {"AdvisorStandardsVersionLine2",        "Production Use!",                 QK_STRING,   nullptr, nullptr},
    {"AdvisorPierceLimit_MU",               "50.0",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"AdvisorPierceLimit_EU",               "2.0",                             QK_FREAL,    nullptr, lower(kAtLeastZero)},

    // Flanges: breaklines, cutouts and types
    {"FlangeBreaklineSpringbackSw",         "0",                               QK_FINTEGER, nullptr, range(kSpringbackSwitch)},
    {"FlangeBreaklineStandard",             "10.0",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"FlangeBreaklineDev1",                 "10.0",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"FlangeCutoutsStandard",               "10.0",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"FlangeCutoutsSpringbackSw",           "0",                               QK_FINTEGER, nullptr, range(kSpringbackSwitch)},
    {"FlangeTypesMinSpringbackSw",          "-1",                              QK_FINTEGER, nullptr, range(kSpringbackSwitch)},
    {"FlangeTypesMinWipeAngle",             "5.0",                             QK_FREAL,    nullptr, nullptr},
    {"FlangeTypesMaxSpringbackSw",          "0",                               QK_FINTEGER, nullptr, range(kSpringbackSwitch)},
    {"FlangeTypesMaxWipeAngle",             "30.0",                            QK_FREAL,    nullptr, nullptr},
    {"FlangeTypesTextDisplay",              "1",                               QK_FINTEGER, nullptr, nullptr},

    // Forming limits and binder forces
    {"FLDMargin",                           "10.0",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"FLDMaximumThinning",                  "20.0",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"FLDMinimumStrain",                    "0.0",                             QK_FREAL,    nullptr, nullptr},
    {"StrongBinderForce",                   "300.0",                           QK_FREAL,    nullptr, lower(kAboveZero)},
    {"MediumBinderForce",                   "200.0",                           QK_FREAL,    nullptr, lower(kAboveZero)},
    {"WeakBinderForce",                     "100.0",                           QK_FREAL,    nullptr, lower(kAboveZero)},

    // Flange type names and weights
    {"FlangeTypesWipe",                     "wipe flange",                     QK_STRING,   nullptr, nullptr},
    {"FlangeTypesWipeWt",                   "1.0",                             QK_FREAL,    nullptr, lower(kAboveZero)},
    {"FlangeTypesSpank",                    "spank flange",                    QK_STRING,   nullptr, nullptr},
    {"FlangeTypesSpankWt",                  "1.0",                             QK_FREAL,    nullptr, lower(kAboveZero)},
    {"FlangeTypesSbRet",                    "single break return flange",      QK_STRING,   nullptr, nullptr},
    {"FlangeTypesSbRetWt",                  "1.0",                             QK_FREAL,    nullptr, lower(kAboveZero)},
    {"FlangeTypesDbRetNs",                  "double break return- no spank",   QK_STRING,   nullptr, nullptr},
    {"FlangeTypesDbRetNsWt",                "1.0",                             QK_FREAL,    nullptr, lower(kAboveZero)},
    {"FlangeTypesDbFlange",                 "double flange",                   QK_STRING,   nullptr, nullptr},
    {"FlangeTypesDbFlangeWt",               "1.0",                             QK_FREAL,    nullptr, lower(kAboveZero)},
    {"FlangeTypesSbRetWs",                  "single break return- with spank", QK_STRING,   nullptr, nullptr},
    {"FlangeTypesSbRetWsWt",                "1.0",                             QK_FREAL,    nullptr, lower(kAboveZero)},
    {"FlangeTypesDbRetWs",                  "double break return- with spank", QK_STRING,   nullptr, nullptr},
    {"FlangeTypesDbRetWsWt",                "1.0",                             QK_FREAL,    nullptr, lower(kAboveZero)},

    // Flanges: breaks and flat lengths
    {"FlangeBreakRadiusMultipleStandard",   "2.0",                             QK_FREAL,    nullptr, lower(kAboveZero)},
    {"FlangeBreakRadiusMultipleDev1",       "2.0",                             QK_FREAL,    nullptr, lower(kAboveZero)},
    {"FlangeDoubleBreakSpringbackSw",       "0",                               QK_FINTEGER, nullptr, range(kSpringbackSwitch)},
    {"FlangeDoubleBreakWallAngleInner",     "90.0",                            QK_FREAL,    nullptr, nullptr},
    {"FlangeDoubleBreakWallAngleOuter",     "90.0",                            QK_FREAL,    nullptr, nullptr},
    {"FlangeDoubleBreakHeight_MU",          "10.0",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"FlangeDoubleBreakHeight_EU",          "0.39",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"FlangeDoubleBreakRlRatio",            "2.0",                             QK_FREAL,    nullptr, lower(kAboveZero)},
    {"FlangeSingleBreakSpringbackSw",       "0",                               QK_FINTEGER, nullptr, range(kSpringbackSwitch)},
    {"FlangeSingleBreakStandard",           "10.0",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"FlangeSingleBreakDev1",               "10.0",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"FlangeFlatLengthMultiple",            "2.0",                             QK_FREAL,    nullptr, lower(kAboveZero)},
    {"FlangeFlatLengthStandard_MU",         "10.0",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"FlangeFlatLengthStandard_EU",         "0.39",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},

    // Flanged holes
    {"FlangedHoleWipeAngleMax",             "15.0",                            QK_FREAL,    nullptr, nullptr},
    {"FlangedHoleWipeAngleMin",             "-5.0",                            QK_FREAL,    nullptr, nullptr},
    {"FlangedHoleStdDias_MU",               "10.0 20.0",                       QK_STRING,   nullptr, nullptr},
    {"FlangedHoleStdDias_EU",               "0.39 0.78",                       QK_STRING,   nullptr, nullptr},
    {"FlangedHoleStdDiasGage_MU",           "15.0",                            QK_STRING,   nullptr, nullptr},
    {"FlangedHoleStdDiasGage_EU",           "0.59",                            QK_STRING,   nullptr, nullptr},
    {"FlangedHoleOblongSizes_MU",           "10.0 15.0",                       QK_STRING,   nullptr, nullptr},
    {"FlangedHoleOblongSizes_EU",           "0.39 0.59",                       QK_STRING,   nullptr, nullptr},
    {"FlangedHoleOblongSizesGage_MU",       "10.0 15.0",                       QK_STRING,   nullptr, nullptr},
    {"FlangedHoleOblongSizesGage_EU",       "0.39 0.59",                       QK_STRING,   nullptr, nullptr},
    {"FlangedHoleMultipleFlangeLen",        "2.0",                             QK_FREAL,    nullptr, lower(kAboveZero)},
    {"FlangedHoleMultipleFlatLenAllHoles",  "2.0",                             QK_FREAL,    nullptr, lower(kAboveZero)},
    {"FlangedHoleMultipleFlatLenGageHoles", "2.0",                             QK_FREAL,    nullptr, lower(kAboveZero)},
    {"FlangedHoleMultipleRadius",           "2.0",                             QK_FREAL,    nullptr, lower(kAboveZero)},
    {"FlangedHoleGagePosTol_MU",            "0.5",                             QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"FlangedHoleGagePosTol_EU",            "0.02",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"FlangedHoleGagePosLongTol_MU",        "1.0",                             QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"FlangedHoleGagePosLongTol_EU",        "0.04",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"FlangedHoleGageNegTol_MU",            "0.5",                             QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"FlangedHoleGageNegTol_EU",            "0.02",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"FlangedHoleGageNegLongTol_MU",        "1.0",                             QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"FlangedHoleGageNegLongTol_EU",        "0.04",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"FlangedHoleStandardPosTol_MU",        "0.5",                             QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"FlangedHoleStandardPosTol_EU",        "0.02",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"FlangedHoleStandardPosLongTol_MU",    "1.0",                             QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"FlangedHoleStandardPosLongTol_EU",    "0.04",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"FlangedHoleStandardNegTol_MU",        "0.5",                             QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"FlangedHoleStandardNegTol_EU",        "0.02",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"FlangedHoleStandardNegLongTol_MU",    "1.0",                             QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"FlangedHoleStandardNegLongTol_EU",    "0.04",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"FlangedHoleCriticalPosTol_MU",        "0.5",                             QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"FlangedHoleCriticalPosTol_EU",        "0.02",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"FlangedHoleCriticalPosLongTol_MU",    "1.0",                             QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"FlangedHoleCriticalPosLongTol_EU",    "0.04",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"FlangedHoleCriticalNegTol_MU",        "0.5",                             QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"FlangedHoleCriticalNegTol_EU",        "0.02",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"FlangedHoleCriticalNegLongTol_MU",    "1.0",                             QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"FlangedHoleCriticalNegLongTol_EU",    "0.04",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},

    // Flange springback and distances
    {"FlangeSpringbackYield_MU",            "180.0 4.0 0.005",                 QK_STRING,   nullptr, nullptr},
    {"FlangeSpringbackYield_EU",            "30.0 4.0 0.005",                  QK_STRING,   nullptr, nullptr},
    {"FlangeToHoleStdDist_MU",              "10.0",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"FlangeToHoleStdDist_EU",              "0.39",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"FlangeToHoleMultipleThickness",       "2.0",                             QK_FREAL,    nullptr, lower(kAboveZero)},
    {"FlangeToTrimStds_MU",                 "20.0 10.0",                       QK_STRING,   nullptr, nullptr},
    {"FlangeToTrimStds_EU",                 "0.78 0.39",                       QK_STRING,   nullptr, nullptr},
    {"FlangeToFlangeCutToCut_MU",           "20.0 10.0",                       QK_STRING,   nullptr, nullptr},
    {"FlangeToFlangeCutToCut_EU",           "0.78 0.39",                       QK_STRING,   nullptr, nullptr},
    {"FlangeToFlangeExtToExt_MU",           "20.0 10.0",                       QK_STRING,   nullptr, nullptr},
    {"FlangeToFlangeExtToExt_EU",           "0.78 0.39",                       QK_STRING,   nullptr, nullptr},
    {"FlangeToFlangeCutToExt_MU",           "20.0 10.0",                       QK_STRING,   nullptr, nullptr},
    {"FlangeToFlangeCutToExt_EU",           "0.78 0.39",                       QK_STRING,   nullptr, nullptr},
    {"FlangeToFlangeOpeningMultiple",       "2.0",                             QK_FREAL,    nullptr, lower(kAboveZero)},

    // Pierce commonisation and hole distances
    {"PierceCommonizationGageTol_MU",       "0.5",                             QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"PierceCommonizationGageTol_EU",       "0.02",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"PierceCommonizationCriticalTol_MU",   "0.5",                             QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"PierceCommonizationCriticalTol_EU",   "0.02",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"PierceCommonizationStandardTol_MU",   "0.5",                             QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"PierceCommonizationStandardTol_EU",   "0.02",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"PierceCommonizationShankDias_MU",     "6.0 8.0 10.0 13.0 16.0 20.0",     QK_STRING,   nullptr, nullptr},
    {"PierceCommonizationShankDias_EU",     "0.25 0.31 0.39 0.5 0.63 0.78",    QK_STRING,   nullptr, nullptr},
    {"PierceCommonizationRoundRanges_MU",   "0.5 1.0",                         QK_STRING,   nullptr, nullptr},
    {"PierceCommonizationRoundRanges_EU",   "0.02 0.04",                       QK_STRING,   nullptr, nullptr},
    {"PierceCommonizationOtherRanges_MU",   "1.0 2.0",                         QK_STRING,   nullptr, nullptr},
    {"PierceCommonizationOtherRanges_EU",   "0.04 0.08",                       QK_STRING,   nullptr, nullptr},
    {"HoleToTrimDistSameDie_MU",            "3.0 5.0",                         QK_STRING,   nullptr, nullptr},
    {"HoleToTrimDistSameDie_EU",            "0.12 0.2",                        QK_STRING,   nullptr, nullptr},
    {"HoleToTrimDistDiffDie_MU",            "6.0 10.0",                        QK_STRING,   nullptr, nullptr},
    {"HoleToTrimDistDiffDie_EU",            "0.24 0.39",                       QK_STRING,   nullptr, nullptr},
    {"HoleToHoleDistSameDie_MU",            "6.0 10.0",                        QK_STRING,   nullptr, nullptr},
    {"HoleToHoleDistSameDie_EU",            "0.24 0.39",                       QK_STRING,   nullptr, nullptr},
    {"HoleToHoleDistDiffDie_MU",            "3.0 5.0",                         QK_STRING,   nullptr, nullptr},
    {"HoleToHoleDistDiffDie_EU",            "0.12 0.2",                        QK_STRING,   nullptr, nullptr},

    // Typical holes
    {"TypicalHoleMaxPierceAngle",           "10.0",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TypicalHolePosGageTol_MU",            "0.5",                             QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TypicalHolePosGageTol_EU",            "0.02",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TypicalHoleNegGageTol_MU",            "0.5",                             QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TypicalHoleNegGageTol_EU",            "0.02",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TypicalHolePosCriticalTol_MU",        "0.5",                             QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TypicalHolePosCriticalTol_EU",        "0.02",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TypicalHoleNegCriticalTol_MU",        "0.5",                             QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TypicalHoleNegCriticalTol_EU",        "0.02",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TypicalHolePosStandardTol_MU",        "0.5",                             QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TypicalHolePosStandardTol_EU",        "0.02",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TypicalHoleNegStandardTol_MU",        "0.5",                             QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TypicalHoleNegStandardTol_EU",        "0.02",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TypicalHoleLongPosGageTol_MU",        "1.0",                             QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TypicalHoleLongPosGageTol_EU",        "0.04",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TypicalHoleLongNegGageTol_MU",        "1.0",                             QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TypicalHoleLongNegGageTol_EU",        "0.04",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TypicalHoleLongPosCriticalTol_MU",    "1.0",                             QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TypicalHoleLongPosCriticalTol_EU",    "0.04",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TypicalHoleLongNegCriticalTol_MU",    "1.0",                             QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TypicalHoleLongNegCriticalTol_EU",    "0.04",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TypicalHoleLongPosStandardTol_MU",    "1.0",                             QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TypicalHoleLongPosStandardTol_EU",    "0.04",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TypicalHoleLongNegStandardTol_MU",    "1.0",                             QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TypicalHoleLongNegStandardTol_EU",    "0.04",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},

    // Hole sizes and corner radii
    {"HoleSizeRoundSizes_MU",               "5.0 6.0 8.0 10.0 12.0",           QK_STRING,   nullptr, nullptr},
    {"HoleSizeRoundSizes_EU",               "0.2 0.25 0.31 0.39 0.47",         QK_STRING,   nullptr, nullptr},
    {"HoleSizeRoundSizesGage_MU",           "10.0 15.0",                       QK_STRING,   nullptr, nullptr},
    {"HoleSizeRoundSizesGage_EU",           "0.39 0.59",                       QK_STRING,   nullptr, nullptr},
    {"HoleSizeSquareSizes_MU",              "6.0 8.0 10.0",                    QK_STRING,   nullptr, nullptr},
    {"HoleSizeSquareSizes_EU",              "0.25 0.31 0.39",                  QK_STRING,   nullptr, nullptr},
    {"HoleSizeSquareSizesGage_MU",          "10.0 15.0",                       QK_STRING,   nullptr, nullptr},
    {"HoleSizeSquareSizesGage_EU",          "0.39 0.59",                       QK_STRING,   nullptr, nullptr},
    {"HoleSizeRectangleSizes_MU",           "6.0 12.0 8.0 16.0",               QK_STRING,   nullptr, nullptr},
    {"HoleSizeRectangleSizes_EU",           "0.25 0.5 0.31 0.63",              QK_STRING,   nullptr, nullptr},
    {"HoleSizeRectangleSizesGage_MU",       "10.0 20.0",                       QK_STRING,   nullptr, nullptr},
    {"HoleSizeRectangleSizesGage_EU",       "0.39 0.78",                       QK_STRING,   nullptr, nullptr},
    {"HoleSizeOblongSizes_MU",              "6.0 12.0 8.0 16.0",               QK_STRING,   nullptr, nullptr},
    {"HoleSizeOblongSizes_EU",              "0.25 0.5 0.31 0.63",              QK_STRING,   nullptr, nullptr},
    {"HoleSizeOblongSizesGage_MU",          "10.0 20.0",                       QK_STRING,   nullptr, nullptr},
    {"HoleSizeOblongSizesGage_EU",          "0.39 0.78",                       QK_STRING,   nullptr, nullptr},
    {"HoleSizHexSizes_MU",                  "8.0 10.0 13.0",                   QK_STRING,   nullptr, nullptr},
    {"HoleSizHexSizes_EU",                  "0.31 0.39 0.5",                   QK_STRING,   nullptr, nullptr},
    {"HoleSizHexSizesGage_MU",              "10.0 13.0",                       QK_STRING,   nullptr, nullptr},
    {"HoleSizHexSizesGage_EU",              "0.39 0.5",                        QK_STRING,   nullptr, nullptr},
    {"HoleSizeMetalThicknessFactor",        "2.0",                             QK_FREAL,    nullptr, lower(kAboveZero)},
    {"HoleSizeMetalThicknessFactorGage",    "2.0",                             QK_FREAL,    nullptr, lower(kAboveZero)},
    {"HoleCornerRadiiCornerRadius_MU",      "3.0",                             QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"HoleCornerRadiiCornerRadius_EU",      "0.12",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"HoleCornerRadiiMaxCornerAngle",       "10.0",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},

    // Pierce angles
    {"PierceAngleGageFlangedHole",          "10.0",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"PierceAnglePosGageTol_MU",            "0.5",                             QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"PierceAnglePosGageTol_EU",            "0.02",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"PierceAngleNegGageTol_MU",            "0.5",                             QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"PierceAngleNegGageTol_EU",            "0.02",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"PierceAnglePosCriticalTol_MU",        "0.5",                             QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"PierceAnglePosCriticalTol_EU",        "0.02",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"PierceAngleNegCriticalTol_MU",        "0.5",                             QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"PierceAngleNegCriticalTol_EU",        "0.02",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"PierceAnglePosStandardTol_MU",        "0.5",                             QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"PierceAnglePosStandardTol_EU",        "0.02",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"PierceAngleNegStandardTol_MU",        "0.5",                             QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"PierceAngleNegStandardTol_EU",        "0.02",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"PierceAngleGageThicknesses_MU",       "0.5 1.0",                         QK_STRING,   nullptr, checks(kItemWidthCheck)},
    {"PierceAngleGageThicknesses_EU",       "0.02 0.04",                       QK_STRING,   nullptr, nullptr},
    {"PierceAngleGageHoleSizes_MU",         "5.0 10.0",                        QK_STRING,   nullptr, nullptr},
    {"PierceAngleGageHoleSizes_EU",         "0.2 0.39",                        QK_STRING,   nullptr, nullptr},
    {"PierceAngleGageAngles",               "5.0 10.0",                        QK_STRING,   nullptr, nullptr},
    {"PierceAngleCriticalThicknesses_MU",   "0.5 1.0",                         QK_STRING,   nullptr, nullptr},
    {"PierceAngleCriticalThicknesses_EU",   "0.02 0.04",                       QK_STRING,   nullptr, nullptr},
    {"PierceAngleCriticalHoleSizes_MU",     "5.0 10.0",                        QK_STRING,   nullptr, nullptr},
    {"PierceAngleCriticalHoleSizes_EU",     "0.2 0.39",                        QK_STRING,   nullptr, nullptr},
    {"PierceAngleCriticalAngles",           "10.0 15.0",                       QK_STRING,   nullptr, nullptr},
    {"PierceAngleStandardThicknesses_MU",   "0.5 1.0",                         QK_STRING,   nullptr, nullptr},
    {"PierceAngleStandardThicknesses_EU",   "0.02 0.04",                       QK_STRING,   nullptr, nullptr},
    {"PierceAngleStandardHoleSizes_MU",     "5.0 10.0",                        QK_STRING,   nullptr, nullptr},
    {"PierceAngleStandardHoleSizes_EU",     "0.2 0.39",                        QK_STRING,   nullptr, nullptr},
    {"PierceAngleStandardAngles",           "15.0 20.0",                       QK_STRING,   nullptr, nullptr},

    // Complex holes and holes near walls
    {"ComplexHoleOffsetDist_MU",            "10.0",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"ComplexHoleOffsetDist_EU",            "0.39",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"ComplexHoleCornerAngle",              "10.0",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"HoleToWallShankToWallDev_MU",         "10.0",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"HoleToWallShankToWallDev_EU",         "0.39",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"HoleToWallShankToWallStandard_MU",    "10.0",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"HoleToWallShankToWallStandard_EU",    "0.39",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"HoleToWallWallTolerance_MU",          "0.5",                             QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"HoleToWallWallTolerance_EU",          "0.02",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"HoleToWallCylinderLen_MU",            "10.0",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"HoleToWallCylinderLen_EU",            "0.39",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"HoleToWallHoleFlatDistance_MU",       "10.0",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"HoleToWallHoleFlatDistance_EU",       "0.39",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"HoleToWallHoleFlatTolerance_MU",      "0.5",                             QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"HoleToWallHoleFlatTolerance_EU",      "0.02",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},

    // Scrap shedding and trims
    {"ScrapShedStandardAngle",              "20.0",                            QK_FREAL,    nullptr, nullptr},
    {"ScrapShedStandardAngleMin",           "15.0",                            QK_FREAL,    nullptr, nullptr},
    {"TrimToTrimPerimToPerimFirst_MU",      "10.0",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TrimToTrimPerimToPerimFirst_EU",      "0.39",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TrimToTrimPerimToPerimSecond_MU",     "10.0",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TrimToTrimPerimToPerimSecond_EU",     "0.39",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TrimToTrimPerimToPerimThird_MU",      "10.0",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TrimToTrimPerimToPerimThird_EU",      "0.39",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TrimToTrimCutoutToCutoutFirst_MU",    "10.0",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TrimToTrimCutoutToCutoutFirst_EU",    "0.39",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TrimToTrimCutoutToCutoutSecond_MU",   "10.0",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TrimToTrimCutoutToCutoutSecond_EU",   "0.39",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TrimReliefOffset_MU",                 "10.0",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TrimReliefOffset_EU",                 "0.39",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TrimReliefRadiiStandard_MU",          "3.0",                             QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TrimReliefRadiiStandard_EU",          "0.12",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TrimReliefRadiiDev_MU",               "3.0",                             QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TrimReliefRadiiDev_EU",               "0.12",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TrimReliefAngle",                     "45.0",                            QK_FREAL,    nullptr, nullptr},
    {"TrimReliefAwayDistance_MU",           "10.0",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TrimReliefAwayDistance_EU",           "0.39",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TrimCutoutMaxAngleUp",                "15.0",                            QK_FREAL,    nullptr, nullptr},
    {"TrimCutoutMaxAngleDown",              "-15.0",                           QK_FREAL,    nullptr, nullptr},

    // Typical cutouts
    {"TypicalCutoutMaxCutoutSize_MU",       "10.0",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TypicalCutoutMaxCutoutSize_EU",       "0.39",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TypicalCutoutMinRoundDimension_MU",   "10.0",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TypicalCutoutMinRoundDimension_EU",   "0.39",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TypicalCutoutMinSquareDimension_MU",  "10.0",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TypicalCutoutMinSquareDimension_EU",  "0.39",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TypicalCutoutMinRectangleDimW_MU",    "10.0",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TypicalCutoutMinRectangleDimW_EU",    "0.39",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TypicalCutoutMinRectangleDimL_MU",    "10.0",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TypicalCutoutMinRectangleDimL_EU",    "0.39",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TypicalCutoutMinOblongDimW_MU",       "10.0",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TypicalCutoutMinOblongDimW_EU",       "0.39",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TypicalCutoutMinOblongDimL_MU",       "10.0",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TypicalCutoutMinOblongDimL_EU",       "0.39",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TypicalCutoutCornerRadius_MU",        "3.0",                             QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"TypicalCutoutCornerRadius_EU",        "0.12",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},

    // Trim angles and corners, complex cutouts, draw walls
    {"TrimSurfaceAnglesUpAngles",           "15.0 30.0",                       QK_STRING,   nullptr, nullptr},
    {"TrimSurfaceAnglesDownAngles",         "15.0 30.0",                       QK_STRING,   nullptr, nullptr},
    {"TrimWallAnglesThicknesses_MU",        "1.0 2.0 3.0",                     QK_STRING,   nullptr, nullptr},
    {"TrimWallAnglesThicknesses_EU",        "0.04 0.08 0.12",                  QK_STRING,   nullptr, nullptr},
    {"TrimWallAnglesMaxAngles",             "10.0 15.0 20.0",                  QK_STRING,   nullptr, nullptr},
    {"TrimCornersCornerAngles",             "90.0 120.0",                      QK_STRING,   nullptr, nullptr},
    {"TrimCornersCornerRadii_MU",           "3.0 5.0",                         QK_STRING,   nullptr, nullptr},
    {"TrimCornersCornerRadii_EU",           "0.12 0.2",                        QK_STRING,   nullptr, nullptr},
    {"ComplexCutoutOffsetDist_MU",          "10.0",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"ComplexCutoutOffsetDist_EU",          "0.39",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"ComplexCutoutCornerAngle",            "10.0",                            QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"DrawWallAngleRanges",                 "0.0 3.0 7.0 15.0",                QK_STRING,   nullptr, nullptr},
};
// clang-format on
static_assert(std::size(kDfm) == 307);

} // namespace

// Installs the 307 rows of kDfm into module. No row names a target, so a load fills no record from
// this module, and each value is reached by querying its name.
void build_dfm_tables(CD_module_s* module) { install_rows<kDfm>(module); }

} // namespace prefbase::modules
