#pragma once
#include <algorithm>
#include <cstdint>

namespace Kt {

// Whether a value formed wide, e.g. a text number or a total from packet
// values, fits a 32-bit field.
inline bool FitsInt32(int64_t value) { return value >= INT32_MIN && value <= INT32_MAX; }

// The value held to the 32-bit range instead of wrapping.
inline int32_t SaturateToInt32(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// The value truncated toward zero, held to the 32-bit range (NaN gives the
// minimum) instead of an undefined conversion.
inline int32_t SaturateToInt32(float value) {
  if (!(value > static_cast<float>(INT32_MIN))) return INT32_MIN;
  if (value >= 2147483648.0f) return INT32_MAX;
  return static_cast<int32_t>(value);
}

// The value truncated toward zero, held to 0..UINT32_MAX (NaN gives 0).
inline uint32_t SaturateToUint32(float value) {
  if (!(value > 0.0f)) return 0;
  if (value >= 4294967296.0f) return UINT32_MAX;
  return static_cast<uint32_t>(value);
}

// Sums, products and differences of 64-bit values held to the range instead of
// overflowing.
inline int64_t SaturatingAdd(int64_t a, int64_t b) {
  int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? INT64_MAX : INT64_MIN;
  return sum;
}

inline int64_t SaturatingMul(int64_t a, int64_t b) {
  int64_t product = 0;
  if (__builtin_mul_overflow(a, b, &product)) return (a < 0) != (b < 0) ? INT64_MIN : INT64_MAX;
  return product;
}

inline int64_t SaturatingSub(int64_t a, int64_t b) {
  int64_t difference = 0;
  if (__builtin_sub_overflow(a, b, &difference)) return b < 0 ? INT64_MAX : INT64_MIN;
  return difference;
}

}  // namespace Kt
