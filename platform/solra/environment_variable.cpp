// Switches of the process environment.
#include <cstdlib>

#include "prefbase/platform/solra.h"

namespace QKS::System {
namespace {

bool switches_off(const char* value)
{
    // Matching ignores case, so "OFF" or "No" also disable.
    for (const char* off : {"0", "no", "false", "off"})
        if (STR_compare_i(value, off) == 0)
            return true;
    return false;
}

} // namespace

EnvironmentVariable::EnvironmentVariable(const char* name)
{
    const char* value = ENV_translate_variable(name);
    // An unset variable or any other value, such as "1", leaves the switch enabled.
    disabled_ = value != nullptr && switches_off(value);
}

bool EnvironmentVariable::IsDisabled() const { return disabled_; }

} // namespace QKS::System
