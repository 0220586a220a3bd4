#pragma once
// Inputs and a digest for tables that pin the cipher's and the checksum's
// output bytes over many lengths.
#include <cstddef>
#include <cstdint>

#include "testing/Fixture.h"

namespace ciphertest {

// Bytes of every value, high bit included, from the Windows rand sequence
// seeded with seed (bits 16-23 of each state).
inline vtest::Bytes PseudoRandomBytes(size_t n, uint32_t seed) {
  vtest::Bytes bytes(n);
  for (uint8_t& byte : bytes) {
    seed = seed * 214013u + 2531011u;
    byte = static_cast<uint8_t>(seed >> 16);
  }
  return bytes;
}

// FNV-1a, 64 bits, continued from digest.
inline uint64_t Fnv1a64(uint64_t digest, const uint8_t* data, size_t len) {
  for (size_t i = 0; i < len; ++i) {
    digest ^= data[i];
    digest *= 1099511628211ull;
  }
  return digest;
}

constexpr uint64_t kFnvStart = 14695981039346656037ull;

// A copy of bytes placed offset bytes into a larger buffer, so that word
// loads see every alignment; the bytes before it must stay as they are.
struct ShiftedBytes {
  static constexpr uint8_t kGuard = 0xEE;

  ShiftedBytes(const vtest::Bytes& bytes, size_t offset) : buffer(offset, kGuard), at(offset) {
    buffer.insert(buffer.end(), bytes.begin(), bytes.end());
  }
  uint8_t* data() { return buffer.data() + at; }
  bool GuardIntact() const {
    for (size_t i = 0; i < at; ++i) {
      if (buffer[i] != kGuard) return false;
    }
    return true;
  }

  vtest::Bytes buffer;
  size_t at;
};

}  // namespace ciphertest
