// Closeness of names and texts, for suggestions: the declared names nearest
// to a name that is not one, and the edit distance behind them.
#ifndef PREFBASE_TOOL_CLOSEST_NAMES_H
#define PREFBASE_TOOL_CLOSEST_NAMES_H

#include <cstddef>
#include <string>
#include <vector>

namespace prefbase::tool {

// The declared names that did_you_mean offers for `name`, nearest first.
std::vector<std::string> closest_declared_names(const std::string& name);

// Says on standard error that no default is named `name`, with the closest
// declared names; with `json`, standard output gets the same as an object
// {name, error, suggestions} for the script that asked. Returns the exit
// status of a name not found.
int tell_no_such_default(const std::string& name, bool json);

// The edit distance of two texts, ignoring case.
std::size_t edit_distance(const std::string& left, const std::string& right);

} // namespace prefbase::tool

#endif // PREFBASE_TOOL_CLOSEST_NAMES_H
