#pragma once
// The 32-bit checksum that the packet cipher and the enciphered session use
// to confirm a body, and its fold to one byte.
#include <cstddef>
#include <cstdint>

namespace Tesk {

uint32_t BlockChecksum(const uint8_t* data, size_t len);

// XOR of the four bytes of a value.
uint8_t FoldChecksum8(uint32_t value);

}  // namespace Tesk
