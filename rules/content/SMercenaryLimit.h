#pragma once
// Which classes and from which level a guild accepts mercenaries; a
// character is tested in the same shape (its class bit and its level).
#include <cstdint>

namespace Kt {
class Stream;
}

#pragma pack(push, 1)
struct SMercenaryLimit {
  static constexpr uint32_t kWireSize = 16;

  SMercenaryLimit() = default;
  // Class 0, and classes that no mask bit stands for, give an empty mask.
  SMercenaryLimit(int32_t classNo, int16_t level);
  SMercenaryLimit(uint32_t maskLow, uint32_t maskHigh, int16_t level);

  void Clear() { *this = SMercenaryLimit(); }
  bool IsValid() const { return i64ClassMask != 0 && sLevel > 0; }

  // Union of the classes; the other's level when this one has none or a
  // higher one.
  SMercenaryLimit& operator|=(const SMercenaryLimit& other);
  SMercenaryLimit operator|(const SMercenaryLimit& other) const { return SMercenaryLimit(*this) |= other; }
  // Removes the other's classes; the level stays.
  SMercenaryLimit& operator-=(const SMercenaryLimit& other);
  SMercenaryLimit operator-(const SMercenaryLimit& other) const { return SMercenaryLimit(*this) -= other; }

  bool IsClassIn(uint32_t maskLow, uint32_t maskHigh) const;
  // A limit of level 0 or less accepts nobody.
  bool IsLevelIn(int32_t level) const;
  bool IsIn(const SMercenaryLimit& character) const;

  // The 16-byte image: the mask, the level and the six reserved bytes, sent
  // as 0. A read cut short leaves the limit as it was.
  void WriteToPacket(Kt::Stream& stream) const;
  bool ReadFromPacket(Kt::Stream& stream);

  uint64_t i64ClassMask = 0;
  int16_t sLevel = 0;
  uint8_t abyReserved[6] = {};  // sent as 0
};
#pragma pack(pop)
static_assert(sizeof(SMercenaryLimit) == 16);
