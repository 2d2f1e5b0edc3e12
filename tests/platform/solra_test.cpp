// The system-services stand-in: packed words, environment, texts, errors,
// debug flags, the object system and the machine.
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "prefbase/platform/solra.h"

namespace {

// Makes null C strings printable, so that failure messages can name table rows whose text is null.
const char* shown(const char* text) { return text ? text : "(null)"; }

// mbtin stores the low bits of value into bits first through last of the word, where bit 0 is the
// least significant. For example, bits 8 to 15 of 0x12345678 hold 0x56, and writing 0xAB there
// gives 0x1234AB78. In the 4..6 row only the low three bits of 0xFF, 0x7, land at bit 4, giving
// 0x70. Writing -2 into bits 30 and 31 stores its low bits 10, giving 0x8000000F.
TEST(Solra, MbtinNumbersBitsFromTheLeastSignificant)
{
    struct {
        uint32_t word;
        int first, last, value;
        uint32_t result;
    } const cases[] = {
        {0x00000000, 0, 0, 1, 0x00000001},
        {0x00000000, 31, 31, 1, 0x80000000},
        {0xFFFFFFFF, 4, 7, 0, 0xFFFFFF0F},
        {0x12345678, 8, 15, 0xAB, 0x1234AB78},
        {0x00000000, 4, 6, 0xFF, 0x00000070}, // only the low 3 bits of the value
        {0x00000000, 0, 31, -1, 0xFFFFFFFF},
        {0xFFFFFFFF, 0, 31, 0, 0x00000000},
        {0x0000000F, 30, 31, -2, 0x8000000F},
        // Ranges outside the word change nothing.
        {0x12345678, -1, 3, 0, 0x12345678},
        {0x12345678, 28, 32, 0, 0x12345678},
        {0x12345678, 5, 4, 0, 0x12345678},
        {0x12345678, 40, 50, 0, 0x12345678},
    };
    for (const auto& c : cases) {
        // The word parameter is a signed 32-bit int, so the unsigned patterns in the table are
        // cast both ways.
        int32_t word = static_cast<int32_t>(c.word);
        mbtin(&word, c.first, c.last, c.value);
        EXPECT_EQ(static_cast<uint32_t>(word), c.result) << c.first << ".." << c.last;
    }
    mbtin(nullptr, 0, 3, 1); // no word: nothing to do
}

// ${NAME} is replaced by the variable's value, and $$ becomes a single dollar that is not expanded
// again. A dollar that is not followed by a brace is kept as it is. An unset variable, an unclosed
// brace or an empty name makes the whole result null, even when other parts would have expanded.
TEST(Solra, ExpandName)
{
    setenv("PB_SOLRA_X", "val", 1);
    unsetenv("PB_SOLRA_UNSET");
    struct {
        const char* text;
        const char* expanded; // null: the expansion fails
    } const cases[] = {
        {"${PB_SOLRA_X}", "val"},
        {"a${PB_SOLRA_X}b${PB_SOLRA_X}", "avalbval"},
        {"$$", "$"},
        {"a$$b", "a$b"},
        {"$${PB_SOLRA_X}", "${PB_SOLRA_X}"},
        {"$", "$"},
        {"a$b$", "a$b$"},
        {"$PB_SOLRA_X", "$PB_SOLRA_X"},
        {"", ""},
        {"${PB_SOLRA_UNSET}", nullptr},
        {"ok ${PB_SOLRA_UNSET}", nullptr},
        {"${PB_SOLRA_X", nullptr},
        {"${}", nullptr},
        {nullptr, nullptr},
    };
    for (const auto& c : cases) {
        char* expanded = ENV_expand_name(c.text);
        EXPECT_STREQ(expanded, c.expanded) << shown(c.text);
        SM_free(expanded);
    }
}

TEST(Solra, TranslateVariable)
{
    setenv("PB_SOLRA_X", "val", 1);
    unsetenv("PB_SOLRA_UNSET");
    // The variable's text, or null when it is unset or the name is empty or null.
    EXPECT_STREQ(ENV_translate_variable("PB_SOLRA_X"), "val");
    EXPECT_EQ(ENV_translate_variable("PB_SOLRA_UNSET"), nullptr);
    EXPECT_EQ(ENV_translate_variable(""), nullptr);
    EXPECT_EQ(ENV_translate_variable(nullptr), nullptr);
}

// Only 0, no, false and off, in any letter case, disable the switch. An unset, empty or other
// value leaves it enabled, and the value is not trimmed before comparing.
TEST(Solra, EnvironmentSwitchIsDisabledOnlyBySwitchingOffWords)
{
    struct {
        const char* value; // null: unset
        bool disabled;
    } const cases[] = {
        {nullptr, false}, {"", false},  {"1", false},    {"yes", false}, {"anything", false}, {"0", true},
        {"no", true},     {"NO", true}, {"false", true}, {"Off", true},  {" 0", false}, // compared as it is
    };
    for (const auto& c : cases) {
        if (c.value)
            setenv("PB_SOLRA_SWITCH", c.value, 1);
        else
            unsetenv("PB_SOLRA_SWITCH");
        EXPECT_EQ(QKS::System::EnvironmentVariable("PB_SOLRA_SWITCH").IsDisabled(), c.disabled) << shown(c.value);
    }
    // Read when made: a later change of the environment is not seen.
    setenv("PB_SOLRA_SWITCH", "off", 1);
    QKS::System::EnvironmentVariable early("PB_SOLRA_SWITCH");
    unsetenv("PB_SOLRA_SWITCH");
    EXPECT_TRUE(early.IsDisabled());
    // A null variable name is never disabled.
    EXPECT_FALSE(QKS::System::EnvironmentVariable(nullptr).IsDisabled());
}

TEST(Solra, XlsaReadsOneElementOfAnIntegerList)
{
    const int32_t list[] = {7, -3, 42};
    int32_t element = 0;
    // xlsa copies the element at the given index into the destination, so index 2 yields 42.
    xlsa(list, 2, &element);
    EXPECT_EQ(element, 42);
    xlsa(list, 1, &element);
    EXPECT_EQ(element, -3);
    // Nothing to read or nowhere to write: the element stays.
    xlsa(list, -1, &element);
    xlsa(nullptr, 0, &element);
    EXPECT_EQ(element, -3);
    // With no destination there is nothing to write; the call only has to return.
    xlsa(list, 0, nullptr);
}

// Reduces a comparison to -1, 0 or 1, so the table checks only the sign of what STR_compare_i
// returns.
int sign(int value) { return (value > 0) - (value < 0); }

// A null string compares as empty, so null equals "" and "a" is greater than null. B sorts after a
// because both are folded. In the last row the leading bytes are equal and 0x89 is below 0xA9.
TEST(Solra, CompareIgnoringCase)
{
    struct {
        const char* left;
        const char* right;
        int sign;
    } const cases[] = {
        {"abc", "ABC", 0},  {"MixedCase", "mIXEDcASE", 0}, {"abc", "abd", -1}, {"B", "a", 1},
        {"ab", "abc", -1},  {"abc", "ab", 1},              {"", "", 0},        {nullptr, "", 0},
        {"a", nullptr, 1},  {"\xC3\x89", "\xC3\xA9", -1}, // only ASCII letters fold
    };
    for (const auto& c : cases)
        EXPECT_EQ(sign(STR_compare_i(c.left, c.right)), c.sign) << shown(c.left) << " " << shown(c.right);
}

TEST(Solra, ErrorRaiseThrowsCodeAndFormattedMessage)
{
    try {
        // The message is formatted printf-style from the trailing arguments, and the code travels
        // separately in the exception.
        ERROR_raise(__FILE__, __LINE__, 1020005, "cannot open %s (%d)", "main.def", 7);
        FAIL() << "ERROR_raise returned";
    } catch (const QKS::Error::Exception& error) {
        EXPECT_EQ(error.askCode(), 1020005);
        EXPECT_STREQ(error.what(), "cannot open main.def (7)");
        // Rethrow throws again as the platform's Exception type.
        EXPECT_THROW(error.Rethrow(), QKS::Error::Exception);
    }
    // A severe internal error is a platform error too, and a std::exception.
    EXPECT_THROW(ERROR_internal(__FILE__, __LINE__, "broken %d", 1), QKS::Error::Exception);
    EXPECT_THROW(ERROR_raise(__FILE__, __LINE__, 1, "x"), std::exception);
}

TEST(Solra, StringAppend)
{
    // A null starting text acts as empty, and a null or empty addition leaves the text unchanged.
    // Each call returns the text to keep using.
    char* text = SM_string_append(nullptr, "ab");
    EXPECT_STREQ(text, "ab");
    text = SM_string_append(text, nullptr);
    EXPECT_STREQ(text, "ab");
    text = SM_string_append(text, "");
    EXPECT_STREQ(text, "ab");
    std::string expected = "ab";
    // 500 appends build a 1502-character text, which is checked against the same text built with
    // std::string.
    for (int i = 0; i < 500; ++i) {
        text = SM_string_append(text, "cde");
        expected += "cde";
    }
    EXPECT_EQ(std::string(text), expected);
    SM_free(text);
}

TEST(Solra, DebugFlagsComeFromTheEnvironment)
{
    unsetenv("PREFBASE_DEBUG_FLAGS");
    EXPECT_FALSE(RDEBUG_ask_flag("ANNOT"));

    // A comma-separated list. Entries match whole and with case, so annot, ANN and arch are not
    // set, and the empty entry between the commas does not make an empty name a flag.
    setenv("PREFBASE_DEBUG_FLAGS", "ANNOT,arch_name,,LFD", 1);
    struct {
        const char* name;
        bool set;
    } const cases[] = {
        {"ANNOT", true}, {"arch_name", true}, {"LFD", true},   {"annot", false},
        {"ANN", false},  {"ANNOTX", false},   {"arch", false}, {"", false},
        {nullptr, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RDEBUG_ask_flag(c.name), c.set) << shown(c.name);
    // Unset so that later tests see no flags.
    unsetenv("PREFBASE_DEBUG_FLAGS");
}

TEST(Solra, SubclassesFollowTheRegisteredChain)
{
    // Registers the first class as a direct subclass of the second. 0x7002 reaches 0x7000 through
    // 0x7001, every class counts as its own subclass, and an unregistered class matches nothing
    // else.
    OM_register_subclass(0x7001, 0x7000);
    OM_register_subclass(0x7002, 0x7001);
    EXPECT_TRUE(QKS::OM::IsSubClass(0x7002, 0x7000));
    EXPECT_TRUE(QKS::OM::IsSubClass(0x7002, 0x7002));
    EXPECT_FALSE(QKS::OM::IsSubClass(0x7000, 0x7002));
    EXPECT_FALSE(QKS::OM::IsSubClass(0x7003, 0x7000));
    // A registered loop ends the walk instead of hanging.
    OM_register_subclass(0x7010, 0x7011);
    OM_register_subclass(0x7011, 0x7010);
    EXPECT_FALSE(QKS::OM::IsSubClass(0x7010, 0x7000));
}

} // namespace

// The smallest normal double is still normal and half of it is subnormal. Both zeros count as
// zero, and every NaN, whether negative or signalling, is classified the same way.
TEST(Solra, ClassifyDouble)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    constexpr double kSmallest = std::numeric_limits<double>::min();
    constexpr double kDenormal = std::numeric_limits<double>::denorm_min();
    const struct {
        double value;
        MACH_real_classification_t kind;
    } cases[] = {
        {1.0, MACH_REAL_POSITIVE_NORMAL},
        {kSmallest, MACH_REAL_POSITIVE_NORMAL},
        {std::numeric_limits<double>::max(), MACH_REAL_POSITIVE_NORMAL},
        {-1.0, MACH_REAL_NEGATIVE_NORMAL},
        {-kSmallest, MACH_REAL_NEGATIVE_NORMAL},
        {0.0, MACH_REAL_ZERO},
        {-0.0, MACH_REAL_ZERO},
        {kDenormal, MACH_REAL_POSITIVE_SUBNORMAL},
        {kSmallest / 2, MACH_REAL_POSITIVE_SUBNORMAL},
        {-kDenormal, MACH_REAL_NEGATIVE_SUBNORMAL},
        {kInfinity, MACH_REAL_POSITIVE_INFINITY},
        {-kInfinity, MACH_REAL_NEGATIVE_INFINITY},
        {std::numeric_limits<double>::quiet_NaN(), MACH_REAL_NAN},
        {-std::numeric_limits<double>::quiet_NaN(), MACH_REAL_NAN},
        {std::numeric_limits<double>::signaling_NaN(), MACH_REAL_NAN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MACH_classify_double(c.value), c.kind) << c.value;
}

TEST(Solra, HostNameFitsItsBufferOrIsRefused)
{
    char expected[HOST_NAME_MAX + 1] = {};
    // One byte is held back so that the zero-filled array always stays terminated, even if the
    // name is truncated.
    ASSERT_EQ(gethostname(expected, sizeof expected - 1), 0);
    size_t length = std::strlen(expected);

    char name[HOST_NAME_MAX + 1];
    EXPECT_EQ(MACH_ask_host_name(name, sizeof name), 0);
    EXPECT_STREQ(name, expected);
    // The second argument is the buffer size including the terminator, so length + 1 is exactly
    // enough.
    EXPECT_EQ(MACH_ask_host_name(name, length + 1), 0) << "exactly fits";
    EXPECT_STREQ(name, expected);

    // The x bytes show which bytes the refused call writes.
    std::memset(name, 'x', sizeof name);
    // With the size equal to the name's length there is no room for the terminator. The call fails
    // and leaves only an empty text.
    EXPECT_NE(MACH_ask_host_name(name, length), 0) << "no room for the terminator";
    EXPECT_STREQ(name, "");
    EXPECT_EQ(name[1], 'x') << "nothing written beyond the empty text";
    // A zero size and a null buffer are refused as well.
    EXPECT_NE(MACH_ask_host_name(name, 0), 0);
    EXPECT_NE(MACH_ask_host_name(nullptr, 10), 0);
}
