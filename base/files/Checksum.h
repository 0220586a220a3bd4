#pragma once
// The program's XOR checksums.
#include <cstddef>
#include <cstdint>

namespace Kt {

// XOR of the 64-bit little-endian words from the start; each byte after the
// last whole word is XORed in sign-extended to 64 bits.
uint64_t Checksum64(const uint8_t* data, uint64_t length);

// XOR of the 32-bit little-endian words of the data with enough zero bytes
// put in front of it to make whole words (0 for no data). Its form fits the
// packet cipher's check function.
uint32_t Checksum32(const uint8_t* data, size_t length);

}  // namespace Kt
