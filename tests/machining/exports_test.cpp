// The machining header, the member table and the shared library's exports
// name the same functions: each declared function is a row of the table and
// is exported under its plain name (C linkage), and the library exports no
// other function of the family.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>

#include "tests/machining/member_table.h"
#include "tests/support/exported_names.h"

namespace {

std::set<std::string> declared_functions()
{
    return prefbase::testing::declared_functions(prefbase::testing::public_header_text("machining.h"));
}

std::set<std::string> table_functions()
{
    std::set<std::string> names;
    for (const auto& member : prefbase::testing::machining_members())
        names.insert(member.function);
    for (const auto& forward : prefbase::testing::machining_forwards())
        names.insert(forward.function);
    return names;
}

// The library's defined dynamic symbols of the family, with their nm type.
std::map<std::string, char> exported_family()
{
    std::map<std::string, char> family;
    for (const auto& [symbol, type] : prefbase::testing::library_symbols("-D --defined-only"))
        if (std::regex_search(symbol, std::regex("CCD_|ccd_ftn_")))
            family[symbol] = type;
    return family;
}

TEST(MachiningExports, HeaderAndTableNameTheSameFunctions)
{
    const std::set<std::string> declared = declared_functions();
    EXPECT_EQ(declared.size(), 391u);
    EXPECT_EQ(declared, table_functions());
}

TEST(MachiningExports, EveryFunctionIsExportedWithCLinkageAndNothingElse)
{
    const std::set<std::string> declared = declared_functions();
    const auto symbols = exported_family();
    for (const std::string& name : declared) {
        auto it = symbols.find(name);
        ASSERT_NE(it, symbols.end()) << name << " is not exported under its plain name";
        EXPECT_EQ(it->second, 'T') << name;
    }
    for (const auto& [symbol, type] : symbols)
        EXPECT_TRUE(declared.count(symbol)) << symbol << " is exported but not declared";
}

} // namespace
