/*
 * Packs item number and count into the window's custom data first, because the drawing call is
 * handed only the window.
 */
#include "client/features/pvp/RewardItemIcon.h"

#include "client/features/quest/QuestRewardImage.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/quest/tagQuestReward.h"
#include "xui/base/CXUI_Wnd.h"

void DrawRewardItemIcon(XUI::CXUI_Wnd& kIcon, int32_t iItemNo, int32_t iCount) {
  const QuestRewardEntry kEntry = QuestRewardEntryOf(tagQuestRewardItem(iItemNo, iCount));
  kIcon.SetCustomData(kEntry.data(), kEntry.size());
  OnCallQuestRewardItemImage(lwUIWnd(&kIcon));
}
