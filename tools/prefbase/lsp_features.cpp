// The language features of the server: completion, hover, definition,
// references, code actions, document symbols and inlay hints. Each reads
// the document's text as the editor holds it and the site it belongs to.
#include <algorithm>
#include <cctype>
#include <map>

#include "closest_names.h"
#include "engine_tool.h"
#include "lsp_server.h"
#include "lsp_text.h"
#include "name_search.h"

namespace prefbase::tool::lsp {
namespace {

enum CompletionKind { kModuleItem = 9, kPropertyItem = 10, kValueItem = 12 };
enum SymbolKind { kModuleSymbol = 2, kPropertySymbol = 7 };
// Completion lists are long enough to choose from; typing more narrows them.
constexpr size_t kMostCompletions = 100;

// Where a request points: the document, its text and the cursor. A
// position past a line's end or past the last line stands at that end.
struct Cursor {
    // The document's path, as the request names it.
    std::string path;
    std::string text;
    // The cursor after clamping, so it always stands inside the text.
    Position position;
    // A view into this object's own `text`: `range` measures it against `text.data()`, so the two
    // must stay together.
    std::string_view line; // the protocol line, pointing into `text`
    size_t offset = 0;     // bytes into the line
    // Differs from the protocol line when earlier values run on over backslash-joined lines, which
    // entries count as one.
    int readerLine = 0;    // the reader's line (from 1) the cursor stands on

    // The range of bytes [first, last) of the cursor's line.
    Json range(size_t first, size_t last) const
    {
        // The line's byte offset in the whole text, so that [first, last) of the line becomes
        // offsets into the text.
        size_t start = static_cast<size_t>(line.data() - text.data());
        return offset_range(text, start + first, start + last);
    }
};

Cursor cursor_of(const Server& server, const Json& params)
{
    Cursor cursor;
    cursor.path = Server::document_path(params);
    cursor.text = server.text_of(cursor.path);
    Position asked = position_from(params.contains("position") ? params["position"] : Json(), "position");
    // The asked position becomes a byte offset, and is read back as a position, so a position past
    // a line's end or past the last line is replaced by the place it stands at.
    size_t at = offset_of(cursor.text, asked);
    cursor.position = position_at(cursor.text, at);
    cursor.line = protocol_line(cursor.text, cursor.position.line);
    // Bytes from the start of the protocol line to the cursor; word and colon searches run on the
    // line up to this offset.
    cursor.offset = at - static_cast<size_t>(cursor.line.data() - cursor.text.data());
    cursor.readerLine = reader_line_at(cursor.text, at);
    return cursor;
}

// The entry whose colon stands on the cursor's line.
std::optional<Entry> entry_at(const Cursor& cursor)
{
    // `entry.line` is the reader line of the entry's colon, so a cursor on a joined value line
    // finds no entry. The first named entry on that line is taken.
    for (const Entry& entry : entries_of(cursor.text))
        if (entry.line == cursor.readerLine && !entry.name.empty())
            return entry;
    return std::nullopt;
}

// The range of `name` on line `line` (from 0), or the whole line.
Json name_range(const std::string& text, int line, const std::string& name)
{
    std::string_view shown = line_of(text, line);
    // The first occurrence on the line is taken, even where the name also appears inside a longer
    // word before it.
    size_t at = shown.find(name);
    return at == std::string_view::npos ? whole_line(text, line) : line_range(text, line, at, at + name.size());
}

// The entry on reader line `line` (from 0): its name through the end of its
// value, comment left out; the whole line where the name is not found.
Json entry_range(const std::string& text, int line, const std::string& name)
{
    std::string_view shown = line_of(text, line);
    size_t at = shown.find(name);
    if (at == std::string_view::npos)
        return whole_line(text, line);
    // The line's offset in the text; `end` starts just after the name.
    size_t start = static_cast<size_t>(shown.data() - text.data());
    size_t end = start + at + name.size();
    size_t colon = shown.find(':', at + name.size());
    // The value is taken in only where a colon follows the name and no '!' comes before that
    // colon; `find` gives npos when there is no '!', and npos is larger than any colon.
    if (colon != std::string_view::npos && shown.find('!', at + name.size()) > colon)
        end = std::max(end, value_end(text, start + colon + 1));
    return offset_range(text, start + at, end);
}

// ---- Where the site sets a name ------------------------------------------------

struct Place {
    std::string path;
    int line = 0;
};

// Files are walked in the site's order and entries in text order, so the last place is the last
// setting of the name; `definition` relies on that.
std::vector<Place> places_of(const Server& server, const std::string& path, const std::string& name)
{
    std::vector<Place> places;
    for (const std::string& file : site_of(path).paths)
        for (const Entry& entry : entries_of(server.text_of(file)))
            if (entry.name == name)
                places.push_back({file, entry.line});
    return places;
}

Json location_of(const Server& server, const Place& place, const std::string& name)
{
    // Entry lines count from 1, and `name_range` counts from 0.
    return {{"uri", server.uri_of(place.path)},
            {"range", name_range(server.text_of(place.path), place.line - 1, name)}};
}

// ---- Completion -------------------------------------------------------------------

std::string lowered(std::string_view text)
{
    std::string lower(text);
    // The character passes through unsigned char, since `std::tolower` is undefined for negative
    // values other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

std::string detail_of(Declared entry)
{
    // An empty built-in value is shown as "(empty)" rather than as nothing.
    return type_name(entry->type) + ", built-in " + (entry->built_in[0] ? entry->built_in : "(empty)");
}

const std::vector<SearchCandidate>& name_candidates()
{
    // Built once, on first use, from the declared defaults whose `repeat` is 0. The second field
    // is the module's length plus one for the underscore after it.
    static const std::vector<SearchCandidate> candidates = [] {
        std::vector<SearchCandidate> all;
        for (Declared entry : declared_defaults())
            if (entry->repeat == 0)
                all.push_back({entry->full_name, std::string(entry->module).size() + 1, {}});
        return all;
    }();
    return candidates;
}

// Zero-padded to six digits, so that sorting as text follows the rank: rank 7 gives "000007", and
// rank 42 gives "000042". With at most 100 completions, every rank fits.
std::string sort_key(size_t rank)
{
    std::string digits = std::to_string(rank);
    return std::string(6 - std::min<size_t>(6, digits.size()), '0') + digits;
}

Json edit_item(const std::string& label, int kind, const std::string& detail, const std::string& sortText,
               const Json& range)
{
    // `filterText` is the label, and the edit replaces the typed word with the label, not only
    // inserting after it.
    return {{"label", label},       {"kind", kind},        {"detail", detail},
            {"sortText", sortText}, {"filterText", label}, {"textEdit", {{"range", range}, {"newText", label}}}};
}

// Module prefixes rank before names: choosing one narrows the list to a
// module's defaults.
Json name_completions(const Cursor& cursor, size_t wordStart)
{
    // The word runs from its start to the cursor, so text after the cursor is neither matched nor
    // replaced.
    std::string word(cursor.line.substr(wordStart, cursor.offset - wordStart));
    Json range = cursor.range(wordStart, cursor.offset);
    Json items = Json::array();
    // Module prefixes are offered only until an underscore is typed. They match case-insensitively
    // as prefixes: `rfind(word, 0) == 0` is true only for a match at the start.
    if (word.find('_') == std::string::npos)
        for (const std::string& module : declaring_module_names())
            if (lowered(module).rfind(lowered(word), 0) == 0)
                items.push_back(edit_item(module + "_", kModuleItem, "module", "0" + module, range));
    // With no word typed, only modules are offered. `isIncomplete` makes the editor ask again as
    // typing goes on.
    if (word.empty())
        return {{"isIncomplete", true}, {"items", items}};
    const std::vector<SearchCandidate>& candidates = name_candidates();
    // Hits come ranked from the search; their index in `hits` becomes the sort rank.
    std::vector<SearchHit> hits = search_candidates(candidates, query_words({word}));
    for (size_t rank = 0; rank < hits.size() && rank < kMostCompletions; ++rank) {
        const std::string& name = candidates[hits[rank].candidate].name;
        items.push_back(edit_item(name, kPropertyItem, detail_of(prefbase_find_default(name.c_str())),
                                  "1" + sort_key(rank), range));
    }
    return {{"isIncomplete", true}, {"items", items}};
}

std::string limit_text(Declared entry, double limit)
{
    // Real and angle limits keep their fraction. Any other limit is cut toward zero to an integer:
    // a limit of 2.9 shows as "2".
    return entry->type == QK_FREAL || entry->type == QK_ANGLE ? shortest_real(limit)
                                                              : std::to_string(static_cast<long long>(limit));
}

// Keywords, the built-in value and the limits of a bounds test.
Json value_completions(const Cursor& cursor, size_t colon)
{
    // The name is the text before the colon, trimmed of blanks and tabs. An unknown name offers no
    // values.
    std::string_view before = cursor.line.substr(0, colon);
    size_t first = before.find_first_not_of(" \t");
    size_t last = before.find_last_not_of(" \t");
    std::string name = first == std::string_view::npos ? "" : std::string(before.substr(first, last - first + 1));
    Declared entry = prefbase_find_default(name.c_str());
    Json items = Json::array();
    if (entry == nullptr)
        return items;
    // Where the value has not begun, `valueStart` is the line's end.
    size_t valueStart = cursor.line.find_first_not_of(" \t", colon + 1);
    valueStart = valueStart == std::string_view::npos ? cursor.line.size() : valueStart;
    // The edit runs from the value's start, or from the cursor if that is earlier, to the line's
    // end. Choosing an item therefore replaces everything after it on the line, a trailing comment
    // included.
    size_t start = std::min(valueStart, cursor.offset);
    Json range = cursor.range(start, cursor.line.size());
    // Starts true for an empty built-in value, so no empty item is added.
    bool builtInOffered = entry->built_in[0] == '\0';
    // `keywords` may be null. The list ends at an entry whose `keyword` is null.
    for (const CD_keyword_s* keyword = entry->keywords; keyword && keyword->keyword; ++keyword) {
        bool builtIn = std::string_view(keyword->keyword) == entry->built_in;
        builtInOffered = builtInOffered || builtIn;
        items.push_back(edit_item(keyword->keyword, kValueItem,
                                  "keyword = " + std::to_string(keyword->value) + (builtIn ? ", built-in" : ""),
                                  "0" + sort_key(static_cast<size_t>(keyword - entry->keywords)), range));
    }
    // The built-in value is added under "1" only when it is not one of the keywords.
    if (!builtInOffered)
        items.push_back(edit_item(entry->built_in, kValueItem, "built-in value", "1", range));
    // At most two bounds are read. A lower-bounds test makes both lower, and a range test makes
    // only the first lower; any other test makes both upper. Bounds sort under "2".
    const bool lowerOnly = entry->test == QK_LOWER_BOUNDS;
    for (int i = 0; i < entry->bound_count && i < 2; ++i) {
        bool lower = lowerOnly || (entry->test == QK_RANGE_BOUNDS && i == 0);
        const CD_bound_s& bound = entry->bounds[i];
        std::string detail = std::string(lower ? "lower" : "upper") + " bound" + (bound.inclusive ? "" : " (excluded)");
        items.push_back(edit_item(limit_text(entry, bound.limit), kValueItem, detail, "2" + std::to_string(i), range));
    }
    return items;
}

// ---- Code actions -------------------------------------------------------------------

Json replacement(const Server& server, const std::string& path, const std::string& title, const Json& range,
                 const std::string& text, const Json& diagnostic)
{
    // A quickfix that replaces one range of the document, keyed by its URI, and names the
    // diagnostic it answers.
    return {{"title", title},
            {"kind", "quickfix"},
            {"diagnostics", {diagnostic}},
            {"edit", {{"changes", {{server.uri_of(path), {{{"range", range}, {"newText", text}}}}}}}}};
}

// The lines of the entry whose colon is on `line` (from 1): its value runs
// on while a line ends in a backslash.
int last_line_of_entry(const std::string& text, int line)
{
    int last = line;
    for (std::string_view shown = line_of(text, last - 1); !shown.empty() && shown.back() == '\\';
         shown = line_of(text, last - 1))
        ++last;
    return last;
}

std::optional<std::string> closest_keyword(Declared entry, const std::string& value)
{
    std::optional<std::string> best;
    size_t bestDistance = 0;
    for (const CD_keyword_s* keyword = entry->keywords; keyword && keyword->keyword; ++keyword) {
        // The smallest edit distance wins. On a tie the earlier keyword stays, because only a
        // strictly smaller distance replaces it. It is nullopt without keywords.
        size_t distance = edit_distance(value, keyword->keyword);
        if (!best || distance < bestDistance) {
            best = keyword->keyword;
            bestDistance = distance;
        }
    }
    return best;
}

void add_actions(const Server& server, const std::string& path, const std::string& text, const Json& diagnostic,
                 Json& actions)
{
    // The diagnostic comes back from the client, so each field is checked before use. Without an
    // object `data` or a `range`, nothing is offered.
    const Json data = diagnostic.value("data", Json::object());
    if (!data.is_object() || !diagnostic.contains("range"))
        return;
    std::string kind = data.value("kind", "");
    std::string name = data.value("name", "");
    const Json& range = diagnostic["range"];
    if (kind == "undeclared") {
        // One action for each suggested name, replacing the diagnostic's range.
        for (const std::string& suggestion : closest_declared_names(name))
            actions.push_back(replacement(server, path, "Replace with " + suggestion, range, suggestion, diagnostic));
    } else if (data.contains("firstLine") && data["firstLine"].is_number_integer()) {
        int first = data["firstLine"];
        int last = last_line_of_entry(text, first);
        auto start_of = [&](int line) { return static_cast<size_t>(line_of(text, line).data() - text.data()); };
        Json lines = offset_range(text, start_of(first - 1), start_of(last));
        actions.push_back(replacement(server, path, "Remove the earlier entry on line " + std::to_string(first), lines,
                                      "", diagnostic));
    } else if (kind == "validation") {
        Declared entry = prefbase_find_default(name.c_str());
        // The value is the text the diagnostic's range covers; an empty or reversed range gives an
        // empty value.
        size_t from = offset_of(text, position_from(range.value("start", Json()), "range.start"));
        size_t to = offset_of(text, position_from(range.value("end", Json()), "range.end"));
        std::string value = from < to ? text.substr(from, to - from) : std::string();
        std::optional<std::string> keyword = entry && entry->keywords ? closest_keyword(entry, value) : std::nullopt;
        // Nothing is offered when the nearest keyword is already the value.
        if (keyword && *keyword != value)
            actions.push_back(replacement(server, path, "Replace with " + *keyword, range, *keyword, diagnostic));
    }
}

// The module an entry belongs to: its declaring module, else the text
// before its first underscore.
std::string module_of(const std::string& name)
{
    // The declaring module wins. Otherwise the text before the first underscore is used, and a
    // name without one, or starting with one, goes under "(no module)".
    if (Declared entry = prefbase_find_default(name.c_str()))
        return entry->module;
    size_t underscore = name.find('_');
    return underscore == std::string::npos || underscore == 0 ? "(no module)" : name.substr(0, underscore);
}

} // namespace

Json completion(const Server& server, const Json& params)
{
    Cursor cursor = cursor_of(server, params);
    // A colon before the cursor means the value is being typed.
    size_t colon = cursor.line.substr(0, cursor.offset).find(':');
    if (colon != std::string_view::npos)
        return value_completions(cursor, colon);
    // A '!' before the cursor and no colon: no completions.
    if (cursor.line.substr(0, cursor.offset).find('!') != std::string_view::npos)
        return Json::array();
    // The word starts after the last blank or tab before the cursor, or at the line's start.
    size_t blank = cursor.line.substr(0, cursor.offset).find_last_of(" \t");
    return name_completions(cursor, blank == std::string_view::npos ? 0 : blank + 1);
}

Json hover(const Server& server, const Json& params, const Describe& describe)
{
    Cursor cursor = cursor_of(server, params);
    // Hover needs a named entry whose colon is on the cursor's line, and a describe check.
    std::optional<Entry> entry = entry_at(cursor);
    if (!entry || !describe)
        return nullptr;
    Site site = site_of(cursor.path);
    // The site is staged from the editor's texts, so unsaved edits are described. A site that
    // cannot be staged shows nothing.
    StagedSite staged(site, [&](const std::string& path) { return server.text_of(path); });
    std::optional<std::string> described = staged.ready() ? describe(staged, entry->name) : std::nullopt;
    if (!described || described->empty())
        return nullptr;
    // Staged paths in the text are put back to the site's own paths. The range is the name on the
    // entry's colon line.
    return {{"contents", {{"kind", "markdown"}, {"value", "```\n" + staged.with_original_paths(*described) + "```"}}},
            {"range", name_range(cursor.text, cursor.readerLine - 1, entry->name)}};
}

Json definition(const Server& server, const Json& params)
{
    Cursor cursor = cursor_of(server, params);
    std::optional<Entry> entry = entry_at(cursor);
    if (!entry)
        return nullptr;
    std::vector<Place> places = places_of(server, cursor.path, entry->name);
    // The last place in site order is the setting that wins. No place gives a null result.
    return places.empty() ? Json() : location_of(server, places.back(), entry->name);
}

Json references(const Server& server, const Json& params)
{
    Cursor cursor = cursor_of(server, params);
    std::optional<Entry> entry = entry_at(cursor);
    Json locations = Json::array();
    // Every setting of the name in the site, the one under the cursor included, each at its name.
    if (entry)
        for (const Place& place : places_of(server, cursor.path, entry->name))
            locations.push_back(location_of(server, place, entry->name));
    return locations;
}

Json code_actions(const Server& server, const Json& params)
{
    std::string path = Server::document_path(params);
    std::string text = server.text_of(path);
    Json actions = Json::array();
    // Only the diagnostics the client sends are answered; each can add any number of actions.
    for (const Json& diagnostic : params.at("context").at("diagnostics"))
        if (diagnostic.is_object())
            add_actions(server, path, text, diagnostic, actions);
    return actions;
}

Json document_symbols(const Server& server, const Json& params)
{
    std::string text = server.text_of(Server::document_path(params));
    std::vector<std::string> order;
    std::map<std::string, Json> modules;
    // Entries without a name are left out. Modules are listed in the order their first entry
    // appears.
    for (const Entry& entry : entries_of(text)) {
        if (entry.name.empty())
            continue;
        int line = entry.line - 1;
        Json symbol = {{"name", entry.name},
                       {"detail", entry.value},
                       {"kind", kPropertySymbol},
                       {"range", entry_range(text, line, entry.name)},
                       {"selectionRange", name_range(text, line, entry.name)}};
        std::string module = module_of(entry.name);
        if (!modules.count(module)) {
            order.push_back(module);
            modules[module] = {{"name", module}, {"kind", kModuleSymbol}, {"children", Json::array()}};
        }
        Json& group = modules[module];
        // A module's range starts at its first entry and is stretched to end at its latest. If
        // modules interleave, a range can span other modules' entries.
        if (group["children"].empty())
            group["range"] = symbol["range"];
        group["range"]["end"] = symbol["range"]["end"];
        // The selection range of a module is its whole range.
        group["selectionRange"] = group["range"];
        group["children"].push_back(std::move(symbol));
    }
    Json symbols = Json::array();
    for (const std::string& module : order)
        symbols.push_back(std::move(modules[module]));
    return symbols;
}

Json inlay_hints(const Server& server, const Json& params)
{
    Json hints = Json::array();
    if (!server.inlay_hints_enabled())
        return hints;
    std::string text = server.text_of(Server::document_path(params));
    const Json range = params.contains("range") ? params["range"] : Json();
    // The range is required here. Only its lines count, inclusive at both ends.
    if (!range.is_object())
        throw InvalidParams("range is missing");
    int first = position_from(range.value("start", Json()), "range.start").line;
    int last = position_from(range.value("end", Json()), "range.end").line;
    for (const Entry& entry : entries_of(text)) {
        Declared declared = prefbase_find_default(entry.name.c_str());
        // Only declared names whose value differs from the built-in value get a hint.
        if (declared == nullptr || !differs_from_built_in(declared, entry.value))
            continue;
        std::string_view shown = line_of(text, entry.line - 1);
        // The hint stands at the end of the entry's colon line, not after joined value lines. It
        // is shown when that position's line lies within the range.
        Position end = position_at(text, static_cast<size_t>(shown.data() - text.data()) + shown.size());
        if (end.line < first || end.line > last)
            continue;
        hints.push_back(
            {{"position", position_json(end)},
             {"label", std::string("built-in: ") + (declared->built_in[0] ? declared->built_in : "(empty)")},
             {"paddingLeft", true}});
    }
    return hints;
}

} // namespace prefbase::tool::lsp
