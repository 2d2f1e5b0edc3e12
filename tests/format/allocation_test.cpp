// The formatters work in the caller's buffer and on the stack: once the
// precision usage is read, no call allocates, but for the one persistent
// text the gwif form hands out. The heap is counted by standing in for
// malloc, calloc and realloc in this executable, which the library's calls
// reach as well. Sanitizer builds keep their own allocator, and valgrind
// replaces these stand-ins: there the test skips.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <limits>

#include "prefbase/defaults.h"
#include "prefbase/format.h"
#include "tests/support/test_support.h"

#if defined(__SANITIZE_ADDRESS__)
#define PREFBASE_COUNTS_ALLOCATIONS 0
#else
#define PREFBASE_COUNTS_ALLOCATIONS 1

extern "C" void* __libc_malloc(size_t size);
extern "C" void* __libc_calloc(size_t count, size_t size);
extern "C" void* __libc_realloc(void* block, size_t size);

namespace {
bool g_counting = false;
long g_allocations = 0;
} // namespace

extern "C" void* malloc(size_t size)
{
    g_allocations += g_counting;
    return __libc_malloc(size);
}

extern "C" void* calloc(size_t count, size_t size)
{
    g_allocations += g_counting;
    return __libc_calloc(count, size);
}

extern "C" void* realloc(void* block, size_t size)
{
    g_allocations += g_counting;
    return __libc_realloc(block, size);
}
#endif

namespace {

// Whether this process's allocations reach the counting stand-ins.
bool heap_counted()
{
#if PREFBASE_COUNTS_ALLOCATIONS
    g_allocations = 0;
    g_counting = true;
    void* (*volatile allocate)(size_t) = std::malloc;
    std::free(allocate(1));
    g_counting = false;
    return g_allocations == 1;
#else
    return false;
#endif
}

template <typename Action> long allocations_of(Action action)
{
#if PREFBASE_COUNTS_ALLOCATIONS
    g_allocations = 0;
    g_counting = true;
    action();
    g_counting = false;
    return g_allocations;
#else
    action();
    return 0;
#endif
}

const double kValues[] = {0.0,
                          -0.0,
                          123.45,
                          -7.5,
                          1.0 / 3.0,
                          5e13,
                          1e20,
                          1e30,
                          1e47,
                          -1e300,
                          5e-324,
                          std::numeric_limits<double>::quiet_NaN(),
                          -std::numeric_limits<double>::infinity()};

void format_every_way(double value)
{
    char buffer[FORMAT_BUFFER_SIZE];
    int leading = 0;
    int point = 0;
    FORMAT_real(value, buffer);
    FORMAT_real_for_listing(value, buffer, &leading, &point);
    FORMAT_real_for_text(value, buffer, &leading, &point);
    FORMAT_real_for_printf(value, buffer);
    FORMAT_real_for_printf_dp(value, 3, buffer);
    FORMAT_real_for_printf_dp(value, -1, buffer);
    int before = 0;
    int after = 0;
    FORMAT_ask_max(1, &value, &before, &after);
}

} // namespace

TEST(FormatAllocations, OnlyTheGwifTextIsOnTheHeap)
{
    if (!heap_counted())
        GTEST_SKIP() << "the allocator is not this executable's (a sanitizer or valgrind): the heap is not counted";
    prefbase::testing::TempDir dir;
    prefbase::testing::use_defaults_files(dir, {"", "", "", "", "", "", ""});
    cd_ui_initialize();
    format_every_way(1.0); // reads the precision usage from the defaults

    for (double value : kValues) {
        EXPECT_EQ(allocations_of([&] { format_every_way(value); }), 0) << value;
        int checked = 0;
        EXPECT_EQ(allocations_of([&] { FORMAT_check_decimal_places(20, &checked); }), 0);
        EXPECT_EQ(allocations_of([&] { FORMAT_real_for_gwif_text(value, 4); }), 1) << value;
    }
}
