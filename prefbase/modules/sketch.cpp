// The Sketch module: the 27 defaults of sketches (snap angle, dimension
// labels, name prefixes and the colours of curves by their constraint
// state). None has a target: all are queried by name.
//
// The table is declared below in declaration order, one row per default
// (table_rows.h), composed once into persistent storage, and reset and
// sorted at every build. The colours have no test.
#include <iterator>

#include "prefbase/modules/modules.h"
#include "prefbase/modules/table_rows.h"

namespace prefbase::modules {
namespace {

// ---- Keyword lists ----------------------------------------------------------------

constexpr CD_keyword_s kDimensionLabels[] = {{"Expression", 0}, {"Name", 1}, {"Value", 2}, {}};
constexpr CD_keyword_s kOffOn[] = {{"Off", 0}, {"On", 1}, {}};

// ---- The table --------------------------------------------------------------------

// clang-format off
constexpr Row kSketch[] = {
    // name                    built-in      type         target   test
    {"snapAngle",             "3.000",      QK_FREAL,    nullptr, nullptr},
    {"decimalPlaces",         "3",          QK_FINTEGER, nullptr, nullptr},
    {"textHeight_EU",         "0.150",      QK_FREAL,    nullptr, nullptr},
    {"textHeight_MU",         "4.000",      QK_FREAL,    nullptr, nullptr},
    {"dimensionLabel",        "Expression", QK_VALUE,    nullptr, one_of(kDimensionLabels)},
    {"viewOrientation",       "On",         QK_VALUE,    nullptr, one_of(kOffOn)},
    {"layerStatus",           "On",         QK_VALUE,    nullptr, one_of(kOffOn)},
    {"displayDOF",            "On",         QK_VALUE,    nullptr, one_of(kOffOn)},
    {"delayEvaluation",       "Off",        QK_VALUE,    nullptr, one_of(kOffOn)},
    {"sketchNamePrefix",      "SKETCH_",    QK_NONE,     nullptr, nullptr},
    {"vertexNamePrefix",      "Vertex",     QK_NONE,     nullptr, nullptr},
    {"lineNamePrefix",        "Line",       QK_NONE,     nullptr, nullptr},
    {"arcNamePrefix",         "Arc",        QK_NONE,     nullptr, nullptr},
    {"conicNamePrefix",       "Conic",      QK_NONE,     nullptr, nullptr},
    {"splineNamePrefix",      "Spline",     QK_NONE,     nullptr, nullptr},
    {"curveColor",            "144",        QK_COLOR,    nullptr, nullptr},
    {"inactiveSketchColor",   "175",        QK_COLOR,    nullptr, nullptr},
    {"dimensionColor",        "212",        QK_COLOR,    nullptr, nullptr},
    {"overdefinedColor",      "78",         QK_COLOR,    nullptr, nullptr},
    {"conflictingColor",      "146",        QK_COLOR,    nullptr, nullptr},
    {"partiallydefinedColor", "126",        QK_COLOR,    nullptr, nullptr},
    {"fullydefinedColor",     "202",        QK_COLOR,    nullptr, nullptr},
    {"refDimensionColor",     "105",        QK_COLOR,    nullptr, nullptr},
    {"refCurveColor",         "105",        QK_COLOR,    nullptr, nullptr},
    {"outdatedCurveColor",    "141",        QK_COLOR,    nullptr, nullptr},
    {"dofColor",              "78",         QK_COLOR,    nullptr, nullptr},
    {"pdatumColour",          "96",         QK_COLOR,    nullptr, nullptr},
};
// clang-format on

static_assert(std::size(kSketch) == 27);

CD_definition_s* g_table = nullptr;

} // namespace

void build_sketch_tables(CD_module_s* module) { install_rows(module, kSketch, g_table); }

} // namespace prefbase::modules
