// The ranking of the search, word for word the one of the reference site's
// script (nameTier, terms, termScore and rank in reference_assets.cpp).
#include "name_search.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <sstream>
#include <tuple>

namespace prefbase::tool {
namespace {

// ---- Words that mean the same ----------------------------------------------

constexpr const char* kColour[] = {"colour", "color"};
constexpr const char* kDirectory[] = {"directory", "dir", "folder"};
constexpr const char* kHiddenLine[] = {"hidden line", "hl"};

constexpr SynonymGroup kSynonyms[] = {
    {kColour, std::size(kColour)},
    {kDirectory, std::size(kDirectory)},
    {kHiddenLine, std::size(kHiddenLine)},
};

constexpr const char* kMetricWords[] = {"metric", "mm", "millimetre", "millimeter"};
constexpr const char* kEnglishWords[] = {"english", "inch", "in"};

constexpr UnitWords kUnits[] = {
    {"_MU", kMetricWords, std::size(kMetricWords)},
    {"_EU", kEnglishWords, std::size(kEnglishWords)},
};

// The catalogue names its modules briefly; administrators know them by what
// they are for. New, which keeps the names no table declares, has none.
struct ModuleName {
    const char* module;
    const char* longName;
};

constexpr ModuleName kModuleNames[] = {
    {"DFM", "Design for Manufacturing"},
    {"QK", "System-wide settings"},
    {"Model", "Modeling features"},
    {"Solids", "Solid modeling"},
    {"Sketch", "Sketcher"},
    {"Gdt", "Geometric Dimensioning and Tolerancing"},
    {"Drafting", "Drafting and annotation"},
    {"CAM", "Machining"},
    {"Axs", "Assembly cross sections"},
    {"Assemblies", "Assemblies"},
    {"LoadOptions", "Assembly load options"},
    {"SMD", "Sheet Metal Design"},
    {"QKMGR", "Data manager integration"},
    {"CAE", "Simulation (computer-aided engineering)"},
    {"DIE", "Stamping die design"},
    {"REPORT", "Report templates"},
    {"RPI", "Repair of degeneracies and non-manifolds"},
    {"Analysis", "Model comparison and draft analysis"},
    {"ZRSM", "Sheet Metal (second application)"},
};

std::string lower_case(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool is_small(char c) { return c >= 'a' && c <= 'z'; }
bool is_capital(char c) { return c >= 'A' && c <= 'Z'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Whether a word of the name starts at `at`: after '_', or at a capital
// that follows a small letter or a digit. Names break the same way on the
// pages.
bool word_starts(const std::string& name, std::size_t at)
{
    if (at == 0)
        return true;
    char before = name[at - 1];
    char here = name[at];
    return before == '_' || (is_capital(here) && (is_small(before) || is_digit(before)));
}

bool word_ends(const std::string& name, std::size_t at)
{
    return at >= name.size() || name[at] == '_' || word_starts(name, at);
}

// The longest name length that still tells names apart in the ranking.
constexpr std::size_t kLengthCap = 999;

struct Ranked {
    SearchHit hit;
    std::size_t words = 0; // the query's words it matches
    int sum = 0;
    std::size_t length = 0;
};

std::string without_blanks(std::string text)
{
    std::erase(text, ' ');
    return text;
}

// One spelling in the name (a phrase without its blanks), or else in the
// first other text that holds it.
WordMatch match_spelling(const std::string& spelling, const SearchCandidate& candidate)
{
    WordMatch match{spelling, name_rank(without_blanks(spelling), candidate), nullptr, {}};
    if (match.rank != Rank::NoMatch)
        return match;
    for (const SearchField& field : candidate.fields)
        if (lower_case(field.text).find(spelling) != std::string::npos) {
            match.rank = Rank::Other;
            match.field = &field;
            break;
        }
    return match;
}

bool ends_with_suffix(const SearchCandidate& candidate, const std::string& suffix)
{
    return !suffix.empty() && lower_case(candidate.name).ends_with(lower_case(suffix));
}

Rank worst_of(const std::vector<WordMatch>& matches)
{
    Rank worst = Rank::Prefix;
    for (const WordMatch& match : matches)
        worst = std::max(worst, match.rank);
    return worst;
}

// A word per word of the term: as typed (a phrase matches when each of its
// words does), or else the best of its synonyms and its unit when that
// ranks better.
std::vector<WordMatch> match_term(const SearchTerm& term, const SearchCandidate& candidate)
{
    std::vector<WordMatch> typed;
    for (const std::string& word : term.words)
        typed.push_back(match_spelling(word, candidate));
    WordMatch best{{}, worst_of(typed), nullptr, {}};
    for (const std::string& spelling : term.spellings) {
        WordMatch match = match_spelling(spelling, candidate);
        if (match.rank < best.rank) {
            best = match;
            best.as = spelling;
        }
    }
    // A unit word names the unit's suffix, a whole word of the name.
    if (Rank::WholeWord < best.rank && ends_with_suffix(candidate, term.unitSuffix))
        best = {{}, Rank::WholeWord, nullptr, term.unitSuffix};
    if (best.as.empty())
        return typed;
    std::vector<WordMatch> matches;
    for (const std::string& word : term.words) {
        matches.push_back(best);
        matches.back().word = word;
    }
    return matches;
}

// Each word with what it matched. A term that matches nowhere leaves its
// words unmatched, and the hit ranks by the words it matches.
void rank_terms(const SearchCandidate& candidate, const std::vector<SearchTerm>& terms, Ranked& ranked)
{
    Rank worst = Rank::Prefix;
    for (const SearchTerm& term : terms) {
        std::vector<WordMatch> matches = match_term(term, candidate);
        if (worst_of(matches) != Rank::NoMatch) {
            for (const WordMatch& match : matches) {
                worst = std::max(worst, match.rank);
                ranked.sum += static_cast<int>(match.rank);
            }
            ranked.words += matches.size();
        } else {
            for (WordMatch& match : matches)
                match = {match.word, Rank::NoMatch, nullptr, {}};
        }
        ranked.hit.matches.insert(ranked.hit.matches.end(), matches.begin(), matches.end());
    }
    ranked.hit.rank = worst;
}

struct RankTexts {
    const char* name; // for people
    const char* key;  // for data
};

// In the order of Rank.
constexpr RankTexts kRankTexts[] = {
    {"exact name", "exact"},
    {"prefix", "prefix"},
    {"whole word", "whole-word"},
    {"word start", "word-start"},
    {"inside the name", "inside"},
    {"other text", "other"},
    {"no match", "none"},
};
static_assert(std::size(kRankTexts) == static_cast<size_t>(Rank::NoMatch) + 1);

const RankTexts& texts_of(Rank rank)
{
    auto index = static_cast<size_t>(rank);
    return kRankTexts[index < std::size(kRankTexts) ? index : std::size(kRankTexts) - 1];
}

} // namespace

const char* rank_name(Rank rank) { return texts_of(rank).name; }

const char* rank_key(Rank rank) { return texts_of(rank).key; }

std::vector<std::string> query_words(const std::vector<std::string>& arguments)
{
    std::vector<std::string> words;
    for (const std::string& argument : arguments) {
        std::istringstream split(lower_case(argument));
        for (std::string word; split >> word;)
            words.push_back(word);
    }
    return words;
}

std::vector<SynonymGroup> synonym_groups() { return {std::begin(kSynonyms), std::end(kSynonyms)}; }

std::vector<UnitWords> unit_words() { return {std::begin(kUnits), std::end(kUnits)}; }

std::string module_long_name(const std::string& module)
{
    for (const ModuleName& name : kModuleNames)
        if (module == name.module)
            return name.longName;
    return {};
}

namespace {

// The phrase of the table that the words begin with; none: empty.
std::vector<std::string> phrase_at(const std::vector<std::string>& words, std::size_t at)
{
    for (const SynonymGroup& group : kSynonyms)
        for (std::size_t i = 0; i < group.count; ++i) {
            std::vector<std::string> phrase = query_words({group.spellings[i]});
            if (phrase.size() > 1 && at + phrase.size() <= words.size() &&
                std::equal(phrase.begin(), phrase.end(), words.begin() + static_cast<std::ptrdiff_t>(at)))
                return phrase;
        }
    return {};
}

// The other spellings of the group that holds `text`.
std::vector<std::string> synonyms_of(const std::string& text)
{
    for (const SynonymGroup& group : kSynonyms) {
        const char* const* end = group.spellings + group.count;
        if (std::find(group.spellings, end, text) == end)
            continue;
        std::vector<std::string> others;
        for (const char* const* spelling = group.spellings; spelling != end; ++spelling)
            if (*spelling != text)
                others.emplace_back(*spelling);
        return others;
    }
    return {};
}

std::string unit_suffix_of(const std::string& word)
{
    for (const UnitWords& unit : kUnits)
        if (std::find(unit.words, unit.words + unit.count, word) != unit.words + unit.count)
            return unit.suffix;
    return {};
}

} // namespace

std::vector<SearchTerm> query_terms(const std::vector<std::string>& words)
{
    std::vector<SearchTerm> terms;
    for (std::size_t at = 0; at < words.size();) {
        SearchTerm term;
        term.words = phrase_at(words, at);
        if (term.words.empty())
            term.words = {words[at]};
        std::string typed;
        for (const std::string& word : term.words)
            typed += (typed.empty() ? "" : " ") + word;
        term.spellings = synonyms_of(typed);
        term.unitSuffix = unit_suffix_of(typed);
        at += term.words.size();
        terms.push_back(std::move(term));
    }
    return terms;
}

Rank name_rank(const std::string& word, const SearchCandidate& candidate)
{
    const std::string& name = candidate.name;
    const std::string lower = lower_case(name);
    const std::size_t prefix = std::min(candidate.prefix, lower.size());
    if (lower.starts_with(word) || (prefix > 0 && lower.compare(prefix, word.size(), word) == 0))
        return Rank::Prefix;
    Rank rank = Rank::NoMatch;
    for (std::size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1)) {
        if (!word_starts(name, at)) {
            if (rank == Rank::NoMatch)
                rank = Rank::Inside;
            continue;
        }
        if (word_ends(name, at + word.size()))
            return Rank::WholeWord;
        rank = Rank::WordStart;
    }
    return rank;
}

std::vector<SearchHit> search_candidates(const std::vector<SearchCandidate>& candidates,
                                         const std::vector<std::string>& words)
{
    std::vector<Ranked> found;
    if (words.empty())
        return {};
    const std::vector<SearchTerm> terms = query_terms(words);
    std::string whole;
    for (const std::string& word : words)
        whole += (whole.empty() ? "" : " ") + word;
    std::size_t most = 1; // the most words a candidate matches, at least one
    for (std::size_t index = 0; index < candidates.size(); ++index) {
        const SearchCandidate& candidate = candidates[index];
        Ranked ranked;
        ranked.hit.candidate = index;
        rank_terms(candidate, terms, ranked);
        if (ranked.words < most)
            continue;
        if (ranked.words > most) {
            most = ranked.words;
            // Fewer words than another candidate matches is no hit.
            std::erase_if(found, [most](const Ranked& r) { return r.words < most; });
        }
        std::string lower = lower_case(candidate.name);
        std::size_t prefix = std::min(candidate.prefix, lower.size());
        if (lower == whole || lower.substr(prefix) == whole) {
            ranked.hit.rank = Rank::Exact;
            ranked.sum = 0;
        }
        ranked.hit.partial = ranked.words < words.size();
        ranked.length = std::min(candidate.name.size() - prefix, kLengthCap);
        found.push_back(std::move(ranked));
    }
    std::stable_sort(found.begin(), found.end(), [](const Ranked& left, const Ranked& right) {
        // The exact name outranks everything, whatever its words' sum.
        auto key = [](const Ranked& r) {
            bool exact = r.hit.rank == Rank::Exact;
            return std::make_tuple(r.hit.rank, exact ? 0 : r.sum, exact ? 0 : r.length);
        };
        return key(left) < key(right);
    });
    std::vector<SearchHit> hits;
    for (Ranked& ranked : found)
        hits.push_back(std::move(ranked.hit));
    return hits;
}

} // namespace prefbase::tool
