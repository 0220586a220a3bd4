#pragma once
// The scrambling of pack header pieces: byte i of a piece is XORed with two
// fixed tables at i mod 8 and i mod 4. It hides the header's numbers from a
// casual look and protects nothing.
#include <cstdint>
#include <vector>

namespace Kt {

// Copies the piece, transforms the copy and stores it in out (which may be
// piece). Each undoes itself and the other. False for an empty piece, with
// out unchanged.
bool ScrambleBytes(const std::vector<uint8_t>& piece, std::vector<uint8_t>& out);
bool UnscrambleBytes(const std::vector<uint8_t>& piece, std::vector<uint8_t>& out);

}  // namespace Kt
