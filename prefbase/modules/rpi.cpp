// The RPI module: the 6 defaults of cleaning degeneracies and non-manifolds
// of imported geometry. None has a target: all are queried by name.
//
// The table is declared below in declaration order, one row per default
// (table_rows.h), and reset and sorted at every build. The English-unit
// tolerance bounds are the metric ones divided by 25.
#include <iterator>

#include "prefbase/modules/modules.h"
#include "prefbase/modules/table_rows.h"

namespace prefbase::modules {
namespace {

constexpr CD_keyword_s kCleaning[] = {{"no", 0}, {"default", 1}, {"value", 2}, {}};

// Millimetres and inches.
constexpr RangeBounds kMetricTolerances = between(at_least(1e-08), at_most(10.0));
constexpr RangeBounds kEnglishTolerances = between(at_least(4e-10), at_most(0.4));

// clang-format off
constexpr Row kRpi[] = {
    // name                   built-in  type      target   test
    {"CleanDegeneracies",       "no",     QK_VALUE, nullptr, one_of(kCleaning)},
    {"CleanDegeneraciesTol_MU", "1e-3",   QK_FREAL, nullptr, range(kMetricTolerances)},
    {"CleanDegeneraciesTol_EU", "4e-5",   QK_FREAL, nullptr, range(kEnglishTolerances)},
    {"CleanNonManifolds",       "no",     QK_VALUE, nullptr, one_of(kCleaning)},
    {"CleanNonManifoldsTol_MU", "1e-3",   QK_FREAL, nullptr, range(kMetricTolerances)},
    {"CleanNonManifoldsTol_EU", "4e-5",   QK_FREAL, nullptr, range(kEnglishTolerances)},
};
// clang-format on
static_assert(std::size(kRpi) == 6);

CD_definition_s* g_table = nullptr;

} // namespace

void build_rpi_tables(CD_module_s* module) { install_rows(module, kRpi, g_table); }

} // namespace prefbase::modules
