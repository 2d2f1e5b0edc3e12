// Texts and part-units names of the machining accessors.
#include <cstring>
#include <string>

#include "prefbase/accessors/ccd_query.h"
#include "prefbase/accessors/default_text.h"

namespace prefbase::accessors::ccd {

std::string part_units_name(const char* name)
{
    return std::string(name) + (part_units() == ACOM_UNITS_METRIC ? "_MU" : "_EU");
}

// The engine copies a text whole, so it is read into a buffer sized for it
// and handed on only when it fits the caller's: a longer directory or prefix
// cut short would name something else.
int text_into(const char* name, bool windowsVariant, char* buffer)
{
    if (buffer == nullptr)
        return CDUI_NOT_FOUND;
    std::string queried = windowsVariant ? std::string(name) + "_WIN" : std::string(name);
    std::string text(text_room(queried), '\0');
    int answer = windowsVariant
                     ? cdUIgetDefaultByPlatform(const_cast<char*>(name), QK_NONE, CDUI_UNITS_NONE, text.data())
                     : cdUIgetDefault(const_cast<char*>(name), QK_NONE, CDUI_UNITS_NONE, text.data());
    size_t length = std::strlen(text.c_str());
    if (answer == CDUI_NOT_FOUND || length >= CCD_DEFAULT_TEXT_SIZE)
        return CDUI_NOT_FOUND;
    std::memcpy(buffer, text.c_str(), length + 1);
    return answer;
}

} // namespace prefbase::accessors::ccd
