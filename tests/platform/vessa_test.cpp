// The preference-manager stand-in: its control calls and what the library
// asks of it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "vessa_control.h"

namespace {

// The code of the platform error that `ask` raises, or 0 when it raises none.
int raised_code(const std::function<void()>& ask)
{
    // Catches only platform errors; any other exception escapes and fails the test.
    try {
        ask();
    } catch (const QKS::Error::Exception& error) {
        return error.askCode();
    }
    return 0;
}

// The text PMAN_ask_string gives, or "(null)".
std::string asked_string(const char* name)
{
    char* text = PMAN_ask_string(name);
    // The text is copied before it is freed with SM_free, and a null result becomes "(null)".
    std::string result = text ? text : "(null)";
    SM_free(text);
    return result;
}

TEST(PreferenceManager, StartsDisabledAndSwitches)
{
    // Expects no earlier test in this binary to have left the manager enabled.
    EXPECT_FALSE(PMAN_is_enabled());
    PMAN_set_enabled(true);
    EXPECT_TRUE(PMAN_is_enabled());
    PMAN_clear(); // keeps the switch
    EXPECT_TRUE(PMAN_is_enabled());
    PMAN_set_enabled(false);
    EXPECT_FALSE(PMAN_is_enabled());
}

TEST(PreferenceManager, AnswersNumbersAndLogicals)
{
    PMAN_set_int("Test_int", -42);
    PMAN_set_real("Test_real", 2.5);
    PMAN_set_logical("Test_on", true);
    PMAN_set_logical("Test_off", false);
    PMAN_set_string("Test_numeric_text", "12");
    EXPECT_EQ(PMAN_ask_int("Test_int"), -42);
    // An integer preference can be read as a real, a numeric string as an integer, and an integer
    // as the string "-42".
    EXPECT_EQ(PMAN_ask_real("Test_int"), -42.0);
    EXPECT_EQ(PMAN_ask_real("Test_real"), 2.5);
    EXPECT_TRUE(PMAN_ask_logical("Test_on"));
    EXPECT_FALSE(PMAN_ask_logical("Test_off"));
    EXPECT_EQ(PMAN_ask_int("Test_numeric_text"), 12);
    EXPECT_EQ(asked_string("Test_int"), "-42");
    EXPECT_TRUE(PMAN_is_known_default("Test_real"));
    // Clears the names so that later tests do not see them.
    PMAN_clear();
}

TEST(PreferenceManager, UnknownNamesAndWrongNumbers)
{
    PMAN_set_string("Test_word", "twelve");
    // Unknown names, a non-numeric string read as an integer, and a null name all raise the same
    // PMAN_ERROR_NOT_HELD, which PMAN_is_pman_error recognises.
    const std::vector<std::function<void()>> asks = {
        [] { PMAN_ask_int("Test_unknown"); },   [] { PMAN_ask_real("Test_unknown"); },
        [] { PMAN_ask_logical("Test_unknown"); }, [] { PMAN_ask_int("Test_word"); },
        [] { PMAN_ask_real(nullptr); },
    };
    for (const auto& ask : asks) {
        int code = raised_code(ask);
        EXPECT_EQ(code, PMAN_ERROR_NOT_HELD);
        EXPECT_TRUE(PMAN_is_pman_error(code));
    }
    EXPECT_FALSE(PMAN_is_pman_error(1020005));
    EXPECT_FALSE(PMAN_is_known_default("Test_unknown"));
    // The string forms and the lookup return null for an unknown name instead of raising.
    EXPECT_EQ(asked_string("Test_unknown"), "(null)");
    EXPECT_EQ(PMAN_ask_utf8string("Test_unknown"), nullptr);
    EXPECT_EQ(PMAN_lookup_pref("Test_unknown"), nullptr);

    PMAN_clear();
    // After clearing, a name set earlier is no longer known.
    EXPECT_FALSE(PMAN_is_known_default("Test_word"));
    EXPECT_EQ(asked_string("Test_word"), "(null)");
}

// Strings and string lists are told apart by class, subclasses included.
TEST(PreferenceManager, StringsAndStringLists)
{
    const char* const items[] = {"/a", "b c", "d"};
    PMAN_set_string("Test_string", "one text");
    PMAN_set_string_list("Test_list", items, 3);

    const PMAN_pref_t* string = PMAN_lookup_pref("Test_string");
    const PMAN_pref_t* list = PMAN_lookup_pref("Test_list");
    ASSERT_NE(string, nullptr);
    ASSERT_NE(list, nullptr);
    // The test uses IsSubClass rather than comparing class ids directly, so a subclass of the
    // string class would still count as a string.
    EXPECT_TRUE(QKS::OM::IsSubClass(string->GetClassId(), PMAN_pref_stringClassId));
    EXPECT_FALSE(QKS::OM::IsSubClass(string->GetClassId(), PMAN_pref_string_listClassId));
    EXPECT_TRUE(QKS::OM::IsSubClass(list->GetClassId(), PMAN_pref_string_listClassId));
    EXPECT_FALSE(QKS::OM::IsSubClass(list->GetClassId(), PMAN_pref_stringClassId));

    const char* const* values = nullptr;
    // Returns the number of values and points values at the held texts; a plain string counts as
    // one value.
    ASSERT_EQ(PMAN_ask_loaded_pref_value(list, &values), 3);
    EXPECT_STREQ(values[0], "/a");
    EXPECT_STREQ(values[1], "b c");
    EXPECT_STREQ(values[2], "d");
    ASSERT_EQ(PMAN_ask_loaded_pref_value(string, &values), 1);
    EXPECT_STREQ(values[0], "one text");

    EXPECT_EQ(asked_string("Test_string"), "one text");
    // Reading a list as a string joins its items with single spaces, so the item "b c" cannot be
    // told apart from two items.
    EXPECT_EQ(asked_string("Test_list"), "/a b c d");
    TEXT_s* utf8 = PMAN_ask_utf8string("Test_list");
    EXPECT_STREQ(TEXT_ask_utf8(utf8), "/a b c d");
    TEXT_free(utf8);

    // Setting a name again replaces its value and class.
    PMAN_set_string("Test_list", "now a string");
    EXPECT_TRUE(QKS::OM::IsSubClass(PMAN_lookup_pref("Test_list")->GetClassId(), PMAN_pref_stringClassId));
    PMAN_clear();
}

} // namespace
