/*
 * Converts between doubles and exact decimals made of an integer significand and a power of ten.
 * decimalValue prints the double with more and more digits until the text is close enough, and
 * parseScientific reads that text back as integers. Results pass through makeDecimal, which strips
 * trailing zeros; equality and ordering depend on that form, so a DecimalValue built by hand must
 * keep to it.
 */
#include "decimalvalue.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace tintora {
namespace {

// "d.ddde+XX", as std::to_chars writes it in scientific form.
DecimalValue parseScientific(const char *begin, const char *end)
{
    std::int64_t significand = 0;
    int digits = 0;
    const char *p = begin;
    // Gathers the digits into one integer and steps over the point. "4.7e+03" gives significand 47
    // with 2 digits and exponent 3, so the result is 47 * 10^(3 - 1).
    for (; p != end && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') {
            significand = significand * 10 + (*p - '0');
            ++digits;
        }
    }
    int exponent = 0;
    if (p != end) {
        // std::from_chars accepts a minus sign but no plus sign, so the plus is skipped by hand.
        ++p;
        if (p != end && *p == '+')
            ++p;
        std::from_chars(p, end, exponent);
    }
    return makeDecimal(significand, exponent - (digits - 1));
}

int digitCount(std::int64_t n)
{
    int digits = 0;
    for (; n != 0; n /= 10)
        ++digits;
    return digits;
}

} // namespace

std::int64_t powerOfTen(int n)
{
    std::int64_t p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

DecimalValue makeDecimal(std::int64_t significand, int exponent)
{
    // Zero must leave here: it is divisible by 10 for ever, and the loop below would not end.
    if (significand == 0)
        return {};
    while (significand % 10 == 0) {
        significand /= 10;
        ++exponent;
    }
    return {significand, exponent};
}

std::strong_ordering operator<=>(const DecimalValue &a, const DecimalValue &b)
{
    // Zero has no digits and exponent 0, so the digit count below would rank it above 0.047, whose
    // count is 2 - 3 = -1.
    if (a.significand == 0 || b.significand == 0)
        return a.significand <=> b.significand;
    // Same count of digits before the point: compare the significands
    // padded to one length.
    const int da = significantDigits(a);
    const int db = significantDigits(b);
    if (const auto order = (da + a.exponent) <=> (db + b.exponent); order != 0)
        return order;
    std::int64_t sa = a.significand;
    std::int64_t sb = b.significand;
    for (int i = da; i < db; ++i)
        sa *= 10;
    for (int i = db; i < da; ++i)
        sb *= 10;
    return sa <=> sb;
}

std::optional<DecimalValue> decimalValue(double value)
{
    // Written as a negated comparison so that NaN, which fails every comparison, is turned away
    // together with the negative values.
    if (!(value >= 0) || std::isinf(value))
        return std::nullopt;
    if (value == 0)
        return DecimalValue{};
    std::array<char, 40> text{};
    char *const first = text.data();
    char *const last = text.data() + text.size();
    // Starting from one digit finds the fewest that fit. For a double a hair off 4.7, one digit
    // reads back as 5 and is too far away; two digits give 4.7 and end the search.
    for (int digits = 1; digits <= kMostSnappedDigits; ++digits) {
        const auto written =
            std::to_chars(first, last, value, std::chars_format::scientific, digits - 1);
        double back = 0;
        std::from_chars(first, written.ptr, back);
        if (std::fabs(back - value) <= kDecimalTolerance * value)
            return parseScientific(first, written.ptr);
    }
    // The shortest decimal that reads back as this very double.
    const auto written = std::to_chars(first, last, value, std::chars_format::scientific);
    return parseScientific(first, written.ptr);
}

int significantDigits(DecimalValue value)
{
    return digitCount(value.significand);
}

double toDouble(DecimalValue value)
{
    // Going through text rounds once, to the nearest double; multiplying by a power of ten could
    // round more than once.
    const std::string text =
        std::to_string(value.significand) + "e" + std::to_string(value.exponent);
    double result = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    // Out of range covers both overflow and underflow, and the sign of the exponent tells them
    // apart.
    if (error == std::errc::result_out_of_range)
        return value.exponent > 0 ? HUGE_VAL : 0.0;
    return result;
}

} // namespace tintora
