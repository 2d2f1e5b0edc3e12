// Editing one entry of a defaults file in place, checked against the
// library's own reader.
#include "defaults_editor.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "prefbase/catalogue_view.h"
#include "template_text.h"

namespace prefbase::tool {
namespace {

// A line of the file and the line end it had ("\n", "\r\n", or none for a
// last line without one).
struct Line {
    std::string body;
    std::string end;
};

std::vector<Line> lines_of(const std::string& text)
{
    std::vector<Line> lines;
    size_t at = 0;
    while (at < text.size()) {
        size_t feed = text.find('\n', at);
        if (feed == std::string::npos) {
            lines.push_back({text.substr(at), ""});
            break;
        }
        size_t bodyEnd = feed > at && text[feed - 1] == '\r' ? feed - 1 : feed;
        lines.push_back({text.substr(at, bodyEnd - at), text.substr(bodyEnd, feed + 1 - bodyEnd)});
        at = feed + 1;
    }
    return lines;
}

std::string joined(const std::vector<Line>& lines)
{
    std::string text;
    for (const Line& line : lines)
        text += line.body + line.end;
    return text;
}

// What the reader reads from a text: its entries, and what it drops, in
// order.
struct Reading {
    std::vector<std::pair<std::string, std::string>> entries;
    std::vector<int> lines; // the colon line of each entry
    std::vector<std::string> dropped;
};

Reading read(const std::string& text)
{
    Reading reading;
    prefbase_scan_text(
        text.data(), text.size(),
        [](const prefbase_entry_s* entry, void* context) {
            auto* into = static_cast<Reading*>(context);
            into->entries.emplace_back(entry->name, entry->value);
            into->lines.push_back(entry->line);
        },
        [](const prefbase_dropped_s* dropped, void* context) {
            static_cast<Reading*>(context)->dropped.emplace_back(dropped->text);
        },
        &reading);
    return reading;
}

// ---- Where an entry's text ends ---------------------------------------------------
// From its colon, the value may go on over further lines: after a comment
// that follows the colon, and after a backslash that ends a value's line.

struct Span {
    int first = 0; // 1-based lines
    int last = 0;
    std::string comment; // a comment that follows the value on its one line, blanks before it included
};

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r'; }

Span span_from_colon(const std::vector<Line>& lines, int colonLine)
{
    Span span{colonLine, colonLine, {}};
    const std::string& first = lines[colonLine - 1].body;
    size_t colon = first.find(':');
    if (colon == std::string::npos)
        return span;
    enum class State { BeforeValue, Value } state = State::BeforeValue;
    size_t valueEnd = colon + 1; // end of the value's text on its line
    for (int line = colonLine; line <= static_cast<int>(lines.size()); ++line) {
        const std::string& body = lines[line - 1].body;
        size_t at = line == colonLine ? colon + 1 : 0;
        bool continues = false;
        for (; at < body.size(); ++at) {
            char c = body[at];
            if (c == '!') {
                if (state == State::Value && line == span.first) {
                    size_t blanks = valueEnd;
                    span.comment = body.substr(blanks);
                }
                continues = state == State::BeforeValue;
                break;
            }
            if (c == '\\') {
                if (at + 1 == body.size()) { // a backslash before the line end joins the next line
                    continues = true;
                    break;
                }
                // Two backslashes give one, which starts or goes on with the
                // value; any other escaped character is dropped.
                if (body[++at] == '\\') {
                    state = State::Value;
                    valueEnd = at + 1;
                }
                continue;
            }
            if (state == State::BeforeValue && is_blank(c))
                continue;
            state = State::Value;
            if (!is_blank(c))
                valueEnd = at + 1;
        }
        span.last = line;
        if (!continues || line == static_cast<int>(lines.size()))
            break;
        span.comment.clear();
    }
    return span;
}

std::vector<int> lines_setting(const Reading& reading, const std::string& name)
{
    std::vector<int> found;
    for (size_t i = 0; i < reading.entries.size(); ++i)
        if (reading.entries[i].first == name)
            found.push_back(reading.lines[i]);
    return found;
}

// The spans of the settings at `colonLines`, in file order, each line in
// one span at most: two settings may share a line, or one's value run on
// into the line of the next.
std::vector<Span> spans_of(const std::vector<Line>& lines, const std::vector<int>& colonLines)
{
    std::vector<Span> spans;
    for (int colonLine : colonLines) {
        if (colonLine < 1 || colonLine > static_cast<int>(lines.size()))
            continue; // the check against the reader refuses the edit
        Span span = span_from_colon(lines, colonLine);
        if (!spans.empty() && span.first <= spans.back().last) {
            spans.back().last = std::max(spans.back().last, span.last);
            spans.back().comment.clear();
        } else {
            spans.push_back(span);
        }
    }
    return spans;
}

// The line end new lines take: the file's own.
std::string line_end_of(const std::vector<Line>& lines)
{
    size_t crlf = std::count_if(lines.begin(), lines.end(), [](const Line& line) { return line.end == "\r\n"; });
    return crlf * 2 > lines.size() ? "\r\n" : "\n";
}

std::string leading_blanks(const std::string& body)
{
    size_t end = 0;
    while (end < body.size() && is_blank(body[end]))
        ++end;
    return body.substr(0, end);
}

// ---- Checking an edit against the reader ---------------------------------------------

bool reads_back(const std::string& edited, const Reading& expected)
{
    Reading actual = read(edited);
    return actual.entries == expected.entries && actual.dropped == expected.dropped;
}

DefaultsEdit refused(const std::string& text, const std::string& why)
{
    DefaultsEdit edit;
    edit.text = text;
    edit.refusal = why;
    return edit;
}

DefaultsEdit checked(const std::string& before, DefaultsEdit edit, const Reading& expected)
{
    edit.text_changed = edit.text != before;
    if (edit.text_changed && !reads_back(edit.text, expected))
        return refused(before, "the file's lines around the entry do not allow an edit of the entry alone (an entry "
                               "that shares its line, or a continued name): edit the file by hand");
    return edit;
}

// Windows editors begin a file with a byte-order mark, which the reader
// skips. The edit is made on the text after it, and the mark stays first.

template <typename Editing> DefaultsEdit keeping_byte_order_mark(const std::string& text, Editing edit_rest)
{
    if (!text.starts_with(kByteOrderMark))
        return edit_rest(text);
    DefaultsEdit edit = edit_rest(text.substr(kByteOrderMark.size()));
    edit.text.insert(0, kByteOrderMark);
    return edit;
}

DefaultsEdit set_entry_after_mark(const std::string& text, const std::string& name, const std::string& value);
DefaultsEdit unset_entry_after_mark(const std::string& text, const std::string& name);

} // namespace

DefaultsEdit set_entry(const std::string& text, const std::string& name, const std::string& value)
{
    return keeping_byte_order_mark(text,
                                   [&](const std::string& rest) { return set_entry_after_mark(rest, name, value); });
}

DefaultsEdit unset_entry(const std::string& text, const std::string& name)
{
    return keeping_byte_order_mark(text, [&](const std::string& rest) { return unset_entry_after_mark(rest, name); });
}

namespace {

DefaultsEdit set_entry_after_mark(const std::string& text, const std::string& name, const std::string& value)
{
    if (std::string why = unreadable_because(name, value); !why.empty())
        return refused(text, why);
    std::vector<Line> lines = lines_of(text);
    Reading reading = read(text);
    std::vector<int> settings = lines_setting(reading, name);
    Reading expected = reading;
    DefaultsEdit edit;
    std::string entry = defaults_entry(name, value);
    if (settings.empty()) {
        std::string end = line_end_of(lines);
        if (!lines.empty() && lines.back().end.empty())
            lines.back().end = end; // the last line gets the line end it lacked
        lines.push_back({entry, end});
        expected.entries.emplace_back(name, value);
        edit.written.push_back({static_cast<int>(lines.size()), entry});
    } else {
        std::vector<Span> spans = spans_of(lines, {settings.back()});
        if (spans.empty())
            return refused(text, "the reader places the entry outside the file's lines: edit the file by hand");
        Span span = spans.back();
        for (int line = span.first; line <= span.last; ++line)
            edit.removed.push_back({line, lines[line - 1].body});
        std::string written = leading_blanks(lines[span.first - 1].body) + entry + span.comment;
        std::string end = lines[span.last - 1].end;
        lines.erase(lines.begin() + span.first - 1, lines.begin() + span.last);
        lines.insert(lines.begin() + span.first - 1, {written, end});
        edit.written.push_back({span.first, written});
        settings.pop_back();
        edit.otherSettings = settings;
        size_t last = 0;
        for (size_t i = 0; i < expected.entries.size(); ++i)
            if (expected.entries[i].first == name)
                last = i;
        expected.entries[last].second = value;
    }
    edit.text = joined(lines);
    return checked(text, std::move(edit), expected);
}

DefaultsEdit unset_entry_after_mark(const std::string& text, const std::string& name)
{
    std::vector<Line> lines = lines_of(text);
    Reading reading = read(text);
    Reading expected = reading;
    std::erase_if(expected.entries, [&](const auto& entry) { return entry.first == name; });
    DefaultsEdit edit;
    std::vector<Span> spans = spans_of(lines, lines_setting(reading, name));
    for (const Span& span : spans)
        for (int line = span.first; line <= span.last; ++line)
            edit.removed.push_back({line, lines[line - 1].body});
    // From the last, so that the lines before keep their numbers.
    for (auto span = spans.rbegin(); span != spans.rend(); ++span)
        lines.erase(lines.begin() + span->first - 1, lines.begin() + span->last);
    edit.text = joined(lines);
    return checked(text, std::move(edit), expected);
}

} // namespace
} // namespace prefbase::tool
