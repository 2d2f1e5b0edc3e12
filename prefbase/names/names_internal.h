// Helpers shared by the sources of the name checks.
#ifndef PREFBASE_NAMES_NAMES_INTERNAL_H
#define PREFBASE_NAMES_NAMES_INTERNAL_H

namespace prefbase::names {

// Whether the checks trace: checking level 1 or more and the debug flag
// "arch_name".
bool tracing();

// Writes the counts through whichever pointers are given.
void set_counts(int* n_chars, int* n_bytes, int chars, int bytes);

} // namespace prefbase::names

#endif // PREFBASE_NAMES_NAMES_INTERNAL_H
