// Files and environment of the platform.
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "prefbase/platform/solra.h"

extern "C" {

bool CFI_is_directory(const char* path)
{
    struct stat info;
    // stat follows links, so a link to a directory also counts.
    return path != nullptr && stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

const char* ENV_translate_variable(const char* name)
{
    // Null or empty names give null without calling getenv. The pointer returned belongs to the
    // environment and is not a copy.
    return (name && *name) ? std::getenv(name) : nullptr;
}

// "${NAME}" becomes the variable's value, "$$" becomes "$", and any other '$' is kept. With
// HOME=/h, "${HOME}/x" gives "/h/x". An unclosed brace or an unset variable returns null. The
// caller owns the result.
char* ENV_expand_name(const char* text)
{
    if (text == nullptr)
        return nullptr;
    std::string expanded;
    for (const char* p = text; *p;) {
        if (p[0] != '$') {
            expanded += *p++;
        } else if (p[1] == '$') {
            expanded += '$';
            p += 2;
        } else if (p[1] == '{') {
            const char* close = std::strchr(p + 2, '}');
            if (close == nullptr)
                return nullptr;
            std::string name(p + 2, close);
            const char* value = ENV_translate_variable(name.c_str());
            if (value == nullptr)
                return nullptr;
            expanded += value;
            p = close + 1;
        } else {
            expanded += *p++;
        }
    }
    return SM_string_copy(expanded.c_str());
}

} // extern "C"

namespace QKS::System {

// Null arguments return null instead of reaching fopen.
FILE* SYSS_fopen(const char* path, const char* mode)
{
    if (path == nullptr || mode == nullptr)
        return nullptr;
    return std::fopen(path, mode);
}

} // namespace QKS::System
