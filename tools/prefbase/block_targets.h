// Where loading writes a default: the shared block and byte offset behind a
// descriptor's target address.
#ifndef PREFBASE_TOOL_BLOCK_TARGETS_H
#define PREFBASE_TOOL_BLOCK_TARGETS_H

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "prefbase/catalogue.h"

namespace prefbase::tool {

// A block that other binaries read by byte offset, or storage of the library
// that holds loaded values for its own queries (exported false).
struct Block {
    std::string name;
    const void* start = nullptr;
    std::size_t size = 0;
    bool exported = true;
};

// The exported blocks of libprefbase and of the math library, and the
// library's own storage for loaded texts, in that order.
const std::vector<Block>& known_blocks();

struct BlockPlace {
    const Block* block = nullptr;
    std::size_t offset = 0;
};

// The block that holds `address` and the byte offset inside it.
std::optional<BlockPlace> place_of(const void* address);

// "cdcom +840", "acom +1860", or "library storage" for an address outside
// every known block.
std::string place_text(const void* address);

// What loading writes for a descriptor: "cdcom +840, int32", "acom +1860,
// bits 0..2", "drawui +44, 32 characters (length at drawui +40)"; empty when
// the descriptor has no target.
std::string target_text(const CD_definition_s& definition);

} // namespace prefbase::tool

#endif // PREFBASE_TOOL_BLOCK_TARGETS_H
