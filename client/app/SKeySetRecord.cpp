/*
 * Converts the key-set record between its fields and a fixed block of 520 bytes. Read and Write
 * move the block through a stream and leave the layout to FromBytes and ToBytes. Reading fills the
 * fields of both versions from the same bytes, while writing produces the current version only.
 */
#include "client/app/SKeySetRecord.h"

#include <cstring>

#include "base/text/Stream.h"

namespace {

constexpr uint32_t kKeySetKeysOffset = 2;
// The 166 key bytes fill 2 to 167, so the pad bytes start at 168.
constexpr uint32_t kKeySetPadOffset = 168;
constexpr uint32_t kKeySetOldCountOffset = 2;
// The old entries end where the flags begin: 4 + 166 * 3 = 502.
constexpr uint32_t kKeySetOldEntriesOffset = 4;

uint16_t KeySetWord(const uint8_t* pbyBytes) { return static_cast<uint16_t>(pbyBytes[0] | (pbyBytes[1] << 8)); }

void PutKeySetWord(uint8_t* pbyBytes, uint16_t usValue) {
  pbyBytes[0] = static_cast<uint8_t>(usValue);
  pbyBytes[1] = static_cast<uint8_t>(usValue >> 8);
}

}  // namespace

// The two layouts overlap, so usVersion must be checked before using either set of fields; the
// flags lie at the same place in both.
void SKeySetRecord::FromBytes(const uint8_t* pbyBytes) {
  usVersion = KeySetWord(pbyBytes);
  std::memcpy(abyKeys.data(), pbyBytes + kKeySetKeysOffset, abyKeys.size());
  std::memcpy(abyPadKeys.data(), pbyBytes + kKeySetPadOffset, abyPadKeys.size());
  usOldCount = KeySetWord(pbyBytes + kKeySetOldCountOffset);
  for (int32_t i = 0; i < OLD_MAX_ENTRIES; ++i) {
    const uint8_t* pbyEntry = pbyBytes + kKeySetOldEntriesOffset + i * 3;
    akOldEntries[static_cast<size_t>(i)] = OldEntry{pbyEntry[0], KeySetWord(pbyEntry + 1)};
  }
  uiEquipHideFlags = static_cast<uint32_t>(pbyBytes[FLAGS_OFFSET]) | static_cast<uint32_t>(pbyBytes[FLAGS_OFFSET + 1]) << 8 |
                     static_cast<uint32_t>(pbyBytes[FLAGS_OFFSET + 2]) << 16 |
                     static_cast<uint32_t>(pbyBytes[FLAGS_OFFSET + 3]) << 24;
}

void SKeySetRecord::ToBytes(uint8_t* pbyBytes) const {
  // Clears the bytes no field covers, 200 to 501 and 506 to 519, which would otherwise carry
  // leftovers of the caller's buffer.
  std::memset(pbyBytes, 0, SIZE);
  PutKeySetWord(pbyBytes, VERSION_CURRENT);
  std::memcpy(pbyBytes + kKeySetKeysOffset, abyKeys.data(), abyKeys.size());
  std::memcpy(pbyBytes + kKeySetPadOffset, abyPadKeys.data(), abyPadKeys.size());
  for (uint32_t i = 0; i < 4; ++i) pbyBytes[FLAGS_OFFSET + i] = static_cast<uint8_t>(uiEquipHideFlags >> (8 * i));
}

bool SKeySetRecord::Read(Kt::Stream& kStream) {
  // Checked before the Pop so that a short stream keeps its position.
  if (kStream.RemainSize() < SIZE) return false;
  uint8_t abyBytes[SIZE];
  if (!kStream.Pop(abyBytes, SIZE)) return false;
  FromBytes(abyBytes);
  return true;
}

void SKeySetRecord::Write(Kt::Stream& kStream) const {
  uint8_t abyBytes[SIZE];
  ToBytes(abyBytes);
  kStream.Push(abyBytes, SIZE);
}
