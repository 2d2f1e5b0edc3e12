// The Assemblies module: the 52 defaults of assembly behaviour, clearance
// analysis, component adding and reference sets, and the record that their
// load fills for the assembly code.
//
// The table is laid out below in declaration order, one row per default
// (table_rows.h). 35 defaults write a field of the record; the others are
// read by name (the switches and reference sets of assembly_queries.cpp and
// reference_sets.cpp, and the applications' own queries).
#include <iterator>

#include "prefbase/assemblies.h"
#include "prefbase/modules/keyword_sets.h"
#include "prefbase/modules/modules.h"
#include "prefbase/modules/table_rows.h"

namespace prefbase::modules {
namespace {

using namespace keywords;

// Filled only by loads of this module; zero until the first one.
Assembly_CD_Data_s g_record;

// ---- Keyword lists ------------------------------------------------------------

// The empty keyword leads the list: a version type written as nothing is -1.
constexpr CD_keyword_s kVersionTypes[] = {
    {"", -1},
    {"Numeric", 0},
    {"Reverse_Numeric", 1},
    {"Alphabetic", 2},
    {"Reverse_Alphabetic", 3},
    {"Military", 4},
    {"AlphaNumeric", 5},
    {},
};
// Keyword list of the UpdateDelayScope row, whose built-in is "assembly" (1); "session" gives 0.
// That row has no target, so the value is read only by name.
constexpr CD_keyword_s kUpdateDelayScopes[] = {{"assembly", 1}, {"session", 0}, {}};
// The keyword values are not consecutive: they run 1, 2, 3, 6 and 11. So the value of a mode
// cannot be worked out from its place in the list. The ClrAnlMode built-in "facet_solid" stands
// for 3, and that is the value written to clrAnlMode.
constexpr CD_keyword_s kClearanceModes[] = {
    {"solid", 1}, {"quick_facet", 2}, {"facet_solid", 3}, {"full_facet", 6}, {"best_available", 11}, {},
};
// The accuracies a user may pick; the value is read as the real number it
// is written as, so the keyword values play no part.
constexpr CD_keyword_s kWeightAccuracies[] = {
    {"0.9", 0}, {"0.99", 0}, {"0.999", 0}, {"0.9999", 0}, {"0.99999", 0}, {"0.999999", 0}, {},
};
// AddCompPositionOption takes its values from this list, with the built-in "Absolute" (0). Like
// the other two AddComp lists below, it belongs to a row without a target.
constexpr CD_keyword_s kPositionOptions[] = {{"Absolute", 0}, {"Mate", 1}, {"Reposition", 2}, {}};
// AddCompLayerOption takes its values from this list; its built-in is "Work" (0).
constexpr CD_keyword_s kLayerOptions[] = {{"Work", 0}, {"Original", 1}, {"Specified", 2}, {}};
// AddCompMultiOption takes its values from this list. Only "No" (0) and "Array" (1) are accepted,
// and the built-in is "No".
constexpr CD_keyword_s kMultiOptions[] = {{"No", 0}, {"Array", 1}, {}};
// The order of the list is not the order of the values: "English" is 2 and comes before "Metric",
// which is 1. FormwellCellSizeUnits uses this list with the built-in "Undefined" (0).
constexpr CD_keyword_s kCellSizeUnits[] = {{"Undefined", 0}, {"English", 2}, {"Metric", 1}, {}};

// ---- Bounds -----------------------------------------------------------------

constexpr RangeBounds kLayers = between(at_least(0.0), at_most(256.0));

// ---- Checks -------------------------------------------------------------------

// The name patterns and substitutions are the assembly code's to interpret;
// validation takes any text for them.
int accept_any_text(CD_definition_s*, const char*) { return 0; }
// Pairs accept_any_text with no second member. It is given to the four name-pattern and
// substitution rows and to partDescriptiveName. The three reference-set rows take no_checks()
// instead, so they carry no check at all.
constexpr CD_check_s kAnyText = {accept_any_text, nullptr};

// ---- Targets ------------------------------------------------------------------

constexpr Target kPartNameFormat =
    bounded_text<ASSEMBLY_LONG_TEXT_CAPACITY>(g_record.partNameFormatLength, g_record.partNameFormat);
// Each target below ties a length field and a text field of g_record to a capacity through
// bounded_text. The name match uses the same long capacity as the name format.
constexpr Target kPartNameMatch =
    bounded_text<ASSEMBLY_LONG_TEXT_CAPACITY>(g_record.partNameMatchLength, g_record.partNameMatch);
// The version substitution, written into versionSubstitution with its length in
// versionSubstitutionLength.
constexpr Target kVersionSubstitution =
    bounded_text<ASSEMBLY_LONG_TEXT_CAPACITY>(g_record.versionSubstitutionLength, g_record.versionSubstitution);
// The part-name substitution, held at the long text capacity like the other three pattern fields.
constexpr Target kPartNameSubstitution =
    bounded_text<ASSEMBLY_LONG_TEXT_CAPACITY>(g_record.partNameSubstitutionLength, g_record.partNameSubstitution);
// The descriptive name has its own, separate capacity. Its built-in "$FILENAME" is stored as that
// literal text, since the check accepts any text.
constexpr Target kPartDescriptiveName =
    bounded_text<ASSEMBLY_DESCRIPTIVE_NAME_CAPACITY>(g_record.partDescriptiveNameLength, g_record.partDescriptiveName);
// The single model reference set is bounded by the reference-set capacity. The additional sets on
// the next target are bounded by the long text capacity instead.
constexpr Target kModelReferenceSet =
    bounded_text<ASSEMBLY_REFERENCE_SET_CAPACITY>(g_record.modelReferenceSetLength, g_record.modelReferenceSet);
// This one text holds all of the additional model reference sets, so it is bounded by the long
// capacity and not by the reference-set one.
constexpr Target kAdditionalModelRefSets =
    bounded_text<ASSEMBLY_LONG_TEXT_CAPACITY>(g_record.additionalModelRefSetsLength, g_record.additionalModelRefSets);
// The simplified reference set shares the reference-set capacity with ModelReferenceSet.
constexpr Target kSimplifiedReferenceSet = bounded_text<ASSEMBLY_REFERENCE_SET_CAPACITY>(
    g_record.simplifiedReferenceSetLength, g_record.simplifiedReferenceSet);

// ---- The table -----------------------------------------------------------------

// clang-format off
constexpr Row kAssemblies[] = {
    // name                          built-in           type         target                                   test
    {"WorkPartEmphasis",             "yes",             QK_VALUE,    field(g_record.workPartEmphasis),        one_of(kYesNo)},
    {"WorkPartMaintain",             "no",              QK_VALUE,    field(g_record.workPartMaintain),        one_of(kYesNo)},
    {"VersionType",                  "Numeric",         QK_VALUE,    field(g_record.versionType),             one_of(kVersionTypes)},
    {"UpdateSwitch",                 "yes",             QK_VALUE,    field(g_record.updateSwitch),            one_of(kYesNo)},
    {"MemberSelect",                 "no",              QK_VALUE,    field(g_record.memberSelect),            one_of(kYesNo)},
    {"PartNameFormat",               "",                QK_STRING,   kPartNameFormat,                         checks(kAnyText)},
    {"PartNameMatch",                "",                QK_STRING,   kPartNameMatch,                          checks(kAnyText)},
    {"VersionSubstitution",          "",                QK_STRING,   kVersionSubstitution,                    checks(kAnyText)},
    {"PartNameSubstitution",         "",                QK_STRING,   kPartNameSubstitution,                   checks(kAnyText)},
    {"DisplayReadOnly",              "yes",             QK_VALUE,    field(g_record.displayReadOnly),         one_of(kYesNo)},
    {"AllowInterPart",               "yes",             QK_VALUE,    nullptr,                                 one_of(kYesNo)},
    {"InitialUpdateDelay",           "off",             QK_VALUE,    nullptr,                                 one_of(kOnOff)},
    {"UpdateDelayScope",             "assembly",        QK_VALUE,    nullptr,                                 one_of(kUpdateDelayScopes)},
    {"AllowPromotions",              "yes",             QK_VALUE,    nullptr,                                 one_of(kYesNo)},
    {"ClrAnlMode",                   "facet_solid",     QK_VALUE,    field(g_record.clrAnlMode),              one_of(kClearanceModes)},
    {"ClrAnlDefClrZone_EU",          "0.0",             QK_FREAL,    nullptr,                                 lower(kAtLeastZero)},
    {"ClrAnlDefClrZone_MU",          "0.0",             QK_FREAL,    nullptr,                                 lower(kAtLeastZero)},
    {"ClrAnlExclMatingPairs",        "no",              QK_VALUE,    field(g_record.clrAnlExclMatingPairs),   one_of(kYesNo)},
    {"ClrAnlExclWithinComp",         "yes",             QK_VALUE,    field(g_record.clrAnlExclWithinComp),    one_of(kYesNo)},
    {"ClrAnlExclWithinPart",         "yes",             QK_VALUE,    field(g_record.clrAnlExclWithinPart),    one_of(kYesNo)},
    {"ClrAnlExclWithinGroup",        "no",              QK_VALUE,    field(g_record.clrAnlExclWithinGroup),   one_of(kYesNo)},
    {"ClrAnlMsgHard",                "yes",             QK_VALUE,    field(g_record.clrAnlMsgHard),           one_of(kYesNo)},
    {"ClrAnlMsgSoft",                "yes",             QK_VALUE,    field(g_record.clrAnlMsgSoft),           one_of(kYesNo)},
    {"ClrAnlMsgTouch",               "yes",             QK_VALUE,    field(g_record.clrAnlMsgTouch),          one_of(kYesNo)},
    {"ClrAnlMsgContain",             "yes",             QK_VALUE,    field(g_record.clrAnlMsgContain),        one_of(kYesNo)},
    {"ClrAnlMsgNew",                 "yes",             QK_VALUE,    field(g_record.clrAnlMsgNew),            one_of(kYesNo)},
    {"ClrAnlSaveInterf",             "no",              QK_VALUE,    field(g_record.clrAnlSaveInterf),        one_of(kYesNo)},
    {"ClrAnlInterfLayer",            "1",               QK_FINTEGER, field(g_record.clrAnlInterfLayer),       range(kLayers)},
    {"ClrAnlInterfColor",            "83",              QK_COLOR,    field(g_record.clrAnlInterfColor),       colour_numbers_only()},
    {"ClrAnlAttenColor",             "155",             QK_COLOR,    field(g_record.clrAnlAttenColor),        colour_numbers_only()},
    {"ClrAnlParentColor",            "98",              QK_COLOR,    field(g_record.clrAnlParentColor),       colour_numbers_only()},
    {"partDescriptiveName",          "$FILENAME",       QK_STRING,   kPartDescriptiveName,                    checks(kAnyText)},
    {"GenerateWeightData",           "no",              QK_VALUE,    field(g_record.generateWeightData),      one_of(kYesNo)},
    {"WeightDataAccuracy",           "0.99",            QK_FREAL,    field(g_record.weightDataAccuracy),      one_of(kWeightAccuracies)},
    {"AddCompPositionOption",        "Absolute",        QK_VALUE,    nullptr,                                 one_of(kPositionOptions)},
    {"AddCompLayerOption",           "Work",            QK_VALUE,    nullptr,                                 one_of(kLayerOptions)},
    {"AddCompMultiOption",           "No",              QK_VALUE,    nullptr,                                 one_of(kMultiOptions)},
    {"ModelReferenceSet",            "",                QK_STRING,   kModelReferenceSet,                      no_checks()},
    {"AdditionalModelRefSets",       "",                QK_STRING,   kAdditionalModelRefSets,                 no_checks()},
    {"SimplifiedReferenceSet",       "",                QK_STRING,   kSimplifiedReferenceSet,                 no_checks()},
    {"SaveDockholdVisData",          "no",              QK_VALUE,    nullptr,                                 one_of(kYesNo)},
    {"ProductOutlineLayer",          "190",             QK_FINTEGER, nullptr,                                 range(kLayers)},
    {"RestoreApplication",           "yes",             QK_VALUE,    field(g_record.restoreApplication),      one_of(kYesNo)},
    {"FormwellCellSize",             "0.0",             QK_FREAL,    nullptr,                                 lower(kAtLeastZero)},
    {"FormwellCellSizeUnits",        "Undefined",       QK_VALUE,    nullptr,                                 one_of(kCellSizeUnits)},
    {"FormwellGenerate",             "no",              QK_VALUE,    nullptr,                                 one_of(kYesNo)},
    {"ChangeWorkPartRefSet",         "yes",             QK_VALUE,    field(g_record.changeWorkPartRefSet),    one_of(kYesNo)},
    {"WarnAutoWorkPartChange",       "yes",             QK_VALUE,    field(g_record.warnAutoWorkPartChange),  one_of(kYesNo)},
    {"VerifyPFTWhileAutoRegenPFM",   "no",              QK_VALUE,    nullptr,                                 one_of(kYesNo)},
    {"FacetRepTolerance",            "0.0",             QK_FREAL,    nullptr,                                 lower(kAtLeastZero)},
    {"AutoAddNewToRefSet",           "yes",             QK_VALUE,    nullptr,                                 one_of(kYesNo)},
    {"UpdateStructureOnExpand",      "no",              QK_VALUE,    field(g_record.updateStructureOnExpand), one_of(kYesNo)},
};
// clang-format on
static_assert(std::size(kAssemblies) == 52);

// Handed to install_rows together with the rows at every build; it is null before the first build.
CD_definition_s* g_table = nullptr;

} // namespace

// Installs all 52 rows of kAssemblies into module. The 35 rows that name a g_record field are the
// ones whose loaded values land in the record.
void build_assemblies_tables(CD_module_s* module) { install_rows(module, kAssemblies, g_table); }

// Returns a view of the constexpr array itself. The rows therefore stay in declaration order
// whatever a build does to the module's descriptors, and callers cannot change them.
std::span<const Row> assemblies_rows() { return kAssemblies; }

} // namespace prefbase::modules

// C entry point to the record. g_record has static storage, so the pointer stays valid for the
// whole run. Callers read the fields in place, so each later load of this module changes what an
// earlier caller sees through the same pointer.
extern "C" PREFBASE_API Assembly_CD_Data_s* cdUIgetAssemblyCDvalues(void) { return &prefbase::modules::g_record; }
