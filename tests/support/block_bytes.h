// Reading and writing a preference block at a byte offset, as a binary that
// knows the block only by its layout does.
#ifndef PREFBASE_TESTS_BLOCK_BYTES_H
#define PREFBASE_TESTS_BLOCK_BYTES_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace prefbase::testing {

template <typename Block> void* byte_of(Block& block, size_t offset)
{
    return reinterpret_cast<unsigned char*>(&block) + offset;
}

template <typename T, typename Block> T read_at(const Block& block, size_t offset)
{
    T value;
    std::memcpy(&value, reinterpret_cast<const unsigned char*>(&block) + offset, sizeof value);
    return value;
}

template <typename T, typename Block> void write_at(Block& block, size_t offset, T value)
{
    std::memcpy(reinterpret_cast<unsigned char*>(&block) + offset, &value, sizeof value);
}

// The `length` bytes at `offset`, terminators included.
template <typename Block> std::string text_at(const Block& block, size_t offset, size_t length)
{
    return std::string(reinterpret_cast<const char*>(&block) + offset, length);
}

// Bits first..last of the int32 word at `offset`, bit 0 least significant.
template <typename Block> uint32_t bits_at(const Block& block, size_t offset, int first, int last)
{
    uint32_t word = read_at<uint32_t>(block, offset);
    return (word >> first) & ((1u << (last - first + 1)) - 1u);
}

} // namespace prefbase::testing

#endif
