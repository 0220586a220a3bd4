/*
 * Packs numbered flags eight to a byte and sends them with their clear time. The constructor runs
 * Clear, so making a set already asks the game clock for the time.
 */
#include "rules/content/SPlayerFlagSet.h"

#include <cstring>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "rules/time/QdGameClock.h"

namespace {

bool IsValid(int32_t flag) { return flag >= 0 && flag < SPlayerFlagSet::kFlagCount; }
// Flag 10 lies in byte 10 / 8 = 1 under the mask 1 << 2 = 4.
uint8_t Mask(int32_t flag) { return static_cast<uint8_t>(1u << (flag % 8)); }

}  // namespace

void SPlayerFlagSet::Clear() {
  std::memset(abyFlags, 0, sizeof(abyFlags));
  Kt::TSingleton<QdGameClock>::Instance().GetLocalTime(kClearTime);
}

bool SPlayerFlagSet::IsFlag(int32_t flag) const {
  // The range check has to come first, as it keeps the index inside the array.
  return IsValid(flag) && (abyFlags[flag / 8] & Mask(flag)) == Mask(flag);
}

bool SPlayerFlagSet::SetFlag(int32_t flag) {
  if (!IsValid(flag)) return false;
  abyFlags[flag / 8] |= Mask(flag);
  return true;
}

bool SPlayerFlagSet::ResetFlag(int32_t flag) {
  if (!IsValid(flag)) return false;
  abyFlags[flag / 8] &= static_cast<uint8_t>(~Mask(flag));
  return true;
}

void SPlayerFlagSet::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(abyFlags);
  stream.Push(kClearTime);
}

void SPlayerFlagSet::ReadFromPacket(Kt::Stream& stream) {
  stream.Pop(abyFlags);
  stream.Pop(kClearTime);
}
