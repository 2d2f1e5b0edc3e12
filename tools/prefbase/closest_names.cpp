// The declared names closest to a name that is not one: for a misspelt name
// in a defaults file (lint) or on the command line (get, describe).
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "closest_names.h"
#include "commands.h"
#include "engine_tool.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace prefbase::tool {
namespace {

constexpr size_t kSuggestionCount = 3;

std::string lowered(const std::string& text)
{
    std::string lower = text;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// How often each character stands in a lowered name, by classes: letters,
// digits, "_", "-" and the rest. Each edit changes one count by one on
// either side, so the counts of two names bound their distance from below.
constexpr size_t kClasses = 39;
// Padded to a multiple of sixteen so that the comparison runs in vector
// registers; the padding stays zero.
using Counts = std::array<uint8_t, 48>;

size_t class_of(unsigned char c)
{
    if (c >= 'a' && c <= 'z')
        return c - 'a';
    if (c >= '0' && c <= '9')
        return 26 + (c - '0');
    return c == '_' ? 36 : c == '-' ? 37 : 38;
}

Counts counts_of(std::string_view lower)
{
    Counts counts{};
    for (unsigned char c : lower)
        if (counts[class_of(c)] < UINT8_MAX)
            ++counts[class_of(c)];
    return counts;
}

// The most of the characters that one name has and the other lacks, in
// either direction: no fewer edits turn one into the other. (Counts held at
// 255 only make the bound lower.)
size_t count_bound(const Counts& left, const Counts& right)
{
    size_t surplus = 0;
    size_t shortfall = 0;
#ifdef __SSE2__
    for (size_t i = 0; i < left.size(); i += 16) {
        __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(left.data() + i));
        __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(right.data() + i));
        // Saturated differences, each summed into two halves.
        __m128i more = _mm_sad_epu8(_mm_subs_epu8(a, b), _mm_setzero_si128());
        __m128i fewer = _mm_sad_epu8(_mm_subs_epu8(b, a), _mm_setzero_si128());
        surplus += static_cast<size_t>(_mm_cvtsi128_si32(more) + _mm_extract_epi16(more, 4));
        shortfall += static_cast<size_t>(_mm_cvtsi128_si32(fewer) + _mm_extract_epi16(fewer, 4));
    }
#else
    for (size_t i = 0; i < left.size(); ++i) {
        surplus += left[i] > right[i] ? left[i] - right[i] : 0;
        shortfall += right[i] > left[i] ? right[i] - left[i] : 0;
    }
#endif
    return std::max(surplus, shortfall);
}

// A declared name, lowered once and counted, since every name asked is
// compared with all of them.
struct Candidate {
    std::string name;
    std::string lowered;
    Counts counts;
};

// Edit distance of two lowered names (a wrongly cased module is a likely
// mistake), or limit + 1 as soon as it is sure to pass `limit`: names whose
// lengths differ by more than the limit are not compared at all, and the
// rows stop when every cell of one passes it. Only cells within the limit's
// band of the diagonal can stay within it.
size_t bounded_edit_distance(std::string_view left, std::string_view right, size_t limit,
                             std::vector<size_t>& previous, std::vector<size_t>& current)
{
    size_t longer = std::max(left.size(), right.size());
    if (longer - std::min(left.size(), right.size()) > limit)
        return limit + 1;
    const size_t beyond = limit + 1;
    previous.assign(right.size() + 1, beyond);
    current.assign(right.size() + 1, beyond);
    for (size_t j = 0; j <= right.size() && j <= limit; ++j)
        previous[j] = j;
    for (size_t i = 1; i <= left.size(); ++i) {
        size_t first = i > limit ? i - limit : 1;
        size_t last = std::min(right.size(), i + limit);
        current[first - 1] = first == 1 && i <= limit ? i : beyond;
        size_t best = current[first - 1];
        for (size_t j = first; j <= last; ++j) {
            size_t substitution = previous[j - 1] + (left[i - 1] == right[j - 1] ? 0 : 1);
            size_t cell = std::min({previous[j] + 1, current[j - 1] + 1, substitution});
            current[j] = std::min(cell, beyond);
            best = std::min(best, current[j]);
        }
        if (last < right.size())
            current[last + 1] = beyond;
        if (best > limit)
            return beyond;
        std::swap(previous, current);
    }
    return std::min(previous[right.size()], beyond);
}

std::string joined(const std::vector<std::string>& names)
{
    std::string text;
    for (size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
    return text;
}

// The edit distance of a name of at most 64 characters to others, a column
// of the distance table per character in the bits of two words (Myers'
// bit-parallel algorithm, for the distance of whole names): the full table
// costs a few operations a character.
class BitParallelDistance {
public:
    static constexpr size_t kLongest = 64;

    // `pattern` holds at most kLongest characters.
    explicit BitParallelDistance(std::string_view pattern) : length_(pattern.size())
    {
        for (size_t i = 0; i < pattern.size(); ++i)
            equal_[static_cast<unsigned char>(pattern[i])] |= uint64_t{1} << i;
    }

    // The distance to `text`, or limit + 1 once it is sure to pass `limit`.
    size_t distance(std::string_view text, size_t limit) const
    {
        if (length_ == 0)
            return std::min(text.size(), limit + 1);
        uint64_t plus = ~uint64_t{0};
        uint64_t minus = 0;
        const uint64_t last = uint64_t{1} << (length_ - 1);
        size_t score = length_;
        for (size_t j = 0; j < text.size(); ++j) {
            uint64_t equal = equal_[static_cast<unsigned char>(text[j])];
            uint64_t vertical = equal | minus;
            uint64_t horizontal = (((equal & plus) + plus) ^ plus) | equal;
            uint64_t horizontalPlus = minus | ~(horizontal | plus);
            uint64_t horizontalMinus = plus & horizontal;
            if (horizontalPlus & last)
                ++score;
            else if (horizontalMinus & last)
                --score;
            // The first row of the table grows by one a column.
            horizontalPlus = (horizontalPlus << 1) | 1;
            horizontalMinus <<= 1;
            plus = horizontalMinus | ~(vertical | horizontalPlus);
            minus = horizontalPlus & vertical;
            // The last row changes by at most one a column.
            size_t left = text.size() - j - 1;
            if (score > limit + left)
                return limit + 1;
        }
        return std::min(score, limit + 1);
    }

private:
    size_t length_;
    uint64_t equal_[256] = {};
};

// The declared names by the length of their lowered form: a name is
// compared only with those whose lengths differ from its own by no more
// than the distance it allows.
class DeclaredNames {
public:
    DeclaredNames()
    {
        // A name a module declares more than once is one name to suggest.
        std::vector<std::string> names = declared_names();
        std::sort(names.begin(), names.end());
        names.erase(std::unique(names.begin(), names.end()), names.end());
        for (std::string& name : names) {
            std::string lower = lowered(name);
            Counts counts = counts_of(lower);
            candidates_.push_back({std::move(name), std::move(lower), counts});
        }
        std::stable_sort(candidates_.begin(), candidates_.end(),
                         [](const Candidate& a, const Candidate& b) { return a.lowered.size() < b.lowered.size(); });
    }

    // Up to three declared names closest to `name`, nearest first and in
    // name order among equals; names further away than a third of its
    // length (two edits at least) are no likely meaning of it. Names are
    // compared in full only where their lengths and their counts leave the
    // distance within that limit, the most promising first; once three are
    // found, a name further away than the third cannot take its place.
    std::vector<std::string> closest(const std::string& name) const
    {
        size_t limit = std::max<size_t>(2, name.size() / 3);
        std::string lower = lowered(name);
        Counts counts = counts_of(lower);
        size_t shortest = lower.size() > limit ? lower.size() - limit : 0;
        auto first = std::lower_bound(candidates_.begin(), candidates_.end(), shortest,
                                      [](const Candidate& c, size_t length) { return c.lowered.size() < length; });
        std::vector<std::pair<size_t, const Candidate*>> promising;
        for (auto candidate = first; candidate != candidates_.end() && candidate->lowered.size() <= lower.size() + limit;
             ++candidate)
            if (size_t bound = count_bound(counts, candidate->counts); bound <= limit)
                promising.emplace_back(bound, &*candidate);
        std::sort(promising.begin(), promising.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });

        std::optional<BitParallelDistance> bitParallel;
        if (lower.size() <= BitParallelDistance::kLongest)
            bitParallel.emplace(lower);
        std::vector<size_t> previous, current;
        std::vector<std::pair<size_t, std::string>> close; // the best so far, in order
        for (const auto& [bound, candidate] : promising) {
            if (bound > limit)
                break;
            size_t distance = bitParallel ? bitParallel->distance(candidate->lowered, limit)
                                          : bounded_edit_distance(lower, candidate->lowered, limit, previous, current);
            if (distance > limit)
                continue;
            std::pair<size_t, std::string> found{distance, candidate->name};
            close.insert(std::upper_bound(close.begin(), close.end(), found), std::move(found));
            if (close.size() > kSuggestionCount)
                close.pop_back();
            if (close.size() == kSuggestionCount)
                limit = close.back().first;
        }
        std::vector<std::string> names;
        for (auto& [distance, closeName] : close)
            names.push_back(std::move(closeName));
        return names;
    }

private:
    std::vector<Candidate> candidates_;
};

const DeclaredNames& declared_names_by_length()
{
    static const DeclaredNames declared;
    return declared;
}

} // namespace

std::string did_you_mean(const std::string& name)
{
    std::vector<std::string> close = closest_declared_names(name);
    return close.empty() ? std::string() : "; did you mean " + joined(close) + "?";
}

std::vector<std::string> closest_declared_names(const std::string& name)
{
    return declared_names_by_length().closest(name);
}

int tell_no_such_default(const std::string& name, bool json)
{
    std::vector<std::string> close = closest_declared_names(name);
    std::fprintf(stderr, "prefbase: %s: no such default%s\n", name.c_str(), did_you_mean(name).c_str());
    if (json) {
        nlohmann::ordered_json report = {{"name", name}, {"error", "no such default"}, {"suggestions", close}};
        // The name comes from the command line in any encoding.
        std::printf("%s\n", report.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace).c_str());
    }
    return kExitWarnings;
}

std::size_t edit_distance(const std::string& left, const std::string& right)
{
    std::vector<size_t> previous, current;
    return bounded_edit_distance(lowered(left), lowered(right), left.size() + right.size(), previous, current);
}

} // namespace prefbase::tool
