#pragma once
// The Windows C runtime's rand/srand: a linear congruential generator
// (state x 214013 + 2531011, result bits 16-30, 0 to 32767). As in the
// Windows runtime the state belongs to each thread and starts as if seeded
// with 1, so a thread's sequence is repeatable whatever other threads draw.
// Never glibc's rand, whose range and sequence differ.

namespace crt {

constexpr int kRandMax = 32767;

void srand(unsigned int seed);
int rand();

}  // namespace crt
