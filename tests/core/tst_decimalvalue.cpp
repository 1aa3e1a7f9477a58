#include "bandtables.h"
#include "decimalprinting.h"
#include "decimalvalue.h"
#include "messagetesting.h"
#include "resistance.h"
#include "valuetext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tintora;

namespace {

// Rounding noise must vanish while typed digits stay: 0.1 + 0.2 is about 0.30000000000000004 and
// reads as 3e-1, but 4.7000001 is some 2e-8 away from 4.7, relatively, and keeps all eight digits.
// Negative, infinite and NaN input has no decimal, though negative zero reads as plain zero.
TEST(DecimalValue, ReadsTheBandArithmeticAtItsDecimalDigits)
{
    const struct {
        const char *what;
        double value;
        std::optional<DecimalValue> decimal;
    } cases[] = {
        {"47 * 0.1 lies above the double nearest 4.7", carbonNominal(4, 7, 0.1, 1), {{47, -1}}},
        {"47 * 0.01", carbonNominal(4, 7, 0.01, 1), {{47, -2}}},
        {"470 * 0.01 on the metal film", metalNominal(4, 7, 0, 0.01, 1), {{47, -1}}},
        {"4.7e3", carbonNominal(4, 7, 100, 1), {{47, 2}}},
        {"9.99e11, the largest", metalNominal(9, 9, 9, 1e9, 1), {{999, 9}}},
        {"4.7 KOhm in kilo-ohms", carbonNominal(4, 7, 100, 1000), {{47, -1}}},
        {"0.47 Ohms in mega-ohms", carbonNominal(4, 7, 0.01, 1e6), {{47, -8}}},
        {"6.25 Ohms, exact in binary", metalNominal(6, 2, 5, 0.01, 1), {{625, -2}}},
        {"0.1 + 0.2", 0.1 + 0.2, {{3, -1}}},
        {"one step above 1", std::nextafter(1.0, 2.0), {{1, 0}}},
        {"a typed 4.7000001", 4.7000001, {{47000001, -7}}},
        {"zero", 0.0, {{0, 0}}},
        {"negative zero", -0.0, {{0, 0}}},
        {"the largest double", std::numeric_limits<double>::max(), {{17976931348623157, 292}}},
        {"a subnormal", 5e-324, {{5, -324}}},
        {"negative", -4.7, std::nullopt},
        {"infinity", std::numeric_limits<double>::infinity(), std::nullopt},
        {"NaN", std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const auto decimal = decimalValue(c.value);
        // A fatal assertion, because the block below dereferences c.decimal after testing only
        // decimal.
        ASSERT_EQ(decimal.has_value(), c.decimal.has_value());
        if (decimal) {
            EXPECT_EQ(decimal->significand, c.decimal->significand);
            EXPECT_EQ(decimal->exponent, c.decimal->exponent);
        }
    }
}

TEST(DecimalValue, ToleranceIsRelativeAndTight)
{
    // Within one part in 10^12 the shorter decimal wins; beyond, every
    // digit counts.
    EXPECT_EQ(decimalValue(4.7 * (1 + 0.5e-12)), (DecimalValue{47, -1}));
    // The offset of 4e-12 is past the tolerance, so 4.700000000018799 comes back with its 16
    // digits.
    EXPECT_EQ(decimalValue(4.7 * (1 + 4e-12)), (DecimalValue{4700000000018799, -15}))
        << "a value just outside is the double's own shortest decimal";
    // Ten digits are still snapped to, eleven no longer.
    EXPECT_EQ(decimalValue(1.234567891 * (1 + 0.5e-12)), (DecimalValue{1234567891, -9}));
    // The nearest ten-digit decimal, 1.234567890, is about 8e-11 away relatively, so the eleventh
    // digit has to stay.
    EXPECT_EQ(decimalValue(1.2345678901), (DecimalValue{12345678901, -10}));
    // The same relative offset at two far ends of the scale: it is about 2e-21 here and 2350 in
    // the next line, so no fixed absolute tolerance could pass both.
    EXPECT_EQ(decimalValue(4.7e-9 * (1 + 0.5e-12)), (DecimalValue{47, -10}));
    EXPECT_EQ(decimalValue(4.7e15 * (1 + 0.5e-12)), (DecimalValue{47, 14}));
}

TEST(DecimalValue, MakeDecimalMovesTrailingZerosIntoTheExponent)
{
    EXPECT_EQ(makeDecimal(4700, 0), (DecimalValue{47, 2}));
    EXPECT_EQ(makeDecimal(470, -3), (DecimalValue{47, -2}));
    // Zero drops its exponent, so it has a single form and equals a default DecimalValue.
    EXPECT_EQ(makeDecimal(0, 5), (DecimalValue{}));
    EXPECT_EQ(significantDigits({999, 9}), 3);
    EXPECT_EQ(significantDigits({}), 0);
    EXPECT_EQ(powerOfTen(0), 1);
    EXPECT_EQ(powerOfTen(18), 1000000000000000000);
}

TEST(DecimalValue, OrdersByValue)
{
    // Neighbours are picked so that comparing significands or exponents alone fails: 99e-3 is
    // below 1e-1, and 999 is below 1e3, which is below 1001.
    const DecimalValue ascending[] = {{},        {1, -300}, {99, -3}, {1, -1},  {47, -2},
                                      {5, -1},   {47, -1},  {5, 0},   {999, 0}, {1, 3},
                                      {1001, 0}, {12, 2},   {99, 9},  {999, 9}, {1, 300}};
    for (std::size_t i = 0; i + 1 < std::size(ascending); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(ascending[i], ascending[i + 1]);
        EXPECT_GT(ascending[i + 1], ascending[i]);
        EXPECT_EQ(ascending[i] <=> ascending[i], std::strong_ordering::equal);
    }
}

TEST(DecimalValue, EveryBandValueReadsBackFromItsNearestDouble)
{
    for (int significand = 1; significand <= 999; ++significand) {
        for (int exponent = -12; exponent <= 15; ++exponent) {
            // makeDecimal is needed for the comparison: 470e0 must become 47e1, the form without
            // trailing zeros that decimalValue returns.
            const DecimalValue d = makeDecimal(significand, exponent);
            ASSERT_EQ(decimalValue(toDouble(d)), d) << significand << "e" << exponent;
        }
    }
    EXPECT_EQ(toDouble({47, -1}), 4.7);
    // Exponents beyond the range of a double run to infinity or to zero instead of failing.
    EXPECT_EQ(toDouble({1, 400}), std::numeric_limits<double>::infinity());
    EXPECT_EQ(toDouble({1, -400}), 0.0);
}

TEST(ValueText, ShortTextHasNoTrailingZerosAndTheGivenSeparator)
{
    // The separator is text, not one char, since the Arabic one takes two bytes in UTF-8. Its
    // expected text is split into two literals because a following 5 would be read as part of the
    // hex escape.
    const struct {
        double value;
        const char *separator;
        const char *text;
    } cases[] = {
        {4.7, ".", "4.7"},
        {4.7, ",", "4,7"},
        {carbonNominal(4, 7, 100, 1000), ".", "4.7"},
        {carbonNominal(4, 7, 0.01, 1), ".", "0.47"},
        {carbonNominal(4, 7, 0.01, 1e6), ",", "0,00000047"},
        {metalNominal(2, 1, 0, 1e7, 1000), ".", "2100000"},
        {999e9, ".", "999000000000"},
        {0, ".", "0"},
        {1.5, "\xD9\xAB",
         "1\xD9\xAB"
         "5"},
        {-2.5, ".", "-2.5"},
        {std::numeric_limits<double>::infinity(), ".", "Infinity"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(shortText(c.value, c.separator), c.text) << c.value;
}

TEST(ValueText, NaturalUnitReadsFromOneTo999)
{
    const struct {
        double ohms;
        Unit unit;
        const char *text;
    } cases[] = {
        {0, Unit::Ohms, "0 Ohms"},
        {carbonNominal(4, 7, 0.01, 1), Unit::Ohms, "0.47 Ohms"},
        {999, Unit::Ohms, "999 Ohms"},
        {carbonNominal(1, 0, 100, 1), Unit::KiloOhms, "1 KOhm"},
        {1000.0000000000001, Unit::KiloOhms, "1 KOhm"},
        {999.9999999999999, Unit::KiloOhms, "1 KOhm"},
        {4750, Unit::KiloOhms, "4.75 KOhm"},
        {999999, Unit::KiloOhms, "999.999 KOhm"},
        {1e6, Unit::MegaOhms, "1 MOhm"},
        {metalNominal(9, 9, 9, 1e9, 1), Unit::MegaOhms, "999000 MOhm"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(naturalUnit(c.ohms), c.unit) << c.ohms;
        EXPECT_EQ(ohmsText(c.ohms, "."), c.text) << c.ohms;
    }
    EXPECT_EQ(unitLabel(Unit::None), "Ohm");
    EXPECT_EQ(unitLabel(Unit::Ohms), "Ohms");
    EXPECT_EQ(unitLabel(Unit::KiloOhms), "KOhm");
    EXPECT_EQ(unitLabel(Unit::MegaOhms), "MOhm");
}

} // namespace
