#pragma once
// Mode words of CPacketCipher::Setup: one nibble each for the stage set, the
// word swap, the key evolution and where the keys come from.
#include <cstdint>

namespace Tesk {
namespace CipherMode {

constexpr uint32_t kKeyXorOnly = 0x1;  // key XOR in both directions
constexpr uint32_t kAllStages = 0x2;   // key XOR, forward and backward chains
constexpr uint32_t kSwap = 0x10;
constexpr uint32_t kNoSwap = 0x20;
constexpr uint32_t kEvolve = 0x100;  // new keys after every body
constexpr uint32_t kNoEvolve = 0x200;
constexpr uint32_t kGenerate = 0x1000;  // fresh keys now
constexpr uint32_t kImport = 0x2000;    // keys come from a key block

}  // namespace CipherMode

// Both directions of an enciphered session.
constexpr uint32_t kSessionCipherMode =
    CipherMode::kAllStages | CipherMode::kSwap | CipherMode::kEvolve | CipherMode::kGenerate;

// Encoded files and pack data. Every head carries the whole cipher state next
// to the data it covers, so this only obfuscates and does not protect; any
// generating mode would do, and readers never need the value.
constexpr uint32_t kFileCipherMode =
    CipherMode::kAllStages | CipherMode::kSwap | CipherMode::kEvolve | CipherMode::kGenerate;

}  // namespace Tesk
