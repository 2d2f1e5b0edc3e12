// The Gdt module: the 67 defaults of geometric dimensioning and tolerancing
// (standard, datum and feature names, target and tolerance sizes,
// precisions, highlight colours, thread tolerance classes). None has a
// target: all are queried by name.
//
// The table is declared below in declaration order, one row per default
// (table_rows.h), and reset and sorted at every build.
//
// Most switches code "no" 0 and "yes" 1; loadComponentsOnEntry codes "yes" 1
// and "no" 2. Highlight colours take "SYSTEM" (-1, the system's highlight
// colour) besides the colour numbers.
#include <iterator>

#include "prefbase/modules/keyword_sets.h"
#include "prefbase/modules/modules.h"
#include "prefbase/modules/table_rows.h"

namespace prefbase::modules {
namespace {

using namespace keywords;

// ---- Keyword lists ----------------------------------------------------------------

// Lower case, unlike kYesOneNoTwo.
constexpr CD_keyword_s kLoadComponents[] = {{"yes", 1}, {"no", 2}, {}};
// Searched before the colour numbers.
constexpr CD_keyword_s kSystemColour[] = {{"SYSTEM", -1}, {}};
// Standards are coded from 1, so no keyword here is 0. The built-in "asme94" of standard resolves
// to 2. This order is the order the validation report lists the standards in, so reordering
// changes what users see but not the stored numbers.
constexpr CD_keyword_s kStandards[] = {{"ansi82", 1}, {"asme94", 2}, {"iso83", 3}, {"gm94", 4}, {}};
// A three-way switch coded from 1: "no" is 2, as in kLoadComponents, not 0 as in kNoYes. "always"
// adds a third value, 3. The built-in "yes" of selectFeatureEdges gives 1. kYesOneNoTwo codes the
// same way but spells its words with capitals and has no "always".
constexpr CD_keyword_s kFeatureEdgeSelections[] = {{"yes", 1}, {"no", 2}, {"always", 3}, {}};
// Coded from 1, so the built-in "unique" of toleranceIndexMethod gives 1 and "partBased" gives 2.
// No keyword maps to 0.
constexpr CD_keyword_s kIndexMethods[] = {{"unique", 1}, {"partBased", 2}, {}};
// Coded from 0 up to 3: "none" 0, "drawing" 1, "model" 2, "all" 3. The built-in "none" of
// zeroInstanceFilter gives 0.
constexpr CD_keyword_s kZeroInstanceFilters[] = {{"none", 0}, {"drawing", 1}, {"model", 2}, {"all", 3}, {}};
// Coded from 1: the built-in "sept" of defaultPartGage gives 1 and "sim" gives 2.
constexpr CD_keyword_s kPartGages[] = {{"sept", 1}, {"sim", 2}, {}};
// Three choices coded 0 to 2. The built-in "prompt" of interruptedUpdateSetting resolves to the
// middle value, 1, not to either end.
constexpr CD_keyword_s kUpdateChoices[] = {{"never", 0}, {"prompt", 1}, {"always", 2}, {}};
// Coded from 0: the built-in "before" of patternCountKeywordPosition gives 0 and "after" gives 1.
constexpr CD_keyword_s kKeywordPositions[] = {{"before", 0}, {"after", 1}, {}};
// Coded from 0: the built-in "free" of partRestraintCondition gives 0 and "restrained" gives 1.
constexpr CD_keyword_s kRestraintConditions[] = {{"free", 0}, {"restrained", 1}, {}};

// ---- Bounds -----------------------------------------------------------------------

// Decimal places.
constexpr RangeBounds kPrecisions = between(at_least(0.0), at_most(6.0));
// Built between at_least(1.0) and at_most(5.0) and used by threadTolClass alone. Its built-in "2"
// lies inside the bounds. Narrowing the bounds past the built-in would make the table's own
// default fail its test.
constexpr RangeBounds kThreadClasses = between(at_least(1.0), at_most(5.0));
// Shared by threadTolPitchGrade (built-in "4") and threadTolMajMinGrade (built-in "5"), so moving
// either bound changes what both defaults accept. Both built-ins lie between at_least(3.0) and
// at_most(9.0).
constexpr RangeBounds kThreadGrades = between(at_least(3.0), at_most(9.0));

// ---- The table --------------------------------------------------------------------

// clang-format off
constexpr Row kGdt[] = {
    // name                           built-in   type         target   test
    {"invalidDatumChar",             "IOQ",     QK_NONE,     nullptr, nullptr},
    {"standard",                     "asme94",  QK_VALUE,    nullptr, one_of(kStandards)},
    {"featureName",                  "Feature", QK_NONE,     nullptr, nullptr},
    {"loadComponentsOnEntry",        "no",      QK_VALUE,    nullptr, one_of(kLoadComponents)},
    {"viewDependentInstances",       "no",      QK_VALUE,    nullptr, one_of(kNoYes)},
    {"targetDiameter_EU",            "0.25",    QK_FREAL,    nullptr, lower(kAboveZero)},
    {"targetDiameter_MU",            "6.0",     QK_FREAL,    nullptr, lower(kAboveZero)},
    {"targetHeight_EU",              "0.25",    QK_FREAL,    nullptr, lower(kAboveZero)},
    {"targetHeight_MU",              "6.0",     QK_FREAL,    nullptr, lower(kAboveZero)},
    {"targetLength_EU",              "0.5",     QK_FREAL,    nullptr, lower(kAboveZero)},
    {"targetLength_MU",              "12.0",    QK_FREAL,    nullptr, lower(kAboveZero)},
    {"fcfTolerance_EU",              "0.005",   QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"fcfTolerance_MU",              "0.1",     QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"compLowerTol_EU",              "0.002",   QK_FREAL,    nullptr, nullptr},
    {"compLowerTol_MU",              "0.05",    QK_FREAL,    nullptr, nullptr},
    {"sizeUpperTol_EU",              "0.005",   QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"sizeUpperTol_MU",              "0.1",     QK_FREAL,    nullptr, lower(kAtLeastZero)},
    {"sizeLowerTol_EU",              "-0.005",  QK_FREAL,    nullptr, nullptr},
    {"sizeLowerTol_MU",              "-0.1",    QK_FREAL,    nullptr, nullptr},
    {"fcfPrecision_EU",              "2",       QK_FINTEGER, nullptr, range(kPrecisions)},
    {"fcfPrecision_MU",              "1",       QK_FINTEGER, nullptr, range(kPrecisions)},
    {"compPrecision_EU",             "2",       QK_FINTEGER, nullptr, range(kPrecisions)},
    {"compPrecision_MU",             "1",       QK_FINTEGER, nullptr, range(kPrecisions)},
    {"sizeNominalPre_EU",            "2",       QK_FINTEGER, nullptr, range(kPrecisions)},
    {"sizeNominalPre_MU",            "1",       QK_FINTEGER, nullptr, range(kPrecisions)},
    {"sizeTolPre_EU",                "2",       QK_FINTEGER, nullptr, range(kPrecisions)},
    {"sizeTolPre_MU",                "1",       QK_FINTEGER, nullptr, range(kPrecisions)},
    {"targetPrecision_EU",           "2",       QK_FINTEGER, nullptr, range(kPrecisions)},
    {"targetPrecision_MU",           "2",       QK_FINTEGER, nullptr, range(kPrecisions)},
    {"verboseChecking",              "no",      QK_VALUE,    nullptr, one_of(kNoYes)},
    {"selectFeatureEdges",           "yes",     QK_VALUE,    nullptr, one_of(kFeatureEdgeSelections)},
    {"faceHighlightColor",           "SYSTEM",  QK_COLOR,    nullptr, one_of(kSystemColour)},
    {"datumReferenceHighlightColor", "SYSTEM",  QK_COLOR,    nullptr, one_of(kSystemColour)},
    {"toleranceHighlightColor",      "SYSTEM",  QK_COLOR,    nullptr, one_of(kSystemColour)},
    {"autoAppendUnits",              "no",      QK_VALUE,    nullptr, one_of(kNoYes)},
    {"regionThickness_MU",           "0.5",     QK_FREAL,    nullptr, lower(kAboveZero)},
    {"regionThickness_EU",           "0.02",    QK_FREAL,    nullptr, lower(kAboveZero)},
    {"xhatchOnOff",                  "on",      QK_VALUE,    nullptr, one_of(kOnOff)},
    {"xhatchAngle",                  "45.0",    QK_FREAL,    nullptr, nullptr},
    {"xhatchDistance_MU",            "3.0",     QK_FREAL,    nullptr, lower(kAboveZero)},
    {"xhatchDistance_EU",            "0.125",   QK_FREAL,    nullptr, lower(kAboveZero)},
    {"sizeMatchChecking",            "yes",     QK_VALUE,    nullptr, one_of(kNoYes)},
    {"autoAdjustWCS",                "yes",     QK_VALUE,    nullptr, one_of(kNoYes)},
    {"toleranceIndexMethod",         "unique",  QK_VALUE,    nullptr, one_of(kIndexMethods)},
    {"zeroInstanceFilter",           "none",    QK_VALUE,    nullptr, one_of(kZeroInstanceFilters)},
    {"markEmbeddedTolerances",       "no",      QK_VALUE,    nullptr, one_of(kNoYes)},
    {"opposedPointDisplay_EU",       "no",      QK_VALUE,    nullptr, one_of(kNoYes)},
    {"opposedPointDisplay_MU",       "no",      QK_VALUE,    nullptr, one_of(kNoYes)},
    {"defaultPartGage",              "sept",    QK_VALUE,    nullptr, one_of(kPartGages)},
    {"primaryHighlightColor",        "SYSTEM",  QK_COLOR,    nullptr, one_of(kSystemColour)},
    {"secondaryHighlightColor",      "SYSTEM",  QK_COLOR,    nullptr, one_of(kSystemColour)},
    {"tertiaryHighlightColor",       "SYSTEM",  QK_COLOR,    nullptr, one_of(kSystemColour)},
    {"threadTolClass",               "2",       QK_FINTEGER, nullptr, range(kThreadClasses)},
    {"threadTolPitchGrade",          "4",       QK_FINTEGER, nullptr, range(kThreadGrades)},
    {"extThdTolPitchDeviation",      "h",       QK_NONE,     nullptr, nullptr},
    {"intThdTolPitchDeviation",      "H",       QK_NONE,     nullptr, nullptr},
    {"threadTolMajMinGrade",         "5",       QK_FINTEGER, nullptr, range(kThreadGrades)},
    {"extThdMajMinDeviation",        "g",       QK_NONE,     nullptr, nullptr},
    {"intThdMajMinDeviation",        "G",       QK_NONE,     nullptr, nullptr},
    {"includeNumberofThreadStarts",  "no",      QK_VALUE,    nullptr, one_of(kNoYes)},
    {"interruptedSetting",           "no",      QK_VALUE,    nullptr, one_of(kNoYes)},
    {"interruptedUpdateSetting",     "prompt",  QK_VALUE,    nullptr, one_of(kUpdateChoices)},
    {"hideModelGeometry",            "no",      QK_VALUE,    nullptr, one_of(kNoYes)},
    {"allowCircleU",                 "no",      QK_VALUE,    nullptr, one_of(kNoYes)},
    {"patternCountKeywordPosition",  "before",  QK_VALUE,    nullptr, one_of(kKeywordPositions)},
    {"frameName",                    "Frame",   QK_NONE,     nullptr, nullptr},
    {"partRestraintCondition",       "free",    QK_VALUE,    nullptr, one_of(kRestraintConditions)},
};
// clang-format on

static_assert(std::size(kGdt) == 67);

// Starts null and is handed to install_rows together with the module and kGdt. It sits in an
// unnamed namespace, so it has internal linkage. The g_table of load_options.cpp is therefore a
// separate variable, even though the two share a name.
CD_definition_s* g_table = nullptr;

} // namespace

// Installs all 67 rows of kGdt into the module passed in. The static_assert above ties the row
// count to 67, so adding or removing a row also needs that count changed before the file compiles.
// The rows carry no targets, so installing them fills no variables, and the values are reached
// only by querying the default names.
void build_gdt_tables(CD_module_s* module) { install_rows(module, kGdt, g_table); }

} // namespace prefbase::modules
