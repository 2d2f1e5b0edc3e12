// The shared blocks that loading writes, and naming a target by block and
// byte offset.
#include "tools/prefbase/block_targets.h"

#include <cstdint>
#include <functional>

#include "prefbase/annotation.h"
#include "prefbase/blocks.h"
#include "prefbase/linefont.h"
#include "prefbase/modules/qkmgr_block.h"
#include "prefbase/platform/numora.h"
// Blocks of families that a build may not carry yet.
#if __has_include("prefbase/density.h")
#include "prefbase/density.h"
// Adding the density block to make_blocks depends on this macro, so a build without the header
// still compiles and simply omits that block.
#define PREFBASE_TOOL_HAS_DENSITY_BLOCK 1
#endif
#if __has_include("prefbase/modeling.h")
#include "prefbase/modeling.h"
#define PREFBASE_TOOL_HAS_MODELING_BLOCKS 1
#endif

namespace prefbase::tool {
namespace {

// The size is sizeof the whole object of deduced type T, so a lookup covers every byte of the
// block; the entry is always marked exported.
template <typename T> Block exported_block(const char* name, const T& block)
{
    return {name, &block, sizeof block, true};
}

std::vector<Block> make_blocks()
{
    // Order matters: place_of takes the first block that contains an address, and the header
    // promises the exported blocks first and the library's own text storage last.
    std::vector<Block> blocks = {
        exported_block("cdcom", cdcom),   exported_block("drawui", drawui), exported_block("dimspc", dimspc),
        exported_block("dmcfwp", dmcfwp), exported_block("xhatch", xhatch), exported_block("lfdcom", lfdcom),
        exported_block("cdfcmi", cdfcmi),
    };
#ifdef PREFBASE_TOOL_HAS_DENSITY_BLOCK
    blocks.push_back(exported_block("pxdens", pxdens));
#endif
#ifdef PREFBASE_TOOL_HAS_MODELING_BLOCKS
    blocks.push_back(exported_block("simpsurf", simpsurf));
    blocks.push_back(exported_block("midsrf", midsrf));
#endif
    blocks.push_back(exported_block("acom", acom));
    blocks.push_back(exported_block("srfc1", srfc1));
    // The data-manager texts are the library's own; callers read them
    // through cdUIqkmgrGetDefault, not by offset.
    blocks.push_back({"QKMGR data-manager texts", &modules::qkmgr_block, sizeof modules::qkmgr_block, false});
    return blocks;
}

// These classify a descriptor's type code for target_text; a code in none of the four sets gets
// only the bare place, with no type detail.
bool is_integer_type(int type) { return type == QK_FINTEGER || type == QK_VALUE || type == QK_COLOR; }
bool is_real_type(int type) { return type == QK_FREAL || type == QK_ANGLE; }
bool is_bit_field_type(int type) { return type == QK_FINTEGER_BF || type == QK_VALUE_BF; }
bool is_text_type(int type) { return type == QK_STRING || type == QK_UTF8_STRING || type == QK_UTF8_STRING_ALT; }

} // namespace

const std::vector<Block>& known_blocks()
{
    // Built once on first call; later calls return the same vector, so the Block pointers inside a
    // BlockPlace stay valid for the program's life.
    static const std::vector<Block> blocks = make_blocks();
    return blocks;
}

std::optional<BlockPlace> place_of(const void* address)
{
    // std::less orders pointers into different objects as well.
    std::less<const unsigned char*> before;
    const auto* at = static_cast<const unsigned char*>(address);
    for (const Block& block : known_blocks()) {
        const auto* start = static_cast<const unsigned char*>(block.start);
        // The range is half-open: with start at S and size 900, S+840 gives offset 840, but S+900
        // is outside and the search goes on to the next block.
        if (!before(at, start) && before(at, start + block.size))
            return BlockPlace{&block, static_cast<std::size_t>(at - start)};
    }
    return std::nullopt;
}

std::string place_text(const void* address)
{
    std::optional<BlockPlace> place = place_of(address);
    if (!place)
        return "library storage";
    // A match 840 bytes into cdcom reads "cdcom +840".
    return place->block->name + " +" + std::to_string(place->offset);
}

std::string target_text(const CD_definition_s& definition)
{
    const void* target = definition.returnData;
    // A descriptor with no target address gives an empty string, not "library storage".
    if (target == nullptr)
        return {};
    if (is_integer_type(definition.type))
        return place_text(target) + ", int32";
    if (is_real_type(definition.type))
        return place_text(target) + (definition.type == QK_ANGLE ? ", double (radians)" : ", double");
    if (is_bit_field_type(definition.type)) {
        // For bit fields the target is a record naming the word and its bit range, so the place
        // shown is that word's, not the record's.
        const auto* bits = static_cast<const CD_bitfield_target_s*>(target);
        return place_text(bits->word) + ", bits " + std::to_string(bits->firstBit) + ".." +
               std::to_string(bits->lastBit);
    }
    if (is_text_type(definition.type)) {
        const auto* text = static_cast<const CD_string_target_s*>(target);
        // Both the buffer and the length field are located, since they can sit at different
        // offsets, as in drawui +44 with its length at drawui +40.
        return place_text(text->buffer) + ", " + std::to_string(text->capacity) + " characters (length at " +
               place_text(text->length) + ")";
    }
    // Lists and uninterpreted texts are never loaded; validation reports
    // such a target as a fault of the table.
    return place_text(target);
}

} // namespace prefbase::tool
