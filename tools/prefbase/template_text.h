// Entries of a defaults file written so that the library's reader reads
// them back as the same (name, value) pair, and the form a built-in value
// takes in a template.
#ifndef PREFBASE_TOOL_TEMPLATE_TEXT_H
#define PREFBASE_TOOL_TEMPLATE_TEXT_H

#include <string>
#include <string_view>

#include "prefbase/catalogue_view.h"

namespace prefbase::tool {

// The UTF-8 byte-order mark that Windows editors write first in a file. The
// reader skips its three bytes as it skips any byte that starts no entry.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// One entry line, without its line feed: "name: value", or "name:" for an
// empty value. Backslashes are doubled.
std::string defaults_entry(const std::string& name, const std::string& value);

// Why the reader would not give back (name, value) from defaults_entry:
// empty when it gives them back exactly.
std::string unreadable_because(const std::string& name, const std::string& value);

// A value as a template writes it, and why it is not the built-in text
// itself when it is not ("" when it is).
struct WrittenValue {
    std::string text;
    std::string note;
};

// The built-in value of a default as a defaults file carries it: exactly
// when the file can; a list without the blanks around it, which separate no
// items; a data-manager text with blanks at its ends in the quotes that its
// saved form drops; otherwise the closest text a file can carry (without
// "!", which starts a comment, and without blanks or line ends at its
// ends), with a note saying so.
WrittenValue template_value(const prefbase_default_s* entry);

} // namespace prefbase::tool

#endif // PREFBASE_TOOL_TEMPLATE_TEXT_H
