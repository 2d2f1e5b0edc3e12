// The reader's rules, seen from the writing side: a name is letters, digits,
// "_" and "-" after a first letter or digit, at most 80 characters; a value
// loses its leading and trailing blanks, ends at a line feed, drops carriage
// returns, starts a comment at "!" and takes "\\" for one backslash.
#include "template_text.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace prefbase::tool {
namespace {

constexpr size_t kNameLimit = 80;
constexpr const char* kBlanks = " \t\n\v\f\r";

bool is_blank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

bool is_name_character(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; }

std::string trimmed(const std::string& text)
{
    size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool is_list(int type) { return type == QK_LIST || type == QK_DIR_LIST; }

// The nearest text the reader gives back: without "!", line ends turned
// into blanks, and blanks at the ends dropped.
std::string carried(const std::string& value)
{
    std::string text;
    for (char c : value)
        if (c != '!' && c != '\r')
            text += c == '\n' ? ' ' : c;
    return trimmed(text);
}

// A text shown on one line: line ends as "\n" and "\r".
std::string on_one_line(const std::string& text)
{
    std::string shown;
    for (char c : text)
        shown += c == '\n' ? std::string("\\n") : c == '\r' ? std::string("\\r") : std::string(1, c);
    return shown;
}

} // namespace

std::string defaults_entry(const std::string& name, const std::string& value)
{
    std::string line = name + ":";
    if (value.empty())
        return line;
    line += ' ';
    for (char c : value) {
        if (c == '\\')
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
        return "the value begins or ends with white space, which the reader drops";
    if (value.find_first_of("\r\n") != std::string::npos)
        return "the value holds a line end";
    if (value.find('!') != std::string::npos)
        return "the value holds \"!\", which always starts a comment";
    return {};
}

WrittenValue template_value(const prefbase_default_s* entry)
{
    std::string value = entry->built_in;
    if (is_list(entry->type))
        return {trimmed(value), {}};
    bool blankAtAnEnd = !value.empty() && (is_blank(value.front()) || is_blank(value.back()));
    if (blankAtAnEnd && std::strcmp(entry->module, "QKMGR") == 0)
        return {"\"" + value + "\"", {}};
    std::string problem = unreadable_because(entry->full_name, value);
    if (problem.empty())
        return {value, {}};
    std::string text = carried(value);
    return {text, "the built-in value \"" + on_one_line(value) + "\" cannot be carried by a defaults file (" +
                      problem + "): written as \"" + text + "\""};
}

} // namespace prefbase::tool
