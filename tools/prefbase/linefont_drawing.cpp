// Line samples drawn from the current element tables of lfdcom.
#include "linefont_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "prefbase/linefont.h"
#include "html_text.h"

namespace prefbase::tool {
namespace {

// ---- Symbol names -----------------------------------------------------------
// The element tables keep a symbol's tag and factor, not its name. The
// library hands each name to the host's lookup as it decomposes a pattern,
// in pattern order, so a lookup that writes them down names the symbol
// elements of the pattern it was called for.

std::vector<std::string> g_symbolNames;

bool record_symbol(const LFD_symbol_name_s* symbol, const LFD_text256_s*, bool, uint32_t*, double*)
{
    // The counted length is clamped to the name buffer, so a negative or oversized len cannot read
    // past the name.
    int length = std::clamp(symbol->len, 0, LFD_MAX_SYMBOL_NAME);
    g_symbolNames.emplace_back(symbol->name, static_cast<size_t>(length));
    // Not found: with no part open the library keeps the symbol with tag 0
    // and factor 1.
    return false;
}

std::string counted(const char* text, int32_t length, int32_t capacity)
{
    // Same clamp as for symbol names: the stored length is trusted only within 0 and the row's
    // capacity.
    return std::string(text, static_cast<size_t>(std::clamp(length, 0, capacity)));
}

// Makes the font's pattern current again and reads its element tables.
FontSample read_font(int font)
{
    FontSample sample;
    // Definable index 0 is line font 2, so the six indices give the fonts 2 to 7 that FontSample
    // records.
    sample.lineFont = font + 2;
    // The name is read from row font + 1 of the name tables, while the pattern and flag are read
    // from row font of theirs.
    sample.name = counted(lfdcom.font_name[font + 1], lfdcom.font_name_length[font + 1],
                          static_cast<int32_t>(sizeof lfdcom.font_name[0]));
    sample.pattern = counted(lfdcom.font_pattern[font], lfdcom.font_pattern_length[font],
                             static_cast<int32_t>(sizeof lfdcom.font_pattern[0]));
    sample.flag = lfdcom.font_flag[font];

    // The recording lookup is registered and the name list is emptied before the pattern is made
    // current. This way the list holds only the names handed over for this font, and not those
    // left from the previous one.
    PREFBASE_frustrum_s hooks{record_symbol};
    PREFBASE_register_frustrum(&hooks);
    g_symbolNames.clear();
    // The library receives a writable copy, so sample.pattern keeps the text exactly as the tables
    // held it.
    std::string pattern = sample.pattern;
    if (LFD_make_line_font_pattern_current(font + 1, pattern.data(), false) != LFD_success)
        return sample; // a pattern the library refuses has no elements to draw

    // The n-th symbol element takes the n-th recorded name. If fewer names were recorded than
    // there are symbol elements, the remaining elements keep an empty name.
    size_t nextSymbol = 0;
    // The stored element count is clamped to the table size before indexing the element rows.
    int count = std::clamp(lfdcom.num_elements[font], 0, LFD_MAX_ELEMENTS);
    for (int i = 0; i < count; ++i) {
        FontElement element{lfdcom.element_type[font][i], lfdcom.magnitude[font][i], {}};
        if (element.kind == LFD_ELEMENT_SYMBOL && nextSymbol < g_symbolNames.size())
            element.symbol = g_symbolNames[nextSymbol++];
        sample.elements.push_back(element);
    }
    return sample;
}

// ---- Drawing ------------------------------------------------------------------

constexpr double kLineWidth = 600; // room for the repeated pattern
// The unit shrinks below this cap when the pattern's lengths would not fit in kLineWidth.
constexpr double kMaxUnit = 12;    // pixels per pattern unit at most
constexpr double kHeight = 34;
constexpr double kMiddle = 15;
constexpr double kPad = 4;
// Caps the number of repeats of a short pattern along the line.
constexpr int kMostPeriods = 12;

// A coordinate: two decimals at most, no trailing zeros.
std::string number(double value)
{
    char text[64];
    // NaN or infinity is written as 0, so an attribute never holds "nan" or "inf".
    std::snprintf(text, sizeof text, "%.2f", std::isfinite(value) ? value : 0.0);
    std::string shown = text;
    // "%.2f" always writes a '.', so stripping zeros can never eat integer digits. "2.50" becomes
    // "2.5", "10.00" becomes "10", and -0.001 gives "-0.00", then "-0", then "0".
    while (shown.back() == '0')
        shown.pop_back();
    if (shown.back() == '.')
        shown.pop_back();
    return shown == "-0" ? "0" : shown;
}

// A magnitude as the tables hold it: a count of units or a symbol factor.
std::string magnitude_text(double value)
{
    char text[64];
    // Up to ten significant digits, no trailing zeros: 1 gives "1", 0.25 gives "0.25".
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

// A symbol's width depends only on its name, not on the unit: "ARROW" gives 12 + 7 * 5 = 47
// pixels.
double symbol_width(const FontElement& element) { return 12 + 7.0 * static_cast<double>(element.symbol.size()); }

bool finite_length(const FontElement& element)
{
    // Symbols, and lengths that are zero, negative or not finite, get no width from the unit.
    return element.kind != LFD_ELEMENT_SYMBOL && std::isfinite(element.magnitude) && element.magnitude > 0;
}

struct Layout {
    double unit = 0;
    double period = 0;
    int periods = 1;
};

Layout layout_of(const FontSample& font)
{
    double units = 0;
    double symbols = 0;
    for (const FontElement& element : font.elements) {
        if (element.kind == LFD_ELEMENT_SYMBOL)
            symbols += symbol_width(element);
        else if (finite_length(element))
            units += element.magnitude;
    }
    Layout layout;
    // Example: DASH 4, SPACE 2 and symbol ARROW give units 6 and symbols 47, so room is max(553,
    // 120) = 553, unit is min(12, 92.2) = 12, period is 47 + 72 = 119, and periods is 600 / 119 =
    // 5. The floor of 120 keeps dashes visible when symbols fill the line.
    double room = std::max(kLineWidth - symbols, kLineWidth / 5);
    // With no length units (only symbols, or nothing at all) the unit is 0.
    layout.unit = units > 0 ? std::min(kMaxUnit, room / units) : 0;
    layout.period = symbols + layout.unit * units;
    // A period of 0 leaves one period, so the division is never by zero.
    if (layout.period > 0)
        layout.periods = std::clamp(static_cast<int>(kLineWidth / layout.period), 1, kMostPeriods);
    return layout;
}

std::string title_of(const FontElement& element)
{
    std::string kind = prefbase_linefont_element_name(element.kind);
    if (element.kind == LFD_ELEMENT_SYMBOL)
        return kind + " <" + element.symbol + "> factor " + magnitude_text(element.magnitude);
    return kind + " " + magnitude_text(element.magnitude);
}

// One element at x, `width` wide, marked with its kind and titled with its
// kind and magnitude.
std::string element_svg(const FontElement& element, double x, double width, double unit)
{
    std::string common = " data-kind=\"" + std::string(prefbase_linefont_element_name(element.kind)) + "\"";
    // The title is escaped because symbol names come from the files.
    std::string title = "<title>" + html_escape(title_of(element)) + "</title>";
    std::string y = number(kMiddle);
    switch (element.kind) {
    case LFD_ELEMENT_DASH:
        return "<line class=\"el dash\"" + common + " x1=\"" + number(x) + "\" y1=\"" + y + "\" x2=\"" +
               number(x + width) + "\" y2=\"" + y + "\" stroke=\"#1d1d1f\" stroke-width=\"2.5\">" + title + "</line>";
    case LFD_ELEMENT_DOT: {
        // One round dot in the middle of each unit.
        double first = x + unit / 2;
        // The dash array "0 unit" draws zero-length dashes that round caps turn into dots, one
        // unit apart. With x = 0, width 36 and unit 12, the dots fall at 6, 18 and 30. The added
        // 0.01 gives the last dot a line to sit on. Keeping the gap at least 0.01 avoids a "0 0"
        // dash array.
        double last = std::max(first, x + width - unit / 2) + 0.01;
        return "<line class=\"el dot\"" + common + " x1=\"" + number(first) + "\" y1=\"" + y + "\" x2=\"" +
               number(last) + "\" y2=\"" + y + "\" stroke=\"#1d1d1f\" stroke-width=\"3\" stroke-linecap=\"round\"" +
               " stroke-dasharray=\"0 " + number(std::max(unit, 0.01)) + "\">" + title + "</line>";
    }
    case LFD_ELEMENT_SYMBOL: {
        std::string label = html_escape(element.symbol);
        // The box is inset one pixel on each side, and the label is centred in it.
        return "<g class=\"el symbol\"" + common + " data-symbol=\"" + label + "\">" + title + "<rect x=\"" +
               number(x + 1) + "\" y=\"" + number(kMiddle - 9) + "\" width=\"" + number(width - 2) +
               "\" height=\"18\" rx=\"3\" fill=\"#eef4ff\" stroke=\"#2a5db0\"/><text x=\"" + number(x + width / 2) +
               "\" y=\"" + number(kMiddle + 4) + "\" text-anchor=\"middle\" font-size=\"11\" fill=\"#2a5db0\">" +
               label + "</text></g>";
    }
    default: // a space, or a kind the tables should not hold: room, no ink
        return "<rect class=\"el space\"" + common + " x=\"" + number(x) + "\" y=\"" + number(kMiddle - 6) +
               "\" width=\"" + number(width) + "\" height=\"12\" fill=\"transparent\">" + title + "</rect>";
    }
}

struct Drawing {
    std::string body;
    double width = 0;
};

Drawing draw(const FontSample& font, const std::string& id)
{
    Layout layout = layout_of(font);
    Drawing drawing;
    // Only the first period is drawn in full, under `id`; each repeat is a <use> of it, shifted by
    // k whole periods.
    std::string period = "<g class=\"period\" id=\"" + html_escape(id) + "\">";
    double x = 0;
    for (const FontElement& element : font.elements) {
        // Symbols take their fixed width, lengths take magnitude times unit, and anything else
        // takes no room.
        double width = element.kind == LFD_ELEMENT_SYMBOL ? symbol_width(element)
                       : finite_length(element)           ? element.magnitude * layout.unit
                                                          : 0;
        period += element_svg(element, x, width, layout.unit);
        x += width;
    }
    period += "</g>";
    // Everything is shifted right by kPad, which matches the 2 * kPad added to the width below.
    drawing.body = "<g transform=\"translate(" + number(kPad) + ",0)\">" + period;
    for (int k = 1; k < layout.periods; ++k)
        drawing.body += "<use href=\"#" + html_escape(id) + "\" x=\"" + number(k * layout.period) + "\"/>";
    // A bracket under the first period.
    std::string bottom = number(kHeight - 4);
    // The bracket runs from 0 to one period, marking a single repeat of the pattern.
    drawing.body += "<path class=\"bracket\" d=\"M0 " + number(kHeight - 8) + "V" + bottom + "H" +
                    number(layout.period) + "V" + number(kHeight - 8) +
                    "\" fill=\"none\" stroke=\"#9aa3ad\" stroke-width=\"1\"/></g>";
    // In the layout example, 5 * 119 + 8 = 603 pixels.
    drawing.width = layout.periods * layout.period + 2 * kPad;
    return drawing;
}

std::string sample_element(const FontSample& font, const std::string& id, double x, double y)
{
    Drawing drawing = draw(font, id);
    // A font with no elements still gets a sample 2 * kPad wide.
    std::string width = number(std::max(drawing.width, 2 * kPad));
    // Position attributes are written only for a sample nested in a larger drawing; an inline
    // sample at 0,0 gets none.
    std::string position = x != 0 || y != 0 ? " x=\"" + number(x) + "\" y=\"" + number(y) + "\"" : "";
    return "<svg class=\"sample\"" + position + " data-font=\"" + html_escape(font.name) + "\" data-elements=\"" +
           std::to_string(font.elements.size()) + "\" width=\"" + width + "\" height=\"" + number(kHeight) +
           "\" viewBox=\"0 0 " + width + " " + number(kHeight) + "\" role=\"img\" aria-label=\"" +
           html_escape(font.name + ": " + elements_text(font)) + "\">" + drawing.body + "</svg>";
}

} // namespace

void register_unverified_symbols()
{
    // Static storage keeps the registered hooks alive after this function returns.
    static const PREFBASE_frustrum_s hooks{
        [](const LFD_symbol_name_s*, const LFD_text256_s*, bool, uint32_t*, double*) { return false; }};
    PREFBASE_register_frustrum(&hooks);
}

std::vector<FontSample> current_definition_fonts()
{
    std::vector<FontSample> fonts;
    for (int font = 0; font < FONT_NUM_DEFINABLE; ++font)
        fonts.push_back(read_font(font));
    return fonts;
}

std::vector<FontSample> built_in_fonts()
{
    // The built-in definition is made current first, and the same reading path as
    // current_definition_fonts then takes its tables.
    LFD_make_qk_dflt_line_font_def_current(false);
    return current_definition_fonts();
}

std::string elements_text(const FontSample& font)
{
    std::string text;
    for (const FontElement& element : font.elements) {
        // The separator goes only between elements, so the text has no leading comma.
        text += text.empty() ? "" : ", ";
        text += prefbase_linefont_element_name(element.kind);
        if (element.kind == LFD_ELEMENT_SYMBOL)
            text += " <" + element.symbol + ">";
        text += " " + magnitude_text(element.magnitude);
    }
    return text;
}

std::string sample_svg(const FontSample& font, const std::string& id) { return sample_element(font, id, 0, 0); }

std::string fonts_svg_document(const std::vector<FontSample>& fonts, const std::string& title)
{
    constexpr double kRow = 64;
    constexpr double kTop = 30;
    // The width is 600 + 8 + 20 = 628 whatever the fonts.
    double width = kLineWidth + 2 * kPad + 20;
    // Each font takes a 64-pixel row under the title. Two fonts give 30 + 128 + 8 = 166.
    double height = kTop + kRow * static_cast<double>(fonts.size()) + 8;
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      number(width) + "\" height=\"" + number(height) + "\" viewBox=\"0 0 " + number(width) + " " +
                      number(height) +
                      "\" font-family=\"DejaVu Sans Mono, monospace\">\n"
                      "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n"
                      "<text x=\"10\" y=\"20\" font-size=\"14\" font-weight=\"bold\">" +
                      html_escape(title) + "</text>\n";
    double y = kTop;
    for (const FontSample& font : fonts) {
        std::string heading = "font " + std::to_string(font.lineFont) + "  " + font.name + "  \"" + font.pattern + "\"";
        // The heading is escaped as a whole, name and pattern from the files included. xml:space
        // keeps its double spaces.
        svg += "<text x=\"10\" y=\"" + number(y + 14) + "\" font-size=\"12\" xml:space=\"preserve\">" +
               html_escape(heading) + "</text>\n";
        // The ids "font2" to "font7" differ per font, so the <use> repeats of one sample never
        // refer to another sample in the same document.
        svg += sample_element(font, "font" + std::to_string(font.lineFont), 6, y + 20) + "\n";
        y += kRow;
    }
    return svg + "</svg>\n";
}

} // namespace prefbase::tool
