// The density block as the applications read it, its conversion between
// units by the literal factors, and the check of a density against the
// customer-default density.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "prefbase/blocks.h"
#include "prefbase/density.h"
#include "prefbase/services.h"

namespace {

// NaN and infinity, of either sign, must both be rejected by the validation cases.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

} // namespace

TEST(Density, ReadsGiveTheBlockFields)
{
    // Resetting the whole block first means the fields this test does not set are zero.
    pxdens = {};
    pxdens.density = 7.5;
    pxdens.readDensity = 0.25;
    pxdens.units = PXDENS_GRAMS_PER_CUBIC_CENTIMETRE;
    double read = 0.0;
    pxdens_read_pxdens(&read);
    // The read density comes from readDensity, not from density.
    EXPECT_EQ(read, 0.25);
    int units = 0;
    double density = 0.0;
    pxdens_read_qkdens(&units, &density);
    EXPECT_EQ(units, PXDENS_GRAMS_PER_CUBIC_CENTIMETRE);
    EXPECT_EQ(density, 7.5);
    // Null arguments: each read must return without writing anywhere.
    pxdens_read_pxdens(nullptr);
    pxdens_read_qkdens(nullptr, nullptr);
}

TEST(Density, ConversionMultipliesByTheFactorOfThePair)
{
    const struct {
        int from, to;
        double factor; // 1.0: the density is left as it is
    } cases[] = {
        {1, 2, 1728.0},
        {1, 3, 27.679899962366484},
        {1, 4, 27679.899962366486},
        {2, 1, 0.0005787037037037037},
        {2, 3, 0.01601846062636949},
        {2, 4, 16.01846062636949},
        {3, 1, 0.036127298196872},
        {3, 2, 62.42797128419483},
        {3, 4, 1000.0},
        {4, 1, 3.6127298196871995e-5},
        {4, 2, 0.06242797128419483},
        {4, 3, 0.001},
        // Same units, or a code outside 1..4 on either side.
        {1, 1, 1.0},
        {3, 3, 1.0},
        {5, 1, 1.0},
        {0, 2, 1.0},
        {2, 0, 1.0},
        {4, -3, 1.0},
    };
    for (const auto& c : cases) {
        // The result is compared with exact equality, so the conversion must be the one
        // multiplication density * factor; for 1 to 2 that is 0.2829 * 1728.0.
        const double density = 0.2829;
        pxdens = {};
        pxdens.density = density;
        pxdens.readDensity = 1.5;
        pxdens.units = c.from;
        int to = c.to;
        // Converts pxdens in place to the units whose code `to` points at: density and units
        // change, while readDensity and the argument stay as they were.
        apx005(&to);
        EXPECT_EQ(pxdens.density, density * c.factor) << c.from << " to " << c.to;
        EXPECT_EQ(pxdens.units, c.to) << c.from << " to " << c.to;
        EXPECT_EQ(pxdens.readDensity, 1.5) << "the read density is not converted";
        EXPECT_EQ(to, c.to) << "the argument is not written";
    }
    // With no target code given, the units are left as they were.
    pxdens.units = 1;
    apx005(nullptr);
    EXPECT_EQ(pxdens.units, 1);
}

TEST(Density, ValidationAcceptsPositiveNumbersAndZeroOnly)
{
    const struct {
        double density;
        bool accepted;
    } cases[] = {
        {0.2829, true},
        {1e300, true},
        {std::numeric_limits<double>::min(), true}, // the smallest normal number
        {std::numeric_limits<double>::max(), true},
        {0.0, true},
        {-0.0, true},
        {-0.2829, false},
        {-std::numeric_limits<double>::max(), false},
        {std::numeric_limits<double>::denorm_min(), false},
        {-std::numeric_limits<double>::denorm_min(), false},
        {kNaN, false},
        {-kNaN, false},
        {kInfinity, false},
        {-kInfinity, false},
    };
    // An accepted density gives the positive 7830.64 back, not this negative value.
    cdcom.solidDensity = -7830.64; // the magnitude is given
    cdcom.solidDensityUnits = PXDENS_KILOGRAMS_PER_CUBIC_METRE;
    for (const auto& c : cases) {
        double density = -1.0;
        int units = -1;
        // When the density is accepted, the outputs are the customer default's density and units,
        // not the density that was checked; when it is rejected they keep their -1. The smallest
        // normal number passes but denorm_min does not.
        EXPECT_EQ(PXDENS_validate_density(c.density, PXDENS_GRAMS_PER_CUBIC_CENTIMETRE, &density, &units), c.accepted)
            << c.density;
        EXPECT_EQ(density, c.accepted ? 7830.64 : -1.0) << c.density;
        EXPECT_EQ(units, c.accepted ? PXDENS_KILOGRAMS_PER_CUBIC_METRE : -1) << c.density;
    }
}

TEST(Density, ValidationGivesPoundsPerCubicInchForAnUnknownUnitsCode)
{
    cdcom.solidDensity = 0.3;
    // Each of these codes lies outside 1..4; the units come back as pounds per cubic inch while
    // the density is still cdcom's 0.3.
    for (int code : {0, 5, -1}) {
        cdcom.solidDensityUnits = code;
        double density = 0.0;
        int units = 0;
        EXPECT_TRUE(PXDENS_validate_density(1.0, code, &density, &units));
        EXPECT_EQ(units, PXDENS_POUNDS_PER_CUBIC_INCH) << code;
        EXPECT_EQ(density, 0.3);
    }
    // The density is still accepted when there is nowhere to write the outputs.
    EXPECT_TRUE(PXDENS_validate_density(1.0, 1, nullptr, nullptr));
}
