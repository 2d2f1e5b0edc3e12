// The first symbol lookup of a process takes the symbol font file name from
// the default definition. Its own executable: the name is loaded only once
// per process.
#include <gtest/gtest.h>

#include <cstring>

#include "prefbase/linefont.h"
#include "tests/linefont/linefont_test_support.h"

namespace {

using prefbase::testing::SymbolLookup;

TEST(SymbolFile, FirstLookupLoadsTheDefaultName)
{
    SymbolLookup::install();
    std::memcpy(cdfcmi.symbol_file_name.text, "plant.sbf", 9);
    cdfcmi.symbol_file_name.length = 9;
    char pattern[] = "<ARROW>";
    ASSERT_EQ(LFD_make_line_font_pattern_current(-1, pattern, true), LFD_success);
    EXPECT_EQ(SymbolLookup::lastFile, "plant.sbf");

    // Later changes of the default reach the lookup only when the host asks.
    std::memcpy(cdfcmi.symbol_file_name.text, "other.sbf", 9);
    ASSERT_EQ(LFD_make_line_font_pattern_current(-1, pattern, true), LFD_success);
    EXPECT_EQ(SymbolLookup::lastFile, "plant.sbf");
    LFD_load_symbol_file_name_from_cust_dflts();
    ASSERT_EQ(LFD_make_line_font_pattern_current(-1, pattern, true), LFD_success);
    EXPECT_EQ(SymbolLookup::lastFile, "other.sbf");
}

} // namespace
