// Reals as the tool prints them.
#include <charconv>
#include <string>

#include "engine_tool.h"

namespace prefbase::tool {

std::string shortest_real(double value)
{
    char text[64];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::string("nan");
}

} // namespace prefbase::tool
