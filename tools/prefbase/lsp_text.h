// The text of an open document as the protocol addresses it: lines from 0,
// split at "\r\n", "\n" and a lone "\r", and columns counted in UTF-16 code
// units, as clients count them unless they agree to another encoding.
//
// The defaults reader splits lines at "\n" only (a lone "\r" stays inside
// its line), and its findings name those lines. Such a reader line is
// located here as a byte offset and turned into protocol positions only
// when it goes out, so the two ways of counting never mix.
#ifndef PREFBASE_TOOL_LSP_TEXT_H
#define PREFBASE_TOOL_LSP_TEXT_H

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace prefbase::tool::lsp {

using Json = nlohmann::json;

// Params of a request that are missing or wrong; the message names them in
// plain words.
class InvalidParams : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Position {
    int line = 0;
    int character = 0;
};

// ---- Lines as the defaults reader counts them ("\n" only) ------------------------

// Reader line `line` (from 0) of `text`, without its line end ("\n" or
// "\r\n"); an empty view at the text's end past the last line. The view
// points into `text`.
std::string_view line_of(std::string_view text, int line);
// The reader line (from 1) that byte `offset` stands on.
int reader_line_at(std::string_view text, std::size_t offset);

// Where the value that starts at byte `start` ends, as the reader reads
// it: before a "!" comment or the line end, without trailing blanks, and
// on through the lines that a backslash before the line end joins to it.
// A backslash escapes the character after it; carriage returns count for
// nothing.
std::size_t value_end(std::string_view text, std::size_t start);

// ---- Lines as the protocol counts them ------------------------------------------

// The UTF-16 column of byte `offset` of `line` (a byte inside a character
// counts as its start), and the byte offset of a UTF-16 column (past the
// end: the line's length).
int column_of(std::string_view line, std::size_t offset);
std::size_t offset_in_line(std::string_view line, int column);

// Protocol line `line` of `text` without its line end; the view points
// into `text`. Past the last line: an empty view at the text's end.
std::string_view protocol_line(std::string_view text, int line);

// The byte offset in `text` of a position; positions past a line's end or
// past the last line are clamped to them.
std::size_t offset_of(std::string_view text, Position position);
// The position of byte `offset` of `text` (clamped to the text's end).
Position position_at(std::string_view text, std::size_t offset);

// {"line", "character"} and back. A position that is missing, not two
// numbers or negative throws InvalidParams naming `what`.
Json position_json(Position position);
Position position_from(const Json& json, const char* what = "position");

// The range of bytes [first, last) of `text`.
Json offset_range(std::string_view text, std::size_t first, std::size_t last);
// A range on reader line `line`, from byte offsets in it.
Json line_range(std::string_view text, int line, std::size_t first, std::size_t last);
// The whole of a reader line.
Json whole_line(std::string_view text, int line);

// Applies one change of didChange: with a "range", the range is replaced;
// without, the whole text.
void apply_change(std::string& text, const Json& change);

} // namespace prefbase::tool::lsp

#endif // PREFBASE_TOOL_LSP_TEXT_H
