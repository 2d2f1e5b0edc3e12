// Arrowhead types as the blocks hold them (type plus fill status) and as the
// annotation objects hold them (one code with the fill folded in). The maps
// are not exact inverses: types 8 and 10 come back as 1 and 9, and a filled
// type outside the folded ones comes back as not filled.
#include "prefbase/accessors/ann_gbl_internal.h"

namespace {

struct FoldedArrow {
    int32_t type;    // arrowhead type of the blocks
    int32_t fill;    // ANN_GBL_fill_status_t
    int32_t folded;  // ANN_GBL_arrowhead_and_fill_type_t
};

// Read top down: the first row with a matching type and fill folds it; the
// first row with a matching folded code unfolds it.
// clang-format off
constexpr FoldedArrow kFoldedArrows[] = {
    { 1, ANN_GBL_ARROW_FILLED,     ANN_GBL_FILLED_ARROW},
    { 4, ANN_GBL_ARROW_FILLED,     ANN_GBL_FILLED_DOT},
    { 7, ANN_GBL_ARROW_FILLED,     -2},
    { 9, ANN_GBL_ARROW_FILLED,     15},
    {13, ANN_GBL_ARROW_FILLED,     14},
    {14, ANN_GBL_ARROW_NOT_FILLED, 16},
    {15, ANN_GBL_ARROW_NOT_FILLED, 17},
    {14, ANN_GBL_ARROW_FILLED,     18},
    {15, ANN_GBL_ARROW_FILLED,     19},
};
// clang-format on

// Filled types folded like their neighbours: 8 like 1, 10 like 9.
int32_t filled_alias(int32_t type)
{
    switch (type) {
    case 8: return 1;
    case 10: return 9;
    default: return type;
    }
}

} // namespace

extern "C" {

PREFBASE_API ANN_GBL_arrowhead_and_fill_type_t ANN_GBL_map_arrow_type_to_ann(ANN_GBL_arrowhead_type_t type,
                                                                             ANN_GBL_fill_status_t fill)
{
    // Only the filled state distinguishes; any other fill code counts as
    // not filled.
    const bool filled = fill == ANN_GBL_ARROW_FILLED;
    const int32_t key = filled ? filled_alias(type) : type;
    const int32_t keyFill = filled ? ANN_GBL_ARROW_FILLED : ANN_GBL_ARROW_NOT_FILLED;
    for (const FoldedArrow& row : kFoldedArrows)
        if (row.type == key && row.fill == keyFill)
            return static_cast<ANN_GBL_arrowhead_and_fill_type_t>(row.folded);
    return static_cast<ANN_GBL_arrowhead_and_fill_type_t>(type);
}

PREFBASE_API ANN_GBL_arrowhead_type_t ANN_GBL_map_arrow_type_to_db(ANN_GBL_arrowhead_and_fill_type_t value,
                                                                   ANN_GBL_fill_status_t* fill)
{
    ANN_GBL_fill_status_t status = ANN_GBL_ARROW_NOT_FILLED;
    int32_t type = value;
    for (const FoldedArrow& row : kFoldedArrows) {
        if (row.folded == value) {
            status = static_cast<ANN_GBL_fill_status_t>(row.fill);
            type = row.type;
            break;
        }
    }
    if (fill)
        *fill = status;
    return static_cast<ANN_GBL_arrowhead_type_t>(type);
}

} // extern "C"
