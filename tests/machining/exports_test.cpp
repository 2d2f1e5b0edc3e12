// The machining header, the member table and the shared library's exports
// name the same functions: each declared function is a row of the table and
// is exported under its plain name (C linkage), and the library exports no
// other function of the family.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "tests/machining/member_table.h"

namespace {

std::set<std::string> declared_functions()
{
    std::ifstream in(std::string(PREFBASE_SOURCE_DIR) + "/include/prefbase/machining.h");
    std::stringstream text;
    text << in.rdbuf();
    std::string source = std::regex_replace(text.str(), std::regex(R"(/\*[\s\S]*?\*/)"), " ");
    std::set<std::string> names;
    const std::regex function(R"(PREFBASE_API\s+[^;(]*?\b(\w+)\s*\()");
    for (std::sregex_iterator it(source.begin(), source.end(), function), end; it != end; ++it)
        names.insert((*it)[1]);
    return names;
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
    const std::string command = std::string(PREFBASE_NM) + " -D --defined-only " + PREFBASE_LIBRARY;
    std::map<std::string, char> symbols;
    FILE* pipe = popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr) << command;
    if (!pipe)
        return symbols;
    char line[4096];
    const std::regex entry(R"(^[0-9a-fA-F]*\s+([A-Za-z])\s+(\S+)\s*$)");
    while (std::fgets(line, sizeof line, pipe)) {
        std::cmatch m;
        if (std::regex_match(line, m, entry) && std::regex_search(m[2].str(), std::regex("CCD_|ccd_ftn_")))
            symbols[m[2]] = m[1].str()[0];
    }
    EXPECT_EQ(pclose(pipe), 0) << command;
    return symbols;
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
