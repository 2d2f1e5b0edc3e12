// Colour/font/width pairs over dmcfwp. A null record does nothing.
#include "prefbase/accessors/ann_gbl_internal.h"

namespace {

// Copies the colour, font and width together. A null out pointer leaves the entry unread.
void ask_cfw(const ANN_GBL_cfw_s& entry, ANN_GBL_cfw_s* cfw)
{
    if (cfw)
        *cfw = entry;
}

// A null record leaves the stored entry unchanged.
void set_cfw(ANN_GBL_cfw_s& entry, const ANN_GBL_cfw_s* cfw)
{
    if (cfw)
        entry = *cfw;
}

// The colour-and-width entries hold no font: asks give font 0, sets drop it.
void ask_cw(const dmcfwp_cw_s& entry, ANN_GBL_cfw_s* cfw)
{
    // For example, a stored colour 3 and width 2 come back as {3, 0, 2}.
    if (cfw)
        *cfw = ANN_GBL_cfw_s{entry.color, 0, entry.width};
}

// Setting {3, 7, 2} stores colour 3 and width 2, so a later ask returns {3, 0, 2} and loses the 7.
void set_cw(dmcfwp_cw_s& entry, const ANN_GBL_cfw_s* cfw)
{
    if (cfw)
        entry = dmcfwp_cw_s{cfw->color, cfw->width};
}

// Reads exactly like ask_cfw. It exists so that ANN_GBL_CFW_PAIR can form ask_text_cfw for the
// text kinds, whose set alone differs.
void ask_text_cfw(const ANN_GBL_cfw_s& entry, ANN_GBL_cfw_s* cfw)
{
    ask_cfw(entry, cfw);
}

// Text kinds also make their font and width the current character font and
// width of dimspc.
void set_text_cfw(ANN_GBL_cfw_s& entry, const ANN_GBL_cfw_s* cfw)
{
    // A null record changes neither the entry nor dimspc.
    if (!cfw)
        return;
    entry = *cfw;
    // Both the dimension-text set and the drafting-text set write these two fields, so whichever
    // ran last decides what ANN_GBL_ask_char_font and ANN_GBL_ask_char_width report.
    dimspc.charFont = cfw->font;
    dimspc.charWidth = cfw->width;
}

} // namespace

// `kind` picks the helpers: cfw, cw or text_cfw.
#define ANN_GBL_CFW_PAIR(kind, ask, set, entry)                                                          \
    PREFBASE_API void ask(ANN_GBL_cfw_s* cfw) { ask_##kind(entry, cfw); }                               \
    PREFBASE_API void set(ANN_GBL_cfw_s* cfw) { set_##kind(entry, cfw); }

extern "C" {

// clang-format off
ANN_GBL_CFW_PAIR(cfw,      ANN_GBL_ask_ext_line1_cfw,     ANN_GBL_set_ext_line1_cfw,     dmcfwp.extLine1)
ANN_GBL_CFW_PAIR(cfw,      ANN_GBL_ask_ext_line2_cfw,     ANN_GBL_set_ext_line2_cfw,     dmcfwp.extLine2)
ANN_GBL_CFW_PAIR(cfw,      ANN_GBL_ask_arrow_line1_cfw,   ANN_GBL_set_arrow_line1_cfw,   dmcfwp.arrowLine1)
ANN_GBL_CFW_PAIR(cfw,      ANN_GBL_ask_arrow_line2_cfw,   ANN_GBL_set_arrow_line2_cfw,   dmcfwp.arrowLine2)
ANN_GBL_CFW_PAIR(cfw,      ANN_GBL_ask_arrowhead1_cfw,    ANN_GBL_set_arrowhead1_cfw,    dmcfwp.arrowhead1)
ANN_GBL_CFW_PAIR(cfw,      ANN_GBL_ask_arrowhead2_cfw,    ANN_GBL_set_arrowhead2_cfw,    dmcfwp.arrowhead2)
ANN_GBL_CFW_PAIR(cfw,      ANN_GBL_ask_gdt_cfw,           ANN_GBL_set_gdt_cfw,           dmcfwp.gdt)
ANN_GBL_CFW_PAIR(cfw,      ANN_GBL_ask_id_symbol_cfw,     ANN_GBL_set_id_symbol_cfw,     dmcfwp.idSymbol)
ANN_GBL_CFW_PAIR(cw,       ANN_GBL_ask_centerline_cfw,    ANN_GBL_set_centerline_cfw,    dmcfwp.centerline)
ANN_GBL_CFW_PAIR(cfw,      ANN_GBL_ask_intersection_cfw,  ANN_GBL_set_intersection_cfw,  dmcfwp.intersection)
ANN_GBL_CFW_PAIR(cfw,      ANN_GBL_ask_target_point_cfw,  ANN_GBL_set_target_point_cfw,  dmcfwp.targetPoint)
ANN_GBL_CFW_PAIR(cfw,      ANN_GBL_ask_ud_symbol_cfw,     ANN_GBL_set_ud_symbol_cfw,     dmcfwp.udSymbol)
ANN_GBL_CFW_PAIR(cw,       ANN_GBL_ask_xhatch_cfw,        ANN_GBL_set_xhatch_cfw,        dmcfwp.xhatch)
ANN_GBL_CFW_PAIR(text_cfw, ANN_GBL_ask_dim_text_cfw,      ANN_GBL_set_dim_text_cfw,      dmcfwp.dimText)
ANN_GBL_CFW_PAIR(cfw,      ANN_GBL_ask_tol_text_cfw,      ANN_GBL_set_tol_text_cfw,      dmcfwp.tolText)
ANN_GBL_CFW_PAIR(cfw,      ANN_GBL_ask_appended_text_cfw, ANN_GBL_set_appended_text_cfw, dmcfwp.appendedText)
ANN_GBL_CFW_PAIR(text_cfw, ANN_GBL_ask_drafting_text_cfw, ANN_GBL_set_drafting_text_cfw, dmcfwp.draftingText)
// clang-format on

} // extern "C"
