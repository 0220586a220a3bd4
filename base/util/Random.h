#pragma once
// The program's random numbers, all drawn from one program-wide generator.
// Safe to call from any thread.
#include <cstdint>

namespace Kt {

// Uniform from min(a, b) to max(a, b), both included.
int32_t RandomInRange(int32_t a, int32_t b);
// Uniform from 0 to n - 1 for n > 1; 0 for n = 1 and for negative n; for
// n = 0 a uniform non-negative 31-bit value.
int32_t RandomBelow(int32_t n);
// Uniform in [0, 1) with 24 random bits.
float RandomFloat();

// Raw 32-bit draws that replace the generator while installed, so that tests
// can script the outcome of each draw.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual uint32_t Next() = 0;
};
// Null restores the generator; answers the source installed before.
RandomSource* InstallRandomSource(RandomSource* source);

}  // namespace Kt
