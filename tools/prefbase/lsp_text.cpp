// Positions in documents: lines and UTF-16 columns over UTF-8 bytes.
#include "lsp_text.h"

#include <algorithm>

namespace prefbase::tool::lsp {
namespace {

// The length of the UTF-8 sequence a lead byte starts; bytes that start
// none count as one character of one unit, as editors show them.
std::size_t sequence_length(unsigned char lead)
{
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    return 1;
}

// Where line `line` starts in `text`, or the text's end past the last line.
std::size_t line_start(std::string_view text, int line)
{
    std::size_t start = 0;
    for (int i = 0; i < line; ++i) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            return text.size();
        start = end + 1;
    }
    return start;
}

} // namespace

std::string_view line_of(std::string_view text, int line)
{
    if (line < 0)
        return {};
    std::size_t start = line_start(text, line);
    std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view found = text.substr(start, end - start);
    if (!found.empty() && found.back() == '\r')
        found.remove_suffix(1);
    return found;
}

int column_of(std::string_view line, std::size_t offset)
{
    int column = 0;
    for (std::size_t i = 0; i < line.size() && i < offset;) {
        std::size_t length = std::min(sequence_length(static_cast<unsigned char>(line[i])), line.size() - i);
        column += length == 4 ? 2 : 1;
        i += length;
    }
    return column;
}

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

std::size_t offset_of(std::string_view text, Position position)
{
    if (position.line < 0)
        return 0;
    std::size_t start = line_start(text, position.line);
    return start + offset_in_line(line_of(text, position.line), std::max(position.character, 0));
}

Json position_json(Position position) { return {{"line", position.line}, {"character", position.character}}; }

Position position_from(const Json& json) { return {json.at("line").get<int>(), json.at("character").get<int>()}; }

Json line_range(std::string_view text, int line, std::size_t first, std::size_t last)
{
    std::string_view shown = line_of(text, line);
    return {{"start", position_json({line, column_of(shown, first)})},
            {"end", position_json({line, column_of(shown, last)})}};
}

Json whole_line(std::string_view text, int line) { return line_range(text, line, 0, line_of(text, line).size()); }

void apply_change(std::string& text, const Json& change)
{
    std::string replacement = change.at("text").get<std::string>();
    if (!change.contains("range")) {
        text = std::move(replacement);
        return;
    }
    std::size_t first = offset_of(text, position_from(change["range"].at("start")));
    std::size_t last = offset_of(text, position_from(change["range"].at("end")));
    if (last < first)
        std::swap(first, last);
    text.replace(first, last - first, replacement);
}

} // namespace prefbase::tool::lsp
