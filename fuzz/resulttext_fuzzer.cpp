// The result text against a reference that knows nothing of binary
// shifts: it writes the double's exact decimal expansion out in full (every
// double has a finite one) and rounds that digit string to three decimals.
//
// The input picks a double and, through its first byte, what to make of
// it: the raw bits, an exact tie (an odd multiple of 1/16), a neighbour of
// a tie, a subnormal or a huge value; the sign may be flipped.

#include "resistance.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

// Decimal digit strings, most significant digit first.
void multiplyBy(std::string &digits, int factor)
{
    int carry = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        const int v = (*it - '0') * factor + carry;
        *it = static_cast<char>('0' + v % 10);
        carry = v / 10;
    }
    for (; carry != 0; carry /= 10)
        digits.insert(digits.begin(), static_cast<char>('0' + carry % 10));
}

// value = significand * 2^exponent, written as integral and fractional
// digits: for a negative exponent, significand * 5^k / 10^k.
void exactDecimal(double value, std::string &integral, std::string &fractional)
{
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent);
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    exponent -= 53;
    std::string digits = std::to_string(significand);
    if (exponent >= 0) {
        for (int left = exponent; left > 0; left -= 20)
            multiplyBy(digits, 1 << std::min(left, 20));
        integral = digits;
        fractional.clear();
        return;
    }
    const auto places = static_cast<std::size_t>(-exponent);
    for (std::size_t left = places; left > 0; left -= std::min<std::size_t>(left, 9)) {
        int factor = 1;
        for (std::size_t i = 0; i < std::min<std::size_t>(left, 9); ++i)
            factor *= 5;
        multiplyBy(digits, factor);
    }
    if (digits.size() <= places)
        digits.insert(0, places - digits.size() + 1, '0');
    integral = digits.substr(0, digits.size() - places);
    fractional = digits.substr(digits.size() - places);
}

std::string reference(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    std::string integral;
    std::string fractional;
    exactDecimal(std::fabs(value), integral, fractional);
    fractional.resize(std::max<std::size_t>(fractional.size(), 4), '0');
    // Half away from zero: the fourth decimal decides, whatever follows.
    std::string kept = integral + fractional.substr(0, 3);
    if (fractional[3] >= '5') {
        std::size_t i = kept.size();
        while (i > 0 && kept[i - 1] == '9')
            kept[--i] = '0';
        if (i == 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[i - 1];
    }
    const std::size_t first = kept.find_first_not_of('0');
    const std::string whole = first == std::string::npos || first >= kept.size() - 3
                                  ? std::string()
                                  : kept.substr(first, kept.size() - 3 - first);
    const std::string decimals = kept.substr(kept.size() - 3);
    const bool zero = first == std::string::npos;
    return (value < 0 && !zero ? "-" : "") + whole + "," + decimals;
}

double shape(std::uint8_t how, std::uint64_t bits)
{
    double value = 0;
    switch (how % 5) {
    case 0: // the raw bits: anything at all
        std::memcpy(&value, &bits, sizeof value);
        return value;
    case 1: // an exact tie: value * 1000 ends in .5
        return static_cast<double>(2 * (bits % (std::uint64_t{1} << 48)) + 1) / 16;
    case 2: { // a few steps from a tie, either way
        double tie = static_cast<double>(2 * ((bits >> 8) % (std::uint64_t{1} << 40)) + 1) / 16;
        const int steps = static_cast<int>(bits % 7) - 3;
        for (int i = 0; i < std::abs(steps); ++i)
            tie = std::nextafter(tie, steps < 0 ? 0.0 : std::numeric_limits<double>::infinity());
        return tie;
    }
    case 3: { // subnormal
        const std::uint64_t subnormal = bits & ((std::uint64_t{1} << 52) - 1);
        std::memcpy(&value, &subnormal, sizeof value);
        return value;
    }
    default: // huge: 2^64 / 1000 and far beyond
        return std::ldexp(1.0 + static_cast<double>(bits >> 12) / 4503599627370496.0,
                          54 + static_cast<int>(bits % 970));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    std::uint64_t bits = 0;
    std::memcpy(&bits, data + 1, std::min<std::size_t>(size - 1, sizeof bits));
    double value = shape(data[0], bits);
    if (data[0] & 0x80)
        value = -value;

    const std::string got = tintora::resultText(value, ",");
    const std::string want = reference(value);
    if (got != want) {
        std::fprintf(stderr, "resultText(%a) gave \"%s\", the exact expansion gives \"%s\"\n",
                     value, got.c_str(), want.c_str());
        std::abort();
    }
    return 0;
}
