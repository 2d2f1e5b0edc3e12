// The annotation preferences of the QKS::Annot::GlobalPreference namespace.
#include "prefbase/accessors/ann_gbl_internal.h"
#include "prefbase/platform/solra.h"
#include "prefbase/platform/vessa.h"

using namespace prefbase::accessors;
using QKS::Gateway::FontList::FontType;

namespace {

// "Drafting_fontListOption": 0 all fonts, 1 standard fonts only, anything
// else the system's own fonts only.
FontType font_type_of_option(int option)
{
    switch (option) {
    case 0: return QKS::Gateway::FontList::AllFonts;
    case 1: return QKS::Gateway::FontList::StandardFonts;
    default: return QKS::Gateway::FontList::ZrFonts;
    }
}

// Debug flags that force the font choice when checking is raised.
FontType debug_font_type(FontType configured)
{
    if (MACH__checking_level < 1)
        return configured;
    const bool zrFonts = RDEBUG_ask_flag("Annot::TextDisplay::UseZrFonts");
    const bool standardFonts = RDEBUG_ask_flag("Annot::TextDisplay::UseStandardFonts");
    if (zrFonts && standardFonts)
        return QKS::Gateway::FontList::AllFonts;
    if (zrFonts)
        return QKS::Gateway::FontList::ZrFonts;
    if (standardFonts)
        return QKS::Gateway::FontList::StandardFonts;
    return configured;
}

} // namespace

namespace QKS::Annot::GlobalPreference {

// Asks the preference manager itself, not the defaults catalogue; a manager
// error passes to the caller.
PREFBASE_API FontType GetFontTypeAllowed()
{
    return debug_font_type(font_type_of_option(PMAN_ask_int("Drafting_fontListOption")));
}

PREFBASE_API bool ANN_GBL_AskXhatchApparentMode()
{
    return dimspc.xhatchApparentMode;
}

PREFBASE_API void ANN_GBL_SetXhatchApparentMode(bool apparent)
{
    dimspc.xhatchApparentMode = apparent;
}

PREFBASE_API double ANN_GBL_AskXhatchMargin()
{
    return dimspc.xhatchMargin;
}

PREFBASE_API void ANN_GBL_SetXhatchMargin(double margin)
{
    dimspc.xhatchMargin = margin;
}

PREFBASE_API bool ANN_GBL_AskXhatchAutoTextIsland()
{
    return xhatchAutoTextIsland;
}

PREFBASE_API void ANN_GBL_SetXhatchAutoTextIsland(bool island)
{
    xhatchAutoTextIsland = island;
}

} // namespace QKS::Annot::GlobalPreference
