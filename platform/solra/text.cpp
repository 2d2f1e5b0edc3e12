// Texts of the platform: UTF-8 bytes in a TEXT_s, and QKS::UString owning one.
#include <cstring>
#include <string>

#include "prefbase/platform/solra.h"

// The bytes are stored as given and are not checked to be UTF-8.
struct TEXT_s {
    std::string bytes;
};

extern "C" {

// Null input becomes an empty text, unlike a null TEXT_s pointer.
TEXT_s* TEXT_create(const char* utf8) { return new TEXT_s{utf8 ? utf8 : ""}; }

void TEXT_free(TEXT_s* text) { delete text; }

size_t TEXT_strlen(const TEXT_s* text) { return text ? text->bytes.size() : 0; }

const char* TEXT_ask_utf8(const TEXT_s* text) { return text ? text->bytes.c_str() : ""; }

// The UTF-8 bytes are copied unchanged; no locale conversion is made. The caller frees the copy
// with SM_free.
char* TEXT_to_locale(const TEXT_s* text) { return SM_string_copy(TEXT_ask_utf8(text)); }

// Only ASCII letters are folded, and null reads as "". The sign follows strcmp; e.g. ("Abc",
// "abd") gives 'c' - 'd' = -1.
int STR_compare_i(const char* left, const char* right)
{
    const auto* a = reinterpret_cast<const unsigned char*>(left ? left : "");
    const auto* b = reinterpret_cast<const unsigned char*>(right ? right : "");
    auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; };
    while (*a && lower(*a) == lower(*b)) {
        ++a;
        ++b;
    }
    return lower(*a) - lower(*b);
}

} // extern "C"

namespace QKS {

UString::UString(const char* utf8) : text_(TEXT_create(utf8)) {}

// A null source stays null rather than becoming an empty text.
UString::UString(const UString& other) : text_(other.text_ ? TEXT_create(other.utf8()) : nullptr) {}

UString& UString::operator=(const UString& other)
{
    // The new text is built before attach frees the old one, so a failing TEXT_create leaves this
    // string unchanged.
    if (this != &other)
        attach(other.text_ ? TEXT_create(other.utf8()) : nullptr);
    return *this;
}

UString::~UString() { TEXT_free(text_); }

// The caller takes ownership and must free with TEXT_free; this string is left null.
TEXT_s* UString::release()
{
    TEXT_s* text = text_;
    text_ = nullptr;
    return text;
}

void UString::attach(TEXT_s* text)
{
    // This check keeps attach from freeing the very text it is about to keep.
    if (text == text_)
        return;
    TEXT_free(text_);
    text_ = text;
}

const char* UString::utf8() const { return TEXT_ask_utf8(text_); }

} // namespace QKS
