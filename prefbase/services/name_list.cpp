// The check of the packed list of twelve three-character names (ca53).
#include <cstring>

#include "prefbase/services.h"

namespace prefbase::services {
namespace {

// Twelve one-letter names, each padded with blanks to three characters; the assertion ties its
// length to the list length.
constexpr char kDefaultList[] = "A  B  C  D  E  F  G  H  I  J  K  L  ";
static_assert(sizeof kDefaultList - 1 == CA53_LIST_LENGTH);

// Names that the list may not use, compared byte for byte.
constexpr const char* kReservedNames[] = {"Clr", "deg", "del", "pi ", "RAD"};

// Folds ASCII lower-case letters only; other bytes pass unchanged.
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
bool is_letter(char c) { return upper(c) >= 'A' && upper(c) <= 'Z'; }

// The letter rules of one name.
bool well_formed(const char* name)
{
    char first = upper(name[0]);
    char second = upper(name[1]);
    // The third character is not folded here, but is_letter folds it when it is tested.
    char third = name[2];
    if (!is_letter(first))
        return false;
    // A one-letter name must end in two blanks and may not be S: "A  " passes, while "S  " and "A
    // B" fail.
    if (second == ' ')
        return first != 'S' && third == ' ';
    if (!is_letter(second))
        return false;
    // S or R followed by A to L needs a third letter: "SA " fails, "SAX" passes and "SM " passes.
    if ((first == 'S' || first == 'R') && second <= 'L')
        return is_letter(third);
    return third == ' ' || is_letter(third);
}

// memcmp is case-sensitive, so "PI " is not reserved though "pi " is.
bool same(const char* left, const char* right) { return std::memcmp(left, right, CA53_NAME_LENGTH) == 0; }

bool reserved(const char* name)
{
    for (const char* reservedName : kReservedNames)
        if (same(name, reservedName))
            return true;
    return false;
}

bool repeated(const char* list, int index)
{
    // Every other slot is compared, so both names of a duplicate pair fail; the loop in ca53 stops
    // at the first.
    for (int other = 0; other < CA53_NAME_COUNT; ++other)
        if (other != index && same(list + index * CA53_NAME_LENGTH, list + other * CA53_NAME_LENGTH))
            return true;
    return false;
}

bool acceptable(const char* list, int index)
{
    const char* name = list + index * CA53_NAME_LENGTH;
    return well_formed(name) && !repeated(list, index) && !reserved(name);
}

} // namespace
} // namespace prefbase::services

using namespace prefbase::services;

// The names arrive as a packed character list seen through int. The first failing name ends the
// check, and the whole list is replaced by the defaults with error 1. Null names give error 1 and
// write nothing.
extern "C" PREFBASE_API void ca53(int* names, int* error)
{
    int failed = 0;
    if (names == nullptr) {
        failed = 1;
    } else {
        char* list = reinterpret_cast<char*>(names);
        for (int index = 0; index < CA53_NAME_COUNT && !failed; ++index)
            failed = acceptable(list, index) ? 0 : 1;
        if (failed)
            std::memcpy(list, kDefaultList, CA53_LIST_LENGTH);
    }
    if (error != nullptr)
        *error = failed;
}
