#include "client/features/missionresult/SResultMemberInfo.h"

#include <algorithm>

#include "base/text/Stream.h"

namespace {

// The fixed part of an item record: an empty item writes exactly this.
constexpr uint64_t kResultItemMinSize = 28;

}  // namespace

bool PopResultItems(Kt::Stream& kPacket, std::vector<QdBase_Item>& kItems) {
  uint32_t uiCount = 0;
  if (!kPacket.PopCount(uiCount, kResultItemMinSize)) return false;
  kItems.reserve(kItems.size() + uiCount);
  for (uint32_t i = 0; i < uiCount; ++i) {
    QdBase_Item kItem;
    if (!kItem.ReadFromPacket(kPacket)) return false;
    kItems.push_back(std::move(kItem));
  }
  return true;
}

bool SResultMemberInfo::ReadFromPacket(Kt::Stream& kPacket) {
  Kt::GUID kDropped;
  bool bRead = kPacket.Pop(kDropped) && kPacket.Pop(kGuid) && kPacket.Pop(iNormal) && kPacket.Pop(iStrength) &&
               kPacket.Pop(iCrack) && kPacket.Pop(iTotalExp) && kPacket.Pop(iClearExp) && kPacket.Pop(iLevel) &&
               kPacket.Pop(kName) && kPacket.Pop(iBonusCount);
  iBonusCount = std::min(iBonusCount, kMaxBonus);
  // The record's own items only: a record read again holds no earlier ones.
  kBonusItems.clear();
  // A failed item list leaves the value to be read from where the stream stands.
  if (bRead && !PopResultItems(kPacket, kBonusItems)) bRead = false;
  return kPacket.Pop(fBonusValue) && bRead;
}
