/*
 * Searches the achievement tables by category, number or reward item, and sorts out which
 * achievements suit the player now. Table 102 groups definitions by the counter they depend on,
 * with the goal value as inner key; the other table is keyed by achievement number.
 * FindNextAchievement reads the player's counter and leaves the choice of goal to
 * SelectNextAchievement. CheckNewAchieveNfy rebuilds the shared NewAchievements list, which the
 * list window reads later, whereas CollectAchieveStatusCandidates fills lists owned by its caller.
 * The searches leave their output untouched when they return false.
 */
#include "client/ui/AchievementLookups.h"

#include "base/memory/TSingleton.h"
#include "client/ui/QdAchieveNfyMgr.h"
#include "client/ui/QdAchieveProgress.h"
#include "client/ui/QdOverlayServices.h"
#include "client/world/objects/IWorld.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/premium/QdAchievements.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TableLog.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

const CTableDataManager& AchievementTables() { return Kt::TSingleton<CTableDataManager>::Instance(); }

}  // namespace

CONT_ACHIEVE_NEW& NewAchievements() {
  static CONT_ACHIEVE_NEW s_kList;
  return s_kList;
}

bool FindAchievementDef(int32_t iCategory, int32_t iNumber, SAchievementDef& kOut) {
  const auto& kByCategory = AchievementTables().Table<102>();
  const auto kCategory = kByCategory.find(tagTBL_KEY<int>(iCategory));
  if (kCategory == kByCategory.end()) return false;
  // The inner map is keyed by goal value, not by achievement number, so the number has to be
  // searched for entry by entry.
  for (const auto& kEntry : kCategory->second.elems) {
    if (achievement::Number(kEntry.second) != iNumber) continue;
    kOut = kEntry.second;
    return true;
  }
  return false;
}

bool FindAchievementOfItem(int32_t iItemNo, SAchievementDef& kOut) {
  // Keeps a search for 0 from matching an achievement whose reward is 0.
  if (iItemNo <= 0) return false;
  for (const auto& kEntry : AchievementTables().Table<tablepos::kDefAchievements>()) {
    // If several achievements give the same item, the first in table order wins.
    if (achievement::RewardItem(kEntry.second) != iItemNo) continue;
    kOut = kEntry.second;
    return true;
  }
  return false;
}

int32_t FindAchievementTitleOfItem(int32_t iItemNo) {
  SAchievementDef kDef;
  return FindAchievementOfItem(iItemNo, kDef) ? achievement::NameText(kDef) : 0;
}

int32_t FindAchievementIcon(int32_t iNumber) {
  const auto& kTable = AchievementTables().Table<tablepos::kDefAchievements>();
  const auto kDef = kTable.find(tagTBL_KEY<int>(iNumber));
  // The reward item's number serves as the icon; 0 means the achievement is unknown.
  return kDef != kTable.end() ? achievement::RewardItem(kDef->second) : 0;
}

bool SelectNextAchievement(int32_t iValue, const std::map<tagTBL_KEY<int>, SAchievementDef>& kEntries,
                           SAchievementDef& kOut, bool bJustReached) {
  if (kEntries.empty() || iValue <= 0) return false;
  for (auto kIt = kEntries.begin(); kIt != kEntries.end(); ++kIt) {
    if (bJustReached) {
      // Matches only at one past a goal. With goals 10, 50 and 100, a value of 11 gives goal 50,
      // 12 gives nothing, and 101 gives nothing because no goal follows 100.
      if (kIt->first.key + 1 != iValue) continue;
      const auto kNext = std::next(kIt);
      if (kNext == kEntries.end()) return false;
      kOut = kNext->second;
      return true;
    }
    // Relies on the map's ascending keys. With goals 10, 50 and 100, a value of 30 or 50 gives
    // goal 50 and 120 gives nothing, but a lone goal is returned even when the value has passed
    // it.
    if (kIt->first.key >= iValue || kEntries.size() == 1) {
      kOut = kIt->second;
      return true;
    }
  }
  return false;
}

bool FindNextAchievement(int32_t iCheckType, SAchievementDef& kOut, bool bJustReached) {
  const CUnit* pkPlayer = OverlayServices().PlayerUnit();
  const auto& kByCategory = AchievementTables().Table<102>();
  if (!pkPlayer || kByCategory.empty()) return false;
  const auto kCategory = kByCategory.find(tagTBL_KEY<int>(iCheckType));
  if (kCategory == kByCategory.end()) return false;
  // The category key is itself the ability number of the counter, so one number finds both the
  // goals and the player's value. The cast keeps the alert range whole, as 65000 fits in 16 bits.
  return SelectNextAchievement(pkPlayer->GetAbil(static_cast<uint16_t>(iCheckType)), kCategory->second.elems, kOut,
                               bJustReached);
}

std::wstring GetAchievementName(int32_t iNumber, int32_t iNameText) {
  std::wstring kName;
  if (iNumber > 0 && AchievementTables().GetDefString(iNameText, kName)) return kName;
  return std::wstring();
}

void CollectAchieveStatusCandidates(std::vector<SAchievementDef>& kLevelList, CONT_ACHIEVE_NEAR& kNearList) {
  const CUnit* pkPlayer = OverlayServices().PlayerUnit();
  const QdAchievements* pkState = OverlayServices().PlayerAchievements();
  const auto& kTable = AchievementTables().Table<tablepos::kDefAchievements>();
  // Returns before the lists are cleared, so without a player they keep what the caller had in
  // them.
  if (!pkPlayer || !pkState) return;
  kLevelList.clear();
  kNearList.clear();
  const int32_t iLevel = pkPlayer->GetAbil(1);
  const float fNearFrom = QdAchieveNfyMgr::Instance().GetCheckProgress();
  const CItemDefMgr& kItems = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr();
  for (const auto& kEntry : kTable) {
    const SAchievementDef& kDef = kEntry.second;
    const int32_t iSaveIndex = achievement::SaveIndex(kDef);
    if (pkState->IsComplete(iSaveIndex)) continue;
    const CItemDef* pkReward = kItems.GetDef(achievement::RewardItem(kDef));
    // Achievements whose reward has no definition, or a value under 3 for ability 4007, are not
    // suggested.
    if (!pkReward || pkReward->GetAbil(4007) < 3) continue;
    const QdAchieveProgress kProgress(iSaveIndex, pkPlayer);
    // Progress can be full before the state says complete; such an achievement is no longer a goal
    // to suggest.
    if (kProgress.GetCurrent() >= kProgress.GetTarget()) continue;
    const float fRatio = static_cast<float>(kProgress.GetPercent() / 100.0);
    // At level 10 this takes achievements of level 10 to 14. The near test below ignores level, so
    // one achievement can land in both lists.
    if (iLevel <= achievement::Level(kDef) && achievement::Level(kDef) < iLevel + 5) kLevelList.push_back(kDef);
    // The percentage is scaled to a ratio first: 85 becomes 0.85 for the comparison.
    if (fRatio >= fNearFrom) kNearList.emplace(SAchieveNearKey{iSaveIndex, fRatio}, kDef);
  }
}

void CheckNewAchieveNfy() {
  const CUnit* pkPlayer = OverlayServices().PlayerUnit();
  const QdAchievements* pkState = OverlayServices().PlayerAchievements();
  if (!pkPlayer || !pkState) return;
  CONT_ACHIEVE_NEW& kList = NewAchievements();
  kList.clear();
  const int32_t iLevel = pkPlayer->GetAbil(1);
  for (const auto& kEntry : AchievementTables().Table<tablepos::kDefAchievements>()) {
    const SAchievementDef& kDef = kEntry.second;
    // Only the exact level counts here, unlike the five-level span for the status window.
    if (achievement::Level(kDef) != iLevel || pkState->IsComplete(achievement::SaveIndex(kDef))) continue;
    const QdAchieveProgress kProgress(achievement::SaveIndex(kDef), pkPlayer);
    if (kProgress.GetCurrent() >= kProgress.GetTarget()) continue;
    const SAchievePercentKey kKey{achievement::Number(kDef), static_cast<float>(kProgress.GetPercent() / 100.0)};
    const auto kInserted = kList.emplace(kKey, kDef);
    // On an equal key the first entry stays and the second is only logged.
    if (!kInserted.second)
      tablelog::Post(tablelog::kCautionLog, 1, "lwAchieveNfyMgr::lwCheckNewAchieveNfy", __LINE__,
                     L"Overlapping Achievement: [" + std::to_wstring(kInserted.first->first.id) + L"]");
  }
  IWorld* pkWorld = IWorld::GetCurrent();
  // Just the button is held back here; the list stays filled for OpenRecommandAchieveInfo.
  if (kList.empty() || !pkWorld || pkWorld->IsGroundAttr(0x80)) return;
  XUI::CXUI_Wnd* pkButton = XUI::CXUI_Manager::Instance().Call(L"BTN_ACHIEVEMENT_MINI", false, L"");
  if (!pkButton) return;
  pkButton->SetAliveTime(static_cast<uint32_t>(QdAchieveNfyMgr::Instance().GetIconAliveTime()));
  pkButton->SetInvalidate(true);
}
