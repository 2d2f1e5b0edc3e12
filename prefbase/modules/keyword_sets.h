// Keyword sets and bounds that more than one default uses, across modules.
// A keyword list is an array ended by an empty entry; its order is the order
// the validation report lists the keywords in, so it is part of what users
// see. Modules code the same words differently (an "off" of 0 or of 2, widths
// from 0 or from 1), so each coding has its own set, named by what it means.
#ifndef PREFBASE_MODULES_KEYWORD_SETS_H
#define PREFBASE_MODULES_KEYWORD_SETS_H

#include "prefbase/catalogue.h"
#include "prefbase/modules/table_rows.h"

namespace prefbase::modules::keywords {

// ---- Switches ----------------------------------------------------------------

inline constexpr CD_keyword_s kOnOff[] = {{"on", 1}, {"off", 0}, {}};
inline constexpr CD_keyword_s kYesNo[] = {{"yes", 1}, {"no", 0}, {}};
// The same words listed the other way round; users see this order.
inline constexpr CD_keyword_s kNoYes[] = {{"no", 0}, {"yes", 1}, {}};
// Switches coded from 1: "off" (or "No") is 2, not 0 (QK, the modeling
// modules, DIE).
inline constexpr CD_keyword_s kOnOneOffTwo[] = {{"on", 1}, {"off", 2}, {}};
inline constexpr CD_keyword_s kYesOneNoTwo[] = {{"Yes", 1}, {"No", 2}, {}};

// ---- Line widths and fonts of annotation (Drafting) ------------------------------

inline constexpr CD_keyword_s kDraftingWidths[] = {{"normal", 1}, {"thick", 2}, {"thin", 3}, {}};
// The font names and their numbers, either of which selects the font.
inline constexpr CD_keyword_s kDraftingFonts[] = {
    {"solid", 1},
    {"dashed", 2},
    {"phantom", 3},
    {"centerline", 4},
    {"dotted", 5},
    {"long_dashed", 6},
    {"dotted_dashed", 7},
    {"1", 1},
    {"2", 2},
    {"3", 3},
    {"4", 4},
    {"5", 5},
    {"6", 6},
    {"7", 7},
    {},
};

// ---- How edges and curves are drawn (Drafting views, Solids, SMD flat patterns) --

// "original": as the edge's object is drawn.
inline constexpr CD_keyword_s kOriginalColour[] = {{"original", 0}, {}};
inline constexpr CD_keyword_s kEdgeFonts[] = {
    {"original", 0},    {"solid", 1},         {"dashed", 2},
    {"phantom", 3},     {"centerline", 4},    {"dotted", 5},
    {"long_dashed", 6}, {"dotted_dashed", 7}, {},
};
inline constexpr CD_keyword_s kEdgeWidths[] = {{"original", 0}, {"thin", 1}, {"normal", 2}, {"thick", 3}, {}};

// ---- Display of objects ------------------------------------------------------------
// The colour, font and width of a kind of object start on "default": the
// object keeps the colour, font or width it would have had. A colour may
// also be any colour number.

inline constexpr int32_t kNoOverride = 2147483647;
inline constexpr CD_keyword_s kObjectColours[] = {{"default", kNoOverride}, {}};
inline constexpr CD_keyword_s kObjectFonts[] = {
    {"default", kNoOverride}, {"solid", 1},         {"dashed", 2},
    {"phantom", 3},           {"centerline", 4},    {"dotted", 5},
    {"long_dashed", 6},       {"dotted_dashed", 7}, {},
};
inline constexpr CD_keyword_s kObjectWidths[] = {
    {"default", kNoOverride}, {"normal", 0}, {"thick", 1}, {"thin", 2}, {}};

// ---- Units ------------------------------------------------------------------------

inline constexpr CD_keyword_s kLengthUnits[] = {
    {"mm", 1}, {"meters", 2}, {"inches", 3}, {"archFeet-inch", 4}, {"enginFeet-inch", 5}, {},
};

// ---- Colours --------------------------------------------------------------------

// No keywords: a colour default whose set is empty accepts only the colour
// numbers "1" to "216".
inline constexpr CD_keyword_s kColourNumbers[] = {{}};

// ---- Bounds ---------------------------------------------------------------------

inline constexpr LowerBound kAtLeastZero = at_least(0.0);
inline constexpr LowerBound kAboveZero = above(0.0);
inline constexpr LowerBound kAtLeastOne = at_least(1.0);

} // namespace prefbase::modules::keywords

#endif // PREFBASE_MODULES_KEYWORD_SETS_H
