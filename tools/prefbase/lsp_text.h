// The text of an open document as the protocol addresses it: lines from 0,
// and columns counted in UTF-16 code units, as clients count them unless
// they agree to another encoding.
#ifndef PREFBASE_TOOL_LSP_TEXT_H
#define PREFBASE_TOOL_LSP_TEXT_H

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace prefbase::tool::lsp {

using Json = nlohmann::json;

struct Position {
    int line = 0;
    int character = 0;
};

// Line `line` (from 0) of `text`, without its line end ("\n" or "\r\n");
// empty past the end.
std::string_view line_of(std::string_view text, int line);

// The UTF-16 column of byte `offset` of `line` (a byte inside a character
// counts as its start), and the byte offset of a UTF-16 column (past the
// end: the line's length).
int column_of(std::string_view line, std::size_t offset);
std::size_t offset_in_line(std::string_view line, int column);

// The byte offset in `text` of a position; positions past a line's end or
// past the last line are clamped to them.
std::size_t offset_of(std::string_view text, Position position);

// {"line", "character"} and back; a position without both numbers throws
// nlohmann::json::exception.
Json position_json(Position position);
Position position_from(const Json& json);

// A range on one line, from byte offsets in it.
Json line_range(std::string_view text, int line, std::size_t first, std::size_t last);
// The whole of a line.
Json whole_line(std::string_view text, int line);

// Applies one change of didChange: with a "range", the range is replaced;
// without, the whole text.
void apply_change(std::string& text, const Json& change);

} // namespace prefbase::tool::lsp

#endif // PREFBASE_TOOL_LSP_TEXT_H
