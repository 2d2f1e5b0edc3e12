// Fuzz target: the name checks on arbitrary bytes, valid and invalid UTF-8.
// The first byte switches the platform's UTF-8 mode and picks the kind of
// the integer-code front ends; the rest is the text (up to its first NUL
// for the text forms, whole as a fixed-length buffer). Every check returns a
// code of the library's range with sound counts, the upper-casing forms keep
// the byte length, and the buffer forms write only inside their buffer.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz/fuzz_support.h"
#include "prefbase/names.h"
#include "prefbase/platform/solra.h"

using prefbase::fuzz::require;

namespace {

bool is_code(int code) { return code == 0 || (code >= 1515000 && code <= 1515012); }

void check_text_forms(const std::string& text)
{
    using Check = int (*)(TEXT_s*, int*, int*);
    const Check checks[] = {NAME_validate_name, NAME_validate_name_allow_at_sign, NAME_validate_title,
                            NAME_validate_template};
    TEXT_s* owned = TEXT_create(text.c_str());
    for (Check check : checks) {
        int chars = -1, bytes = -1;
        int code = check(owned, &chars, &bytes);
        require(is_code(code), "code outside the library's range");
        require(bytes == static_cast<int>(text.size()), "byte count differs from the length");
        require(chars >= 0 && chars <= bytes, "character count outside 0..bytes");
        require((code == NAME_ERR_EMPTY) == text.empty(), "empty code and empty text disagree");
    }
    int chars = 0, bytes = 0;
    NAME_validate_and_uppercase_name(&owned, &chars, &bytes);
    require(TEXT_strlen(owned) == text.size(), "upper-casing changed the byte length");
    TEXT_free(owned);
}

void check_string_forms(const std::string& text, int kind)
{
    QKS::UString name(text.c_str());
    int invalid = uu332(name, kind);
    require(invalid == 0 || invalid == 1, "uu332 result not 0 or 1");
    require(std::strlen(name.utf8()) == text.size(), "uu332 changed the byte length");
    QKS::UString trimmed(text.c_str());
    int count = uu333(trimmed, kind);
    require(count >= 0 && count <= 30, "uu333 count outside 0..30");
}

void check_buffer_forms(const uint8_t* data, size_t size, int kind)
{
    // Exactly `size` bytes, so that a write past the buffer shows.
    auto* buffer = static_cast<char*>(std::malloc(size ? size : 1));
    std::memcpy(buffer, data, size);
    int length = static_cast<int>(size);
    int invalid = -1;
    uu332(&length, reinterpret_cast<int*>(buffer), &kind, &invalid);
    require(invalid == 0 || invalid == 1, "buffer uu332 result not 0 or 1");
    int result = -1;
    uu333(&length, reinterpret_cast<int*>(buffer), &kind, &result);
    require(result >= 0 && result <= 30, "buffer uu333 result outside 0..30");
    result = NAME_validate_like_uu333(length, reinterpret_cast<int*>(buffer), kind);
    require(result >= 0 && result <= 30, "buffer like-uu333 result outside 0..30");
    std::free(buffer);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    NAME_init_module();
    QKS::System::SetUtf8Mode((data[0] & 0x80) != 0);
    int kind = data[0] & 0x07;
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    text.resize(std::strlen(text.c_str()));
    check_text_forms(text);
    check_string_forms(text, kind);
    check_buffer_forms(data + 1, size - 1, kind);
    return 0;
}
