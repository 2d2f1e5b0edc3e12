// The catalogue: finding defaults by full name (and the name index beside
// the sorted tables), the New module that keeps undeclared names, recording
// values, and the stored text form of a value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "platform/vessa/vessa_control.h"
#include "prefbase/catalogue.h"
#include "prefbase/engine/catalogue_internal.h"
#include "prefbase/platform/solra.h"

namespace {

using namespace prefbase::engine;

const CD_keyword_s kUnits[] = {{"English", 2}, {"Metric", 1}, {nullptr, 0}};
const CD_keyword_s kShades[] = {{"red", 186}, {nullptr, 0}};

CD_definition_s declared(const char* name, int type, int test = QK_NO_TEST, const void* testData = nullptr)
{
    CD_definition_s definition{};
    definition.name = name;
    definition.defaultValue = "";
    definition.type = type;
    definition.test = test;
    definition.testData = const_cast<void*>(testData);
    return definition;
}

// Declared Drafting defaults for these tests, installed in the table slot
// that no module uses. Deliberately unsorted: installing sorts them.
CD_definition_s g_drafting[] = {
    declared("units", QK_VALUE, QK_SET, kUnits),
    declared("count", QK_FINTEGER),
    declared("mask", QK_VALUE_BF, QK_SET, kUnits),
    declared("shade", QK_COLOR, QK_NO_TEST, kShades),
    declared("items", QK_LIST),
    declared("dirs", QK_DIR_LIST),
};

class Catalogue : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        cdUIdbInit();
        install_table(module_named("Drafting"), 2, g_drafting, static_cast<int>(std::size(g_drafting)));
    }

    static void add_to_new(const std::string& fullName, const char* text, int line)
    {
        CD_module_s& module = catalogue()[kNewModule];
        module.add(&module, fullName.c_str(), text, line);
    }
};

bool sorted_by_name(const CD_definition_s* table, int count)
{
    return std::is_sorted(table, table + count, [](const CD_definition_s& left, const CD_definition_s& right) {
        return compare_names(left.name, right.name) < 0;
    });
}

TEST_F(Catalogue, ModulesInCatalogueOrder)
{
    const char* const names[] = {"New",        "DFM",         "QK",  "Model", "Solids", "Sketch", "Gdt",
                                 "Drafting",   "CAM",         "Axs", "Assemblies", "LoadOptions", "SMD",
                                 "QKMGR",      "CAE",         "DIE", "REPORT", "RPI", "Analysis", "ZRSM"};
    static_assert(std::size(names) == kModuleCount);
    for (int i = 0; i < kModuleCount; ++i)
        EXPECT_STREQ(catalogue()[i].name, names[i]) << i;
    EXPECT_STREQ(catalogue()[kModuleCount].name, "");
    EXPECT_EQ(module_named("Drafting"), &catalogue()[7]);
    EXPECT_EQ(module_named("drafting"), nullptr);
}

TEST_F(Catalogue, FindsDeclaredDefaultsByExactFullName)
{
    struct {
        std::string fullName;
        const char* name; // null: not found
    } const cases[] = {
        {"Drafting_units", "units"},
        {"Drafting_count", "count"},
        {"Drafting_shade", "shade"},
        {"drafting_units", nullptr}, // module names are case-sensitive
        {"DRAFTING_units", nullptr},
        {"Drafting_Units", nullptr}, // so are names inside a module
        {"Drafting_unknown", nullptr},
        {"Drafting_units_EU", nullptr},
        {"Drafting__units", nullptr},
        {"units", nullptr}, // without an underscore only New is searched
        {"Drafting", nullptr},
        {"_units", nullptr},
        {"", nullptr},
        {"Drafting_" + std::string(500, 'u'), nullptr},
        {std::string(500, 'D') + "_units", nullptr},
    };
    for (const auto& c : cases) {
        Found found = find_default(c.fullName);
        if (c.name == nullptr) {
            EXPECT_EQ(found.definition, nullptr) << c.fullName;
            EXPECT_EQ(found.module, -1) << c.fullName;
        } else {
            ASSERT_NE(found.definition, nullptr) << c.fullName;
            EXPECT_STREQ(found.definition->name, c.name);
            EXPECT_EQ(found.module, 7) << c.fullName;
        }
    }
}

TEST_F(Catalogue, UndeclaredNamesAreFoundInNew)
{
    for (const char* fullName : {"Drafting_undeclared", "Noundersc0re", "drafting_lower"}) {
        add_to_new(fullName, "kept", 4);
        Found found = find_default(fullName);
        ASSERT_NE(found.definition, nullptr) << fullName;
        EXPECT_EQ(found.module, kNewModule) << fullName;
        EXPECT_STREQ(found.definition->name, fullName); // New holds full names
    }
    // A declared default is still found in its module.
    EXPECT_EQ(find_default("Drafting_units").module, 7);
}

// More than 50 names fill the static table and then a heap table that grows
// past its first 50; both stay sorted and every name can be found.
TEST_F(Catalogue, NewGrowsAndKeepsEveryTableSorted)
{
    CD_module_s& module = catalogue()[kNewModule];
    const int before = module.counts[0] + module.counts[1];
    constexpr int kNames = 160;
    std::vector<std::string> names;
    for (int i = 0; i < kNames; ++i) // a scrambled order
        names.push_back("Growth_" + std::to_string(1000 + (i * 37) % kNames));
    for (int i = 0; i < kNames; ++i)
        add_to_new(names[i], ("value " + std::to_string(i)).c_str(), i + 1);

    EXPECT_EQ(module.counts[0], 50);
    EXPECT_EQ(module.counts[0] + module.counts[1], before + kNames);
    EXPECT_EQ(module.tables[2], nullptr);
    EXPECT_TRUE(sorted_by_name(module.tables[0], module.counts[0]));
    EXPECT_TRUE(sorted_by_name(module.tables[1], module.counts[1]));
    for (int i = 0; i < kNames; ++i) {
        Found found = find_default(names[i]);
        ASSERT_NE(found.definition, nullptr) << names[i];
        const CD_definition_s& added = *found.definition;
        EXPECT_EQ(found.module, kNewModule);
        EXPECT_STREQ(added.name, names[i].c_str());
        EXPECT_STREQ(current_value(added), ("value " + std::to_string(i)).c_str());
        EXPECT_EQ(added.lineNumber, i + 1);
        EXPECT_EQ(added.setCount, 1);
        EXPECT_EQ(added.type, QK_NONE);
        EXPECT_STREQ(added.defaultValue, "");
        EXPECT_EQ(added.returnData, nullptr);
        EXPECT_EQ(added.test, QK_NO_TEST);
        EXPECT_EQ(added.testData, nullptr);
    }
}

// ---- Set value ---------------------------------------------------------------

TEST(SetValue, CountsSettingsFromDifferentLines)
{
    struct {
        std::vector<int> lines;
        int setCount;
    } const cases[] = {
        {{5}, 1}, {{5, 5}, 1}, {{5, 6}, 2}, {{5, 6, 5}, 3}, {{0, 0}, 1},
    };
    for (const auto& c : cases) {
        CD_definition_s definition = declared("counted", QK_FINTEGER);
        for (int line : c.lines)
            set_value(definition, "1", line);
        EXPECT_EQ(definition.setCount, c.setCount) << c.lines.size() << " settings";
        EXPECT_EQ(definition.lineNumber, c.lines.back());
    }
}

TEST(SetValue, TextsOf80CharactersOrMoreGoToTheHeap)
{
    CD_definition_s definition = declared("text", QK_NONE);
    // Ends short, so the heap copy is released again.
    for (size_t length : {79, 80, 5000, 3, 200, 79}) {
        std::string text(length, 'v');
        text.back() = 'z';
        set_value(definition, text.c_str(), 1);
        EXPECT_EQ(current_value(definition), text) << length;
        EXPECT_EQ(definition.longValue != nullptr, length >= CD_VALUE_SIZE) << length;
        if (length < CD_VALUE_SIZE) {
            EXPECT_EQ(std::string(definition.value), text) << length;
        }
    }
}

TEST(SetValue, NormalisesDirectoryLists)
{
    setenv("PB_CAT_DIR", "/srv/data", 1);
    setenv("PB_CAT_QUOTED", "has \"q\" in", 1);
    unsetenv("PB_CAT_UNSET");
    struct {
        const char* text;
        const char* stored;
    } const cases[] = {
        {"${PB_CAT_DIR}/a", "/srv/data/a"},
        {"  ${PB_CAT_DIR}/a \t  b  ", "/srv/data/a b"},
        {"$HOME/x cost$ a$${PB_CAT_DIR}", "$HOME/x cost$ a$/srv/data"},
        {"${PB_CAT_UNSET}/a b", "b"}, // an item that does not expand is dropped
        {"${PB_CAT_DIR", ""},
        {"\"with blank\" plain", "\"with blank\" plain"},
        {"a\"b c\"d", "\"ab cd\""},
        {"${PB_CAT_QUOTED}", "\"has q in\""},
        {"", ""},
    };
    for (int type : {QK_DIR_LIST, QK_NONE}) {
        // QK_NONE declared with the directory test.
        CD_definition_s definition = declared("dirs", type, type == QK_NONE ? QK_DIR_CHECK : QK_NO_TEST);
        for (const auto& c : cases) {
            set_value(definition, c.text, 1);
            EXPECT_STREQ(current_value(definition), c.stored) << c.text;
        }
    }
    CD_definition_s plain = declared("plain", QK_NONE);
    set_value(plain, "${PB_CAT_DIR}  x", 1);
    EXPECT_STREQ(current_value(plain), "${PB_CAT_DIR}  x");
}

// ---- Stored text form ------------------------------------------------------

// The result of cdUIConvertValue, or "(untouched)" when it refused.
std::string stored_form(const char* name, const char* text, bool expectConverted)
{
    char untouched = 0;
    char* out = &untouched;
    bool converted = cdUIConvertValue(name, text, &out);
    EXPECT_EQ(converted, expectConverted) << name << " " << text;
    if (out == &untouched)
        return "(untouched)";
    std::string result = out;
    SM_free(out);
    return result;
}

TEST_F(Catalogue, ConvertValueGivesTheStoredTextForm)
{
    struct {
        const char* name;
        const char* text;
        bool converted;
        const char* out;
    } const cases[] = {
        {"Drafting_undeclared2", "any  text", true, "any  text"},
        {"Noundersc0re", "x", true, "x"},
        {"Drafting_units", "metric", true, "1"},
        {"Drafting_units", "ENGLISH", true, "2"},
        {"Drafting_units", "feet", false, "(untouched)"},
        {"Drafting_mask", "Metric", true, "1"},
        {"Drafting_shade", "RED", true, "186"},
        {"Drafting_shade", "216", true, "216"},
        {"Drafting_shade", "0", false, "(untouched)"},
        {"Drafting_count", "12 apples", true, "12 apples"},
        {"Drafting_items", "a \"b c\"", true, "a \"b c\""},
        {"Drafting_dirs", "${HOME} x", true, "${HOME} x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stored_form(c.name, c.text, c.converted), c.out) << c.name << " " << c.text;
    EXPECT_FALSE(cdUIConvertValue("Drafting_count", "1", nullptr));
}

// A list default is refused when the preference manager holds it as anything
// but a plain string.
TEST_F(Catalogue, ConvertValueOfListsFollowsThePreferenceClass)
{
    const char* const items[] = {"a", "b"};
    PMAN_set_string("Drafting_items", "a b");
    PMAN_set_string_list("Drafting_dirs", items, 2);
    EXPECT_EQ(stored_form("Drafting_items", "a b", true), "a b");
    EXPECT_EQ(stored_form("Drafting_dirs", "a b", false), "(untouched)");

    PMAN_set_string_list("Drafting_items", items, 2);
    PMAN_set_int("Drafting_dirs", 3);
    EXPECT_EQ(stored_form("Drafting_items", "a b", false), "(untouched)");
    EXPECT_EQ(stored_form("Drafting_dirs", "a b", false), "(untouched)");

    // Other types do not ask the manager.
    PMAN_set_string_list("Drafting_count", items, 2);
    EXPECT_EQ(stored_form("Drafting_count", "7", true), "7");
    PMAN_clear();
}

// ---- The name index ---------------------------------------------------------
// Lookups by name go through a hash index kept beside each module's sorted
// tables: it answers exactly as the binary search of the tables does, also
// after tables change.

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

CD_definition_s untyped(const char* name, const char* builtIn = "")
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
    CD_definition_s first[] = {untyped("beta", "first"), untyped("alpha"), untyped("beta", "second")};
    install_table(module, 2, first, 3);
    EXPECT_STREQ(find_default("Gdt_beta").definition->defaultValue, "first"); // the first of equal names
    EXPECT_EQ(find_default("Gdt_alpha").module, 6);

    // Slot 0 is searched before slot 2.
    CD_definition_s zero[] = {untyped("beta", "slot 0")};
    install_table(module, 0, zero, 1);
    EXPECT_STREQ(find_default("Gdt_beta").definition->defaultValue, "slot 0");

    // The same array installed again with other names.
    first[0] = untyped("gamma");
    first[1] = untyped("delta");
    first[2] = untyped("epsilon");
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
    CD_definition_s table[] = {untyped("alpha")};
    install_table(module, 2, table, 1);
    EXPECT_EQ(find_default(std::string("Gdt_alpha\0tail", 14)).definition, &table[0]);
    EXPECT_EQ(find_default(std::string("Gdt_alp\0ha", 10)).definition, nullptr);
    module->tables[2] = nullptr;
    module->counts[2] = 0;
}

} // namespace
