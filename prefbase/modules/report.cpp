// The REPORT module: the 5 template files of analysis reports. None has a
// target: all are queried by name.
//
// The table is declared below in declaration order, one row per default
// (table_rows.h), and reset and sorted at every build.
#include <iterator>

#include "prefbase/modules/modules.h"
#include "prefbase/modules/table_rows.h"

namespace prefbase::modules {
namespace {

// clang-format off
constexpr Row kReport[] = {
    // name                     built-in                 type       target   test
    {"StructuralTemplate",        "structural.htt",        QK_STRING, nullptr, nullptr},
    {"ModalTemplate",             "modal.htt",             QK_STRING, nullptr, nullptr},
    {"BucklingTemplate",          "buckling.htt",          QK_STRING, nullptr, nullptr},
    {"ThermalTemplate",           "thermal.htt",           QK_STRING, nullptr, nullptr},
    {"ThermalstructuralTemplate", "thermalstructural.htt", QK_STRING, nullptr, nullptr},
};
// clang-format on
static_assert(std::size(kReport) == 5);

CD_definition_s* g_table = nullptr;

} // namespace

void build_report_tables(CD_module_s* module) { install_rows(module, kReport, g_table); }

} // namespace prefbase::modules
