// Entries of a defaults file written so that the library's reader reads
// them back as the same (name, value) pair.
#ifndef PREFBASE_TOOL_TEMPLATE_TEXT_H
#define PREFBASE_TOOL_TEMPLATE_TEXT_H

#include <string>

namespace prefbase::tool {

// One entry line, without its line feed: "name: value", or "name:" for an
// empty value. Backslashes are doubled; "!" is written as "\!" so that it
// does not start a comment, although the reader drops that escape.
std::string defaults_entry(const std::string& name, const std::string& value);

// Why the reader would not give back (name, value) from defaults_entry:
// empty when it gives them back exactly.
std::string unreadable_because(const std::string& name, const std::string& value);

} // namespace prefbase::tool

#endif // PREFBASE_TOOL_TEMPLATE_TEXT_H
