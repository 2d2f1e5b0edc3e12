/* A malloc that fails one chosen call: linked into a test program ahead of
 * the C library, it serves every allocation of the process, the library's
 * operator new included, and fails the Nth after failing_alloc_arm(N). */
#include <stddef.h>

#include "tests/allocation/failing_alloc.h"

extern void* __libc_malloc(size_t size);
extern void* __libc_calloc(size_t count, size_t size);
extern void* __libc_realloc(void* block, size_t size);

static long g_countdown = 0; /* calls until the failing one; 0 when disarmed */
static long g_calls = 0;     /* calls since arming */
static int g_failed = 0;

void failing_alloc_arm(long nth)
{
    g_countdown = nth;
    g_calls = 0;
    g_failed = 0;
}

int failing_alloc_disarm(void)
{
    g_countdown = 0;
    return g_failed;
}

long failing_alloc_calls(void) { return g_calls; }

static int fails_now(void)
{
    ++g_calls;
    if (g_countdown > 0 && --g_countdown == 0) {
        g_failed = 1;
        return 1;
    }
    return 0;
}

void* malloc(size_t size) { return fails_now() ? NULL : __libc_malloc(size); }

void* calloc(size_t count, size_t size) { return fails_now() ? NULL : __libc_calloc(count, size); }

void* realloc(void* block, size_t size) { return fails_now() ? NULL : __libc_realloc(block, size); }
