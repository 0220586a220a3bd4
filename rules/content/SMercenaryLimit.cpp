/*
 * Keeps a class mask and a level together, combines such limits, tests a character against one and
 * moves it over the wire. A character is a limit too, so IsIn compares two objects of the same
 * type.
 */
#include "rules/content/SMercenaryLimit.h"

#include "base/text/Stream.h"
#include "rules/ClassBit.h"

SMercenaryLimit::SMercenaryLimit(int32_t classNo, int16_t level) : i64ClassMask(ClassBit(classNo)), sLevel(level) {}

// The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
// High 1 and low 0 give bit 32.
SMercenaryLimit::SMercenaryLimit(uint32_t maskLow, uint32_t maskHigh, int16_t level)
    : i64ClassMask(uint64_t{maskHigh} << 32 | maskLow), sLevel(level) {}

SMercenaryLimit& SMercenaryLimit::operator|=(const SMercenaryLimit& other) {
  i64ClassMask |= other.i64ClassMask;
  // 0 joined with 30 becomes 30, 50 with 30 becomes 30, and 20 with 30 stays 20.
  if (sLevel == 0 || sLevel > other.sLevel) sLevel = other.sLevel;
  return *this;
}

SMercenaryLimit& SMercenaryLimit::operator-=(const SMercenaryLimit& other) {
  i64ClassMask &= ~other.i64ClassMask;
  return *this;
}

bool SMercenaryLimit::IsClassIn(uint32_t maskLow, uint32_t maskHigh) const {
  return (i64ClassMask & (uint64_t{maskHigh} << 32 | maskLow)) != 0;
}

bool SMercenaryLimit::IsLevelIn(int32_t level) const {
  if (sLevel <= 0) return false;
  return static_cast<int16_t>(level) >= sLevel;
}

// One shared class bit is enough, but the level must pass as well.
bool SMercenaryLimit::IsIn(const SMercenaryLimit& character) const {
  const uint64_t mask = character.i64ClassMask;
  return IsClassIn(static_cast<uint32_t>(mask), static_cast<uint32_t>(mask >> 32)) && IsLevelIn(character.sLevel);
}

void SMercenaryLimit::WriteToPacket(Kt::Stream& stream) const {
  const uint8_t reserved[sizeof(abyReserved)] = {};
  stream.Push(i64ClassMask);
  stream.Push(sLevel);
  stream.Push(reserved, sizeof(reserved));
}

bool SMercenaryLimit::ReadFromPacket(Kt::Stream& stream) {
  SMercenaryLimit read;
  uint8_t reserved[sizeof(abyReserved)];
  if (!stream.Pop(read.i64ClassMask) || !stream.Pop(read.sLevel) || !stream.Pop(reserved, sizeof(reserved))) {
    return false;
  }
  *this = read;
  return true;
}
