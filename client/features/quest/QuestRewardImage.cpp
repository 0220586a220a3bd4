/*
 * Packs a quest reward into a flat 24-byte entry and, when a window carrying it asks for its
 * picture or tooltip, reads the fields back by the same byte offsets, so the writer and both
 * readers must change together.
 */
#include "client/features/quest/QuestRewardImage.h"

#include <cstring>
#include <vector>

#include "base/util/POINT2.h"
#include "client/features/tooltips/ItemToolTips.h"
#include "client/uiscript/UIScriptGlobals.h"
#include "engine/system/NiLogger.h"
#include "rules/quest/tagQuestReward.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

void PutAt(QuestRewardEntry& kEntry, size_t uiOffset, int32_t iValue) {
  // Copying bytes lets an integer sit at a byte offset without alignment or aliasing trouble.
  std::memcpy(kEntry.data() + uiOffset, &iValue, sizeof iValue);
}

int32_t IntAt(const QuestRewardEntry& kEntry, size_t uiOffset) {
  int32_t iValue = 0;
  std::memcpy(&iValue, kEntry.data() + uiOffset, sizeof iValue);
  return iValue;
}

}  // namespace

QuestRewardEntry QuestRewardEntryOf(const tagQuestRewardItem& kItem) {
  // Zeroed first, so the padding bytes 13 to 15 have a fixed value.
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
  // The item number is the first four bytes, so data shorter than a full entry will do here; with
  // fewer than four the number stays 0 and no icon is set.
  if (kWnd.GetWnd()->GetCustomDataVector(kData) && kData.size() >= sizeof iItemNo)
    std::memcpy(&iItemNo, kData.data(), sizeof iItemNo);
  if (iItemNo != 0) UIScriptGlobals::SetSimpleItemIcon(kWnd, iItemNo);
}

void OnCallQuestRewardItemToolTip(lwUIWnd kWnd) {
  if (kWnd.IsNil()) {
    NiLogger(8, "kControl is NULL");
    return;
  }
  QuestRewardEntry kEntry{};
  // The seal at byte 12 and the times at 16 and 20 are needed too, so nothing is shown unless the
  // whole entry can be copied.
  if (!kWnd.GetWnd()->CopyCustomDataTo(kEntry.data(), kEntry.size())) return;
  const POINT3INT kAt = kWnd.GetWnd()->TotalLocation();
  CallItemToolTipByNo(IntAt(kEntry, 0), POINT2(kAt.x, kAt.y), kEntry[12] != 0, true, 0, IntAt(kEntry, 16),
                      IntAt(kEntry, 20));
}
