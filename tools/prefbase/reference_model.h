// What the reference of the catalogue shows: every declared default with
// what its descriptor declares, its twins and its load target, and, when
// defaults files are loaded, what they set and what validation says.
#ifndef PREFBASE_TOOL_REFERENCE_MODEL_H
#define PREFBASE_TOOL_REFERENCE_MODEL_H

#include <string>
#include <vector>

#include "engine_tool.h"
#include "linefont_drawing.h"

namespace prefbase::tool::reference {

struct Keyword {
    std::string text;
    int value = 0;
};

// One limit of a bounds test, as declared, and the number validation
// compares with (integer types round the limit, halves upward).
struct Bound {
    bool lower = false;
    bool inclusive = false;
    double limit = 0.0;
    std::string compared; // "" when it is the limit itself
};

// A default's twin: the full name and whether a table declares it.
struct Twin {
    std::string fullName;
    bool declared = false;
};

struct Entry {
    std::string fullName;
    std::string type;    // display name
    std::string builtIn; // built-in value text
    std::string test;    // what validation checks, in words; "" for none
    std::vector<Keyword> keywords;
    std::vector<Bound> bounds;
    Twin unitTwin;        // "_EU" <-> "_MU"
    Twin platformTwin;    // "_WIN" <-> "_UNX"
    std::string unitNote; // which unit rule loads or answers it
    std::string platformNote;
    std::string target; // block, offset and layout; "" when never written
    std::string place;  // block and offset alone ("acom +184"), for the search
    bool loads = false; // loading writes the target on this platform

    // Only with defaults files.
    bool set = false;
    int setCount = 0;
    std::string loaded; // the value text the files set last
    std::string file;   // path of the file that set it last
    int line = 0;
    bool changed = false; // set to something other than the built-in value
    // The text gives the default no value, so the engine loads the built-in
    // value instead; `refusal` says why in words.
    bool refused = false;
    std::string refusal;
    std::vector<std::string> warnings;
};

struct Module {
    std::string name;
    std::vector<Entry> entries;
};

struct FontSection {
    std::string id; // element id prefix, unique within the page
    std::string title;
    std::string note; // where the fonts come from
    std::vector<FontSample> fonts;
};

struct Site {
    std::vector<Module> modules; // the catalogue's twenty, in its order
    bool withDefaults = false;
    std::vector<std::string> files; // the seven files, in loading order
    int warningCount = 0;
    std::vector<FontSection> fonts;
};

// The catalogue as declared. With the files the engine was started on,
// their values, origins and validation warnings are added (validation runs
// here and prints nothing), and the New module lists what the files set that
// no table declares. New also lists the names the library reads by name,
// set or not.
Site collect_site(const std::vector<DefaultsFile>* files);

// The built-in fonts, and with defaults files the default line-font
// definition that they establish.
std::vector<FontSection> collect_fonts(bool withDefaults);

} // namespace prefbase::tool::reference

#endif // PREFBASE_TOOL_REFERENCE_MODEL_H
