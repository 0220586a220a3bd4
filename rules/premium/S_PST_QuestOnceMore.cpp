/*
 * Tracks for each quest type the time until which its extra run is spent. SetUsed stores the
 * coming midnight, IsUsable compares it with the game clock, and the packet methods carry the map
 * as a count and pairs. The getters expose the stored time raw or packed.
 */
#include "rules/premium/S_PST_QuestOnceMore.h"

#include <cstring>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/text/TimeStamp.h"
#include "base/util/FileTime.h"
#include "base/util/HResult.h"
#include "rules/time/GameTimeFunctions.h"
#include "rules/time/QdGameClock.h"

namespace {

bool IsOnceMoreQuestType(int32_t questType) { return questType == 10 || questType == 11; }

Kt::PackedTime GameClockNow() {
  Kt::TimeStamp now;
  Kt::TSingleton<QdGameClock>::Instance().GetLocalTime(now);
  return Kt::PackedTime(now);
}

uint32_t PackedBits(const Kt::PackedTime& time) {
  uint32_t bits = 0;
  static_assert(sizeof(bits) == sizeof(Kt::PackedTime));
  std::memcpy(&bits, &time, sizeof(bits));
  return bits;
}

}  // namespace

int32_t S_PST_QuestOnceMore::ReadFromPacket(Kt::Stream& stream, uint32_t size) {
  // Matches WriteToPacket, which writes nothing for an empty map.
  if (size == 0) return 0;
  UseTime.clear();
  uint32_t count = 0;
  if (!stream.PopCount(count, sizeof(int32_t) + sizeof(Kt::PackedTime))) return Kt::E_FAIL;
  for (uint32_t i = 0; i < count; ++i) {
    int32_t questType = 0;
    Kt::PackedTime time;
    if (!stream.Pop(questType) || !stream.Pop(time)) return Kt::E_FAIL;
    // A quest type occurring twice fails the read.
    if (!UseTime.emplace(questType, time).second) return Kt::E_FAIL;
  }
  return 0;
}

int32_t S_PST_QuestOnceMore::WriteToPacket(Kt::Stream& stream) const {
  if (UseTime.empty()) return 0;
  stream.Push(static_cast<uint32_t>(UseTime.size()));
  for (const auto& [questType, time] : UseTime) {
    stream.Push(questType);
    stream.Push(time);
  }
  return 0;
}

bool S_PST_QuestOnceMore::IsUsable(int32_t questType) const {
  if (!IsOnceMoreQuestType(questType)) return false;
  const auto found = UseTime.find(questType);
  // Never used means usable. The comparison is strict, so at the stored time itself the quest is
  // still blocked.
  return found == UseTime.end() || found->second < GameClockNow();
}

void S_PST_QuestOnceMore::SetUsed(int32_t questType) {
  Kt::PackedTime next = GameClockNow();
  // A day is added before the clock fields are zeroed, giving the next midnight: use at 15:30 on
  // the 4th stores 00:00 on the 5th.
  AddToPackedTime(next, static_cast<int64_t>(Kt::kTicksPerDay));
  next.SetHour(0);
  next.SetMinute(0);
  next.SetSecond(0);
  // Using it again overwrites the former time.
  UseTime[questType] = next;
}

bool S_PST_QuestOnceMore::GetTime(int32_t questType, int32_t& out) const {
  const auto found = UseTime.find(questType);
  // All-zero bits count as no time, just like a missing entry.
  if (found == UseTime.end() || PackedBits(found->second) == 0) return false;
  out = static_cast<int32_t>(PackedBits(found->second));
  return true;
}

// Same test as GetTime, but hands out the packed time itself.
bool S_PST_QuestOnceMore::GetResetTime(int32_t questType, Kt::PackedTime& out) const {
  const auto found = UseTime.find(questType);
  if (found == UseTime.end() || PackedBits(found->second) == 0) return false;
  out = found->second;
  return true;
}
