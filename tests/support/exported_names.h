// What a public header declares and what the shared library exports, for
// the tests that hold the two against each other. The tests that include
// this define PREFBASE_SOURCE_DIR, PREFBASE_NM and PREFBASE_LIBRARY.
#ifndef PREFBASE_TESTS_EXPORTED_NAMES_H
#define PREFBASE_TESTS_EXPORTED_NAMES_H

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace prefbase::testing {

// The text of include/prefbase/NAME without its comments.
inline std::string public_header_text(const std::string& name)
{
    std::ifstream in(std::string(PREFBASE_SOURCE_DIR) + "/include/prefbase/" + name);
    std::stringstream text;
    text << in.rdbuf();
    std::string source = std::regex_replace(text.str(), std::regex(R"(/\*[\s\S]*?\*/)"), " ");
    return std::regex_replace(source, std::regex(R"(//[^\n]*)"), " ");
}

// The first group of every match of `pattern` in `text`.
inline std::set<std::string> matches(const std::string& text, const std::regex& pattern)
{
    std::set<std::string> names;
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
        names.insert((*it)[1]);
    return names;
}

// The names of the functions a header text declares.
inline std::set<std::string> declared_functions(const std::string& text)
{
    return matches(text, std::regex(R"(PREFBASE_API\s+[^;(]*?\b(\w+)\s*\()"));
}

// Symbol name to its nm type letter, for the library's symbols as nm lists
// them with `options` ("-D --defined-only", "-DC --defined-only").
inline std::map<std::string, char> library_symbols(const std::string& options)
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

} // namespace prefbase::testing

#endif
