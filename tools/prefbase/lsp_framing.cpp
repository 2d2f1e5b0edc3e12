// Reading and writing the frames of language-server messages.
#include "lsp_framing.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace prefbase::tool::lsp {
namespace {

std::string lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string trimmed(const std::string& text)
{
    size_t first = text.find_first_not_of(" \t");
    size_t last = text.find_last_not_of(" \t");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// A Content-Length value: digits only, and no more than a body may hold
// plus one, so that a huge number is still told as too large.
std::optional<std::size_t> content_length(const std::string& value)
{
    if (value.empty() || value.size() > 18 || !std::all_of(value.begin(), value.end(), ::isdigit))
        return std::nullopt;
    return static_cast<std::size_t>(std::stoull(value));
}

// One header line without its line end; none at the end of the input.
// A line is kept up to the header's limit and the rest of it read and
// dropped, so that the lines after a long one are still read as lines.
std::optional<std::string> header_line(std::istream& in, std::size_t& headerBytes)
{
    std::string line;
    for (int c; (c = in.get()) != std::char_traits<char>::eof();) {
        ++headerBytes;
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            return line;
        }
        if (line.size() < kMaxHeaderBytes)
            line += static_cast<char>(c);
    }
    return std::nullopt;
}

void skip(std::istream& in, std::size_t count)
{
    char buffer[4096];
    while (count > 0 && in) {
        in.read(buffer, static_cast<std::streamsize>(std::min(count, sizeof buffer)));
        count -= static_cast<std::size_t>(in.gcount());
    }
}

} // namespace

Frame read_frame(std::istream& in)
{
    std::size_t headerBytes = 0;
    std::optional<std::size_t> length;
    bool malformedLength = false;
    bool twoLengths = false;
    bool anyLine = false;
    for (;;) {
        std::optional<std::string> line = header_line(in, headerBytes);
        if (!line)
            return anyLine ? Frame{Frame::Kind::BadHeader, {}, "the input ended inside a header"} : Frame{};
        if (line->empty()) {
            if (!anyLine)
                continue; // blank lines between messages
            break;
        }
        anyLine = true;
        size_t colon = line->find(':');
        if (colon == std::string::npos || lowered(trimmed(line->substr(0, colon))) != "content-length")
            continue;
        std::optional<std::size_t> given = content_length(trimmed(line->substr(colon + 1)));
        // Two lengths leave the body's end in doubt: the message is refused.
        twoLengths = twoLengths || length || malformedLength;
        if (twoLengths && given && length && *given != *length)
            malformedLength = true;
        if (!malformedLength)
            length = given;
        malformedLength = malformedLength || !given;
    }
    if (headerBytes > kMaxHeaderBytes) {
        // The body it announces is skipped too, so that the next message
        // is read from its start.
        if (length)
            skip(in, *length);
        return {Frame::Kind::BadHeader, {}, "the header is longer than " + std::to_string(kMaxHeaderBytes) + " bytes"};
    }
    if (twoLengths) {
        // Where both say the same, that body is skipped and the next
        // message read from its start.
        if (length && !malformedLength)
            skip(in, *length);
        return {Frame::Kind::BadHeader, {}, "the header gives Content-Length twice"};
    }
    if (malformedLength || !length)
        return {Frame::Kind::BadHeader, {}, "the header has no valid Content-Length"};
    if (*length > kMaxBodyBytes) {
        skip(in, *length);
        return {Frame::Kind::TooLarge,
                {},
                "a body of " + std::to_string(*length) + " bytes is larger than " + std::to_string(kMaxBodyBytes)};
    }
    Frame frame{Frame::Kind::Message, std::string(*length, '\0'), {}};
    in.read(frame.body.data(), static_cast<std::streamsize>(*length));
    if (static_cast<std::size_t>(in.gcount()) != *length)
        return {Frame::Kind::BadHeader, {}, "the input ended inside a body"};
    return frame;
}

std::string framed(const std::string& body)
{
    return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

} // namespace prefbase::tool::lsp
