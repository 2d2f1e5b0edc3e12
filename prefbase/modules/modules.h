// The table builders and hooks of the modules of the catalogue.
#ifndef PREFBASE_MODULES_MODULES_H
#define PREFBASE_MODULES_MODULES_H

#include <span>

#include "prefbase/catalogue.h"
#include "prefbase/modules/table_rows.h"

namespace prefbase::modules {

void build_dfm_tables(CD_module_s* module);
void build_qk_tables(CD_module_s* module);
void build_model_tables(CD_module_s* module);
void build_solids_tables(CD_module_s* module);
void build_sketch_tables(CD_module_s* module);
void build_gdt_tables(CD_module_s* module);
void build_drafting_tables(CD_module_s* module);
void build_cam_tables(CD_module_s* module);
void build_axs_tables(CD_module_s* module);
void build_assemblies_tables(CD_module_s* module);
void build_load_options_tables(CD_module_s* module);
void build_smd_tables(CD_module_s* module);
void build_qkmgr_tables(CD_module_s* module);
void build_cae_tables(CD_module_s* module);
void build_die_tables(CD_module_s* module);
void build_report_tables(CD_module_s* module);
void build_rpi_tables(CD_module_s* module);
void build_analysis_tables(CD_module_s* module);
void build_zrsm_tables(CD_module_s* module);

void qk_after_load(CD_module_s* module);
// The QK rows in declaration order (the built table is sorted by name).
std::span<const Row> qk_rows();
void drafting_after_load(CD_module_s* module);
// The Assemblies and LoadOptions rows in declaration order.
std::span<const Row> assemblies_rows();
std::span<const Row> load_options_rows();

} // namespace prefbase::modules

#endif // PREFBASE_MODULES_MODULES_H
