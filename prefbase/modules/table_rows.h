// The shape of a module table: one row per default with its name, built-in
// value, type, target and test, checked while it compiles.
//
// A row states everything the descriptor declares. Its target and its test
// are built by the functions below, which take only what fits: a bounds test
// takes bound records of its own kind, a set test a keyword list, a
// directory check nothing; a bit field or a text buffer is stated in the row
// itself. A row whose target or test does not fit its type is rejected by
// the compiler at that row ("table_row_error" in the message names the
// reason).
//
// A module's build step is install_rows<kTable>: the engine composes the
// descriptors from the rows, in name order, when the tables are first built
// and keeps them for the process.
#ifndef PREFBASE_MODULES_TABLE_ROWS_H
#define PREFBASE_MODULES_TABLE_ROWS_H

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "prefbase/catalogue.h"
#include "prefbase/engine/module_services.h"
#include "prefbase/modules/block_fields.h"

namespace prefbase::modules {

// ---- Bound records ------------------------------------------------------------
// Each kind of bounds test has its own record type, so a record can only be
// handed to the test it was written for.

struct LowerBound {
    CD_bound_s bound;
};
struct UpperBound {
    CD_bound_s bound;
};
// Lower limit first, then upper: the layout the range test reads.
struct RangeBounds {
    CD_bound_s bounds[2];
};

constexpr LowerBound at_least(double limit) { return {{1, limit}}; }
constexpr LowerBound above(double limit) { return {{0, limit}}; }
constexpr UpperBound at_most(double limit) { return {{1, limit}}; }
constexpr UpperBound below(double limit) { return {{0, limit}}; }
constexpr RangeBounds between(LowerBound lower, UpperBound upper) { return {{lower.bound, upper.bound}}; }

// ---- Tests ---------------------------------------------------------------------

class Test {
public:
    // No test: the default is only checked for being set once.
    constexpr Test(std::nullptr_t) {}

    template <std::size_t N> friend constexpr Test one_of(const CD_keyword_s (&keywords)[N]);
    friend constexpr Test lower(const LowerBound& bound);
    friend constexpr Test upper(const UpperBound& bound);
    friend constexpr Test range(const RangeBounds& bounds);
    friend constexpr Test colour_numbers_only();
    friend constexpr Test checks(const CD_check_s& first);
    friend constexpr Test no_checks();
    friend constexpr Test directories();

    constexpr int32_t kind() const { return kind_; }
    constexpr const void* data() const { return data_; }

    // The test kinds each type admits; bounds are numeric, and the set test
    // compares one text, not a list.
    constexpr bool fits(QKUI_CD_t type) const
    {
        switch (kind_) {
        case QK_SET:
            return type != QK_LIST && type != QK_DIR_LIST;
        case QK_UPPER_BOUNDS:
        case QK_LOWER_BOUNDS:
            return is_numeric(type);
        case QK_RANGE_BOUNDS:
            return data_ != nullptr ? is_numeric(type) : type == QK_COLOR;
        default:
            return true;
        }
    }

private:
    constexpr Test(int32_t kind, const void* data) : kind_(kind), data_(data) {}

    static constexpr bool is_numeric(QKUI_CD_t type)
    {
        return type == QK_FINTEGER || type == QK_FREAL || type == QK_FINTEGER_BF || type == QK_ANGLE ||
               type == QK_NONE || type == QK_COLOR;
    }

    int32_t kind_ = QK_NO_TEST;
    const void* data_ = nullptr;
};

// The value must be one of the keywords (ignoring case); for a keyword type
// the same list converts the text.
template <std::size_t N> constexpr Test one_of(const CD_keyword_s (&keywords)[N]) { return {QK_SET, keywords}; }
constexpr Test lower(const LowerBound& bound) { return {QK_LOWER_BOUNDS, &bound.bound}; }
constexpr Test upper(const UpperBound& bound) { return {QK_UPPER_BOUNDS, &bound.bound}; }
constexpr Test range(const RangeBounds& bounds) { return {QK_RANGE_BOUNDS, bounds.bounds}; }
// A range test without bound records: a colour passes when it is one of the
// colour numbers "1" to "216".
constexpr Test colour_numbers_only() { return {QK_RANGE_BOUNDS, nullptr}; }
constexpr Test checks(const CD_check_s& first) { return {QK_CHECK_FUNCTIONS, &first}; }
// A check test whose chain is empty: nothing is checked.
constexpr Test no_checks() { return {QK_CHECK_FUNCTIONS, nullptr}; }
// Every item of the value names an accessible directory.
constexpr Test directories() { return {QK_DIR_CHECK, nullptr}; }

// ---- Targets -------------------------------------------------------------------

class Target {
public:
    enum class Kind : uint8_t { None, Integer, Real, Bits, Text };

    // No target: the default is only queried by name.
    constexpr Target(std::nullptr_t) {}

    friend constexpr Target field(int32_t& word);
    friend constexpr Target field(double& real);
    friend constexpr Target field(blocks::AcomField<int32_t> word);
    friend constexpr Target field(blocks::AcomField<double> real);
    friend constexpr Target field(blocks::Srfc1Field<double> real);
    friend constexpr Target bits(const blocks::BitField& bits);
    template <std::size_t N> friend constexpr Target text(int32_t& length, char (&buffer)[N]);
    template <std::size_t Capacity, std::size_t N>
    friend constexpr Target bounded_text(int32_t& length, char (&buffer)[N]);

    constexpr Kind kind() const { return kind_; }
    constexpr void* address() const { return address_; }
    constexpr void* buffer() const { return buffer_; }
    constexpr int32_t first() const { return first_; }
    constexpr int32_t second() const { return second_; }

    // What each type writes: an int32, a double, a bit field or a counted
    // text. Lists and uninterpreted texts are never loaded.
    constexpr bool fits(QKUI_CD_t type) const
    {
        switch (kind_) {
        case Kind::None:
            return true;
        case Kind::Integer:
            return type == QK_FINTEGER || type == QK_VALUE || type == QK_COLOR;
        case Kind::Real:
            return type == QK_FREAL || type == QK_ANGLE;
        case Kind::Bits:
            return type == QK_FINTEGER_BF || type == QK_VALUE_BF;
        case Kind::Text:
            return type == QK_STRING || type == QK_UTF8_STRING || type == QK_UTF8_STRING_ALT;
        }
        return false;
    }

private:
    constexpr Target(Kind kind, void* address, void* buffer = nullptr, int32_t first = 0, int32_t second = 0)
        : kind_(kind), address_(address), buffer_(buffer), first_(first), second_(second)
    {
    }

    Kind kind_ = Kind::None;
    void* address_ = nullptr; // the field, the bit-field word or the length word
    void* buffer_ = nullptr;  // the characters of a text
    int32_t first_ = 0;       // first bit, or a text's capacity
    int32_t second_ = 0;      // last bit
};

constexpr Target field(int32_t& word) { return {Target::Kind::Integer, &word}; }
constexpr Target field(double& real) { return {Target::Kind::Real, &real}; }
constexpr Target field(blocks::AcomField<int32_t> word) { return {Target::Kind::Integer, blocks::address_of(word)}; }
constexpr Target field(blocks::AcomField<double> real) { return {Target::Kind::Real, blocks::address_of(real)}; }
constexpr Target field(blocks::Srfc1Field<double> real) { return {Target::Kind::Real, blocks::address_of(real)}; }
constexpr Target bits(const blocks::BitField& bits)
{
    return {Target::Kind::Bits, bits.word, nullptr, bits.firstBit, bits.lastBit};
}
// A counted text: the stored length goes to `length`, the characters to
// `buffer`, unterminated when they fill it.
template <std::size_t N> constexpr Target text(int32_t& length, char (&buffer)[N])
{
    return {Target::Kind::Text, &length, buffer, static_cast<int32_t>(N)};
}
// A counted text that fills at most the first `Capacity` characters of
// `buffer`, so the rest of the buffer is never written.
template <std::size_t Capacity, std::size_t N> constexpr Target bounded_text(int32_t& length, char (&buffer)[N])
{
    static_assert(Capacity > 0 && Capacity <= N, "the capacity must fit the buffer");
    return {Target::Kind::Text, &length, buffer, static_cast<int32_t>(Capacity)};
}

// ---- Rows ----------------------------------------------------------------------

// Not constexpr: reaching it while a table compiles stops the compilation
// at the offending row.
void table_row_error(const char* reason);

struct Row {
    consteval Row(const char* name, const char* builtIn, QKUI_CD_t type, Target target, Test test)
        : name(name), builtIn(builtIn), type(type), target(target), test(test)
    {
        if (name == nullptr || *name == '\0')
            table_row_error("a default needs a name");
        if (!target.fits(type))
            table_row_error("the target does not fit the type");
        if (!test.fits(type))
            table_row_error("the test does not fit the type");
    }

    const char* name;
    const char* builtIn;
    QKUI_CD_t type;
    Target target;
    Test test;
};

// Byte-order comparison of two names, as the engine's name comparator.
constexpr bool name_before(const char* left, const char* right)
{
    while (*left != '\0' && *left == *right)
        ++left, ++right;
    return static_cast<unsigned char>(*left) < static_cast<unsigned char>(*right);
}

// The positions of the rows in name order, equal names in declaration
// order; worked out while the table compiles, so that start-up does not
// sort. A merge sort: stable, and cheap enough for the compiler's evaluator
// over two thousand rows.
template <std::size_t N> consteval std::array<uint16_t, N> name_order(const Row (&rows)[N])
{
    static_assert(N <= UINT16_MAX, "a table holds at most 65535 rows");
    std::array<uint16_t, N> order{}, merged{};
    for (std::size_t i = 0; i < N; ++i)
        order[i] = static_cast<uint16_t>(i);
    for (std::size_t width = 1; width < N; width *= 2) {
        for (std::size_t begin = 0; begin < N; begin += 2 * width) {
            std::size_t middle = std::min(begin + width, N), end = std::min(begin + 2 * width, N);
            std::size_t left = begin, right = middle, out = begin;
            while (left < middle && right < end)
                merged[out++] =
                    name_before(rows[order[right]].name, rows[order[left]].name) ? order[right++] : order[left++];
            while (left < middle)
                merged[out++] = order[left++];
            while (right < end)
                merged[out++] = order[right++];
        }
        order = merged;
    }
    return order;
}

// The descriptors of `rows` with their target records, in persistent
// storage, in the given order and with their values reset.
CD_definition_s* compose_rows(std::span<const Row> rows, std::span<const uint16_t> order);

// Makes the rows the module's only table: composed on the first call into
// `composed`, reset (and, were it out of order, sorted) at every call, and
// found through `index`, that of its names in `order`.
void install_composed(CD_module_s* module, std::span<const Row> rows, std::span<const uint16_t> order,
                      engine::TableIndex index, CD_definition_s*& composed);

// The build step of a module whose catalogue is one table of rows. The
// order of the table and the index of its names are worked out while the
// rows compile.
template <const auto& Rows> void install_rows(CD_module_s* module)
{
    static constexpr auto kOrder = name_order(Rows);
    static constexpr auto kNameAt = [](std::size_t position) { return std::string_view(Rows[kOrder[position]].name); };
    static constexpr auto kIndex = engine::build_name_index<std::size(Rows)>(kNameAt);
    static constexpr auto kRepeats =
        engine::repeated_positions<engine::count_repeats<std::size(Rows)>(kNameAt), std::size(Rows)>(kNameAt);
    static CD_definition_s* composed = nullptr;
    install_composed(module, Rows, kOrder, {kIndex, kRepeats}, composed);
}

// The rows that the named module's table was built from, in declaration
// order (the table itself is sorted by name); builds the tables first. Empty
// for a module without rows.
std::span<const Row> declared_rows(std::string_view moduleName);
// For each descriptor of the named module's table, in table order, the
// position of the row it was composed from: entry i of the table is
// declared at position declared_positions(...)[i]. Empty as declared_rows.
std::span<const uint16_t> declared_positions(std::string_view moduleName);

} // namespace prefbase::modules

#endif // PREFBASE_MODULES_TABLE_ROWS_H
