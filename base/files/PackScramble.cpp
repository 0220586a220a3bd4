#include "base/files/PackScramble.h"

#include <array>
#include <cstddef>

namespace Kt {
namespace {

// The two scramble tables of every pack this program writes or reads. They
// obfuscate and do not protect: anyone holding a pack can undo them. Changing
// them makes every existing pack unreadable.
constexpr std::array<uint8_t, 8> kK8 = {0x5A, 0xC3, 0x96, 0x3C, 0xA5, 0x69, 0x0F, 0xF0};
constexpr std::array<uint8_t, 4> kK4 = {0x27, 0x81, 0xE4, 0x4B};

// XOR is order-blind, so scrambling and unscrambling are one operation.
bool Scramble(const std::vector<uint8_t>& piece, std::vector<uint8_t>& out) {
  if (piece.empty()) return false;
  std::vector<uint8_t> copy = piece;
  for (size_t i = 0; i < copy.size(); ++i) copy[i] = static_cast<uint8_t>(copy[i] ^ kK8[i % 8] ^ kK4[i % 4]);
  out = std::move(copy);
  return true;
}

}  // namespace

bool ScrambleBytes(const std::vector<uint8_t>& piece, std::vector<uint8_t>& out) { return Scramble(piece, out); }

bool UnscrambleBytes(const std::vector<uint8_t>& piece, std::vector<uint8_t>& out) { return Scramble(piece, out); }

}  // namespace Kt
