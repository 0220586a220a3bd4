#pragma once
// The 63-byte head: the cipher state as it was before enciphering, then the
// check of the transformation, so that data can be deciphered with nothing
// but its head and verified afterwards. Every head carries its whole key, so
// this obfuscates and does not protect.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Kt {

constexpr size_t kCipherStateSize = 59;
constexpr size_t kHeadSize = kCipherStateSize + 4;

// Enciphers data in place with a fresh cipher state; head becomes that state
// and the check (little-endian). Empty data is left alone and so is head.
// False when no state can be made.
bool EncodeWithHead(std::vector<uint8_t>& data, std::vector<uint8_t>& head);

// Deciphers data in place with the state of the first 63 bytes of head and
// compares the check. False for a shorter head, a state the cipher refuses or
// a check mismatch (the data stays deciphered). Empty data is not looked at.
bool DecodeWithHead(std::vector<uint8_t>& data, const std::vector<uint8_t>& head);
// The same with a head of kHeadSize bytes at head.
bool DecodeWithHead(std::vector<uint8_t>& data, const uint8_t* head);

}  // namespace Kt
