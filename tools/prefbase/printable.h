// Text from a file shown on a terminal: bytes that would act on the
// terminal instead of showing (control characters, bytes that are not
// UTF-8) are written as escapes.
#ifndef PREFBASE_TOOL_PRINTABLE_H
#define PREFBASE_TOOL_PRINTABLE_H

#include <string>
#include <string_view>

namespace prefbase::tool {

// `bytes` with \t, \r, \n and \xNN for the other control characters (DEL
// included) and for each byte that starts no valid UTF-8 sequence, and a
// backslash doubled, so that no two texts show alike; valid UTF-8
// characters stay as they are.
std::string printable(std::string_view bytes);

} // namespace prefbase::tool

#endif // PREFBASE_TOOL_PRINTABLE_H
