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
//
// Wording is forgiven: a word also finds its synonyms ("colour" finds
// Color), a phrase the abbreviation names use ("hidden line" finds hl), and
// a unit word the default of that unit ("metric" and "mm" find the _MU
// variant, "english" and "inch" the _EU one), each ranked as the match it
// gives. When no candidate matches every word, the candidates that match
// the most words are the hits, marked partial.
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

// ---- Words that mean the same ----------------------------------------------
//
// The tables live in name_search.cpp; the reference site's search index
// carries them from there, so that the pages forgive the same words.

// Spellings that mean the same, each group one line: any of them finds the
// others. A spelling of several words is a phrase of the query, and is found
// in names without its blanks ("hidden line" in HiddenLine).
struct SynonymGroup {
    const char* const* spellings;
    std::size_t count;
};
std::vector<SynonymGroup> synonym_groups();

// Words that ask for the variant of one unit system: the suffix of its
// names ("_MU", "_EU"; in any case) and the words.
struct UnitWords {
    const char* suffix;
    const char* const* words;
    std::size_t count;
};
std::vector<UnitWords> unit_words();

// A module's long name ("Sheet Metal Design" for SMD), searched as its
// other texts are; "" for a module without one.
std::string module_long_name(const std::string& module);

// What one part of a query asks for: one word, or a phrase of the synonym
// table, with the other spellings that find it and the unit suffix a unit
// word finds.
struct SearchTerm {
    std::vector<std::string> words;     // the query's words it stands for
    std::vector<std::string> spellings; // its synonyms
    std::string unitSuffix;             // "_MU" or "_EU" for a unit word
};
std::vector<SearchTerm> query_terms(const std::vector<std::string>& words);

// How `word` (lower case) matches the name of `candidate`: Prefix to
// Inside, or NoMatch when the name does not hold it.
Rank name_rank(const std::string& word, const SearchCandidate& candidate);

// What one word matched: the name, or the first other field that holds it;
// Rank::NoMatch for a word a partial hit lacks.
struct WordMatch {
    std::string word;
    Rank rank = Rank::NoMatch;
    const SearchField* field = nullptr; // for Rank::Other
    std::string as;                     // the synonym or unit suffix that matched; "" for the word itself
};

struct SearchHit {
    std::size_t candidate = 0; // index into the candidates
    Rank rank = Rank::NoMatch; // the worst of its matched words (Exact for the exact name)
    bool partial = false;      // some words match nowhere
    std::vector<WordMatch> matches;
};

// The candidates that every word matches, best first; when there are none,
// the candidates that match the most words, marked partial. No words: no
// hits.
std::vector<SearchHit> search_candidates(const std::vector<SearchCandidate>& candidates,
                                         const std::vector<std::string>& words);

} // namespace prefbase::tool

#endif // PREFBASE_TOOL_NAME_SEARCH_H
