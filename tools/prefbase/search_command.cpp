// prefbase search: defaults found by words in their names, modules,
// keywords, built-in values, load targets and (with a site) the values the
// files set, ranked as the reference site ranks them.
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "commands.h"
#include "engine_tool.h"
#include "name_search.h"
#include "printable.h"

namespace prefbase::tool {
namespace {

using Json = nlohmann::ordered_json;

struct SearchOptions {
    SiteOptions site;
    std::vector<std::string> text;
    std::vector<std::string> modules;
    std::optional<std::size_t> limit;
    std::string format = "text";
};

std::string join(const std::vector<std::string>& words, const char* between)
{
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : between) + word;
    return text;
}

// A default as the search shows it.
struct Found {
    std::string name;
    std::string module; // "" for a name no table declares
    std::string type;
    std::string builtIn;
};

struct Candidates {
    std::vector<SearchCandidate> search;
    std::vector<Found> shown;
};

// The value the files set, searched when it reads otherwise than the
// built-in value, as the pages search it.
void add_set_value(SearchCandidate& candidate, const prefbase_setting_s& setting, const std::string& builtIn)
{
    if (setting.set_count > 0 && builtIn != setting.text)
        candidate.fields.push_back({"value", setting.text});
}

// The names the files set that no table declares; the pages list them first.
void add_undeclared(Candidates& candidates)
{
    for (int i = 0; i < prefbase_undeclared_count(); ++i) {
        const char* name = nullptr;
        prefbase_setting_s setting{};
        if (prefbase_undeclared_setting(i, &name, &setting) != PREFBASE_OK)
            continue;
        SearchCandidate candidate{name, 0, {}};
        add_set_value(candidate, setting, "");
        candidates.search.push_back(std::move(candidate));
        candidates.shown.push_back({name, "", type_name(QK_NONE), ""});
    }
}

// The names the library reads although no table declares them, found
// whether or not the files set them (after those the files set, as the pages
// list them).
void add_read_by_name(Candidates& candidates)
{
    for (const std::string& name : read_by_name_defaults()) {
        auto known = [&name](const SearchCandidate& candidate) { return candidate.name == name; };
        if (std::none_of(candidates.search.begin(), candidates.search.end(), known)) {
            candidates.search.push_back({name, 0, {}});
            candidates.shown.push_back({name, "", type_name(QK_NONE), ""});
        }
    }
}

// The declared defaults in catalogue order; a repeated name is one default,
// loading into every place its declarations name.
void add_declared(Candidates& candidates, const std::vector<std::string>& modules, bool withSite)
{
    std::map<std::string, std::size_t> first;
    for (Declared entry : declared_defaults(modules)) {
        std::string place = target_place(entry);
        auto [at, fresh] = first.emplace(entry->full_name, candidates.search.size());
        if (!fresh) {
            std::vector<SearchField>& fields = candidates.search[at->second].fields;
            if (!place.empty())
                fields.push_back({"load target", place});
            continue;
        }
        std::string module = entry->module;
        SearchCandidate candidate{entry->full_name, module.size() + 1, {{"module", module}}};
        candidate.fields.push_back({"built-in value", entry->built_in});
        for (const CD_keyword_s* keyword = entry->keywords; keyword && keyword->keyword; ++keyword)
            candidate.fields.push_back({"keyword", keyword->keyword});
        if (!place.empty())
            candidate.fields.push_back({"load target", place});
        if (withSite)
            add_set_value(candidate, setting_of(entry), entry->built_in);
        candidates.search.push_back(std::move(candidate));
        candidates.shown.push_back({entry->full_name, module, type_name(entry->type), entry->built_in});
    }
    // The module's long name is the last text searched, as on the pages.
    for (std::size_t i = 0; i < candidates.search.size(); ++i)
        if (std::string longName = module_long_name(candidates.shown[i].module); !longName.empty())
            candidates.search[i].fields.push_back({"module", longName});
}

// "whole word", or for words found beside the name, where: "other text:
// keyword suppressLeadingZeros"; then the words found by another spelling
// ("colour as color"), and for a partial hit the words it lacks.
std::string matched_text(const SearchHit& hit)
{
    std::vector<const SearchField*> fields;
    std::vector<std::string> typed; // the words found by one spelling, in a row
    std::vector<std::string> spellings;
    std::vector<std::string> missing;
    const WordMatch* before = nullptr;
    for (const WordMatch& match : hit.matches) {
        // Two words found in one text name it once.
        if (match.field && std::find(fields.begin(), fields.end(), match.field) == fields.end())
            fields.push_back(match.field);
        if (!match.as.empty() && before && before->as == match.as) {
            typed.back() += " " + match.word;
        } else if (!match.as.empty()) {
            typed.push_back(match.word);
            spellings.push_back(match.as);
        }
        if (match.rank == Rank::NoMatch)
            missing.push_back(match.word);
        before = &match;
    }
    std::string text = hit.partial ? "partial, without " + join(missing, " ") + ": " : "";
    text += rank_name(hit.rank);
    for (size_t i = 0; i < fields.size(); ++i)
        text += (i == 0 ? ": " : ", ") + fields[i]->what + " " + fields[i]->text;
    for (size_t i = 0; i < typed.size(); ++i)
        text += (i == 0 ? " (" : ", ") + typed[i] + " as " + spellings[i] + (i + 1 == typed.size() ? ")" : "");
    return text;
}

Json hit_json(const SearchHit& hit, const Found& found)
{
    Json matched = Json::array();
    for (const WordMatch& match : hit.matches) {
        bool nowhere = match.rank == Rank::NoMatch;
        Json in = nowhere ? Json() : Json(match.field ? match.field->what : std::string("name"));
        Json text = nowhere ? Json() : Json(match.field ? match.field->text : found.name);
        matched.push_back({{"word", match.word},
                           {"rank", rank_key(match.rank)},
                           {"in", in},
                           {"text", text},
                           {"as", match.as.empty() ? Json() : Json(match.as)}});
    }
    return {{"name", found.name},         {"module", found.module.empty() ? Json() : Json(found.module)},
            {"type", found.type},         {"builtIn", found.builtIn},
            {"rank", rank_key(hit.rank)}, {"partial", hit.partial},
            {"matched", matched}};
}

void print_json(const std::vector<std::string>& words, const std::vector<SearchHit>& hits, std::size_t shown,
                const Candidates& candidates)
{
    Json list = Json::array();
    for (std::size_t i = 0; i < shown; ++i)
        list.push_back(hit_json(hits[i], candidates.shown[hits[i].candidate]));
    bool partial = !hits.empty() && hits.front().partial;
    Json report = {{"words", words}, {"total", hits.size()}, {"partial", partial}, {"hits", list}};
    std::printf("%s\n", report.dump(2, ' ', false, Json::error_handler_t::replace).c_str());
}

void print_text(const std::vector<SearchHit>& hits, std::size_t shown, const Candidates& candidates)
{
    for (std::size_t i = 0; i < shown; ++i) {
        const Found& found = candidates.shown[hits[i].candidate];
        // Undeclared names and the values the files set come from the files.
        std::printf("%s\t%s\t%s\t%s\n", printable(found.name).c_str(), found.type.c_str(), found.builtIn.c_str(),
                    printable(matched_text(hits[i])).c_str());
    }
    if (!hits.empty() && hits.front().partial)
        std::fprintf(stderr, "prefbase: no default matches every word; these match the most\n");
    if (shown < hits.size())
        std::fprintf(stderr, "prefbase: %zu more %s (raise --limit)\n", hits.size() - shown,
                     hits.size() - shown == 1 ? "hit" : "hits");
}

int run_search(const SearchOptions& options)
{
    const bool withSite = names_defaults_files(options.site);
    if (withSite)
        start_engine(options.site);
    Candidates candidates;
    if (options.modules.empty()) {
        if (withSite)
            add_undeclared(candidates);
        add_read_by_name(candidates);
    }
    add_declared(candidates, options.modules, withSite);

    std::vector<std::string> words = query_words(options.text);
    std::vector<SearchHit> hits = search_candidates(candidates.search, words);
    std::size_t shown = options.limit ? std::min(*options.limit, hits.size()) : hits.size();
    if (options.format == "json")
        print_json(words, hits, shown, candidates);
    else
        print_text(hits, shown, candidates);
    // Like grep: a hit that lacks a word is no match.
    return hits.empty() || hits.front().partial ? kExitWarnings : kExitOk;
}

// "colour/color, directory/dir/folder, ...", from the search's own table.
std::string synonyms_text()
{
    std::vector<std::string> groups;
    for (const SynonymGroup& group : synonym_groups())
        groups.push_back(join({group.spellings, group.spellings + group.count}, "/"));
    return join(groups, ", ");
}

// "metric, mm, ...: _MU; english, ...: _EU", from the search's own table.
std::string unit_words_text()
{
    std::vector<std::string> units;
    for (const UnitWords& unit : unit_words())
        units.push_back(join({unit.words, unit.words + unit.count}, ", ") + ": " + unit.suffix);
    return join(units, "; ");
}

} // namespace

void add_search_command(CLI::App& app, int& status)
{
    auto options = std::make_shared<SearchOptions>();
    auto limit = std::make_shared<std::size_t>(0);
    auto* command = app.add_subcommand(
        "search", "Find defaults by words in their names, modules (short or long name), keywords, built-in values "
                  "and load targets (acom +184), in any case; every word must match, as typed or by a synonym (" +
                      synonyms_text() + "), and a unit word finds the variant of its unit (" + unit_words_text() +
                      "); the best names first. When no default matches every word, the defaults that match the "
                      "most are shown, marked partial (exit 1: no default matches every word)");
    add_site_options(command, options->site);
    command->add_option("TEXT", options->text, "words to find")->required();
    // One module per --module, so that the words may follow it.
    command->add_option("--module", options->modules, "search only this module, in any case (repeatable)")
        ->allow_extra_args(false)
        ->transform(module_name_check());
    command->add_option("--limit", *limit, "show at most N hits (1 or more)")
        ->type_name("N")
        ->check(CLI::Validator(
            [](std::string& text) {
                return text.find_first_not_of("0123456789") == std::string::npos &&
                               text.find_first_not_of('0') != std::string::npos
                           ? std::string()
                           : "a whole number of 1 or more, not " + text;
            },
            "N"));
    add_format_option(command, options->format);
    command->callback([options, limit, command, &status] {
        if (command->count("--limit") > 0)
            options->limit = *limit;
        status = checked_output(run_search(*options));
    });
}

} // namespace prefbase::tool
