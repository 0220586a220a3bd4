/*
 * Produces a repeatable sequence of 32-bit numbers with the SFMT generator. Next hands out the
 * state word by word, and Regenerate rewrites the whole state once it is used up. Both ways of
 * seeding fill the state, mark it as used up so that the first Next regenerates, and end with
 * CertifyPeriod.
 */
#include "base/util/SFMT19937.h"

#include <algorithm>

namespace Kt {
namespace {

constexpr size_t kBlocks = SFMT19937::kWords / 4;  // 128-bit blocks
constexpr size_t kPos1 = 122;
constexpr int kSL1 = 18;
constexpr int kSL2 = 1;  // bytes
constexpr int kSR1 = 11;
constexpr int kSR2 = 1;  // bytes
constexpr uint32_t kMask[4] = {0xdfffffefu, 0xddfecb7fu, 0xbffaffffu, 0xbffffff6u};
constexpr uint32_t kParity[4] = {0x00000001u, 0x00000000u, 0x00000000u, 0x13c9e684u};

struct Block {
  uint32_t u[4];
};

// Word 0 is the least significant of the four, word 3 the most.
uint64_t High(const uint32_t* in) { return uint64_t{in[3]} << 32 | in[2]; }
uint64_t Low(const uint32_t* in) { return uint64_t{in[1]} << 32 | in[0]; }

Block Split(uint64_t high, uint64_t low) {
  return {{static_cast<uint32_t>(low), static_cast<uint32_t>(low >> 32), static_cast<uint32_t>(high),
           static_cast<uint32_t>(high >> 32)}};
}

// 128-bit shifts by whole bytes, as on the little-endian SIMD register.
Block ShiftLeft(const uint32_t* in, int bytes) {
  // bytes must be 1 to 7: with 0 or 8 one of the 64-bit shifts would be by 64, which is undefined.
  const int bits = bytes * 8;
  return Split(High(in) << bits | Low(in) >> (64 - bits), Low(in) << bits);
}

Block ShiftRight(const uint32_t* in, int bytes) {
  const int bits = bytes * 8;
  return Split(High(in) >> bits, Low(in) >> bits | High(in) << (64 - bits));
}

// r may be the same block as a, as it is in Regenerate: x and y are computed beforehand, and a[i]
// is read before r[i] is written. Unlike the byte shifts, kSR1 and kSL1 act on each 32-bit word
// separately.
void Recursion(uint32_t* r, const uint32_t* a, const uint32_t* b, const uint32_t* c, const uint32_t* d) {
  const Block x = ShiftLeft(a, kSL2);
  const Block y = ShiftRight(c, kSR2);
  for (int i = 0; i < 4; ++i) r[i] = a[i] ^ x.u[i] ^ ((b[i] >> kSR1) & kMask[i]) ^ y.u[i] ^ (d[i] << kSL1);
}

uint32_t Mix1(uint32_t x) { return (x ^ (x >> 27)) * 1664525u; }
uint32_t Mix2(uint32_t x) { return (x ^ (x >> 27)) * 1566083941u; }

}  // namespace

SFMT19937::SFMT19937() { Reseed(0u); }

void SFMT19937::ReseedWord(uint32_t seed) {
  state_[0] = seed;
  // Each word derives from the one before, modulo 2^32; adding i makes the step differ from word
  // to word.
  for (uint32_t i = 1; i < kWords; ++i) state_[i] = 1812433253u * (state_[i - 1] ^ (state_[i - 1] >> 30)) + i;
  index_ = kWords;
  count_ = 0;
  CertifyPeriod();
}

void SFMT19937::Reseed(const std::vector<uint32_t>& key) {
  constexpr uint32_t n = kWords;
  constexpr uint32_t lag = 11;
  constexpr uint32_t mid = (n - lag) / 2;
  uint32_t* s = state_.data();
  std::fill(state_.begin(), state_.end(), 0x8b8b8b8bu);
  const uint32_t length = static_cast<uint32_t>(key.size());
  // Enough rounds to take in the length and each key word, and at least one for each state word.
  uint32_t count = std::max(length + 1, n);

  uint32_t r = Mix1(s[0] ^ s[mid] ^ s[n - 1]);
  s[mid] += r;
  // Mixing in the length makes the keys {1} and {1, 0} seed differently.
  r += length;
  s[mid + lag] += r;
  s[0] = r;
  --count;
  uint32_t i = 1;
  for (uint32_t j = 0; j < count; ++j) {
    r = Mix1(s[i] ^ s[(i + mid) % n] ^ s[(i + n - 1) % n]);
    s[(i + mid) % n] += r;
    // count is now max(length, n - 1), so no key word is missed. With a key of 3 words, rounds 0
    // to 2 add key words and the later ones add only i.
    r += (j < length ? key[j] : 0) + i;
    s[(i + mid + lag) % n] += r;
    s[i] = r;
    i = (i + 1) % n;
  }
  // i carries on from the loop above without a reset; n rounds still visit each word once.
  for (uint32_t j = 0; j < n; ++j) {
    r = Mix2(s[i] + s[(i + mid) % n] + s[(i + n - 1) % n]);
    s[(i + mid) % n] ^= r;
    r -= i;
    s[(i + mid + lag) % n] ^= r;
    s[i] = r;
    i = (i + 1) % n;
  }
  index_ = kWords;
  count_ = 0;
  CertifyPeriod();
}

uint32_t SFMT19937::Next() {
  if (index_ >= kWords) {
    Regenerate();
    index_ = 0;
  }
  ++count_;
  return state_[index_++];
}

void SFMT19937::Regenerate() {
  uint32_t* s = state_.data();
  const uint32_t* r1 = s + 4 * (kBlocks - 2);
  const uint32_t* r2 = s + 4 * (kBlocks - 1);
  for (size_t i = 0; i < kBlocks; ++i) {
    // The partner block lies kPos1 ahead and wraps round at the end, where it is one already
    // rewritten in this pass.
    const size_t b = i < kBlocks - kPos1 ? i + kPos1 : i + kPos1 - kBlocks;
    Recursion(s + 4 * i, s + 4 * i, s + 4 * b, r1, r2);
    // r1 and r2 trail two blocks and one block behind i. They start at the last two blocks of the
    // old state and then move on to new ones.
    r1 = r2;
    r2 = s + 4 * i;
  }
}

void SFMT19937::CertifyPeriod() {
  uint32_t inner = 0;
  for (int i = 0; i < 4; ++i) inner ^= state_[i] & kParity[i];
  // Folds the 32 bits down so that bit 0 holds their parity.
  for (int shift = 16; shift > 0; shift >>= 1) inner ^= inner >> shift;
  if ((inner & 1) == 1) return;
  for (int i = 0; i < 4; ++i) {
    for (uint32_t bit = 1; bit != 0; bit <<= 1) {
      if ((bit & kParity[i]) != 0) {
        // The parity was even, so flipping one bit that kParity selects makes it odd, which the
        // generator needs for its guaranteed period. With these constants it is bit 0 of word 0.
        state_[i] ^= bit;
        return;
      }
    }
  }
}

}  // namespace Kt
