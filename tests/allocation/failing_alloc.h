/* Control of the failing malloc (failing_alloc.c). */
#ifndef PREFBASE_TESTS_FAILING_ALLOC_H
#define PREFBASE_TESTS_FAILING_ALLOC_H

/* Fails the nth allocation from now (1 the next), and only that one. */
void failing_alloc_arm(long nth);
/* Stops failing; 1 when an allocation was failed since arming. */
int failing_alloc_disarm(void);
/* Allocations since arming. */
long failing_alloc_calls(void);

#endif
