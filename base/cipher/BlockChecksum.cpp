#include "base/cipher/BlockChecksum.h"

#include "base/cipher/LittleEndian.h"

namespace Tesk {
namespace {

// The checksum runs five XOR accumulators over the data; an 8-byte word or a
// tail byte reaches an odd number of them only in some positions, and only
// those positions leave a trace. Words count down from the number of whole
// words and count at an even countdown: every second word, the last one
// excluded. Tail bytes count down from the number of tail bytes.

// Bit k set: the tail byte with this countdown (1..7) leaves v << 8k.
constexpr uint8_t kTailShifts[8] = {0, 0, 0x2, 0x6, 0xE, 0x6, 0x2, 0};

// The tail byte is signed; each shifted value is a 32-bit value widened with
// its sign, which is the 64-bit signed value shifted.
uint64_t TailTerm(uint8_t byte, size_t countdown) {
  const uint64_t v = static_cast<uint64_t>(static_cast<int64_t>(static_cast<int8_t>(byte)));
  uint64_t term = 0;
  for (unsigned k = 1; k <= 3; ++k) {
    if (kTailShifts[countdown] & (1u << k)) term ^= v << (8 * k);
  }
  return term;
}

}  // namespace

uint32_t BlockChecksum(const uint8_t* data, size_t len) {
  const size_t words = len / 8;
  const size_t tail = len % 8;
  // Two accumulators, so that one load need not wait for the XOR before.
  uint64_t x = 0;
  uint64_t y = 0;
  size_t w = words % 2;
  for (; w + 2 < words; w += 4) {
    x ^= LoadU64(data + 8 * w);
    y ^= LoadU64(data + 8 * w + 16);
  }
  if (w < words) x ^= LoadU64(data + 8 * w);
  x ^= y;
  for (size_t t = 0; t < tail; ++t) x ^= TailTerm(data[8 * words + t], tail - t);
  return static_cast<uint32_t>(x) ^ static_cast<uint32_t>(x >> 32);
}

uint8_t FoldChecksum8(uint32_t value) {
  return static_cast<uint8_t>(value ^ value >> 8 ^ value >> 16 ^ value >> 24);
}

}  // namespace Tesk
