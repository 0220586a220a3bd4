#pragma once
// The index record of one file in a pack. In a pack it is, little-endian:
// content size u32, digest (SHA-256, 32 bytes, or the 64-bit checksum),
// data offset u32, stored size u32, encoded flag byte, compressed flag byte.
// Which digest is stored is not recorded: g_bDataPackSHA256 decides.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/files/Sha256Context.h"

namespace Kt {

class Stream;

struct PackFileInfo {
  static constexpr size_t kSizeWithSha256 = 46;
  static constexpr size_t kSizeWithChecksum = 22;

  uint32_t contentSize = 0;
  uint64_t checksum = 0;
  uint32_t dataOffset = 0;  // from the data start; the head, when encoded, comes first
  uint32_t storedSize = 0;  // without the head
  uint8_t encoded = 0;
  uint8_t compressed = 0;
  std::array<uint8_t, kSha256DigestLength> sha256{};
  // Where a scanned file lies on disk, in its own case; packs do not hold it.
  std::wstring sourcePath;

  static size_t StreamSize(bool withSha256) { return withSha256 ? kSizeWithSha256 : kSizeWithChecksum; }
  // Bytes of the data area the entry takes.
  uint64_t AreaSize() const;

  // The record in the width withSha256 selects.
  void Push(Stream& stream, bool withSha256) const;
  bool Pop(Stream& stream, bool withSha256);
};

// Same content size, encoded flag and digest in use (by g_bDataPackSHA256).
bool operator==(const PackFileInfo& a, const PackFileInfo& b);
bool operator!=(const PackFileInfo& a, const PackFileInfo& b);

}  // namespace Kt
