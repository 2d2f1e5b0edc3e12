// Errors, checking level, listing, traces, object system and packed words of
// the platform.
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "prefbase/platform/solra.h"

namespace {

// Works in two passes, measuring then writing. The va_copy is needed because a va_list can be
// consumed only once. A negative length yields an empty string.
std::string vformat(const char* format, va_list args)
{
    va_list again;
    va_copy(again, args);
    int length = vsnprintf(nullptr, 0, format, args);
    std::string text(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    if (length > 0)
        vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
    return text;
}

int initial_checking_level()
{
    const char* text = std::getenv("PREFBASE_CHECKING_LEVEL");
    // Read once, when MACH__checking_level is initialized at startup; atoi turns non-numeric text
    // into 0.
    return text ? std::atoi(text) : 0;
}

void vtrace(const char* prefix, const char* format, va_list args)
{
    std::fprintf(stderr, "%s%s\n", prefix, vformat(format, args).c_str());
}

} // namespace

extern "C" {

int MACH__checking_level = initial_checking_level();

// The source and line are ignored. This never returns; it throws Exception carrying the code and
// the formatted message.
void ERROR_raise(const char* /*source*/, int /*line*/, int code, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string message = vformat(format, args);
    va_end(args);
    throw QKS::Error::Exception(code, std::move(message));
}

void ERROR_internal(const char* source, int line, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string message = vformat(format, args);
    va_end(args);
    // Always code 0, and the message is prefixed with the location, e.g. "internal error at
    // a.cpp:12: bad".
    throw QKS::Error::Severe(0, std::string("internal error at ") + (source ? source : "?") + ":" +
                                    std::to_string(line) + ": " + message);
}

void ERROR_note(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::fputs(vformat(format, args).c_str(), stderr);
    va_end(args);
}

// Only prints; execution continues after the report.
void ERROR_assertion_failed(const char* source, int line, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::fprintf(stderr, "assertion failed at %s:%d: %s\n", source ? source : "?", line,
                 vformat(format, args).c_str());
    va_end(args);
}

void ERROR_lprintf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::fputs(vformat(format, args).c_str(), stderr);
    va_end(args);
}

// Writes to stdout, not stderr, and returns vprintf's count, which is negative on error.
int listUIprintf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    int written = std::vprintf(format, args);
    va_end(args);
    return written;
}

// PREFBASE_DEBUG_FLAGS is a comma-separated list matched whole and case-sensitively. For example,
// "io,mem" matches "mem" but not "me".
bool RDEBUG_ask_flag(const char* name)
{
    const char* flags = std::getenv("PREFBASE_DEBUG_FLAGS");
    if (name == nullptr || *name == '\0' || flags == nullptr)
        return false;
    size_t length = std::strlen(name);
    for (const char* item = flags;; ++item) {
        const char* end = std::strchr(item, ',');
        size_t itemLength = end ? static_cast<size_t>(end - item) : std::strlen(item);
        if (itemLength == length && std::strncmp(item, name, length) == 0)
            return true;
        if (end == nullptr)
            return false;
        // item is left on the comma, and the loop's ++item steps past it.
        item = end;
    }
}

void DEBUG_routine(const char* routine) { std::fprintf(stderr, "routine %s\n", routine ? routine : ""); }

// The prefix and the message go to stderr in two writes; vtrace supplies the newline.
void RDEBUG_print_enter(const char* routine, const char* format, ...)
{
    std::fprintf(stderr, "enter %s: ", routine ? routine : "");
    va_list args;
    va_start(args, format);
    vtrace("", format, args);
    va_end(args);
}

void RDEBUG_print_note(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    vtrace("note: ", format, args);
    va_end(args);
}

void RDEBUG_print_message(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    vtrace("", format, args);
    va_end(args);
}

void RDEBUG_print_returning(const char* routine, const char* format, ...)
{
    std::fprintf(stderr, "return %s: ", routine ? routine : "");
    va_list args;
    va_start(args, format);
    vtrace("", format, args);
    va_end(args);
}

// Sets bits first..last of word to the low bits of value and leaves the rest. For first=4, last=7,
// value=0x1F: width 4, mask 0xF0, bits 0x1F0 & 0xF0 = 0xF0. An invalid range leaves word
// unchanged.
void mbtin(int32_t* word, int32_t first, int32_t last, int32_t value)
{
    if (word == nullptr || first < 0 || last > 31 || first > last)
        return;
    uint32_t width = static_cast<uint32_t>(last - first + 1);
    // A width of 32 is handled separately because shifting 1u by 32 is undefined.
    uint32_t mask = (width == 32 ? 0xFFFFFFFFu : ((1u << width) - 1u)) << first;
    uint32_t bits = (static_cast<uint32_t>(value) << first) & mask;
    *word = static_cast<int32_t>((static_cast<uint32_t>(*word) & ~mask) | bits);
}

} // extern "C"

namespace {
// Each child has one parent; registering a child again replaces its earlier parent.
std::map<OM_class_id_t, OM_class_id_t>& class_parents()
{
    static std::map<OM_class_id_t, OM_class_id_t> parents;
    return parents;
}
} // namespace

extern "C" void OM_register_subclass(OM_class_id_t child, OM_class_id_t parent)
{
    // A class given as its own parent is not stored.
    if (child != parent)
        class_parents()[child] = parent;
}

namespace QKS {

namespace Error {
Exception::Exception(int code, std::string message) : code_(code), message_(std::move(message)) {}
const char* Exception::what() const noexcept { return message_.c_str(); }
int Exception::askCode() const noexcept { return code_; }
// throw *this uses the static type Exception, so the object thrown is an Exception copy even when
// called on a derived object.
void Exception::Rethrow() const { throw *this; }
Severe::~Severe() = default;
} // namespace Error

namespace OM {
Object::~Object() = default;

// Walks the parent chain upward from child, and a class counts as its own subclass. With C→B→A,
// IsSubClass(C, A) visits C, then B, then A, and returns true.
bool IsSubClass(OM_class_id_t child, OM_class_id_t parent)
{
    const auto& parents = class_parents();
    // A class chain is short; the step bound guards against a registered loop.
    for (int step = 0; step < 64; ++step) {
        if (child == parent)
            return true;
        auto up = parents.find(child);
        if (up == parents.end())
            return false;
        child = up->second;
    }
    return false;
}
} // namespace OM

} // namespace QKS
