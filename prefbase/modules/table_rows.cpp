// Composing descriptors from module table rows.
#include "prefbase/modules/table_rows.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <sys/mman.h>
#include <unistd.h>

#include "prefbase/engine/module_services.h"
#include "prefbase/platform/solra.h"

namespace prefbase::modules {
namespace {

// Nothing is allocated for no records: an allocation that no descriptor
// points to would be lost.
template <typename T> T* persistent_array(std::size_t count)
{
    return count ? static_cast<T*>(SM_alloc_persistent(sizeof(T) * count)) : nullptr;
}

// Composing writes every page of a table that is still fresh memory: one
// call faults in the whole pages of it, which costs less than a fault per
// page. Only a hint; where the system cannot, each page faults as before.
void prefault(void* block, std::size_t size)
{
#ifdef MADV_POPULATE_WRITE
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    uintptr_t first = (reinterpret_cast<uintptr_t>(block) + page - 1) & ~(page - 1);
    uintptr_t end = (reinterpret_cast<uintptr_t>(block) + size) & ~(page - 1);
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
#else
    (void)block;
    (void)size;
#endif
}

std::size_t count_targets(std::span<const Row> rows, Target::Kind kind)
{
    std::size_t count = 0;
    for (const Row& row : rows)
        count += row.target.kind() == kind;
    return count;
}

// The rows each module was installed from, and the row of each table entry,
// by catalogue position.
std::span<const Row> g_declared[engine::kModuleCount + 1];
std::span<const uint16_t> g_positions[engine::kModuleCount + 1];

} // namespace

void table_row_error(const char*) { std::abort(); }

CD_definition_s* compose_rows(std::span<const Row> rows, std::span<const uint16_t> order)
{
    auto* table = persistent_array<CD_definition_s>(rows.size());
    prefault(table, sizeof(CD_definition_s) * rows.size());
    // Bit fields and texts are described by records that the descriptor
    // points to; each row gets its own, as the loaded table always had.
    auto* bitFields = persistent_array<CD_bitfield_target_s>(count_targets(rows, Target::Kind::Bits));
    auto* texts = persistent_array<CD_string_target_s>(count_targets(rows, Target::Kind::Text));

    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[order[i]];
        void* returnData = row.target.address();
        if (row.target.kind() == Target::Kind::Bits) {
            *bitFields = {static_cast<int32_t*>(row.target.address()), row.target.first(), row.target.second()};
            returnData = bitFields++;
        } else if (row.target.kind() == Target::Kind::Text) {
            *texts = {static_cast<int32_t*>(row.target.address()), static_cast<char*>(row.target.buffer()),
                      row.target.first()};
            returnData = texts++;
        }
        table[i] = {row.name, row.builtIn, row.type, returnData, row.test.kind(), const_cast<void*>(row.test.data()),
                    {},       nullptr,     0,        0};
    }
    return table;
}

void install_composed(CD_module_s* module, std::span<const Row> rows, std::span<const uint16_t> order,
                      engine::TableIndex index, CD_definition_s*& composed)
{
    // Composed in name order (a test holds the compiled order to the
    // engine's) and with no values, a new table is installed as it is; one
    // installed before is reset.
    if (composed == nullptr) {
        composed = compose_rows(rows, order);
        engine::install_fresh_table(module, 0, composed, static_cast<int>(rows.size()));
    } else {
        engine::install_table(module, 0, composed, static_cast<int>(rows.size()));
    }
    module->tables[1] = module->tables[2] = nullptr;
    module->counts[1] = module->counts[2] = 0;
    engine::attach_name_index(module, index);
    if (int position = engine::catalogue_position(module); position >= 0) {
        g_declared[position] = rows;
        g_positions[position] = order;
    }
}

std::span<const Row> declared_rows(std::string_view moduleName)
{
    cdUIdbInit();
    int position = engine::module_position(moduleName);
    return position >= 0 ? g_declared[position] : std::span<const Row>{};
}

std::span<const uint16_t> declared_positions(std::string_view moduleName)
{
    cdUIdbInit();
    int position = engine::module_position(moduleName);
    return position >= 0 ? g_positions[position] : std::span<const uint16_t>{};
}

} // namespace prefbase::modules
