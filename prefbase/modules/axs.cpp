// The Axs module: the 29 defaults of how section lines of assembly cross
// sections are drawn (style, arrows, colour, font, width, labels and
// crosshatching). None has a target: all are queried by name.
//
// The table is declared below in declaration order, one row per default
// (table_rows.h), and reset and sorted at every build.
#include <iterator>

#include "prefbase/modules/keyword_sets.h"
#include "prefbase/modules/modules.h"
#include "prefbase/modules/table_rows.h"

namespace prefbase::modules {
namespace {

using namespace keywords;

// ---- Keyword lists ----------------------------------------------------------------

constexpr CD_keyword_s kSectionLineDisplays[] = {
    {"none", 1}, {"full", 2}, {"iso", 3}, {"iso128", 4}, {"jis", 5}, {"gb", 6}, {},
};
constexpr CD_keyword_s kArrowheadTypes[] = {{"closed", 1}, {"open", 2}, {}};
constexpr CD_keyword_s kFonts[] = {
    {"solid", 1},  {"dashed", 2},      {"phantom", 3},       {"centerline", 4},
    {"dotted", 5}, {"long_dashed", 6}, {"dotted_dashed", 7}, {},
};
constexpr CD_keyword_s kWidths[] = {{"normal", 0}, {"thick", 1}, {"thin", 2}, {}};

// ---- The table --------------------------------------------------------------------

// The English letter size has no test while the metric one must be above 0.
// clang-format off
constexpr Row kAxs[] = {
    // name                          built-in   type      target   test
    {"sxlDisplay_EU",               "full",    QK_VALUE, nullptr, one_of(kSectionLineDisplays)},
    {"sxlDisplay_MU",               "iso",     QK_VALUE, nullptr, one_of(kSectionLineDisplays)},
    {"arrowheadType",               "closed",  QK_VALUE, nullptr, one_of(kArrowheadTypes)},
    {"filledArrowheadMode_EU",      "off",     QK_VALUE, nullptr, one_of(kOnOneOffTwo)},
    {"filledArrowheadMode_MU",      "on",      QK_VALUE, nullptr, one_of(kOnOneOffTwo)},
    {"sxlColor_EU",                 "101",     QK_COLOR, nullptr, one_of(kColourNumbers)},
    {"sxlColor_MU",                 "83",      QK_COLOR, nullptr, one_of(kColourNumbers)},
    {"sxlFont",                     "phantom", QK_VALUE, nullptr, one_of(kFonts)},
    {"sxlWidth",                    "thick",   QK_VALUE, nullptr, one_of(kWidths)},
    {"distPastPart_EU",             "1.000",   QK_FREAL, nullptr, nullptr},
    {"distPastPart_MU",             "12.000",  QK_FREAL, nullptr, nullptr},
    {"arrowLength_EU",              "1.000",   QK_FREAL, nullptr, nullptr},
    {"arrowLength_MU",              "25.000",  QK_FREAL, nullptr, nullptr},
    {"arrowSize_EU",                "0.250",   QK_FREAL, nullptr, nullptr},
    {"arrowSize_MU",                "6.000",   QK_FREAL, nullptr, nullptr},
    {"arrowFillDistance_EU",        "0.010",   QK_FREAL, nullptr, nullptr},
    {"arrowFillDistance_MU",        "0.250",   QK_FREAL, nullptr, nullptr},
    {"arrowIncludedAngle",          "0.500",   QK_FREAL, nullptr, nullptr},
    {"stubbLength_EU",              "0.500",   QK_FREAL, nullptr, nullptr},
    {"stubbLength_MU",              "12.000",  QK_FREAL, nullptr, nullptr},
    {"sectionLabelDist_EU",         "0.500",   QK_FREAL, nullptr, nullptr},
    {"sectionLabelDist_MU",         "12.000",  QK_FREAL, nullptr, nullptr},
    {"sectionLabelAngle",           "180.000", QK_FREAL, nullptr, nullptr},
    {"sxletterCharSize_EU",         "0.250",   QK_FREAL, nullptr, nullptr},
    {"sxletterCharSize_MU",         "6.000",   QK_FREAL, nullptr, lower(kAboveZero)},
    {"assemblyXhatching",           "on",      QK_VALUE, nullptr, one_of(kOnOneOffTwo)},
    {"xhatchAdjacencyToler_EU",     "0.05",    QK_FREAL, nullptr, lower(kAboveZero)},
    {"xhatchAdjacencyToler_MU",     "1.27",    QK_FREAL, nullptr, lower(kAboveZero)},
    {"sxlDisplayJISRotationLetter", "on",      QK_VALUE, nullptr, one_of(kOnOneOffTwo)},
};
// clang-format on

static_assert(std::size(kAxs) == 29);

CD_definition_s* g_table = nullptr;

} // namespace

void build_axs_tables(CD_module_s* module) { install_rows(module, kAxs, g_table); }

} // namespace prefbase::modules
