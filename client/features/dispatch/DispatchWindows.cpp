/*
 * Hands the state handlers' window requests to the free function, static method or singleton that
 * does the work for each window. The class has no fields of its own, so what one call leaves for a
 * later one, such as a pet inventory waiting for its item, lives in those singletons. Beyond
 * forwarding, the methods convert strings and number types, clamp values that would not fit, and
 * turn empty results into false. Out parameters filled here directly are written only on success,
 * so a caller keeps its old text when the answer is false.
 */
#include "client/features/dispatch/DispatchWindows.h"
#include "client/features/gamewindows/QdMonsterKillUI.h"

#include <algorithm>
#include <cstdint>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/features/buffs/BuffList.h"
#include "client/features/charinfo/CharInfoWindow.h"
#include "client/features/charinfo/PetInfoPage.h"
#include "client/features/quest/EventQuestEffectGlobals.h"
#include "client/features/quest/NewQuestNoticeGlobals.h"
#include "client/features/quest/QuestMoney.h"
#include "client/features/enhance/expcard/AccumExpCardWnd.h"
#include "client/features/enhance/itemskill/ItemSkillWnd.h"
#include "client/features/enhance/petupgrade/PetUpgradeEffect.h"
#include "client/features/eventquest/QdEventQuestMan.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/eventquest/QdEventQuestWindow.h"
#include "client/features/gemstore/QdGemStore.h"
#include "client/features/help/QdHelpSystem.h"
#include "client/features/item_mixing/CardMixerWnd.h"
#include "client/features/item_mixing/EqItemMixCreatorWnd.h"
#include "client/features/item_processing/plus_upgrade/PlusUpgradeInstall.h"
#include "client/features/item_processing/rarity_upgrade/RarityUpgradeInstall.h"
#include "client/features/jobskill/JobSkillCreateWindow.h"
#include "client/features/jobskill/JobSkillView.h"
#include "client/features/login/QdMyActorViewMgr.h"
#include "client/features/pvp/DeathDialogs.h"
#include "client/features/quest/PetFeedResult.h"
#include "client/features/quest/PetInventoryCache.h"
#include "client/features/quest/PetManaItemUse.h"
#include "client/features/quest/PetRename.h"
#include "client/features/quest/PetSkillRebuild.h"
#include "client/features/tooltips/ItemNameTexts.h"
#include "client/ui/AchieveWindows.h"
#include "client/ui/AchievementLookups.h"
#include "client/ui/QdAchieveNfyMgr.h"
#include "client/ui/QdChainAttack.h"
#include "client/ui/QdUIScene.h"
#include "client/uiscript/CoinChanger.h"
#include "client/uiscript/QdActiveStatus.h"
#include "client/uiscript/UIGetItemNotices.h"
#include "client/uiscript/UIShopViews.h"
#include "client/uiscript/DefinitionTexts.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UITextBuilders.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/defs/QdControlDefMgr.h"

void DispatchWindows::RefreshCharInfo() { RefreshCharInfoUI(); }

// A card changed in the bags: the card mixer re-reads its cards.
void DispatchWindows::RefreshItemMixWnd() { RefreshCardMixerAfterMix(); }

void DispatchWindows::RefreshGemStore() { QdGemStore::Instance().RefreshItemTree(); }

// InitUIData runs before Update, so that the update works from newly set up data instead of the
// values held before the reset.
void DispatchWindows::ReloadActiveStatus() {
  QdActiveStatus& status = QdActiveStatus::Instance();
  status.InitUIData();
  status.Update();
}

void DispatchWindows::RefreshItemMixCreator() { RebuildEqItemMixCreator(); }

// The window argument is not used, here and in the rarity upgrade below: the refresh finds its own
// window, so a caller may pass whatever control it has.
void DispatchWindows::RefreshPlusUpgradeUI(XUI::CXUI_Wnd*) { RefreshPlusUpgradeAfterChange(); }

void DispatchWindows::RefreshRarityUpgradeUI(XUI::CXUI_Wnd*) { RefreshRarityUpgradeAfterChange(); }

void DispatchWindows::RefreshItemSkillWnd() { ItemSkillWnd::RefreshItemSkillUI(); }

// Both states of the item come from the caller, the later one first. Swapping them would still
// compile, since they share a type, but would turn the comparison round.
void DispatchWindows::ShowPetFeedResult(const QdBase_Item& after, const QdBase_Item& before, QdInventory&) {
  PetFeedResult::ShowPetFeedResult(after, before);
}

void DispatchWindows::RefreshPetInfoWnd(const QdBase_Item& pet) { PetInventoryCache::Instance().ApplyForArrivedPet(pet); }

// The old value is dropped: the decision to use a mana item rests on the ability type and on the
// difference alone.
void DispatchWindows::UpdatePetMpInfo(CUnit& pet, uint16_t type, int32_t, int32_t difference) {
  PetManaItemUse::Instance().AutoUsePetMpItem(pet, type, difference);
}

void DispatchWindows::RefreshPetSkillNotice(CUnit& unit) { PetSkillRebuild::RefreshPetSkillsOfUnit(unit); }

void DispatchWindows::StartPetUpgradeEffect() { PetUpgradeEffect::Start(); }

// The item change passes the pet's class and level, the pet's level-up its
// level and skill set: the pet-slot item, already changed, holds the pair
// either way.
void DispatchWindows::RefreshPetState(int32_t, int32_t) {
  // The two numbers are ignored and the unit is looked up at the time of the call. While there is
  // no player unit, nothing is rebuilt.
  if (CUnit* player = IPilotRegistry::CurrentPlayerUnit()) PetSkillRebuild::RefreshPetSkillsOfUnit(*player);
}

void DispatchWindows::SetPetName(const Kt::GUID& pet, const std::wstring& name) { PetRename::SetPetName(pet, name); }

// This is the first half of a pair that meets in the one PetInventoryCache: the packet is stored
// under the pet's GUID here, and RefreshPetInfoWnd asks the same cache to apply it when the pet's
// item arrives. Both must use the same instance, or the stored inventory would never be found.
void DispatchWindows::RecvPetInventoryForItem(Kt::Stream& packet, const Kt::GUID& pet) {
  PetInventoryCache::Instance().CachePetInven(packet, pet);
}

void DispatchWindows::UpdateCharInfoView() { charinfo::RefreshMyCharInfo(); }

// The actor's GUID is not looked at; the view's name alone picks the figure whose pet colour is
// brought in line.
void DispatchWindows::RefreshActorView(const std::wstring& view, const Kt::GUID&) {
  QdMyActorViewMgr::Instance().SyncPetColour(MB(view));
}

void DispatchWindows::InitActorView(const std::wstring& view) { QdMyActorViewMgr::Instance().DeleteActor(MB(view)); }

bool DispatchWindows::FillPetInfoPanel(XUI::CXUI_Wnd* control, const Kt::GUID& pet) {
  return charinfo::FillPetInfoPanel(control, pet);
}

void DispatchWindows::ShowPetCover(bool show) { charinfo::ShowPetCover(show); }

// The leading colons are needed: the free function has the member's name, and without them the
// method would call itself without end. The same holds for CheckNewAchieveNfy, MakeItemName and
// BuildValueText below.
void DispatchWindows::CloseDeathDialogs() { ::CloseDeathDialogs(); }

void DispatchWindows::RefreshInvSafeWnd() { RefreshInvSafeUI(); }

void DispatchWindows::OpenCoinChanger() { coinchanger::FillFromStore(); }

void DispatchWindows::ChangeShopViewGroup(int32_t group) { UIShopViews::ChangeShopViewGroup(group); }

void DispatchWindows::ShowGetItemWnd(const std::wstring& text, int32_t itemNo, int32_t time, int32_t y) {
  // A negative time is raised to 0 before the cast, because -1 as an unsigned number would be
  // 4294967295 and keep the notice up for ages. The last argument is passed on as the notice's y,
  // although the interface calls it a grade.
  UIGetItemNotices::CallGetItemWnd(text, itemNo, static_cast<uint32_t>(std::max(time, 0)), y);
}

void DispatchWindows::ShowJobSkillExpMessage(CUnit& player, uint32_t skill, uint32_t experience) {
  const auto skillNo = static_cast<int32_t>(skill);
  // The sum is made in 64 bits and capped before it is narrowed. With 2147483600 held and a gain
  // of 100 it is 2147483700, which goes out as 2147483647; in 32 signed bits it would overflow.
  // The held value is read at this moment, so the notice expects the gain not to be in it yet.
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
  // The save index is first turned into a category and a number, and those two find the
  // definition. The order of the two tests matters, since the second reads what the first one
  // filled in; if the first fails, the second is not run.
  if (!QdAchieveNfyMgr::Instance().FindBySaveIndex(static_cast<int32_t>(number), category, achievementNo) ||
      !FindAchievementDef(category, achievementNo, def)) {
    return false;
  }
  std::wstring title = GetAchievementName(achievement::Number(def), achievement::NameText(def));
  // An achievement that has a definition but no name text counts as not found, so the caller never
  // shows an empty title.
  if (title.empty()) return false;
  name = title;
  return true;
}

void DispatchWindows::CheckNewAchieveNfy() { ::CheckNewAchieveNfy(); }

void DispatchWindows::RefreshQuestEffectEvent() { EventQuestEffectGlobals::RefreshEventQuestEffect(); }

void DispatchWindows::CheckNewQuestNfy(bool first, bool second) {
  // The notice takes numbers, so each flag becomes exactly 1 or 0.
  NewQuestNoticeGlobals::CheckNewQuestNfy(first ? 1 : 0, second ? 1 : 0);
}

void DispatchWindows::UpdateAccumulateCardUsing(const Kt::GUID& item) {
  // The window's entry point takes the script layer's GUID type, so the item's GUID is wrapped for
  // the call.
  AccumExpCardWnd::UdateAccumulateCardUsing(lwGUID(item));
}

void DispatchWindows::RefreshAchievementEntry(uint16_t type) { AddAchieveAlert(type); }

void DispatchWindows::SetChainAttack(uint32_t count, int32_t value) {
  // The count is capped before the cast: 3000000000 becomes 2147483647, where a plain cast would
  // give a negative chain.
  g_kChainAttack.SetChain(static_cast<int32_t>(std::min<uint32_t>(count, INT32_MAX)), value);
}

bool DispatchWindows::MakeItemName(int32_t itemNo, const SEnchantInfo& enchant, std::wstring& out) {
  return ::MakeItemName(itemNo, enchant, out);
}

bool DispatchWindows::MakeMoneyText(int64_t amount, std::wstring& out) {
  std::wstring text;
  FormatMoneyText(amount, text);
  // FormatMoneyText reports true even when it wrote nothing, so its result is no use here and the
  // emptiness of the local text decides. The text starts out empty for that reason; formatting
  // straight into the caller's string could mistake an old text for a new one.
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

bool DispatchWindows::EventQuestHasItem(int32_t itemNo) { return QdEventQuestMan::Instance().IsEventQuestItem(itemNo); }

// Despite the name no timer is touched here: the manager is asked to update the event quest's
// items.
void DispatchWindows::EventQuestUpdateTimer() { QdEventQuestMan::Instance().UpdateEventQuestItems(); }

void DispatchWindows::EventQuestReset() { QdEventQuestMan::Instance().ClearEventQuest(); }

// The two close calls are static and need no manager instance, unlike the calls around them that
// read or change the running event quest.
void DispatchWindows::EventQuestCloseMain() { QdEventQuestMan::CloseInfoWindow(); }

void DispatchWindows::EventQuestCloseResult() { QdEventQuestMan::CloseMiniButton(); }

bool DispatchWindows::EventQuestIsActive() { return QdEventQuestMan::Instance().IsNowEventQuest(); }

bool DispatchWindows::EventQuestReadState(Kt::Stream& packet) { return QdEventQuestMan::Instance().ReadEventQuestNotify(packet); }

void DispatchWindows::EventQuestRefreshWindow() { QdEventQuestWindow::CheckEventQuest(); }

void DispatchWindows::EventQuestShowStart() { QdEventQuestWindow::CallEventQuestInfoUI(); }

void DispatchWindows::EventQuestFinish() { QdEventQuestMan::Instance().CompleteEventQuest(); }

void DispatchWindows::UpdateKillCounter(int32_t count) { QdMonsterKillUI::Instance().SetKillCount(count); }

void DispatchWindows::ShowEffectRemainTime() { QdChatMgrClient::Instance().ShowEffectRemainTime(); }

void DispatchWindows::AddUIActionByDist(const std::wstring& window, const std::string& action, const POINT3& pos) {
  // The scene takes wide strings and the engine's own point type, so the action and the position
  // are converted here. The distance is the scene's constant and not the caller's choice.
  TheUIScene().RegistPositionBoundWnd(window, UNI(action), NiPoint3(pos.x, pos.y, pos.z),
                                      QdUIScene::POSITION_BOUND_RANGE);
}
