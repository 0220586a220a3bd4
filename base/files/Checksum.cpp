#include "base/files/Checksum.h"

namespace Kt {
namespace {

uint64_t LoadLE(const uint8_t* p, int bytes) {
  uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | p[i];
  return v;
}

}  // namespace

uint64_t Checksum64(const uint8_t* data, uint64_t length) {
  uint64_t sum = 0;
  const uint64_t words = length / 8;
  for (uint64_t i = 0; i < words; ++i) sum ^= LoadLE(data + 8 * i, 8);
  for (uint64_t i = words * 8; i < length; ++i) {
    sum ^= static_cast<uint64_t>(static_cast<int64_t>(static_cast<int8_t>(data[i])));
  }
  return sum;
}

uint32_t Checksum32(const uint8_t* data, uint32_t length) {
  if (length == 0) return 0;
  // The leading length mod 4 bytes form the high bytes of a first word.
  const uint32_t lead = length % 4;
  uint32_t sum = static_cast<uint32_t>(LoadLE(data, static_cast<int>(lead)) << (8 * (4 - lead)));
  for (uint32_t offset = lead; offset < length; offset += 4) {
    sum ^= static_cast<uint32_t>(LoadLE(data + offset, 4));
  }
  return sum;
}

}  // namespace Kt
