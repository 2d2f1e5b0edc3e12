// The catalogue as the tool walks it, where a value came from, and the
// defaults files read again entry by entry.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine_tool.h"
#include "prefbase/plot.h"
#include "template_text.h"

namespace prefbase::tool {
namespace {

// Compares byte by byte through std::tolower on unsigned char values, so a byte above 127 never
// reaches tolower as a negative number; names of different lengths never match.
bool same_ignoring_case(const std::string& left, const std::string& right)
{
    return left.size() == right.size() &&
           std::equal(left.begin(), left.end(), right.begin(),
                      [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

} // namespace

// The names come out in the library's module order, index 0 up to prefbase_module_count() - 1, the
// same indices that declared_defaults walks.
std::vector<std::string> declaring_module_names()
{
    std::vector<std::string> names;
    for (int module = 0; module < prefbase_module_count(); ++module)
        names.emplace_back(prefbase_module_name(module));
    return names;
}

// Returns the name as the library spells it, so "CAM" against a module "cam" gives "cam"; gives
// nothing when no module matches.
std::optional<std::string> module_named(const std::string& name)
{
    for (const std::string& module : declaring_module_names())
        if (same_ignoring_case(module, name))
            return module;
    return std::nullopt;
}

// On a match the argument is rewritten to the library's spelling, so later exact comparisons such
// as the one in declared_defaults find it; otherwise the message lists every module,
// comma-separated.
CLI::Validator module_name_check()
{
    return CLI::Validator(
        [](std::string& text) {
            std::optional<std::string> module = module_named(text);
            if (!module)
                return "no module " + text + " (one of: " + [] {
                    std::string all;
                    for (const std::string& name : declaring_module_names())
                        all += (all.empty() ? "" : ", ") + name;
                    return all;
                }() + ")";
            text = *module;
            return std::string();
        },
        "MODULE");
}

// Module order first, then each module's declaration order; an empty list keeps every module,
// otherwise a module is kept only when its exact spelling is in the list.
std::vector<Declared> declared_defaults(const std::vector<std::string>& modules)
{
    std::vector<Declared> declared;
    for (int module = 0; module < prefbase_module_count(); ++module) {
        std::string name = prefbase_module_name(module);
        if (!modules.empty() && std::find(modules.begin(), modules.end(), name) == modules.end())
            continue;
        for (int position = 0; position < prefbase_default_count(module); ++position)
            declared.push_back(prefbase_default_at(module, position));
    }
    return declared;
}

std::vector<Declared> declared_defaults_by_name(const std::vector<std::string>& modules)
{
    std::vector<Declared> declared = declared_defaults(modules);
    // Byte order, as the tables sort; equal names keep their declaration order.
    std::stable_sort(declared.begin(), declared.end(), [](Declared left, Declared right) {
        // The module index decides first, so names are sorted only within a module; strcmp
        // compares bytes, so "Zoom" sorts before "angle".
        return left->module_index < right->module_index ||
               (left->module_index == right->module_index && std::strcmp(left->name, right->name) < 0);
    });
    return declared;
}

// In the order declared_defaults gives, so a name declared more than once appears once per
// declaration.
std::vector<std::string> declared_names()
{
    std::vector<std::string> names;
    for (Declared entry : declared_defaults())
        names.emplace_back(entry->full_name);
    return names;
}

// Only the plot's node-name and plotter-name defaults are asked about, and each is kept only when
// the library answers exactly 1.
std::vector<std::string> read_by_name_defaults()
{
    std::vector<std::string> names;
    for (const char* name : {PLOT_NODE_NAME_DEFAULT, PLOT_PLOTTER_NAME_DEFAULT})
        if (prefbase_read_by_name(name) == 1)
            names.emplace_back(name);
    return names;
}

prefbase_setting_s setting_of(Declared entry)
{
    // Value-initialised, so any field prefbase_default_setting does not write reads as zero or
    // null.
    prefbase_setting_s setting{};
    prefbase_default_setting(entry, &setting);
    return setting;
}

std::optional<prefbase_setting_s> undeclared_setting(const std::string& fullName)
{
    // A linear, case-sensitive search: an index the library reports an error for is skipped, and
    // the first matching name wins.
    for (int i = 0; i < prefbase_undeclared_count(); ++i) {
        const char* name = nullptr;
        prefbase_setting_s setting{};
        if (prefbase_undeclared_setting(i, &name, &setting) == PREFBASE_OK && fullName == name)
            return setting;
    }
    return std::nullopt;
}

std::string describe_place(const prefbase_place_s& place)
{
    std::string line = "line " + std::to_string(place.line);
    return place.path ? std::string(place.path) + ", " + line : line;
}

std::string location(const prefbase_place_s& place)
{
    return std::string(place.path ? place.path : "(no file)") + ":" + std::to_string(place.line);
}

// A value counts as changed only when it converts, differs from the built-in by the library's
// comparison, and is not the template's text for the built-in; a value that does not convert never
// counts.
bool differs_from_built_in(Declared entry, const std::string& value)
{
    if (prefbase_value_converts(entry, value.c_str()) != 1)
        return false;
    if (prefbase_same_value(entry, value.c_str(), entry->built_in) == 1)
        return false;
    // A site that wrote what the template writes for a built-in value that
    // no file can carry changed nothing.
    return value != template_value(entry).text;
}

bool refuses(Declared entry, const std::string& text)
{
    // Refused means the text does not convert, is not the template's text for the built-in value,
    // and is not an empty text for a default whose built-in is itself empty.
    return prefbase_value_converts(entry, text.c_str()) == 0 && text != template_value(entry).text &&
           !(text.empty() && entry->built_in[0] == '\0');
}

std::string refusal_of(Declared entry, const std::string& text)
{
    // Checked before the type, so an empty value gets this reason whatever the default's type.
    if (text.empty())
        return "an empty value gives none";
    switch (entry->type) {
    case QK_VALUE:
    case QK_VALUE_BF:
        return "not a keyword of this default";
    case QK_COLOR:
        return entry->keywords ? "neither a keyword of this default nor a colour number 1 to 216"
                               : "not a colour number 1 to 216";
    case QK_FINTEGER:
    case QK_FINTEGER_BF:
    case QK_FREAL:
    case QK_ANGLE:
        return "not a number";
    case QK_LIST:
    case QK_DIR_LIST:
        return "no items";
    default:
        return "gives no " + type_name(entry->type);
    }
}

std::string type_name(int type) { return prefbase_type_name(type); }

std::string block_place(const char* block, int offset)
{
    // A null block means the target is in library storage; otherwise the text reads like "common
    // +16".
    return block ? std::string(block) + " +" + std::to_string(offset) : std::string("library storage");
}

std::string target_place(Declared entry)
{
    // A default with no target gives an empty text, not a place.
    if (entry->target.kind == PREFBASE_TARGET_NONE)
        return {};
    return block_place(entry->target.block, entry->target.offset);
}

namespace {

// Carries the file and the caller's callback through the library's void pointer; both point at
// for_each_setting's locals, so they are valid only during that scan.
struct Visit {
    const DefaultsFile* file;
    const std::function<void(const Setting&)>* visit;
};

void visit_entry(const prefbase_entry_s* entry, void* context)
{
    const auto* visit = static_cast<const Visit*>(context);
    (*visit->visit)({visit->file->index, visit->file->path, entry->name, entry->value, entry->line});
}

} // namespace

void for_each_setting(const std::vector<DefaultsFile>& files, const std::function<void(const Setting&)>& visit)
{
    for (const DefaultsFile& file : files) {
        Visit context{&file, &visit};
        // A file with an empty path is skipped, and the scan's status is not looked at, so a file
        // that fails does not stop the walk.
        if (!file.path.empty())
            prefbase_scan_file(file.path.c_str(), visit_entry, nullptr, &context);
    }
}

} // namespace prefbase::tool
