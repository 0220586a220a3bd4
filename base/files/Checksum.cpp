#include "base/files/Checksum.h"

#include "base/cipher/LittleEndian.h"

namespace Kt {

uint64_t Checksum64(const uint8_t* data, uint64_t length) {
  uint64_t sum = 0;
  const uint64_t words = length / 8;
  for (uint64_t i = 0; i < words; ++i) sum ^= Tesk::LoadU64(data + 8 * i);
  for (uint64_t i = words * 8; i < length; ++i) {
    sum ^= static_cast<uint64_t>(static_cast<int64_t>(static_cast<int8_t>(data[i])));
  }
  return sum;
}

uint32_t Checksum32(const uint8_t* data, size_t length) {
  // The leading length mod 4 bytes form the high bytes of a first word.
  const size_t lead = length % 4;
  uint32_t sum = 0;
  for (size_t i = 0; i < lead; ++i) sum ^= uint32_t(data[i]) << (8 * (4 - lead + i));
  for (size_t offset = lead; offset < length; offset += 4) sum ^= Tesk::LoadU32(data + offset);
  return sum;
}

}  // namespace Kt
