// Memory of the platform: allocations never return null; running out raises
// SOLRA_ERROR_NO_MEMORY. Persistent blocks come from the same heap; they are
// simply never freed by their owners.
#include <cstdlib>
#include <cstring>

#include "prefbase/platform/solra.h"

namespace {

// Raises instead of returning null; it tests the size the caller asked for, not the adjusted one.
void* checked(void* block, size_t size)
{
    if (block == nullptr && size != 0)
        ERROR_raise(__FILE__, __LINE__, SOLRA_ERROR_NO_MEMORY, "out of memory (%zu bytes)", size);
    return block;
}

// The same two-pass formatting as elsewhere, but the result comes from SM_alloc and is freed with
// SM_free. An encoding error yields an allocated empty string.
char* vformat(const char* format, va_list args)
{
    va_list again;
    va_copy(again, args);
    int length = vsnprintf(nullptr, 0, format, args);
    if (length < 0) {
        va_end(again);
        return SM_string_copy("");
    }
    auto* text = static_cast<char*>(SM_alloc(static_cast<size_t>(length) + 1));
    vsnprintf(text, static_cast<size_t>(length) + 1, format, again);
    va_end(again);
    return text;
}

} // namespace

extern "C" {

// A zero request becomes one byte, so it still returns a pointer that SM_free accepts.
void* SM_alloc(size_t size) { return checked(std::malloc(size ? size : 1), size); }

// A null block behaves like SM_alloc, and size 0 keeps one byte rather than freeing.
void* SM_realloc(void* block, size_t size) { return checked(std::realloc(block, size ? size : 1), size); }

void SM_free(void* block) { std::free(block); }

char* SM_sprintf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    char* text = vformat(format, args);
    va_end(args);
    return text;
}

char* SM_string_copy(const char* text)
{
    return SM_string_ncopy(text, text ? std::strlen(text) : 0);
}

// Copies at most count bytes and stops earlier at a NUL; e.g. ("abcdef", 3) gives "abc". Null text
// gives an empty string.
char* SM_string_ncopy(const char* text, size_t count)
{
    size_t length = text ? strnlen(text, count) : 0;
    auto* copy = static_cast<char*>(SM_alloc(length + 1));
    if (length)
        std::memcpy(copy, text, length);
    copy[length] = '\0';
    return copy;
}

// Takes ownership of text, which may move, so callers must use the returned pointer. Null text
// starts a new string.
char* SM_string_append(char* text, const char* tail)
{
    size_t head = text ? std::strlen(text) : 0;
    size_t more = tail ? std::strlen(tail) : 0;
    auto* joined = static_cast<char*>(SM_realloc(text, head + more + 1));
    if (more)
        std::memcpy(joined + head, tail, more);
    joined[head + more] = '\0';
    return joined;
}

// The persistent variants are identical calls on the same heap.
void* SM_alloc_persistent(size_t size) { return SM_alloc(size); }

void* SM_realloc_persistent(void* block, size_t size) { return SM_realloc(block, size); }

char* SM_string_copy_persistent(const char* text) { return SM_string_copy(text); }

char* SM_string_ncopy_persistent(const char* text, size_t count) { return SM_string_ncopy(text, count); }

char* SM_sprintf_persistent(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    char* text = vformat(format, args);
    va_end(args);
    return text;
}

} // extern "C"
