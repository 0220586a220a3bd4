#pragma once
// The windows the state handlers refresh or ask, bound to the window layer
// where the window exists: the character information and safe windows,
// the job-skill experience notice, the achievement notifier and titles,
// the combo counter, item names, value texts and rarity grades. A window the client does not
// have yet answers neutrally: a refresh does nothing, a question answers
// false (or nothing), so the case goes on without it.
#include "client/net/ports/IStateWindowPort.h"

class DispatchWindows : public IStateWindowPort {
 public:
  void RefreshCharInfo() override;
  // The open window of the local player or of the other player it shows.
  void UpdateCharInfoView() override;
  // The view's pet figure takes the colour of the player's pet again.
  void RefreshActorView(const std::wstring& view, const Kt::GUID& actor) override;
  // The view lets its figure go; the window puts one in again.
  void InitActorView(const std::wstring& view) override;
  // The next-goal alert after a counter changed.
  void RefreshAchievementEntry(uint16_t type) override;
  // Those of the ground, after the plain death dialogs.
  void CloseDeathDialogs() override;

  // A pet item of the local player arrived: an inventory the server sent
  // ahead for it becomes the pet's.
  void RefreshPetInfoWnd(const QdBase_Item& pet) override;
  void RefreshPetState(int32_t, int32_t) override;
  void SetPetName(const Kt::GUID& pet, const std::wstring& name) override;
  // The character window's pet page.
  bool FillPetInfoPanel(XUI::CXUI_Wnd* control, const Kt::GUID& pet) override;
  void ShowPetCover(bool show) override;
  // The days the feed added to the pet in the pet slot.
  void ShowPetFeedResult(const QdBase_Item& after, const QdBase_Item& before, QdInventory&) override;
  // The summoned pet's mana drop may use one of its mana items.
  void UpdatePetMpInfo(CUnit& pet, uint16_t type, int32_t oldValue, int32_t difference) override;
  // The player's skills arrived: the pet's are made again for its class and level.
  void RefreshPetSkillNotice(CUnit& unit) override;
  // The upgraded pet's flash in the pet upgrade window.
  void StartPetUpgradeEffect() override;
  // Kept until the pet's item arrives in the pet slot.
  void RecvPetInventoryForItem(Kt::Stream& packet, const Kt::GUID& pet) override;

  void RefreshItemMixWnd() override;
  void RefreshItemMixCreator() override;
  // The plus upgrade takes its items in again.
  void RefreshPlusUpgradeUI(XUI::CXUI_Wnd* window) override;
  // The rarity upgrade takes its target in again.
  void RefreshRarityUpgradeUI(XUI::CXUI_Wnd* window) override;
  void RefreshItemSkillWnd() override;
  void RefreshInvSafeWnd() override;
  void RefreshGemStore() override;
  // An item that resets stats: the stat-point window starts over from the
  // player's free points.
  void ReloadActiveStatus() override;
  // The event quest window, when open, shows the completions again.
  void RefreshQuestEffectEvent() override;
  bool IsJobSkillWndOpen() override;
  void RefreshJobSkillWnd() override;
  void RefreshJobSkillCreateSlots() override;
  // The experience is the gain: the notice compares the held expertness
  // with the held one plus the gain.
  void ShowJobSkillExpMessage(CUnit& player, uint32_t skill, uint32_t experience) override;
  // The buff list's entry of the effect number takes the new end.
  void RefreshBuffTime(int32_t effectNo, uint32_t endTime) override;
  // The get-item notice at its own y; the grade is not shown by it.
  void ShowGetItemWnd(const std::wstring& text, int32_t itemNo, int32_t time, int32_t grade) override;
  // The monster-kill counter of the quick menu.
  void UpdateKillCounter(int32_t count) override;
  // The server's count for the skill reconciles the combo counter's.
  void SetChainAttack(uint32_t count, int32_t value) override;
  // The chat block's time left, as the chat manager tells it.
  void ShowEffectRemainTime() override;
  // The public parties of the dungeon and of the constellation dungeon
  // windows, for the request of the GUID.
  void SetDungeonPartyList(const Kt::GUID& request, const CONT_PARTY_LIST_MAP& parties) override;
  void SetConstellationPartyList(const Kt::GUID& request, const CONT_PARTY_LIST_MAP& parties) override;
  // A bonus cash item was used up: the result window's bonus again.
  void RefreshConstellationEnter() override;

  // The state handlers' happenings, as the help system's conditions.
  void ActivateHelp(const std::wstring& key, int32_t value) override;
  // The achievement's pop-up joins the notifier's queue.
  void NotifyAchievement(uint32_t number) override;
  // The achievement of the save index, located by the notifier, and its name.
  bool GetAchievementTitleName(uint32_t number, std::wstring& name) override;
  void CheckNewAchieveNfy() override;
  // The two flags are the notice's mode and value.
  void CheckNewQuestNfy(bool first, bool second) override;
  void UpdateAccumulateCardUsing(const Kt::GUID& item) override;

  // The event quest's record, counts and windows.
  bool EventQuestHasItem(int32_t itemNo) override;
  void EventQuestUpdateTimer() override;
  void EventQuestReset() override;
  void EventQuestCloseMain() override;
  void EventQuestCloseResult() override;
  bool EventQuestIsActive() override;
  bool EventQuestReadState(Kt::Stream& packet) override;
  void EventQuestRefreshWindow() override;
  void EventQuestShowStart() override;
  void EventQuestFinish() override;

  // The coin changer shows the open store's coin goods.
  void OpenCoinChanger() override;
  // The shop's goods view and the bag tab of the group.
  void ChangeShopViewGroup(int32_t group) override;
  // The window runs the script function once the player is 160 units away
  // from the place.
  void AddUIActionByDist(const std::wstring& window, const std::string& action, const POINT3& pos) override;
  // The item's name with its seal marks and plus level.
  bool MakeItemName(int32_t itemNo, const SEnchantInfo& enchant, std::wstring& out) override;
  // The quest windows' money text; false when the text table gives none.
  bool MakeMoneyText(int64_t amount, std::wstring& out) override;
  // The name of the map of that number.
  std::wstring BuildValueText(uint32_t value) override;
  int32_t GetItemRarityGrade(const QdBase_Item& item) override;
};
