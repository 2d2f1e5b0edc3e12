// The check of the packed list of twelve three-character names: the letter
// rules, repeated and reserved names, and the default list that replaces a
// list that fails.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "prefbase/services.h"

namespace {

// Twelve fields of one letter and two blanks, A through L. Any list that fails is expected back as
// exactly this text.
const std::string kDefaultList = "A  B  C  D  E  F  G  H  I  J  K  L  ";

// The default list with `name` in place of its field `index`.
std::string with_name(int index, const std::string& name)
{
    std::string list = kDefaultList;
    // The field starts at index * CA53_NAME_LENGTH, so index 11 gives offset 33, the last field.
    // `name` must be exactly one field long, or the list's length changes.
    list.replace(index * CA53_NAME_LENGTH, CA53_NAME_LENGTH, name);
    return list;
}

// A 72-byte record as callers pass it: the list, then 36 other bytes.
struct Record {
    // Eighteen ints make the seventy-two bytes when ints have four bytes, so ca53 gets the record
    // as the int words it takes.
    int words[18];
};

// Holds what the call left: the list, the error it wrote, and the 36 bytes after the list.
struct Checked {
    std::string list;
    int error;
    std::string tail;
};

Checked check(const std::string& list)
{
    Record record;
    // Filling with 0x5a and presetting the error to -1 lets the test see that ca53 writes the
    // error and leaves every byte past the list as it was.
    std::memset(&record, 0x5a, sizeof record);
    // Only the list's bytes are copied, so `list` must hold at least CA53_LIST_LENGTH of them.
    std::memcpy(record.words, list.data(), CA53_LIST_LENGTH);
    int error = -1;
    ca53(record.words, &error);
    const char* bytes = reinterpret_cast<const char*>(record.words);
    return {std::string(bytes, CA53_LIST_LENGTH), error, std::string(bytes + CA53_LIST_LENGTH, 36)};
}

} // namespace

TEST(NameList, LetterRulesRepeatedAndReservedNames)
{
    // A passing list comes back unchanged with error 0, and a failing one gives error 1 and the
    // default list. In the table, S or R (upper case, or lower-case s) followed by a letter from A
    // to L and a blank fails, while three letters or a letter after L passes. "S  " fails but "R
    // " passes.
    const struct {
        const char* what;
        std::string list;
        bool passes;
    } cases[] = {
        {"the default list", kDefaultList, true},
        {"two letters and a blank", with_name(0, "AB "), true},
        {"three letters", with_name(0, "XYZ"), true},
        {"lower-case letters", with_name(3, "ab "), true},
        {"S and two blanks", with_name(0, "S  "), false},
        {"R and two blanks", with_name(0, "R  "), true},
        {"S, a letter after L and a blank", with_name(0, "SM "), true},
        {"S, a letter up to L and a blank", with_name(0, "SA "), false},
        {"R, a letter up to L and a blank", with_name(0, "RA "), false},
        {"R, L and a blank", with_name(0, "RL "), false},
        {"lower-case s, a and a blank", with_name(0, "sa "), false},
        {"S, a letter up to L and a letter", with_name(0, "SAB"), true},
        {"a blank and then a letter", with_name(0, "A B"), false},
        {"a digit first", with_name(0, "1  "), false},
        {"a digit second", with_name(0, "A1 "), false},
        {"a digit third", with_name(0, "AB1"), false},
        {"a byte outside ASCII", with_name(0, "\xc4  "), false},
        {"zero bytes", std::string(36, '\0'), false},
        {"the reserved pi", with_name(2, "pi "), false},
        {"the reserved Clr", with_name(2, "Clr"), false},
        {"the reserved deg", with_name(2, "deg"), false},
        {"the reserved del", with_name(2, "del"), false},
        {"the reserved RAD", with_name(2, "RAD"), false},
        {"reserved names compare with case", with_name(2, "PI "), true},
        {"RAD in other case", with_name(2, "Rad"), true},
        {"two equal names", with_name(0, "B  "), false},
        {"equal names compare with case", with_name(11, "a  "), true},
        {"the last name fails", with_name(11, "L1 "), false},
    };
    for (const auto& c : cases) {
        Checked checked = check(c.list);
        EXPECT_EQ(checked.error, c.passes ? 0 : 1) << c.what;
        EXPECT_EQ(checked.list, c.passes ? c.list : kDefaultList) << c.what;
        EXPECT_EQ(checked.tail, std::string(36, '\x5a')) << c.what << ": bytes after the list";
    }
}

// A null record only sets the error to 1. With a null error pointer, the zeroed record still fails
// like the zero-bytes case and is replaced by the default list.
TEST(NameList, NullArguments)
{
    int error = -1;
    ca53(nullptr, &error);
    EXPECT_EQ(error, 1);
    Record record{};
    ca53(record.words, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(record.words), CA53_LIST_LENGTH), kDefaultList);
}
