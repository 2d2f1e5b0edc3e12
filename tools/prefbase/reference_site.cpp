// Writing the reference pages. Every text from the catalogue, the defaults
// files or a font definition goes through html_escape or name_html (pages)
// or script_string (the search index).
#include "reference_site.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <stdexcept>

#include "html_text.h"
#include "name_search.h"
#include "prefbase/catalogue_view.h"

namespace prefbase::tool::reference {
namespace {

std::string number(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string code(const std::string& text) { return "<code>" + html_escape(text) + "</code>"; }

// ---- Page frame -----------------------------------------------------------

std::string module_nav(const Site& site, const std::string& here)
{
    std::string nav = "<nav class=\"modules\">";
    for (const Module& module : site.modules)
        nav += "<a class=\"carry" + std::string(module.name == here ? " here" : "") + "\" href=\"" +
               html_escape(module_page(module.name)) + "\">" + html_escape(module.name) + "</a>";
    return nav + "<a class=\"carry\" href=\"fonts.html\">line fonts</a></nav>";
}

// The search box ('/' reaches it, Enter opens the first hit) and, with a
// site's values, the filters that keep only changed defaults or those with
// warnings.
std::string search_controls(const Site& site)
{
    std::string html = "<input id=\"q\" type=\"search\" placeholder=\"Search: name, value, keyword, block (/)\" "
                       "autocomplete=\"off\" spellcheck=\"false\" aria-label=\"Search the defaults\">";
    if (site.withDefaults)
        html += "<span class=\"only\"><label><input type=\"checkbox\" id=\"only-changed\"> changed</label>"
                "<label><input type=\"checkbox\" id=\"only-warnings\"> with warnings</label></span>";
    return html + "<span id=\"count\"></span>";
}

std::string page_start(const Site& site, const std::string& title, const std::string& kind, const std::string& module)
{
    std::string html = "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
                       "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\">"
                       "<title>" +
                       html_escape(title) +
                       " - prefbase reference</title><link rel=\"stylesheet\" href=\"style.css\"></head>\n"
                       "<body data-page=\"" +
                       kind + "\"" + (module.empty() ? "" : " data-module=\"" + html_escape(module) + "\"") +
                       ">\n<header><h1><a class=\"carry\" href=\"index.html\">prefbase reference</a>" +
                       (kind == "index" ? std::string() : " &rsaquo; " + html_escape(title)) + "</h1>";
    if (kind != "fonts")
        html += search_controls(site);
    return html + module_nav(site, module) + "</header>\n<main>\n";
}

std::string page_end(bool script)
{
    if (!script)
        return "</main>\n</body></html>\n";
    return std::string("</main>\n<script src=\"search-index.js\"></script>\n<script>") + kPageScript +
           "</script>\n</body></html>\n";
}

// ---- Rows -------------------------------------------------------------------
//
// A row has three cells, five with a site's values: the name with what
// describes the default folded under it (type, load target, twins), the
// built-in value, the allowed values, and then the loaded value with its
// origin and what validation says. The style sheet lays the cells out as
// columns on a wide screen and as a labelled card on a narrow one.

std::string relation(const Bound& bound)
{
    if (bound.lower)
        return bound.inclusive ? "&ge; " : "&gt; ";
    return bound.inclusive ? "&le; " : "&lt; ";
}

std::string allowed_cell(const Entry& entry)
{
    std::string cell;
    if (!entry.keywords.empty()) {
        cell += "<code>";
        for (size_t i = 0; i < entry.keywords.size(); ++i)
            cell +=
                (i ? ", " : "") + html_escape(entry.keywords[i].text) + "=" + std::to_string(entry.keywords[i].value);
        cell += "</code>";
    }
    for (const Bound& bound : entry.bounds) {
        cell += (cell.empty() ? "" : "<br>") + relation(bound) + code(number(bound.limit)) + " <small>" +
                (bound.inclusive ? "inclusive" : "exclusive") +
                (bound.compared.empty() ? "" : ", compared as " + html_escape(bound.compared)) + "</small>";
    }
    if (!entry.test.empty())
        cell += (cell.empty() ? "" : "<br>") + std::string("<small>") + html_escape(entry.test) + "</small>";
    return cell;
}

std::string twin_link(const Twin& twin)
{
    std::string suffix = twin.fullName.substr(twin.fullName.rfind('_'));
    if (!twin.declared)
        return "no " + html_escape(suffix) + " twin declared";
    return "<a class=\"twin\" href=\"#" + element_id(twin.fullName) + "\">" + html_escape(suffix) + " twin</a>";
}

// A line for each twin, with the unit or platform rule that loads the default.
std::string twin_lines(const Entry& entry)
{
    std::string lines;
    auto add = [&](const std::string& note, const Twin& twin) {
        if (note.empty() && twin.fullName.empty())
            return;
        std::string link = twin.fullName.empty() ? "" : twin_link(twin);
        lines += "<small>" + link + (link.empty() || note.empty() ? "" : " &middot; ") + html_escape(note) + "</small>";
    };
    add(entry.unitNote, entry.unitTwin);
    add(entry.platformNote, entry.platformTwin);
    return lines;
}

std::string target_text(const Entry& entry)
{
    if (entry.target.empty())
        return "query only";
    if (!entry.loads)
        return "<span class=\"off\">" + html_escape(entry.target) + "</span>";
    return html_escape(entry.target);
}

std::string name_cell(const Entry& entry)
{
    return "<div><b>" + name_html(entry.fullName) + "</b><small>" + html_escape(entry.type) + " &middot; " +
           target_text(entry) + "</small>" + twin_lines(entry) + "</div>";
}

std::string file_name(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string origin_line(const Entry& entry)
{
    std::string origin = entry.file.empty() ? "line " + std::to_string(entry.line)
                                            : file_name(entry.file) + ":" + std::to_string(entry.line);
    return "<small>" + html_escape(origin) +
           (entry.setCount > 1 ? " (set " + std::to_string(entry.setCount) + " times)" : "") + "</small>";
}

// The value the files set, marked when it changes the default; a text that
// gives no value is shown refused, beside the built-in value the engine
// loads in its place and the reason.
std::string loaded_cell(const Entry& entry)
{
    if (!entry.set)
        return "<div class=\"v\"><small>not set</small></div>";
    if (entry.refused) {
        std::string inUse = entry.builtIn.empty() ? "(empty)" : code(entry.builtIn);
        return "<div class=\"v\"><code class=\"refused\">" + html_escape(entry.loaded) +
               "</code><span class=\"mark ref-mark\">refused</span><small>" + html_escape(entry.refusal) +
               "; in use: " + inUse + ", the built-in value</small>" + origin_line(entry) + "</div>";
    }
    return "<div class=\"v\">" + code(entry.loaded) +
           (entry.changed ? "<span class=\"mark chg-mark\">changed</span>" : "") + origin_line(entry) + "</div>";
}

std::string validation_cell(const Entry& entry, bool validated)
{
    if (!validated)
        return "<div><small>not validated</small></div>";
    if (entry.warnings.empty())
        return "<div class=\"ok\">passed</div>";
    std::string cell = "<div><ul class=\"w\">";
    for (const std::string& warning : entry.warnings)
        cell += "<li>" + html_escape(warning) + "</li>";
    return cell + "</ul></div>";
}

// What the filter "with warnings" keeps: a default that validation warns
// about, or whose value the engine refuses (some types are never validated).
bool has_warnings(const Entry& entry) { return !entry.warnings.empty() || entry.refused; }

std::string row(const Site& site, const Module& module, const Entry& entry)
{
    bool validated = module.name != "New" && module.name != "LoadOptions";
    // The built-in value (second cell) is set in the monospaced face by the
    // style sheet, which saves markup on every row.
    std::string html = "<div class=\"r" + std::string(entry.changed ? " chg" : "") + (has_warnings(entry) ? " w" : "") +
                       "\" id=\"" + element_id(entry.fullName) + "\">" + name_cell(entry) + "<div>" +
                       html_escape(entry.builtIn) + "</div><div>" + allowed_cell(entry) + "</div>";
    if (site.withDefaults)
        html += loaded_cell(entry) + validation_cell(entry, validated);
    return html + "</div>\n";
}

// The rows are a grid of divisions rather than a table: a row off screen
// is neither laid out nor painted (content-visibility), which keeps a page of
// thousands of defaults quick to open and to filter, and the search can
// reorder rows by rank without moving them.
std::string rows_start(const Site& site)
{
    std::string html = "<div class=\"defaults" + std::string(site.withDefaults ? " loaded" : "") +
                       "\"><div class=\"hd\"><div>Default</div><div>Built-in value</div><div>Allowed values</div>";
    if (site.withDefaults)
        html += "<div>Loaded value</div><div>Validation</div>";
    return html + "</div>\n";
}

std::string empty_module_note(const Site& site, const Module& module)
{
    if (module.name == "New")
        return site.withDefaults ? "The defaults files set no name that the tables do not declare."
                                 : "New keeps the names that defaults files set and no table declares; give "
                                   "--defaults DIR to list them.";
    return "This module declares no defaults in this build.";
}

// ---- Index ------------------------------------------------------------------

struct Counts {
    size_t defaults = 0, loaded = 0, set = 0, changed = 0, warnings = 0;
};

Counts counts_of(const Module& module)
{
    Counts counts;
    for (const Entry& entry : module.entries) {
        ++counts.defaults;
        counts.loaded += entry.loads;
        counts.set += entry.set;
        counts.changed += entry.changed;
        counts.warnings += entry.warnings.size();
    }
    return counts;
}

std::string cell(size_t value) { return "<td class=\"num\">" + std::to_string(value) + "</td>"; }

std::string modules_table(const Site& site)
{
    std::string html = "<h2>Modules</h2>\n<table class=\"modules\"><thead><tr><th>Module</th>"
                       "<th>Defaults</th><th>Written to blocks at load</th>";
    if (site.withDefaults)
        html += "<th>Set by the files</th><th>Changed</th><th>Warnings</th>";
    html += "</tr></thead><tbody>\n";
    Counts total;
    for (const Module& module : site.modules) {
        Counts counts = counts_of(module);
        html += "<tr><td><a class=\"carry\" href=\"" + html_escape(module_page(module.name)) + "\">" +
                html_escape(module.name) + "</a></td>" + cell(counts.defaults) + cell(counts.loaded);
        if (site.withDefaults)
            html += cell(counts.set) + cell(counts.changed) + cell(counts.warnings);
        html += "</tr>\n";
        if (module.name != "New") {
            total.defaults += counts.defaults;
            total.loaded += counts.loaded;
        }
        total.set += counts.set;
        total.changed += counts.changed;
        total.warnings += counts.warnings;
    }
    html += "</tbody><tfoot><tr><th>declared</th>" + cell(total.defaults) + cell(total.loaded);
    if (site.withDefaults)
        html += cell(total.set) + cell(total.changed) + cell(total.warnings);
    return html + "</tr></tfoot></table>\n";
}

std::string blocks_list()
{
    std::string html = "<h2>Blocks</h2>\n<p class=\"note\">A load target is named by its block and byte offset; "
                       "other binaries read the exported blocks by those offsets.</p>\n<ul>";
    for (int index = 0; index < prefbase_block_count(); ++index) {
        const prefbase_block_s* block = prefbase_block_at(index);
        html += "<li>" + code(block->name) + " <small>" + std::to_string(block->size) + " bytes" +
                (block->exported ? "" : ", the library's own") + "</small></li>";
    }
    return html + "</ul>\n";
}

std::string files_list(const Site& site)
{
    if (!site.withDefaults)
        return "<p class=\"note\">The catalogue as declared. Run <code>prefbase reference --html DIR --defaults "
               "FILES</code> to add the values that a site's defaults files set and what validation says.</p>\n";
    std::string html = "<p class=\"note\">Values loaded from these files, in loading order (a later file wins); "
                       "validation reported " +
                       std::to_string(site.warningCount) + " warnings.</p>\n<ol>";
    for (const std::string& file : site.files)
        html += "<li>" + code(file) + "</li>";
    return html + "</ol>\n";
}

// ---- Fonts ------------------------------------------------------------------

std::string flag_text(int flag)
{
    switch (flag) {
    case 1:
        return "Y";
    case 0:
        return "N";
    case 2:
        return "built in";
    default:
        return std::to_string(flag);
    }
}

std::string font_section(const FontSection& section)
{
    std::string html = "<section id=\"" + html_escape(section.id) + "\"><h2>" + html_escape(section.title) +
                       "</h2>\n<p class=\"note\">" + html_escape(section.note) + "</p>\n";
    if (section.fonts.empty())
        return html + "</section>\n";
    html += "<table class=\"fonts\"><thead><tr><th>Font</th><th>Name</th><th>Pattern</th><th>Flag</th>"
            "<th>Elements</th><th>Line sample</th></tr></thead><tbody>\n";
    for (const FontSample& font : section.fonts) {
        html += "<tr><td class=\"num\">" + std::to_string(font.lineFont) + "</td><td>" + code(font.name) + "</td><td>" +
                code("\"" + font.pattern + "\"") + "</td><td>" + flag_text(font.flag) + "</td><td><small>" +
                html_escape(elements_text(font)) + "</small></td><td>" +
                sample_svg(font, section.id + "-font" + std::to_string(font.lineFont)) + "</td></tr>\n";
    }
    return html + "</tbody></table></section>\n";
}

void write_file(const std::filesystem::path& path, const std::string& text, std::vector<WrittenFile>& written)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + path.string() + ": " + std::strerror(errno));
    written.push_back({path.filename().string(), text.size()});
}

// ---- Search index -------------------------------------------------------------
//
// The index is a script that sets one JSON value (so that it opens from the
// file system, where a page cannot fetch JSON). What the search of the pages looks in, per default: its name without
// the module prefix, the built-in value, its keywords (a number into the shared list of keyword sets), the block and
// offset it loads into, the value the files set when it reads differently from the built-in one, and flags (1: changed,
// 2: with warnings) for the filters. A repeated declaration adds its place to the first one's. Each module carries its
// long name, and the index the words the search forgives ("w"), as prefbase search forgives them.

struct IndexEntry {
    std::string name, builtIn;
    long keywords = -1;
    std::string place, loaded;
    int flags = 0;
    std::string id; // only when the page script cannot derive it from the name
};

long keyword_set(const Entry& entry, std::map<std::string, size_t>& sets)
{
    if (entry.keywords.empty())
        return -1;
    std::string text;
    for (const Keyword& keyword : entry.keywords)
        text += (text.empty() ? "" : " ") + keyword.text;
    return static_cast<long>(sets.emplace(text, sets.size()).first->second);
}

std::vector<IndexEntry> index_entries(const Module& module, std::map<std::string, size_t>& keywordSets)
{
    std::vector<IndexEntry> entries;
    std::map<std::string, size_t> first;
    size_t prefix = module.name == "New" ? 0 : module.name.size() + 1;
    for (const Entry& entry : module.entries) {
        auto [at, fresh] = first.emplace(entry.fullName, entries.size());
        if (!fresh) {
            IndexEntry& repeated = entries[at->second];
            if (!entry.place.empty() && repeated.place.find(entry.place) == std::string::npos)
                repeated.place += (repeated.place.empty() ? "" : " ") + entry.place;
            continue;
        }
        IndexEntry shown;
        shown.name = entry.fullName.substr(std::min(prefix, entry.fullName.size()));
        shown.builtIn = entry.builtIn;
        shown.keywords = keyword_set(entry, keywordSets);
        shown.place = entry.place;
        if (entry.set && entry.loaded != entry.builtIn)
            shown.loaded = entry.loaded;
        shown.flags = (entry.changed ? 1 : 0) | (has_warnings(entry) ? 2 : 0);
        if (valid_utf8(entry.fullName) != entry.fullName)
            shown.id = element_id(entry.fullName);
        entries.push_back(std::move(shown));
    }
    return entries;
}

// An entry as a script array; fields at their defaults are left off its end.
std::string index_entry_script(const IndexEntry& entry)
{
    std::vector<std::string> fields = {script_string(entry.name),      script_string(entry.builtIn),
                                       std::to_string(entry.keywords), script_string(entry.place),
                                       script_string(entry.loaded),    std::to_string(entry.flags),
                                       script_string(entry.id)};
    const std::vector<std::string> unset = {"", "\"\"", "-1", "\"\"", "\"\"", "0", "\"\""};
    while (fields.size() > 1 && fields.back() == unset[fields.size() - 1])
        fields.pop_back();
    std::string script = "[";
    for (size_t i = 0; i < fields.size(); ++i)
        script += (i ? "," : "") + fields[i];
    return script + "]";
}

} // namespace

std::string module_page(const std::string& module) { return module + ".html"; }

std::string index_page(const Site& site)
{
    // The hits come first, where they show without scrolling on any screen.
    std::string html = page_start(site, "Index", "index", "") + "<div id=\"results\"></div>\n";
    size_t declared = 0;
    for (const Module& module : site.modules)
        if (module.name != "New")
            declared += module.entries.size();
    html += "<p>" + std::to_string(declared) + " declared defaults in " + std::to_string(site.modules.size()) +
            " modules. The search finds defaults in every module by name, value, keyword, block +offset and "
            "the module's long name, every word anywhere in any case, also by a synonym (colour finds color) "
            "or a unit word (metric finds the _MU variant); the best names come first: the exact name, names "
            "that begin with a word, names with it as a whole word, names that hold it, then the other "
            "matches. When no default matches every word, those that match the most are listed, marked "
            "partial. Press / to "
            "search and Enter to open the first hit. On a module page it filters and ranks the rows by any text "
            "they show. <a class=\"carry\" href=\"fonts.html\">Line fonts</a> are drawn on their own page.</p>\n";
    html += files_list(site);
    html += modules_table(site);
    html += blocks_list();
    return html + page_end(true);
}

std::string module_page_html(const Site& site, const Module& module)
{
    std::string html = page_start(site, module.name, "module", module.name);
    html += "<p id=\"elsewhere\"></p>\n";
    if (module.entries.empty())
        return html + "<p class=\"note\">" + html_escape(empty_module_note(site, module)) + "</p>\n" + page_end(true);
    html += rows_start(site);
    for (const Entry& entry : module.entries)
        html += row(site, module, entry);
    return html + "</div>\n" + page_end(true);
}

std::string fonts_page(const Site& site)
{
    std::string html = page_start(site, "Line fonts", "fonts", "");
    html += "<p>Line fonts 2 to 7 are definable: each pattern is drawn from the elements that the library "
            "decomposes it into (spaces, dashes, dots at their lengths in pattern units, repeat counts included; "
            "symbols as labelled boxes). A bracket marks one period of the pattern.</p>\n";
    for (const FontSection& section : site.fonts)
        html += font_section(section);
    return html + page_end(false);
}

// The words the search forgives, from the tool's own tables: {"s": synonym
// groups, "u": [unit suffix, words] pairs}.
std::string search_words_script()
{
    auto list = [](const char* const* texts, std::size_t count) {
        std::string script = "[";
        for (std::size_t i = 0; i < count; ++i)
            script += (i ? "," : "") + script_string(texts[i]);
        return script + "]";
    };
    std::string script = "{\"s\":[";
    std::vector<SynonymGroup> groups = synonym_groups();
    for (std::size_t i = 0; i < groups.size(); ++i)
        script += (i ? "," : "") + list(groups[i].spellings, groups[i].count);
    script += "],\"u\":[";
    std::vector<UnitWords> units = unit_words();
    for (std::size_t i = 0; i < units.size(); ++i)
        script += (i ? ",[" : "[") + script_string(units[i].suffix) + "," + list(units[i].words, units[i].count) + "]";
    return script + "]}";
}

std::string search_index_script(const Site& site)
{
    // Keyword sets are shared by many defaults: each is written once.
    std::map<std::string, size_t> keywordSets;
    std::vector<std::vector<IndexEntry>> modules;
    for (const Module& module : site.modules)
        modules.push_back(index_entries(module, keywordSets));

    std::vector<std::string> sets(keywordSets.size());
    for (const auto& [text, number] : keywordSets)
        sets[number] = text;
    std::string script = "window.PREFBASE_INDEX={\"k\":[";
    for (size_t i = 0; i < sets.size(); ++i)
        script += (i ? "," : "") + script_string(sets[i]);
    script += "],\"w\":" + search_words_script() + ",\"m\":[";
    for (size_t m = 0; m < site.modules.size(); ++m) {
        script += (m ? ",\n" : "\n") + std::string("{\"n\":") + script_string(site.modules[m].name);
        if (std::string longName = module_long_name(site.modules[m].name); !longName.empty())
            script += ",\"l\":" + script_string(longName);
        script += ",\"e\":[";
        for (size_t i = 0; i < modules[m].size(); ++i)
            script += (i ? ",\n" : "\n") + index_entry_script(modules[m][i]);
        script += "]}";
    }
    return script + "\n]};\n";
}

std::vector<WrittenFile> write_site(const Site& site, const std::filesystem::path& directory)
{
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error)
        throw std::runtime_error("cannot create " + directory.string() + ": " + error.message());
    std::vector<WrittenFile> written;
    write_file(directory / "style.css", kStyleSheet, written);
    write_file(directory / "search-index.js", search_index_script(site), written);
    write_file(directory / "index.html", index_page(site), written);
    for (const Module& module : site.modules)
        write_file(directory / module_page(module.name), module_page_html(site, module), written);
    write_file(directory / "fonts.html", fonts_page(site), written);
    return written;
}

} // namespace prefbase::tool::reference
