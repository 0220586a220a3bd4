#pragma once
// The SIMD-oriented Fast Mersenne Twister, period 2^19937 - 1, with 32-bit
// outputs, seeded through its array seed mixer. Two engines seeded alike draw
// the same sequence on every machine.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Kt {

class SFMT19937 {
 public:
  // Seeded with the one-element array {0}.
  SFMT19937();

  // Restarts the sequence from the given seed words.
  void Reseed(const std::vector<uint32_t>& seed);
  void Reseed(uint32_t seed) { Reseed(std::vector<uint32_t>{seed}); }
  // Restarts from the engine's single-word seeding, as the reference
  // implementation's init_gen_rand.
  void ReseedWord(uint32_t seed);

  uint32_t Next();
  // Draws since the last reseed.
  uint64_t Count() const { return count_; }

  static constexpr size_t kWords = 624;

 private:
  void Regenerate();
  void CertifyPeriod();

  std::array<uint32_t, kWords> state_{};
  size_t index_ = kWords;
  uint64_t count_ = 0;
};

}  // namespace Kt
