#pragma once
// The parts of an expedition result: the best team, player and supporter,
// one record per member and the reward items offered for tender.
#include <cstdint>
#include <vector>

#include "base/text/GUID.h"
#include "rules/items/QdBase_Item.h"

namespace Kt {
class Stream;
}

struct SExpeditionBest {
  static constexpr uint32_t kWireSize = 48;
  bool ReadFromPacket(Kt::Stream& kPacket);

  int32_t iTeam = 0;
  uint32_t uiTeamDamage = 0;
  Kt::GUID kPlayer;
  uint32_t uiPlayerDamage = 0;
  Kt::GUID kSupporter;
  uint32_t uiSupporterHealing = 0;
};

struct SExpeditionMemberResult {
  // The GUID, the bonus count and the item count.
  static constexpr uint32_t kMinWireSize = 24;
  static constexpr int32_t kMaxBonus = 6;
  bool ReadFromPacket(Kt::Stream& kPacket);

  Kt::GUID kGuid;
  int32_t iBonusCount = 0;
  std::vector<QdBase_Item> kBonusItems;
};

struct SExpeditionReward {
  int32_t iEntry = 0;
  QdBase_Item kItem;
};

struct SExpeditionRewardList {
  // The count and the list's count.
  static constexpr uint32_t kMinWireSize = 8;
  bool ReadFromPacket(Kt::Stream& kPacket);

  int32_t iCount = 0;
  std::vector<SExpeditionReward> kEntries;
};
