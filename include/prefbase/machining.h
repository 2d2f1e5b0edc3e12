/* Machining defaults: the CCD_ask_* accessors through which the machining
 * applications read their customer defaults.
 *
 * Errors: every accessor that reads the catalogue may start the engine and so raise what cdUIgetDefault raises
 * (prefbase/defaults.h: CDUI_ERROR_DEFAULTS_FILE, and the preference
 * manager's errors when it is enabled); those that ask the preference manager raise its error as below.
 *
 * Each accessor answers one default. Those that read the defaults catalogue
 * (the CAM module's tool dimensions, display and output settings) return a
 * fixed value of their own when the catalogue does not know the default, and
 * the built-in value when no defaults file set it. Those that ask the
 * preference manager directly (most colours and options) return what it
 * answers; a manager that does not hold the preference raises its error
 * (PMAN_ERROR_NOT_HELD, prefbase/platform/vessa.h).
 *
 * Lengths and tolerances come in part units: the "_MU" variant of a default
 * when the part is metric (acom part units 1), else the "_EU" one. Angles
 * are in degrees. Colours and codes are the applications' own numbers, passed
 * through, except the selection-intent rules (returned as masks) and the
 * geometry types below.
 *
 * The accessors that take a buffer copy the default's text into it and
 * return 1 (from the files or the manager), -1 (built-in value) or 0 (no
 * usable text; the buffer is left as it was). The buffer must hold
 * CCD_DEFAULT_TEXT_SIZE bytes; a longer text is not usable.
 *
 * The ccd_ftn_ask_* forms, for callers that pass every argument by
 * reference, store the value of the accessor of the same name through their
 * pointer (nothing for a null pointer). */
#ifndef PREFBASE_MACHINING_H
#define PREFBASE_MACHINING_H

#include <stdbool.h>
#include <stdint.h>

#include "prefbase/export.h"

/* Room for the text of a default: 256 characters, as a file specification of
 * the platform, and the terminator. */
#define CCD_DEFAULT_TEXT_SIZE 257

/* Geometry types of the machining applications (codes 0, 1, 3 to 8, 10 and
 * 12 come out of the accessors); the codes are theirs to name. */
#ifdef __cplusplus
namespace QKS::CamBuilder {
/* No enumerators are declared, so every geometry code is a plain number converted into this type,
   and with the fixed int32_t base any int32_t value is a valid member; the using declaration below
   lets C++ callers write the same unqualified name that C callers get from the typedef. */
enum CCD_GEOMETRY_type_t : int32_t {};
}
using QKS::CamBuilder::CCD_GEOMETRY_type_t;
#else
/* In C the type is just int32_t, the same width and signedness as the C++ enum's fixed base, so
   the accessors returning it hand back the same 32-bit code in either language; there are no named
   constants, so results are compared against numbers. */
typedef int32_t CCD_GEOMETRY_type_t;
#endif

/* Opens the block that PREFBASE_END_C closes at the end of the header; every accessor is declared
   between the two macros, and a new accessor must be added between them too. */
PREFBASE_BEGIN_C

/* ---- Boundaries --------------------------------------------------------- */
PREFBASE_API int CCD_ask_bnd_fce_hol(void);
/* Boundary answers are ints holding the applications' own codes, passed through unchanged, so
   compare them with those codes rather than treating any nonzero value as a yes. */
PREFBASE_API int CCD_ask_bnd_fce_iln(void);
PREFBASE_API int CCD_ask_bnd_typ(void);
/* Writes what CCD_ask_bnd_typ returns through value, so the two must always answer the same
   default; it returns nothing, so a caller that passes null gets neither a value nor any sign that
   nothing was stored. */
PREFBASE_API void ccd_ftn_ask_bnd_typ(int* value);
PREFBASE_API int CCD_ask_bnd_app_tl_pos(void);
/* If this default is read from the catalogue, the first accessor called in a session can be the
   one that starts the engine, so even this simple int query can raise CDUI_ERROR_DEFAULTS_FILE. */
PREFBASE_API int CCD_ask_bnd_pln_typ(void);

/* ---- Display, colours and options (mostly from the preference manager) -- */
PREFBASE_API int CCD_get_cam_wth_udf(void);
/* Where an answer comes straight from the preference manager, a preference it does not hold raises
   PMAN_ERROR_NOT_HELD instead of falling back to a built-in value, so a caller that must not fail
   has to be ready for that error. */
PREFBASE_API int CCD_ask_shw_std_typ(void);
PREFBASE_API int CCD_ask_shw_tmp_typ(void);
PREFBASE_API int CCD_ask_shw_tl_nam(void);
PREFBASE_API int CCD_ask_shw_edt_sta(void);
PREFBASE_API int CCD_ask_vis_scr_itm(void);
/* The display numbers from here on pass through as the applications store them; the accessor adds
   no mapping, so the same int means the same entry only within the applications' own numbering. */
PREFBASE_API int CCD_ask_prt_geo_col(void);
PREFBASE_API int CCD_ask_drv_geo_col(void);
PREFBASE_API int CCD_ask_chk_geo_col(void);
PREFBASE_API int CCD_ask_unc_rgn_geo_col(void);
PREFBASE_API int CCD_ask_blk_geo_col(void);
PREFBASE_API int CCD_ask_tri_geo_col(void);
PREFBASE_API int CCD_ask_clr_geo_col(void);
PREFBASE_API int CCD_ask_cutArea_geo_col(void);
PREFBASE_API int CCD_ask_wall_geo_col(void);
PREFBASE_API int CCD_ask_aux_floor_geo_col(void);
PREFBASE_API int CCD_ask_suspect_geo_col(void);
PREFBASE_API int CCD_ask_top_off_level_col(void);
PREFBASE_API int CCD_ask_optimized_cut_level_col(void);
PREFBASE_API int CCD_ask_sync_rapid_event_col(void);
PREFBASE_API int CCD_ask_sync_feed_event_col(void);
PREFBASE_API int CCD_ask_sync_tool_change_event_col(void);
PREFBASE_API int CCD_ask_sync_dwell_event_col(void);
PREFBASE_API int CCD_ask_sync_spindle_1_col(void);
PREFBASE_API int CCD_ask_sync_spindle_2_col(void);
PREFBASE_API int CCD_ask_sync_spindle_3_col(void);
PREFBASE_API int CCD_ask_sync_spindle_4_col(void);
PREFBASE_API int CCD_ask_sync_primary_spindle_col(void);
PREFBASE_API int CCD_ask_sync_mark_col(void);
PREFBASE_API int CCD_ask_sync_chart_background_col(void);
PREFBASE_API int CCD_ask_sync_legend_background_col(void);
/* Returns bool, so the answer is only true or false, unlike the int options around it, which may
   carry several codes. */
PREFBASE_API bool CCD_ask_save_ipw_facet_model(void);
PREFBASE_API bool CCD_ask_save_cut_regions(void);
PREFBASE_API bool CCD_ask_use_cut_regions_ref_part(void);
PREFBASE_API bool CCD_ask_use_default_ipw_directory(void);
/* Needs a buffer of CCD_DEFAULT_TEXT_SIZE (257) bytes: a 256-character directory plus terminator
   fits and gives 1 or -1, while a 257-character one is not usable and gives 0 with the buffer
   untouched, so set the buffer to a known value first if it is read after a 0. */
PREFBASE_API int CCD_ask_ipw_facet_directory(char* buffer);
PREFBASE_API int CCD_ask_upd_ist_pth(void);
PREFBASE_API bool CCD_ask_update_customization(void);
/* Test the result before using the text: 1 means a defaults file or the manager set the prefix, -1
   means the built-in text came back, which lets a caller tell a customised value from the stock
   one. */
PREFBASE_API int CCD_ask_cam_env_var_prefix(char* buffer);
PREFBASE_API int CCD_ask_dcl_typ(void);
PREFBASE_API int CCD_ask_tmp_tl_opt(void);
PREFBASE_API int CCD_ask_cre_shw_lsts(void);
/* A tolerance, so it comes in part units: the _MU default on a part whose acom part units are 1,
   the _EU one otherwise, which means the same call can answer differently after the active part
   changes. */
PREFBASE_API double CCD_ask_fa_prep_tri_tol(void);
PREFBASE_API int CCD_ask_fa_prep_sav_prt(void);
PREFBASE_API int CCD_ask_run_wizard(void);
PREFBASE_API int CCD_ask_cre_fea_grp_in_manu_fea_mang(void);
PREFBASE_API int CCD_ask_display_info_window(void);
PREFBASE_API int CCD_ask_toolchange_color(void);
PREFBASE_API int CCD_ask_highlight_color(void);
PREFBASE_API int CCD_ask_suppressed_path_color(void);
PREFBASE_API int CCD_ask_in_unused_group_color(void);
PREFBASE_API int CCD_ask_turning_insert_display_color(void);
PREFBASE_API int CCD_ask_auto_switch_view(void);
PREFBASE_API int CCD_ask_condensed_tool_view(void);
PREFBASE_API int CCD_ask_autoset_machining_data(void);
PREFBASE_API bool CCD_ask_dialog_show_pics(void);
PREFBASE_API bool CCD_ask_tool_allow_editing_of_library_tools(void);
PREFBASE_API bool CCD_ask_tool_initial_preview_value(void);
PREFBASE_API bool CCD_ask_dyn_machine_pos_tool_edit_value(void);
PREFBASE_API bool CCD_ask_dyn_machine_pos_tool_axis_value(void);
PREFBASE_API bool CCD_ask_show_wizard_palette(void);
PREFBASE_API bool CCD_ask_change_config_based_on_role(void);
PREFBASE_API bool CCD_ask_initial_mcs_visibility(void);
PREFBASE_API bool CCD_ask_pst_gouge_check_before_post(void);
PREFBASE_API int CCD_ask_library_object_limit(void);
PREFBASE_API bool CCD_ask_show_tool_description(void);
PREFBASE_API bool CCD_ask_ont_display_selected_item(void);
PREFBASE_API bool CCD_ask_ont_display_operation_geometry(void);
PREFBASE_API bool CCD_ask_display_turning_operation_2d_workpiece(void);
PREFBASE_API bool CCD_ask_select_operation_in_all_view(void);
PREFBASE_API bool CCD_ask_show_retrieve_machine_information(void);
PREFBASE_API bool CCD_ask_lock_path_of_old_parts(void);
PREFBASE_API bool CCD_ask_lock_path_allow_overwrite(void);
PREFBASE_API bool CCD_ask_floor_wall_mill_initial_preview_value(void);
PREFBASE_API bool CCD_ask_ftr_use_feature_name_as_type(void);
PREFBASE_API bool CCD_ask_ftr_assign_color_attribute(void);
PREFBASE_API bool CCD_ask_ftr_add_cad_attributes(void);
PREFBASE_API bool CCD_ask_ftr_map_features(void);
PREFBASE_API int CCD_ask_ftr_recognition_type(void);
PREFBASE_API int CCD_ask_ftr_search_bodies_type(void);
PREFBASE_API int CCD_ask_cut_feed_decimals(void);
PREFBASE_API int CCD_ask_oper_replay_refresh_before_each_path(void);
PREFBASE_API int CCD_ask_oper_gen_pause_after_each_path(void);
PREFBASE_API bool CCD_ask_nca_save_face_colors(void);
PREFBASE_API bool CCD_ask_opr_fro_optimize_when_generating(void);
PREFBASE_API int CCD_ask_opr_fro_range_type(void);
/* Doubles in this group come back as the defaults hold them; any of them that is a length or
   tolerance follows the _MU/_EU choice by part units, so values read for different parts are not
   directly comparable. */
PREFBASE_API double CCD_ask_opr_fro_min_pro(void);
PREFBASE_API double CCD_ask_opr_fro_max_pro(void);
PREFBASE_API double CCD_ask_opr_fro_min_const(void);
PREFBASE_API double CCD_ask_opr_fro_max_const(void);
PREFBASE_API double CCD_ask_opr_fro_length(void);
PREFBASE_API int CCD_ask_ftr_alt_direction_color(void);
PREFBASE_API int CCD_ask_feature_group_process_features(void);
PREFBASE_API int CCD_ask_feature_create_process_type(void);
/* Same three-way result as the other text accessors; on 0 nothing is written, so a caller that
   passes an uninitialised array and ignores the result would read indeterminate bytes. */
PREFBASE_API int CCD_ask_feature_create_process_template(char* buffer);
PREFBASE_API bool CCD_ask_use_dh_posts(void);
/* Returns int, not bool, because there are three outcomes; a test such as if
   (CCD_ask_DH_posts_tmp_directory(buf)) treats the built-in -1 like 1, which is fine for using the
   text but cannot tell whether anyone set it. */
PREFBASE_API int CCD_ask_DH_posts_tmp_directory(char* buffer);
PREFBASE_API bool CCD_ask_cleanup_post_ISV_data(void);
PREFBASE_API bool CCD_ask_bv_load_brevalt_construction_geometry(void);
PREFBASE_API bool CCD_ask_bv_load_brevalt_product_manufacturing_information(void);
PREFBASE_API bool CCD_ask_bv_only_import_design_parts(void);
PREFBASE_API int CCD_ask_tool_shank_color(void);
PREFBASE_API int CCD_ask_tool_holder_color(void);
PREFBASE_API bool CCD_ask_check_flute_length_and_depth_per_cut(void);
PREFBASE_API int CCD_ask_hub_geo_col(void);
PREFBASE_API int CCD_ask_shroud_geo_col(void);
PREFBASE_API int CCD_ask_blade_geo_col(void);
PREFBASE_API int CCD_ask_bladeBlend_geo_col(void);
PREFBASE_API int CCD_ask_splitter_geo_col(void);
PREFBASE_API int CCD_ask_start_number_for_user_librefs(void);
PREFBASE_API bool CCD_ask_update_udes_on_tool_retrieval(void);
PREFBASE_API bool CCD_ask_update_udes_on_tool_update_from_library(void);
PREFBASE_API int CCD_ask_hole_boss_geo_col(void);
/* Each accessor answers only its own default, so reading several settings takes several calls, and
   each call can raise the error of the source it reads. */
PREFBASE_API bool CCD_ask_pst_dsp_review_tool(void);

/* ---- Selection-intent rules (masks) and geometry types ------------------ */
PREFBASE_API int CCD_ask_part_faceSIRule(void);
/* The rule comes back as a mask, so test it with a bitwise AND against the applications' bit
   values; comparing with == fails once more than one bit is set: a mask of 5 holds both bit 1 and
   bit 4 and equals neither. */
PREFBASE_API int CCD_ask_part_curveSIRule(void);
PREFBASE_API int CCD_ask_blank_faceSIRule(void);
PREFBASE_API int CCD_ask_blank_curveSIRule(void);
PREFBASE_API int CCD_ask_check_faceSIRule(void);
PREFBASE_API int CCD_ask_check_curveSIRule(void);
PREFBASE_API int CCD_ask_cutArea_faceSIRule(void);
PREFBASE_API int CCD_ask_cutArea_curveSIRule(void);
PREFBASE_API int CCD_ask_auxfloor_faceSIRule(void);
/* Walls and floors have only a face rule here, with no curve counterpart in this header, so a
   caller wanting a curve rule for them has no accessor to ask. */
PREFBASE_API int CCD_ask_walls_faceSIRule(void);
PREFBASE_API int CCD_ask_surfaceRegion_faceSIRule(void);
PREFBASE_API int CCD_ask_surfaceAreaDrive_faceSIRule(void);
/* Answers one of the ten codes the header lists (0, 1, 3 to 8, 10, 12), so a switch over the
   result needs a case for each of them; because the enum is unscoped, integer case labels work in
   both languages. */
PREFBASE_API CCD_GEOMETRY_type_t CCD_ask_prt_geo_typ(void);
PREFBASE_API CCD_GEOMETRY_type_t CCD_ask_blk_geo_typ(void);
PREFBASE_API CCD_GEOMETRY_type_t CCD_ask_chk_geo_typ(void);
PREFBASE_API CCD_GEOMETRY_type_t CCD_ask_cutArea_geo_typ(void);
PREFBASE_API CCD_GEOMETRY_type_t CCD_ask_aux_floor_geo_typ(void);
PREFBASE_API CCD_GEOMETRY_type_t CCD_ask_wall_geo_typ(void);
/* Returns CCD_GEOMETRY_type_t rather than int, so in C++ assigning the result to an int needs no
   cast, but assigning an int to a CCD_GEOMETRY_type_t variable needs static_cast. */
PREFBASE_API CCD_GEOMETRY_type_t CCD_ask_surface_area_drive_geo_typ(void);

/* ---- Tool path output and machine-data export --------------------------- */
PREFBASE_API int CCD_ask_cls_rpn(void);
/* Where an output default is read from the catalogue, an unknown default gives the accessor's own
   fixed value and a known one that no file set gives the built-in value, so a valid number comes
   back in either case. */
PREFBASE_API int CCD_ask_cls_typ(void);
PREFBASE_API int CCD_ask_cls_dec(void);
/* The export switches are separate bools; a caller deciding what to export reads each one that
   matters to it. */
PREFBASE_API bool CCD_ask_dmg_export_tools(void);
PREFBASE_API bool CCD_ask_dmg_export_blanks(void);
PREFBASE_API bool CCD_ask_dmg_export_parts(void);
PREFBASE_API bool CCD_ask_dmg_export_fixtures(void);
PREFBASE_API bool CCD_ask_dmg_export_pp_files(void);
/* Naming schemes come back as the applications' own int codes, passed through as stored. */
PREFBASE_API int CCD_ask_DMG_tool_naming(void);
PREFBASE_API int CCD_ask_DMG_zero_point_naming(void);
/* Fills buffer with the destination directory under the same 1, -1, 0 result; on 0 the previous
   contents stay, so a caller that wants an empty path after a failure must set buffer[0] to '\0'
   itself. */
PREFBASE_API int CCD_ask_dmg_default_destination_directory(char* buffer);

/* ---- Dimensions and flute counts of new tools (part units) -------------- */
PREFBASE_API double CCD_ask_tl_mlg_dia(void);
/* By-reference form of CCD_ask_tl_mlg_dia; it hands back the same part-unit value the accessor
   returns, and stores nothing when value is null. */
PREFBASE_API void ccd_ftn_ask_tl_mlg_dia(double* value);
/* Milling dimensions come from the catalogue in part units: on a metric part this reads the _MU
   variant of the radius default, on an English part the _EU variant, and an unknown default gives
   the accessor's own fixed value. */
PREFBASE_API double CCD_ask_tl_mlg_lwr_rad(void);
PREFBASE_API void ccd_ftn_ask_tl_mlg_lwr_rad(double* value);
PREFBASE_API double CCD_ask_tl_mlg_lng(void);
PREFBASE_API void ccd_ftn_ask_tl_mlg_lng(double* value);
/* Angles are in degrees and do not depend on part units; convert with π/180 before using the C
   math functions, so 45 becomes about 0.785 radians. */
PREFBASE_API double CCD_ask_tl_mlg_tap_ang(void);
/* Only four milling dimensions have ftn forms (diameter, lower radius, length and taper angle);
   every other tool accessor is reached only through its return value. */
PREFBASE_API void ccd_ftn_ask_tl_mlg_tap_ang(double* value);
PREFBASE_API double CCD_ask_tl_mlg_tip_ang(void);
PREFBASE_API double CCD_ask_tl_mlg_fle_lng(void);
PREFBASE_API double CCD_ask_tl_mlg_z_off(void);
/* Drill dimensions follow the same part-unit rule, so a diameter read while a metric part was
   active and one read with an English part active differ by the 25.4 factor when they describe the
   same size and must be converted before comparing. */
PREFBASE_API double CCD_ask_tl_drl_dia(void);
PREFBASE_API double CCD_ask_tl_drl_crn_rad(void);
PREFBASE_API double CCD_ask_tl_drl_lng(void);
/* The point angle is in degrees whatever the part units, so unlike the lengths next to it, it
   needs no metric or English conversion. */
PREFBASE_API double CCD_ask_tl_drl_pt_ang(void);
PREFBASE_API double CCD_ask_tl_drl_fle_lng(void);
PREFBASE_API double CCD_ask_tl_drl_x_off(void);
PREFBASE_API double CCD_ask_tl_drl_y_z_off(void);
/* Turning-tool lengths and radii are in part units and their angles in degrees, for each tool
   style named in these accessors. */
PREFBASE_API double CCD_ask_tl_trn_std_nse_rad(void);
PREFBASE_API double CCD_ask_tl_trn_std_hdr_wid(void);
PREFBASE_API double CCD_ask_tl_trn_std_led_ang(void);
PREFBASE_API double CCD_ask_tl_trn_std_hel_ang(void);
PREFBASE_API double CCD_ask_tl_trn_std_hdr_lng(void);
PREFBASE_API double CCD_ask_tl_trn_std_x_off(void);
PREFBASE_API double CCD_ask_tl_trn_std_y_off(void);
/* The orientation angle is in degrees, so a value of 90 means a quarter turn, not 90 radians. */
PREFBASE_API double CCD_ask_tl_trn_std_orn_ang(void);
PREFBASE_API double CCD_ask_tl_trn_btn_nse_rad(void);
PREFBASE_API double CCD_ask_tl_trn_btn_hdr_wid(void);
PREFBASE_API double CCD_ask_tl_trn_btn_hdr_lng(void);
PREFBASE_API double CCD_ask_tl_trn_btn_x_off(void);
PREFBASE_API double CCD_ask_tl_trn_btn_y_off(void);
PREFBASE_API double CCD_ask_tl_trn_btn_orn_ang(void);
PREFBASE_API double CCD_ask_tl_trn_brb_nse_rad(void);
PREFBASE_API double CCD_ask_tl_trn_brb_hdr_wid(void);
PREFBASE_API double CCD_ask_tl_trn_brb_led_ang(void);
PREFBASE_API double CCD_ask_tl_trn_brb_hel_ang(void);
PREFBASE_API double CCD_ask_tl_trn_brb_hdr_lng(void);
PREFBASE_API double CCD_ask_tl_trn_brb_bor_rad(void);
PREFBASE_API double CCD_ask_tl_trn_brb_x_off(void);
PREFBASE_API double CCD_ask_tl_trn_brb_y_off(void);
PREFBASE_API double CCD_ask_tl_trn_brb_orn_ang(void);
/* Groove-tool widths, radii, depths and offsets are part-unit lengths; the angles among them are
   in degrees. */
PREFBASE_API double CCD_ask_tl_grv_std_ins_wid(void);
PREFBASE_API double CCD_ask_tl_grv_std_lft_rad(void);
PREFBASE_API double CCD_ask_tl_grv_std_rgt_rad(void);
PREFBASE_API double CCD_ask_tl_grv_std_max_dph(void);
PREFBASE_API double CCD_ask_tl_grv_std_led_ang(void);
PREFBASE_API double CCD_ask_tl_grv_std_hdr_lng(void);
PREFBASE_API double CCD_ask_tl_grv_std_hdr_wid(void);
PREFBASE_API double CCD_ask_tl_grv_std_x_off(void);
PREFBASE_API double CCD_ask_tl_grv_std_y_off(void);
PREFBASE_API double CCD_ask_tl_grv_std_ins_ang(void);
PREFBASE_API double CCD_ask_tl_grv_rtj_nse_wid(void);
PREFBASE_API double CCD_ask_tl_grv_rtj_ins_wid(void);
PREFBASE_API double CCD_ask_tl_grv_rtj_hel_ang(void);
PREFBASE_API double CCD_ask_tl_grv_rtj_max_dph(void);
PREFBASE_API double CCD_ask_tl_grv_rtj_led_ang(void);
PREFBASE_API double CCD_ask_tl_grv_rtj_hdr_lng(void);
PREFBASE_API double CCD_ask_tl_grv_rtj_hdr_wid(void);
PREFBASE_API double CCD_ask_tl_grv_rtj_x_off(void);
PREFBASE_API double CCD_ask_tl_grv_rtj_y_off(void);
PREFBASE_API double CCD_ask_tl_grv_rtj_ins_ang(void);
/* Thread-tool dimensions follow the same split: depths, widths, lengths and offsets in part units,
   the relief, helix and included angles in degrees. */
PREFBASE_API double CCD_ask_tl_thr_std_max_dph(void);
PREFBASE_API double CCD_ask_tl_thr_std_hdr_wid(void);
PREFBASE_API double CCD_ask_tl_thr_std_rlf_ang(void);
PREFBASE_API double CCD_ask_tl_thr_std_hel_ang(void);
PREFBASE_API double CCD_ask_tl_thr_std_inc_ang(void);
PREFBASE_API double CCD_ask_tl_thr_std_hdr_lng(void);
PREFBASE_API double CCD_ask_tl_thr_std_ins_wid(void);
PREFBASE_API double CCD_ask_tl_thr_std_x_off(void);
PREFBASE_API double CCD_ask_tl_thr_std_y_off(void);
PREFBASE_API double CCD_ask_tl_thr_std_tip_ofs(void);
PREFBASE_API double CCD_ask_tl_thr_but_max_dph(void);
PREFBASE_API double CCD_ask_tl_thr_but_hdr_wid(void);
PREFBASE_API double CCD_ask_tl_thr_but_rlf_ang(void);
PREFBASE_API double CCD_ask_tl_thr_but_hel_ang(void);
PREFBASE_API double CCD_ask_tl_thr_but_nse_rad(void);
PREFBASE_API double CCD_ask_tl_thr_but_hdr_lng(void);
PREFBASE_API double CCD_ask_tl_thr_but_ins_wid(void);
PREFBASE_API double CCD_ask_tl_thr_but_x_off(void);
PREFBASE_API double CCD_ask_tl_thr_but_y_off(void);
PREFBASE_API double CCD_ask_tl_thr_but_tip_ofs(void);
PREFBASE_API double CCD_ask_tl_thr_acm_max_dph(void);
PREFBASE_API double CCD_ask_tl_thr_acm_hdr_wid(void);
PREFBASE_API double CCD_ask_tl_thr_acm_rlf_ang(void);
PREFBASE_API double CCD_ask_tl_thr_acm_hel_ang(void);
PREFBASE_API double CCD_ask_tl_thr_acm_nse_wid(void);
PREFBASE_API double CCD_ask_tl_thr_acm_hdr_lng(void);
PREFBASE_API double CCD_ask_tl_thr_acm_ins_wid(void);
PREFBASE_API double CCD_ask_tl_thr_acm_x_off(void);
PREFBASE_API double CCD_ask_tl_thr_acm_y_off(void);
PREFBASE_API double CCD_ask_tl_thr_acm_tip_ofs(void);
/* Further tool dimensions from here to the flute counts are lengths or radii in part units, so
   each of them reads the _MU or _EU variant according to the active part. */
PREFBASE_API double CCD_ask_tl_bct_dia(void);
PREFBASE_API double CCD_ask_tl_bct_brl_rad(void);
PREFBASE_API double CCD_ask_tl_bct_lwr_rad(void);
PREFBASE_API double CCD_ask_tl_bct_upr_rad(void);
PREFBASE_API double CCD_ask_tl_bct_lng(void);
PREFBASE_API double CCD_ask_tl_bct_fle_lng(void);
PREFBASE_API double CCD_ask_tl_bct_y_ctr(void);
PREFBASE_API double CCD_ask_tl_bct_snk_dia(void);
PREFBASE_API double CCD_ask_tl_bct_z_off(void);
PREFBASE_API double CCD_ask_tl_tct_dia(void);
PREFBASE_API double CCD_ask_tl_tct_lwr_rad(void);
PREFBASE_API double CCD_ask_tl_tct_upr_rad(void);
PREFBASE_API double CCD_ask_tl_tct_lng(void);
PREFBASE_API double CCD_ask_tl_tct_fle_lng(void);
PREFBASE_API double CCD_ask_tl_tct_snk_dia(void);
PREFBASE_API double CCD_ask_tl_tct_z_off(void);
/* Flute counts are ints and plain counts rather than lengths, so no part-unit conversion applies
   to them. */
PREFBASE_API int CCD_ask_tl_mlg_fle_num(void);
PREFBASE_API int CCD_ask_tl_drl_fle_num(void);
PREFBASE_API int CCD_ask_tl_bct_fle_num(void);
PREFBASE_API int CCD_ask_tl_tct_fle_num(void);

/* ---- Graphics display and geometry import ------------------------------- */
PREFBASE_API int CCD_ask_ged_siz_slc_lst(void);
/* Graphics-display values are ints and bools in the applications' own meanings, passed through
   unchanged. */
PREFBASE_API int CCD_ask_ged_num_lne_abv_cur(void);
PREFBASE_API bool CCD_ask_ged_dsp_txt_lst(void);
PREFBASE_API int CCD_ask_ged_cur_lct_col(void);
PREFBASE_API bool CCD_ask_ged_dsp_fed(void);
PREFBASE_API int CCD_ask_ged_anm_spd(void);
PREFBASE_API int CCD_ask_ged_clz_lct_col(void);
PREFBASE_API int CCD_ask_ged_sid_trm(void);
PREFBASE_API int CCD_ask_ged_dsp_dec(void);
PREFBASE_API int CCD_ask_ged_rfr_rte(void);
/* A double; where it is a distance, it follows the part-unit rule and changes with the active
   part. */
PREFBASE_API double CCD_ask_ged_slw_dst(void);
PREFBASE_API int CCD_ask_ged_tool_display_mode(void);
PREFBASE_API int CCD_ask_gi_oup_typ(void);
/* Import tolerances are in part units: the accessor picks between the metric and English stored
   defaults by the active part. */
PREFBASE_API double CCD_ask_gi_tri_tol(void);
PREFBASE_API double CCD_ask_gi_adj_tol(void);
/* An int count, so no part-unit rule applies, unlike the tolerance and edge-size doubles beside
   it. */
PREFBASE_API int CCD_ask_gi_max_tri_edg(void);
PREFBASE_API double CCD_ask_gi_tri_edg_siz(void);
PREFBASE_API int CCD_ask_gi_tri_dsp(void);

/* ---- Simulation --------------------------------------------------------- */
PREFBASE_API int CCD_ask_isv_min_box_size_fast(void);
/* The fast, normal and fine box sizes are three separate defaults; nothing here relates them, so a
   caller chooses which one to ask. */
PREFBASE_API int CCD_ask_isv_min_box_size_normal(void);
PREFBASE_API int CCD_ask_isv_min_box_size_fine(void);
/* Faceting, collision-clearance, gouge and chordal tolerances in this group are in part units and
   move with the active part. */
PREFBASE_API double CCD_ask_isv_faceting_tolerance(void);
PREFBASE_API int CCD_ask_isv_single_step(void);
PREFBASE_API bool CCD_ask_isv_show_3d(void);
PREFBASE_API bool CCD_ask_isv_show_toolpath(void);
PREFBASE_API int CCD_ask_isv_anim_speed(void);
PREFBASE_API bool CCD_ask_isv_activate_proc_display(void);
PREFBASE_API int CCD_ask_isv_stationary(void);
PREFBASE_API int CCD_ask_isv_display_axes_coord(void);
PREFBASE_API int CCD_ask_isv_his_buffer(void);
PREFBASE_API bool CCD_ask_isv_activate_proc_collision(void);
PREFBASE_API bool CCD_ask_isv_stop_on_his_buffer(void);
PREFBASE_API bool CCD_ask_isv_stop_on_collision(void);
PREFBASE_API double CCD_ask_isv_collision_clearance(void);
PREFBASE_API bool CCD_ask_isv_activate_proc_ipw(void);
PREFBASE_API double CCD_ask_isv_max_length_incr(void);
/* The angular increment is in degrees, so convert with π/180 before using it with the C math
   functions. */
PREFBASE_API double CCD_ask_isv_max_angular_incr(void);
PREFBASE_API bool CCD_ask_isv_display_by_time(void);
PREFBASE_API double CCD_ask_isv_max_time_incr(void);
PREFBASE_API double CCD_ask_isv_chordal_tolerance(void);
PREFBASE_API bool CCD_ask_isv_stop_on_limit_violation(void);
PREFBASE_API bool CCD_ask_isv_cache_nc_program(void);
PREFBASE_API bool CCD_ask_isv_status_display_time(void);
PREFBASE_API bool CCD_ask_isv_status_display_tool(void);
PREFBASE_API bool CCD_ask_isv_status_display_speed(void);
PREFBASE_API bool CCD_ask_isv_status_display_feedrate(void);
PREFBASE_API bool CCD_ask_isv_status_display_surface_speed(void);
PREFBASE_API bool CCD_ask_isv_status_display_max_spindle_speed(void);
PREFBASE_API bool CCD_ask_isv_status_display_coolant(void);
PREFBASE_API bool CCD_ask_isv_status_display_cutcom(void);
PREFBASE_API bool CCD_ask_isv_status_display_machine_coordinate(void);
PREFBASE_API bool CCD_ask_isv_status_display_nc_program(void);
PREFBASE_API bool CCD_ask_isv_status_display_show_details(void);
/* Simulation colours are the applications' own numbers, passed through as stored. */
PREFBASE_API int CCD_ask_isv_collision_color(void);
PREFBASE_API int CCD_ask_isv_clearance_color(void);
PREFBASE_API int CCD_ask_isv_limit_violation_color(void);
PREFBASE_API int CCD_ask_isv_dialog_coord_size(void);
PREFBASE_API int CCD_ask_isv_dialog_nc_program_size(void);
PREFBASE_API int CCD_ask_isv_dialog_details_size(void);
PREFBASE_API int CCD_ask_isv_anim_visualization(void);
PREFBASE_API double CCD_ask_isv_gouge_tolerance(void);
PREFBASE_API bool CCD_ask_isv_spin_tools(void);
PREFBASE_API bool CCD_ask_isv_show_junctions(void);
PREFBASE_API bool CCD_ask_isv_show_cse_variables_group(void);
/* The control mode is an int code of the applications, passed through unchanged. */
PREFBASE_API int CCD_ask_isv_kvrt_control_mode(void);

/* ---- Coordinate systems and tools at post ------------------------------- */
PREFBASE_API int CCD_ask_rcs_map_sta(void);
/* Coordinate-system options are int codes of the applications, passed through; compare them with
   those codes rather than treating them as flags. */
PREFBASE_API int CCD_ask_inf_cod_sys(void);
PREFBASE_API int CCD_ask_rcs_mcs_link(void);
PREFBASE_API int CCD_ask_orient_wcs_to_mcs(void);
PREFBASE_API int CCD_ask_tl_int_pst_cmd(void);
PREFBASE_API int CCD_ask_force_load_tool(void);
PREFBASE_API int CCD_ask_tnf_clt_ins(void);
PREFBASE_API int CCD_ask_tnf_gen_pth(void);
/* By-reference form of CCD_ask_tnf_clt_ins; it stores that accessor's value only through a
   non-null pointer and returns nothing. */
PREFBASE_API void ccd_ftn_ask_tnf_clt_ins(int* value);

/* ---- Visualisation ------------------------------------------------------ */
PREFBASE_API int CCD_ask_vis_tool_display(void);
/* Returns bool, so the answer is only true or false, unlike the int display codes around it. */
PREFBASE_API bool CCD_ask_2d_material_removal_active(void);
PREFBASE_API int CCD_ask_vis_tool_color(void);
/* The fine, normal and fast resolutions are three separate defaults, each answered by its own
   call. */
PREFBASE_API int CCD_ask_vis_ipw_fine_res(void);
PREFBASE_API int CCD_ask_vis_ipw_normal_res(void);
PREFBASE_API int CCD_ask_vis_ipw_fast_res(void);
PREFBASE_API int CCD_ask_vis_gouge_color(void);
/* Gouge, collision and excess tolerances are in part units, while the colour accessors beside them
   pass the applications' numbers through. */
PREFBASE_API double CCD_ask_vis_gouge_tolerance(void);
PREFBASE_API int CCD_ask_vis_collision_color(void);
PREFBASE_API double CCD_ask_vis_collision_tolerance(void);
PREFBASE_API int CCD_ask_vis_excess_color(void);
PREFBASE_API double CCD_ask_vis_excess_tolerance(void);
PREFBASE_API bool CCD_ask_vis_refresh(void);
PREFBASE_API int CCD_ask_vis_dmr_blank_color(void);
PREFBASE_API int CCD_ask_vis_dmr_part_color(void);
PREFBASE_API int CCD_ask_vis_dmr_rapid_color(void);
PREFBASE_API int CCD_ask_vis_dmr_tool1_color(void);
PREFBASE_API int CCD_ask_vis_dmr_tool2_color(void);
PREFBASE_API int CCD_ask_vis_dmr_tool3_color(void);
PREFBASE_API int CCD_ask_vis_dmr_tool4_color(void);
PREFBASE_API int CCD_ask_vis_dmr_tool5_color(void);
PREFBASE_API int CCD_ask_vis_dmr_bg_color(void);
PREFBASE_API int CCD_ask_vis_auto_block_color(void);
PREFBASE_API double CCD_ask_vis_part_offset(void);
/* The auto-block offsets are lengths in part units, one per side along XC, YC and ZC; if the _MU
   default held 5, a metric part would get 5, and an English part would get its own _EU number. */
PREFBASE_API double CCD_ask_vis_auto_block_xc_plus_offset(void);
PREFBASE_API double CCD_ask_vis_auto_block_xc_minus_offset(void);
PREFBASE_API double CCD_ask_vis_auto_block_yc_plus_offset(void);
PREFBASE_API double CCD_ask_vis_auto_block_yc_minus_offset(void);
PREFBASE_API double CCD_ask_vis_auto_block_zc_plus_offset(void);
PREFBASE_API double CCD_ask_vis_auto_block_zc_minus_offset(void);
PREFBASE_API int CCD_ask_vis_ipw_type(void);
PREFBASE_API int CCD_ask_vis_ui_page(void);
PREFBASE_API bool CCD_ask_vis_check_collision(void);
PREFBASE_API bool CCD_ask_vis_pause_on_collision(void);
PREFBASE_API bool CCD_ask_vis_check_between_operations(void);
PREFBASE_API bool CCD_ask_vis_check_on_tool_change(void);
PREFBASE_API bool CCD_ask_vis_check_on_axis_change(void);
PREFBASE_API bool CCD_ask_vis_show_static(void);
PREFBASE_API bool CCD_ask_vis_use_holder(void);
PREFBASE_API int CCD_ask_vis_ipw_color(void);
/* Translucency comes back as an int in the applications' own scale, passed through unchanged. */
PREFBASE_API int CCD_ask_vis_ipw_translucency(void);
PREFBASE_API int CCD_ask_vis_ipw_animation_accuracy(void);
/* The chordal tolerance is in part units, so it changes when a part with other units becomes
   active. */
PREFBASE_API double CCD_ask_vis_chordal_tolerance(void);
PREFBASE_API double CCD_ask_vis_tilt_tolerance(void);
PREFBASE_API int CCD_ask_vis_ipw_resolution(void);
PREFBASE_API bool CCD_ask_vis_ipw_save_as_comp(void);
PREFBASE_API bool CCD_ask_vis_ipw_stop_on_rapid(void);
PREFBASE_API int CCD_ask_vis_cont_curve_temp_color(void);
PREFBASE_API int CCD_ask_vis_safe_tool_color(void);
PREFBASE_API double CCD_ask_vis_cont_curve_tolerance(void);
PREFBASE_API int CCD_ask_vis_color_legend_control(void);
PREFBASE_API bool CCD_ask_vis_gouge_check_holder_collision(void);
PREFBASE_API bool CCD_ask_vis_gouge_pause_on_first_collision(void);
PREFBASE_API bool CCD_ask_vis_gouge_stop_on_limit_reached(void);
PREFBASE_API int CCD_ask_vis_gouge_max_limit(void);
/* Tool translucency is another int in the applications' own scale. */
PREFBASE_API int CCD_ask_vis_tool_translucency(void);

/* Closes the block opened by PREFBASE_BEGIN_C; it must stay after the last declaration and before
   the include guard's #endif so that the two macros always pair. */
PREFBASE_END_C

#endif /* PREFBASE_MACHINING_H */
