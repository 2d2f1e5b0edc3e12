// What every module table of the catalogue must hold, whatever module it
// belongs to: unique names, built-in values that convert under their type and
// pass their own test, keyword defaults that start on one of their keywords,
// and unit and platform twins that write the same target.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "prefbase/engine/catalogue_internal.h"
#include "prefbase/engine/engine_internal.h"
#include "prefbase/modules/table_rows.h"
#include "prefbase/platform/solra.h"
#include "tests/support/table_makeup.h"

using namespace prefbase::engine;
using prefbase::testing::ends_with;

namespace {

bool is_keyword_type(int type) { return type == QK_VALUE || type == QK_VALUE_BF || type == QK_COLOR; }

// Calls `visit(module, definition)` for every declared default.
template <typename Visit> void for_each_declared(Visit visit)
{
    cdUIdbInit();
    for (CD_module_s* module = catalogue() + kNewModule + 1; module->name[0] != '\0'; ++module)
        for (int slot = 0; slot < 3; ++slot)
            for (int i = 0; module->tables[slot] && i < module->counts[slot]; ++i)
                visit(*module, module->tables[slot][i]);
}

std::string full_name(const CD_module_s& module, const CD_definition_s& definition)
{
    return std::string(module.name) + "_" + definition.name;
}

// Keyword defaults declared without keywords and without a test: the
// applications read them as text, so their built-in values are texts that a
// keyword conversion can never match (it fails and delivers 1).
bool is_text_read_keyword_default(const std::string& fullName)
{
    return fullName == "CAE_NotifyOnDelete" || fullName == "CAE_DefaultSolver";
}

// Room for a converted value of any type.
struct Scratch {
    union {
        int32_t integer;
        double real;
        char* const* list;
    } value = {};
    int32_t word = 0;
    int32_t length = 0;
    char text[1024] = {};
    CD_bitfield_target_s bits{&word, 0, 31};
    CD_string_target_s string{&length, text, sizeof text};

    // A converted list belongs to the receiver.
    void release(int type)
    {
        if ((type != QK_LIST && type != QK_DIR_LIST) || value.list == nullptr)
            return;
        for (char* const* item = value.list; *item; ++item)
            SM_free(*item);
        SM_free(const_cast<char**>(value.list));
        value.list = nullptr;
    }

    void* target_for(int type)
    {
        switch (type) {
        case QK_FINTEGER_BF:
        case QK_VALUE_BF:
            return &bits;
        case QK_STRING:
        case QK_UTF8_STRING:
        case QK_UTF8_STRING_ALT:
            return &string;
        case QK_NONE:
            return text;
        default:
            return &value;
        }
    }
};

bool same_target(const CD_definition_s& a, const CD_definition_s& b)
{
    if (a.returnData == nullptr || b.returnData == nullptr)
        return a.returnData == b.returnData;
    if (a.type == QK_FINTEGER_BF || a.type == QK_VALUE_BF) {
        auto* x = static_cast<const CD_bitfield_target_s*>(a.returnData);
        auto* y = static_cast<const CD_bitfield_target_s*>(b.returnData);
        return x->word == y->word && x->firstBit == y->firstBit && x->lastBit == y->lastBit;
    }
    if (a.type == QK_STRING || a.type == QK_UTF8_STRING || a.type == QK_UTF8_STRING_ALT) {
        auto* x = static_cast<const CD_string_target_s*>(a.returnData);
        auto* y = static_cast<const CD_string_target_s*>(b.returnData);
        return x->length == y->length && x->buffer == y->buffer && x->capacity == y->capacity;
    }
    return a.returnData == b.returnData;
}

// ---- Exceptions that the catalogue declares on purpose ----------------------------

// "HoleTipAngle" serves simple, counterbored and countersunk holes, each with
// a field of its own. A lookup finds the first of the three, so files set
// only that one.
const std::map<std::string, int> kRepeatedNames = {{"Model_HoleTipAngle", 3}};

// The feature sizes of Model keep an English and a metric field each.
bool twins_have_fields_of_their_own(const CD_module_s& module) { return std::strcmp(module.name, "Model") == 0; }

// The English section letter size has no test; the metric one a lower bound.
bool twins_test_differently(const std::string& fullName) { return fullName == "Axs_sxletterCharSize_EU"; }

// Only the metric gauge thicknesses of the pierce-angle check carry the
// item-width check; their English twin has no test.
bool dfm_item_width_twin(const std::string& fullName)
{
    return fullName == "DFM_PierceAngleGageThicknesses_EU" || fullName == "DFM_PierceAngleGageThicknesses_MU";
}

} // namespace

TEST(ModuleTables, NamesAreUniqueWithinTheirModule)
{
    std::map<std::string, int> seen;
    for_each_declared([&](const CD_module_s& module, const CD_definition_s& definition) {
        ASSERT_NE(definition.name, nullptr) << module.name;
        ++seen[full_name(module, definition)];
    });
    EXPECT_FALSE(seen.empty());
    for (const auto& [name, count] : seen) {
        auto repeated = kRepeatedNames.find(name);
        EXPECT_EQ(count, repeated == kRepeatedNames.end() ? 1 : repeated->second) << name;
    }
}

TEST(ModuleTables, BuiltInValuesConvertAndPassTheirOwnTest)
{
    for_each_declared([](const CD_module_s& module, CD_definition_s& definition) {
        const char* builtIn = definition.defaultValue;
        if (builtIn == nullptr || *builtIn == '\0')
            return;
        SCOPED_TRACE(full_name(module, definition) + " = \"" + builtIn + "\"");
        Scratch scratch;
        bool converts = convert(definition, builtIn, scratch.target_for(definition.type));
        EXPECT_EQ(converts, !is_text_read_keyword_default(full_name(module, definition)));
        scratch.release(definition.type);
        // Whether a directory exists depends on the machine, not the table.
        if (definition.test != QK_DIR_CHECK)
            for (const std::string& problem : test_problems(definition, builtIn))
                ADD_FAILURE() << problem;
    });
}

// A keyword list both converts the text and is the set test, so a keyword
// default carries its list as a set test, and no other test.
TEST(ModuleTables, KeywordDefaultsConvertWithTheirSet)
{
    for_each_declared([](const CD_module_s& module, const CD_definition_s& definition) {
        if (!is_keyword_type(definition.type) || definition.type == QK_COLOR)
            return;
        SCOPED_TRACE(full_name(module, definition));
        if (is_text_read_keyword_default(full_name(module, definition))) {
            EXPECT_EQ(definition.test, QK_NO_TEST);
            EXPECT_EQ(definition.testData, nullptr);
            return;
        }
        EXPECT_EQ(definition.test, QK_SET);
        EXPECT_NE(definition.testData, nullptr);
    });
}

TEST(ModuleTables, UnitAndPlatformTwinsShareTheirTarget)
{
    const std::pair<std::string_view, std::string_view> twins[] = {{"_EU", "_MU"}, {"_UNX", "_WIN"}};
    for_each_declared([&](CD_module_s& module, const CD_definition_s& definition) {
        for (auto [first, second] : twins) {
            if (!ends_with(definition.name, first))
                continue;
            std::string twinName(definition.name);
            twinName.replace(twinName.size() - first.size(), first.size(), second);
            const CD_definition_s* twin = find_in_module(&module, twinName.c_str());
            if (twin == nullptr)
                continue;
            SCOPED_TRACE(full_name(module, definition) + " / " + twinName);
            EXPECT_EQ(definition.type, twin->type);
            if (!twins_test_differently(full_name(module, definition)) &&
                !dfm_item_width_twin(full_name(module, definition))) {
                EXPECT_EQ(definition.test, twin->test);
            }
            if (!twins_have_fields_of_their_own(module)) {
                EXPECT_TRUE(same_target(definition, *twin));
            }
        }
    });
}

// Tables are composed in the order worked out while they compile; it must be
// the engine's own order: byte order of the names, equal names as declared.
TEST(ModuleTables, CompiledNameOrderIsTheEnginesOrder)
{
    using prefbase::modules::Row;
    static constexpr Row kRows[] = {
        {"b", "", QK_NONE, nullptr, nullptr},        {"B", "", QK_NONE, nullptr, nullptr},
        {"a_b", "", QK_NONE, nullptr, nullptr},      {"ab", "", QK_NONE, nullptr, nullptr},
        {"a", "", QK_NONE, nullptr, nullptr},        {"b", "", QK_FINTEGER, nullptr, nullptr},
        {"\xC3\xA9", "", QK_NONE, nullptr, nullptr}, {"b", "", QK_FREAL, nullptr, nullptr},
        {"Z", "", QK_NONE, nullptr, nullptr},
    };
    constexpr auto order = prefbase::modules::name_order(kRows);

    std::vector<uint16_t> expected(std::size(kRows));
    std::iota(expected.begin(), expected.end(), uint16_t{0});
    std::stable_sort(expected.begin(), expected.end(),
                     [](uint16_t a, uint16_t b) { return compare_names(kRows[a].name, kRows[b].name) < 0; });
    EXPECT_EQ(std::vector<uint16_t>(order.begin(), order.end()), expected);
}
