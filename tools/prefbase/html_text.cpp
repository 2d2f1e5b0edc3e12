// Escaping of texts for pages, drawings and scripts.
#include "html_text.h"

#include <cstdint>
#include <cstdio>

namespace prefbase::tool {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD

// Length of the UTF-8 sequence that starts at text[at], or 0 when the bytes
// there are no valid sequence (overlong forms, surrogates and values beyond
// U+10FFFF included).
size_t sequence_length(std::string_view text, size_t at)
{
    // Bytes are read as unsigned char, so bytes 0x80 and above compare as the positive values that
    // the UTF-8 ranges below use.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    // The lead byte gives the length. 0xC0 and 0xC1 could only start overlong two-byte forms, and
    // continuation bytes 0x80 to 0xBF start nothing, so both get 0.
    size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    // A lead above 0xF4 would encode a value past U+10FFFF. A sequence that the end of the text
    // cuts short is refused as well.
    if (length == 0 || lead > 0xF4 || at + length > text.size())
        return 0;
    for (size_t i = 1; i < length; ++i)
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
    unsigned char second = byte(at + 1);
    // The second byte narrows what the lead allows. After 0xE0, below 0xA0 is overlong. After
    // 0xED, 0xA0 and up are surrogates. After 0xF0, below 0x90 is overlong. After 0xF4, 0x90 and
    // up exceed U+10FFFF.
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) || (lead == 0xF0 && second < 0x90) ||
        (lead == 0xF4 && second >= 0x90))
        return 0;
    return length;
}

// Only tab, line feed and carriage return are kept among the C0 controls; DEL counts as a control
// too.
bool is_control(unsigned char c) { return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F; }

} // namespace

std::string valid_utf8(std::string_view text)
{
    std::string valid;
    valid.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        size_t length = sequence_length(text, at);
        // A bad lead byte costs one byte only, and the next byte is tried as a fresh start.
        // "\xC3(" gives one U+FFFD and then "(", so the parenthesis is not swallowed.
        if (length == 0 || (length == 1 && is_control(static_cast<unsigned char>(text[at])))) {
            valid += kReplacement;
            at += length ? length : 1;
            continue;
        }
        valid.append(text, at, length);
        at += length;
    }
    return valid;
}

std::string html_escape(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    // Escaping runs on the validated bytes. Every byte of a multi-byte sequence is 0x80 or above,
    // so none matches the ASCII cases, and such characters pass through whole.
    for (char c : valid_utf8(text)) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&#39;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string script_string(std::string_view text)
{
    std::string quoted = "\"";
    const std::string valid = valid_utf8(text);
    for (size_t i = 0; i < valid.size(); ++i) {
        char c = valid[i];
        unsigned char byte = static_cast<unsigned char>(c);
        // U+2028 and U+2029 end a line inside older script strings.
        if (byte == 0xE2 && i + 2 < valid.size() && valid[i + 1] == '\x80' &&
            (valid[i + 2] == '\xA8' || valid[i + 2] == '\xA9')) {
            quoted += valid[i + 2] == '\xA8' ? "\\u2028" : "\\u2029";
            i += 2;
            continue;
        }
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20 || c == '<' || c == '>' || c == '&') {
            char escape[8];
            // Eight bytes hold the backslash, 'u', four hex digits and the terminator; a byte
            // never needs more than four digits.
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

std::string element_id(std::string_view name)
{
    std::string id;
    id.reserve(name.size());
    for (char c : name) {
        unsigned char byte = static_cast<unsigned char>(c);
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                     c == '-' || c == '.';
        if (plain) {
            id += c;
        } else {
            char escape[4];
            // Four bytes hold '~', two upper-case hex digits and the terminator. "a b" becomes
            // "a~20b". Because '~' itself is always escaped, each id maps back to exactly one
            // name.
            std::snprintf(escape, sizeof escape, "~%02X", byte);
            id += escape;
        }
    }
    // An empty name gives "~" alone. No other name yields it, because every '~' that escaping
    // writes is followed by two hex digits.
    return id.empty() ? "~" : id;
}

} // namespace prefbase::tool
