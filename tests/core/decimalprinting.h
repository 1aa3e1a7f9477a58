#pragma once

// Failure messages show a DecimalValue as the number it is. Every test
// that compares one includes this, so all print it alike.

#include "decimalvalue.h"

#include <ostream>

namespace tintora {

inline void PrintTo(const DecimalValue &value, std::ostream *os)
{
    *os << value.significand << "e" << value.exponent;
}

} // namespace tintora
