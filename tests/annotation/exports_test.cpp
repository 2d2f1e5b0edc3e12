// Every function and block that the annotation header declares is exported
// from the shared library: with C linkage (its plain name) where it has a C
// signature, as QKS::Annot::GlobalPreference functions otherwise; and the
// library exports no other name of the family.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

std::string without_comments(std::string text)
{
    text = std::regex_replace(text, std::regex(R"(/\*[\s\S]*?\*/)"), " ");
    return std::regex_replace(text, std::regex(R"(//[^\n]*)"), " ");
}

std::string header_text()
{
    std::ifstream in(std::string(PREFBASE_SOURCE_DIR) + "/include/prefbase/annotation.h");
    std::stringstream text;
    text << in.rdbuf();
    return without_comments(text.str());
}

std::set<std::string> matches(const std::string& text, const std::regex& pattern)
{
    std::set<std::string> names;
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
        names.insert((*it)[1]);
    return names;
}

struct Declared {
    std::set<std::string> cFunctions;
    std::set<std::string> blocks;
    std::set<std::string> namespaceFunctions;
};

// The C part of the header ends where its C linkage block ends; the
// namespace functions follow.
Declared declared_names()
{
    const std::string text = header_text();
    const size_t cEnd = text.find("PREFBASE_END_C");
    const size_t nsStart = text.find("namespace QKS::Annot::GlobalPreference");
    EXPECT_NE(cEnd, std::string::npos);
    EXPECT_NE(nsStart, std::string::npos);
    const std::string cPart = text.substr(0, cEnd);
    const std::string nsPart = text.substr(nsStart, text.find('}', nsStart) - nsStart);
    const std::regex function(R"(PREFBASE_API\s+[^;(]*?\b(\w+)\s*\()");
    return {matches(cPart, function), matches(cPart, std::regex(R"(PREFBASE_API\s+extern\s+\w+\s+(\w+)\s*;)")),
            matches(nsPart, function)};
}

// Symbol name to its nm type letter, for the library's defined dynamic
// symbols.
std::map<std::string, char> exported(const std::string& options)
{
    const std::string command = std::string(PREFBASE_NM) + " " + options + " " + PREFBASE_LIBRARY;
    std::map<std::string, char> symbols;
    FILE* pipe = popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr) << command;
    if (!pipe)
        return symbols;
    char line[4096];
    const std::regex entry(R"(^[0-9a-fA-F]*\s+([A-Za-z])\s+(.+?)\s*$)");
    while (std::fgets(line, sizeof line, pipe)) {
        const std::string text(line);
        std::smatch m;
        if (std::regex_match(text, m, entry))
            symbols[m[2]] = m[1].str()[0];
    }
    EXPECT_EQ(pclose(pipe), 0) << command;
    return symbols;
}

bool family_name(const std::string& symbol)
{
    return std::regex_search(symbol, std::regex("^(ANN_GBL_|DIM_(BASELINE|CHAIN|NARROW)_|drf_common_)"));
}

TEST(Exports, EveryCFunctionAndBlockHasCLinkage)
{
    const Declared declared = declared_names();
    ASSERT_GT(declared.cFunctions.size(), 200u);
    const auto symbols = exported("-D --defined-only");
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
    for (const auto& [symbol, type] : exported("-DC --defined-only")) {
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
    for (const auto& [symbol, type] : exported("-D --defined-only")) {
        if (family_name(symbol)) {
            EXPECT_TRUE(declared.cFunctions.count(symbol)) << symbol << " is exported but not declared";
        }
        if (symbol.rfind("_Z", 0) == 0 && symbol.find("ANN_GBL_") != std::string::npos) {
            EXPECT_NE(symbol.find("N3QKS5Annot16GlobalPreference"), std::string::npos) << symbol;
        }
    }
}

} // namespace
