// Room for the texts of defaults that accessors ask for: the engine copies a
// text answer whole into the buffer it is given, and value texts have no
// length limit, so a buffer is sized from what the query may copy.
#ifndef PREFBASE_ACCESSORS_DEFAULT_TEXT_H
#define PREFBASE_ACCESSORS_DEFAULT_TEXT_H

#include <cstddef>
#include <string>

namespace prefbase::accessors {

// Bytes, terminator included, of the longest text that a text query of
// `name` may copy: the text of the name or of its "_EU" or "_MU" variant,
// from the defaults files, the built-in value or the preference manager.
// Starts the engine when it has not started.
size_t text_room(const std::string& name);

} // namespace prefbase::accessors

#endif // PREFBASE_ACCESSORS_DEFAULT_TEXT_H
