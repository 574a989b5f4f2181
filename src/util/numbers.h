#pragma once

#include <cmath>

namespace tarnwick {

/// Division that rounds down, also below zero: floor_div(-3, 2) is -2.
constexpr int floor_div(int dividend, int divisor) {
  const int quotient = dividend / divisor;
  return dividend % divisor != 0 && (dividend < 0) != (divisor < 0) ? quotient - 1 : quotient;
}

/// The remainder that goes with floor_div: it has the sign of the divisor.
constexpr int floor_mod(int dividend, int divisor) { return dividend - floor_div(dividend, divisor) * divisor; }

inline int floor_int(double value) { return static_cast<int>(std::floor(value)); }
inline int ceil_int(double value) { return static_cast<int>(std::ceil(value)); }
inline int round_int(double value) { return floor_int(value + 0.5); }

constexpr int sign(int value) { return (value > 0) - (value < 0); }

}  // namespace tarnwick
