// Texts written into the pages of the reference and into drawings: every
// name, value and file text passes through one of these before it reaches
// HTML, SVG or a script, so no text from a defaults file can become markup.
#ifndef PREFBASE_TOOL_HTML_TEXT_H
#define PREFBASE_TOOL_HTML_TEXT_H

#include <string>
#include <string_view>

namespace prefbase::tool {

// The text with every byte sequence that is not UTF-8 replaced by U+FFFD,
// and control characters other than tab and line ends too: value texts come
// from the files in any encoding.
std::string valid_utf8(std::string_view text);

// Text content or a quoted attribute value of HTML or SVG: & < > " ' escaped.
std::string html_escape(std::string_view text);

// A default's name escaped for a page, with a line-break opportunity (<wbr>)
// before each word but the first, so that a narrow column breaks the name
// only between words. A word starts after '_' and at a capital letter that
// follows a small letter or a digit ("Drafting_" "arrow" "Size_" "EU"); the
// page script ranks search hits by the same words.
std::string name_html(std::string_view name);

// A double-quoted string of a script, safe inside a page as well: quotes,
// backslashes, < > &, controls and the JavaScript line separators escaped.
std::string script_string(std::string_view text);

// An element id made of any name: letters, digits, '_', '-' and '.' stay,
// every other byte becomes '~' and two hex digits, so different names give
// different ids and the id needs no escaping in a link.
std::string element_id(std::string_view name);

} // namespace prefbase::tool

#endif // PREFBASE_TOOL_HTML_TEXT_H
