// The rows of module tables in declaration order. Building a table sorts
// its descriptors by name; these keep the order in which the defaults were
// declared, where a default's position means something to the tests.
#ifndef PREFBASE_MODULES_DECLARED_ROWS_H
#define PREFBASE_MODULES_DECLARED_ROWS_H

#include <span>

#include "prefbase/modules/table_rows.h"

namespace prefbase::modules {

std::span<const Row> declared_cae_rows();
std::span<const Row> declared_die_rows();
std::span<const Row> declared_cam_rows();
std::span<const Row> declared_dfm_rows();
std::span<const Row> declared_smd_rows();
std::span<const Row> declared_zrsm_rows();

} // namespace prefbase::modules

#endif // PREFBASE_MODULES_DECLARED_ROWS_H
