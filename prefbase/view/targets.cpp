// Where loading writes a default: the block that holds its target and the
// byte offset inside it.
#include <cstddef>
#include <functional>
#include <vector>

#include "prefbase/annotation.h"
#include "prefbase/blocks.h"
#include "prefbase/boundary/guarded.h"
#include "prefbase/density.h"
#include "prefbase/linefont.h"
#include "prefbase/modeling.h"
#include "prefbase/modules/qkmgr_block.h"
#include "prefbase/platform/numora.h"
#include "prefbase/view/view_internal.h"

namespace prefbase::view {
namespace {

// told is what callers get; start is the block's address in this process.
struct Block {
    prefbase_block_s told;
    const void* start;
};

template <typename T> Block exported_block(const char* name, const T& block)
{
    // The size comes from sizeof the block object and it is marked as exported.
    return {{name, sizeof block, 1}, &block};
}

// The blocks other binaries read by offset, and the library's own storage
// of loaded texts, which callers read through cdUIqkmgrGetDefault.
const std::vector<Block>& known_blocks()
{
    // Built once on first use; the last block is the library's own storage and is marked as not
    // exported.
    static const std::vector<Block> blocks = {
        exported_block("cdcom", cdcom),   exported_block("drawui", drawui),
        exported_block("dimspc", dimspc), exported_block("dmcfwp", dmcfwp),
        exported_block("xhatch", xhatch), exported_block("lfdcom", lfdcom),
        exported_block("cdfcmi", cdfcmi), exported_block("pxdens", pxdens),
        exported_block("simpsurf", simpsurf), exported_block("midsrf", midsrf),
        exported_block("acom", acom),     exported_block("srfc1", srfc1),
        {{"QKMGR data-manager texts", sizeof modules::qkmgr_block, 0}, &modules::qkmgr_block},
    };
    return blocks;
}

struct Place {
    const Block* block = nullptr;
    int32_t offset = 0;
};

// The block that holds `address`; no block for a module's private field.
Place place_of(const void* address)
{
    // std::less orders pointers into different objects as well.
    std::less<const unsigned char*> before;
    const auto* at = static_cast<const unsigned char*>(address);
    for (const Block& block : known_blocks()) {
        const auto* start = static_cast<const unsigned char*>(block.start);
        // The range is half-open: for a 16-byte block at S, S+15 gives offset 15 and S+16 lies
        // outside.
        if (!before(at, start) && before(at, start + block.told.size))
            return {&block, static_cast<int32_t>(at - start)};
    }
    // An address in no known block gives a place with a null block.
    return {};
}

prefbase_target_s target_at(prefbase_target_kind_t kind, const void* address)
{
    prefbase_target_s target{};
    target.kind = kind;
    // The length offset stays -1 unless a text target sets it.
    target.length_offset = -1;
    Place place = place_of(address);
    // With no block the target keeps a null block, offset 0 and exported 0.
    if (place.block) {
        target.block = place.block->told.name;
        target.exported = place.block->told.exported;
        target.offset = place.offset;
    }
    return target;
}

} // namespace

prefbase_target_s target_of(const CD_definition_s& definition)
{
    const void* data = definition.returnData;
    prefbase_target_s none{};
    none.length_offset = -1;
    // A default with no return data has no target: kind zero, null block, length offset -1.
    if (data == nullptr)
        return none;
    switch (definition.type) {
    case QK_FINTEGER:
    case QK_VALUE:
    case QK_COLOR:
        return target_at(PREFBASE_TARGET_INT32, data);
    case QK_FREAL:
    case QK_ANGLE:
        return target_at(PREFBASE_TARGET_DOUBLE, data);
    case QK_FINTEGER_BF:
    case QK_VALUE_BF: {
        const auto* bits = static_cast<const CD_bitfield_target_s*>(data);
        // A bit-field is placed by the word holding it, with its first and last bit told
        // alongside.
        prefbase_target_s target = target_at(PREFBASE_TARGET_BITS, bits->word);
        target.first_bit = bits->firstBit;
        target.last_bit = bits->lastBit;
        return target;
    }
    case QK_STRING:
    case QK_UTF8_STRING:
    case QK_UTF8_STRING_ALT: {
        const auto* text = static_cast<const CD_string_target_s*>(data);
        prefbase_target_s target = target_at(PREFBASE_TARGET_TEXT, text->buffer);
        target.capacity = text->capacity;
        Place length = place_of(text->length);
        // The length's offset is told only when the length lies in the same block as the buffer;
        // names are compared as pointers, which match for the same Block.
        if (length.block && target.block == length.block->told.name)
            target.length_offset = length.offset;
        return target;
    }
    default: // lists and uninterpreted texts are never loaded
        return none;
    }
}

} // namespace prefbase::view

extern "C" {

PREFBASE_API int prefbase_block_count(void)
{
    return prefbase::boundary::guarded_value(-1,
                                             [] { return static_cast<int>(prefbase::view::known_blocks().size()); });
}

PREFBASE_API const prefbase_block_s* prefbase_block_at(int index)
{
    return prefbase::boundary::guarded_value<const prefbase_block_s*>(nullptr, [&]() -> const prefbase_block_s* {
        const auto& blocks = prefbase::view::known_blocks();
        // A negative or past-the-end index gives null.
        return index >= 0 && static_cast<size_t>(index) < blocks.size() ? &blocks[index].told : nullptr;
    });
}

} // extern "C"
