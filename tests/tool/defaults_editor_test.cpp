// Editing one entry of a defaults file: the entry changes, every other byte
// stays, and what the reader reads back is what was meant, or nothing is
// changed and the reason is given.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "prefbase/catalogue_view.h"
#include "tools/prefbase/defaults_editor.h"

namespace {

using prefbase::tool::DefaultsEdit;
using prefbase::tool::set_entry;
using prefbase::tool::unset_entry;

const std::string kCommented = "! Site defaults, kept by hand.\n"
                               "\n"
                               "QK_initialUnits: Metric ! the whole site works in mm\n"
                               "   Drafting_arrowSize_MU: 3.5\n"
                               "Drafting_AEcharSizeMenu: 1.0 2.0 \\\n"
                               "   3.0\n"
                               "not an entry\n"
                               "Drafting_arrowSize_MU: 4\n"
                               "! trailing comment\n";

// Reads text as the reader does and returns each entry's name and value in the order they were
// found, so a later setting of a name comes after an earlier one.
std::vector<std::pair<std::string, std::string>> entries(const std::string& text)
{
    std::vector<std::pair<std::string, std::string>> read;
    prefbase_scan_text(
        text.data(), text.size(),
        [](const prefbase_entry_s* entry, void* context) {
            // The callback's context is the vector passed as the last argument of the scan, cast
            // back to append each entry.
            static_cast<std::vector<std::pair<std::string, std::string>>*>(context)->emplace_back(entry->name,
                                                                                                entry->value);
        },
        nullptr, &read);
    return read;
}

struct SetCase {
    const char* what;
    std::string name;
    std::string value;
    std::string expected; // the whole file after the edit
};

TEST(DefaultsEditor, SetChangesTheEntryInEffectAndNothingElse)
{
    // The appended case expects each backslash of the value doubled in the file, for example
    // \\server\plots becomes \\\\server\\plots, while the check that reads the file back still
    // yields the value as given.
    const SetCase cases[] = {
        {"a comment after the value stays", "QK_initialUnits", "English",
         "! Site defaults, kept by hand.\n\nQK_initialUnits: English ! the whole site works in mm\n"
         "   Drafting_arrowSize_MU: 3.5\nDrafting_AEcharSizeMenu: 1.0 2.0 \\\n   3.0\nnot an entry\n"
         "Drafting_arrowSize_MU: 4\n! trailing comment\n"},
        {"the last of two settings is the one in effect", "Drafting_arrowSize_MU", "5",
         "! Site defaults, kept by hand.\n\nQK_initialUnits: Metric ! the whole site works in mm\n"
         "   Drafting_arrowSize_MU: 3.5\nDrafting_AEcharSizeMenu: 1.0 2.0 \\\n   3.0\nnot an entry\n"
         "Drafting_arrowSize_MU: 5\n! trailing comment\n"},
        {"a continued value is replaced whole", "Drafting_AEcharSizeMenu", "1 2",
         "! Site defaults, kept by hand.\n\nQK_initialUnits: Metric ! the whole site works in mm\n"
         "   Drafting_arrowSize_MU: 3.5\nDrafting_AEcharSizeMenu: 1 2\nnot an entry\n"
         "Drafting_arrowSize_MU: 4\n! trailing comment\n"},
        {"a name the file does not set is appended, backslashes escaped", "QK_plotNodeName", "\\\\server\\plots",
         kCommented + "QK_plotNodeName: \\\\\\\\server\\\\plots\n"},
    };
    for (const SetCase& c : cases) {
        SCOPED_TRACE(c.what);
        DefaultsEdit edit = set_entry(kCommented, c.name, c.value);
        ASSERT_EQ(edit.refusal, "");
        EXPECT_TRUE(edit.changed());
        EXPECT_EQ(edit.text, c.expected);
        // Reading the edited text back shows whether the value written is the one the reader puts
        // in effect.
        auto read = entries(edit.text);
        std::string last;
        // Only the last setting of a name counts, so a value left in an earlier setting would not
        // hide a failed edit.
        for (const auto& [name, value] : read)
            if (name == c.name)
                last = value;
        EXPECT_EQ(last, c.value);
    }
}

TEST(DefaultsEditor, ShowsTheLinesBeforeAndAfter)
{
    DefaultsEdit edit = set_entry(kCommented, "Drafting_arrowSize_MU", "5");
    ASSERT_EQ(edit.removed.size(), 1u);
    EXPECT_EQ(edit.removed[0].line, 8);
    EXPECT_EQ(edit.removed[0].text, "Drafting_arrowSize_MU: 4");
    ASSERT_EQ(edit.written.size(), 1u);
    EXPECT_EQ(edit.written[0].text, "Drafting_arrowSize_MU: 5");
    EXPECT_EQ(edit.otherSettings, std::vector<int>{4});

    // Setting the value already in effect is not refused; it simply changes nothing.
    DefaultsEdit same = set_entry(kCommented, "Drafting_arrowSize_MU", "4");
    EXPECT_EQ(same.refusal, "");
    EXPECT_FALSE(same.changed());
}

TEST(DefaultsEditor, LineEndsOfTheFileAreKept)
{
    // An edited line keeps the file's CRLF ending.
    DefaultsEdit crlf = set_entry("A_b: 1\r\nC_d: 2\r\n", "C_d", "3");
    EXPECT_EQ(crlf.text, "A_b: 1\r\nC_d: 3\r\n");
    // An appended line takes the CRLF ending the file already uses.
    DefaultsEdit appended = set_entry("A_b: 1\r\n", "C_d", "3");
    EXPECT_EQ(appended.text, "A_b: 1\r\nC_d: 3\r\n");
    // With no final line end, one is added before the appended line, and both use "\n".
    DefaultsEdit noFinalEnd = set_entry("A_b: 1", "C_d", "3");
    EXPECT_EQ(noFinalEnd.text, "A_b: 1\nC_d: 3\n");
    DefaultsEdit empty = set_entry("", "C_d", "3");
    EXPECT_EQ(empty.text, "C_d: 3\n");
}

TEST(DefaultsEditor, UnsetRemovesEverySettingOfTheName)
{
    DefaultsEdit edit = unset_entry(kCommented, "Drafting_arrowSize_MU");
    ASSERT_EQ(edit.refusal, "");
    EXPECT_EQ(edit.text, "! Site defaults, kept by hand.\n\nQK_initialUnits: Metric ! the whole site works in mm\n"
                         "Drafting_AEcharSizeMenu: 1.0 2.0 \\\n   3.0\nnot an entry\n! trailing comment\n");
    ASSERT_EQ(edit.removed.size(), 2u);
    EXPECT_EQ(edit.removed[0].line, 4);
    EXPECT_EQ(edit.removed[1].line, 8);

    // The continued entry covers two lines, and both are removed, yet the reader finds exactly one
    // entry fewer.
    DefaultsEdit continued = unset_entry(kCommented, "Drafting_AEcharSizeMenu");
    EXPECT_EQ(continued.removed.size(), 2u);
    EXPECT_EQ(entries(continued.text).size(), entries(kCommented).size() - 1);

    // Unsetting a name the file does not set is neither refused nor a change.
    DefaultsEdit absent = unset_entry(kCommented, "QK_plotNodeName");
    EXPECT_EQ(absent.refusal, "");
    EXPECT_FALSE(absent.changed());
}

// What no defaults file can carry, and files whose lines do not allow an
// edit of one entry alone, are refused and change nothing.
TEST(DefaultsEditor, RefusesWhatCannotBeWrittenExactly)
{
    // Each pair is a value and a part of the refusal message it should bring; the text must stay
    // byte for byte the same.
    const std::pair<std::string, std::string> values[] = {
        {"bang!", "\"!\""}, {"trailing ", "white space"}, {" leading", "white space"}, {"two\nlines", "line end"}};
    for (const auto& [value, reason] : values) {
        DefaultsEdit edit = set_entry(kCommented, "QK_plotNodeName", value);
        EXPECT_NE(edit.refusal.find(reason), std::string::npos) << value << ": " << edit.refusal;
        EXPECT_EQ(edit.text, kCommented);
        EXPECT_FALSE(edit.changed());
    }
    // Two entries share a line: the second cannot be set without the first.
    const std::string shared = "A_b c_d: 1\n";
    DefaultsEdit edit = set_entry(shared, "c_d", "2");
    EXPECT_NE(edit.refusal, "");
    EXPECT_EQ(edit.text, shared);
    // A name containing white space is refused as well.
    EXPECT_NE(set_entry(shared, "bad name", "1").refusal, "");
}

} // namespace
