// A symbol lookup for the line-font tests, and decomposed patterns written
// compactly as (kind, magnitude) pairs.
#ifndef PREFBASE_TESTS_LINEFONT_SUPPORT_H
#define PREFBASE_TESTS_LINEFONT_SUPPORT_H

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "prefbase/linefont.h"

namespace prefbase::testing {

// Knows the symbols ARROW (tag 77, factor 2.5) and MARK8CHR; remembers the
// last name and symbol file it was asked for.
struct SymbolLookup {
    static inline std::string lastName;
    static inline std::string lastFile;
    static inline int calls = 0;

    static bool find(const LFD_symbol_name_s* name, const LFD_text256_s* file, bool, uint32_t* sb_object,
                     double* factor)
    {
        ++calls;
        lastName.assign(name->name, static_cast<size_t>(name->len));
        lastFile.assign(file->text, static_cast<size_t>(file->length));
        if (lastName == "ARROW") {
            *sb_object = 77;
            *factor = 2.5;
            return true;
        }
        if (lastName == "MARK8CHR") {
            *sb_object = 8;
            *factor = 1.5;
            return true;
        }
        return false;
    }

    static void install()
    {
        static const PREFBASE_frustrum_s hooks{find};
        PREFBASE_register_frustrum(&hooks);
        calls = 0;
    }
};

struct Element {
    int kind;
    double magnitude;
    bool operator==(const Element& other) const { return kind == other.kind && magnitude == other.magnitude; }
};

inline std::ostream& operator<<(std::ostream& out, const Element& element)
{
    return out << "{" << element.kind << ", " << element.magnitude << "}";
}

inline constexpr int S = LFD_ELEMENT_SPACE;
inline constexpr int D = LFD_ELEMENT_DASH;
inline constexpr int P = LFD_ELEMENT_DOT;
inline constexpr int Y = LFD_ELEMENT_SYMBOL;

// The current elements of definable font `font` (1 to 6).
inline std::vector<Element> current_elements(int font)
{
    std::vector<Element> elements;
    for (int i = 0; i < lfdcom.num_elements[font - 1]; ++i)
        elements.push_back({lfdcom.element_type[font - 1][i], lfdcom.magnitude[font - 1][i]});
    return elements;
}

} // namespace prefbase::testing

#endif // PREFBASE_TESTS_LINEFONT_SUPPORT_H
