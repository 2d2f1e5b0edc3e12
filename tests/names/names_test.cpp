// Name validation through the exported interface: the four kinds on
// platform texts, the upper-casing variants, the string forms, the
// integer-code front ends and the registered messages.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "prefbase/names.h"
#include "prefbase/platform/solra.h"

namespace {

// Switches the platform's UTF-8 mode for one scope.
class Utf8Mode {
public:
    // The old mode is read before SetUtf8Mode runs, so the destructor puts back whatever mode was
    // active when this scope opened, and nested scopes unwind in order.
    explicit Utf8Mode(bool on) : saved_(QKS::System::InUtf8Mode()) { QKS::System::SetUtf8Mode(on); }
    ~Utf8Mode() { QKS::System::SetUtf8Mode(saved_); }

private:
    bool saved_;
};

// Sets the global MACH__checking_level for one scope and restores the earlier value on
// destruction; the null-text and trace tests raise it to 1.
class CheckingLevel {
public:
    explicit CheckingLevel(int level) : saved_(MACH__checking_level) { MACH__checking_level = level; }
    ~CheckingLevel() { MACH__checking_level = saved_; }

private:
    int saved_;
};

// The result of one validation call: the returned code plus the character and byte counts written
// through the two out-parameters.
struct Counts {
    int code;
    int chars;
    int bytes;
};

using TextCheck = int (*)(TEXT_s*, int*, int*);

// Wraps the std::string in a fresh TEXT_s, runs one kind check on it and frees the text, so no
// call sees another's text. The counts start at -1 so that a check which never writes them shows
// up in the expectations.
Counts run(TextCheck check, const std::string& text)
{
    TEXT_s* owned = TEXT_create(text.c_str());
    Counts counts{0, -1, -1};
    counts.code = check(owned, &counts.chars, &counts.bytes);
    TEXT_free(owned);
    return counts;
}

const std::string kRune10FB = "\xE1\x83\xBB"; // first rune of the multi-byte range
// The character just before kRune10FB; the table expects it to pass every kind even outside UTF-8
// mode, while kRune10FB fails the name kinds there.
const std::string kRune10FA = "\xE1\x83\xBA";
// A two-byte UTF-8 letter, used to show that lengths are counted in characters rather than bytes.
const std::string kEAcute = "\xC3\xA9";

// One row of the kind table: the input text, the UTF-8 mode to run it under, and the code expected
// from each of the four kinds, in the order name, name allowing an at sign, title, template.
struct KindCase {
    std::string text;
    bool utf8Mode;
    int name, atSignName, title, templateCode;
};

TEST(NameKinds, EachKindMapsTheCoreResults)
{
    // The rows set the kinds apart. From 31 to 50 characters only the title passes, and at 51 the
    // title fails too, with 1515003, which decodes to the 50-character maximum. An at sign, colon
    // or bar fails the name but passes the at-sign name and the title. An asterisk passes only the
    // title and the template. Leading and trailing blanks fail every kind, each with its own code;
    // an inner space passes, but an inner tab or DEL fails. kRune10FB fails both name kinds unless
    // UTF-8 mode is on.
    const std::vector<KindCase> cases = {
        {"", false, 1515004, 1515004, 1515004, 1515004},
        {"Bracket_1", false, 0, 0, 0, 0},
        {std::string(30, 'A'), false, 0, 0, 0, 0},
        {std::string(31, 'A'), false, 1515002, 1515002, 0, 1515002},
        {std::string(50, 'A'), false, 1515002, 1515002, 0, 1515002},
        {std::string(51, 'A'), false, 1515002, 1515002, 1515003, 1515002},
        {"A@B", false, 1515007, 0, 0, 1515008},
        {"A:B", false, 1515007, 0, 0, 1515008},
        {"A*B", false, 1515007, 1515012, 0, 0},
        {"A|B", false, 1515007, 0, 0, 1515008},
        {std::string(30, 'A') + "!", false, 1515007, 1515012, 0, 1515008}, // forbidden beats too long
        {" AB", false, 1515010, 1515010, 1515010, 1515010},
        {"AB ", false, 1515011, 1515011, 1515011, 1515011},
        {" ", false, 1515010, 1515010, 1515010, 1515010},
        {"\tAB", false, 1515010, 1515010, 1515010, 1515010},
        {"AB\t", false, 1515011, 1515011, 1515011, 1515011},
        {"A B", false, 0, 0, 0, 0},
        {"A\tB", false, 1515000, 1515000, 1515000, 1515000},
        {"A\x7F"
         "B",
         false, 1515000, 1515000, 1515000, 1515000},
        {"A" + kRune10FB, false, 1515009, 1515009, 0, 0},
        {"A" + kRune10FB, true, 0, 0, 0, 0},
        {"A" + kRune10FA, false, 0, 0, 0, 0},
        {kEAcute + "T" + kEAcute, false, 0, 0, 0, 0},
        {"\xFF", false, 1515009, 1515009, 0, 0}, // a malformed byte reads as 0xFFFD
    };
    // The mode object is built inside the loop body and destroyed at the end of each pass, so each
    // row runs under its own mode instead of inheriting the previous row's.
    for (const KindCase& c : cases) {
        Utf8Mode mode(c.utf8Mode);
        // Labels any failure with the row's text and mode, because several rows differ only in
        // those two.
        SCOPED_TRACE("text [" + c.text + "] utf8 " + std::to_string(c.utf8Mode));
        EXPECT_EQ(run(NAME_validate_name, c.text).code, c.name);
        EXPECT_EQ(run(NAME_validate_name_allow_at_sign, c.text).code, c.atSignName);
        EXPECT_EQ(run(NAME_validate_title, c.text).code, c.title);
        EXPECT_EQ(run(NAME_validate_template, c.text).code, c.templateCode);
    }
}

TEST(NameKinds, CountsAreCharactersAndBytes)
{
    // Thirty two-byte characters are within the 30-character maximum.
    std::string accents;
    for (int i = 0; i < 30; ++i)
        accents += kEAcute;
    // Sixty bytes come back as 30 characters and the code is 0, so the 30-character maximum
    // applies to characters.
    Counts counts = run(NAME_validate_name, accents);
    EXPECT_EQ(counts.code, 0);
    EXPECT_EQ(counts.chars, 30);
    EXPECT_EQ(counts.bytes, 60);

    // An empty text fails, yet both counts are still written as zero.
    counts = run(NAME_validate_name, "");
    EXPECT_EQ(counts.chars, 0);
    EXPECT_EQ(counts.bytes, 0);

    // The title fails at 51 characters but still reports the full length, so the counts describe
    // the text whether or not it passes.
    counts = run(NAME_validate_title, std::string(51, 'x'));
    EXPECT_EQ(counts.chars, 51);
    EXPECT_EQ(counts.bytes, 51);
}

TEST(NameCore, RawResultsAndNullSet)
{
    int chars = -1, bytes = -1;
    TEXT_s* text = TEXT_create("ABCD");
    // The core check takes a string of refused characters and a character maximum. With no list
    // and a maximum of 3, the four-character ABCD gives 1515001 and still reports 4 characters.
    EXPECT_EQ(NAME_validate_with_exceptions(text, nullptr, false, 3, &chars, &bytes), 1515001);
    EXPECT_EQ(chars, 4);
    // The C in ABCD is in the refused list "XC", so the result is 1515006 rather than the length
    // code, even though the text is also one character too long.
    EXPECT_EQ(NAME_validate_with_exceptions(text, "XC", false, 3, &chars, &bytes), 1515006);
    EXPECT_EQ(NAME_validate_with_exceptions(text, "XY", false, 4, &chars, &bytes), 0);
    TEXT_free(text);
}

TEST(NameNullText, CodeAtLevelZeroInternalErrorAbove)
{
    int chars = -1, bytes = -1;
    // Before the level is raised, a null text yields 1515005 and zeroes both counts instead of
    // leaving them at -1.
    EXPECT_EQ(NAME_validate_name(static_cast<TEXT_s*>(nullptr), &chars, &bytes), 1515005);
    EXPECT_EQ(chars, 0);
    EXPECT_EQ(bytes, 0);
    TEXT_s* none = nullptr;
    // The upper-casing form takes the address of the caller's pointer; a null pointer stored there
    // gives the same code.
    EXPECT_EQ(NAME_validate_and_uppercase_title(&none, &chars, &bytes), 1515005);

    // The level object lives until the end of the test, so the call below runs at level 1 and
    // throws a Severe error that names the function.
    CheckingLevel level(1);
    try {
        NAME_validate_template(static_cast<TEXT_s*>(nullptr), &chars, &bytes);
        // Reached only if the call returns instead of throwing.
        FAIL() << "no internal error";
    } catch (const QKS::Error::Severe& error) {
        EXPECT_NE(std::strstr(error.what(), "Null pointer passed to NAME_validate_template"), nullptr);
    }
}

TEST(NameUppercase, ReplacesTheCallersTextValidOrNot)
{
    int chars = 0, bytes = 0;
    TEXT_s* text = TEXT_create("bolt_1");
    // Kept so the test can show that the upper-casing call stores a different TEXT_s in the
    // caller's pointer instead of changing the old one in place.
    TEXT_s* before = text;
    EXPECT_EQ(NAME_validate_and_uppercase_name(&text, &chars, &bytes), 0);
    EXPECT_NE(text, before);
    EXPECT_STREQ(TEXT_ask_utf8(text), "BOLT_1");
    TEXT_free(text);

    text = TEXT_create("a@b");
    // An invalid template is upper-cased as well: the code is 1515008 and the text afterwards
    // reads A@B.
    EXPECT_EQ(NAME_validate_and_uppercase_template(&text, &chars, &bytes), 1515008);
    EXPECT_STREQ(TEXT_ask_utf8(text), "A@B");
    TEXT_free(text);
}

TEST(NameStrings, TextGoesBackToTheString)
{
    int chars = -1, bytes = -1;
    QKS::UString empty;
    // A default-constructed UString is empty and gets the same code as the empty text in the kind
    // table, with both counts zeroed.
    EXPECT_EQ(NAME_validate_name(empty, &chars, &bytes), 1515004);
    EXPECT_EQ(chars, 0);
    EXPECT_EQ(bytes, 0);

    QKS::UString name("plate");
    // Validating alone leaves the string's case as it was; only the upper-casing variant writes
    // the result back into the string.
    EXPECT_EQ(NAME_validate_title(name, &chars, &bytes), 0);
    EXPECT_STREQ(name.utf8(), "plate");
    EXPECT_EQ(NAME_validate_and_uppercase_name(name, &chars, &bytes), 0);
    EXPECT_STREQ(name.utf8(), "PLATE");
    EXPECT_EQ(chars, 5);

    QKS::UString bad("a?b");
    // A failing core check leaves the string unchanged.
    EXPECT_EQ(NAME_validate_with_exceptions(bad, "?", false, 30, &chars, &bytes), 1515006);
    EXPECT_STREQ(bad.utf8(), "a?b");
}

TEST(NameCodes, Uu332OnStrings)
{
    // Each row pairs a kind code with the expected 0 or 1 from uu332 and with the string
    // afterwards. The rows show which kinds write the upper-cased text back, including kind 7,
    // which writes it back even when the result is 1.
    struct Case {
        const char* text;
        int kind;
        int invalid;
        const char* after;
    } cases[] = {
        {"a@b", 1, 1, "A@B"},                         // template, string upper-cased
        {"a*b", 3, 0, "A*B"},   {"a@b", 2, 0, "a@b"}, // at-sign name on an upper-cased copy
        {"a@b", 4, 1, "a@b"},   {"abc", 0, 0, "ABC"}, // upper-casing name check
        {"a b ", 7, 1, "A B "}, {"", 0, 0, ""},       // empty counts as valid
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " kind " + std::to_string(c.kind));
        QKS::UString name(c.text);
        EXPECT_EQ(uu332(name, c.kind), c.invalid);
        EXPECT_STREQ(name.utf8(), c.after);
    }
}

TEST(NameCodes, Uu332OnBuffersStaysInsideTheLength)
{
    char buffer[8] = "abcdefg";
    // The buffer is passed as an int pointer together with a length; invalid starts at -1 so the
    // test can see that uu332 wrote a result.
    int length = 3, kind = 0, invalid = -1;
    // Only the first three bytes are checked and upper-cased. The comparison of the whole buffer
    // shows that the bytes after the length, and the terminator, are left as they were.
    uu332(&length, reinterpret_cast<int*>(buffer), &kind, &invalid);
    EXPECT_EQ(invalid, 0);
    EXPECT_STREQ(buffer, "ABCdefg");

    char kept[8] = "a@cdefg";
    kind = 4;
    // Kind 4 on "a@c" reports invalid and writes nothing back, unlike kind 0 above.
    uu332(&length, reinterpret_cast<int*>(kept), &kind, &invalid);
    EXPECT_EQ(invalid, 1);
    EXPECT_STREQ(kept, "a@cdefg");

    // A negative length is treated as an empty text, as in the empty row of the string table, and
    // the buffer is left untouched.
    length = -5;
    kind = 0;
    uu332(&length, reinterpret_cast<int*>(kept), &kind, &invalid);
    EXPECT_EQ(invalid, 0); // nothing to check
    EXPECT_STREQ(kept, "a@cdefg");
}

TEST(NameCodes, LikeUu333TrimsAndCounts)
{
    QKS::UString name("abc  ");
    // Trailing blanks are removed from the string itself, leaving "abc", and the result is 3.
    EXPECT_EQ(NAME_validate_like_uu333(name, 0), 3);
    EXPECT_STREQ(name.utf8(), "abc");

    struct Case {
        const char* text;
        int kind;
        int result;
    } cases[] = {
        {"a@b", 0, 0},  {"a@b", 2, 3}, {"a*b", 2, 0}, {"a*b", 1, 3},
        {"ab\t", 0, 3}, {"   ", 0, 0}, {" ab", 0, 0},
    };
    for (const Case& c : cases) {
        QKS::UString text(c.text);
        EXPECT_EQ(NAME_validate_like_uu333(text, c.kind), c.result) << c.text << " kind " << c.kind;
    }

    char buffer[6] = "xyz  ";
    // The buffer form also reports 3 for xyz followed by two blanks, but unlike the string form it
    // leaves the buffer's bytes as they were.
    EXPECT_EQ(NAME_validate_like_uu333(5, reinterpret_cast<int*>(buffer), 0), 3);
    EXPECT_STREQ(buffer, "xyz  ");
}

TEST(NameCodes, Uu333UppercasesTheBufferOnlyWhenItChanges)
{
    QKS::UString name("nut ");
    // On a string, uu333 both drops the trailing blank and upper-cases, leaving NUT.
    EXPECT_EQ(uu333(name, 0), 3);
    EXPECT_STREQ(name.utf8(), "NUT");

    char buffer[7] = "nut   ";
    int length = 6, kind = 0, result = -1;
    // On a buffer the letters are upper-cased in place while the trailing blanks stay, and the
    // result still counts 3.
    uu333(&length, reinterpret_cast<int*>(buffer), &kind, &result);
    EXPECT_EQ(result, 3);
    EXPECT_STREQ(buffer, "NUT   ");
}

TEST(NameMessages, RegisteredOnceWithTheTitleLimit)
{
    // Called twice to show that a second initialisation leaves the registered messages as they
    // were.
    NAME_init_module();
    NAME_init_module();
    // The title limit from the kind table, 1515003, has its own 50-character message, separate
    // from the 30-character one.
    EXPECT_STREQ(ERROR_decode(1515003), "A maximum of 50 characters may be entered");
    EXPECT_STREQ(ERROR_decode(1515002), "A maximum of 30 characters may be entered");
    EXPECT_STREQ(ERROR_decode(1515007), "One of the invalid characters @!*? was entered.");
    EXPECT_STREQ(ERROR_decode(1515018), "Duplicate datum reference frame names are not allowed.");
    // A code past the registered range decodes to the generic text.
    EXPECT_STREQ(ERROR_decode(1515019), "Unknown error");
}

TEST(NameTrace, WritesEntryAndDecodedFailure)
{
    CheckingLevel level(1);
    // Sets the flag in the environment before any call that checks for it.
    setenv("PREFBASE_DEBUG_FLAGS", "arch_name", 1);
    NAME_init_module();
    ::testing::internal::CaptureStderr();
    run(NAME_validate_template, "a@b");
    std::string trace = ::testing::internal::GetCapturedStderr();
    // Unset straight after the capture so that later tests run without tracing.
    unsetenv("PREFBASE_DEBUG_FLAGS");
    EXPECT_NE(trace.find("NAME_validate_template called with:a@b\n"), std::string::npos) << trace;
    // The failure line carries the decoded message text followed by a space, not the numeric code.
    EXPECT_NE(
        trace.find("NAME_validate_template invalid name: One of the invalid characters @! was entered. \n"),
        std::string::npos)
        << trace;
}

} // namespace
