// The start-up for user functions in a fresh process: it loads the customer
// defaults and registers the messages of the name-validation codes, so the
// density check answers from the loaded Solids defaults.
#include <gtest/gtest.h>

#include <string>

#include "prefbase/blocks.h"
#include "prefbase/density.h"
#include "prefbase/names.h"
#include "prefbase/platform/solra.h"
#include "prefbase/services.h"
#include "tests/support/test_support.h"

TEST(QkufunStartup, LoadsTheDefaultsAndRegistersTheNameMessages)
{
    prefbase::testing::TempDir dir;
    prefbase::testing::use_defaults_files(dir, {"QK_initialUnits: Metric\n",
                                                "Solids_solidDensity_MU: -2700\nSolids_solidDensityUnits_MU: kg-m\n",
                                                "", "", "", "", ""});
    EXPECT_STREQ(ERROR_decode(NAME_ERR_EMPTY), "Unknown error");

    LIBPREFBASE_init_qkufun();

    EXPECT_STREQ(ERROR_decode(NAME_ERR_NON_PRINTABLE), "A non-printable character was entered.");
    EXPECT_STREQ(ERROR_decode(NAME_ERR_EMPTY), "At least one character must be specified");
    EXPECT_STREQ(ERROR_decode(NAME_ERR_DUPLICATE_DATUM_FRAME),
                 "Duplicate datum reference frame names are not allowed.");
    double density = 0.0;
    int units = 0;
    EXPECT_TRUE(PXDENS_validate_density(1.0, PXDENS_POUNDS_PER_CUBIC_INCH, &density, &units));
    EXPECT_EQ(density, 2700.0);
    EXPECT_EQ(units, PXDENS_KILOGRAMS_PER_CUBIC_METRE);
}
