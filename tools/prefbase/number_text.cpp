// What loading makes of a number whose text it does not use whole: the
// library's conversion takes the number that begins the text and ignores
// the rest, and saturates or gives infinity beyond the type's range. A site
// that wrote "3,5" meant something else than the 3 that loads.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine_tool.h"

namespace prefbase::tool {
namespace {

bool is_integer_type(int type) { return type == QK_FINTEGER || type == QK_FINTEGER_BF; }
bool is_real_type(int type) { return type == QK_FREAL || type == QK_ANGLE; }

std::string quoted_rest(const char* rest) { return "'" + std::string(rest) + "' is ignored"; }

std::optional<PartialNumber> partial_integer(const std::string& text)
{
    errno = 0;
    char* end = nullptr;
    long long value = std::strtoll(text.c_str(), &end, 10);
    if (end == text.c_str())
        return std::nullopt; // no number at all: a refusal, not a partial use
    if (errno == ERANGE || value > INT32_MAX || value < INT32_MIN) {
        long long loads = value > 0 ? INT32_MAX : INT32_MIN;
        return PartialNumber{std::to_string(loads), text.substr(0, static_cast<size_t>(end - text.c_str())) +
                                                        " is beyond the range of a 32-bit integer"};
    }
    if (*end != '\0')
        return PartialNumber{std::to_string(value), quoted_rest(end)};
    return std::nullopt;
}

std::optional<PartialNumber> partial_real(const std::string& text)
{
    errno = 0;
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str())
        return std::nullopt;
    std::string number = text.substr(0, static_cast<size_t>(end - text.c_str()));
    bool overflow = errno == ERANGE && std::isinf(value);
    if (overflow)
        return PartialNumber{value > 0 ? "inf" : "-inf", number + " is beyond the range of a real"};
    if (*end != '\0')
        return PartialNumber{shortest_real(value), quoted_rest(end)};
    return std::nullopt;
}

} // namespace

std::string PartialNumber::text() const { return "loads as " + loads + "; " + why; }

std::optional<PartialNumber> partial_number(Declared entry, const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    if (is_integer_type(entry->type))
        return partial_integer(text);
    if (is_real_type(entry->type))
        return partial_real(text);
    return std::nullopt;
}

std::optional<CutText> cut_text(Declared entry, const std::string& text)
{
    int capacity = entry->target.capacity;
    if (entry->type != QK_STRING || entry->target.kind != PREFBASE_TARGET_TEXT || capacity <= 0 ||
        text.size() <= static_cast<size_t>(capacity))
        return std::nullopt;
    return CutText{text.substr(0, static_cast<size_t>(capacity)), capacity};
}

} // namespace prefbase::tool
