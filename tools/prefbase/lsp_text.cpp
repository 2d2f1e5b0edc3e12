// Positions in documents: lines and UTF-16 columns over UTF-8 bytes.
#include "lsp_text.h"

#include <algorithm>

namespace prefbase::tool::lsp {
namespace {

// The length of the UTF-8 sequence a lead byte starts; bytes that start
// none count as one character of one unit, as editors show them.
std::size_t sequence_length(unsigned char lead)
{
    // F5..FF, the continuation bytes 80..BF, and C0 and C1 all count as one byte. For example,
    // 0xE2 starts a three-byte sequence.
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    return 1;
}

// Where reader line `line` starts in `text`, or the text's end past the
// last line.
std::size_t reader_line_start(std::string_view text, int line)
{
    // Reader lines split only at '\n'; a '\r' before it stays part of the line.
    std::size_t start = 0;
    for (int i = 0; i < line; ++i) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            return text.size();
        start = end + 1;
    }
    return start;
}

// The end of the protocol line starting at `start` (where its line end
// starts), and the start of the next line.
std::size_t protocol_line_end(std::string_view text, std::size_t start)
{
    // find_first_of gives npos when neither character is found, and min turns that into
    // text.size().
    return std::min(text.find_first_of("\r\n", start), text.size());
}
std::size_t next_protocol_line(std::string_view text, std::size_t end)
{
    // "\r\n" counts as one line end, and so does a lone '\r' or '\n'. The min keeps the result
    // from passing the text's end.
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n')
        return end + 2;
    return std::min(end + 1, text.size());
}

// Where protocol line `line` starts, or npos past the last line.
std::size_t protocol_line_start(std::string_view text, int line)
{
    std::size_t start = 0;
    for (int i = 0; i < line; ++i) {
        std::size_t end = protocol_line_end(text, start);
        if (end == text.size())
            return std::string_view::npos;
        start = next_protocol_line(text, end);
    }
    return start;
}

int number_in(const Json& json, const char* key, const std::string& what)
{
    if (!json.is_object() || !json.contains(key))
        throw InvalidParams(what + "." + key + " is missing");
    const Json& value = json[key];
    // Accepts only integers from 0 to INT32_MAX, so get<int>() cannot overflow. For example, -1
    // and 2.5 both give "must be a number from 0".
    if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > INT32_MAX)
        throw InvalidParams(what + "." + key + " must be a number from 0");
    return value.get<int>();
}

} // namespace

std::string_view line_of(std::string_view text, int line)
{
    // Returns a view into `text` without its line end. A negative line gives an empty view at the
    // start, and a line past the last one an empty view at the end.
    if (line < 0)
        return text.substr(0, 0);
    std::size_t start = reader_line_start(text, line);
    std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view found = text.substr(start, end - start);
    if (!found.empty() && found.back() == '\r')
        found.remove_suffix(1);
    return found;
}

int reader_line_at(std::string_view text, std::size_t offset)
{
    offset = std::min(offset, text.size());
    // Counts the newlines before `offset`, giving a line number from 1, as Entry::line counts.
    return static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n')) + 1;
}

// Finds where a value starting at `start` ends. It stops at a newline or '!' and leaves out
// trailing spaces, tabs and '\r'; for example, in "abc  !x" from 0 the end is 3.
std::size_t value_end(std::string_view text, std::size_t start)
{
    std::size_t end = start;
    for (std::size_t i = start; i < text.size();) {
        char c = text[i];
        if (c == '\n' || c == '!')
            break;
        if (c == '\\') {
            std::size_t next = i + 1;
            while (next < text.size() && text[next] == '\r')
                ++next;
            if (next < text.size() && text[next] != '\n') {
                // An escape: the character after it is taken as it stands.
                i = std::min(next + sequence_length(static_cast<unsigned char>(text[next])), text.size());
                end = i;
            } else {
                // Before a line end it joins the next line to the value.
                end = i + 1;
                // The line join skips the line end, but `end` stops right after the backslash, so
                // a value never ends inside a line end.
                i = std::min(next + 1, text.size());
            }
            continue;
        }
        ++i;
        if (c != ' ' && c != '\t' && c != '\r')
            end = i;
    }
    return end;
}

// Counts the UTF-16 units in `line` up to a byte offset: a four-byte sequence is a surrogate pair
// and counts two, anything else one. For example, "é😀x" up to offset 7 is 1 + 2 + 1 = 4.
int column_of(std::string_view line, std::size_t offset)
{
    int column = 0;
    for (std::size_t i = 0; i < line.size() && i < offset;) {
        // A sequence cut off by the line's end is shortened, so i never passes the line's end.
        std::size_t length = std::min(sequence_length(static_cast<unsigned char>(line[i])), line.size() - i);
        column += length == 4 ? 2 : 1;
        i += length;
    }
    return column;
}

// The inverse of column_of. A column in the middle of a surrogate pair moves to after the whole
// character, and a column past the line gives the line's end.
std::size_t offset_in_line(std::string_view line, int column)
{
    std::size_t i = 0;
    for (int units = 0; i < line.size() && units < column;) {
        std::size_t length = std::min(sequence_length(static_cast<unsigned char>(line[i])), line.size() - i);
        units += length == 4 ? 2 : 1;
        i += length;
    }
    return i;
}

std::string_view protocol_line(std::string_view text, int line)
{
    std::size_t start = line < 0 ? 0 : protocol_line_start(text, line);
    if (start == std::string_view::npos)
        return text.substr(text.size());
    return text.substr(start, protocol_line_end(text, start) - start);
}

// A line past the last one clamps to the text's end, and a character past a line's end clamps to
// just before its line break.
std::size_t offset_of(std::string_view text, Position position)
{
    if (position.line < 0)
        return 0;
    std::size_t start = protocol_line_start(text, position.line);
    if (start == std::string_view::npos)
        return text.size();
    std::string_view line = text.substr(start, protocol_line_end(text, start) - start);
    return start + offset_in_line(line, std::max(position.character, 0));
}

Position position_at(std::string_view text, std::size_t offset)
{
    offset = std::min(offset, text.size());
    int line = 0;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = protocol_line_end(text, start);
        // An offset inside a "\r\n" counts as the end of its line.
        if (offset <= end || end == text.size())
            return {line, column_of(text.substr(start, end - start), offset - start)};
        std::size_t next = next_protocol_line(text, end);
        if (offset < next)
            return {line, column_of(text.substr(start, end - start), end - start)};
        start = next;
        ++line;
    }
}

Json position_json(Position position) { return {{"line", position.line}, {"character", position.character}}; }

Position position_from(const Json& json, const char* what)
{
    // A null value means the field was absent, which is what range.value("start", Json()) gives.
    if (json.is_null())
        throw InvalidParams(std::string(what) + " is missing");
    if (!json.is_object())
        throw InvalidParams(std::string(what) + " must be an object with a line and a character");
    return {number_in(json, "line", what), number_in(json, "character", what)};
}

Json offset_range(std::string_view text, std::size_t first, std::size_t last)
{
    return {{"start", position_json(position_at(text, first))}, {"end", position_json(position_at(text, last))}};
}

Json line_range(std::string_view text, int line, std::size_t first, std::size_t last)
{
    // `line` is a reader line from 0, as line_of takes it; `first` and `last` are byte offsets
    // within it.
    std::size_t start = static_cast<std::size_t>(line_of(text, line).data() - text.data());
    return offset_range(text, start + first, start + last);
}

Json whole_line(std::string_view text, int line) { return line_range(text, line, 0, line_of(text, line).size()); }

void apply_change(std::string& text, const Json& change)
{
    // A change without a range replaces the whole text; with a range, only the bytes between its
    // two positions are replaced.
    if (!change.is_object() || !change.contains("text") || !change["text"].is_string())
        throw InvalidParams("a content change has no text");
    std::string replacement = change["text"].get<std::string>();
    if (!change.contains("range")) {
        text = std::move(replacement);
        return;
    }
    const Json& range = change["range"];
    if (!range.is_object())
        throw InvalidParams("the range of a content change must be an object");
    std::size_t first = offset_of(text, position_from(range.value("start", Json()), "range.start"));
    std::size_t last = offset_of(text, position_from(range.value("end", Json()), "range.end"));
    // A reversed range is swapped so that the length passed to replace is not negative.
    if (last < first)
        std::swap(first, last);
    // Both offsets come from offset_of, which keeps them within the text.
    text.replace(first, last - first, replacement);
}

} // namespace prefbase::tool::lsp
