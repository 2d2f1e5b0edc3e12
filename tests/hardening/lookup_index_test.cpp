// Lookups by name go through a hash index kept beside each module's sorted
// tables. These check that it answers exactly as the binary search of the
// tables does, also after tables change, and the other shortcuts of the
// query path: colour numbers without the table search, names longer than
// the stack buffers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "prefbase/defaults.h"
#include "prefbase/engine/catalogue_internal.h"
#include "tests/support/test_support.h"

namespace {

using namespace prefbase::engine;

// What the sorted tables say: the first table that holds the name, and in
// it the first of equal names.
const CD_definition_s* searched(const CD_module_s& module, const std::string& name)
{
    for (int slot = 0; slot < 3; ++slot) {
        const CD_definition_s* table = module.tables[slot];
        if (table == nullptr)
            continue;
        const CD_definition_s* end = table + module.counts[slot];
        const CD_definition_s* hit = std::lower_bound(table, end, name, [](const CD_definition_s& entry, const std::string& key) {
            return compare_names(entry.name, key.c_str()) < 0;
        });
        if (hit != end && compare_names(hit->name, name.c_str()) == 0)
            return hit;
    }
    return nullptr;
}

CD_definition_s declared(const char* name, const char* builtIn = "")
{
    CD_definition_s definition{};
    definition.name = name;
    definition.defaultValue = builtIn;
    definition.type = QK_NONE;
    return definition;
}

TEST(NameIndex, AnswersAsTheSortedTablesForEveryDeclaredName)
{
    cdUIdbInit();
    int checked = 0;
    for (CD_module_s* module = catalogue() + 1; module->name[0]; ++module)
        for (int slot = 0; slot < 3; ++slot)
            for (int i = 0; module->tables[slot] && i < module->counts[slot]; ++i) {
                std::string name = module->tables[slot][i].name ? module->tables[slot][i].name : "";
                std::string upper = name;
                std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
                for (const std::string& probe : {name, name + "x", name.substr(0, name.size() / 2), upper}) {
                    std::string fullName = std::string(module->name) + "_" + probe;
                    EXPECT_EQ(find_default(fullName).definition, searched(*module, probe)) << fullName;
                }
                ++checked;
            }
    EXPECT_GT(checked, 0);
}

// Tests and builders may install, reinstall or clear a table at any time;
// the index never answers from tables that are gone.
TEST(NameIndex, FollowsTablesThatChange)
{
    cdUIdbInit();
    CD_module_s* module = module_named("Gdt");
    CD_definition_s first[] = {declared("beta", "first"), declared("alpha"), declared("beta", "second")};
    install_table(module, 2, first, 3);
    EXPECT_STREQ(find_default("Gdt_beta").definition->defaultValue, "first"); // the first of equal names
    EXPECT_EQ(find_default("Gdt_alpha").module, 6);

    // Slot 0 is searched before slot 2.
    CD_definition_s zero[] = {declared("beta", "slot 0")};
    install_table(module, 0, zero, 1);
    EXPECT_STREQ(find_default("Gdt_beta").definition->defaultValue, "slot 0");

    // The same array installed again with other names.
    first[0] = declared("gamma");
    first[1] = declared("delta");
    first[2] = declared("epsilon");
    install_table(module, 2, first, 3);
    EXPECT_EQ(find_default("Gdt_alpha").definition, nullptr);
    EXPECT_EQ(find_default("Gdt_gamma").definition, &first[2]);

    // Tables cleared or shortened by hand.
    module->counts[2] = 1; // only "delta" stays
    EXPECT_EQ(find_default("Gdt_delta").definition, &first[0]);
    EXPECT_EQ(find_default("Gdt_gamma").definition, nullptr);
    module->tables[0] = module->tables[2] = nullptr;
    module->counts[0] = module->counts[2] = 0;
    EXPECT_EQ(find_default("Gdt_beta").definition, nullptr);
    EXPECT_EQ(find_default("Gdt_delta").module, -1);
}

// A name ends at its first NUL byte, as the C text that callers pass.
TEST(NameIndex, NameEndsAtANulByte)
{
    cdUIdbInit();
    CD_module_s* module = module_named("Gdt");
    CD_definition_s table[] = {declared("alpha")};
    install_table(module, 2, table, 1);
    EXPECT_EQ(find_default(std::string("Gdt_alpha\0tail", 14)).definition, &table[0]);
    EXPECT_EQ(find_default(std::string("Gdt_alp\0ha", 10)).definition, nullptr);
    module->tables[2] = nullptr;
    module->counts[2] = 0;
}

TEST(ColourNumbers, ExactlyTheTextsOneTo216)
{
    CD_definition_s colour = declared("colour");
    colour.type = QK_COLOR;
    for (int number = 1; number <= 216; ++number) {
        int32_t value = 0;
        EXPECT_TRUE(convert(colour, std::to_string(number).c_str(), &value)) << number;
        EXPECT_EQ(value, number);
    }
    for (const char* text : {"", "0", "00", "217", "999", "2160", "1000", "01", "+5", "5 ", " 5", "21a", "1e2", "5.0"}) {
        int32_t value = 0;
        EXPECT_FALSE(convert(colour, text, &value)) << '"' << text << '"';
        EXPECT_EQ(value, 1) << '"' << text << '"';
    }
}

// Names longer than the lookup's stack buffers take the heap path and are
// still found, with their unit variants.
TEST(LongNames, FoundAndFallBackToTheirUnitVariants)
{
    prefbase::testing::TempDir dir;
    const std::string empty[7];
    prefbase::testing::use_defaults_files(dir, empty);
    std::string base = "Nowhere_" + std::string(300, 'l');
    cdUIupdate((base + "_EU").data(), const_cast<char*>("12"), 1);
    cdUIupdate((base + "_MU").data(), const_cast<char*>("34"), 2);
    EXPECT_EQ(find_default(base + "_EU").module, kNewModule);

    int32_t value = 0;
    EXPECT_EQ(cdUIgetDefault(base.data(), QK_FINTEGER, CDUI_UNITS_NONE, &value), 1);
    EXPECT_EQ(value, 12);
    EXPECT_EQ(cdUIgetDefault(base.data(), QK_FINTEGER, CDUI_UNITS_METRIC, &value), 1);
    EXPECT_EQ(value, 34);
    EXPECT_EQ(cdUIgetDefault((base + "x").data(), QK_FINTEGER, CDUI_UNITS_NONE, &value), 0);
}

} // namespace
