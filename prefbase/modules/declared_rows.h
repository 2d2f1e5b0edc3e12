// The rows of module tables as their sources declare them, in declaration
// order (the built tables are sorted by name), for the checks of the tables
// themselves.
#ifndef PREFBASE_MODULES_DECLARED_ROWS_H
#define PREFBASE_MODULES_DECLARED_ROWS_H

#include <span>

#include "prefbase/modules/table_rows.h"

namespace prefbase::modules {

std::span<const Row> cam_rows();
std::span<const Row> dfm_rows();
std::span<const Row> smd_rows();
std::span<const Row> zrsm_rows();

} // namespace prefbase::modules

#endif // PREFBASE_MODULES_DECLARED_ROWS_H
