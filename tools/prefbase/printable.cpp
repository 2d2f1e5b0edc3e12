// Escaping what a terminal must not be sent raw.
#include "printable.h"

#include <cstdio>

namespace prefbase::tool {
namespace {

// The length of the valid UTF-8 sequence at `at` (not overlong, no
// surrogate, at most U+10FFFF), or 0.
size_t utf8_length(std::string_view bytes, size_t at)
{
    // printable calls this only for bytes from 0x80 up, and the lead alone claims the length: 4
    // from F0, 3 from E0, otherwise 2.
    auto byte = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    unsigned char lead = byte(at);
    size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // Continuation bytes and the overlong leads C0 and C1 fall below C2, leads above F4 would pass
    // U+10FFFF, and a sequence cut off by the end of the text gives 0.
    if (lead < 0xC2 || lead > 0xF4 || at + length > bytes.size())
        return 0;
    for (size_t i = 1; i < length; ++i)
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
    unsigned char second = byte(at + 1);
    // E2 82 AC gives 3, but ED A0 80, a surrogate, gives 0, so printable escapes ED and then A0
    // and 80 one at a time.
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
        (lead == 0xF4 && second > 0x8F))
        return 0;
    return length;
}

std::string escape(unsigned char byte)
{
    switch (byte) {
    case '\\':
        return "\\\\";
    case '\t':
        return "\\t";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    default:
        char text[5];
        std::snprintf(text, sizeof text, "\\x%02x", byte);
        return text;
    }
}

} // namespace

std::string printable(std::string_view bytes)
{
    std::string shown;
    for (size_t at = 0; at < bytes.size();) {
        auto byte = static_cast<unsigned char>(bytes[at]);
        // Doubling the backslash keeps a real tab, shown as \t, apart from the two typed
        // characters backslash and t, which show as \\t.
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            shown += bytes[at++];
        } else if (size_t length = byte >= 0x80 ? utf8_length(bytes, at) : 0; length > 0) {
            shown.append(bytes.substr(at, length));
            at += length;
        } else {
            shown += escape(byte);
            ++at;
        }
    }
    return shown;
}

} // namespace prefbase::tool
