#pragma once
// What the window script layer needs of the rest of the client, one
// interface so that the layer stands before those parts do: clocks, the
// program and its packets, the player, pilots and world, chat, the gem
// store, the mission result screens, the game's own window kinds, item and
// job-skill definitions, and the UI model views. The defaults answer
// "nothing there", except where the UI scene and the renderer already serve;
// the client and the tests put in their own.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "base/util/POINT2.h"
#include "base/util/POINT3INT.h"
#include "client/uiscript/DefinitionTexts.h"
#include "engine/system/NiPoint3.h"
#include "xui/base/SUVInfo.h"
#include "xui/manager/CXUI_Resource_Manager_Base.h"
#include "rules/items/QdQuickInventory.h"
#include "rules/items/SItemPos.h"
#include "rules/tables/DecoratedTexts.h"

class CAbilObject;
class IActionActor;
class QdAction;
class QdActionTargetList;
class QdBase_Item;
class QdInventory;
struct SDungeonPartyInfo;
class lwTrigger;
class CUnit;
class QdClassPetDef;
class QdTrigger;
class SEnchantInfo;
struct ToolTipSource;
class UIModelView;
class UIOptionAccess;

namespace Kt {
class Stream;
}

namespace XUI {
class CXUI_List;
class CXUI_Wnd;
}  // namespace XUI

// Where a point of the scene lands on the screen.
enum class UIScreenPoint : int32_t {
  Missing,  // no map, pilot, actor or node to project
  Hidden,   // behind the camera, outside the view, or no camera
  Shown     // x and y are viewport fractions, y growing upward
};

struct UIDisplayMode {
  uint32_t width = 0;
  uint32_t height = 0;
  int32_t bits = 0;
};

// The flight of a move-animated window: start, two control points and end.
struct UIMoveState {
  NiPoint3 start;
  NiPoint3 modify1;
  NiPoint3 modify2;
  NiPoint3 end;
  float moveTime = 0.0f;  // seconds
  float percent = 0.0f;
  float startTime = 0.0f;  // application seconds
  bool paused = false;
  float pauseStartTime = 0.0f;
  float pausedTime = 0.0f;
  float pauseTime = 0.0f;  // seconds a pause lasts
};

// One job-skill unlock: the experience that reaches it and its notice.
struct UIJobSkillUnlock {
  int32_t threshold = 0;
  bool notice = false;
  int32_t saveIndex = 0;
};

// What the map windows read of a map's definition.
struct UIMapInfo {
  int32_t openGroundKey = 0;
  int32_t attr = 0;
  std::wstring keyName;  // the world map's key of the map
};

// A rectangle of the 1024 x 768 base layout.
struct UIRect {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
};

// The result screens, in the order they are asked.
enum class UIResultScreen : int32_t { Mission, Boss, Expedition };

// The gem store's page buttons.
enum class UIGemStorePage : int32_t { Begin, End, JumpPrev, JumpNext, Clicked };

struct tagTblDefRes;

class QdUIScriptServices {
 public:
  virtual ~QdUIScriptServices() = default;

  // Clocks. The application's accumulated seconds; false without the
  // engine application.
  virtual bool AppTime(float& /*seconds*/) { return false; }
  // The current world's accumulated seconds; false without a world.
  virtual bool WorldTime(float& /*seconds*/) { return false; }

  // The program.
  virtual void PostQuit() {}
  // The yes of the quit question: the main window closes.
  virtual void ConfirmQuit() {}
  // Hands an http(s) address to the desktop's opener, as one argument;
  // whether the opener took it.
  virtual bool OpenWebAddress(const std::wstring& /*address*/) { return false; }
  // The configuration's web address of the account pages (PASSPORT_URL).
  virtual std::wstring PassportAddress() { return std::wstring(); }
  // The client was started for an automatic log-in.
  virtual bool IsAutoLogin() { return false; }
  // The configuration's developer switch is on: only then may scripts hand
  // packets to the received-packet queue.
  virtual bool TestPacketsAllowed() { return false; }
  virtual void AddReceivedPacket(const Kt::Stream& /*packet*/) {}
  // Whether the network took the packet.
  virtual bool SendPacket(const Kt::Stream& /*packet*/) { return false; }
  // The personal shop's visit request for the owner's shop (the yes of the
  // visit question).
  // The yes of a held trigger's question: the local player's actor lets the
  // trigger's action run, and the trigger it stands in runs it at once.
  virtual void ConfirmHeldTrigger() {}
  // The game clock in whole seconds.
  virtual int64_t GameSeconds();
  // The channel the client is connected to.
  virtual uint16_t ConnectedChannel() { return 0; }
  // The player option's key setting text of a UKey; false when it has none.
  virtual bool KeySetting(int32_t /*uKey*/, std::wstring& /*text*/) { return false; }
  // The application flag "VisibleClassNo", read from the client's settings
  // at start-up: no hand-off, the same answer in every program.
  virtual bool VisibleClassNo() { return TextNumberDisplay().VisibleClassNo(); }
  // Display modes of the adapter the renderer uses; empty without one.
  virtual std::vector<UIDisplayMode> DisplayModes();
  virtual POINT2 BackBufferSize() { return POINT2(); }

  // The player's options store; null without one (reads answer 0 and "").
  virtual UIOptionAccess* Options() { return nullptr; }
  // The application applies the display options the player changed.
  virtual void ApplyDisplayConfig() {}
  // Volumes from 0 to 1.
  virtual void SetBgmVolume(float /*volume*/) {}
  virtual void SetEffectVolume(float /*volume*/) {}
  // The loaded world re-shows the saved quest marks of its NPCs.
  virtual void PopSavedQuestInfoAll() {}

  // The HUD.
  // An ability of a map's definition; 0 without the map.
  virtual int32_t MapAbil(int32_t /*mapNo*/, int32_t /*abil*/) { return 0; }
  // The ground attribute of the loaded world; 0 without one.
  virtual int32_t GroundAttr() { return 0; }
  // The shine stones of the loaded world; -1 without a world.
  virtual int32_t ShineStoneCount() { return -1; }
  // The local player's count of the item over the inventory's bags.
  virtual int32_t InventoryTotalCount(int32_t /*itemNo*/) { return 0; }
  // The running item-use cool time of the item (or of its cool-time group):
  // its end on the server's elapsed clock and its length, in milliseconds;
  // false when none runs or without the player's inventory.
  virtual bool ItemCoolTime(int32_t /*itemNo*/, uint32_t& /*endTime*/, uint32_t& /*duration*/) { return false; }
  // A mission, boss or expedition result screen is showing.
  virtual bool ResultScreenShowing() { return false; }
  // One result screen: showing, its state, the world time of its last
  // state change, and its end.
  virtual bool ResultScreenShown(UIResultScreen /*screen*/) { return false; }
  virtual int32_t ResultScreenState(UIResultScreen /*screen*/) { return 0; }
  virtual void SetResultScreenState(UIResultScreen /*screen*/, int32_t /*state*/) {}
  virtual void SetResultScreenStateTime(UIResultScreen /*screen*/, float /*seconds*/) {}
  virtual void FinishResultScreen(UIResultScreen /*screen*/) {}
  // The full awake gauge's particle and sound on the player's actor.
  virtual void PlayAwakeFullEffect() {}
  // The equipment positions of the player whose item needs repair; false
  // without the player's pilot, unit or inventory.
  virtual bool ItemsNeedingRepair(std::vector<int32_t>& /*positions*/) { return false; }
  // The base class of the player's pilot; 0 without one.
  virtual int32_t PlayerBaseClass() { return 0; }
  virtual void RaiseHelpCondition(const std::string& /*name*/, int32_t /*value*/) {}
  // The actors of the pilots whose unit type has one of the bits are shown
  // or hidden with their shadows; with setAbility their units keep the
  // hidden flag locally.
  virtual void ShowActorUnitType(int32_t /*bits*/, bool /*show*/, bool /*setAbility*/) {}

  // An ability of the class definition at a level; 0 without one.
  virtual int32_t ClassDefAbil(int32_t /*classNo*/, int32_t /*level*/, uint16_t /*abil*/) { return 0; }
  // The position of the first item of the number in the player's bags and
  // further containers; false without the item, the player or the inventory.
  virtual bool FindInventoryItem(int32_t /*itemNo*/, SItemPos& /*position*/) { return false; }
  // As FindInventoryItem, leaving the safes out.
  virtual bool FindInventoryItemOutsideSafes(int32_t /*itemNo*/, SItemPos& /*position*/) { return false; }
  // The first position of the inventory kind holding the item number.
  virtual bool FindInventoryItemInKind(int32_t /*kind*/, int32_t /*itemNo*/, SItemPos& /*position*/) {
    return false;
  }
  // The player has an inventory.
  virtual bool HasInventory() { return false; }
  // The cursor's icon dropped on the icon window without placing it
  // elsewhere; whether it was dropped there.
  virtual bool DropCursorIcon(XUI::CXUI_Wnd* /*icon*/) { return false; }
  // The first empty slot of an inventory kind; false when it is full or
  // missing, or without the player's inventory.
  virtual bool FirstEmptySlot(int32_t /*kind*/, SItemPos& /*position*/) { return false; }
  // The item at a position of the player's inventory; false without it.
  virtual bool InventoryItemAt(const SItemPos& /*position*/, QdBase_Item& /*item*/) { return false; }
  // The item of the GUID anywhere in the player's inventory, with its
  // position; false without it.
  virtual bool InventoryItemByGuid(const Kt::GUID& /*guid*/, QdBase_Item& /*item*/, SItemPos& /*position*/) {
    return false;
  }
  // The item at the position of the player's pet's inventory; false
  // without the pet inventory or an item there.
  virtual bool PetInventoryItemAt(const SItemPos& /*position*/, QdBase_Item& /*item*/) { return false; }
  virtual bool CanPlusUpgrade(const QdBase_Item& /*item*/) { return false; }
  // 0 when the enchant item may be used on the target; else the text
  // number of the refusal.
  virtual int32_t CanUseEnchantItem(int32_t /*itemNo*/, const QdBase_Item& /*target*/) { return 0; }
  // The item tooltip of the item at the position of the player's
  // inventory, at the screen point; false when there is no item.
  virtual bool ShowItemToolTip(const SItemPos& /*position*/, const POINT2& /*at*/) { return false; }
  // The item tooltip of an item number alone, at the screen point.
  virtual void ShowItemNoToolTip(int32_t /*itemNo*/, const POINT2& /*at*/) {}
  // The same for an item limited to a period of the time unit; a unit below
  // 0 or a period of 0 is no limit.
  virtual void ShowTimedItemNoToolTip(int32_t /*itemNo*/, const POINT2& /*at*/, int32_t /*timeUnit*/,
                                      int32_t /*period*/) {}
  // The state of a quest in the player's quest list; 0 when it is not
  // there or without the player.
  virtual int32_t QuestState(int32_t /*questNo*/) { return 0; }
  // The position of an actor whose unit is a player; false otherwise.
  virtual bool PlayerActorPosition(IActionActor* /*actor*/, NiPoint3& /*position*/) { return false; }
  // The position of the player's actor; false without one.
  virtual bool PlayerActorPos(NiPoint3& /*position*/) { return false; }
  // The position of the world object of the GUID when it is an actor;
  // false otherwise.
  virtual bool WorldActorPos(const Kt::GUID& /*guid*/, NiPoint3& /*position*/) { return false; }
  // The player's actor while it runs an action; null otherwise.
  virtual IActionActor* PlayerActorInAction() { return nullptr; }
  // The player's actor, running an action or not; null without one.
  virtual IActionActor* PlayerActionActor() { return nullptr; }
  // The actor of the player's pet; null without one.
  virtual IActionActor* PlayerPetActor() { return nullptr; }
  // The trigger the player's actor stands in; null without one.
  virtual QdTrigger* PlayerTrigger() { return nullptr; }
  // The item number of the tool the player's actor holds (the model worn
  // as its weapon); 0 without one.
  virtual int32_t PlayerHeldToolNo() { return 0; }
  // The player's actor starts the skill's action; false without the actor
  // or the skill's definition.
  virtual bool StartPlayerSkill(int32_t /*skillNo*/) { return false; }
  // The item numbers of the player's bags (inventory kinds 1 to 4) in
  // order; empty without the player or the inventory.
  virtual std::vector<int32_t> BagItemNumbers() { return {}; }
  // The mission being played and the members of the player's party (0
  // alone).
  virtual int32_t MissionNo() { return 0; }
  virtual int32_t PartyMemberCount() { return 0; }
  // The cash item of the first entry of the defence table's row of the key;
  // 0 without the row or the entry.
  virtual int32_t DefenceStageCashItem(int32_t /*missionNo*/, int32_t /*partySize*/, int32_t /*stageNo*/) { return 0; }
  // The simple tooltip of an item number at a screen point.
  virtual void ShowSimpleItemToolTip(int32_t /*itemNo*/, const POINT2& /*at*/) {}
  // The item tooltip of an item record at a screen point; the item's text
  // tooltip instead with asText.
  virtual void ShowItemRecordToolTip(const QdBase_Item& /*item*/, const POINT2& /*at*/, bool /*asText*/) {}
  // The item tooltip of a record as worn equipment shows it (viewed: an
  // item another character wears); with compare its values are marked
  // against the item the player wears in its slot, whose tooltip opens
  // beside it when the player could wear the item.
  virtual void ShowComparedItemToolTip(const QdBase_Item& /*item*/, const POINT2& /*at*/, bool /*viewed*/,
                                       bool /*compare*/) {}
  // A shop's goods item at a screen point with the shop as its source, and
  // beside it the item the player wears in its slot.
  virtual void ShowShopItemToolTip(const QdBase_Item& /*item*/, const ToolTipSource& /*source*/,
                                   const POINT2& /*at*/) {}
  // The tooltip of a skill icon at a screen point: the player's skill of
  // the number as the skill window shows it, or as a quick slot does.
  virtual void ShowSkillIconToolTip(int32_t /*skillNo*/, bool /*quickSlot*/, const POINT2& /*at*/) {}
  // The tooltip of an effect icon: the skill of the effect's number.
  virtual void ShowEffectSkillToolTip(int32_t /*effectNo*/, const POINT2& /*at*/) {}
  // The tooltip of a skill by its number alone, whoever has it.
  virtual void ShowSkillNoToolTip(int32_t /*skillNo*/, const POINT2& /*at*/) {}
  // A skill of the player's companion; byKeyNode names it by the player's
  // node of the number's key skill when there is one.
  virtual void ShowPetSkillToolTip(int32_t /*skillNo*/, bool /*byKeyNode*/, const POINT2& /*at*/) {}
  // The tooltip of a job skill for the local player.
  virtual void ShowJobSkillToolTip(int32_t /*skillNo*/, const POINT2& /*at*/) {}
  // The player's skill of the number at its level; nothing when the player
  // has no such skill.
  virtual void ShowSkillNodeToolTip(int32_t /*skillNo*/, const POINT2& /*at*/) {}
  // The dungeon portal behind a script trigger; null without one.
  virtual std::unique_ptr<UIDungeonTrigger> DungeonTrigger(const lwTrigger& /*trigger*/) { return nullptr; }
  // The icon resource of a monster's definition; 0 without one.
  virtual int32_t MonsterIconResource(int32_t /*monsterNo*/) { return 0; }
  // The constellation dungeon's list adds a party its own way.
  virtual void AddConstellationPartyItem(XUI::CXUI_List* /*list*/, uint16_t /*channel*/,
                                         const SDungeonPartyInfo& /*record*/) {}
  virtual std::wstring ItemName(int32_t /*itemNo*/) { return std::wstring(); }
  // The item's display name with its enchantment (plus level, rarity);
  // false when the item has none.
  virtual bool MakeItemName(int32_t /*itemNo*/, const SEnchantInfo& /*enchant*/, std::wstring& /*name*/) {
    return false;
  }
  // The server's elapsed time in 32 bits, counting on.
  virtual uint32_t ServerElapsedTime32() { return 0; }
  // The time stamp a request carries: the frame's server time, one more
  // than the last stamp when that is not later.
  virtual uint32_t ServerTimeStamp32() { return ServerElapsedTime32(); }
  // A line of the chat log in the chat mode.
  virtual void AddChatLog(const std::wstring& /*text*/, int32_t /*mode*/) {}

  // Maps. The definition of a map number; false without one.
  virtual bool MapInfo(int32_t /*mapNo*/, UIMapInfo& /*info*/) { return false; }
  // The map number of the loaded world; 0 without one.
  virtual int32_t WorldMapNo() { return 0; }
  // The loaded world's XML names a minimap image.
  virtual bool WorldHasMiniMapImage() { return false; }
  // The current world's minimap height (its MINIMAP's "H"); false without
  // a world.
  virtual bool CurrentMiniMapHeight(int32_t& /*height*/) { return false; }
  // The progress-map manager shows its own map instead of the big map.
  virtual bool ShowProgressMap() { return false; }
  // The running content game: its type, and the mode of a PvP game (0
  // without one).
  virtual int32_t ContentGameType() { return 0; }
  virtual int32_t PvPGameMode() { return 0; }
  // The markup of a system emoticon by name.
  virtual std::wstring SystemEmoticon(const std::string& /*name*/) { return std::wstring(); }
  // The world map: the map its information window shows, the minimap image
  // of a map key, the map of a named NPC (0 when none).
  virtual void SetInfoMapNo(int32_t /*mapNo*/) {}
  // The UI scene's world-map window, when it has one, shows the map.
  virtual void SetWorldMapWindowMapNo(int32_t /*mapNo*/) {}
  // The big-map window is marked as opened by the map calls before they
  // fill it (the window's own flag; without a big-map window class, none).
  virtual void MarkBigMapOpened(XUI::CXUI_Wnd& /*bigMap*/) {}
  virtual std::wstring MiniMapPath(const std::wstring& /*keyName*/) { return std::wstring(); }
  virtual int32_t MapNoFromNpcName(const std::wstring& /*name*/) { return 0; }
  // The player has opened the ground of the map.
  virtual bool IsOpenGround(int32_t /*mapNo*/) { return false; }

  // A scripted event blocks the player's requests.
  virtual bool EventScriptBlocking() { return false; }

  // Movies, textures and screen effects.
  virtual bool IsPlayingMovie() { return false; }
  // Starts the movie; whether it started.
  virtual bool PlayMovie(const std::string& /*id*/) { return false; }
  // The size of the texture the path loads; false when none loads.
  virtual bool TextureSize(const std::string& /*path*/, POINT2& /*size*/) { return false; }
  virtual void AddScreenBreak(float /*x*/, float /*y*/) {}
  // The system emoticon font text of a font-switch index.
  virtual std::wstring SystemEmoticonFont(int32_t /*index*/) { return std::wstring(); }
  // The skill tree reads its basic combo data again.
  virtual void ReloadBasicCombo() {}
  // Revives the player's pilot for money with the revive action of the
  // kind; its result.
  virtual bool ReviveForMoney(int32_t /*kind*/) { return false; }
  // The player actor's current action is a class promotion.
  virtual bool IsClassPromotionAction() { return false; }
  // The play-time record's flag of the player unit.
  virtual bool IsPlayerPlayTime() { return false; }
  virtual void CloseToolTips() {}
  // The item number of the home's house record; false without a world,
  // home or house unit.
  virtual bool HomeHouseItem(int32_t& /*itemNo*/) { return false; }
  // Whether the world's home is the player's own; false without a home.
  virtual bool CurrentHome(bool& /*own*/) { return false; }
  // A bag item dropped in a house interior, or used in a house town: the
  // interior (or the player's own house there) applies it, holds it for
  // placing or shows why not; false without either (the drop is then an
  // ordinary one).
  virtual bool DropBagItemInHouse(const SItemPos& /*position*/) { return false; }

  // The player's quick-slot bar: its page (0 to 5) and the number an entry
  // of a bar position holds; false without the player or the bar, or for
  // an unreadable slot.
  virtual bool QuickSlotPage(int32_t& /*page*/) { return false; }
  // The bar turned one page up or down, wrapping; its new page.
  virtual bool TurnQuickSlotPage(bool /*up*/, int32_t& /*page*/) { return false; }
  virtual bool QuickSlotNumber(int32_t /*position*/, int32_t& /*number*/) { return false; }
  // The bar slot a bar position maps to on the current page and its entry.
  virtual bool QuickSlotEntry(int32_t /*position*/, uint32_t& /*slot*/, QdQuickInventory::SlotInfo& /*entry*/) {
    return false;
  }
  // The number of slots of an inventory kind of the player; false without
  // the player's inventory.
  virtual bool InventorySlotCount(int32_t /*kind*/, int32_t& /*slots*/) { return false; }
  // The room an inventory kind of the player can still be extended by and
  // its extension mark (non-zero once extended); false without the
  // player's inventory.
  virtual bool InventoryExtension(int32_t /*kind*/, int32_t& /*extendable*/, int32_t& /*mark*/) { return false; }
  // The container of the kind exists and has not expired.
  virtual bool InventoryPageUsable(int32_t /*kind*/) { return false; }
  // Seconds until the rental of the inventory kind ends (negative once
  // ended); false without the player's inventory.
  virtual bool InventoryRemainingSeconds(int32_t /*kind*/, int64_t& /*seconds*/) { return false; }
  // The guild manager's inventory view kind.
  virtual void SetGuildInventoryView(int32_t /*kind*/) {}
  // The page the guild inventory window shows (21 to 24); 0 without it.
  virtual int32_t GuildInventoryView() { return 0; }
  // The item at a page (1 to 4) and slot of the guild inventory.
  virtual bool GuildInventoryItemAt(const SItemPos& /*position*/, QdBase_Item& /*item*/) { return false; }
  // The slots of a page of the guild inventory (0: not bought); false
  // without the guild inventory.
  virtual bool GuildInventorySlots(int32_t /*page*/, int32_t& /*slots*/) { return false; }
  // The player's items of bags 1 to 4 whose custom type (item ability
  // 5019) is the type, by item number with their summed counts.
  virtual std::map<int32_t, int32_t> ItemsOfCustomType(int32_t /*customType*/) { return {}; }
  // The custom item selector offers the items; choosing one uses it with
  // the value, the number values and the text values.
  virtual void CallUseCustomItemsSelector(const std::map<int32_t, int32_t>& /*items*/, int32_t /*value*/,
                                          const std::map<std::string, int32_t>& /*numbers*/,
                                          const std::map<std::string, std::wstring>& /*texts*/ = {}) {}
  // The additional-bag view set-up of a window.
  virtual void SetUpAdditionalBag(XUI::CXUI_Wnd* /*window*/) {}

  // The gem store keeps the NPC it was asked from, the defence flag and its
  // store type (0 gem store, 10 event store).
  virtual void SetGemStoreNpc(const Kt::GUID& /*npc*/, bool /*defence*/) {}
  virtual int32_t GemStoreType() { return 0; }
  virtual void SetGemStoreType(int32_t /*type*/) {}
  // The NPC's row of the defence gem-store table has an entry of the menu.
  virtual bool DefGemStoreHasMenu(const Kt::GUID& /*npc*/, int32_t /*menu*/) { return false; }
  virtual void ClearGemStore() {}
  virtual void DrawGemStoreIconImage(XUI::CXUI_Wnd* /*icon*/) {}
  virtual void DrawGemStoreIconTooltip(XUI::CXUI_Wnd* /*icon*/) {}
  // Asks to trade for the selected item (of the item tree with tree) after
  // the store's checks; whether it was asked.
  virtual bool SendGemTrade(bool /*tree*/) { return false; }
  virtual int32_t GemStoreTitleMenu() { return 0; }
  // The store selects the list entry (its tree entry in the tree or
  // defence mode, else the item and its preview), or deselects and shows
  // its page again.
  virtual void SelectGemStoreEntry(int32_t /*itemNo*/, int32_t /*slot*/) {}
  virtual void DeselectGemStoreEntry() {}

  // Trade and the couple partner.
  virtual void NewTradeStart(const Kt::GUID& /*trade*/, const Kt::GUID& /*other*/) {}
  // With ready the offered items go to the partner and the ready button
  // locks.
  virtual void ConfirmTrade(bool /*ready*/) {}
  virtual Kt::GUID TradeGuid() { return Kt::GUID(); }
  virtual void SetTradeGuid(const Kt::GUID& /*trade*/) {}
  virtual void ClearTradeInfo() {}
  // The player's half is marked ready: its items stay as they are.
  virtual bool IsTradeLocked() { return false; }
  // The item at the position goes on the player's half when it may be
  // traded; false when it may not.
  virtual bool PutTradeItem(const SItemPos& /*position*/) { return false; }
  // The player's index-th item leaves the trade.
  virtual void TakeBackTradeItem(uint32_t /*index*/) {}
  // The index-th item of a half, in the trade's order; false past its end.
  virtual bool TradeItem(uint32_t /*index*/, bool /*mine*/, QdBase_Item& /*item*/) { return false; }
  virtual std::wstring CoupleName() { return std::wstring(); }

  // The player, pets and pilots; null when missing.
  virtual CUnit* PlayerUnit() { return nullptr; }
  // Whether the player's input is locked (no skill may start from an icon).
  virtual bool IsInputLocked() { return false; }
  // The member GUID of the player's record; false without a player record.
  virtual bool PlayerMemberGuid(Kt::GUID& /*guid*/) { return false; }
  virtual CUnit* PetUnit() { return nullptr; }
  // The pet's mana flag (its mana bar has a caption).
  virtual bool PetHasMana() { return false; }
  // The unit of the pilot of the player's pet.
  virtual CUnit* PetPilotUnit() { return nullptr; }
  // True when a pilot has the GUID; its unit (null when it has none).
  virtual bool FindPilot(const Kt::GUID& /*guid*/, CUnit*& unit) {
    unit = nullptr;
    return false;
  }
  virtual bool PilotName(const Kt::GUID& /*guid*/, std::wstring& /*name*/) { return false; }
  virtual bool PartyMemberName(const Kt::GUID& /*guid*/, std::wstring& /*name*/) { return false; }
  // Sets the local player's macro-check byte; false without the player.
  virtual bool SetPlayerMacroCheckFlag(uint8_t /*flag*/) { return false; }
  // The player's pending macro-check byte; false without a player.
  virtual bool PlayerMacroCheckFlag(uint8_t& /*flag*/) { return false; }
  // The player's record of an emotion check: can emotion n be played now
  // (definition of kind 1, owned when it must be, not riding, its action
  // made for the player's actor); the actor's position.
  virtual bool CanPlayEmotion(int32_t /*emotion*/, NiPoint3& /*actorPosition*/) { return false; }

  // Projections with the world's current camera.
  virtual UIScreenPoint OwnerScreenPoint(const Kt::GUID& /*owner*/, float& /*x*/, float& /*y*/) {
    return UIScreenPoint::Missing;
  }
  // A node of the loaded map; Missing without a map or without the node.
  virtual bool HasMap() { return false; }
  virtual UIScreenPoint MapNodeScreenPoint(const std::string& /*node*/, float& /*x*/, float& /*y*/) {
    return UIScreenPoint::Missing;
  }
  // A node of the player's model (on the character-selection map, of the
  // selected character); the camera's aspect is refreshed from the back
  // buffer first.
  virtual UIScreenPoint MyActorNodeScreenPoint(const std::string& /*node*/, float& /*x*/, float& /*y*/) {
    return UIScreenPoint::Missing;
  }
  virtual void ShowWorldNpcList(XUI::CXUI_Wnd* /*window*/) {}

  // Definitions.
  // The class definition's experience (ability 512) at a level; 0 when none.
  virtual int64_t ClassExperience(int32_t /*classNo*/, int32_t /*level*/) { return 0; }
  // The highest level of the class definitions.
  virtual int32_t ClassLevelCap() { return 0; }
  virtual const QdClassPetDef* PetClassDef(int32_t /*classNo*/, int32_t /*level*/) { return nullptr; }
  virtual int32_t PetClassMaxLevel(int32_t /*classNo*/) { return 0; }
  // The name text number of a map's table row; false without a row.
  virtual bool MapNameNo(int32_t mapNo, int32_t& nameNo);
  virtual const CAbilObject* ItemDef(int32_t itemNo);
  virtual const CAbilObject* SkillDef(int32_t skillNo);
  // The second path text of a resource table row; false without the row.
  virtual bool ResourcePath(int32_t resNo, std::wstring& path);
  // The whole resource table row; false without the row.
  virtual bool ResourceRow(int32_t resNo, tagTblDefRes& row);
  // The job-skill table's type of a skill; false without a row.
  virtual bool JobSkillType(int32_t /*skillNo*/, int32_t& /*type*/) { return false; }
  // The kind of a job-skill source; 0 without a row.
  virtual int32_t JobSkillSourceKind(int32_t /*sourceNo*/) { return 0; }
  // The ten monster sets of a map (fewer for a map without sets).
  virtual std::vector<std::vector<int32_t>> MapMonsterSets(int32_t /*mapNo*/) { return {}; }
  virtual const CAbilObject* MonsterDef(int32_t /*monsterNo*/) { return nullptr; }

  // Job skills of the player.
  virtual bool IsJobSkill(int32_t /*skillNo*/) { return false; }
  virtual int32_t JobSkillExperience(int32_t /*skillNo*/) { return 0; }
  virtual std::vector<UIJobSkillUnlock> JobSkillUnlocks(int32_t /*skillNo*/) { return {}; }
  // Shows the unlock notice "FRM_NFY_SAVEIDX" for the list; its result.
  virtual bool ShowJobSkillUnlockNotice(const std::vector<UIJobSkillUnlock>& /*unlocks*/) { return false; }

  // Chat.
  // The chat manager keeps its windows where they are; its default chat
  // rectangle; it lays out "ChatBar", "ChatOut" and "SysChatOut" at the
  // point (keep: the windows keep their own offsets).
  virtual bool ChatLayoutHeld() { return false; }
  virtual UIRect DefaultChatRect() { return UIRect(); }
  virtual void LayOutChat(const POINT2& /*point*/, int32_t /*width*/, int32_t /*height*/, bool /*keep*/) {}
  // The native chat window stands in for the script chat windows.
  virtual bool NativeChatWindowExists() { return false; }
  // The chat layout preset (0 to 3) the player chose.
  virtual int32_t ChatPreset() { return 0; }
  // The chat manager keeps where "ChatOut" and "SysChatOut" stood, reads
  // "ChatOut"'s size again, places "SysChatOut" and takes the chat filter
  // (1 chat, 2 guild, 3 party, 4 trade).
  virtual void SaveChatPositions(const POINT3INT& /*chat*/, const POINT3INT& /*system*/) {}
  virtual void ReadChatOutSize() {}
  virtual void PlaceSysChat(const POINT2& /*point*/) {}
  virtual void SetChatFilter(int32_t /*filter*/) {}
  virtual std::wstring NextTypingHistory(bool /*older*/) { return std::wstring(); }
  virtual void ResetTypingHistory() {}
  virtual int32_t BadWordFilterType() { return 0; }
  virtual void SetBadWordFilterType(int32_t /*type*/) {}
  virtual int32_t BlockNickFilterType() { return 0; }
  virtual void SetBlockNickFilterType(int32_t /*type*/) {}
  virtual void AddWarnData(const std::wstring& /*text*/, int32_t /*level*/, int32_t /*flag*/) {}
  // The money of the guild inventory; 0 without one.
  virtual int64_t GuildMoney() { return 0; }
  // Money as the tooltips write it: zero parts left out, coin marks.
  virtual std::wstring CoinMoneyText(int64_t /*money*/) { return std::wstring(); }

  // A super ground's floor-move item may be used with its floor delta
  // (warned when not).
  virtual bool CanMoveSuperGroundFloor(int32_t /*delta*/) { return true; }
  // Windows of other features.
  virtual bool IsGemStoreItemTree(int32_t /*first*/, int32_t /*second*/) { return false; }
  virtual void ItemTreeClear() {}
  virtual void SetGemStoreItemTree(int32_t /*first*/, int32_t /*second*/) {}
  virtual void TurnGemStorePage(UIGemStorePage /*page*/, XUI::CXUI_Wnd* /*button*/) {}
  virtual void StopMissionResult() {}
  virtual void StopMissionRoulettes() {}
  virtual void SetCharInfoToUI(XUI::CXUI_Wnd* /*window*/, const Kt::GUID& /*player*/) {}
  virtual void SetCharAbilInfo(XUI::CXUI_Wnd* /*charInfo*/) {}
  // The character previews of the windows: one emptied, or showing a
  // unit or a pet.
  virtual void ResetActorView(const std::string& /*view*/) {}
  virtual void ShowUnitInActorView(const std::string& /*view*/, const Kt::GUID& /*unit*/) {}
  virtual void ShowPetInActorView(const std::string& /*view*/, const Kt::GUID& /*pet*/) {}
  virtual void PlayActorViewAction(const std::string& /*view*/, const std::string& /*action*/) {}
  // The inventory of the player's pet: the summoned pet's own, else the
  // one kept while it is away; null without a pet.
  virtual const QdInventory* MyPetInventory() { return nullptr; }
  virtual void SetUpSafeView(XUI::CXUI_Wnd* /*window*/, int32_t /*kind*/) {}

  // The game's own window kinds; false when the window is not of the kind.
  virtual bool MoveState(XUI::CXUI_Wnd* /*window*/, UIMoveState& /*state*/) { return false; }
  virtual bool SetMoveState(XUI::CXUI_Wnd* /*window*/, const UIMoveState& /*state*/) { return false; }
  // The typist window of the UI layer.
  virtual bool IsTypist(XUI::CXUI_Wnd* window, bool& finished);
  virtual bool SkipTyping(XUI::CXUI_Wnd* window);
  virtual bool IsRoulette(XUI::CXUI_Wnd* /*window*/, bool& /*hasResult*/) { return false; }
  virtual void ClearRoulette(XUI::CXUI_Wnd* /*window*/) {}
  virtual void SetRouletteSpinTime(XUI::CXUI_Wnd* /*window*/, float /*seconds*/) {}
  virtual bool RelocateSnappedChildren(XUI::CXUI_Wnd* /*window*/) { return false; }

  // The local input manager's keyboard: whether the key is down now and was
  // down in the previous state; false without an input manager.
  virtual bool KeyboardState(int32_t /*key*/, bool& /*down*/, bool& /*wasDown*/) { return false; }
  // The key bound to an input action in the options; 0 when unbound.
  virtual int32_t BoundKey(int32_t /*action*/) { return 0; }
  // Resets the key, mouse and pad buttons of the client's own input system.
  virtual void ReleaseAllKeys() {}
  // The snapped-window layer records where the windows of the group stand.
  virtual void RecordSnapGroup(int32_t /*group*/) {}
  // The world-map window and the map layer drop their forms and icon lists.
  virtual void ReleaseMapWindows() {}

  // The UI scene.
  // Ends the distance-bound action of a window so its script is not run.
  virtual void FinishDistanceAction(const std::wstring& windowId);
  // The image of an item icon and its cell grid; false without one.
  virtual bool ItemIconImage(int32_t itemNo, XUI::ResourceHandle& image, XUI::SUVInfo& cells);
  // The path of an item icon's sheet and its cells; false without a row.
  virtual bool ItemIconRow(int32_t itemNo, std::wstring& path, XUI::SUVInfo& cells);
  // The UI scene's view of the name.
  virtual UIModelView* FindUIModel(const std::string& name);
  // The UI scene's views by name: made with a window's size (an existing
  // one only takes the update switch), rendered at a window's place and
  // queued for drawing, queued for this frame, deleted.
  virtual void InitRenderModel(const std::string& name, const POINT2& size, bool update, bool orthographic);
  virtual void RenderModel(const std::string& name, const POINT2& position);
  virtual void AddToDrawListRenderModel(const std::string& name);
  virtual void DelRenderModel(const std::string& name);
  // The actor of the pilot drawn into the window's rectangle by the UI
  // scene's model renderer; whether it was drawn.
  virtual bool DrawPilotActor(const Kt::GUID& /*pilot*/, XUI::CXUI_Wnd* /*window*/) { return false; }
  // The post window draws the attachment of the letter being written into
  // the icon window.
  virtual void DrawPostAttachmentIcon(XUI::CXUI_Wnd* /*icon*/) {}
  // The world map's alpha of the image at a point inside it.
  virtual float WorldMapImageAlpha(const std::string& /*path*/, const POINT2& /*point*/) { return 0.0f; }
  // Puts the texture into the shader-map slot of the child of the named
  // object of a particle; false when any of them is missing.
  virtual bool ChangeParticleTexture(const std::string& /*particle*/, float /*scale*/, const std::string& /*object*/,
                                     int32_t /*child*/, const std::string& /*texture*/) {
    return false;
  }

  // The custom UI summoner: the action it reserves on its actor (null while
  // it is inactive), its targets, and its menu placed at its actor.
  virtual QdAction* ReserveSummonerAction(const std::string& /*name*/) { return nullptr; }
  virtual void FillSummonerTargets(QdActionTargetList& /*targets*/) {}
  virtual void PlaceSummonerMenu() {}
};

// The services in use; the defaults until others are set. Null puts the
// defaults back; the caller keeps its object alive while it is set.
QdUIScriptServices& UIScriptServices();
void SetUIScriptServices(QdUIScriptServices* services);
