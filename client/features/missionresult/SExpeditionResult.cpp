#include "client/features/missionresult/SExpeditionResult.h"

#include <algorithm>

#include "base/text/Stream.h"
#include "client/features/missionresult/SResultMemberInfo.h"

namespace {

// An entry number and the fixed part of an item record.
constexpr uint64_t kRewardEntryMinSize = 4 + 28;

}  // namespace

bool SExpeditionBest::ReadFromPacket(Kt::Stream& kPacket) {
  return kPacket.Pop(iTeam) && kPacket.Pop(uiTeamDamage) && kPacket.Pop(kPlayer) && kPacket.Pop(uiPlayerDamage) &&
         kPacket.Pop(kSupporter) && kPacket.Pop(uiSupporterHealing);
}

bool SExpeditionMemberResult::ReadFromPacket(Kt::Stream& kPacket) {
  const bool bRead = kPacket.Pop(kGuid) && kPacket.Pop(iBonusCount);
  iBonusCount = std::min(iBonusCount, kMaxBonus);
  kBonusItems.clear();
  return bRead && PopResultItems(kPacket, kBonusItems);
}

bool SExpeditionRewardList::ReadFromPacket(Kt::Stream& kPacket) {
  uint32_t uiEntries = 0;
  if (!kPacket.Pop(iCount) || !kPacket.PopCount(uiEntries, kRewardEntryMinSize)) return false;
  kEntries.clear();
  kEntries.reserve(uiEntries);
  for (uint32_t i = 0; i < uiEntries; ++i) {
    SExpeditionReward kEntry;
    if (!kPacket.Pop(kEntry.iEntry) || !kEntry.kItem.ReadFromPacket(kPacket)) return false;
    kEntries.push_back(std::move(kEntry));
  }
  // The count names the items up for tender, one list row each: no more
  // than the entries that came with it.
  return iCount >= 0 && static_cast<uint32_t>(iCount) <= uiEntries;
}
