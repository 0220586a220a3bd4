#pragma once
// The premium kind that lets quests of types 10 and 11 be done once more a
// day: per quest type, the time from which it may be used again.
#include <cstdint>
#include <map>

#include "base/text/PackedTime.h"
#include "rules/premium/SPremiumServiceType.h"

class S_PST_QuestOnceMore : public SPremiumServiceType {
 public:
  static constexpr int32_t kTypeId = 7;

  bool IsCustomData() const override { return true; }
  std::shared_ptr<SPremiumServiceType> Clone() const override { return std::make_shared<S_PST_QuestOnceMore>(*this); }
  // Nothing for a size of 0 (the map stays); otherwise the map anew. E_FAIL
  // at a short read or a repeated quest type.
  int32_t ReadFromPacket(Kt::Stream& stream, uint32_t size) override;
  // Nothing at all for an empty map.
  int32_t WriteToPacket(Kt::Stream& stream) const override;

  // Types 10 and 11 only: without an entry, or when its time is earlier than
  // the game clock's local time now.
  bool IsUsable(int32_t questType) const;
  // The type's next use: the next midnight of the game clock.
  void SetUsed(int32_t questType);
  void SetTime(int32_t questType, const Kt::PackedTime& time) { UseTime[questType] = time; }
  // The packed time's 32 bits; false without an entry or for an all-zero time.
  bool GetTime(int32_t questType, int32_t& out) const;

  bool GetResetTime(int32_t questType, Kt::PackedTime& out) const;

  std::map<int32_t, Kt::PackedTime> UseTime;
};
