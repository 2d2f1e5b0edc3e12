// Characters of UTF-8 texts, the UTF-8 mode switch, message tables and the
// name strings of fixed-length buffers.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "prefbase/platform/solra.h"

namespace {

// Stands in for malformed bytes and for code points above 0xFFFF.
constexpr uint16_t kReplacementRune = 0xFFFD;

// Length of the well-formed UTF-8 sequence at `p` and its code point; a
// malformed byte is a sequence of length 1 with code point -1. Overlong
// forms, surrogates and code points beyond 0x10FFFF are malformed.
struct Sequence {
    int length;
    long codePoint;
};

// For E2 82 AC: the lead gives length 3 and code 2, then 0x82 gives 0x82, then 0xAC gives 0x20AC,
// which is at least 0x800, so {3, 0x20AC}. An overlong C0 80 gives code 0, below 0x80, so it is
// malformed.
Sequence decode(const unsigned char* p)
{
    unsigned char lead = p[0];
    if (lead < 0x80)
        return {1, lead};
    int length = 0;
    long code = 0;
    long minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, minimum = 0x10000;
    } else {
        // Continuation bytes 0x80–0xBF and leads F8–FF fall here.
        return {1, -1};
    }
    // A NUL terminator is not a continuation byte, so this never reads past it.
    for (int i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return {1, -1};
        code = (code << 6) | (p[i] & 0x3F);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return {1, -1};
    return {length, code};
}

const unsigned char* bytes_of(const char* utf8) { return reinterpret_cast<const unsigned char*>(utf8); }

// One decoder covers the codes base through base + count - 1.
struct Decoder {
    int base;
    int count;
    ERROR_decoder_fn_t decoder;
    const void* data;
};

std::vector<Decoder>& decoders()
{
    static std::vector<Decoder> registered;
    return registered;
}

// Defaults to true; in the code here, only InUtf8Mode and SetUtf8Mode use it.
bool utf8_mode = true;

} // namespace

extern "C" {

// Each malformed byte counts as one character; a null text counts 0.
int TEXT_count_characters(const TEXT_s* text)
{
    int count = 0;
    for (const char* p = TEXT_ask_utf8(text); *p; p = TEXT_skip_characters(p, 1))
        ++count;
    return count;
}

uint16_t TEXT_to_rune(const char* utf8)
{
    if (utf8 == nullptr)
        return 0;
    Sequence sequence = decode(bytes_of(utf8));
    // Values beyond 16 bits give the replacement, e.g. U+1F600 becomes 0xFFFD; an empty string
    // gives 0.
    if (sequence.codePoint < 0 || sequence.codePoint > 0xFFFF)
        return kReplacementRune;
    return static_cast<uint16_t>(sequence.codePoint);
}

const char* TEXT_skip_characters(const char* utf8, int count)
{
    if (utf8 == nullptr)
        return nullptr;
    // Stops at the terminator even if count is not used up; each malformed byte is one step.
    for (; count > 0 && *utf8; --count)
        utf8 += decode(bytes_of(utf8)).length;
    return utf8;
}

// Only ASCII letters change; bytes of multibyte sequences are never in a–z. The caller frees the
// new text.
TEXT_s* TEXT_to_upper(const TEXT_s* text)
{
    std::string upper = TEXT_ask_utf8(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return TEXT_create(upper.c_str());
}

// Returns a pointer into text's own bytes, valid while text is unchanged. The cost is text
// characters times set characters.
const char* TEXT_first_in_set(const TEXT_s* text, const char* set)
{
    if (text == nullptr || set == nullptr || *set == '\0')
        return nullptr;
    // The set is decoded once; a malformed byte matches only the same byte.
    struct Member {
        long codePoint;
        char byte;
    };
    std::vector<Member> members;
    for (const char* s = set; *s; s = TEXT_skip_characters(s, 1))
        members.push_back({decode(bytes_of(s)).codePoint, *s});
    for (const char* p = TEXT_ask_utf8(text); *p;) {
        Sequence here = decode(bytes_of(p));
        for (const Member& member : members) {
            bool malformed = here.codePoint < 0 || member.codePoint < 0;
            bool same = malformed ? here.codePoint == member.codePoint && *p == member.byte
                                  : here.codePoint == member.codePoint;
            if (same)
                return p;
        }
        p += here.length;
    }
    return nullptr;
}

bool TEXT_is_null_text(const TEXT_s* text) { return text == nullptr; }

void ERROR_register_decoder_fn(int base, int count, ERROR_decoder_fn_t decoder, const void* data)
{
    // ERROR_decode searches newest first, so a later registration wins over an overlapping earlier
    // one.
    if (decoder != nullptr && count > 0)
        decoders().push_back({base, count, decoder, data});
}

const char* ERROR_decode_in_table(int code, const void* table)
{
    if (table == nullptr)
        return nullptr;
    // Code 0 marks the end of a table, so it can never be found.
    for (const auto* entry = static_cast<const ERROR_message_s*>(table); entry->code != 0; ++entry)
        if (entry->code == code)
            return entry->message;
    return nullptr;
}

const char* ERROR_decode(int code)
{
    const auto& registered = decoders();
    for (auto it = registered.rbegin(); it != registered.rend(); ++it) {
        // Compared in 64 bits: base + count may exceed the int range.
        long long offset = static_cast<long long>(code) - it->base;
        if (offset < 0 || offset >= it->count)
            continue;
        // A decoder that returns null lets older overlapping ones try next.
        if (const char* message = it->decoder(code, it->data))
            return message;
    }
    return "Unknown error";
}

} // extern "C"

namespace QKS {

// Trims trailing spaces only, not tabs. The text is released first and re-attached if creation
// throws, so ownership is never lost.
void UString::trim_trailing()
{
    TEXT_s* text = release();
    if (text == nullptr)
        return;
    std::string bytes = TEXT_ask_utf8(text);
    // For an all-space text, npos + 1 wraps to 0 and everything is erased.
    bytes.erase(bytes.find_last_not_of(' ') + 1);
    TEXT_s* trimmed = nullptr;
    try {
        trimmed = TEXT_create(bytes.c_str());
    } catch (...) {
        attach(text);
        throw;
    }
    TEXT_free(text);
    attach(trimmed);
}

// The int buffer is read as bytes, length counts bytes, and the copy stops at the first NUL inside
// it; e.g. length 8 over "ab\0..." gives "ab".
TemporaryNameUString::TemporaryNameUString(const int* text, const int* length)
{
    if (text == nullptr || length == nullptr || *length <= 0) {
        attach(TEXT_create(""));
        return;
    }
    const char* bytes = reinterpret_cast<const char*>(text);
    attach(TEXT_create(std::string(bytes, strnlen(bytes, static_cast<size_t>(*length))).c_str()));
}

TemporaryNameString::TemporaryNameString(const UString& string) : bytes_(string.utf8()) {}

const char* TemporaryNameString::data() const { return bytes_.data(); }

size_t TemporaryNameString::size() const { return bytes_.size(); }

// Copies at most length bytes with no terminator or padding; the remaining buffer bytes are left
// untouched.
void TemporaryNameString::copyTo(int* buffer, int length) const
{
    if (buffer == nullptr || length <= 0)
        return;
    auto* bytes = reinterpret_cast<char*>(buffer);
    size_t room = static_cast<size_t>(length);
    size_t count = std::min(bytes_.size(), room);
    std::memcpy(bytes, bytes_.data(), count);
}

namespace System {

bool InUtf8Mode() { return utf8_mode; }

void SetUtf8Mode(bool on) { utf8_mode = on; }

} // namespace System

} // namespace QKS
