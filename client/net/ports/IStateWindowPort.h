#pragma once
// The windows and window managers that the state handlers refresh or ask:
// character and pet information, item, safe and job-skill windows, the help
// system and achievement notices, the event quest, shops, item names and
// money texts. Each part of the client implements its share when it lands.
#include <cstdint>
#include <map>
#include <string>

#include "base/util/POINT3.h"
#include "client/net/records/SPartyListInfo.h"

class CUnit;
class QdBase_Item;
class QdInventory;
class SEnchantInfo;

namespace Kt {
class GUID;
class Stream;
}  // namespace Kt

namespace XUI {
class CXUI_Wnd;
}

class IStateWindowPort {
 public:
  virtual ~IStateWindowPort() = default;

  // Character information.
  virtual void RefreshCharInfo() = 0;
  virtual void UpdateCharInfoView() = 0;
  virtual void RefreshActorView(const std::wstring& view, const Kt::GUID& actor) = 0;
  virtual void InitActorView(const std::wstring& view) = 0;
  virtual void RefreshAchievementEntry(uint16_t type) = 0;
  // The death dialogs of the ground, on the local player's revival.
  virtual void CloseDeathDialogs() = 0;

  // Pets.
  virtual void RefreshPetInfoWnd(const QdBase_Item& pet) = 0;
  virtual void RefreshPetState(int32_t first, int32_t second) = 0;
  virtual void SetPetName(const Kt::GUID& pet, const std::wstring& name) = 0;
  // False when the pet cannot be shown.
  virtual bool FillPetInfoPanel(XUI::CXUI_Wnd* control, const Kt::GUID& pet) = 0;
  virtual void ShowPetCover(bool show) = 0;
  virtual void ShowPetFeedResult(const QdBase_Item& after, const QdBase_Item& before, QdInventory& inventory) = 0;
  virtual void UpdatePetMpInfo(CUnit& pet, uint16_t type, int32_t oldValue, int32_t difference) = 0;
  virtual void RefreshPetSkillNotice(CUnit& unit) = 0;
  virtual void StartPetUpgradeEffect() = 0;
  // The pet window's own copy of a pet's inventory reads the packet.
  virtual void RecvPetInventoryForItem(Kt::Stream& packet, const Kt::GUID& pet) = 0;

  // Item, safe, skill and job-skill windows.
  virtual void RefreshItemMixWnd() = 0;
  // The equipment-mix creator reloads its recipe, clears its insurance and
  // rate-up slots when they hold no item, and rebuilds its window.
  virtual void RefreshItemMixCreator() = 0;
  virtual void RefreshPlusUpgradeUI(XUI::CXUI_Wnd* window) = 0;
  virtual void RefreshRarityUpgradeUI(XUI::CXUI_Wnd* window) = 0;
  virtual void RefreshItemSkillWnd() = 0;
  virtual void RefreshInvSafeWnd() = 0;
  virtual void RefreshGemStore() = 0;
  virtual void ReloadActiveStatus() = 0;
  virtual void RefreshQuestEffectEvent() = 0;
  virtual bool IsJobSkillWndOpen() = 0;
  virtual void RefreshJobSkillWnd() = 0;
  virtual void RefreshJobSkillCreateSlots() = 0;
  virtual void ShowJobSkillExpMessage(CUnit& player, uint32_t skill, uint32_t experience) = 0;
  virtual void RefreshBuffTime(int32_t effectNo, uint32_t endTime) = 0;
  virtual void ShowGetItemWnd(const std::wstring& text, int32_t itemNo, int32_t time, int32_t grade) = 0;
  virtual void UpdateKillCounter(int32_t count) = 0;
  // The chain-attack counter (a count of 0 resets it).
  virtual void SetChainAttack(uint32_t count, int32_t value) = 0;
  virtual void ShowEffectRemainTime() = 0;
  virtual void SetDungeonPartyList(const Kt::GUID& dungeon, const CONT_PARTY_LIST_MAP& parties) = 0;
  virtual void SetConstellationPartyList(const Kt::GUID& dungeon, const CONT_PARTY_LIST_MAP& parties) = 0;
  virtual void RefreshConstellationEnter() = 0;

  // Help, achievement notices and new-quest notices.
  virtual void ActivateHelp(const std::wstring& key, int32_t value) = 0;
  virtual void NotifyAchievement(uint32_t number) = 0;
  // The title of an achievement; false when its title cannot be located.
  virtual bool GetAchievementTitleName(uint32_t number, std::wstring& name) = 0;
  virtual void CheckNewAchieveNfy() = 0;
  virtual void CheckNewQuestNfy(bool first, bool second) = 0;
  virtual void UpdateAccumulateCardUsing(const Kt::GUID& item) = 0;

  // The event quest.
  virtual bool EventQuestHasItem(int32_t itemNo) = 0;
  virtual void EventQuestUpdateTimer() = 0;
  virtual void EventQuestReset() = 0;
  virtual void EventQuestCloseMain() = 0;
  virtual void EventQuestCloseResult() = 0;
  virtual bool EventQuestIsActive() = 0;
  // False when the packet does not hold a whole state: the one held stays.
  virtual bool EventQuestReadState(Kt::Stream& packet) = 0;
  virtual void EventQuestRefreshWindow() = 0;
  virtual void EventQuestShowStart() = 0;
  virtual void EventQuestFinish() = 0;

  // Shops, names and texts.
  virtual void OpenCoinChanger() = 0;
  virtual void ChangeShopViewGroup(int32_t group) = 0;
  // The window runs the action when the local player moves away from pos.
  virtual void AddUIActionByDist(const std::wstring& window, const std::string& action, const POINT3& pos) = 0;
  // The display name of an item with its enchant block; false when it fails.
  virtual bool MakeItemName(int32_t itemNo, const SEnchantInfo& enchant, std::wstring& out) = 0;
  // The money text of an amount (up to three units); false when it gives nothing.
  virtual bool MakeMoneyText(int64_t amount, std::wstring& out) = 0;
  virtual std::wstring BuildValueText(uint32_t value) = 0;
  // -1 and -2 for the two seal flags.
  virtual int32_t GetItemRarityGrade(const QdBase_Item& item) = 0;
};
