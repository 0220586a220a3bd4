#include "client/features/quest/QuestRewardImage.h"

#include <cstring>
#include <vector>

#include "client/uiscript/UIScriptGlobals.h"
#include "engine/system/NiLogger.h"
#include "rules/quest/tagQuestReward.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

void PutAt(QuestRewardEntry& kEntry, size_t uiOffset, int32_t iValue) {
  std::memcpy(kEntry.data() + uiOffset, &iValue, sizeof iValue);
}

}  // namespace

QuestRewardEntry QuestRewardEntryOf(const tagQuestRewardItem& kItem) {
  QuestRewardEntry kEntry{};
  PutAt(kEntry, 0, kItem.iItemNo);
  PutAt(kEntry, 4, kItem.iCount);
  PutAt(kEntry, 8, kItem.iRarity);
  kEntry[12] = kItem.bSeal;
  PutAt(kEntry, 16, kItem.iTimeType);
  PutAt(kEntry, 20, kItem.iTime);
  return kEntry;
}

void OnCallQuestRewardItemImage(lwUIWnd kWnd) {
  if (kWnd.IsNil()) {
    NiLogger(8, "RewardItemIcon is NULL");
    return;
  }
  std::vector<uint8_t> kData;
  int32_t iItemNo = 0;
  if (kWnd.GetWnd()->GetCustomDataVector(kData) && kData.size() >= sizeof iItemNo)
    std::memcpy(&iItemNo, kData.data(), sizeof iItemNo);
  if (iItemNo != 0) UIScriptGlobals::SetSimpleItemIcon(kWnd, iItemNo);
}
