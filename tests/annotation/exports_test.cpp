// Every function and block that the annotation header declares is exported
// from the shared library: with C linkage (its plain name) where it has a C
// signature, as QKS::Annot::GlobalPreference functions otherwise; and the
// library exports no other name of the family.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "tests/support/exported_names.h"

namespace {

using prefbase::testing::declared_functions;
using prefbase::testing::library_symbols;
using prefbase::testing::matches;

struct Declared {
    std::set<std::string> cFunctions;
    std::set<std::string> blocks;
    std::set<std::string> namespaceFunctions;
};

// The C part of the header ends where its C linkage block ends; the
// namespace functions follow.
Declared declared_names()
{
    const std::string text = prefbase::testing::public_header_text("annotation.h");
    const size_t cEnd = text.find("PREFBASE_END_C");
    const size_t nsStart = text.find("namespace QKS::Annot::GlobalPreference");
    EXPECT_NE(cEnd, std::string::npos);
    EXPECT_NE(nsStart, std::string::npos);
    const std::string cPart = text.substr(0, cEnd);
    const std::string nsPart = text.substr(nsStart, text.find('}', nsStart) - nsStart);
    return {declared_functions(cPart), matches(cPart, std::regex(R"(PREFBASE_API\s+extern\s+\w+\s+(\w+)\s*;)")),
            declared_functions(nsPart)};
}

bool family_name(const std::string& symbol)
{
    return std::regex_search(symbol, std::regex("^(ANN_GBL_|DIM_(BASELINE|CHAIN|NARROW)_|drf_common_)"));
}

TEST(Exports, EveryCFunctionAndBlockHasCLinkage)
{
    const Declared declared = declared_names();
    ASSERT_GT(declared.cFunctions.size(), 200u);
    const auto symbols = library_symbols("-D --defined-only");
    for (const std::string& name : declared.cFunctions) {
        auto it = symbols.find(name);
        ASSERT_NE(it, symbols.end()) << name << " is not exported under its plain name";
        EXPECT_EQ(it->second, 'T') << name;
    }
    EXPECT_EQ(declared.blocks, (std::set<std::string>{"dimspc", "dmcfwp", "xhatch"}));
    for (const std::string& block : declared.blocks) {
        auto it = symbols.find(block);
        ASSERT_NE(it, symbols.end()) << block;
        EXPECT_TRUE(it->second == 'B' || it->second == 'D') << block << " " << it->second;
    }
}

TEST(Exports, NamespaceFunctionsHaveCppLinkage)
{
    const Declared declared = declared_names();
    EXPECT_EQ(declared.namespaceFunctions,
              (std::set<std::string>{"GetFontTypeAllowed", "ANN_GBL_AskXhatchApparentMode",
                                     "ANN_GBL_SetXhatchApparentMode", "ANN_GBL_AskXhatchMargin",
                                     "ANN_GBL_SetXhatchMargin", "ANN_GBL_AskXhatchAutoTextIsland",
                                     "ANN_GBL_SetXhatchAutoTextIsland"}));
    std::set<std::string> exportedNames;
    const std::regex qualified(R"(^QKS::Annot::GlobalPreference::(\w+)\()");
    for (const auto& [symbol, type] : library_symbols("-DC --defined-only")) {
        std::smatch m;
        if (type == 'T' && std::regex_search(symbol, m, qualified))
            exportedNames.insert(m[1]);
    }
    EXPECT_EQ(exportedNames, declared.namespaceFunctions);
}

// No function of the family is exported that the header does not declare,
// nor under a C++ name where the header gives it C linkage.
TEST(Exports, NothingElseOfTheFamily)
{
    const Declared declared = declared_names();
    for (const auto& [symbol, type] : library_symbols("-D --defined-only")) {
        if (family_name(symbol)) {
            EXPECT_TRUE(declared.cFunctions.count(symbol)) << symbol << " is exported but not declared";
        }
        if (symbol.rfind("_Z", 0) == 0 && symbol.find("ANN_GBL_") != std::string::npos) {
            EXPECT_NE(symbol.find("N3QKS5Annot16GlobalPreference"), std::string::npos) << symbol;
        }
    }
}

} // namespace
