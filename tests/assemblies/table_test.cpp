// The Assemblies and LoadOptions tables as the engine holds them after
// building: their make-up, declaration order, targets, and what validation
// says of their values.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "prefbase/assemblies.h"
#include "prefbase/defaults.h"
#include "prefbase/engine/catalogue_internal.h"
#include "prefbase/modules/modules.h"
#include "tests/support/table_makeup.h"
#include "tests/support/test_support.h"

using namespace prefbase::engine;
using prefbase::modules::Row;

namespace {

// Looks the module up through the test support and returns it by reference, so callers reach its
// counts, tables and validate hook directly.
CD_module_s& module(const char* name) { return prefbase::testing::catalogue_module(name); }

// On a miss, the expectation reports the name and a static value-initialized definition is
// returned in place of null, so callers go on and fail on their own checks.
CD_definition_s& declared(const char* moduleName, const char* name)
{
    static CD_definition_s missing{};
    CD_definition_s* definition = find_in_module(&module(moduleName), name);
    EXPECT_NE(definition, nullptr) << name;
    return definition ? *definition : missing;
}

// The expected make-up of one module. In types and tests, each key is a type or test code and each
// value is how many rows carry it. english, metric and targets are counts compared with makeup_of.
// landmarks pin a few names to their declaration positions, checking order without listing every
// row.
struct MakeUp {
    const char* module;
    std::span<const Row> rows;
    std::map<int, int> types;
    std::map<int, int> tests;
    int english, metric, targets;
    std::map<size_t, const char*> landmarks; // declaration position, name
};

} // namespace

// The maps must add up to the declared rows. For Assemblies, the types give 34+8+5+3+2 = 52 and
// the tests give 35+8+5+4 = 52. For LoadOptions, the types give 15+2+1 = 18 and the tests give
// 15+3 = 18.
TEST(AssemblyTables, TypesTestsTargetsAndOrderAddUp)
{
    const MakeUp makeUps[] = {
        {"Assemblies",
         prefbase::modules::declared_rows("Assemblies"),
         {{QK_VALUE, 34}, {QK_STRING, 8}, {QK_FREAL, 5}, {QK_COLOR, 3}, {QK_FINTEGER, 2}},
         {{QK_SET, 35}, {QK_CHECK_FUNCTIONS, 8}, {QK_RANGE_BOUNDS, 5}, {QK_LOWER_BOUNDS, 4}},
         1,
         1,
         35,
         {{0, "WorkPartEmphasis"},
          {14, "ClrAnlMode"},
          {15, "ClrAnlDefClrZone_EU"},
          {28, "ClrAnlInterfColor"},
          {31, "partDescriptiveName"},
          {37, "ModelReferenceSet"},
          {51, "UpdateStructureOnExpand"}}},
        {"LoadOptions",
         prefbase::modules::declared_rows("LoadOptions"),
         {{QK_VALUE, 15}, {QK_LIST, 2}, {QK_DIR_LIST, 1}},
         {{QK_SET, 15}, {QK_NO_TEST, 3}},
         0,
         0,
         0,
         {{0, "LoadComponents"}, {6, "SearchPaths"}, {11, "ReferenceSets"}, {17, "BookmarkRestoreFullyLoadedState"}}},
    };
    for (const MakeUp& expected : makeUps) {
        SCOPED_TRACE(expected.module);
        CD_module_s& built = module(expected.module);
        // Only the first table holds rows. If its count differs from the declared rows, the test
        // stops here, since the make-up checks below would then be comparing different sets of
        // rows.
        ASSERT_EQ(built.counts[0], static_cast<int>(expected.rows.size()));
        EXPECT_EQ(built.tables[1], nullptr);
        EXPECT_EQ(built.tables[2], nullptr);
        prefbase::testing::TableMakeup makeup = prefbase::testing::makeup_of(built);
        EXPECT_EQ(makeup.types, expected.types);
        EXPECT_EQ(makeup.tests, expected.tests);
        EXPECT_EQ(makeup.english, expected.english);
        EXPECT_EQ(makeup.metric, expected.metric);
        EXPECT_EQ(makeup.targets, expected.targets);
        // The landmarks index the declared rows rather than the built table, so they check
        // declaration order.
        for (auto [position, name] : expected.landmarks)
            EXPECT_STREQ(expected.rows[position].name, name) << position;
    }
    // These totals are fixed numbers. The row count above compares the table with declared_rows
    // itself, so without this check a wrong list would pass by matching itself.
    EXPECT_EQ(prefbase::modules::declared_rows("Assemblies").size(), 52u);
    EXPECT_EQ(prefbase::modules::declared_rows("LoadOptions").size(), 18u);
}

// The texts of the record take one character less than their buffers, so
// their last byte is never written.
TEST(AssemblyTables, TextTargetsKeepTheirCapacities)
{
    // The record is not loaded here. Only addresses are compared, so its contents do not matter.
    Assembly_CD_Data_s* record = cdUIgetAssemblyCDvalues();
    const struct {
        const char* name;
        int32_t* length;
        char* buffer;
        int32_t capacity;
    } cases[] = {
        {"PartNameFormat", &record->partNameFormatLength, record->partNameFormat, 1023},
        {"PartNameMatch", &record->partNameMatchLength, record->partNameMatch, 1023},
        {"VersionSubstitution", &record->versionSubstitutionLength, record->versionSubstitution, 1023},
        {"PartNameSubstitution", &record->partNameSubstitutionLength, record->partNameSubstitution, 1023},
        {"partDescriptiveName", &record->partDescriptiveNameLength, record->partDescriptiveName, 103},
        {"ModelReferenceSet", &record->modelReferenceSetLength, record->modelReferenceSet, 31},
        {"AdditionalModelRefSets", &record->additionalModelRefSetsLength, record->additionalModelRefSets, 1023},
        {"SimplifiedReferenceSet", &record->simplifiedReferenceSetLength, record->simplifiedReferenceSet, 31},
    };
    // Each text target must point at the record's own length field and buffer. Its capacity is one
    // less than the buffer: partNameFormat starts at 20 and the next field at 1044, giving 1024
    // bytes and a capacity of 1023.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* target = static_cast<CD_string_target_s*>(declared("Assemblies", c.name).returnData);
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target->length, c.length);
        EXPECT_EQ(target->buffer, c.buffer);
        EXPECT_EQ(target->capacity, c.capacity);
    }
    EXPECT_EQ(declared("Assemblies", "WeightDataAccuracy").returnData, &record->weightDataAccuracy);
    EXPECT_EQ(declared("Assemblies", "ClrAnlParentColor").returnData, &record->clrAnlParentColor);
    // AllowInterPart has no record field, so its definition carries a null target.
    EXPECT_EQ(declared("Assemblies", "AllowInterPart").returnData, nullptr);
}

// Colours are checked against the colour numbers, the accuracy against its
// listed texts, the layers against 0..256; name patterns take any text, and
// the load options are never reported.
TEST(AssemblyTables, ValidationReportsAssembliesButNeverLoadOptions)
{
    // LoadOptions has no validate hook, so none of its values can reach the report below.
    EXPECT_EQ(module("LoadOptions").validate, nullptr);
    const std::pair<const char*, const char*> values[] = {
        {"Assemblies_ClrAnlInterfColor", "999"},
        {"Assemblies_ClrAnlAttenColor", "216"},
        {"Assemblies_WeightDataAccuracy", "0.95"},
        {"Assemblies_ProductOutlineLayer", "257"},
        {"Assemblies_ClrAnlInterfLayer", "256"},
        {"Assemblies_PartNameFormat", "<anything> at all?"},
        {"Assemblies_ModelReferenceSet", "not a *valid* name"},
        {"Assemblies_VersionType", ""},
        {"LoadOptions_LoadOption", "load_from_nowhere"},
    };
    int line = 1;
    for (auto [name, value] : values)
        cdUIupdate(const_cast<char*>(name), const_cast<char*>(value), line++);

    // The report is whatever cdUIvalidate prints to standard output.
    std::string report = prefbase::testing::capture_stdout(cdUIvalidate);
    // Finds the heading for a name on a given line and returns the single report line after it. If
    // no heading matches, it returns "(not reported)", which cannot be confused with a problem
    // text.
    auto problem_of = [&](const char* name, int onLine) {
        std::string head = std::string("Customer Default [") + name + "] on line " + std::to_string(onLine) + ":\n";
        size_t at = report.find(head);
        if (at == std::string::npos)
            return std::string("(not reported)");
        size_t start = at + head.size();
        return report.substr(start, report.find('\n', start) - start);
    };
    EXPECT_EQ(problem_of("Assemblies_ClrAnlInterfColor", 1),
              "\t  Problem: Value [999] is not a valid value for QK_COLOR.");
    EXPECT_EQ(problem_of("Assemblies_WeightDataAccuracy", 3),
              "\t  Problem: Value [0.95] is not a member of the set "
              "[\"0.9\",\"0.99\",\"0.999\",\"0.9999\",\"0.99999\",\"0.999999\"].");
    EXPECT_EQ(problem_of("Assemblies_ProductOutlineLayer", 4),
              "\t  Problem: Value [257] is not less than or equal to 256");
    // All of these pass validation: 216 as a colour, 256 at the inclusive layer bound, any text as
    // a name pattern, and an invalid reference set name or an empty version type.
    for (auto [name, onLine] : {std::pair{"Assemblies_ClrAnlAttenColor", 2},
                                {"Assemblies_ClrAnlInterfLayer", 5},
                                {"Assemblies_PartNameFormat", 6},
                                {"Assemblies_ModelReferenceSet", 7},
                                {"Assemblies_VersionType", 8}})
        EXPECT_EQ(problem_of(name, onLine), "(not reported)") << name;
    // Even the unknown keyword load_from_nowhere leaves no LoadOptions_ text in the report.
    EXPECT_EQ(report.find("LoadOptions_"), std::string::npos);
    // Everything the files leave out is reported as missing.
    EXPECT_NE(
        report.find("Customer Default [Assemblies_UpdateSwitch]: \n\t  Problem: Default is missing from the file."),
        std::string::npos);
}
