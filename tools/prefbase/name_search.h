// Finding defaults by words, ranked as the search box of the reference site
// ranks them (reference_assets.cpp holds its script): a user sees the same
// order in the tool and in the pages.
//
// Every word must match somewhere, in any case. A name ranks by the worst of
// its words: the exact name, then a name that begins with the word, then the
// word as whole words of the name (words start after '_' and at a capital
// after a small letter or digit: Model_HoleTipAngle is Model, Hole, Tip,
// Angle), then the start of a word, then anywhere inside the name, and last
// a match in the other texts only (module, built-in value, keywords, load
// target, the value the files set). Then by the sum of the words' ranks,
// then shorter names first, then the order of the candidates.
#ifndef PREFBASE_TOOL_NAME_SEARCH_H
#define PREFBASE_TOOL_NAME_SEARCH_H

#include <cstddef>
#include <string>
#include <vector>

namespace prefbase::tool {

// How well a word matches a name; lower is better. kNoMatch: nowhere.
enum class Rank {
    Exact = 0, // the whole query is the name (with or without its module)
    Prefix = 1,
    WholeWord = 2,
    WordStart = 3,
    Inside = 4,
    Other = 5, // only in a text other than the name
    NoMatch = 6,
};

// "exact name", "prefix", "whole word", "word start", "inside the name",
// "other text".
const char* rank_name(Rank rank);
// The same as a key for data: "exact", "prefix", "whole-word", "word-start",
// "inside", "other".
const char* rank_key(Rank rank);

// A text beside the name that the search looks in.
struct SearchField {
    std::string what; // "module", "built-in value", "keyword", "load target", "value"
    std::string text;
};

struct SearchCandidate {
    std::string name;       // full name
    std::size_t prefix = 0; // length of "Module_" that the name begins with; 0 for none
    std::vector<SearchField> fields;
};

// The words of a query: blank-separated, in lower case.
std::vector<std::string> query_words(const std::vector<std::string>& arguments);

// How `word` (lower case) matches the name of `candidate`: Prefix to
// Inside, or NoMatch when the name does not hold it.
Rank name_rank(const std::string& word, const SearchCandidate& candidate);

// What one word matched: the name, or the first other field that holds it.
struct WordMatch {
    std::string word;
    Rank rank = Rank::NoMatch;
    const SearchField* field = nullptr; // for Rank::Other
};

struct SearchHit {
    std::size_t candidate = 0; // index into the candidates
    Rank rank = Rank::NoMatch; // the worst of its words (Exact for the exact name)
    std::vector<WordMatch> matches;
};

// The candidates that every word matches, best first. No words: no hits.
std::vector<SearchHit> search_candidates(const std::vector<SearchCandidate>& candidates,
                                         const std::vector<std::string>& words);

} // namespace prefbase::tool

#endif // PREFBASE_TOOL_NAME_SEARCH_H
