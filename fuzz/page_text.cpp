// Fuzz target: the texts and drawings that the reference site writes. Any
// bytes, escaped for a page, come out as valid UTF-8 without a character that
// could open markup or an attribute; as a script string they stay one string;
// as an element id they use the id alphabet and decode back to the bytes.
// The same bytes as the elements of a line font (kind, magnitude, symbol
// name) draw one marked node per element, with finite coordinates.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz/fuzz_support.h"
#include "prefbase/linefont.h"
#include "tools/prefbase/html_text.h"
#include "tools/prefbase/linefont_drawing.h"

namespace {

using prefbase::fuzz::require;
namespace tool = prefbase::tool;

bool is_valid_utf8(const std::string& text) { return tool::valid_utf8(text) == text; }

void check_html(const std::string& escaped)
{
    require(is_valid_utf8(escaped), "escaped text is not valid UTF-8");
    require(escaped.find_first_of("<>\"'") == std::string::npos, "markup character left in escaped text");
    for (size_t at = escaped.find('&'); at != std::string::npos; at = escaped.find('&', at + 1)) {
        bool entity = false;
        for (const char* name : {"&amp;", "&lt;", "&gt;", "&quot;", "&#39;"})
            entity = entity || escaped.compare(at, std::strlen(name), name) == 0;
        require(entity, "bare ampersand in escaped text");
    }
}

void check_script(const std::string& quoted)
{
    require(quoted.size() >= 2 && quoted.front() == '"' && quoted.back() == '"', "script string not quoted");
    require(is_valid_utf8(quoted), "script string is not valid UTF-8");
    for (size_t i = 1; i + 1 < quoted.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(quoted[i]);
        require(c >= 0x20 && c != '<' && c != '>' && c != '&', "raw control or markup character in script string");
        require(!(c == 0xE2 && quoted.compare(i, 2, "\xE2\x80") == 0 && i + 2 < quoted.size() &&
                  (quoted[i + 2] == '\xA8' || quoted[i + 2] == '\xA9')),
                "raw line separator in script string");
        if (c == '\\') {
            ++i; // the escaped character
            require(i + 1 < quoted.size(), "escape runs into the closing quote");
        } else {
            require(c != '"', "unescaped quote ends the script string early");
        }
    }
}

void check_id(const std::string& bytes, const std::string& id)
{
    if (bytes.empty()) {
        require(id == "~", "the empty name has no id of its own");
        return;
    }
    std::string decoded;
    for (size_t i = 0; i < id.size(); ++i) {
        char c = id[i];
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.') {
            decoded += c;
            continue;
        }
        require(c == '~' && i + 2 < id.size() && std::isxdigit(static_cast<unsigned char>(id[i + 1])) &&
                    std::isxdigit(static_cast<unsigned char>(id[i + 2])),
                "id character outside the alphabet");
        decoded += static_cast<char>(std::stoi(id.substr(i + 1, 2), nullptr, 16));
        i += 2;
    }
    require(decoded == bytes, "id does not decode to its name");
}

// Elements from the bytes: three bytes each for kind, magnitude and the
// length of a symbol name taken from the bytes that follow.
tool::FontSample font_of(const uint8_t* data, size_t size)
{
    tool::FontSample font;
    font.name = "FUZZ";
    for (size_t at = 0; at + 3 <= size && font.elements.size() < LFD_MAX_ELEMENTS;) {
        tool::FontElement element;
        element.kind = data[at] % 6; // the four kinds and two the tables should never hold
        static const double magnitudes[] = {0, 1, 2.5, 132, 2147483647.0, 1e300, -1, NAN, INFINITY};
        element.magnitude = magnitudes[data[at + 1] % (sizeof magnitudes / sizeof magnitudes[0])];
        size_t length = std::min<size_t>(data[at + 2] % 9, size - at - 3);
        element.symbol.assign(reinterpret_cast<const char*>(data) + at + 3, length);
        font.elements.push_back(element);
        at += 3 + length;
    }
    return font;
}

// The SVG without the attributes that carry names: a name may end in text
// that looks like the start of a coordinate, which its closing quote would
// complete.
std::string without_named_attributes(std::string svg)
{
    for (const char* attribute : {" data-symbol=\"", " data-font=\"", " aria-label=\""})
        for (size_t at = svg.find(attribute); at != std::string::npos; at = svg.find(attribute, at)) {
            size_t end = svg.find('"', at + std::strlen(attribute));
            require(end != std::string::npos, "attribute value not closed");
            svg.erase(at, end + 1 - at);
        }
    return svg;
}

void check_sample(const tool::FontSample& font)
{
    std::string svg = tool::sample_svg(font, "f");
    require(is_valid_utf8(svg), "sample is not valid UTF-8");
    size_t marked = 0;
    for (size_t at = svg.find("class=\"el "); at != std::string::npos; at = svg.find("class=\"el ", at + 1))
        ++marked;
    require(marked == font.elements.size(), "sample does not mark one node per element");
    svg = without_named_attributes(svg);
    for (const char* attribute : {" x=\"", " x1=\"", " x2=\"", " y=\"", " width=\"", " stroke-dasharray=\"0 "})
        for (size_t at = svg.find(attribute); at != std::string::npos; at = svg.find(attribute, at + 1)) {
            const char* value = svg.c_str() + at + std::strlen(attribute);
            char* end = nullptr;
            double number = std::strtod(value, &end);
            require(end != value && *end == '"' && std::isfinite(number), "coordinate not a finite number");
        }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string bytes(reinterpret_cast<const char*>(data), size);
    check_html(tool::html_escape(bytes));
    check_script(tool::script_string(bytes));
    check_id(bytes, tool::element_id(bytes));
    check_sample(font_of(data, size));
    return 0;
}
