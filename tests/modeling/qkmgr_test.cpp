// The QKMGR defaults as the data manager reads them: loaded into their slots
// and saved, without the quotes around them, as the data-manager texts at the
// index of their declaration.
#include <gtest/gtest.h>

#include <string>

#include "prefbase/defaults.h"
#include "tests/support/test_support.h"

namespace {

std::string saved(int index)
{
    const char* text = cdUIqkmgrGetDefault(index);
    return text ? text : "(null)";
}

void load_and_save(const std::string& text)
{
    static prefbase::testing::TempDir dir;
    static int files = 0;
    std::string path = dir.write("qkmgr" + std::to_string(++files) + ".dft", text);
    ASSERT_EQ(cdUIloadFile(path.data()), 1);
    cdUIload(CDUI_UNITS_NONE);
    cdUIremoveQuotesAndSave();
}

} // namespace

TEST(DataManagerDefaults, BuiltInTextsAtTheirIndex)
{
    load_and_save("");
    EXPECT_EQ(saved(0), "");   // PartPrefix, empty
    EXPECT_EQ(saved(2), "/");  // PartRevPrefix
    EXPECT_EQ(saved(4), " ("); // ModelPrefix keeps its blank
    EXPECT_EQ(saved(8), "DB_SEQUENCE_NO");
    EXPECT_EQ(saved(64), "Item ID Only");
    EXPECT_EQ(saved(66), "On"); // Include_Parts_Modified_By_Other_Users
    for (int unused = 67; unused < 72; ++unused)
        EXPECT_EQ(saved(unused), "") << unused;
}

TEST(DataManagerDefaults, FileTextsQuotedLongAndEmptied)
{
    const std::string longText(300, 'L');
    load_and_save("QKMGR_ModelPrefix: \" [\"\n"
                  "QKMGR_PartPrefix: PRT-\n"
                  "QKMGR_PartRevPrefix:\n"
                  "QKMGR_WebServer: " +
                  longText);
    EXPECT_EQ(saved(4), " ["); // the quotes keep the blank
    EXPECT_EQ(saved(0), "PRT-");
    EXPECT_EQ(saved(19), std::string(256, 'L')); // cut at the slot's 256 characters
    EXPECT_EQ(saved(2), "/");                    // set empty: the built-in text

    // A later file empties a text that an earlier one set: the slot's old
    // characters are not handed out again.
    load_and_save("QKMGR_PartPrefix:\n"
                  "QKMGR_WebServer: w\n");
    EXPECT_EQ(saved(0), "");
    EXPECT_EQ(saved(19), "w");
}
