#include "client/features/dispatch/DispatchWindows.h"

#include <algorithm>
#include <cstdint>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/features/buffs/BuffList.h"
#include "client/features/dispatch/QuestMoneyText.h"
#include "client/features/help/QdHelpSystem.h"
#include "client/features/jobskill/JobSkillCreateWindow.h"
#include "client/features/jobskill/JobSkillView.h"
#include "client/features/tooltips/ItemNameTexts.h"
#include "client/ui/AchieveWindows.h"
#include "client/ui/AchievementLookups.h"
#include "client/ui/QdAchieveNfyMgr.h"
#include "client/ui/QdChainAttack.h"
#include "client/uiscript/CoinChanger.h"
#include "client/uiscript/UIGetItemNotices.h"
#include "client/uiscript/UIShopViews.h"
#include "client/uiscript/DefinitionTexts.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UITextBuilders.h"
#include "rules/defs/QdControlDefMgr.h"

void DispatchWindows::RefreshCharInfo() { RefreshCharInfoUI(); }

void DispatchWindows::RefreshInvSafeWnd() { RefreshInvSafeUI(); }

void DispatchWindows::OpenCoinChanger() { coinchanger::FillFromStore(); }

void DispatchWindows::ChangeShopViewGroup(int32_t group) { UIShopViews::ChangeShopViewGroup(group); }

void DispatchWindows::ShowGetItemWnd(const std::wstring& text, int32_t itemNo, int32_t time, int32_t) {
  UIGetItemNotices::CallGetItemWnd(text, itemNo, static_cast<uint32_t>(std::max(time, 0)), 0);
}

void DispatchWindows::ShowJobSkillExpMessage(CUnit& player, uint32_t skill, uint32_t experience) {
  const auto skillNo = static_cast<int32_t>(skill);
  const int64_t reached = static_cast<int64_t>(UIScriptServices().JobSkillExperience(skillNo)) + experience;
  NotifyJobSkillExp(&player, skillNo, static_cast<int32_t>(std::min<int64_t>(reached, INT32_MAX)));
}

void DispatchWindows::ActivateHelp(const std::wstring& key, int32_t value) {
  g_kHelpSystem.ActivateByConditionInt(MB(key), value);
}

void DispatchWindows::NotifyAchievement(uint32_t number) {
  QdAchieveNfyMgr::Instance().PushPopup(static_cast<int32_t>(number));
}

bool DispatchWindows::GetAchievementTitleName(uint32_t number, std::wstring& name) {
  int32_t category = 0;
  int32_t achievementNo = 0;
  SAchievementDef def;
  if (!QdAchieveNfyMgr::Instance().FindBySaveIndex(static_cast<int32_t>(number), category, achievementNo) ||
      !FindAchievementDef(category, achievementNo, def)) {
    return false;
  }
  std::wstring title = GetAchievementName(achievement::Number(def), achievement::NameText(def));
  if (title.empty()) return false;
  name = title;
  return true;
}

void DispatchWindows::CheckNewAchieveNfy() { ::CheckNewAchieveNfy(); }

void DispatchWindows::RefreshAchievementEntry(uint16_t type) { AddAchieveAlert(type); }

void DispatchWindows::SetChainAttack(uint32_t count, int32_t value) {
  g_kChainAttack.SetChain(static_cast<int32_t>(std::min<uint32_t>(count, INT32_MAX)), value);
}

bool DispatchWindows::MakeItemName(int32_t itemNo, const SEnchantInfo& enchant, std::wstring& out) {
  return ::MakeItemName(itemNo, enchant, out);
}

bool DispatchWindows::MakeMoneyText(int64_t amount, std::wstring& out) {
  std::wstring text;
  FormatMoneyText(amount, text);
  if (text.empty()) return false;
  out = text;
  return true;
}

std::wstring DispatchWindows::BuildValueText(uint32_t value) { return ::BuildValueText(static_cast<int32_t>(value)); }

// Without the grade table only the seal marks give a grade.
int32_t DispatchWindows::GetItemRarityGrade(const QdBase_Item& item) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetItemOptionMgr().GradeOf(item);
}

bool DispatchWindows::IsJobSkillWndOpen() { return IsJobSkillViewOpen(); }

void DispatchWindows::RefreshJobSkillWnd() { RefreshJobSkillView(); }

void DispatchWindows::RefreshJobSkillCreateSlots() { RefreshNeedSlots(); }

void DispatchWindows::RefreshBuffTime(int32_t effectNo, uint32_t endTime) {
  BuffList::Instance().BuffUpdateEndTime(effectNo, endTime);
}
