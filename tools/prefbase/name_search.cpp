// The ranking of the search, word for word the one of the reference site's
// script (nameTier and rank in reference_assets.cpp).
#include "name_search.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <sstream>
#include <tuple>

namespace prefbase::tool {
namespace {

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
    int sum = 0;
    std::size_t length = 0;
};

// Every word somewhere, or nothing.
bool rank_words(const SearchCandidate& candidate, const std::vector<std::string>& words, Ranked& ranked)
{
    Rank worst = Rank::Prefix;
    for (const std::string& word : words) {
        WordMatch match{word, name_rank(word, candidate), nullptr};
        if (match.rank == Rank::NoMatch) {
            for (const SearchField& field : candidate.fields)
                if (lower_case(field.text).find(word) != std::string::npos) {
                    match.field = &field;
                    break;
                }
            if (match.field == nullptr)
                return false;
            match.rank = Rank::Other;
        }
        worst = std::max(worst, match.rank);
        ranked.sum += static_cast<int>(match.rank);
        ranked.hit.matches.push_back(std::move(match));
    }
    ranked.hit.rank = worst;
    return true;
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
    std::string whole;
    for (const std::string& word : words)
        whole += (whole.empty() ? "" : " ") + word;
    for (std::size_t index = 0; index < candidates.size(); ++index) {
        const SearchCandidate& candidate = candidates[index];
        Ranked ranked;
        ranked.hit.candidate = index;
        if (!rank_words(candidate, words, ranked))
            continue;
        std::string lower = lower_case(candidate.name);
        std::size_t prefix = std::min(candidate.prefix, lower.size());
        if (lower == whole || lower.substr(prefix) == whole) {
            ranked.hit.rank = Rank::Exact;
            ranked.sum = 0;
        }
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
