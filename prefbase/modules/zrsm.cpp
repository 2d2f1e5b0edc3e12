// The ZRSM module: the 30 defaults of the second sheet-metal application,
// read by name. Several numeric settings are texts holding numbers, as the
// application has always read them.
//
// The table is declared below in declaration order, one row per default
// (table_rows.h). No default has a target.
#include <iterator>

#include "prefbase/modules/declared_rows.h"
#include "prefbase/modules/keyword_sets.h"
#include "prefbase/modules/modules.h"
#include "prefbase/modules/table_rows.h"

namespace prefbase::modules {
namespace {

using namespace keywords;

// ---- Keyword lists -------------------------------------------------------------

constexpr CD_keyword_s kReliefShapes[] = {{"Square", 0}, {"Round", 1}, {}};
// The keywords include spaces and a slash, and matching compares the whole text, ignoring only
// case, so "Bend/Face" without spaces fails while "bend / face" passes; the built-in "Bend / Face"
// converts to 1, and like the other lists this one ends with an empty entry.
constexpr CD_keyword_s kCornerReliefs[] = {{"Bend only", 0}, {"Bend / Face", 1}, {"Face chain", 2}, {}};
// Shared by FPCornerOutTreatment and FPCornerInTreatment, whose built-in "None" converts to 0; the
// matching _EU and _MU amounts are text rows with no test, so any text is stored for them.
constexpr CD_keyword_s kCornerTreatments[] = {{"None", 0}, {"Chamfer", 1}, {"Radius", 2}, {}};

// ---- The table -----------------------------------------------------------------

// clang-format off
constexpr Row kZrsm[] = {
    // name                          built-in       type       target   test
    {"MaterialThickness_EU",         "0.100",       QK_STRING, nullptr, nullptr},
    {"MaterialThickness_MU",         "3.000",       QK_STRING, nullptr, nullptr},
    {"BendRadius_EU",                "0.100",       QK_STRING, nullptr, nullptr},
    {"BendRadius_MU",                "3.000",       QK_STRING, nullptr, nullptr},
    {"BendReliefDepth_EU",           "0.100",       QK_STRING, nullptr, nullptr},
    {"BendReliefDepth_MU",           "0.100",       QK_STRING, nullptr, nullptr},
    {"BendReliefWidth_EU",           "0.100",       QK_STRING, nullptr, nullptr},
    {"BendReliefWidth_MU",           "0.100",       QK_STRING, nullptr, nullptr},
    {"NeutralFactor",                "0.330",       QK_STRING, nullptr, nullptr},
    {"UseGlobalBendRadius",          "yes",         QK_VALUE,  nullptr, one_of(kYesNo)},
    {"BendRelief",                   "yes",         QK_VALUE,  nullptr, one_of(kYesNo)},
    {"ExtendBendRelief",             "yes",         QK_VALUE,  nullptr, one_of(kYesNo)},
    {"BendReliefType",               "Square",      QK_VALUE,  nullptr, one_of(kReliefShapes)},
    {"UseGlobalBendReliefDepth",     "yes",         QK_VALUE,  nullptr, one_of(kYesNo)},
    {"UseGlobalBendReliefWidth",     "yes",         QK_VALUE,  nullptr, one_of(kYesNo)},
    {"UseGlobalNeutralFactor",       "yes",         QK_VALUE,  nullptr, one_of(kYesNo)},
    {"CornerRelief",                 "yes",         QK_VALUE,  nullptr, one_of(kYesNo)},
    {"CornerReliefType",             "Bend / Face", QK_VALUE,  nullptr, one_of(kCornerReliefs)},
    {"FPCornerOutTreatment",         "None",        QK_VALUE,  nullptr, one_of(kCornerTreatments)},
    {"FPCornerOutTreatmentValue_EU", "0.0039370",   QK_STRING, nullptr, nullptr},
    {"FPCornerOutTreatmentValue_MU", "0.100",       QK_STRING, nullptr, nullptr},
    {"FPCornerInTreatment",          "None",        QK_VALUE,  nullptr, one_of(kCornerTreatments)},
    {"FPCornerInTreatmentValue_EU",  "0.0039370",   QK_STRING, nullptr, nullptr},
    {"FPCornerInTreatmentValue_MU",  "0.100",       QK_STRING, nullptr, nullptr},
    {"FPSimplify",                   "yes",         QK_VALUE,  nullptr, one_of(kYesNo)},
    {"FPMinimumArc_EU",              "0.0039370",   QK_FREAL,  nullptr, nullptr},
    {"FPMinimumArc_MU",              "0.100",       QK_FREAL,  nullptr, nullptr},
    {"FPDeviationalTol_EU",          "0.0039370",   QK_FREAL,  nullptr, nullptr},
    {"FPDeviationalTol_MU",          "0.100",       QK_FREAL,  nullptr, nullptr},
    {"FPRemoveBendReliefs",          "yes",         QK_VALUE,  nullptr, one_of(kYesNo)},
};
// clang-format on
static_assert(std::size(kZrsm) == 30);

// Null until the first build composes the 30 descriptors; later builds reuse the same storage
// instead of composing it again.
CD_definition_s* g_table = nullptr;

} // namespace

// The module's build step; since no row has a target, a load writes nothing outside the table, and
// the application reads each value by its name.
void build_zrsm_tables(CD_module_s* module) { install_rows(module, kZrsm, g_table); }

// Returns the rows in declaration order, not the name order of the installed table, so entry 0 is
// MaterialThickness_EU; the span covers the whole constant array of 30 rows and stays valid for
// the life of the process.
std::span<const Row> declared_zrsm_rows() { return kZrsm; }

} // namespace prefbase::modules
