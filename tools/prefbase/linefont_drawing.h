// Line fonts drawn as line samples: the elements that the library's pattern
// decomposition leaves in the current element tables, at their lengths.
#ifndef PREFBASE_TOOL_LINEFONT_DRAWING_H
#define PREFBASE_TOOL_LINEFONT_DRAWING_H

#include <string>
#include <vector>

namespace prefbase::tool {

// One element of a decomposed pattern: its kind (LFD_ELEMENT_*), its
// magnitude (length in pattern units, or the symbol factor) and, for a
// symbol, the name the pattern gives it.
struct FontElement {
    int kind = 0;
    double magnitude = 0.0;
    std::string symbol;
};

// A definable font of a definition.
struct FontSample {
    int lineFont = 0; // 2 to 7
    std::string name;
    std::string pattern;
    int flag = 0; // 1 'Y', 0 'N', 2 built in
    std::vector<FontElement> elements;
};

// Stands in for the host's symbol lookup with no part open, as the tool has
// none: the library keeps each symbol unverified (tag 0, factor 1) instead
// of refusing the pattern.
void register_unverified_symbols();

// The six definable fonts of the current definition (lfdcom). Each pattern
// is made current again, so its element tables are the library's own
// decomposition; the symbol names are those the library hands to the symbol
// lookup, in order. No part is open: symbols are kept unverified.
std::vector<FontSample> current_definition_fonts();

// The six built-in fonts, as the library makes them current.
std::vector<FontSample> built_in_fonts();

// "SPACE 1, DASH 1, SYMBOL <ARROW> 1" for a font's elements.
std::string elements_text(const FontSample& font);

// An inline <svg> line sample of one font: one period of the pattern, each
// element one marked node (class "el", data-kind), then the pattern repeated
// to fill the sample. data-elements gives the element count; `id` names the
// first period, which the repeats refer to (unique within a page).
std::string sample_svg(const FontSample& font, const std::string& id);

// A standalone SVG document with every font: name, pattern and sample.
std::string fonts_svg_document(const std::vector<FontSample>& fonts, const std::string& title);

} // namespace prefbase::tool

#endif // PREFBASE_TOOL_LINEFONT_DRAWING_H
