// The reader's rules, seen from the writing side: a name is letters, digits,
// "_" and "-" after a first letter or digit, at most 80 characters; a value
// loses its leading and trailing blanks, ends at a line feed, drops carriage
// returns, starts a comment at "!" and takes "\\" for one backslash.
#include "tools/prefbase/template_text.h"

#include <algorithm>
#include <cctype>

namespace prefbase::tool {
namespace {

constexpr size_t kNameLimit = 80;

bool is_blank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

bool is_name_character(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; }

} // namespace

std::string defaults_entry(const std::string& name, const std::string& value)
{
    std::string line = name + ":";
    if (value.empty())
        return line;
    line += ' ';
    for (char c : value) {
        if (c == '\\' || c == '!')
            line += '\\';
        line += c;
    }
    return line;
}

std::string unreadable_because(const std::string& name, const std::string& value)
{
    if (name.empty() || !std::isalnum(static_cast<unsigned char>(name.front())))
        return "the name does not begin with a letter or digit";
    if (!std::all_of(name.begin(), name.end(), is_name_character))
        return "the name holds characters other than letters, digits, \"_\" and \"-\"";
    if (name.size() > kNameLimit)
        return "the name is longer than 80 characters";
    if (!value.empty() && (is_blank(value.front()) || is_blank(value.back())))
        return "the value begins or ends with white space";
    if (value.find_first_of("\r\n") != std::string::npos)
        return "the value holds a line end";
    if (value.find('!') != std::string::npos)
        return "the value holds \"!\", which a defaults file cannot carry";
    return {};
}

} // namespace prefbase::tool
