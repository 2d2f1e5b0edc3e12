// The name index of a declared module: an open-addressing table of the
// names in its table, worked out while the module's rows compile, so that
// start-up builds nothing to find a declared default and a lookup is one
// hash, a probe or two and one comparison.
#ifndef PREFBASE_ENGINE_NAME_INDEX_H
#define PREFBASE_ENGINE_NAME_INDEX_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>

namespace prefbase::engine {

// Eight bytes at a time, each word multiplied on its own so that the
// products overlap: names are a few dozen characters long and every lookup
// hashes one. The last word overlaps the one before it. The same function
// runs in the compiler, over the declared names, and at every lookup.
class NameHash {
public:
    static constexpr uint64_t of(std::string_view name)
    {
        const char* bytes = name.data();
        size_t size = name.size();
        uint64_t sum = size * kSeed;
        if (size >= 8) {
            uint64_t seed = kSeed;
            for (size_t i = 0; i + 8 < size; i += 8, seed += kMultiplier)
                sum += mix(word_at(bytes + i) ^ seed, kMultiplier);
            sum += mix(word_at(bytes + size - 8) ^ seed, kMultiplier);
        } else {
            sum += mix(short_word(bytes, size) ^ kSeed, kMultiplier);
        }
        return mix(sum, kSeed);
    }

private:
    static constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
    static constexpr uint64_t kSeed = 0xD6E8FEB86659FD93ull;

    // Little-endian, as a load of eight bytes reads them on this machine.
    static constexpr uint64_t short_word(const char* bytes, size_t size)
    {
        uint64_t word = 0;
        for (size_t i = 0; i < size; ++i)
            word |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
        return word;
    }

    static constexpr uint64_t word_at(const char* bytes)
    {
        if (std::is_constant_evaluated())
            return short_word(bytes, 8);
        uint64_t word;
        std::memcpy(&word, bytes, 8);
        return word;
    }

    // The two halves of the 128-bit product folded together.
    static constexpr uint64_t mix(uint64_t left, uint64_t right)
    {
        unsigned __int128 product = static_cast<unsigned __int128>(left) * right;
        return static_cast<uint64_t>(product) ^ static_cast<uint64_t>(product >> 64);
    }
};

// A slot: the high bits of the name's hash, and the name's position in the
// table plus one (0: the slot is empty). Four bytes, so that the index of
// the largest module stays within a few pages.
struct NameSlot {
    uint16_t tag = 0;
    uint16_t entry = 0;
};

// Names a module table may hold for its index: positions are 16-bit.
constexpr size_t kMostIndexedNames = UINT16_MAX - 1;

// Slots for `names` names: a power of two, at most half full, so that a miss
// (a unit fallback's first try, an unknown name) probes a few slots only.
constexpr size_t name_index_size(size_t names)
{
    size_t size = 8;
    while (size < 2 * names)
        size *= 2;
    return size;
}

constexpr uint16_t name_tag(uint64_t hash) { return static_cast<uint16_t>(hash >> 48); }

// Reads `name` no further than its terminator, whatever its length.
inline bool same_name(const char* name, std::string_view key)
{
    return std::strncmp(name, key.data(), key.size()) == 0 && name[key.size()] == '\0';
}

// The index of a sorted table whose position i holds the name nameAt(i)
// (a std::string_view);
// equal names keep the first, which is the one a search of the table finds.
template <size_t Names, typename NameAt> constexpr auto build_name_index(NameAt nameAt)
{
    static_assert(Names <= kMostIndexedNames, "a module table indexes at most 65534 names");
    std::array<NameSlot, name_index_size(Names)> slots{};
    constexpr size_t kMask = name_index_size(Names) - 1;
    for (size_t position = 0; position < Names; ++position) {
        std::string_view name = nameAt(position);
        uint64_t hash = NameHash::of(name);
        size_t i = hash & kMask;
        while (slots[i].entry != 0 && !(slots[i].tag == name_tag(hash) && nameAt(slots[i].entry - 1) == name))
            i = (i + 1) & kMask;
        if (slots[i].entry == 0)
            slots[i] = {name_tag(hash), static_cast<uint16_t>(position + 1)};
    }
    return slots;
}

// A module may declare a name more than once. The positions of a sorted
// table of Names names whose name the next position repeats, in ascending
// order; Repeats is how many there are (count_repeats).
template <size_t Names, typename NameAt> constexpr size_t count_repeats(NameAt nameAt)
{
    size_t repeats = 0;
    for (size_t position = 0; position + 1 < Names; ++position)
        repeats += nameAt(position) == nameAt(position + 1);
    return repeats;
}

template <size_t Repeats, size_t Names, typename NameAt> constexpr auto repeated_positions(NameAt nameAt)
{
    std::array<uint16_t, Repeats> positions{};
    size_t found = 0;
    for (size_t position = 0; position + 1 < Names; ++position)
        if (nameAt(position) == nameAt(position + 1))
            positions[found++] = static_cast<uint16_t>(position);
    return positions;
}

// The position of `name` (no NUL in it) in the table that `slots` indexes,
// or -1. `nameAt` gives the terminated names the table holds now.
template <typename NameAt> int find_in_name_index(std::span<const NameSlot> slots, std::string_view name, NameAt nameAt)
{
    uint64_t hash = NameHash::of(name);
    size_t mask = slots.size() - 1;
    for (size_t i = hash & mask; slots[i].entry != 0; i = (i + 1) & mask) {
        int position = slots[i].entry - 1;
        if (slots[i].tag == name_tag(hash) && same_name(nameAt(position), name))
            return position;
    }
    return -1;
}

} // namespace prefbase::engine

#endif // PREFBASE_ENGINE_NAME_INDEX_H
