#pragma once
// Process-wide switches of the pack layer. All start off; a program that
// reads packs sets the first two before anything touches a pack, and the
// writer and every reader of a pack must agree on them.
#include <atomic>

namespace Kt {

// Entry records carry SHA-256 digests (46 bytes) instead of 64-bit
// checksums (22 bytes). Packs do not record which.
extern std::atomic<bool> g_bDataPackSHA256;
// Headers are written in the newer form, with the version block.
extern std::atomic<bool> g_bDataPackNewHeader;
// Folder scans of the pack builder go on only while this is on.
extern std::atomic<bool> g_bDataPackRunning;

}  // namespace Kt
