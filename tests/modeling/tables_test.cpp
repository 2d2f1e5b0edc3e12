// The nine modeling and smaller module tables as the engine holds them after
// building: their make-up by type, test and name suffix, where their targets
// lie, and the keyword codes that queries by name give.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "prefbase/blocks.h"
#include "prefbase/defaults.h"
#include "prefbase/density.h"
#include "prefbase/engine/catalogue_internal.h"
#include "prefbase/engine/engine_internal.h"
#include "prefbase/modeling.h"
#include "prefbase/modules/qkmgr_block.h"
#include "prefbase/platform/numora.h"
#include "prefbase/platform/solra.h"
#include "tests/support/block_bytes.h"
#include "tests/support/table_makeup.h"
#include "tests/support/test_support.h"

using namespace prefbase::engine;
using prefbase::testing::byte_of;

namespace {

// Each test looks a module up by its bare name, such as "Solids" or "QKMGR", and works on the
// table it returns by reference.
CD_module_s& module(const char* name) { return prefbase::testing::catalogue_module(name); }

// Takes the full name with its module prefix, such as "Solids_smoothEdges", and runs cdUIdbInit
// before find_default. A name that is not found is reported with the name attached.
CD_definition_s& declared(const std::string& fullName)
{
    cdUIdbInit();
    CD_definition_s* definition = find_default(fullName).definition;
    EXPECT_NE(definition, nullptr) << fullName;
    return *definition;
}

// One row holds the expected shape of a module's table. count is the number of descriptors; types
// and tests map each type or test code to how many descriptors carry it; english and metric count
// the unit twins; forUnix and forWindows count the platform variants; landmarks are short names
// that must be found.
struct MakeUp {
    const char* module;
    int count;
    std::map<int, int> types;
    std::map<int, int> tests;
    int english, metric, forUnix, forWindows;
    std::vector<const char*> landmarks; // first and last declared, and a few between
};

// For each row, the type tallies and the test tallies both add up to count. For Model, 60+6+2 = 68
// and 48+13+7 = 68; for Solids, 35+14+7+6+4+2 = 68. Model has 27 English and 27 metric entries, so
// its unit defaults come in pairs.
const MakeUp kMakeUps[] = {
    {"Model",
     68,
     {{QK_FREAL, 60}, {QK_FINTEGER, 6}, {QK_COLOR, 2}},
     {{QK_LOWER_BOUNDS, 48}, {QK_RANGE_BOUNDS, 13}, {QK_NO_TEST, 7}},
     27,
     27,
     0,
     0,
     {"DimensionColor", "HoleTipAngle", "SphereDiameter_MU", "Dart_Angle", "Use_Triangular_Mesh"}},
    {"Solids",
     68,
     {{QK_VALUE, 35}, {QK_FINTEGER, 14}, {QK_FREAL, 7}, {QK_COLOR, 6}, {QK_NONE, 4}, {QK_LIST, 2}},
     {{QK_SET, 37}, {QK_RANGE_BOUNDS, 13}, {QK_LOWER_BOUNDS, 11}, {QK_NO_TEST, 7}},
     3,
     3,
     1,
     1,
     {"smoothEdges", "FP_MidsurfaceColor", "UdfLibraryFile_WIN", "QKMGRTransferablePFT",
      "AutomaticallyMakeSketchesInternal"}},
    {"Sketch",
     27,
     {{QK_COLOR, 12}, {QK_NONE, 6}, {QK_VALUE, 5}, {QK_FREAL, 3}, {QK_FINTEGER, 1}},
     {{QK_NO_TEST, 22}, {QK_SET, 5}},
     1,
     1,
     0,
     0,
     {"snapAngle", "sketchNamePrefix", "pdatumColour"}},
    {"Analysis",
     71,
     {{QK_COLOR, 28}, {QK_VALUE, 26}, {QK_FINTEGER, 10}, {QK_FREAL, 7}},
     {{QK_RANGE_BOUNDS, 41}, {QK_SET, 26}, {QK_NO_TEST, 2}, {QK_LOWER_BOUNDS, 2}},
     1,
     1,
     0,
     0,
     {"MdlCmp_IdentFacesPart1Display", "MdlCmp_ReportContainsIdent", "PDA_CornerRadiusLimit_MU", "Draft_Auto_Join"}},
    {"Gdt",
     67,
     {{QK_VALUE, 22}, {QK_FREAL, 19}, {QK_FINTEGER, 13}, {QK_NONE, 7}, {QK_COLOR, 6}},
     {{QK_SET, 28}, {QK_LOWER_BOUNDS, 14}, {QK_RANGE_BOUNDS, 13}, {QK_NO_TEST, 12}},
     15,
     15,
     0,
     0,
     {"invalidDatumChar", "regionThickness_MU", "threadTolClass", "partRestraintCondition"}},
    {"Axs",
     29,
     {{QK_FREAL, 18}, {QK_VALUE, 9}, {QK_COLOR, 2}},
     {{QK_NO_TEST, 15}, {QK_SET, 11}, {QK_LOWER_BOUNDS, 3}},
     11,
     11,
     0,
     0,
     {"sxlDisplay_EU", "sxletterCharSize_MU", "sxlDisplayJISRotationLetter"}},
    {"RPI",
     6,
     {{QK_FREAL, 4}, {QK_VALUE, 2}},
     {{QK_RANGE_BOUNDS, 4}, {QK_SET, 2}},
     2,
     2,
     0,
     0,
     {"CleanDegeneracies", "CleanNonManifoldsTol_EU"}},
    {"REPORT", 5, {{QK_STRING, 5}}, {{QK_NO_TEST, 5}}, 0, 0, 0, 0, {"StructuralTemplate", "ThermalstructuralTemplate"}},
    {"QKMGR",
     67,
     {{QK_STRING, 67}},
     {{QK_NO_TEST, 67}},
     0,
     0,
     0,
     0,
     {"PartPrefix", "Remote_CICO", "Include_Parts_Modified_By_Other_Users"}},
};

} // namespace

// Every module keeps all of its descriptors in table 0. Tables 1 and 2 must be null with a
// combined count of zero, so any descriptor placed in them fails here.
TEST(ModelingTables, EachModuleHasOneSortedTableOfItsMakeUp)
{
    for (const MakeUp& expected : kMakeUps) {
        SCOPED_TRACE(expected.module);
        CD_module_s& m = module(expected.module);
        ASSERT_NE(m.tables[0], nullptr);
        EXPECT_EQ(m.counts[0], expected.count);
        EXPECT_EQ(m.tables[1], nullptr);
        EXPECT_EQ(m.tables[2], nullptr);
        EXPECT_EQ(m.counts[1] + m.counts[2], 0);

        // Equal names keep their order, so "<=" and not "<".
        for (int i = 1; i < m.counts[0]; ++i)
            EXPECT_LE(compare_names(m.tables[0][i - 1].name, m.tables[0][i].name), 0) << m.tables[0][i].name;
        // The tallies are compared as whole maps. A type or test code that appears in the table
        // but not in the row fails the test, as does a count that differs.
        prefbase::testing::TableMakeup makeup = prefbase::testing::makeup_of(m);
        EXPECT_EQ(makeup.types, expected.types);
        EXPECT_EQ(makeup.tests, expected.tests);
        EXPECT_EQ(makeup.english, expected.english);
        EXPECT_EQ(makeup.metric, expected.metric);
        EXPECT_EQ(makeup.forUnix, expected.forUnix);
        EXPECT_EQ(makeup.forWindows, expected.forWindows);
        // Landmarks are looked up by their short name within the module, without the "Model_"
        // style prefix that declared() takes.
        for (const char* name : expected.landmarks)
            EXPECT_NE(find_in_module(&m, name), nullptr) << name;
    }
}

// For each listed Solids name, the test checks that its returnData is exactly the byte address in
// the shared block that another binary reads at that offset.
TEST(ModelingTables, SolidsTargetsLieAtTheirOffsets)
{
    struct Case {
        const char* name;
        void* target;
    };
    // Each pair of unit twins shares one address: cdcom 784, cdcom 96 and srfc1 0. Whichever twin
    // the load writes last decides the value, which is what the unit-rule tests in load_test.cpp
    // observe.
    const Case cases[] = {
        {"Solids_smoothEdges", byte_of(cdcom, 772)},
        {"Solids_silhouette", byte_of(cdcom, 776)},
        {"Solids_hiddenEdge", byte_of(cdcom, 780)},
        {"Solids_solidDensityUnits_EU", byte_of(cdcom, 784)},
        {"Solids_solidDensityUnits_MU", byte_of(cdcom, 784)},
        {"Solids_translucency", byte_of(cdcom, 792)},
        {"Solids_undoFileSize", byte_of(cdcom, 88)},
        {"Solids_solidDensity_EU", byte_of(cdcom, 96)},
        {"Solids_solidDensity_MU", byte_of(cdcom, 96)},
        {"Solids_MassPropsAccuracy", byte_of(pxdens, 16)},
        {"Solids_tolerDist_EU", byte_of(srfc1, 0)},
        {"Solids_tolerDist_MU", byte_of(srfc1, 0)},
        {"Solids_tolerAngl", byte_of(srfc1, 8)},
        {"Solids_FreeFormConstructionResult", byte_of(simpsurf, 0)},
        {"Solids_FP_SideOneColor", byte_of(midsrf, 0)},
        {"Solids_FP_SideTwoColor", byte_of(midsrf, 4)},
        {"Solids_FP_DefFaceOneColor", byte_of(midsrf, 8)},
        {"Solids_FP_DefFaceTwoColor", byte_of(midsrf, 12)},
        {"Solids_FP_MidsurfaceColor", byte_of(midsrf, 16)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(declared(c.name).returnData, c.target) << c.name;

    // The four private settings: fields of their own, outside the blocks.
    std::set<void*> privates;
    // These four have targets that are neither null nor shared with each other; the set would
    // shrink below four if two of them shared an address.
    for (const char* name : {"Solids_v9SculptSurfStatus", "Solids_v9SculptCurveVisible", "Solids_v9ApproxBadOffset",
                             "Solids_output_quintic_cv"})
        privates.insert(declared(name).returnData);
    EXPECT_EQ(privates.size(), 4u);
    EXPECT_EQ(privates.count(nullptr), 0u);

    // 19 targets in the cases above plus the 4 private ones give 23. Every other Solids default
    // has a null returnData and is read only through queries by name.
    int targets = 0;
    CD_module_s& solids = module("Solids");
    for (int i = 0; i < solids.counts[0]; ++i)
        targets += solids.tables[0][i].returnData != nullptr;
    EXPECT_EQ(targets, 23);
}

// Every Model default with a target writes a field of its own, the unit
// twins and the three "HoleTipAngle" included.
TEST(ModelingTables, ModelTargetsAreFieldsOfTheirOwn)
{
    // Unlike Solids, Model gives every target its own address. 57 targets and a set of 57 distinct
    // addresses mean that no two descriptors share a field. The remaining 68 - 57 = 11 have no
    // target; seven of them are named below.
    CD_module_s& model = module("Model");
    std::set<void*> fields;
    int targets = 0;
    for (int i = 0; i < model.counts[0]; ++i) {
        if (void* target = model.tables[0][i].returnData) {
            ++targets;
            fields.insert(target);
        }
    }
    EXPECT_EQ(targets, 57);
    EXPECT_EQ(fields.size(), 57u);
    for (const char* name : {"Dart_Angle", "Dart_Depth_EU", "Preview_Resolution_Settings", "Spline_Degree",
                             "Swoop_Degree_Mode", "Enable_Trimmed_Animation", "Use_Triangular_Mesh"})
        EXPECT_EQ(find_in_module(&model, name)->returnData, nullptr) << name;
}

// Slot i of the data-manager block belongs to the default declared at i.
TEST(ModelingTables, QkmgrDefaultsWriteTheirSlot)
{
    using prefbase::modules::qkmgr_block;
    // Each case pairs a QKMGR short name with the slot index it must write, which is its position
    // in declaration order.
    struct Case {
        const char* name;
        int slot;
    };
    const Case cases[] = {{"PartPrefix", 0},
                          {"PartRevPrefix", 2},
                          {"ModelPrefix", 4},
                          {"WebServer", 19},
                          {"PFMOwner", 33},
                          {"UseFMS", 49},
                          {"Remote_CICO", 55},
                          {"QuickSearchAlgorithm", 64},
                          {"Include_Parts_Modified_By_Other_Users", 66}};
    CD_module_s& qkmgr = module("QKMGR");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A QKMGR returnData is a string target record, not the field itself. The record points at
        // the slot's length and buffer and gives the buffer's capacity.
        auto* record = static_cast<CD_string_target_s*>(find_in_module(&qkmgr, c.name)->returnData);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->length, &qkmgr_block.lengths[c.slot]);
        EXPECT_EQ(record->buffer, qkmgr_block.buffers[c.slot]);
        // The capacity of 256 is why qkmgr_test.cpp sees a 300-character file text cut to 256
        // characters.
        EXPECT_EQ(record->capacity, 256);
    }
    // Collecting the length pointers checks that all 67 descriptors write distinct slots. Because
    // std::set orders pointers into one array by position, the largest is the highest slot
    // written: 66, so nothing writes slots 67 to 71.
    std::set<int32_t*> slots;
    for (int i = 0; i < qkmgr.counts[0]; ++i)
        slots.insert(static_cast<CD_string_target_s*>(qkmgr.tables[0][i].returnData)->length);
    EXPECT_EQ(slots.size(), 67u);
    EXPECT_EQ(*slots.rbegin(), &qkmgr_block.lengths[66]); // slots 67 to 71 stay unused
}

// What a query by name gives for defaults that only queries read: the
// keyword codes of each module's own sets, from a file and built in.
TEST(ModelingTables, QueriesGiveTheCodesOfEachModulesKeywords)
{
    // The first text holds the Gdt, Axs, Analysis and RPI lines and the second the Solids and
    // Sketch lines; the other five files are left empty.
    prefbase::testing::TempDir dir;
    prefbase::testing::use_defaults_files(dir, {"Gdt_loadComponentsOnEntry: yes\n"
                                                "Gdt_verboseChecking: YES\n"
                                                "Gdt_faceHighlightColor: system\n"
                                                "Gdt_primaryHighlightColor: 186\n"
                                                "Axs_sxlWidth: thin\n"
                                                "Analysis_Draft_Quality: ultra_fine\n"
                                                "RPI_CleanNonManifolds: value\n",
                                                "Solids_QKMGRTransferablePFT: Yes\n"
                                                "Solids_smoothEdgeColor: original\n"
                                                "Sketch_delayEvaluation: on\n",
                                                "", "", "", "", ""});
    // After start-up, names set in the files report CDUI_FROM_FILE and all others report
    // CDUI_BUILT_IN.
    cd_ui_initialize();
    struct Case {
        const char* name;
        int type;
        int result;
        int value;
    };
    // The codes come from each module's own keyword set, so the same word can give different
    // codes: "no" is 0 for Gdt_autoAppendUnits, while "off" is 2 for Axs_filledArrowheadMode_EU.
    // Colour defaults give a keyword's code, such as -1 for "SYSTEM" and 0 for "original", or the
    // colour number itself, such as 186.
    const Case cases[] = {
        {"Gdt_loadComponentsOnEntry", QK_VALUE, CDUI_FROM_FILE, 1},
        {"Gdt_verboseChecking", QK_VALUE, CDUI_FROM_FILE, 1},
        {"Gdt_autoAppendUnits", QK_VALUE, CDUI_BUILT_IN, 0},          // "no" is 0 here
        {"Gdt_faceHighlightColor", QK_COLOR, CDUI_FROM_FILE, -1},     // "SYSTEM"
        {"Gdt_primaryHighlightColor", QK_COLOR, CDUI_FROM_FILE, 186}, // or a colour number
        {"Gdt_standard", QK_VALUE, CDUI_BUILT_IN, 2},                 // "asme94"
        {"Axs_sxlWidth", QK_VALUE, CDUI_FROM_FILE, 2},
        {"Axs_assemblyXhatching", QK_VALUE, CDUI_BUILT_IN, 1},      // "on"
        {"Axs_filledArrowheadMode_EU", QK_VALUE, CDUI_BUILT_IN, 2}, // "off" is 2 here
        {"Analysis_Draft_Quality", QK_VALUE, CDUI_FROM_FILE, 4},
        {"Analysis_MdlCmp_IdentFacesPart1Display", QK_VALUE, CDUI_BUILT_IN, 2},
        {"Analysis_MdlCmp_ChngdEdgesPart2Color", QK_COLOR, CDUI_BUILT_IN, 156},
        {"RPI_CleanNonManifolds", QK_VALUE, CDUI_FROM_FILE, 2},
        {"Solids_QKMGRTransferablePFT", QK_VALUE, CDUI_FROM_FILE, 1},
        {"Solids_DynamicUpdate", QK_VALUE, CDUI_BUILT_IN, 0}, // "None"
        {"Solids_TrimCurve_IntersectionMethod", QK_VALUE, CDUI_BUILT_IN, 3},
        {"Solids_partialShading", QK_VALUE, CDUI_BUILT_IN, 2},
        {"Solids_smoothEdgeColor", QK_COLOR, CDUI_FROM_FILE, 0},
        {"Sketch_delayEvaluation", QK_VALUE, CDUI_FROM_FILE, 1},
        {"Sketch_dimensionLabel", QK_VALUE, CDUI_BUILT_IN, 0},
        {"Solids_CheckOnUpdate_BLEND", QK_FINTEGER, CDUI_BUILT_IN, 0},
        {"Model_Spline_Degree", QK_FINTEGER, CDUI_BUILT_IN, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string name = c.name;
        // Starting at -99 shows whether the call wrote the value at all.
        int value = -99;
        EXPECT_EQ(cdUIgetDefault(name.data(), static_cast<QKUI_CD_t>(c.type), CDUI_UNITS_NONE, &value), c.result);
        EXPECT_EQ(value, c.value);
    }

    // The symbolic thread options: one item per quoted word, quotes kept.
    char** methods = nullptr;
    std::string listName = "Solids_THD_Symbolic_MethodOptions";
    // The list arrives as a null-terminated array of strings that the caller must free: first each
    // item, then the array.
    ASSERT_EQ(cdUIgetDefault(listName.data(), QK_LIST, CDUI_UNITS_NONE, &methods), CDUI_BUILT_IN);
    ASSERT_NE(methods, nullptr);
    std::vector<std::string> items;
    for (char** item = methods; *item; ++item) {
        items.emplace_back(*item);
        SM_free(*item); // the list belongs to the caller
    }
    // The array itself is freed only after every item has been copied and freed.
    SM_free(methods);
    EXPECT_EQ(items, (std::vector<std::string>{"\"Cut\"", "\"Rolled\"", "\"Ground\"", "\"Milled\""}));
}

// Colours take the colour numbers 1 to 216 and, where a module lists them,
// its own keywords; validation names what else it finds.
TEST(ModelingTables, ColoursAcceptColourNumbersAndTheirKeywords)
{
    // Each case gives a name, the text to test, and the single problem validation should report,
    // or an empty string when the text should pass.
    struct Case {
        const char* name;
        const char* text;
        const char* problem; // "" when the text passes
    };
    // The cases probe the edges. 216 is the highest colour number accepted, while 999 and 0 are
    // rejected. "Default" passes against the set ["default"], so keywords ignore case.
    // Axs_sxlColor_MU has an empty keyword set, printed as [].
    const Case cases[] = {
        {"Model_DimensionColor", "216", ""},
        {"Model_DimensionColor", "999", "Value [999] is not a valid value for QK_COLOR."},
        {"Analysis_Draft_Color_1", "0", "Value [0] is not a valid value for QK_COLOR."},
        {"Solids_FP_SideOneColor", "red", "Value [red] is not a valid value for QK_COLOR."},
        {"Solids_FP_MidsurfaceColor", "Default", ""},
        {"Solids_FP_MidsurfaceColor", "217", "Value [217] is not a member of the set [\"default\"]."},
        {"Solids_smoothEdgeColor", "original", ""},
        {"Gdt_faceHighlightColor", "SYSTEM", ""},
        {"Gdt_faceHighlightColor", "1", ""},
        {"Gdt_faceHighlightColor", "-1", "Value [-1] is not a member of the set [\"SYSTEM\"]."},
        {"Axs_sxlColor_MU", "300", "Value [300] is not a member of the set []."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " = " + c.text);
        std::vector<std::string> problems = test_problems(declared(c.name), c.text);
        // gtest evaluates problems.front() only when EXPECT_TRUE fails, that is, only when the
        // list is not empty.
        if (*c.problem == '\0')
            EXPECT_TRUE(problems.empty()) << problems.front();
        else
            EXPECT_EQ(problems, std::vector<std::string>{c.problem});
    }
}
